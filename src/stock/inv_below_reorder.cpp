/*
 * A window listing items against their re-order level. The constructor builds the heading, two
 * filter buttons, Print and a read-only grid bound to the InvRst data source, then calls
 * AllBttn_Click so the list opens with every item. Each filter button sets ShowAllItems and
 * requeries. Print builds the list again with the same flag, nests it under the non-Service
 * categories and shows the InvBelowReorderRep layout.
 */
#include "stock/inv_below_reorder.h"

#include "data/database.h"
#include "data/hierarchical.h"
#include "layouts/reorder_rpt.h"
#include "report/report_runner.h"
#include "stock/ledger_windows.h"
#include "stock/reorder_list.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

ReorderLevels levels(bool showAll)
{
    // True gives every item; false gives only items with a re-order level above zero.
    return showAll ? ReorderLevels::All : ReorderLevels::AboveZero;
}

} // namespace

InvBelowReorder::InvBelowReorder(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Inventory Below Re-Order Level"));
    Label2 =
        namedChild<QLabel>(this, "Label2", QStringLiteral("Inventory Below Re-Order Quantity"));
    QFont big = Label2->font();
    big.setPointSize(14);
    big.setBold(true);
    Label2->setFont(big);
    AllBttn = namedChild<QPushButton>(this, "AllBttn", QStringLiteral("Show All Items"));
    NonZeroBttn = namedChild<QPushButton>(
        this, "NonZeroBttn",
        QStringLiteral("Do Not Show Items With Zero (0) Re-Order Level Quantity"));
    PrintBttn = namedChild<QPushButton>(this, "PrintBttn", QStringLiteral("Print"));
    DetailGrid = namedChild<DataGrid>(this, "DetailGrid");
    InvRst = new DataSource(this);
    InvRst->setObjectName(QStringLiteral("InvRst"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AllBttn);
    buttons->addWidget(NonZeroBttn);
    buttons->addStretch();
    buttons->addWidget(PrintBttn);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Label2);
    page->addLayout(buttons);
    page->addWidget(DetailGrid, 1);

    const QString amount = QStringLiteral("0.00;(0.00)");
    DetailGrid->setReadOnly(true);
    DetailGrid->setColumns({
        {"ItemCode", "           Item Code", 1800, Qt::AlignLeft, {}},
        {"ItemName", " Item Name", 4000, Qt::AlignLeft, {}},
        {"Unit", "      Unit", 1000, Qt::AlignLeft, {}},
        {"ReorderLevel", "     Re-Order Level Quantity", 2500, Qt::AlignRight, amount},
        {"TBal", "           Balance in Hand", 2500, Qt::AlignRight, amount},
    });
    // The captions keep their leading blanks whatever the screen's font.
    DetailGrid->widenColumnsToCaptions();
    DetailGrid->setFillColumn(1); // the item's name
    DetailGrid->setDataSource(InvRst);

    connect(AllBttn, &QPushButton::clicked, this, &InvBelowReorder::AllBttn_Click);
    connect(NonZeroBttn, &QPushButton::clicked, this, &InvBelowReorder::NonZeroBttn_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &InvBelowReorder::PrintBttn_Click);

    placeAtTopLeft(this);
    // The list opens with all items shown.
    AllBttn_Click();
}

void InvBelowReorder::requery()
{
    // Both buttons set ShowAllItems before they get here, so the query always follows the last
    // button pressed.
    const SqlFragment list = reorderListQuery(levels(ShowAllItems));
    InvRst->setRecordSource(list.sql, list.params);
    InvRst->refresh();
}

void InvBelowReorder::AllBttn_Click()
{
    ShowAllItems = true;
    requery();
}

void InvBelowReorder::NonZeroBttn_Click()
{
    ShowAllItems = false;
    requery();
}

void InvBelowReorder::PrintBttn_Click()
{
    // The print asks reorderListQuery for the same level choice, with its second argument set.
    const SqlFragment items = reorderListQuery(levels(ShowAllItems), true);
    HierarchicalQuery query(
        QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID <> 'Service' ORDER BY CatID"));
    query.append(QStringLiteral("level3"), items.sql, items.params, QStringLiteral("catid"),
                 QStringLiteral("catID"));
    // The layout is built with no rows; the nested result is left in AppState's DetailRepRst
    // before the report is shown.
    AppState::instance().DetailRepRst = query.open(Database::instance());
    InvBelowReorderRep layout;
    ReportRunner::show(layout, this);
}
