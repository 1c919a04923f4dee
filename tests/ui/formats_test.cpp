/*
 * Checks the text conversions the grid and windows use: numbers through section formats such as
 * 0.00;(0.00), numbers read back from text, cell values and dates through their masks, and twips
 * to pixels. One number table feeds two tests, one comparing each output exactly and one parsing
 * each output back to confirm it lies within half a unit of the last shown digit. The parse table
 * marks text that is not a number with no value, and isNumber must agree with parseNumber on every
 * case.
 */
#include "ui/formats.h"
#include "ui/twips.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// One format case: the format, the value and the exact text it must give.
struct NumberCase {
    const char* format;
    double value;
    const char* expected;
};

// In two sections the first is for positives and zero, the second for negatives; a value that
// rounds to zero prints as zero, as the -0.004 case shows.
const NumberCase numberCases[] = {
    // grid cells
    {"0.00;(0.00)", 1234.5, "1234.50"},
    {"0.00;(0.00)", -1234.5, "(1234.50)"},
    {"0.00;(0.00)", 0, "0.00"},
    {"0.00;(0.00)", 1.005, "1.01"},  // the one rounding rule
    {"0.00;(0.00)", -0.004, "0.00"}, // rounds to zero: no "(0.00)"
    {"0.00;(0.00)", 0.1 + 0.2 - 0.3, "0.00"},
    // total boxes: a blank before the parenthesis
    {"0.00; (0.00)", 7.5, "7.50"},
    {"0.00; (0.00)", -7.5, " (7.50)"},
    {"0.00; (0.00)", 0, "0.00"},
    // printed values and totals
    {"#,##0.00;(#,##0.00)", 1234567.891, "1,234,567.89"},
    {"#,##0.00;(#,##0.00)", -1234.5, "(1,234.50)"},
    {"#,##0.00;(#,##0.00)", 0, "0.00"},
    {"#,##0.00;(#,##0.00)", 999.999, "1,000.00"},
    {"#,##0.00; (#,##0.00)", -1234.5, " (1,234.50)"},
    {"#,##0.00; (#,##0.00)", 12, "12.00"},
    {"#0.00; (#0.00)", -3, " (3.00)"},
    {"#0.00; (#0.00)", 0.5, "0.50"},
    // a discount prints as the deduction it is
    {"(0.00); 0.00", 150, "(150.00)"},
    {"(0.00); 0.00", -150, " 150.00"},
    {"(#,##0.00); #,##0.00", 1500, "(1,500.00)"},
    // whole numbers
    {"0;(0)", 2.5, "3"},
    {"0;(0)", -2.5, "(3)"},
    {"0;(0)", 0.4, "0"},
    {"#,##0;(#,##0)", -1234567, "(1,234,567)"},
    {"#,##0", 1234, "1,234"},
    {"0", 12.5, "13"},
    {"0", -12.5, "-13"},
    // one section
    {"0.00", -2, "-2.00"},
    {"0.00", 3, "3.00"},
    {"#,##0.00", -1234.5, "-1,234.50"},
    {"#0.00", 0, "0.00"},
    {"00", 5, "05"},
    // others
    {"", 12.5, "12.5"},
    {"General Number", 3, "3"},
    {"0.##", 2.5, "2.5"},
    {"0.0%", 0.125, "12.5%"},
    {"\"Rs \"0.00", 4, "Rs 4.00"},
};

} // namespace

TEST(FormatNumber, TwoSectionFormats)
{
    for (const NumberCase& c : numberCases) {
        EXPECT_EQ(formatNumber(c.value, c.format), QString::fromUtf8(c.expected))
            << c.format << " with " << c.value;
    }
}

TEST(FormatNumber, EveryFormattedNumberReadsBackAsTheValueShown)
{
    for (const NumberCase& c : numberCases) {
        const QString format = c.format;
        // A leading parenthesis prints positives in parentheses, which parseNumber reads as
        // negative, as "(1,234.50)" reads -1234.5; percent scales the value and a quoted literal
        // adds text.
        if (format.contains('%') || format.contains('"') || format.startsWith('('))
            continue; // these do not print the value itself
        const QString text = formatNumber(c.value, format);
        const auto back = parseNumber(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        const qsizetype point = text.indexOf('.');
        // Decimals shown, not counting a closing parenthesis: "(1234.50)" has 9 characters with
        // the point at 5, so 9 - 5 - 1 - 1 = 2.
        const int decimals =
            point < 0 ? 0 : int(text.size() - point - 1 - (text.endsWith(')') ? 1 : 0));
        // Half a unit of the last digit: for 1.005 shown as 1.01 the limit is 0.005, and the 1e-9
        // covers the binary error in 1.005 itself.
        EXPECT_LE(std::abs(*back - c.value), 0.5 * std::pow(10.0, -decimals) + 1e-9)
            << format.toStdString() << " -> " << text.toStdString();
    }
}

TEST(FormatValue, CellValues)
{
    // A null value shows as empty text under any format.
    EXPECT_EQ(formatValue(QVariant(), "0.00;(0.00)"), "");
    EXPECT_EQ(formatValue(QVariant(-5.0), "0.00;(0.00)"), "(5.00)");
    EXPECT_EQ(formatValue(QVariant(qlonglong(7)), "0.00;(0.00)"), "7.00");
    EXPECT_EQ(formatValue(QVariant("3"), "0.00;(0.00)"), "3.00");  // text that is a number
    // Text that is not a number passes through unchanged.
    EXPECT_EQ(formatValue(QVariant("abc"), "0.00;(0.00)"), "abc"); // any other text as it is
    EXPECT_EQ(formatValue(QVariant("12.50"), ""), "12.50");
    // True/False maps nonzero to True and zero to False.
    EXPECT_EQ(formatValue(QVariant(1), "True/False"), "True");
    EXPECT_EQ(formatValue(QVariant(0), "True/False"), "False");
    EXPECT_EQ(formatValue(QVariant(), "True/False"), "");
    EXPECT_EQ(formatValue(QVariant("2024-03-05"), "dd-MM-yy"), "05-03-24");
    // mm after hh is read as minutes, so 19:07:09 shows as 19:07.
    EXPECT_EQ(formatValue(QVariant("2024-03-05 19:07:09"), "dd-mm-yyyy hh:nn"), "05-03-2024 19:07");
    EXPECT_EQ(formatValue(QVariant(QDate(2024, 3, 5)), "mmm dd, yyyy"), "Mar 05, 2024");
    EXPECT_EQ(formatValue(QVariant("not a date"), "dd-MM-yy"), "not a date");
    // Dates kept as typed text: the forms the windows write are dates, any other text stays.
    EXPECT_EQ(formatValue(QVariant("05/03/2024"), "dd-MM-yyyy"), "05-03-2024");
    EXPECT_EQ(formatValue(QVariant("05-03-2024"), "mmm dd, yyyy"), "Mar 05, 2024");
    // 31 February is no date, so the text stays as typed.
    EXPECT_EQ(formatValue(QVariant("31/02/2024"), "dd-MM-yyyy"), "31/02/2024");
    EXPECT_EQ(formatValue(QVariant("15"), "dd-MM-yyyy"), "15");
    EXPECT_EQ(valueText(QVariant(12.5)), "12.5");
    // valueText drops the fraction of whole numbers: 3.0 prints as 3.
    EXPECT_EQ(valueText(QVariant(3.0)), "3");
    EXPECT_EQ(valueText(QVariant()), "");
}

// What a box or cell edits: plain decimals that read back as a number, fitted to a width.
TEST(PlainNumberText, NeverAnExponentAndFitsTheWidth)
{
    // Width 0 sets no limit; otherwise the text is rounded to fit that many characters, as
    // 1234567.891234567 at 14 becomes 1234567.891235 and 9.99996 at 4 becomes 10.
    const struct {
        double value;
        int width;
        const char* text;
    } cases[] = {
        {12.5, 0, "12.5"},
        {0.1 + 0.2, 0, "0.3"},
        {0.00002, 0, "0.00002"},
        {-0.00002, 0, "-0.00002"},
        {1e20, 0, "100000000000000000000"},
        {1234567.891234567, 0, "1234567.89123457"},
        {1234567.891234567, 14, "1234567.891235"},
        {12345678901234.7, 14, "12345678901235"},
        {9.99996, 4, "10"},
        {-0.0001, 5, "0"},
        {5.0, 3, "5"},
    };
    for (const auto& c : cases) {
        const QString text = plainNumberText(c.value, c.width);
        EXPECT_EQ(text, c.text) << c.value << " at " << c.width;
        // Each result must read back as a number, which rules out exponents, since 1e5 does not
        // parse.
        EXPECT_TRUE(isNumber(text)) << c.text;
    }
    // valueText prints through the same plain form, with an optional width.
    EXPECT_EQ(valueText(QVariant(0.00002)), "0.00002");
    EXPECT_EQ(valueText(QVariant(1234567.891234567), 14), "1234567.891235");
}

TEST(ParseNumber, WhatReadsAsANumber)
{
    const struct {
        const char* text;
        // No value marks text that is not a number.
        std::optional<double> value;
    } cases[] = {
        {"12", 12},
        {"-5", -5},
        {"+5", 5},
        {"  7.25 ", 7.25},
        {".5", 0.5},
        {"5.", 5},
        {"(1,234.50)", -1234.5},
        {" (7.50)", -7.5},
        {"1,234,567", 1234567},
        {"99999999", 99999999},
        {"0", 0},
        {"-0", 0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e5", std::nullopt},
        {"$5", std::nullopt},
        {",123", std::nullopt},
        {"12,", std::nullopt},
        {"1,,2", std::nullopt},
        // A comma is a thousands separator only between groups of three digits.
        {"1,5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1,50", std::nullopt},
        {"1,5000", std::nullopt},
        {"1234,567", std::nullopt},
        {"1.5,0", std::nullopt},
        {"0,5", std::nullopt},
        {"(-5)", std::nullopt},
        {"--5", std::nullopt},
        {"5-", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(isNumber(c.text), c.value.has_value()) << '"' << c.text << '"';
    }
}

TEST(LeadingNumber, TheNumberATextBeginsWith)
{
    // leadingNumber reads the number at the start and ignores what follows; text with no number
    // gives 0, and parentheses are not read as a sign, so (5) gives 0.
    EXPECT_EQ(leadingNumber("12x"), 12);
    EXPECT_EQ(leadingNumber("  -3.5abc"), -3.5);
    EXPECT_EQ(leadingNumber(""), 0);
    EXPECT_EQ(leadingNumber("-"), 0);
    EXPECT_EQ(leadingNumber("abc"), 0);
    EXPECT_EQ(leadingNumber("1.2.3"), 1.2);
    EXPECT_EQ(leadingNumber("9999999"), 9999999);
    EXPECT_EQ(leadingNumber("(5)"), 0);
}

TEST(FormatDate, OldMasks)
{
    const QDate date(2024, 3, 5);
    const QDateTime evening(date, QTime(19, 7, 9));
    // Before any hour, mm and MM both mean the month; mmm and mmmm give the short and full month
    // names.
    const struct {
        const char* mask;
        const char* expected;
    } cases[] = {
        {"dd-mm-yyyy", "05-03-2024"},
        {"dd-MM-yyyy", "05-03-2024"},
        {"dd/mm/yyyy", "05/03/2024"},
        {"dd/MM/yyyy", "05/03/2024"},
        {"MM-dd-yyyy", "03-05-2024"},
        {"dd-MM-yy", "05-03-24"},
        {"dd-mm-yy", "05-03-24"},
        {"mmm dd, yyyy", "Mar 05, 2024"},
        {"mmmm dd, yyyy", "March 05, 2024"},
        {"MMMM dd, yyyy", "March 05, 2024"},
        {"dd-mmm-yyyy", "05-Mar-2024"},
        {"d/m/yy", "5/3/24"},
        {"dddd", "Tuesday"},
        {"ddd", "Tue"},
        {"Short Date", "05/03/2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDate(date, c.mask), c.expected) << c.mask;

    // mm after an hour is minutes; nn is minutes; am/pm keeps the mask's case.
    EXPECT_EQ(formatDateTime(evening, "hh-mm-ss am/pm"), "07-07-09 pm");
    EXPECT_EQ(formatDateTime(evening, "hh:nn"), "19:07");
    EXPECT_EQ(formatDateTime(evening, "dd-mm-yy hh:mm AM/PM"), "05-03-24 07:07 PM");
    // Hour 0 shows as 12 AM.
    EXPECT_EQ(formatDateTime(QDateTime(date, QTime(0, 30)), "h:nn AM/PM"), "12:30 AM");
    // An invalid date gives empty text.
    EXPECT_EQ(formatDate(QDate(), "dd-mm-yyyy"), "");
}

TEST(ParseDate, ReadsWhatTheMaskWrites)
{
    const QDate date(2024, 12, 31);
    // Each mask must parse back the text it wrote.
    for (const char* mask :
         {"dd/mm/yyyy", "dd-mm-yyyy", "mmm dd, yyyy", "dd-mmm-yyyy", "MM-dd-yyyy"})
        EXPECT_EQ(parseDate(formatDate(date, mask), mask), date) << mask;
    EXPECT_EQ(parseDate(shortDate(date)), date);
    // The two-digit year pivot falls between 29 and 30: 29 reads as 2029 and 30 as 1930.
    EXPECT_EQ(parseDate("05-03-29", "dd-mm-yy"), QDate(2029, 3, 5));
    EXPECT_EQ(parseDate("05-03-30", "dd-mm-yy"), QDate(1930, 3, 5));
    // Without a mask parseDate reads the short-date form; 31/02 is no date, and the year-first
    // form is not that form.
    EXPECT_FALSE(parseDate("31/02/2024").isValid());
    EXPECT_FALSE(parseDate("2024-12-31").isValid());
    EXPECT_FALSE(parseDate("").isValid());
}

TEST(Twips, FifteenToAPixel)
{
    // 15 twips make a pixel, rounded to the nearest: 320 / 15 = 21.33 gives 21, 23 / 15 = 1.53
    // gives 2, and -23 rounds the same way to -2.
    EXPECT_EQ(twipsToPixels(15), 1);
    EXPECT_EQ(twipsToPixels(14400), 960);
    EXPECT_EQ(twipsToPixels(320), 21); // 21.33
    EXPECT_EQ(twipsToPixels(22), 1);   // 1.47
    EXPECT_EQ(twipsToPixels(23), 2);   // 1.53
    EXPECT_EQ(twipsToPixels(-23), -2);
    // 1024 × 15 = 15360.
    EXPECT_EQ(pixelsToTwips(1024), 15360);
    // Each of x, y, width and height is divided by 15: 1440 gives 96 and 3210 gives 214.
    EXPECT_EQ(twipsRect(1440, 720, 7800, 3210), QRect(96, 48, 520, 214));
}
