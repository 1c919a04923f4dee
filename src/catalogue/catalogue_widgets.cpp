/*
 * Key test for decimal boxes: Backspace and digits always pass, a point only once.
 */
#include "catalogue/catalogue_widgets.h"


bool DecimalFilter::accepts(int keyAscii, const QString& text) const
{
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return true;
    return keyAscii == '.' && !text.contains(QLatin1Char('.'));
}

