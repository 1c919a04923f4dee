#pragma once

#include <QString>
#include <QVariant>

// How a bound value or a function's result prints: through the shared number and date
// formats when a format is given, otherwise as the database would print it (12.50 -> 12.5).
QString reportValueText(const QVariant& value, const QString& format);

// Today's date for "%d".
QString reportDateText(const QString& format);
