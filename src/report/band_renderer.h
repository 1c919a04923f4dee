#pragma once

#include "report/page_model.h"
#include "report/report_data.h"
#include "report/report_layout.h"

#include <QHash>
#include <QPair>
#include <vector>

// The rows a band stands on: rows[i] is the current row of level i (as deep as the band).
struct BandContext {
    std::vector<const ReportRow*> rows;
    int groupLevel = -1; // the level of a group header or footer
};

struct PageNumbers {
    int page = 1;
    int pageCount = 0;
    QString today;
};

// One section filled for one context, positions relative to the band's top left.
struct RenderedBand {
    int height = 0;
    std::vector<PageItem> items;
};

// Fills a section's controls with their texts, values, sums, pictures and bars, and grows
// the band to hold texts that grow.
class BandRenderer {
public:
    BandRenderer(const ReportLayout& layout, const ReportData& data);

    RenderedBand render(const ReportSection& section, const BandContext& context,
                        const PageNumbers& numbers);

private:
    struct Content;
    Content contentOf(const ReportControl& control, const ReportSection& section,
                      const BandContext& context, const PageNumbers& numbers);
    QVariant fieldValue(const ReportControl& control, const BandContext& context) const;
    QVariant functionValue(const ReportControl& control, const ReportSection& section,
                           const BandContext& context);
    int sourceLevel(const ReportControl& control) const;
    double sumBelow(const ReportRow& row, int rowLevel, int sourceLevel, int field) const;
    qint64 countBelow(const ReportRow& row, int rowLevel, int sourceLevel) const;

    const ReportLayout& m_layout;
    const ReportData& m_data;
    QHash<QPair<const ReportRow*, const ReportControl*>, QVariant> m_functionCache;
};

// Height in twips that `text` takes in `width` twips.
int reportTextHeight(const QString& text, const ReportFont& font, int width, bool wordWrap);
