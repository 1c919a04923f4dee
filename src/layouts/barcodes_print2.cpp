/*
 * Builds the A4 label sheet as one detail band holding 24 copies of the item label, 3 across and 8
 * down, with a page break after it so each row fills its own sheet.
 */
#include "layouts/barcodes_print2.h"

#include "layouts/barcodes_print.h"

BarCodesPrint2::BarCodesPrint2(Recordset& source)
    : FormRecordsetLayout(QStringLiteral("Bar Codes"), source)
{
    // The sheet centred on A4 (11,906 by 16,838 twips).
    pageSize = QPageSize(QPageSize::A4);
    leftMargin = rightMargin = 340;
    topMargin = bottomMargin = 355;
    reportWidth = SheetWidth;

    ReportSection& sheet = detail();
    // Seven row pitches plus one label: 7 × 2016 + 1140 = 15,252 twips.
    sheet.height = (Rows - 1) * RowPitch + ItemLabel::Height;
    sheet.forcePageBreak = PageBreak::After;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            ItemLabel::add(sheet, ColumnLeft[column], row * RowPitch, LabelWidth[column],
                           QString::number(row * Columns + column + 1));
}
