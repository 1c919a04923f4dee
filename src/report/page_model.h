#pragma once

#include "report/report_layout.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// What one control put on a page. Positions are in twips from the paper's top left corner.
struct PageItem {
    enum Kind { Text, Line, Box, Image, Bars };

    Kind kind = Text;
    QString section; // names of the section and control it came from
    QString control;
    QRect rect;

    // Text
    QString text;
    ReportFont font;
    TextAlign alignment = TextAlign::Left;
    bool wordWrap = true;
    QColor foreColor = Qt::black;
    QColor backColor;

    // Line (from rect's top left to bottom right) and Box
    QColor lineColor = Qt::black;
    int lineWidth = 0;
    QColor fillColor;

    // Image: drawn into rect (already fitted to the picture's proportions)
    QImage image;

    // Bars: the dark bars of a barcode
    std::vector<QRectF> bars;
};

struct Page {
    std::vector<PageItem> items;

    // The texts of the page in print order.
    QStringList texts() const;
    // The items of a control (case-insensitive name), in print order.
    std::vector<const PageItem*> itemsOf(const QString& control) const;
    // The first item of a control, or nullptr.
    const PageItem* find(const QString& control) const;
};

// The laid-out report: what the preview and the PDF paint, and what the tests read.
struct PageModel {
    QString caption;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSize paperSize; // twips, turned for landscape
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // Every text of every page in print order.
    QStringList texts() const;
    // The texts of one control over all pages, in print order.
    QStringList textsOf(const QString& control) const;
    // Index of the first page that shows `text` (exactly), or -1.
    int pageOf(const QString& text) const;
    QPageLayout pageLayout() const;
};
