#include "data/database.h"
#include "report/report_engine.h"
#include "report/report_runner.h"
#include "report_fixture.h"
#include "ui/formats.h"

#include <QDate>
#include <algorithm>

namespace {

// Categories (CatName) over sub-categories (SubCatName) over items (ItemCode), every band
// 300 twips high.
void groupByCategoryAndSubCategory(ReportLayout& layout)
{
    ReportGroup& category = layout.addGroup();
    category.header->height = 300;
    category.header->addField("CatName", {0, 0, 3000, 250}, "CatName");
    category.footer->height = 300;
    ReportGroup& sub = layout.addGroup("level2");
    sub.header->height = 300;
    sub.header->addField("SubCatName", {0, 0, 3000, 250}, "SubCatName", {}, "level2");
    sub.footer->height = 300;
    layout.detailMember = "level3";
    layout.detail().height = 300;
    layout.detail().addField("ItemCode", {0, 0, 3000, 250}, "ItemCode", {}, "level3");
}

} // namespace

TEST_F(ReportTest, GroupsPrintInOrderWithTheirOwnSumsAndCounts)
{
    addCategory("B", "Bolts");
    addCategory("A", "Anchors");
    addCategory("C", "Cables"); // no items: heading and zero totals still print
    addItem("A-2", "Anchor large", "A", 1000.5);
    addItem("A-1", "Anchor small", "A", 250);
    addItem("B-1", "Bolt", "B", -3);

    CatalogueLayout layout;
    layout.setDataSource(categoriesWithItems());
    const PageModel model = layOutReport(layout);

    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_EQ(model.textsOf("CatName"), QStringList({"Anchors", "Bolts", "Cables"}));
    EXPECT_EQ(model.textsOf("ItemCode"), QStringList({"A-1", "A-2", "B-1"}));
    EXPECT_EQ(model.textsOf("Qty"), QStringList({"250.00", "1,000.50", "(3.00)"}));
    EXPECT_EQ(model.textsOf("CatQty"), QStringList({"1,250.50", "(3.00)", "0.00"}));
    EXPECT_EQ(model.textsOf("CatCount"), QStringList({"2", "1", "0"}));
    EXPECT_EQ(model.textsOf("TotalQty"), QStringList({"1,247.50"}));
    EXPECT_EQ(model.textsOf("TotalCount"), QStringList({"3"}));

    // Band order down the page: report header, page header, then each category's heading,
    // its items and its totals, then the report's totals.
    const QStringList expected{"Items", "Code", "Anchors", "A-1",    "A-2",  "1,250.50",
                               "Bolts", "B-1",  "(3.00)",  "Cables", "0.00", "1,247.50"};
    QStringList order;
    std::vector<int> tops;
    for (const PageItem& item : model.pages[0].items)
        if (expected.contains(item.text) && item.control != "Qty") {
            order << item.text;
            tops.push_back(item.rect.top());
        }
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));

    // Positions are in twips from the paper's edge: the first band starts on the top margin.
    const PageItem* title = model.pages[0].find("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect.topLeft(), QPoint(layout.leftMargin, layout.topMargin));
}

TEST_F(ReportTest, ThreeLevelsGroupTwiceAndCountTheDeepestRowsOfEachGroup)
{
    addCategory("01", "Hardware");
    addCategory("02", "Tools");
    addSubCategory("0101", "Nails", "01");
    addSubCategory("0102", "Screws", "01");
    addSubCategory("0201", "Saws", "02"); // no items
    addItem("01010001", "Nail 1in", "01", 10, {}, "0101");
    addItem("01020002", "Screw M4", "01", 5, {}, "0102");
    addItem("01020001", "Screw M3", "01", 2.5, {}, "0102");

    ReportLayout layout;
    groupByCategoryAndSubCategory(layout);
    layout.group(0).footer->addCount("ItemCount", {0, 0, 3000, 250});
    layout.group(1).footer->addSum("SubQty", {0, 0, 3000, 250}, "Qty", "#,##0.00;(#,##0.00)",
                                   "level3");
    // A detail band reads the rows it stands under too.
    layout.detail().addField("ItemCat", {3000, 0, 3000, 250}, "CatName");
    layout.setDataSource(threeLevels());
    const PageModel model = layOutReport(layout);

    EXPECT_EQ(model.texts(), QStringList({"Hardware", "Nails", "01010001", "Hardware", "10.00",
                                          "Screws", "01020001", "Hardware", "01020002", "Hardware",
                                          "7.50", "3", "Tools", "Saws", "0.00", "0"}));
}

TEST_F(ReportTest, LongReportsBreakIntoNumberedPagesWithRepeatedHeadersAndFooters)
{
    addCategory("A", "Anchors");
    QStringList codes;
    Transaction rows(Database::instance());
    for (int i = 1; i <= 120; ++i) {
        codes << QStringLiteral("A-%1").arg(i, 3, 10, QLatin1Char('0'));
        addItem(codes.back(), QStringLiteral("Item %1").arg(i), "A", 1);
    }
    rows.commit();
    CatalogueLayout layout;
    layout.setDataSource(categoriesWithItems());
    const PageModel model = layOutReport(layout);

    const int pages = model.pageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(model.textsOf("ItemCode"), codes) << "every row once, in order, across pages";

    const int paperHeight = layout.paperSize().height();
    const int bodyBottom = paperHeight - layout.bottomMargin - CatalogueLayout::FooterHeight;
    const QString today = formatDate(QDate::currentDate(), "dd-mm-yyyy");
    for (int p = 0; p < pages; ++p) {
        const Page& page = model.pages[size_t(p)];
        SCOPED_TRACE(p);
        EXPECT_EQ(page.itemsOf("CodeLbl").size(), 1u);
        const PageItem* number = page.find("PageLbl");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text, QStringLiteral("Page  %1  of  %2").arg(p + 1).arg(pages));
        EXPECT_EQ(number->rect.top(), bodyBottom + 100) << "the footer stands on the bottom margin";
        EXPECT_EQ(page.find("DateLbl")->text, "Date " + today);
        for (const PageItem* code : page.itemsOf("ItemCode"))
            EXPECT_LE(code->rect.top() + CatalogueLayout::DetailHeight, bodyBottom);
    }
    // The totals print once, after the last row, on the last page.
    EXPECT_EQ(model.textsOf("TotalCount"), QStringList({"120"}));
    EXPECT_EQ(model.pageOf("120"), pages - 1);
}

TEST_F(ReportTest, ForcedPageBreakAfterAGroupStartsEachGroupOnItsOwnPage)
{
    addCategory("A", "Anchors");
    addCategory("B", "Bolts");
    addItem("A-1", "Anchor", "A", 1);
    addItem("B-1", "Bolt", "B", 2);

    CatalogueLayout layout;
    layout.section("section7").forcePageBreak = PageBreak::After;
    layout.setDataSource(categoriesWithItems());
    PageModel model = layOutReport(layout);

    ASSERT_EQ(model.pageCount(), 3);
    EXPECT_EQ(model.pageOf("Anchors"), 0);
    EXPECT_EQ(model.pageOf("Bolts"), 1);
    EXPECT_EQ(model.pageOf("3.00"), 2) << "the report footer follows the break";
    EXPECT_EQ(model.pages[1].find("PageLbl")->text, "Page  2  of  3");

    // A report without a report footer ends with the last group: no empty page.
    layout.reportFooter().visible = false;
    model = layOutReport(layout);
    EXPECT_EQ(model.pageCount(), 2);

    // So does one whose report footer is empty, as the bin cards have it.
    ReportLayout cards;
    ReportGroup& item = cards.addGroup();
    item.header->height = 300;
    item.header->addField("CatName", {0, 0, 3000, 250}, "CatName");
    item.footer->height = 300;
    item.footer->forcePageBreak = PageBreak::After;
    cards.detail().height = 300;
    cards.detail().addField("ItemCode", {0, 0, 3000, 250}, "ItemCode");
    cards.setDataSource(categoriesWithItems());
    model = layOutReport(cards);
    EXPECT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.textsOf("ItemCode"), QStringList({"A-1", "B-1"}));
}

TEST_F(ReportTest, GroupHeadingIsNotLeftAloneAtTheFootOfAPage)
{
    addCategory("A", "Anchors");
    addCategory("B", "Bolts");
    CatalogueLayout layout;
    const int body = layout.paperSize().height() - layout.topMargin - layout.bottomMargin -
                     CatalogueLayout::FooterHeight - 600 - 300;
    // Category A fills the first page so that only B's heading would still fit on it.
    const int rowsOnFirstPage = (body - 300 - 300 - 300) / CatalogueLayout::DetailHeight;
    Transaction rows(Database::instance());
    for (int i = 0; i < rowsOnFirstPage; ++i)
        addItem(QStringLiteral("A-%1").arg(i, 3, 10, QLatin1Char('0')), "Anchor", "A", 1);
    addItem("B-1", "Bolt", "B", 1);
    rows.commit();
    layout.setDataSource(categoriesWithItems());
    const PageModel model = layOutReport(layout);

    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.pageOf("Bolts"), 1);
    EXPECT_EQ(model.pageOf("B-1"), 1);
}

TEST_F(ReportTest, NestedHeadingsStayWithTheirFirstBand)
{
    addCategory("01", "Hardware");
    addCategory("02", "Tools");
    addSubCategory("0101", "Nails", "01");
    addSubCategory("0201", "Saws", "02"); // no items: its footer follows its heading
    addItem("01010001", "Nail 1in", "01", 10, {}, "0101");

    ReportLayout layout;
    groupByCategoryAndSubCategory(layout);
    // Hardware takes 1,500; then 700 are left: room for Tools and Saws' headings, not for
    // Saws' footer as well.
    const int body = layout.paperSize().height() - layout.topMargin - layout.bottomMargin;
    layout.reportHeader().height = body - 1500 - 700;
    layout.setDataSource(threeLevels());
    const PageModel model = layOutReport(layout);

    EXPECT_EQ(model.pageOf("01010001"), 0);
    EXPECT_EQ(model.pageOf("Tools"), 1);
    EXPECT_EQ(model.pageOf("Saws"), 1);
}

TEST_F(ReportTest, GrowingTextPushesWhatStandsBelowIt)
{
    addItem("A-1", std::string(400, 'x').insert(0, "Long ").c_str(), "A", 1);
    addItem("A-2", "Short", "A", 1);

    ReportLayout layout;
    layout.topMargin = 0;
    layout.detail().height = 310;
    layout.detail().addField("Name", {720, 50, 3000, 250}, "ItemName").grows();
    // Sits at the foot of the band and takes no room while it is empty.
    layout.detail().addField("Serials", {864, 310, 2800, 0}, "Added").grows();
    layout.detail().addField("Code", {5000, 50, 1000, 250}, "ItemCode");
    layout.setDataSource(items());
    const PageModel model = layOutReport(layout);

    const Page& page = model.pages.at(0);
    const auto names = page.itemsOf("Name");
    const auto serials = page.itemsOf("Serials");
    const auto codes = page.itemsOf("Code");
    ASSERT_EQ(names.size(), 2u);
    const int grown = names[0]->rect.height();
    EXPECT_GT(grown, 250);
    EXPECT_EQ(names[1]->rect.height(), 250);
    EXPECT_EQ(serials[0]->rect.top(), 310 + grown - 250) << "pushed down by the growth";
    EXPECT_GT(serials[0]->rect.height(), 0);
    EXPECT_EQ(codes[0]->rect.top(), 50) << "beside the growing text: not moved";
    // The next band starts below the grown band.
    EXPECT_EQ(codes[1]->rect.top(), serials[0]->rect.bottom() + 1 + 50);
}

// A layout whose initialise step changes captions, visibility, margins and orientation and
// binds the source; its terminate step closes the source it printed.
class SettingsLayout : public CatalogueLayout {
public:
    explicit SettingsLayout(Recordset source) : m_source(std::move(source)) {}

    void DataReport_Initialize() override
    {
        events << "initialize";
        control("TITLE").caption = "Stock of " + m_company;
        control("Section1", "qty").visible = false;
        topMargin = 2000;
        orientation = QPageLayout::Landscape;
        setDataSource(m_source);
    }
    void DataReport_Terminate() override
    {
        events << "terminate";
        m_source.close();
    }

    QStringList events;
    QString m_company = "Acme";
    Recordset m_source;
};

TEST_F(ReportTest, InitializeSetsCaptionsMarginAndOrientationAndTerminateClosesTheSource)
{
    addCategory("A", "Anchors");
    addItem("A-1", "Anchor", "A", 7);
    SettingsLayout layout(categoriesWithItems());
    const PageModel model = ReportRunner::render(layout);

    EXPECT_EQ(layout.events, QStringList({"initialize", "terminate"}));
    EXPECT_FALSE(layout.m_source.isOpen());
    EXPECT_EQ(model.textsOf("Title"), QStringList({"Stock of Acme"}));
    EXPECT_TRUE(model.textsOf("Qty").isEmpty()) << "a hidden control prints nothing";
    EXPECT_EQ(model.textsOf("CatQty"), QStringList({"7.00"})) << "its sum still counts";
    EXPECT_EQ(model.pages[0].find("Title")->rect.top(), 2000);
    EXPECT_EQ(model.paperSize, QSize(16838, 11906)) << "A4 turned";
    EXPECT_EQ(model.pageLayout().orientation(), QPageLayout::Landscape);

    layout.pageSize = QPageSize(QPageSize::Letter);
    EXPECT_EQ(layout.paperSize(), QSize(15840, 12240));
}

TEST(ReportImages, PictureKeepsItsProportionsInItsBoxAndAMissingFilePrintsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("mylogo.jpg");
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(file, "JPG"));

    ReportLayout layout;
    layout.leftMargin = 0;
    layout.topMargin = 0;
    layout.reportHeader().height = 2000;
    ReportControl& logo = layout.reportHeader().addImage("Logo", {0, 0, 2000, 2000});
    EXPECT_TRUE(logo.setPicture(file));
    PageModel model = layOutReport(layout);
    const PageItem* item = model.pages.at(0).find("Logo");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, PageItem::Image);
    EXPECT_EQ(item->rect, QRect(0, 500, 2000, 1000));

    EXPECT_FALSE(logo.setPicture(dir.filePath("absent.jpg")));
    model = layOutReport(layout);
    EXPECT_EQ(model.pages.at(0).find("Logo"), nullptr);
}

TEST_F(ReportTest, FlatSourceWithoutGroupsPrintsOneBandPerRowWithDateFormats)
{
    addItem("A-1", "Anchor", "A", 2, "2024-03-05");
    addItem("B-1", "Bolt", "B", 12.5, "2024-07-01");
    ReportLayout layout;
    layout.pageHeader().visible = false;
    layout.pageHeader().addLabel("Hidden", {0, 0, 100, 100}, "hidden");
    layout.detail().height = 300;
    layout.detail().addField("Added", {0, 0, 2000, 250}, "added", "mmm dd, yyyy");
    layout.detail().addField("Qty", {2000, 0, 1000, 250}, "qty");
    layout.setDataSource(items());
    const PageModel model = layOutReport(layout);

    EXPECT_EQ(model.textsOf("Added"), QStringList({"Mar 05, 2024", "Jul 01, 2024"}));
    EXPECT_EQ(model.textsOf("Qty"), QStringList({"2", "12.5"})) << "as the database prints it";
    EXPECT_TRUE(model.textsOf("Hidden").isEmpty());
}

TEST(ReportLayoutModel, ControlsAndSectionsAreFoundByNameWithoutRegardToCase)
{
    CatalogueLayout layout;
    EXPECT_EQ(&layout.control("catqty"), &layout.control("SECTION7", "CatQty"));
    EXPECT_EQ(&layout.section("section1"), &layout.detail());
    EXPECT_EQ(layout.findControl("nothing"), nullptr);
    EXPECT_THROW(layout.control("nothing"), std::out_of_range);
    EXPECT_THROW(layout.detail().addLabel("CATQTY", {}), std::invalid_argument)
        << "a name is taken once in the whole layout";
}

TEST(ReportLayoutModel, EmptySourcePrintsOnePageWithHeadersAndFooters)
{
    CatalogueLayout layout;
    const PageModel model = layOutReport(layout);
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_EQ(model.textsOf("Title"), QStringList({"Items"}));
    EXPECT_EQ(model.textsOf("TotalCount"), QStringList({"0"}));
    EXPECT_EQ(model.textsOf("PageLbl"), QStringList({"Page  1  of  1"}));
}

TEST(ReportLayoutModel, OnlyPageLabelsReadPageNumbersAndTheDate)
{
    // A caption filled from data (a company name, remarks) prints as typed.
    CatalogueLayout layout;
    layout.control("Title").caption = QStringLiteral("Best 100%Pure, 5%discount %p");
    const PageModel model = layOutReport(layout);
    EXPECT_EQ(model.textsOf("Title"), QStringList({"Best 100%Pure, 5%discount %p"}));
    EXPECT_EQ(model.textsOf("PageLbl"), QStringList({"Page  1  of  1"}));
}
