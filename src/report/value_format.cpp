/*
 * Turns report values into text, sending values with a day, month and year mask through the date
 * formats and everything else through formatValue.
 */
#include "report/value_format.h"

#include "data/database.h"
#include "ui/formats.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace {

// A mask of day, month and year letters rather than digits of a number format.
bool isDateMask(const QString& format)
{
    static const QRegularExpression letters(QStringLiteral("[dmyDMY]"));
    // "dd/mm/yyyy" counts as a date mask. "#,##0.00" and "0.0" do not, because a 0 or a # marks a
    // number format even when letters appear too.
    return !format.contains(QLatin1Char('0')) && !format.contains(QLatin1Char('#')) &&
           format.contains(letters);
}

QString dateText(const QVariant& value, const QString& mask)
{
    if (value.typeId() == QMetaType::QDateTime)
        return formatDateTime(value.toDateTime(), mask);
    if (value.typeId() == QMetaType::QDate)
        return formatDate(value.toDate(), mask);
    const QString text = value.toString();
    // Values already typed as dates or date-times are handled above. A longer string is tried as
    // "yyyy-MM-dd HH:mm:ss", and a value that still yields no date prints as its raw text.
    if (text.size() > 10) { // a date-time as the database keeps it
        const QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dt.isValid())
            return formatDateTime(dt, mask);
    }
    const QDate date = fromDbDate(value);
    return date.isValid() ? formatDate(date, mask) : text;
}

} // namespace

QString reportValueText(const QVariant& value, const QString& format)
{
    // A null value never takes the date path, whatever the format.
    if (!value.isNull() && isDateMask(format))
        return dateText(value, format);
    return formatValue(value, format);
}

QString reportDateText(const QString& format)
{
    return formatDate(QDate::currentDate(), format);
}
