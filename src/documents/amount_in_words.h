#pragma once

#include <QString>

// An amount of money in lower-case English words: the whole part by groups of three digits,
// then "and " and the hundredths over 100 ("one thousand, two hundred thirty-four and
// 56/100"). The amount is taken at two decimals under the one rounding rule. A negative amount
// reads "minus " and the words of its size; an amount of a thousand trillion or more (beyond
// the scale words) and a value that is no number give "#Error#".
QString AmountInWords(double amount);
