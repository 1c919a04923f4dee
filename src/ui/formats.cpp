/*
 * Turns field values into display text, and typed text back into numbers and dates. A number
 * format is split at unquoted semicolons into sections for positive, negative, zero and Null
 * values. Each section is parsed into a NumberSection, a literal prefix and suffix around one
 * digit pattern, and written by writeSection. formatValue picks the case: Null, word pairs such as
 * Yes/No, date masks, numbers, or numeric text. One date tokenizer drives both writeDate and
 * parseDate.
 */
#include "ui/formats.h"

#include "data/number.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

// --- numbers ---------------------------------------------------------------------------------

namespace {

// Splits at ';' outside quotes and escapes.
QStringList splitSections(const QString& format)
{
    // A backslash carries the next character along unsplit, and a double quote toggles quoted
    // text; both stay in the section for sectionChars. An empty format still gives one section, so
    // sections.at(0) always exists. 0;(0);"none" gives three sections.
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\\') && i + 1 < format.size()) {
            current += c;
            current += format.at(++i);
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char(';') && !quoted) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// One section: literal text before and after one number pattern.
struct NumberSection {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool point = false;
    bool grouping = false;
    bool percent = false;
    bool hasDigits = false;
};

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('?');
}

// Splits a section into literal pieces and pattern characters: escaped and quoted text is
// literal, so is every character that is no digit, point or grouping comma.
struct SectionChar {
    QString text;
    bool pattern;
};

// A lone backslash at the end is dropped. A quote with no closing quote takes the rest of the
// section, and each quoted run is one literal piece.
std::vector<SectionChar> sectionChars(const QString& text)
{
    std::vector<SectionChar> chars;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 < text.size())
                chars.push_back({QString(text.at(++i)), false});
        } else if (c == QLatin1Char('"')) {
            QString quoted;
            while (++i < text.size() && text.at(i) != QLatin1Char('"'))
                quoted += text.at(i);
            chars.push_back({quoted, false});
        } else {
            chars.push_back(
                {QString(c), isPlaceholder(c) || c == QLatin1Char('.') || c == QLatin1Char(',')});
        }
    }
    return chars;
}

NumberSection parseSection(const QString& text)
{
    NumberSection s;
    const std::vector<SectionChar> chars = sectionChars(text);
    // The number pattern runs from the first to the last digit or point.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < qsizetype(chars.size()); ++i) {
        if (chars[size_t(i)].pattern && chars[size_t(i)].text != QLatin1String(",")) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    for (qsizetype i = 0; i < qsizetype(chars.size()); ++i) {
        const SectionChar& sc = chars[size_t(i)];
        if (!sc.pattern || i < first || i > last) {
            if (sc.text == QLatin1String("%"))
                s.percent = true;
            // With no digit or point at all (first < 0), the whole section is prefix and is
            // written as it stands.
            if (i < first || first < 0)
                s.prefix += sc.text;
            else if (i > last)
                s.suffix += sc.text;
            // literals inside the digits are not supported by any format in use
            continue;
        }
        const QChar c = sc.text.at(0);
        if (c == QLatin1Char('.')) {
            s.point = true;
        } else if (c == QLatin1Char(',')) {
            // A comma turns grouping on only before the point; commas among the decimals change
            // nothing.
            s.grouping = s.grouping || !s.point;
        } else {
            s.hasDigits = true;
            // Each decimal placeholder adds to maxDecimals, and a 0 raises minDecimals to its
            // position, so 0.0# requires one decimal and allows two. Before the point only 0s
            // count, as required integer digits.
            if (s.point) {
                ++s.maxDecimals;
                if (c == QLatin1Char('0'))
                    s.minDecimals = s.maxDecimals;
            } else if (c == QLatin1Char('0')) {
                ++s.minIntegerDigits;
            }
        }
    }
    return s;
}

// Puts a comma before each digit that starts a group of three counted from the right: 1234567
// becomes 1,234,567.
QString groupThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

// Writes a value that is zero or positive with the section's pattern.
QString writeSection(double value, const NumberSection& s)
{
    if (s.percent)
        value *= 100.0;
    // A section of literals only, such as a quoted word, is written without the value.
    if (!s.hasDigits && !s.point)
        return s.prefix + s.suffix;
    const double rounded = roundTo(value, s.maxDecimals);
    QString digits = QString::number(rounded, 'f', s.maxDecimals);
    QString integer = digits;
    QString fraction;
    if (const qsizetype dot = digits.indexOf(QLatin1Char('.')); dot >= 0) {
        integer = digits.left(dot);
        fraction = digits.mid(dot + 1);
    }
    // Trailing zeros are dropped down to the required decimals, so 0.0# writes 2.5 as 2.5, not
    // 2.50.
    while (fraction.size() > s.minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // With no required integer digit, a lone 0 is dropped: #.## writes 0.5 as .5.
    if (integer == QLatin1String("0") && s.minIntegerDigits == 0)
        integer.clear();
    while (integer.size() < s.minIntegerDigits)
        integer.prepend(QLatin1Char('0'));
    if (s.grouping)
        integer = groupThousands(integer);
    QString out = s.prefix + integer;
    // The point is written even when no decimals remain: #.## writes 3 as a 3 followed by a bare
    // point.
    if (s.point)
        out += QLatin1Char('.') + fraction;
    return out + s.suffix;
}

// A mask of date letters ("dd-MM-yy", "mmm dd, yyyy") or a named date format, rather than a
// number format.
bool isDateMask(const QString& format)
{
    // A name ending in " Date" counts at once. Otherwise each letter must be a date or time
    // letter, at least one must be d, m or y, and no 0 or # may appear. So hh:nn is not a date
    // mask, and neither is a named time such as Short Time, whose other letters fail the test.
    if (format.endsWith(QLatin1String(" Date"), Qt::CaseInsensitive))
        return true;
    bool day = false;
    for (const QChar c : format) {
        if (!c.isLetter())
            continue;
        if (!QStringLiteral("dmyhnswqapDMYHNSWQAP").contains(c))
            return false;
        day = day || QStringLiteral("dmyDMY").contains(c);
    }
    return day && !format.contains(QLatin1Char('0')) && !format.contains(QLatin1Char('#'));
}

bool isGeneral(const QString& format)
{
    return format.isEmpty() ||
           format.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0;
}

// A date or date-time field: as Qt types, or as the database keeps them (yyyy-MM-dd and
// yyyy-MM-dd HH:mm:ss).
QDateTime dateValue(const QVariant& value)
{
    // Text of exactly 19 characters is read as a date and time. Other text is read from its first
    // 10 characters as a date at midnight. Failures and other types give an invalid QDateTime.
    switch (value.typeId()) {
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.size() == 19)
            return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
    }
    default:
        return {};
    }
}

} // namespace

QString formatNumber(double value, const QString& format)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (isGeneral(format))
        return numberText(value);
    const QStringList sections = splitSections(format);
    const NumberSection first = parseSection(sections.at(0));
    // Zero or sign is decided on the value as the first section would show it: percent applied and
    // rounded by roundTo to its decimals. A value shown as zero therefore takes the zero branch
    // and gets no minus sign.
    const double shown = roundTo(value * (first.percent ? 100.0 : 1.0), first.maxDecimals);
    if (shown == 0.0) {
        // The zero section is used only when a third section exists and is not empty; otherwise
        // the first section writes the zero.
        if (sections.size() >= 3 && !sections.at(2).isEmpty())
            return writeSection(0.0, parseSection(sections.at(2)));
        return writeSection(0.0, first);
    }
    if (shown > 0.0)
        return writeSection(value, first);
    // A negative value goes to a non-empty second section as its absolute value, so that section
    // supplies any sign or brackets. Without one, the first section writes it behind a minus sign.
    if (sections.size() >= 2 && !sections.at(1).isEmpty())
        return writeSection(-value, parseSection(sections.at(1)));
    return QLatin1Char('-') + writeSection(-value, first);
}

QString formatValue(const QVariant& value, const QString& format)
{
    // Only a fourth section gives Null any text: with 0;-0;0;"n/a" Null shows n/a. With fewer
    // sections it is empty.
    if (value.isNull()) {
        const QStringList sections = splitSections(format);
        return sections.size() >= 4 ? writeSection(0.0, parseSection(sections.at(3))) : QString();
    }
    // The three word pairs are matched without case but written as spelled in the format, so
    // yes/no writes yes or no.
    const QStringList words = format.split(QLatin1Char('/'));
    if (words.size() == 2 &&
        (format.compare(QLatin1String("True/False"), Qt::CaseInsensitive) == 0 ||
         format.compare(QLatin1String("Yes/No"), Qt::CaseInsensitive) == 0 ||
         format.compare(QLatin1String("On/Off"), Qt::CaseInsensitive) == 0)) {
        bool truth = false;
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            if (const auto n = parseNumber(text))
                truth = *n != 0.0;
            else
                truth = text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                        text.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
        } else {
            truth = value.toDouble() != 0.0;
        }
        return truth ? words.at(0) : words.at(1);
    }
    // Under a date mask, a value dateValue reads is formatted as a date. Other text goes through
    // typedDate and is shown unchanged when that fails too. Non-text values fall through to the
    // number cases.
    if (isDateMask(format)) {
        if (const QDateTime stamp = dateValue(value); stamp.isValid())
            return formatDateTime(stamp, format);
        if (value.typeId() == QMetaType::QString) {
            const QDate typed = typedDate(value.toString());
            return typed.isValid() ? formatDate(typed, format) : value.toString();
        }
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return formatNumber(value.toDouble(), format);
    case QMetaType::Bool:
        return formatNumber(value.toBool() ? 1.0 : 0.0, format);
    default:
        break;
    }
    // Remaining types go by their text: numeric text takes the number format, and other text is
    // shown as is.
    const QString text = value.toString();
    if (isGeneral(format))
        return text;
    if (const auto n = parseNumber(text))
        return formatNumber(*n, format);
    return text;
}

namespace {

// The number at `decimals` places without the zeros after its last significant decimal (nor
// the point then), and never "-0".
QString fixedText(double value, int decimals)
{
    // Examples: 2.500 becomes 2.5, and 3.000 becomes 3. A small negative that prints as -0.000
    // ends as -0 and is returned as 0.
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace

QString plainNumberText(double value, int width)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0.0)
        return QStringLiteral("0");
    // The 15 significant digits of numberText, written out in full.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const QString text = fixedText(value, std::clamp(14 - magnitude, 0, 20));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // A width only ever removes decimals. With width 6, 3.14159265358979 has its point at 1 and
    // keeps 6-1-1 = 4 decimals, giving 3.1416. Text with no point is returned whole, and an
    // integer part wider than the width keeps all its digits.
    if (width <= 0 || text.size() <= width || point < 0)
        return text;
    return fixedText(value, std::max(0, width - int(point) - 1));
}

QString valueText(const QVariant& value, int width)
{
    // Null gives an empty text. Only doubles and floats go through plainNumberText, so width
    // affects no other type.
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return plainNumberText(value.toDouble(), width);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

std::optional<double> parseNumber(const QString& input)
{
    QString text = input.trimmed();
    bool negative = false;
    // Brackets mark a negative number; a sign inside them is rejected by the character loop.
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        text = text.mid(1, text.size() - 2).trimmed();
        negative = true;
    } else if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        negative = text.startsWith(QLatin1Char('-'));
        text = text.mid(1);
    }
    // A comma only separates thousands: groups of three digits in the whole part ("1,500.25").
    static const QRegularExpression grouped(QStringLiteral("^[0-9]{1,3}(,[0-9]{3})+$"));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    // A comma in the whole part must separate groups of exactly three: 1,500.25 passes, while 1,50
    // and 15,00 fail.
    if (whole.contains(QLatin1Char(',')) && !grouped.match(whole).hasMatch())
        return std::nullopt;
    QString plain;
    bool digits = false;
    // Only digits, the first point and commas before it are allowed. A second point, a comma among
    // the decimals, inner blanks, letters or an exponent reject the whole text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
            plain += c;
        } else if (c == QLatin1Char('.') && i == point) {
            plain += c;
        } else if (c != QLatin1Char(',') || (point >= 0 && i > point)) {
            return std::nullopt;
        }
    }
    // Text with no digit, such as a bare point, is not a number.
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return negative && value != 0.0 ? -value : value;
}

double leadingNumber(const QString& text)
{
    // Reads an optional sign, then digits with at most one point, starting at the first non-blank
    // character and stopping at anything else. 12.5kg gives 12.5 and abc gives 0. Unlike
    // parseNumber it never fails and reads no commas.
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    QString number;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        number += text.at(i++);
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
    }
    if (!digits)
        return 0.0;
    const double value = number.toDouble();
    return value == 0.0 ? 0.0 : value;
}

// --- dates -----------------------------------------------------------------------------------

namespace {

// Month and day names always come out in English, whatever the system locale.
const QLocale& english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A name matched without case is replaced by its mask; any other text is already a mask and is
// returned unchanged. These masks write minutes as n.
QString namedDateFormat(const QString& mask)
{
    static const struct {
        const char* name;
        const char* mask;
    } named[] = {
        {"Short Date", "dd/mm/yyyy"},
        {"Medium Date", "dd-mmm-yy"},
        {"Long Date", "dddd, mmmm dd, yyyy"},
        {"Short Time", "hh:nn"},
        {"Medium Time", "hh:nn AM/PM"},
        {"Long Time", "h:nn:ss AM/PM"},
        {"General Date", "dd/mm/yyyy h:nn:ss AM/PM"},
    };
    for (const auto& n : named) {
        if (mask.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return QLatin1String(n.mask);
    }
    return mask;
}

struct DateToken {
    enum Kind {
        Literal,
        Day,
        Weekday,
        Month,
        Minute,
        Year,
        DayOfYear,
        Hour,
        Second,
        AmPm,
        Quarter,
        WeekdayNumber
    };
    Kind kind;
    int width = 0; // repeat count of the letter
    QString text;  // literal text, or the AM/PM token as written
};

bool startsWithAt(const QString& s, qsizetype i, const char* word)
{
    return s.mid(i, qsizetype(qstrlen(word))).compare(QLatin1String(word), Qt::CaseInsensitive) ==
           0;
}

// The length of an AM/PM token at i, 0 when there is none.
qsizetype amPmLength(const QString& mask, qsizetype i)
{
    for (const char* word : {"AM/PM", "AMPM", "A/P"}) {
        if (startsWithAt(mask, i, word))
            return qsizetype(qstrlen(word));
    }
    return 0;
}

// A run of d is a day number at one or two letters and a weekday name at three or four. At five or
// more it is a Day token again, which writeDate expands to a named format. A single y is the day
// of the year. m is always Month here; tokenize later turns some runs into minutes.
DateToken::Kind letterKind(QChar lower, qsizetype run)
{
    switch (lower.unicode()) {
    case 'd':
        return run >= 3 && run <= 4 ? DateToken::Weekday : DateToken::Day;
    case 'm':
        return DateToken::Month;
    case 'y':
        return run == 1 ? DateToken::DayOfYear : DateToken::Year;
    case 'h':
        return DateToken::Hour;
    case 'n':
        return DateToken::Minute;
    case 's':
        return DateToken::Second;
    case 'q':
        return DateToken::Quarter;
    case 'w':
        return DateToken::WeekdayNumber;
    default:
        return DateToken::Literal;
    }
}

std::vector<DateToken> tokenize(const QString& mask)
{
    std::vector<DateToken> tokens;
    auto literal = [&](const QString& text) {
        if (!tokens.empty() && tokens.back().kind == DateToken::Literal)
            tokens.back().text += text;
        else
            tokens.push_back({DateToken::Literal, 0, text});
    };
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask.at(i);
        const QChar lower = c.toLower();
        if (c == QLatin1Char('\\')) {
            if (i + 1 < mask.size())
                literal(mask.at(i + 1));
            i += 2;
            continue;
        }
        // Quoted text is literal; without a closing quote it takes the rest of the mask.
        if (c == QLatin1Char('"')) {
            QString text;
            while (++i < mask.size() && mask.at(i) != QLatin1Char('"'))
                text += mask.at(i);
            ++i;
            literal(text);
            continue;
        }
        // Tried before letter runs, so the M of AM/PM is not read as a month.
        if (const qsizetype n = amPmLength(mask, i); n > 0) {
            tokens.push_back({DateToken::AmPm, 0, mask.mid(i, n)});
            i += n;
            continue;
        }
        // A run counts the same letter in either case, so Dd is one two-letter day token. Letters
        // with no date meaning, and digits and punctuation, become literal text.
        qsizetype run = 1;
        while (i + run < mask.size() && mask.at(i + run).toLower() == lower)
            ++run;
        const DateToken::Kind kind = letterKind(lower, run);
        if (kind == DateToken::Literal)
            literal(mask.mid(i, run));
        else
            tokens.push_back({kind, int(run), {}});
        i += run;
    }
    // m or mm right after an hour, or right before seconds, means minutes.
    const DateToken* previous = nullptr;
    for (size_t t = 0; t < tokens.size(); ++t) {
        DateToken& token = tokens[t];
        if (token.kind == DateToken::Literal)
            continue;
        // Only one- and two-letter month runs can mean minutes; mmm and mmmm stay month names. The
        // neighbours checked are the nearest non-literal tokens, so hh:mm makes mm minutes while
        // dd/mm/yyyy keeps it as the month.
        if (token.kind == DateToken::Month && token.width <= 2) {
            const DateToken* following = nullptr;
            for (size_t u = t + 1; u < tokens.size() && !following; ++u) {
                if (tokens[u].kind != DateToken::Literal)
                    following = &tokens[u];
            }
            if ((previous && previous->kind == DateToken::Hour) ||
                (following && following->kind == DateToken::Second))
                token.kind = DateToken::Minute;
        }
        previous = &token;
    }
    return tokens;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString writeDate(const QDate& date, const QTime& time, const QString& mask)
{
    const std::vector<DateToken> tokens = tokenize(namedDateFormat(mask));
    // One AM/PM token anywhere in the mask switches each hour to the 12-hour clock.
    bool twelveHour = false;
    for (const DateToken& t : tokens)
        twelveHour = twelveHour || t.kind == DateToken::AmPm;
    QString out;
    for (const DateToken& t : tokens) {
        switch (t.kind) {
        case DateToken::Literal:
            out += t.text;
            break;
        case DateToken::Day:
            // Five d letters write the Short Date mask; six or more write the Long Date mask.
            if (t.width >= 5) {
                out += writeDate(date, time,
                                 t.width == 5 ? QStringLiteral("Short Date")
                                              : QStringLiteral("Long Date"));
            } else {
                out += t.width == 1 ? QString::number(date.day()) : twoDigits(date.day());
            }
            break;
        case DateToken::Weekday:
            // dayOfWeek runs from 1 for Monday to 7 for Sunday, which is the numbering
            // QLocale::dayName takes.
            out += english().dayName(date.dayOfWeek(),
                                     t.width == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case DateToken::Month:
            if (t.width == 1)
                out += QString::number(date.month());
            else if (t.width == 2)
                out += twoDigits(date.month());
            else
                out += english().monthName(date.month(), t.width == 3 ? QLocale::ShortFormat
                                                                      : QLocale::LongFormat);
            break;
        case DateToken::Minute:
            out += t.width == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            break;
        case DateToken::Second:
            out += t.width == 1 ? QString::number(time.second()) : twoDigits(time.second());
            break;
        case DateToken::Hour: {
            int hour = time.hour();
            if (twelveHour) {
                // Hour 0 becomes 12, and hour 13 becomes 1.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += t.width == 1 ? QString::number(hour) : twoDigits(hour);
            break;
        }
        case DateToken::Year:
            // Two letters write the last two digits of the year; three or more write at least
            // four, zero-padded.
            out += t.width <= 2 ? twoDigits(date.year() % 100)
                                : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            break;
        case DateToken::DayOfYear:
            out += QString::number(date.dayOfYear());
            break;
        case DateToken::Quarter:
            out += QString::number((date.month() - 1) / 3 + 1);
            break;
        case DateToken::WeekdayNumber:
            // Sunday becomes 1 and Saturday 7: Monday is 1 % 7 + 1 = 2, and Sunday is 7 % 7 + 1 =
            // 1.
            out += QString::number(date.dayOfWeek() % 7 + 1);
            break;
        case DateToken::AmPm: {
            const bool pm = time.hour() >= 12;
            const QString& w = t.text;
            // A/P writes its own first or third character, so the case used in the mask is kept.
            if (w.size() == 3) { // A/P
                out += pm ? w.at(2) : w.at(0);
            } else if (w.compare(QLatin1String("AMPM"), Qt::CaseInsensitive) == 0) {
                out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
            } else { // AM/PM in the case written
                // AM/PM written as am/pm writes am or pm. mid(3, 2) takes the two letters after
                // the slash.
                out += pm ? w.mid(3, 2) : w.left(2);
            }
            break;
        }
        }
    }
    return out;
}

} // namespace

QString formatDate(const QDate& date, const QString& mask)
{
    if (!date.isValid())
        return QString();
    return writeDate(date, QTime(0, 0), mask);
}

QString formatDateTime(const QDateTime& dateTime, const QString& mask)
{
    if (!dateTime.isValid())
        return QString();
    return writeDate(dateTime.date(), dateTime.time(), mask);
}

QDate parseDate(const QString& input, const QString& mask)
{
    const QString text = input.trimmed();
    // Reads the text left to right in mask order. Only literals, days, months and years can be
    // read back.
    const std::vector<DateToken> tokens = tokenize(namedDateFormat(mask));
    int day = -1;
    int month = -1;
    int year = -1;
    qsizetype i = 0;
    // Reads at most maxDigits digits from i and gives -1 when none is there. Shorter runs are
    // accepted: under dd, a single 5 followed by the next literal reads as day 5.
    auto readDigits = [&](int maxDigits) {
        int value = 0;
        int n = 0;
        while (i < text.size() && n < maxDigits && text.at(i).isDigit()) {
            value = value * 10 + text.at(i).digitValue();
            ++i;
            ++n;
        }
        return n == 0 ? -1 : value;
    };
    for (const DateToken& t : tokens) {
        switch (t.kind) {
        case DateToken::Literal:
            // Literal text must match exactly apart from case, so a missing or different separator
            // fails the parse.
            if (text.mid(i, t.text.size()).compare(t.text, Qt::CaseInsensitive) != 0)
                return QDate();
            i += t.text.size();
            break;
        case DateToken::Day:
            day = readDigits(2);
            break;
        case DateToken::Month:
            if (t.width <= 2) {
                month = readDigits(2);
            } else {
                // mmm compares the short English names and mmmm the full ones, taking the first
                // name that matches.
                for (int m = 1; m <= 12 && month < 0; ++m) {
                    const QString name = english().monthName(m, t.width == 3 ? QLocale::ShortFormat
                                                                             : QLocale::LongFormat);
                    if (text.mid(i, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                        month = m;
                        i += name.size();
                    }
                }
            }
            break;
        case DateToken::Year: {
            const qsizetype start = i;
            // yy reads up to two digits and yyyy up to four. A year typed with two digits or fewer
            // is moved into a century, even under yyyy: below 30 into the 2000s, otherwise the
            // 1900s. So 29 becomes 2029 and 30 becomes 1930.
            year = readDigits(t.width <= 2 ? 2 : 4);
            if (year >= 0 && i - start <= 2)
                year += year < 30 ? 2000 : 1900;
            break;
        }
        default:
            return QDate(); // time and name tokens are not read back
        }
        if ((t.kind == DateToken::Day && day < 0) || (t.kind == DateToken::Month && month < 0) ||
            (t.kind == DateToken::Year && year < 0))
            return QDate();
    }
    // Leftover text, or a part the mask never named, fails the parse. An impossible day, such as
    // 31 in month 2, gives an invalid QDate from the constructor.
    if (i != text.size() || day < 0 || month < 0 || year < 0)
        return QDate();
    return QDate(year, month, day);
}

QDate typedDate(const QString& text)
{
    // The masks are tried in turn and the first that parses wins, so a text that fits two masks is
    // read by the earlier one.
    for (const QString& mask :
         {ShortDateMask, QStringLiteral("dd-mm-yyyy"), QStringLiteral("yyyy-mm-dd")})
        if (const QDate date = parseDate(text, mask); date.isValid())
            return date;
    return {};
}
