#include "data/number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

double roundTo(double value, int places)
{
    if (!std::isfinite(value))
        return value;
    if (places < 0)
        places = 0;
    if (places > 15)
        places = 15;
    const double scale = std::pow(10.0, places);
    // A value already whole at these places (most quantities and amounts) needs no rounding.
    const double whole = value * scale;
    if (whole == std::trunc(whole) && std::fabs(whole) < 1e15)
        return whole == 0.0 ? 0.0 : whole / scale;
    // Printing the scaled value at 15 significant digits drops the binary noise, so
    // 1.005 * 100 (100.49999999999999) reads as the 100.5 the user typed.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value * scale);
    const double scaled = std::strtod(buffer, nullptr);
    const double rounded = std::round(scaled) / scale;
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

QString numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}
