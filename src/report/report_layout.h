#pragma once

#include "data/recordset.h"

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class ReportLayout;

// Every position and size of a layout is in twips (1/1440 inch), relative to its section.

enum class ControlKind { Label, Field, Function, Image, Line, Box, Barcode };

// The numbering the layouts use: 0 left, 1 right, 2 centre.
enum class TextAlign { Left = 0, Right = 1, Center = 2 };

enum class ReportFunction { Sum, Count };

// A function in a group header or footer adds up its group, elsewhere the whole report;
// Report makes a group's function add up the whole report.
enum class FunctionScope { Group, Report };

enum class PageBreak { None, Before, After, BeforeAndAfter };

enum class SectionKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter
};

// The layouts name the fonts of their designer (Arial, Times New Roman, Courier New); the
// runtime maps them onto metric-compatible fonts (report_fonts.h).
struct ReportFont {
    QString family = QStringLiteral("Arial");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One control of a section. The properties are plain members, set by the layout's code as
// it initialises (caption, visible, left, width, alignment, picture, ...).
class ReportControl {
public:
    ReportControl(ControlKind kind, QString name, const QRect& rect);

    const QString& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    QRect rect() const { return QRect(left, top, width, height); }
    void setRect(const QRect& r);

    // Loads the picture of an image control; false (and no picture) when the file is not
    // a readable picture.
    bool setPicture(const QString& file);

    // Chainable settings for declaring a layout.
    ReportControl& align(TextAlign a);
    ReportControl& bold(bool on = true);
    ReportControl& italic(bool on = true);
    ReportControl& fontSize(double points);
    ReportControl& fontFamily(const QString& family);
    ReportControl& grows(bool on = true);
    ReportControl& back(const QColor& color);
    ReportControl& fore(const QColor& color);

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;

    // Labels: the text. Only a label made by addPageLabel reads %p (page), %P (pages) and %d
    // (today) in it, so that a caption filled from data prints as it is.
    QString caption;
    bool pageTokens = false;
    ReportFont font;
    TextAlign alignment = TextAlign::Left;
    QColor foreColor = Qt::black;
    QColor backColor;     // invalid: transparent
    bool canGrow = false; // grows downwards to hold its whole text, pushing what lies below
    bool wordWrap = true;

    // Fields, functions and barcodes: the bound field, the child level it is read from
    // (empty: the nearest level that has the field) and the display format.
    QString dataField;
    QString dataMember;
    QString format;

    ReportFunction function = ReportFunction::Sum;
    FunctionScope scope = FunctionScope::Group;

    QImage picture;

    // Lines and boxes. A box with a valid fillColor is filled (a bar); borderless when
    // lineWidth is 0.
    QColor lineColor = Qt::black;
    int lineWidth = 15;
    QColor fillColor;

private:
    ControlKind m_kind;
    QString m_name;
};

// A band of the layout with its controls.
class ReportSection {
public:
    ReportSection(ReportLayout& layout, SectionKind kind, QString name);
    ReportSection(const ReportSection&) = delete;
    ReportSection& operator=(const ReportSection&) = delete;

    SectionKind kind() const { return m_kind; }

    ReportControl& addLabel(const QString& name, const QRect& rect, const QString& caption = {});
    // A label whose caption holds %p, %P or %d (a page footer's page number or date).
    ReportControl& addPageLabel(const QString& name, const QRect& rect, const QString& caption);
    ReportControl& addField(const QString& name, const QRect& rect, const QString& field,
                            const QString& format = {}, const QString& member = {});
    ReportControl& addSum(const QString& name, const QRect& rect, const QString& field,
                          const QString& format = {}, const QString& member = {});
    // Counts the rows of `member` (empty: the detail rows) in the function's scope.
    ReportControl& addCount(const QString& name, const QRect& rect, const QString& format = {},
                            const QString& member = {});
    ReportControl& addImage(const QString& name, const QRect& rect);
    // A rule from the rect's top left to its bottom right (height 0: horizontal).
    ReportControl& addLine(const QString& name, const QRect& rect);
    ReportControl& addBox(const QString& name, const QRect& rect);
    ReportControl& addBar(const QString& name, const QRect& rect, const QColor& fill);
    // Code 39 bars of the bound field (or of the caption when no field is bound).
    ReportControl& addBarcode(const QString& name, const QRect& rect, const QString& field,
                              const QString& member = {});

    // By name without regard to case; control() throws std::out_of_range when missing.
    ReportControl& control(const QString& name) const;
    ReportControl* findControl(const QString& name) const;
    const std::vector<std::unique_ptr<ReportControl>>& controls() const { return m_controls; }

    QString name;
    int height = 0;
    bool visible = true;
    PageBreak forcePageBreak = PageBreak::None;
    // A group header is not left alone at the foot of a page: it moves to the next page
    // together with the band that follows it.
    bool keepTogether = true;

private:
    ReportControl& add(ControlKind kind, const QString& name, const QRect& rect);
    ReportControl& addBound(ControlKind kind, const QString& name, const QRect& rect,
                            const QString& field, const QString& format, const QString& member);

    ReportLayout& m_layout;
    SectionKind m_kind;
    std::vector<std::unique_ptr<ReportControl>> m_controls;
};

// One level of a hierarchical source: a band before and after the rows under each of its
// rows. The outermost group reads the data source's rows, each inner group the child rows
// named by its data member (empty: the first child of the level above).
struct ReportGroup {
    std::unique_ptr<ReportSection> header;
    std::unique_ptr<ReportSection> footer;
    QString dataMember;
};

// A banded layout: report header, page header, a header and footer per group level, the
// detail band (once per row of the deepest level), page footer and report footer.
//
//   class PriceList : public ReportLayout {
//   public:
//       PriceList() : ReportLayout("Inventory Price List") {
//           reportHeader().addLabel("CoName", {0, 0, 9000, 400}).bold().fontSize(14);
//           auto& category = addGroup();
//           category.header->addField("CatName", {0, 0, 4000, 300}, "CatName");
//           category.footer->addCount("ItemCount", {6000, 0, 1500, 250});
//           detailMember = "level3";
//           detail().height = 300;  // twips; every section has a height
//           detail().addField("Price", {6000, 0, 1500, 250}, "SellingPrice",
//                             "#,##0.00;(#,##0.00)").align(TextAlign::Right);
//           pageFooter().addPageLabel("PageLbl", {0, 0, 3000, 250}, "Page  %p  of  %P");
//       }
//       void DataReport_Initialize() override { control("CoName").caption = ...;
//                                               setDataSource(rs); }
//       void DataReport_Terminate() override { /* close the recordset it printed */ }
//   };
//   ReportRunner::show(layout);
class ReportLayout {
public:
    explicit ReportLayout(QString caption = {});
    virtual ~ReportLayout();
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    // Runs once before the first page is laid out: captions, positions, page breaks, top
    // margin, pictures and, last, the data source.
    virtual void DataReport_Initialize() {}
    // Runs when the preview is closed: the layout closes the recordset it printed.
    virtual void DataReport_Terminate() {}

    ReportSection& reportHeader() { return *m_reportHeader; }
    ReportSection& pageHeader() { return *m_pageHeader; }
    ReportSection& detail() { return *m_detail; }
    ReportSection& pageFooter() { return *m_pageFooter; }
    ReportSection& reportFooter() { return *m_reportFooter; }
    const ReportSection& reportHeader() const { return *m_reportHeader; }
    const ReportSection& pageHeader() const { return *m_pageHeader; }
    const ReportSection& detail() const { return *m_detail; }
    const ReportSection& pageFooter() const { return *m_pageFooter; }
    const ReportSection& reportFooter() const { return *m_reportFooter; }

    // Adds the next inner group level (the first call adds the outermost).
    ReportGroup& addGroup(const QString& dataMember = {});
    int groupCount() const { return int(m_groups.size()); }
    ReportGroup& group(int level) { return m_groups.at(size_t(level)); }
    const ReportGroup& group(int level) const { return m_groups.at(size_t(level)); }

    // Sections in print order: report header, page header, group headers (outermost first),
    // detail, group footers (innermost first), page footer, report footer.
    std::vector<ReportSection*> sections() const;
    // By name without regard to case; the plain forms throw std::out_of_range when missing.
    ReportSection& section(const QString& name) const;
    ReportSection* findSection(const QString& name) const;
    ReportControl& control(const QString& name) const;
    ReportControl& control(const QString& sectionName, const QString& name) const;
    ReportControl* findControl(const QString& name) const;

    void setDataSource(const Recordset& source) { m_dataSource = source; }
    const Recordset& dataSource() const { return m_dataSource; }

    // Window caption of the preview.
    QString caption;
    // The child level the detail band reads (empty: the first child of the last group's rows).
    QString detailMember;

    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int leftMargin = 1440;
    int rightMargin = 1440;
    int topMargin = 1440;
    int bottomMargin = 1440;
    // Designed width of the bands; 0 for the paper's width between the margins.
    int reportWidth = 0;
    // Paper size in twips, turned for landscape.
    QSize paperSize() const;
    int printableWidth() const;

    // How %d prints today's date.
    QString dateFormat = QStringLiteral("dd-mm-yyyy");

private:
    friend class ReportSection;
    void checkNewName(const QString& name) const;

    std::unique_ptr<ReportSection> m_reportHeader;
    std::unique_ptr<ReportSection> m_pageHeader;
    std::unique_ptr<ReportSection> m_detail;
    std::unique_ptr<ReportSection> m_pageFooter;
    std::unique_ptr<ReportSection> m_reportFooter;
    std::vector<ReportGroup> m_groups;
    Recordset m_dataSource;
};
