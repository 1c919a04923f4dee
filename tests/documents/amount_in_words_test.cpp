/*
 * Checks AmountInWords against a table of amounts, one parameterised test per row. Each row pairs
 * an amount with its exact expected text: the whole part in words, groups of thousands joined by
 * commas, then the cents as two digits over 100.
 */
#include "documents/amount_in_words.h"

#include <gtest/gtest.h>

namespace {

// One table row: the amount passed in and the text expected back.
struct WordsCase {
    double amount;
    const char* words;
};

class AmountInWordsTest : public ::testing::TestWithParam<WordsCase> {};

// Compared as std::string so gtest prints both sides on a mismatch.
TEST_P(AmountInWordsTest, WritesTheAmountInWords)
{
    EXPECT_EQ(AmountInWords(GetParam().amount).toStdString(), GetParam().words);
}

// Rows cover each word range and group: hyphens from twenty-one on, hundreds without "and",
// "minus" for negatives, up to 999999999999999; 1e15 lies past that and gives "#Error#".
INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountInWordsTest,
    ::testing::Values(
        WordsCase{0, "zero and 00/100"}, WordsCase{0.05, "zero and 05/100"},
        WordsCase{0.01, "zero and 01/100"}, WordsCase{0.5, "zero and 50/100"},
        WordsCase{1, "one and 00/100"}, WordsCase{7, "seven and 00/100"},
        WordsCase{15, "fifteen and 00/100"}, WordsCase{20, "twenty and 00/100"},
        WordsCase{21, "twenty-one and 00/100"}, WordsCase{100, "one hundred and 00/100"},
        WordsCase{101, "one hundred one and 00/100"}, WordsCase{120, "one hundred twenty and 00/100"},
        WordsCase{1000, "one thousand and 00/100"}, WordsCase{1001, "one thousand, one and 00/100"},
        WordsCase{1100, "one thousand, one hundred and 00/100"},
        WordsCase{1234.56, "one thousand, two hundred thirty-four and 56/100"},
        WordsCase{10000, "ten thousand and 00/100"},
        WordsCase{15015, "fifteen thousand, fifteen and 00/100"},
        WordsCase{100100, "one hundred thousand, one hundred and 00/100"},
        WordsCase{1000000, "one million and 00/100"}, WordsCase{1000000.5, "one million and 50/100"},
        WordsCase{2000005, "two million, five and 00/100"},
        WordsCase{12000000, "twelve million and 00/100"},
        WordsCase{12345678.9, "twelve million, three hundred forty-five thousand, six hundred "
                              "seventy-eight and 90/100"},
        WordsCase{999999999.99, "nine hundred ninety-nine million, nine hundred ninety-nine thousand, "
                                "nine hundred ninety-nine and 99/100"},
        WordsCase{1000000000, "one billion and 00/100"},
        WordsCase{999999999999999, "nine hundred ninety-nine trillion, nine hundred ninety-nine billion, "
                                   "nine hundred ninety-nine million, nine hundred ninety-nine thousand, "
                                   "nine hundred ninety-nine and 00/100"},
        // Taken at two decimals, so a fraction never reads 100/100.
        WordsCase{1.005, "one and 01/100"}, WordsCase{0.999, "one and 00/100"},
        WordsCase{-1250, "minus one thousand, two hundred fifty and 00/100"},
        WordsCase{1e15, "#Error#"}));

}  // namespace
