#pragma once

#include "report/band_renderer.h"
#include "report/page_model.h"
#include "report/report_fonts.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableView>

// The printed texts of `controls` whose box cuts them: a wrapped line below the box's
// height, or, unwrapped, a line wider than the box. Each is named "control: text".
inline QStringList cutTexts(const PageModel& pages, const QStringList& controls)
{
    QStringList cut;
    for (const Page& page : pages.pages)
        for (const PageItem& item : page.items) {
            if (item.kind != PageItem::Text || item.text.isEmpty() ||
                !controls.contains(item.control, Qt::CaseInsensitive))
                continue;
            const QRect& box = item.rect;
            const bool fits =
                reportTextHeight(item.text, item.font, box.width(), item.wordWrap) <=
                    box.height() &&
                (item.wordWrap ||
                 QFontMetricsF(reportQFont(item.font)).horizontalAdvance(item.text) <= box.width());
            if (!fits)
                cut << item.control + QStringLiteral(": ") + item.text;
        }
    return cut;
}

// The column captions of a grid that its columns, at their set widths, cut short.
inline QStringList cutCaptions(QTableView* grid)
{
    QStringList cut;
    QHeaderView* header = grid->horizontalHeader();
    for (int col = 0; col < header->count(); ++col)
        if (!header->isSectionHidden(col) && header->sectionSizeHint(col) > grid->columnWidth(col))
            cut << grid->model()->headerData(col, Qt::Horizontal).toString();
    return cut;
}

// The word-wrapped labels shorter than the lines their text wraps to at their width.
inline QStringList cutLabels(const QList<QLabel*>& labels)
{
    QStringList cut;
    for (QLabel* label : labels)
        if (label->isVisible() && label->height() < label->heightForWidth(label->width()))
            cut << label->objectName();
    return cut;
}
