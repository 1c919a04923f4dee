#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Positions and sizes are given in twips (1/1440 inch); the screen counts 15 twips a pixel.
constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    // Rounded to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

inline QPoint twipsToPixels(const QPoint& twips)
{
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y())};
}

inline QSize twipsToPixels(const QSize& twips)
{
    return {twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

// A control's rectangle from its Left, Top, Width and Height in twips.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

inline QPoint pixelsToTwips(const QPoint& pixels)
{
    return {pixelsToTwips(pixels.x()), pixelsToTwips(pixels.y())};
}
