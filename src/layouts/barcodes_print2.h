#pragma once

#include "layouts/form_recordset_layout.h"

// The A4 label sheet (BarCodesPrint2): for each row of the catalogue editor's CIRst one A4
// sheet with 24 copies of its label in 3 columns and 8 rows (cells of 2.7 by 1.4 inches).
// The copies' controls are named ItemBarCode1 ... SPrice24, row by row. Closes CIRst when its
// preview closes.
class BarCodesPrint2 : public FormRecordsetLayout {
public:
    explicit BarCodesPrint2(Recordset& source);

    static constexpr int Columns = 3;
    static constexpr int Rows = 8;
    static constexpr int ColumnLeft[Columns] = {0, 3888, 7776};
    static constexpr int LabelWidth[Columns] = {3450, 3465, 3450};
    static constexpr int RowPitch = 2016;
    static constexpr int SheetWidth = 11226;
};
