#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

// Code 39 bars drawn by libzint as vectors. The bars are in zint's units inside `size`.
struct Code39Symbol {
    std::vector<QRectF> bars;
    QSizeF size;
    QString error; // zint's message when the text cannot be encoded

    bool isValid() const { return error.isEmpty() && !bars.empty(); }
    // The bars stretched into `target`.
    std::vector<QRectF> barsIn(const QRectF& target) const;
};

// The text that is encoded: the "*" start and stop marks that the printed codes carry are
// dropped (zint adds its own) and letters are upper-cased.
QString code39Data(const QString& text);

// Encodes code39Data(text); on failure the symbol carries the error and no bars.
Code39Symbol encodeCode39(const QString& text);
