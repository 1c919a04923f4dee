/*
 * Builds the order tracking window from its settings and runs its report: the check boxes pick
 * whether the list is narrowed to one order, one item or both, Display or Print checks those
 * choices and fills the upper grid from loadOrderTracking, and the grid's current row drives the
 * lower grid. Hidden line edits bound to the current rows carry the order reference, item code,
 * transaction number and type between the grids. A change in the order and item boxes reloads the
 * delivering lines through LoadTrackingDetail. A click on a delivering line opens that document in
 * its own window.
 */
#include "documents/order_tracking.h"

#include "data/database.h"
#include "documents/document_types.h"
#include "documents/item_lookup.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/message_service.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Quantities in the upper grid show thousands separators, and a negative balance (more supplied
// than ordered) shows in parentheses.
const QString ListQuantity = QStringLiteral("#,##0.00;(#,##0.00)");
const QString Amount = QStringLiteral("0.00;(0.00)");

// Gives a bound field a widget to write into without showing it: the data sources copy the current
// row's column here, and textChanged on it is what reacts to a row change.
QLineEdit* hiddenBox(const QString& name, QWidget* parent)
{
    auto* box = named(new QLineEdit(parent), name);
    box->hide();
    return box;
}

} // namespace

OrderTracking::OrderTracking(OrderTrackingSettings settings, QWidget* parent)
    : QWidget(parent), m_settings(std::move(settings))
{
    buildControls();
    Form_Load();
}

OrderTracking::~OrderTracking() = default;

Recordset& OrderTracking::trackingList()
{
    return m_list->recordset();
}

const Recordset& OrderTracking::trackingDetail() const
{
    return m_detail->recordset();
}

void OrderTracking::buildControls()
{
    setWindowTitle(m_settings.caption);
    QLabel* heading = makeHeading(m_settings.caption, QStringLiteral("Label1"), this);
    // Keys 1 and 2 match the POOpt map's meaning (1: one order, 2: one item), which POOpt_Click
    // and choicesValid test by index.
    for (int index : {1, 2}) {
        POOpt[index] = named(new QCheckBox(this), QStringLiteral("POOpt_%1").arg(index));
        connect(POOpt[index], &QCheckBox::clicked, this, [this, index] { POOpt_Click(index); });
    }
    POOpt[1]->setText(m_settings.orderOptCaption);
    POOpt[2]->setText(QStringLiteral("Inventory Item"));
    OrderList = named(new DataCombo(this), QStringLiteral("OrderList"));
    ICode = named(new QLineEdit(this), QStringLiteral("ICode"));
    IName = named(new QLineEdit(this), QStringLiteral("IName"));
    ViewBttn = makeButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    PrintBttn = makeButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    ViewBttn->setToolTip(m_settings.viewTip);
    PrintBttn->setToolTip(m_settings.printTip);
    OrderGrid = named(new DataGrid(this), QStringLiteral("OrderGrid"));
    DetailGrid = named(new DataGrid(this), QStringLiteral("DetailGrid"));
    POTxt = hiddenBox(QStringLiteral("POTxt"), this);
    ItemCodeTxt = hiddenBox(QStringLiteral("ItemCodeTxt"), this);
    LTranNo = hiddenBox(QStringLiteral("LTranNo"), this);
    LTranType = hiddenBox(QStringLiteral("LTranType"), this);

    auto* choices = new QGridLayout;
    choices->addWidget(POOpt[1], 0, 0);
    choices->addWidget(OrderList, 0, 1, 1, 2);
    choices->addWidget(POOpt[2], 1, 0);
    choices->addWidget(ICode, 1, 1);
    choices->addWidget(IName, 1, 2);
    choices->addWidget(ViewBttn, 0, 3);
    choices->addWidget(PrintBttn, 1, 3);
    choices->setColumnStretch(2, 1);
    auto* page = new QVBoxLayout(this);
    page->addWidget(heading);
    page->addLayout(choices);
    page->addWidget(OrderGrid, 3);
    page->addWidget(named(new QLabel(QStringLiteral("Detail"), this), QStringLiteral("Label2")));
    page->addWidget(DetailGrid, 2);

    // ICode keeps only codes the shared item list knows; a rejected code is cleared, so an empty
    // IName later tells choicesValid that no valid item was chosen.
    m_lookup = new ItemLookup(this, QStringLiteral("ItemCodeList"), QStringLiteral("InvCodeTxt"),
                              sharedItemListValidator());
    m_lookup->addBox(ICode, IName);

    m_list = new DataSource(this);
    m_detail = new DataSource(this);
    OrderGrid->setReadOnly(true);
    OrderGrid->setColumns({
        GridColumn::make(m_settings.kind.orderRefField, QStringLiteral("   Order No."), 1100,
                         Qt::AlignCenter),
        GridColumn::make(QStringLiteral("TranDate"), QStringLiteral("       Date"), 1200,
                         Qt::AlignCenter, QStringLiteral("dd-MM-yyyy")),
        GridColumn::make(QStringLiteral("Text1"), QStringLiteral("Party"), 2500),
        GridColumn::make(QStringLiteral("ItemCode"), QStringLiteral("   Item Code"), 1200,
                         Qt::AlignCenter),
        GridColumn::make(QStringLiteral("ItemName"), QStringLiteral("Item Name"), 2800),
        GridColumn::make(QStringLiteral("QtyOrder"), QStringLiteral(" Quantity Ordered"), 1500,
                         Qt::AlignRight, ListQuantity),
        GridColumn::make(QStringLiteral("QtyOut"), QStringLiteral(" Quantity Supplied"), 1500,
                         Qt::AlignRight, ListQuantity),
        GridColumn::make(QStringLiteral("Bal"), QStringLiteral("       Balance"), 1500,
                         Qt::AlignRight, ListQuantity),
    });
    DetailGrid->setReadOnly(true);
    DetailGrid->setColumns({
        GridColumn::make(QStringLiteral("TranRefShort"), QStringLiteral("  Voucher No."), 1500,
                         Qt::AlignCenter),
        GridColumn::make(QStringLiteral("TranDate"), QStringLiteral("       Date"), 1200,
                         Qt::AlignCenter, QStringLiteral("Short Date")),
        GridColumn::make(m_settings.kind.quantityColumn, QStringLiteral("     Quantity"), 1200,
                         Qt::AlignRight, Amount),
        GridColumn::make(QStringLiteral("Unit"), QStringLiteral("   Unit"), 800, Qt::AlignCenter),
        GridColumn::make(QStringLiteral("Rate"), QStringLiteral("        Rate"), 1200,
                         Qt::AlignRight, Amount),
        GridColumn::make(QStringLiteral("GrossAmt"), QStringLiteral("Gross Amount"), 1400,
                         Qt::AlignRight, Amount),
        GridColumn::make(QStringLiteral("DiscRate"), QStringLiteral(" Disc %"), 800,
                         Qt::AlignRight),
        GridColumn::make(QStringLiteral("DiscAmt"), QStringLiteral("    Discount"), 1200,
                         Qt::AlignRight, Amount),
        GridColumn::make(QStringLiteral("ItemValue"), QStringLiteral("       Value"), 1400,
                         Qt::AlignRight, Amount),
    });
    // The captions keep their leading blanks whatever the screen's font.
    for (DataGrid* grid : {OrderGrid, DetailGrid})
        grid->widenColumnsToCaptions();
    OrderGrid->setFillColumn(4);  // the item's name
    DetailGrid->setFillColumn(0); // the voucher: the receipt lines have no name of their own

    // Keeps m_orders positioned on the order picked in the combo box.
    connect(OrderList, &QComboBox::currentTextChanged, this, &OrderTracking::OrderList_Change);
    connect(ViewBttn, &QPushButton::clicked, this, &OrderTracking::ViewBttn_Click);
    connect(PrintBttn, &QPushButton::clicked, this, &OrderTracking::PrintBttn_Click);
    // Either hidden box changing reloads the detail; LoadTrackingDetail waits until both hold a
    // value.
    connect(POTxt, &QLineEdit::textChanged, this, &OrderTracking::LoadTrackingDetail);
    connect(ItemCodeTxt, &QLineEdit::textChanged, this, &OrderTracking::LoadTrackingDetail);
    connect(DetailGrid, &DataGrid::Click, this, &OrderTracking::DetailGrid_Click);
}

void OrderTracking::Form_Load()
{
    try {
        m_orders = loadOrderList(m_settings.kind);
        // The combo box shows PODesc but yields the orderListBound column, which LoadOrderTracking
        // passes to the query as the order reference.
        OrderList->setRowSource(m_orders, QStringLiteral("PODesc"), m_settings.kind.orderListBound);
    } catch (const DbError& error) {
        Messages::information(error.message(), m_settings.caption, this);
    }
    // Clearing the text leaves no order matched, so choicesValid refuses a one-order list until
    // the user picks one.
    OrderList->setText(QString());
    // Both check boxes start unchecked, so these calls disable the order list and the item boxes
    // until the user ticks them.
    POOpt_Click(1);
    POOpt_Click(2);
}

void OrderTracking::POOpt_Click(int index)
{
    const bool on = POOpt[index]->isChecked();
    if (index == 1) {
        OrderList->setEnabled(on);
    } else {
        ICode->setEnabled(on);
        IName->setEnabled(on);
    }
}

void OrderTracking::OrderList_Change()
{
    // matchedIndex is negative while the typed text matches no entry; the recordset then keeps its
    // previous position.
    const int entry = OrderList->matchedIndex();
    if (entry >= 0 && m_orders.isOpen())
        m_orders.setAbsolutePosition(entry);
}

bool OrderTracking::choicesValid()
{
    // A checked option with nothing valid chosen stops the build and moves the focus to the box to
    // correct.
    if (POOpt[1]->isChecked() && !OrderList->matchedEntry()) {
        Messages::information(m_settings.orderMessage, m_settings.orderTitle, this);
        OrderList->setFocus();
        return false;
    }
    if (POOpt[2]->isChecked() && IName->text().isEmpty()) {
        Messages::information(QStringLiteral("Select a valid item to view report"),
                              QStringLiteral("Invalid Item"), this);
        ICode->setFocus();
        return false;
    }
    return true;
}

void OrderTracking::LoadOrderTracking()
{
    OrderTrackingFilter filter;
    filter.byOrder = POOpt[1]->isChecked();
    // The bound value, not the shown description, is what loadOrderTracking matches against the
    // order reference.
    filter.orderRef = OrderList->boundText();
    filter.byItem = POOpt[2]->isChecked();
    filter.itemCode = ICode->text();
    Recordset rows = loadOrderTracking(m_settings.kind, filter);
    // Both boxes are unbound before the recordset is swapped and bound again afterwards. Their
    // text then follows only the new rows.
    m_list->unbind(POTxt);
    m_list->unbind(ItemCodeTxt);
    m_list->setRecordset(rows);
    OrderGrid->setDataSource(m_list);
    // Binding shows the first row, whose change reloads the detail; an unchanged first row
    // reloads it here.
    m_list->bind(ItemCodeTxt, QStringLiteral("ItemCode"));
    m_list->bind(POTxt, m_settings.kind.orderRefField);
    // A DbError from loadOrderTracking reaches buildList, which reports it; errors while loading
    // the detail are reported here instead.
    LoadTrackingDetail();
}

// With no current row the detail keeps what it showed.
void OrderTracking::LoadTrackingDetail()
{
    // An empty list, or a row with an empty item code, leaves either box empty, and no detail
    // query is run for it.
    if (POTxt->text().isEmpty() || ItemCodeTxt->text().isEmpty())
        return;
    try {
        Recordset lines = loadTrackingDetail(m_settings.kind, POTxt->text(), ItemCodeTxt->text());
        // The hidden transaction boxes are unbound and rebound around the swap, the same way the
        // list's boxes are, so DetailGrid_Click reads the current delivering line.
        m_detail->unbind(LTranNo);
        m_detail->unbind(LTranType);
        m_detail->setRecordset(lines);
        DetailGrid->setDataSource(m_detail);
        m_detail->bind(LTranNo, QStringLiteral("TranNo"));
        m_detail->bind(LTranType, QStringLiteral("TranType"));
    } catch (const DbError& error) {
        Messages::information(error.message(), m_settings.caption, this);
    }
}

bool OrderTracking::buildList()
{
    // Validation failures have already shown their message and moved the focus, so the caller only
    // sees false.
    if (!choicesValid())
        return false;
    try {
        LoadOrderTracking();
    } catch (const DbError& error) {
        Messages::information(error.message(), m_settings.caption, this);
        return false;
    }
    // Closes the item drop-down in case the build ran while it was open over the grid.
    m_lookup->hideList();
    return true;
}

void OrderTracking::ViewBttn_Click()
{
    buildList();
}

void OrderTracking::PrintBttn_Click()
{
    // Nothing is printed when validation or the query failed, or when the settings give no print
    // layout.
    if (buildList() && m_settings.printList)
        m_settings.printList(trackingList(), this);
}

void OrderTracking::DetailGrid_Click()
{
    // The transaction number and type come from the bound hidden boxes. Only the types in
    // openTypes are opened.
    OpenDocumentFromList(LTranNo->text(), LTranType->text(), m_settings.openTypes);
}
