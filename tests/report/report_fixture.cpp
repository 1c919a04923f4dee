/*
 * Provides the database fixture and the sample layout shared by the report tests. SetUp opens a
 * fresh SQLite file inside the fixture's temporary directory and creates three tables: Category,
 * SubCategory and Item. The add helpers insert rows positionally. The query helpers open flat,
 * two-level or three-level Recordsets over those rows for a layout to consume. CatalogueLayout
 * builds a grouped list in which each category frames its items, with per-group and report-wide
 * sums and counts of Qty, and a page footer with page and date labels. Tests set a layout's data
 * source to categoriesWithItems(), whose child level "Items" is what the layout's detail section
 * reads.
 */
#include "report_fixture.h"

#include "data/database.h"
#include "data/hierarchical.h"

void ReportTest::SetUp()
{
    // Asserting here ends the test before any database call if the temporary directory could not
    // be created.
    ASSERT_TRUE(m_dir.isValid());
    Database& db = Database::instance();
    // The file lives under m_dir, so each test starts with an empty database that is deleted along
    // with the directory.
    db.open(m_dir.filePath(QStringLiteral("report.db")));
    // The NOCASE keys make equality and primary-key uniqueness ignore case: inserting "a" after
    // "A" clashes, and a CatID of "a" links to category "A".
    db.executeScript(QStringLiteral(
        "CREATE TABLE Category (CatID TEXT PRIMARY KEY COLLATE NOCASE, CatName TEXT);"
        "CREATE TABLE SubCategory (SubCatID TEXT PRIMARY KEY COLLATE NOCASE, SubCatName TEXT,"
        " CatID TEXT COLLATE NOCASE);"
        "CREATE TABLE Item (ItemCode TEXT PRIMARY KEY COLLATE NOCASE, ItemName TEXT,"
        " CatID TEXT COLLATE NOCASE, Qty REAL, Added TEXT, SubCatID TEXT COLLATE NOCASE);"));
}

void ReportTest::TearDown()
{
    // TearDown runs before the fixture's members are destroyed, so the database is closed before
    // m_dir removes the file.
    Database::instance().close();
}

void ReportTest::addCategory(const QString& id, const QString& name)
{
    Database::instance().execute(QStringLiteral("INSERT INTO Category VALUES (?, ?)"), {id, name});
}

void ReportTest::addSubCategory(const QString& id, const QString& name, const QString& category)
{
    Database::instance().execute(QStringLiteral("INSERT INTO SubCategory VALUES (?, ?, ?)"),
                                 {id, name, category});
}

void ReportTest::addItem(const QString& code, const QString& name, const QString& category,
                         double qty, const QString& added, const QString& subCategory)
{
    // Values bind by position in the table's column order (ItemCode, ItemName, CatID, Qty, Added,
    // SubCatID), so the argument order must not change.
    Database::instance().execute(QStringLiteral("INSERT INTO Item VALUES (?, ?, ?, ?, ?, ?)"),
                                 {code, name, category, qty, added, subCategory});
}

Recordset ReportTest::categoriesWithItems()
{
    HierarchicalQuery query(QStringLiteral("SELECT * FROM Category ORDER BY CatID"));
    // Each category gets the Item rows whose CatID equals its own, under the name "Items". Both
    // levels are sorted by code, so output order is stable.
    query.append(QStringLiteral("Items"), QStringLiteral("SELECT * FROM Item ORDER BY ItemCode"),
                 {}, QStringLiteral("CatID"), QStringLiteral("CatID"));
    return query.open(Database::instance());
}

Recordset ReportTest::threeLevels()
{
    HierarchicalQuery query(QStringLiteral("SELECT * FROM Category ORDER BY CatID"));
    // Sub-categories are linked to categories by CatID as "level2", and items are linked by
    // SubCatID as "level3".
    query
        .append(QStringLiteral("level2"),
                QStringLiteral("SELECT * FROM SubCategory ORDER BY SubCatID"), {},
                QStringLiteral("CatID"), QStringLiteral("CatID"))
        .append(QStringLiteral("level3"), QStringLiteral("SELECT * FROM Item ORDER BY ItemCode"),
                {}, QStringLiteral("SubCatID"), QStringLiteral("SubCatID"));
    return query.open(Database::instance());
}

Recordset ReportTest::items()
{
    // A flat list of every item in code order, with no grouping.
    return Database::instance().query(QStringLiteral("SELECT * FROM Item ORDER BY ItemCode"));
}

CatalogueLayout::CatalogueLayout() : ReportLayout(QStringLiteral("Catalogue"))
{
    // The left margin is twice the right one; the page-footer line and labels are placed relative
    // to these margins.
    leftMargin = 1000;
    rightMargin = 500;
    topMargin = 300;
    bottomMargin = 300;

    reportHeader().height = 600;
    // The report header is 600 high and holds only a bold 14-point title that reads "Items".
    reportHeader()
        .addLabel(QStringLiteral("Title"), {0, 0, 6000, 400}, QStringLiteral("Items"))
        .bold()
        .fontSize(14);
    pageHeader().height = 300;
    pageHeader().addLabel(QStringLiteral("CodeLbl"), {0, 0, 1500, 285}, QStringLiteral("Code"));

    // A single group: its header prints the category name once, before that category's items, and
    // its footer closes the category with totals.
    ReportGroup& category = addGroup();
    category.header->name = QStringLiteral("Section6");
    category.header->height = 300;
    category.header->addField(QStringLiteral("CatName"), {0, 0, 4000, 285},
                              QStringLiteral("CatName"));
    category.footer->name = QStringLiteral("Section7");
    category.footer->height = 300;
    // The format's second part, after the semicolon, applies to negatives: 1234.5 shows as
    // 1,234.50 and -3 as (3.00).
    category.footer
        ->addSum(QStringLiteral("CatQty"), {5000, 0, 1500, 285}, QStringLiteral("Qty"),
                 QStringLiteral("#,##0.00;(#,##0.00)"))
        .align(TextAlign::Right);
    // The count sits to the right of the sum, at 7000, on the same footer row.
    category.footer->addCount(QStringLiteral("CatCount"), {7000, 0, 1000, 285});

    // detailMember names the child level "Items" that categoriesWithItems builds, so the detail
    // section repeats once for each item within each category.
    detailMember = QStringLiteral("Items");
    detail().name = QStringLiteral("Section1");
    // DetailHeight and FooterHeight are public constants, so tests can work out how many rows fit
    // on a page.
    detail().height = DetailHeight;
    detail().addField(QStringLiteral("ItemCode"), {0, 0, 1500, 285}, QStringLiteral("ItemCode"), {},
                      QStringLiteral("Items"));
    detail().addField(QStringLiteral("ItemName"), {1500, 0, 3000, 285}, QStringLiteral("ItemName"));
    detail()
        .addField(QStringLiteral("Qty"), {5000, 0, 1500, 285}, QStringLiteral("Qty"),
                  QStringLiteral("#,##0.00;(#,##0.00)"))
        .align(TextAlign::Right);

    reportFooter().height = 300;
    // The report footer repeats the group footer's sum and count, computed over every item in the
    // report.
    reportFooter().addSum(QStringLiteral("TotalQty"), {5000, 0, 1500, 285}, QStringLiteral("Qty"),
                          QStringLiteral("#,##0.00;(#,##0.00)"));
    reportFooter().addCount(QStringLiteral("TotalCount"), {7000, 0, 1000, 285});

    pageFooter().height = FooterHeight;
    pageFooter().addLine(QStringLiteral("Line6"), {0, 0, 10000, 0});
    // The %-codes in the text are left for the page-label control to fill on each page.
    pageFooter()
        .addPageLabel(QStringLiteral("PageLbl"), {3000, 100, 3000, 285},
                  QStringLiteral("Page  %p  of  %P"))
        .align(TextAlign::Center);
    pageFooter().addPageLabel(QStringLiteral("DateLbl"), {0, 100, 2500, 285},
                              QStringLiteral("Date %d"));
}
