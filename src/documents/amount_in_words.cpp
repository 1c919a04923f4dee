/*
 * Spells an amount of money in English words: AmountInWords checks and rounds the amount and
 * splits it into whole part and hundredths. wholeWords spells the whole part from its decimal
 * digits with the word tables below.
 */
#include "documents/amount_in_words.h"

#include "data/number.h"

#include <cmath>

namespace {

const char* const Ones[] = {"zero", "one", "two",   "three", "four",
                            "five", "six", "seven", "eight", "nine"};
const char* const Teens[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                             "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const Tens[] = {"",      "ten",   "twenty",  "thirty", "forty",
                            "fifty", "sixty", "seventy", "eighty", "ninety"};
// Scale is indexed by column / 3 at a group's units digit, so column 4 gives thousand and column
// 13 trillion; a sixteenth digit would read past the table.
const char* const Scale[] = {"", "thousand", "million", "billion", "trillion"};

constexpr double Limit = 1e15;  // the first amount the scale words cannot name

QString word(const char* const table[], int index)
{
    return QString::fromLatin1(table[index]);
}

// The words of a whole number written as decimal digits, walked from the units upwards.
QString wholeWords(const QString& digits)
{
    const int n = int(digits.size());
    auto digit = [&digits](int position) { return digits.at(position - 1).digitValue(); };
    QString text;
    bool lowerGroupsEmpty = true;
    int i = n;
    while (i >= 1) {
        const int d = digit(i);
        const int column = n - i + 1;
        switch (column % 3) {
        case 1: {  // the units of a group
            bool show = true;
            QString t;
            // The leftmost digit always gets a units word, so a whole part of 0 spells "zero ".
            if (i == 1) {
                t = word(Ones, d) + QLatin1Char(' ');
            } else if (digit(i - 1) == 1) {
                t = word(Teens, d) + QLatin1Char(' ');
                --i;  // the tens digit is used up
            } else if (d != 0) {
                t = word(Ones, d) + QLatin1Char(' ');
            } else {
                // An all-zero group shows nothing, not even its scale word: in 1000000 the
                // thousands group is skipped, giving "one million ".
                show = digit(i - 1) != 0 || (i > 2 && digit(i - 2) != 0);
            }
            if (show) {
                if (column > 1) {
                    t += word(Scale, column / 3);
                    // Traced for 2005: the units group clears lowerGroupsEmpty, so the thousands
                    // group ends in a comma, giving "two thousand, five ".
                    t += lowerGroupsEmpty ? QStringLiteral(" ") : QStringLiteral(", ");
                }
                lowerGroupsEmpty = false;
            }
            text.prepend(t);
            break;
        }
        case 2:  // the tens of a group
            if (d != 0)
                text.prepend(word(Tens, d) +
                             (digit(i + 1) != 0 ? QStringLiteral("-") : QStringLiteral(" ")));
            break;
        default:  // the hundreds of a group
            if (d != 0)
                text.prepend(word(Ones, d) + QStringLiteral(" hundred "));
            break;
        }
        --i;
    }
    return text;
}

}  // namespace

QString AmountInWords(double amount)
{
    if (!std::isfinite(amount))
        return QStringLiteral("#Error#");
    const double rounded = round2(amount);
    const double size = std::fabs(rounded);
    if (size >= Limit)
        return QStringLiteral("#Error#");
    qint64 whole = qint64(std::floor(size));
    // Hundredths come from the fraction of the absolute value; the sign only adds the "minus "
    // prefix.
    qint64 hundredths = std::llround((size - double(whole)) * 100.0);
    if (hundredths >= 100) {  // never "100/100"
        ++whole;
        hundredths -= 100;
    }
    QString words = wholeWords(QString::number(whole)) +
                    QStringLiteral("and %1/100").arg(int(hundredths), 2, 10, QLatin1Char('0'));
    if (rounded < 0)
        words.prepend(QStringLiteral("minus "));
    return words;
}
