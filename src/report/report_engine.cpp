#include "report/report_engine.h"

#include "report/band_renderer.h"
#include "report/report_data.h"
#include "report/report_fonts.h"
#include "report/value_format.h"

namespace {

struct Band {
    const ReportSection* section;
    BandContext context;
};

// The bands of the report in print order, each with the rows it stands on.
class BandList {
public:
    BandList(const ReportLayout& layout, const ReportData& data) : m_layout(layout), m_data(data)
    {
        add(m_layout.reportHeader(), {});
        std::vector<const ReportRow*> rows;
        walk(m_data.root, 0, rows);
        add(m_layout.reportFooter(), {});
        // The report's own bands read the first and the last row.
        size_t deepest = 0;
        for (size_t i = 1; i + 1 < m_bands.size(); ++i)
            if (m_bands[i].context.rows.size() > m_bands[deepest].context.rows.size())
                deepest = i;
        if (deepest > 0) {
            size_t last = m_bands.size() - 2;
            while (m_bands[last].context.rows.size() < m_bands[deepest].context.rows.size())
                --last;
            m_bands.front().context.rows = m_bands[deepest].context.rows;
            m_bands.back().context.rows = m_bands[last].context.rows;
        }
    }

    std::vector<Band>& bands() { return m_bands; }

private:
    void add(const ReportSection& section, BandContext context)
    {
        m_bands.push_back({&section, std::move(context)});
    }

    void walk(const ReportRow& parent, int level, std::vector<const ReportRow*>& rows)
    {
        const int groups = m_layout.groupCount();
        for (const ReportRow& row : parent.children) {
            rows.push_back(&row);
            if (level < groups) {
                const ReportGroup& group = m_layout.group(level);
                add(*group.header, {rows, level});
                walk(row, level + 1, rows);
                add(*group.footer, {rows, level});
            } else {
                add(m_layout.detail(), {rows, -1});
            }
            rows.pop_back();
        }
    }

    const ReportLayout& m_layout;
    const ReportData& m_data;
    std::vector<Band> m_bands;
};

// Places the bands on pages: page header at the top margin, page footer on the bottom
// margin, a band that does not fit goes whole onto the next page.
class Paginator {
public:
    // A counting run (keepItems false) only finds where the pages break.
    Paginator(const ReportLayout& layout, BandRenderer& renderer, std::vector<Band>& bands,
              int pageCount, bool keepItems)
        : m_layout(layout), m_renderer(renderer), m_bands(bands), m_keepItems(keepItems)
    {
        m_numbers.pageCount = pageCount;
        m_numbers.today = reportDateText(layout.dateFormat);
        const QSize paper = layout.paperSize();
        m_paperHeight = paper.height();
        const ReportSection& footer = layout.pageFooter();
        m_bodyBottom = m_paperHeight - layout.bottomMargin - (footer.visible ? footer.height : 0);
    }

    std::vector<Page> run()
    {
        // The report header opens the first page, above its page header.
        startPage(firstContextFrom(0), false);
        for (size_t i = 0; i < m_bands.size(); ++i) {
            if (i == 1)
                placePageHeader();
            const Band& band = m_bands[i];
            if (!band.section->visible)
                continue;
            RenderedBand rendered = render(band);
            if (rendered.height == 0 && rendered.items.empty())
                continue; // an empty band neither breaks a page nor takes one
            const PageBreak breakMode = band.section->forcePageBreak;
            const bool breakBefore =
                breakMode == PageBreak::Before || breakMode == PageBreak::BeforeAndAfter;
            if ((m_pendingBreak || breakBefore) && m_bodyOnPage) {
                newPage(band.context);
                rendered = render(band);
            }
            m_pendingBreak = false;

            int needed = rendered.height;
            if (band.section->kind() == SectionKind::GroupHeader && band.section->keepTogether)
                needed += nextHeight(i);
            if (m_y + needed > m_bodyBottom && m_bodyOnPage) {
                newPage(band.context);
                rendered = render(band);
            }
            const int top = m_y;
            m_y += rendered.height;
            place(std::move(rendered), top);
            m_bodyOnPage = true;
            m_lastContext = &band.context;
            m_pendingBreak =
                breakMode == PageBreak::After || breakMode == PageBreak::BeforeAndAfter;
        }
        endPage();
        return std::move(m_pages);
    }

private:
    RenderedBand render(const Band& band)
    {
        return m_renderer.render(*band.section, band.context, m_numbers);
    }

    // What must stand on the page with a group heading: the headings nested under it and the
    // first band after them.
    int nextHeight(size_t i)
    {
        int height = 0;
        for (size_t j = i + 1; j < m_bands.size(); ++j) {
            if (!m_bands[j].section->visible)
                continue;
            height += render(m_bands[j]).height;
            if (m_bands[j].section->kind() != SectionKind::GroupHeader)
                break;
        }
        return height;
    }

    // The page header of the first page reads the first row, as later ones read the row
    // that starts their page.
    BandContext firstContextFrom(size_t i) const
    {
        for (; i < m_bands.size(); ++i)
            if (!m_bands[i].context.rows.empty())
                return {m_bands[i].context.rows, -1};
        return {};
    }

    void startPage(const BandContext& context, bool withHeader = true)
    {
        m_pages.emplace_back();
        m_numbers.page = int(m_pages.size());
        m_y = m_layout.topMargin;
        m_bodyOnPage = false;
        m_pageContext = {context.rows, -1};
        if (withHeader)
            placePageHeader();
    }

    void placePageHeader()
    {
        const ReportSection& header = m_layout.pageHeader();
        if (!header.visible)
            return;
        RenderedBand band = m_renderer.render(header, m_pageContext, m_numbers);
        const int top = m_y;
        m_y += band.height;
        place(std::move(band), top);
    }

    void endPage()
    {
        const ReportSection& footer = m_layout.pageFooter();
        if (!footer.visible)
            return;
        const BandContext context =
            m_lastContext ? BandContext{m_lastContext->rows, -1} : m_pageContext;
        RenderedBand band = m_renderer.render(footer, context, m_numbers);
        const int top = m_paperHeight - m_layout.bottomMargin - band.height;
        place(std::move(band), top);
    }

    void newPage(const BandContext& context)
    {
        endPage();
        startPage(context);
    }

    void place(RenderedBand band, int top)
    {
        if (!m_keepItems)
            return;
        Page& page = m_pages.back();
        for (PageItem& item : band.items) {
            item.rect.translate(m_layout.leftMargin, top);
            for (QRectF& bar : item.bars)
                bar.translate(m_layout.leftMargin, top);
            page.items.push_back(std::move(item));
        }
    }

    const ReportLayout& m_layout;
    BandRenderer& m_renderer;
    std::vector<Band>& m_bands;
    std::vector<Page> m_pages;
    PageNumbers m_numbers;
    BandContext m_pageContext;
    const BandContext* m_lastContext = nullptr;
    int m_paperHeight = 0;
    int m_bodyBottom = 0;
    int m_y = 0;
    bool m_bodyOnPage = false;
    bool m_pendingBreak = false;
    bool m_keepItems = true;
};

QStringList levelMembers(const ReportLayout& layout)
{
    // The outermost group's member only names the source's own rows.
    QStringList members{layout.groupCount() > 0 ? layout.group(0).dataMember : QString()};
    for (int g = 1; g < layout.groupCount(); ++g)
        members << layout.group(g).dataMember;
    if (layout.groupCount() > 0)
        members << layout.detailMember;
    return members;
}

} // namespace

PageModel layOutReport(const ReportLayout& layout)
{
    installReportFonts();
    const ReportData data = ReportData::read(layout.dataSource(), levelMembers(layout));
    BandRenderer renderer(layout, data);
    BandList list(layout, data);

    PageModel model;
    model.caption = layout.caption;
    model.pageSize = layout.pageSize;
    model.orientation = layout.orientation;
    model.paperSize = layout.paperSize();

    // "%P" is only known once the pages are counted: lay out again with the count until it
    // holds (a page number that grows a text could in principle add a page).
    int pageCount = int(Paginator(layout, renderer, list.bands(), 0, false).run().size());
    for (int pass = 0; pass < 3; ++pass) {
        model.pages = Paginator(layout, renderer, list.bands(), pageCount, true).run();
        if (model.pageCount() == pageCount)
            break;
        pageCount = model.pageCount();
    }
    return model;
}
