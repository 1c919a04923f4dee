/*
 * Prints one item label per page: the page is exactly one label plus margins, and the detail band
 * breaks the page after each record. ItemLabel::add places a barcode with the code, name and price
 * stacked beneath it at a given offset, appending a suffix to each control's name.
 */
#include "layouts/barcodes_print.h"

#include <QPageSize>

namespace ItemLabel {

void add(ReportSection& section, int left, int top, int width, const QString& suffix)
{
    constexpr int Row = 240;
    // Text rows are 240 high below a 420-high barcode, so code, name and price occupy 420–660,
    // 660–900 and 900–1140 from the top.
    const auto at = [&](int y) { return QRect(left, top + y, width, Row); };
    section.addBarcode(QStringLiteral("ItemBarCode") + suffix, {left, top, width, 420},
                       QStringLiteral("ItemBarCode"));
    const struct {
        const char* field;
        int top;
        bool bold;
    } lines[] = {{"ItemCode", 420, false}, {"ItemName", 660, true}, {"SPrice", 900, true}};
    for (const auto& l : lines) {
        const QString field = QString::fromLatin1(l.field);
        ReportControl& text = section.addField(field + suffix, at(l.top), field);
        text.align(TextAlign::Center).bold(l.bold).fontSize(8);
        // Each text stays on one line however long it is.
        text.wordWrap = false;
    }
}

} // namespace ItemLabel

BarCodesPrint::BarCodesPrint(Recordset& source)
    : FormRecordsetLayout(QStringLiteral("Bar Codes"), source)
{
    constexpr int Width = 3165;
    constexpr int Margin = 120;
    // Sizes are in 1/1440 inch: the page is (3165 + 240) / 1440 ≈ 2.36 inches wide.
    pageSize =
        QPageSize(QSizeF((Width + 2 * Margin) / 1440.0, (ItemLabel::Height + 2 * Margin) / 1440.0),
                  QPageSize::Inch, QStringLiteral("Small Label"), QPageSize::ExactMatch);
    leftMargin = rightMargin = topMargin = bottomMargin = Margin;
    reportWidth = Width;

    detail().height = ItemLabel::Height;
    detail().forcePageBreak = PageBreak::After;
    ItemLabel::add(detail(), 0, 0, Width);
}
