/*
 * Answers queries over the laid-out pages. Per page it gives the texts in print order and looks
 * items up by control name, ignoring case. Over the whole model it gathers those texts page by
 * page, finds the page that shows an exact text, and builds the QPageLayout used for painting.
 */
#include "report/page_model.h"

#include <QMarginsF>

QStringList Page::texts() const
{
    QStringList out;
    for (const PageItem& item : items)
        if (item.kind == PageItem::Text)
            out << item.text;
    return out;
}

// The returned pointers point into items and stay valid only while that vector is left unchanged.
std::vector<const PageItem*> Page::itemsOf(const QString& control) const
{
    std::vector<const PageItem*> out;
    for (const PageItem& item : items)
        if (item.control.compare(control, Qt::CaseInsensitive) == 0)
            out.push_back(&item);
    return out;
}

const PageItem* Page::find(const QString& control) const
{
    for (const PageItem& item : items)
        if (item.control.compare(control, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

QStringList PageModel::texts() const
{
    QStringList out;
    for (const Page& page : pages)
        out << page.texts();
    return out;
}

// Only Text items count, so a control's lines, boxes or bars add nothing here.
QStringList PageModel::textsOf(const QString& control) const
{
    QStringList out;
    for (const Page& page : pages)
        for (const PageItem* item : page.itemsOf(control))
            if (item->kind == PageItem::Text)
                out << item->text;
    return out;
}

// Rebuilds each page's text list on every call. The match is exact and case-sensitive, so "Page 1"
// does not match "page 1".
int PageModel::pageOf(const QString& text) const
{
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].texts().contains(text))
            return int(i);
    return -1;
}

QPageLayout PageModel::pageLayout() const
{
    // The items carry positions from the paper's edge, so the page itself has no margins.
    return QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}
