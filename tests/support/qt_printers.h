/*
 * PrintTo overloads that GoogleTest finds by argument type, used when an assertion prints a Qt
 * value.
 */
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

// Readable Qt values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The joined text is wrapped in outer quotes, so {a, b} prints {"a", "b"}; an empty list prints
// {""}, the same as a list of one empty string.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "{" << ('"' + list.join("\", \"") + '"').toStdString() << "}";
}

inline void PrintTo(const QVariant& value, std::ostream* os)
{
    // A null variant prints null; any other prints its type name with its string form, which is
    // empty for types with no string conversion.
    if (value.isNull())
        *os << "null";
    else
        *os << value.typeName() << "(" << value.toString().toStdString() << ")";
}

inline void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << " x " << size.height();
}

inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.width() << " x " << rect.height() << " at " << rect.x() << ", " << rect.y();
}
