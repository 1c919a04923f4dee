#pragma once

#include "ui/key_filter.h"
#include "ui/widget_helpers.h"

#include <QString>


// Price, quantity and cost boxes of the item editor: digits, Backspace, and a decimal point
// while the box's whole text holds none; nothing else.
class DecimalFilter : public KeyFilter {
    Q_OBJECT
public:
    explicit DecimalFilter(QObject* parent = nullptr) : KeyFilter(parent) {}
    bool accepts(int keyAscii, const QString& text) const override;
};

