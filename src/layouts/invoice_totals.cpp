/*
 * Both functions walk the rows in order and find the controls by name. stackTotalsRows ignores any
 * top already set below the first row and zeroes hidden heights. closeUpTotalsRows keeps heights
 * and needs the tops already in order down the page.
 */
#include "layouts/invoice_totals.h"

#include "report/report_layout.h"

namespace {

void leaveOut(ReportControl& c)
{
    c.visible = false;
    c.height = 0;
}

} // namespace

void stackTotalsRows(ReportLayout& layout, const std::vector<TotalsRow>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        ReportControl& caption = layout.control(rows[i].caption);
        ReportControl& value = layout.control(rows[i].value);
        if (i > 0) {
            const ReportControl& captionAbove = layout.control(rows[i - 1].caption);
            const ReportControl& valueAbove = layout.control(rows[i - 1].value);
            caption.top = captionAbove.top + captionAbove.height;
            value.top = valueAbove.top + valueAbove.height;
        }
        if (!rows[i].shown) {
            leaveOut(caption);
            leaveOut(value);
        }
    }
}

void closeUpTotalsRows(ReportLayout& layout, const std::vector<TotalsRow>& rows,
                       const QString& frame)
{
    int room = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        ReportControl& caption = layout.control(rows[i].caption);
        ReportControl& value = layout.control(rows[i].value);
        // A row takes the gap to the next row's value top, or its own height if it is the last
        // row; tops of 1008 and 1296 give 288.
        const int pitch =
            i + 1 < rows.size() ? layout.control(rows[i + 1].value).top - value.top : value.height;
        if (!rows[i].shown) {
            caption.visible = value.visible = false;
            room += pitch;
            continue;
        }
        caption.top -= room;
        value.top -= room;
    }
    if (room > 0)
        layout.control(frame).height -= room;
}
