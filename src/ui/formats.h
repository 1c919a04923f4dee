#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// Number and date formats of screens and layouts alike, in the old two-section notation.
//
// Numbers: up to four sections separated by ';' (positive and zero; negative; zero; Null).
// A negative value is written by its section without a minus sign, exactly as the section
// spells it ("0.00;(0.00)" -> "(5.00)", "0.00; (0.00)" -> " (5.00)"); with one section it
// gets a leading '-'. In a section '0' is a digit always shown, '#' a digit shown when
// significant, '.' the decimal point, ',' between digits groups thousands, '%' multiplies by
// 100; "text" and \c are literal, every other character too. A value that rounds to zero at
// the first section's decimals is written as zero (never "(0.00)" or "-0"). Rounding is the
// one rule of data/number.h. An empty format or "General Number" gives numberText().
QString formatNumber(double value, const QString& format);
// A cell or field value: Null -> "" (or the fourth section); a number or a text that reads as
// a number (parseNumber) is formatted; any other text is returned as it is. The formats
// "True/False", "Yes/No" and "On/Off" write a Yes/No value (non-zero -> the first word).
// A date mask (formatDate below) writes a date field, kept as yyyy-MM-dd[ HH:mm:ss] text, or
// a date kept as typed text (typedDate); under it any other text stays as it is.
QString formatValue(const QVariant& value, const QString& format);

// A number as a box or grid cell edits it: plain decimals that parseNumber reads back, at
// most 15 significant digits, no trailing zeros, never an exponent (12.5 -> "12.5",
// 0.00002 -> "0.00002"). Given a width, the decimals are rounded to as many as fit in it
// (1234567.891234567 at 14 -> "1234567.891235"); the whole part is never cut.
QString plainNumberText(double value, int width = 0);
// A field value as a box or grid cell edits it: Null -> "", a real number by
// plainNumberText (with the width given), anything else as its text.
QString valueText(const QVariant& value, int width = 0);

// A typed number: blanks around it, an optional sign, or parentheses for a negative value
// ("(1,234.50)"), digits with optional thousands commas between digits, an optional decimal
// point with digits. No exponent, no currency sign. An empty text is no number.
std::optional<double> parseNumber(const QString& text);
inline bool isNumber(const QString& text)
{
    return parseNumber(text).has_value();
}
// The number a text begins with, 0 when it begins with none (leading blanks skipped, then
// an optional sign, digits and one point): "12x" -> 12, "" -> 0, "-.5" -> -0.5.
double leadingNumber(const QString& text);

// Dates in the old masks, letters without regard to case: d dd (day), ddd dddd (weekday
// name), m mm (month; minutes right after an hour or before seconds), mmm mmmm (month name),
// yy yyyy (year), y (day of year), h hh (hour, 12-hour when the mask has AM/PM or A/P),
// n nn (minutes), s ss (seconds), AM/PM am/pm A/P a/p, q (quarter), w (weekday 1 = Sunday).
// '/' and ':' are written as they stand; "text" and \c are literal. Names are English.
// Both "dd-mm-yyyy" and "dd-MM-yyyy" give 05-03-2024; "mmm dd, yyyy" gives Mar 05, 2024.
// The named formats "Short Date", "Medium Date", "Long Date", "Short Time", "Long Time" and
// "General Date" are understood too. An invalid date gives "".
QString formatDate(const QDate& date, const QString& mask);
QString formatDateTime(const QDateTime& dateTime, const QString& mask);

// The system's short date, for dates kept as typed text (D1Date, D2Date).
inline const QString ShortDateMask = QStringLiteral("dd/mm/yyyy");
inline QString shortDate(const QDate& date)
{
    return formatDate(date, ShortDateMask);
}

// Reads a date written with a mask of day, month (digits or name) and year tokens and
// literal separators; two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999. Returns an
// invalid date when the text does not fit the mask.
QDate parseDate(const QString& text, const QString& mask = ShortDateMask);
// A date kept as typed text, in any of the forms the windows write or the user types
// (dd/mm/yyyy, dd-mm-yyyy, yyyy-mm-dd); an invalid date for any other text.
QDate typedDate(const QString& text);
