/*
 * Read-only item list that joins each stock item with its category, sub-category and brand,
 * leaving out the Service category. Level3 holds the rows and feeds InvGrid, and a hidden InvCode
 * box is bound to the current row's ItemCode. Key releases in SearchBox filter the loaded rows in
 * memory, and heading clicks re-sort them. Refresh reloads from the database and empties the box.
 * A double-click emits the row's codes and closes the dialog, which also closes Level3.
 */
#include "catalogue/chartof_inventory.h"

#include "catalogue/catalogue_widgets.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Inner joins: an item whose sub-category, category or brand has no matching row is not listed;
// the Service test uses the item's own CatID.
const QString ItemsSql = QStringLiteral(
    "SELECT StockLevel3.ItemCode, StockLevel3.ItemName, StockLevel1.CatID, StockLevel1.CatName, "
    "StockLevel2.SubCatID, StockLevel2.SubCatName, Brands.BrandName "
    "FROM StockLevel1 INNER JOIN StockLevel2 ON StockLevel1.CatID = StockLevel2.CatID "
    "INNER JOIN StockLevel3 ON StockLevel2.SubCatID = StockLevel3.SubCatID "
    "INNER JOIN Brands ON StockLevel3.BrandID = Brands.BrandID "
    "WHERE StockLevel3.CatID NOT LIKE 'Service' ORDER BY StockLevel3.ItemCode");

} // namespace

ChartofInventory::ChartofInventory(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChartofInventory"));
    setWindowTitle(QStringLiteral("Chart of Inventory"));

    Heading = makeHeading(QStringLiteral("Chart of Inventory"), QStringLiteral("Heading"), this);
    SearchBox = makeBox(QStringLiteral("SearchBox"), 250, this);
    // Key releases reach eventFilter, so filtering runs after the key has already changed the
    // text.
    SearchBox->installEventFilter(this);
    RefBttn = makeButton(QStringLiteral("Refresh"), QStringLiteral("RefBttn"), this);
    InvGrid = named(new DataGrid(this), QStringLiteral("InvGrid"));
    InvGrid->setReadOnly(true);
    InvGrid->setAllowDelete(false);
    Level3 = named(new DataSource(this), QStringLiteral("Level3"));
    Level3->setRecordSource(ItemsSql);
    InvCode = named(new QLineEdit(this), QStringLiteral("InvCode"));
    InvCode->hide();

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search Item"), this));
    search->addWidget(SearchBox, 1);
    search->addWidget(RefBttn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addLayout(search);
    layout->addWidget(InvGrid, 1);
    resize(900, 500);

    Level3->refresh();
    Level3->bind(InvCode, QStringLiteral("ItemCode"));
    InvGrid->setDataSource(Level3);
    InvGrid->setColumns({
        gridColumn(QStringLiteral("ItemCode"), QStringLiteral("       Item Code"), 1500),
        gridColumn(QStringLiteral("ItemName"), QStringLiteral("Item Name"), 3000),
        gridColumn(QStringLiteral("CatID"), QStringLiteral("CatID"), 900),
        gridColumn(QStringLiteral("CatName"), QStringLiteral("Category Name"), 2000),
        gridColumn(QStringLiteral("SubCatID"), QStringLiteral("SubCatID"), 1000),
        gridColumn(QStringLiteral("SubCatName"), QStringLiteral("Sub Category Name"), 2000),
        gridColumn(QStringLiteral("BrandName"), QStringLiteral("Brand Name"), 1800),
    });
    InvGrid->setFillColumn(1); // the item's name

    connect(RefBttn, &QPushButton::clicked, this, &ChartofInventory::RefBttn_Click);
    connect(InvGrid, &DataGrid::HeadClick, this, &ChartofInventory::InvGrid_HeadClick);
    connect(InvGrid, &DataGrid::DblClick, this, &ChartofInventory::InvGrid_DblClick);
}

bool ChartofInventory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SearchBox && event->type() == QEvent::KeyRelease)
        SearchBox_KeyUp();
    // The event is never consumed here; the base class decides what happens to it.
    return QDialog::eventFilter(watched, event);
}

void ChartofInventory::SearchBox_KeyUp()
{
    // Once nothing is listed, typing changes nothing until Refresh.
    if (Level3->recordCount() == 0)
        return;
    const QString text = SearchBox->text();
    // An emptied box reloads everything from the database rather than just dropping the filter.
    if (text.isEmpty()) {
        Level3->refresh();
        return;
    }
    // Taken literally: no character of the text has a meaning of its own.
    Level3->recordset().setFilter([text](const Recordset& r) {
        for (const char* field : {"ItemCode", "ItemName", "CatName", "SubCatName", "BrandName"}) {
            if (r.text(QString::fromLatin1(field)).contains(text, Qt::CaseInsensitive))
                return true;
        }
        return false;
    });
    // Lets the grid show the narrowed rows.
    Level3->notifyRowsChanged();
}

void ChartofInventory::InvGrid_HeadClick(int colIndex)
{
    QString sort;
    // Only the code, name and category-name headings sort, and the category-name sort breaks ties
    // by item code; other headings do nothing.
    switch (colIndex) {
    case 0:
        sort = QStringLiteral("ItemCode asc");
        break;
    case 1:
        sort = QStringLiteral("ItemName asc");
        break;
    case 3:
        sort = QStringLiteral("CatName asc, ItemCode asc");
        break;
    default:
        return;
    }
    Level3->recordset().setSort(sort);
    Level3->notifyRowsChanged();
}

void ChartofInventory::RefBttn_Click()
{
    Level3->refresh();
    // The box is emptied after the reload; clear() sends no key release, so SearchBox_KeyUp does
    // not run.
    SearchBox->clear();
}

void ChartofInventory::InvGrid_DblClick()
{
    // Nothing happens on a blank code or when the source is not on a row, as with a double-click
    // on an empty list.
    if (InvCode->text().isEmpty() || !Level3->onRow())
        return;
    const Recordset& r = Level3->recordset();
    emit itemChosen(r.text(QStringLiteral("CatID")), r.text(QStringLiteral("SubCatID")),
                    r.text(QStringLiteral("ItemCode")));
    // accept() goes through done, which closes Level3.
    accept();
}

void ChartofInventory::done(int result)
{
    Level3->close();
    QDialog::done(result);
}
