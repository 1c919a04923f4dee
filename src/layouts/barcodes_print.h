#pragma once

#include "layouts/form_recordset_layout.h"

#include <QString>

class ReportSection;

// One barcode label: the Code 39 bars of ItemBarCode over ItemCode, ItemName and SPrice.
namespace ItemLabel {
constexpr int Height = 1140;

// Adds a label's four fields to `section` with their top left corner at (left, top); the
// control names are the field names followed by `suffix`.
void add(ReportSection& section, int left, int top, int width, const QString& suffix = {});
} // namespace ItemLabel

// The small label (BarCodesPrint): one label per row of the catalogue editor's CIRst, on a
// page of the label's size. Closes CIRst when its preview closes.
class BarCodesPrint : public FormRecordsetLayout {
public:
    explicit BarCodesPrint(Recordset& source);
};
