/*
 * Derives the next sub-category and item codes by appending a zero-padded counter, two and four
 * digits wide, to the parent code, and builds picture paths under a Pics folder in the current
 * directory.
 */
#include "catalogue/catalogue_codes.h"

#include <QDir>

namespace {

// The number the last `digits` characters of a code stand for (their leading digits; 0 when
// they hold none), as the next code is counted from it.
int trailingNumber(const QString& code, int digits)
{
    const QString tail = code.right(digits);
    int value = 0;
    for (const QChar c : tail) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QString nextCode(const QString& parent, const std::optional<QString>& highest, int digits)
{
    // For catCode "01" and highest "0107": the tail "07" gives 7, so the result is "0108"; with no
    // highest the first code is "0101".
    int last = highest ? trailingNumber(*highest, digits) : 0;
    int maximum = 1;
    for (int i = 0; i < digits; ++i)
        maximum *= 10;
    --maximum;
    // Once the counter reaches all nines (99 or 9999) no code is returned, as an empty string.
    if (last >= maximum)
        return QString();
    return parent + QStringLiteral("%1").arg(last + 1, digits, 10, QLatin1Char('0'));
}

} // namespace

QString nextSubCategoryCode(const QString& catCode, const std::optional<QString>& highest)
{
    return nextCode(catCode, highest, 2);
}

QString nextItemCode(const QString& subCatCode, const std::optional<QString>& highest)
{
    return nextCode(subCatCode, highest, 4);
}

QString picturesFolder()
{
    return QDir::current().filePath(QStringLiteral("Pics"));
}

std::optional<QString> itemPicturePath(const QString& itemCode)
{
    // Codes holding a path separator, "..", a NUL character, or nothing at all get no path.
    if (itemCode.isEmpty() || itemCode.contains(QLatin1Char('/')) ||
        itemCode.contains(QLatin1Char('\\')) || itemCode.contains(QStringLiteral("..")) ||
        itemCode.contains(QChar(0)))
        return std::nullopt;
    return QDir(picturesFolder()).filePath(itemCode + QStringLiteral(".jpg"));
}

QString noPicturePath()
{
    return QDir(picturesFolder()).filePath(QStringLiteral("NoPic.jpg"));
}
