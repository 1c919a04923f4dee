/*
 * Turns a text into Code 39 bars. code39Data strips the star marks and upper-cases the text.
 * encodeCode39 passes that to libzint and keeps the symbol's size plus only the foreground
 * rectangles of zint's vector output. barsIn scales those rectangles into a target rectangle.
 * Errors travel in the returned symbol instead of as exceptions, and a failed encode leaves no
 * bars.
 */
#include "report/code39.h"

#include <memory>
#include <zint.h>

QString code39Data(const QString& text)
{
    QString data = text;
    // These loops strip every leading and trailing star, so "**A**" becomes "A". A text made only
    // of stars ends up empty and encodeCode39 reports no data.
    while (data.startsWith(QLatin1Char('*')))
        data.remove(0, 1);
    while (data.endsWith(QLatin1Char('*')))
        data.chop(1);
    // Code 39 has no lower-case letters: a scanner reads "abc" printed as "ABC" anyway.
    return data.toUpper();
}

Code39Symbol encodeCode39(const QString& text)
{
    Code39Symbol out;
    const QByteArray data = code39Data(text).toUtf8();
    if (data.isEmpty()) {
        out.error = QStringLiteral("No data to encode");
        return out;
    }
    // The deleter frees the zint symbol on every return path, the early error returns included.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(),
                                                                    &ZBarcode_Delete);
    if (!symbol) {
        out.error = QStringLiteral("Out of memory");
        return out;
    }
    symbol->symbology = BARCODE_CODE39;
    symbol->show_hrt = 0; // the layout prints the code in a text of its own
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), data.size(), 0);
    // Results below ZINT_ERROR are warnings and still count as success. A missing vector counts as
    // a failure too, reported with zint's errtxt.
    if (rc >= ZINT_ERROR || !symbol->vector) {
        out.error = QString::fromUtf8(symbol->errtxt);
        return out;
    }
    out.size = QSizeF(symbol->vector->width, symbol->vector->height);
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        if (r->colour == -1) // foreground; the rest would be white space
            out.bars.emplace_back(r->x, r->y, r->width, r->height);
    if (out.bars.empty())
        out.error = QStringLiteral("No bars");
    return out;
}

std::vector<QRectF> Code39Symbol::barsIn(const QRectF& target) const
{
    std::vector<QRectF> placed;
    // An invalid or empty size, as a failed encode leaves it, yields no bars and keeps the
    // divisions below from dividing by zero.
    if (size.isEmpty())
        return placed;
    // Example: a symbol 100 by 50 units drawn into a 2000 by 500 target gives sx 20 and sy 10, so
    // a bar at x 3 with width 1 lands at target.left() + 60 and is 20 wide.
    const double sx = target.width() / size.width();
    const double sy = target.height() / size.height();
    placed.reserve(bars.size());
    for (const QRectF& b : bars)
        placed.emplace_back(target.left() + b.x() * sx, target.top() + b.y() * sy, b.width() * sx,
                            b.height() * sy);
    return placed;
}
