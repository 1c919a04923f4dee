#pragma once

#include "documents/document_settings.h"

// A header text box whose length limit is its own.
inline HeaderText headerText(const char* name, const char* label, const char* column, int maxLength)
{
    HeaderText t{QString::fromLatin1(name), QString::fromLatin1(label), QString::fromLatin1(column)};
    t.maxLength = maxLength;
    return t;
}
