// The item pane of the catalogue editor: items, their pictures, the finder and the prints.

#include "catalogue/catalogue_codes.h"
#include "catalogue/catalogue_prints.h"
#include "catalogue/catalogue_widgets.h"
#include "catalogue/chartof_inventory.h"
#include "catalogue/modify_inventory.h"
#include "data/database.h"
#include "data/text.h"
#include "ui/data_combo.h"
#include "ui/data_list.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/message_service.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The items of one sub-category, bound to SubCatCode in queryInventory and ordered by code.
// AddBttn3_Click reads the codes of this recordset through lastCode when it derives a new code.
const QString ItemsSql =
    QStringLiteral("SELECT * FROM StockLevel3 WHERE SubCatID = ? ORDER BY ItemCode");

// One text box of the item form. index is the box's key in InvTxt and the number in its object
// name (InvTxt_%1). caption labels its form row, field is the InvRst column it is bound to, and
// number installs a DecimalFilter on it.
struct ItemBox {
    int index;
    const char* caption;
    const char* field;
    int maxLength; // 0: no limit
    bool number;
};

// The rows appear on the form in this order, not in index order: the description (7) follows the
// name, and the brand combo is inserted after index 1. Other methods address the boxes by index,
// for example InvTxt[9] for the valuation cost that CostOpt_Click locks.
const ItemBox ItemBoxes[] = {
    {0, "Item Code", "ItemCode", 0, false},
    {1, "Item Name", "ItemName", 255, false},
    {7, "Item Description", "Description", 0, false},
    {2, "Purchase Price", "PurchasePrice", 14, true},
    {3, "Selling Price", "SellingPrice", 14, true},
    {4, "Measurement Unit", "Unit", 5, false},
    {5, "Re-Order Quantity", "ReorderLevel", 14, true},
    {9, "Valuation Cost", "ValuationCost2", 14, true},
    {10, "Pref. Supplier ", "Supplier", 14, false},
    {11, "Rack No. ", "Rack", 14, false},
};

} // namespace

// Builds the pane once, in four steps: one bound text box per ItemBoxes row, then the cost-method
// radios, picture controls and buttons, then the layout, then the bindings and signals. InvRst and
// BrandRst are dereferenced here, so they must already exist.
void ModifyInventory::buildItemPane()
{
    L3Frame = named(new QGroupBox(QStringLiteral("List of Inventory Items"), this),
                    QStringLiteral("L3Frame"));
    L3List = named(new DataList(L3Frame), QStringLiteral("L3List"));

    auto* form = new QFormLayout;
    for (const ItemBox& b : ItemBoxes) {
        // makeBox applies the row's length limit.
        QLineEdit* box = makeBox(QStringLiteral("InvTxt_%1").arg(b.index), b.maxLength, L3Frame);
        if (b.number)
            (new DecimalFilter(box))->installOn(box);
        InvTxt.insert(b.index, box);
        form->addRow(QString::fromLatin1(b.caption), box);
        InvRst->bind(box, QString::fromLatin1(b.field));
        // Each lambda captures its own index. Only index 0 leads to any action in InvTxt_Change.
        connect(box, &QLineEdit::textChanged, this, [this, i = b.index] { InvTxt_Change(i); });
        // The brand combo is not kept in InvTxt; it is bound to BrandID separately further down.
        if (b.index == 1) {
            BrandList = named(new DataCombo(L3Frame), QStringLiteral("BrandList"));
            form->addRow(QStringLiteral("Brand Name "), BrandList);
        }
    }
    // The code is filled only by AddBttn3_Click from nextItemCode, or by the bound row.
    InvTxt[0]->setReadOnly(true);

    auto* method = named(new QGroupBox(QStringLiteral("Cost Valuation Method"), L3Frame),
                         QStringLiteral("CostFrame"));
    // CostOpt[0] is weighted average and CostOpt[1] is manual cost. VM_Click, AddBttn3_Click and
    // saveItem all rely on this order.
    CostOpt = {named(new QRadioButton(QStringLiteral("Weighted Average"), method),
                     QStringLiteral("CostOpt_0")),
               named(new QRadioButton(QStringLiteral("Manual Cost"), method),
                     QStringLiteral("CostOpt_1"))};
    auto* methodRow = new QHBoxLayout(method);
    for (int i = 0; i < CostOpt.size(); ++i) {
        methodRow->addWidget(CostOpt[i]);
        connect(CostOpt[i], &QRadioButton::clicked, this, [this, i] { CostOpt_Click(i); });
    }
    // VM is the hidden checkbox bound to ValuationType. The radios themselves are not bound:
    // VM_Click mirrors VM into them, and saveItem writes the radios back into VM.
    VM = named(new QCheckBox(L3Frame), QStringLiteral("VM"));
    VM->hide();
    StatusOpt =
        named(new QCheckBox(QStringLiteral("Inactive Item"), L3Frame), QStringLiteral("StatusOpt"));

    ItemPic = named(new QLabel(L3Frame), QStringLiteral("ItemPic"));
    ItemPic->setFixedSize(160, 120);
    ItemPic->setAlignment(Qt::AlignCenter);
    ItemPic->setFrameShape(QFrame::Box);
    NewPic = makeButton(QStringLiteral("Set Picture"), QStringLiteral("NewPic"), L3Frame);
    RemPic = makeButton(QStringLiteral("Remove Picture"), QStringLiteral("RemPic"), L3Frame);

    AddBttn3 = makeButton(QStringLiteral("Add"), QStringLiteral("AddBttn3"), L3Frame);
    SaveBttn3 = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn3"), L3Frame);
    CancelBttn3 = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn3"), L3Frame);
    DelBttn3 = makeButton(QStringLiteral("Delete"), QStringLiteral("DelBttn3"), L3Frame);
    FindBttn = makeButton(QStringLiteral("Find"), QStringLiteral("FindBttn"), L3Frame);
    // Print buttons fill PrintBttn slots 4 to 7. Each caption is read at i - 4, so slot 4 is Chart
    // and slot 7 is A4 Label.
    const char* printCaptions[] = {"Chart", "Price List", "Small Label", "A4 Label"};
    for (int i = 4; i < 8; ++i)
        PrintBttn[i] = makeButton(QString::fromLatin1(printCaptions[i - 4]),
                                  QStringLiteral("PrintBttn_%1").arg(i), L3Frame);

    // The list takes the pane's whole height beside the item's details: a sub-category may
    // hold hundreds of items.
    auto* pictureButtons = new QVBoxLayout;
    pictureButtons->addWidget(NewPic);
    pictureButtons->addWidget(RemPic);
    pictureButtons->addStretch();
    auto* picture = new QHBoxLayout;
    picture->addWidget(ItemPic, 0, Qt::AlignTop);
    picture->addLayout(pictureButtons, 1);
    auto* details = new QVBoxLayout;
    details->addLayout(form);
    details->addWidget(method);
    details->addWidget(StatusOpt);
    details->addLayout(picture);
    details->addStretch();
    L3List->setMinimumWidth(L3List->fontMetrics().averageCharWidth() * 28); // a name reads whole
    auto* body = new QHBoxLayout;
    body->addWidget(L3List, 1);
    body->addLayout(details, 1);

    auto* box = new QVBoxLayout(L3Frame);
    box->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, FindBttn})
        buttons->addWidget(b);
    box->addLayout(buttons);
    auto* prints = new QHBoxLayout;
    for (int i = 4; i < 8; ++i)
        prints->addWidget(PrintBttn[i]);
    box->addLayout(prints);

    // The combo shows BrandName but holds BrandID. The BrandID it holds is the value bound to the
    // item's BrandID column.
    BrandList->setRowSource(BrandRst, QStringLiteral("BrandName"), QStringLiteral("BrandID"));
    InvRst->bind(BrandList, QStringLiteral("BrandID"));
    InvRst->bind(VM, QStringLiteral("ValuationType"));
    InvRst->bind(StatusOpt, QStringLiteral("Status"));
    L3List->setRowSource(InvRst, QStringLiteral("ItemName"), QStringLiteral("ItemCode"));
    // On every row move, the list's selection follows the current item's code. The value is null
    // when InvRst is not on a row. VM_Click then resets the radios and the valuation cost box from
    // the row's ValuationType.
    connect(InvRst, &DataSource::currentChanged, this, [this] {
        L3List->setBoundValue(
            InvRst->onRow() ? InvRst->recordset().value(QStringLiteral("ItemCode")) : QVariant());
        VM_Click();
    });

    // A click in the list moves InvRst; the currentChanged handler above then syncs the list and
    // the radios back.
    connect(L3List, &DataList::Click, this, &ModifyInventory::L3List_Click);
    connect(VM, &QCheckBox::toggled, this, &ModifyInventory::VM_Click);
    connect(NewPic, &QPushButton::clicked, this, &ModifyInventory::NewPic_Click);
    connect(RemPic, &QPushButton::clicked, this, &ModifyInventory::RemPic_Click);
    connect(AddBttn3, &QPushButton::clicked, this, &ModifyInventory::AddBttn3_Click);
    connect(SaveBttn3, &QPushButton::clicked, this, &ModifyInventory::SaveBttn3_Click);
    connect(CancelBttn3, &QPushButton::clicked, this, &ModifyInventory::CancelBttn3_Click);
    connect(DelBttn3, &QPushButton::clicked, this, &ModifyInventory::DelBttn3_Click);
    connect(FindBttn, &QPushButton::clicked, this, &ModifyInventory::FindBttn_Click);
}

// Reloads the items of the sub-category whose code is in SubCatCode. If the code box was empty
// before and after the refresh, its text did not change, so textChanged may not fire. The explicit
// showPicture still puts the no-picture image in the box.
void ModifyInventory::queryInventory()
{
    InvRst->setRecordSource(ItemsSql, {SubCatCode->text()});
    InvRst->refresh();
    if (InvTxt[0]->text().isEmpty())
        showPicture();
}

// A null value means no entry is chosen. Otherwise moveTo positions InvRst on the row with that
// code.
void ModifyInventory::L3List_Click()
{
    const QVariant code = L3List->boundValue();
    if (!code.isNull())
        moveTo(InvRst, QStringLiteral("ItemCode"), code.toString());
}

// Derives the new code before addNew, while InvRst still holds only the sub-category's existing
// rows. It then locks the category and sub-category frames, the list, Add, Delete and Find until
// endItemAdding runs. Last, it fills the defaults: brand ID 1, zero for prices, quantity and cost,
// unit Pcs, weighted-average valuation and active status.
void ModifyInventory::AddBttn3_Click()
{
    const QString code =
        nextItemCode(SubCatCode->text(), lastCode(InvRst, QStringLiteral("ItemCode")));
    InvRst->addNew();
    InvTxt[0]->setText(code);
    ItemAddMode = true;
    L1Frame->setEnabled(false);
    L2Frame->setEnabled(false);
    L3List->setEnabled(false);
    AddBttn3->setEnabled(false);
    DelBttn3->setEnabled(false);
    FindBttn->setEnabled(false);

    BrandList->setBoundValue(1);
    for (int i : {2, 3, 5, 9})
        InvTxt[i]->setText(QStringLiteral("0.00"));
    InvTxt[4]->setText(QStringLiteral("Pcs"));
    for (int i : {1, 7, 10, 11})
        InvTxt[i]->clear();
    CostOpt[0]->setChecked(true);
    // setChecked does not emit clicked, so CostOpt_Click is called directly to put the valuation
    // cost box into read-only state.
    CostOpt_Click(0);
    StatusOpt->setChecked(false);
    InvTxt[1]->setFocus();
}

// Validates the form and writes it into the current row. It returns false through refuseSave at
// the first failed check, and true after update. A DbError from the duplicate lookup or from
// update propagates to SaveBttn3_Click.
bool ModifyInventory::saveItem()
{
    const QString code = InvTxt[0]->text();
    // With an empty list and no row begun by Add, there is nothing to save into.
    if (InvRst->recordCount() == 0 && !ItemAddMode)
        return refuseSave(QStringLiteral("Click on Add Button before adding record."), nullptr);
    if (code.isEmpty())
        return refuseSave(QStringLiteral("Enter item code to save."), InvTxt[0]);
    Recordset& rs = InvRst->recordset();
    const QVariant found = Database::instance().scalar(
        QStringLiteral("SELECT ItemCode FROM StockLevel3 WHERE ItemCode = ?"), {code});
    // A code already in the table always blocks a new item. For an edit, it blocks only when the
    // code is not the row's own code, compared ignoring case. Example: editing a row stored as
    // "a01" with "A01" in the box passes, while adding "A01" when it exists is refused.
    if (!found.isNull() && (ItemAddMode || !equalNoCase(code, rs.text(QStringLiteral("ItemCode")))))
        return refuseSave(QStringLiteral("An item is already present with the same item code. Give "
                                         "a different item code."),
                          InvTxt[0]);
    if (InvTxt[1]->text().isEmpty())
        return refuseSave(QStringLiteral("Enter item name to save."), InvTxt[1]);
    if (!BrandList->matchedEntry())
        return refuseSave(QStringLiteral("Select correct brand name."), BrandList);
    // A number box left as the row filled it writes the stored number back: its text may be
    // rounded to fit the box.
    auto number = [&](int box, const char* field) -> std::optional<double> {
        // The stored value is only used when the box was not edited.
        const QVariant stored = rs.value(QString::fromLatin1(field));
        // Only the numeric column types count as a stored number. A text or null column falls
        // through to parsing the box.
        const bool storedNumber = stored.typeId() == QMetaType::Double ||
                                  stored.typeId() == QMetaType::LongLong ||
                                  stored.typeId() == QMetaType::Int;
        if (storedNumber && !InvRst->widgetChanged(InvTxt[box]))
            return stored.toDouble();
        // An empty optional from parseNumber makes the caller refuse the save and focus that box.
        return parseNumber(InvTxt[box]->text());
    };
    const auto purchase = number(2, "PurchasePrice");
    if (!purchase)
        return refuseSave(QStringLiteral("Enter a numeric purchase price."), InvTxt[2]);
    const auto selling = number(3, "SellingPrice");
    if (!selling)
        return refuseSave(QStringLiteral("Enter a numeric selling price."), InvTxt[3]);
    if (InvTxt[4]->text().isEmpty())
        return refuseSave(QStringLiteral("Enter measurement unit to save."), InvTxt[4]);
    const auto reorder = number(5, "ReorderLevel");
    if (!reorder)
        return refuseSave(QStringLiteral("Enter a numeric re-order quantity."), InvTxt[5]);
    const auto cost = number(9, "ValuationCost2");
    if (!cost)
        return refuseSave(QStringLiteral("Enter a numeric valuation cost."), InvTxt[9]);

    // The radios decide the valuation type. VM is set to match with its signals blocked, so
    // VM_Click cannot re-set the radios in the middle of the save.
    const bool weighted = CostOpt[0]->isChecked();
    {
        const QSignalBlocker blocker(VM);
        VM->setChecked(weighted);
    }
    // All three selling prices get one value, both valuation costs get the cost, and PackPcs is
    // always 1. CatID and SubCatID come from the category and sub-category boxes, not from this
    // form.
    const std::pair<const char*, QVariant> values[] = {
        {"ItemCode", code},
        {"ItemName", InvTxt[1]->text()},
        {"Description", InvTxt[7]->text()},
        {"BrandID", BrandList->boundValue()},
        {"Supplier", InvTxt[10]->text()},
        {"Rack", InvTxt[11]->text()},
        {"PurchasePrice", *purchase},
        {"SellingPrice", *selling},
        {"sellingprice2", *selling},
        {"sellingprice3", *selling},
        {"PackPcs", 1},
        {"Unit", InvTxt[4]->text()},
        {"ReorderLevel", *reorder},
        {"valuationcost1", *cost},
        {"ValuationCost2", *cost},
        {"ValuationType", weighted ? 1 : 0},
        {"Status", StatusOpt->isChecked() ? 1 : 0},
        {"CatID", CatCode->text()},
        {"SubCatID", SubCatCode->text()},
    };
    for (const auto& [field, value] : values)
        rs.setValue(QString::fromLatin1(field), value);
    rs.update();
    return true;
}

// After a DbError, refuseWrite gets the add mode, and the form keeps its state: add mode is not
// ended. After a success, add mode ends and the list is told its rows changed. A refused
// validation leaves everything as it was.
void ModifyInventory::SaveBttn3_Click()
{
    try {
        if (!saveItem())
            return;
    } catch (const DbError& e) {
        refuseWrite(InvRst, ItemAddMode, e, nullptr);
        return;
    }
    endItemAdding();
    InvRst->notifyRowsChanged();
    AddBttn3->setFocus();
}

// Undoes every lock set by AddBttn3_Click. Both save and cancel call it.
void ModifyInventory::endItemAdding()
{
    ItemAddMode = false;
    L3List->setEnabled(true);
    AddBttn3->setEnabled(true);
    DelBttn3->setEnabled(true);
    FindBttn->setEnabled(true);
    L1Frame->setEnabled(true);
    L2Frame->setEnabled(true);
}

// Discards unsaved edits. A new row is discarded by refreshing the whole set; an edited row by
// requerying while keeping the row that has the current code. The picture is refreshed explicitly
// when the code box ends up empty.
void ModifyInventory::CancelBttn3_Click()
{
    if (InvRst->recordCount() == 0)
        return;
    if (ItemAddMode)
        InvRst->refresh();
    else
        requeryKeeping(InvRst, QStringLiteral("ItemCode"), InvTxt[0]->text());
    if (InvTxt[0]->text().isEmpty())
        showPicture();
    endItemAdding();
    L3List->setFocus();
}

// Refuses to delete an item that has any StockFlow line, then asks for confirmation and deletes
// the current row. A DbError is only shown in a message; the list is refreshed in both cases.
void ModifyInventory::DelBttn3_Click()
{
    if (InvRst->recordCount() == 0) {
        Messages::information(QStringLiteral("There is no inventory item to be deleted."),
                              QStringLiteral("No Item Found"), this);
        return;
    }
    Recordset& rs = InvRst->recordset();
    const QString name = rs.text(QStringLiteral("ItemName"));
    try {
        // Every line counts: cancelled, kept out of stock, or left by a deleted document.
        const QVariant line = Database::instance().scalar(
            QStringLiteral("SELECT 1 FROM StockFlow WHERE ItemCode = ? LIMIT 1"),
            {rs.value(QStringLiteral("ItemCode"))});
        // Any non-null result means at least one line exists.
        if (!line.isNull()) {
            Messages::information(QStringLiteral("There have been ledger entries recorded for the "
                                                 "selected item, ") +
                                      name + QLatin1Char('.'),
                                  QStringLiteral("Cannot Delete"), this);
            return;
        }
        if (Messages::askYesNo(QStringLiteral("Are you sure, you want to delete this selected "
                                              "inventory item, ") +
                                   name + QLatin1Char('?'),
                               QStringLiteral("Delete Confirmation"), this) != Messages::Yes)
            return;
        rs.deleteCurrent();
    } catch (const DbError& e) {
        Messages::information(e.message(), QStringLiteral("Cannot Delete"), this);
    }
    // Refreshed even after a failed delete, so the list shows what the table now holds.
    InvRst->refresh();
    if (InvTxt[0]->text().isEmpty())
        showPicture();
}

// Only the code box matters, because the picture path is derived from the item code by
// itemPicturePath.
void ModifyInventory::InvTxt_Change(int index)
{
    if (index == 0)
        showPicture();
}

void ModifyInventory::VM_Click()
{
    // A checked VM (weighted average) selects radio 0, an unchecked one radio 1. Because
    // setChecked does not emit clicked, CostOpt_Click is called directly.
    const int chosen = VM->isChecked() ? 0 : 1;
    CostOpt[chosen]->setChecked(true);
    CostOpt_Click(chosen);
}

void ModifyInventory::CostOpt_Click(int index)
{
    // Under radio 0 the valuation cost box is read-only; under manual cost it can be typed.
    InvTxt[9]->setReadOnly(index == 0);
}

// Tries files in this order: the item's picture if its path exists, then the no-picture image if
// that exists, else an empty box. The image is scaled into the 160x120 label, keeping its aspect
// ratio. The chosen path, or empty, is recorded in the pictureFile property.
void ModifyInventory::showPicture()
{
    QString file;
    // An empty optional from itemPicturePath skips straight to the no-picture image.
    if (const auto path = itemPicturePath(InvTxt[0]->text()); path && QFileInfo::exists(*path))
        file = *path;
    else if (QFileInfo::exists(noPicturePath()))
        file = noPicturePath();
    QPixmap picture;
    if (!file.isEmpty() && picture.load(file))
        ItemPic->setPixmap(
            picture.scaled(ItemPic->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        ItemPic->clear(); // not even the no-picture image: an empty box
    ItemPic->setProperty("pictureFile", file);
}

// Copies a chosen jpg or gif to the item's picture path, then redisplays it. An empty optional for
// the target ends the method before the dialog opens.
void ModifyInventory::NewPic_Click()
{
    const auto target = itemPicturePath(InvTxt[0]->text());
    if (!target)
        return;
    QFileDialog CD(this, QStringLiteral("Select Picture (.jpg Pictures Files Only)"),
                   QDir::homePath(), QStringLiteral("Pictures (*.jpg *.gif)"));
    CD.setObjectName(QStringLiteral("CD"));
    CD.setOption(QFileDialog::DontUseNativeDialog);
    CD.setFileMode(QFileDialog::ExistingFile);
    CD.setAcceptMode(QFileDialog::AcceptOpen);
    CD.setDefaultSuffix(QStringLiteral("jpg"));
    if (ModalRunner::exec(CD) != QDialog::Accepted)
        return;
    // Takes the first selected file; an empty selection changes nothing.
    const QString chosen = CD.selectedFiles().value(0);
    if (chosen.isEmpty())
        return;
    // Copied beside the old picture first, so that a failed copy leaves the old one.
    QDir().mkpath(picturesFolder());
    // QFile::copy and QFile::rename both fail when the destination exists. That is why a stale
    // .new file is removed before the copy, and the old picture before the rename.
    const QString staged = *target + QStringLiteral(".new");
    QFile::remove(staged);
    if (QFile::copy(chosen, staged)) {
        QFile::remove(*target);
        if (!QFile::rename(staged, *target))
            QFile::remove(staged);
    }
    showPicture();
}

// Deletes the item's picture file if there is one. showPicture then falls back to the no-picture
// image.
void ModifyInventory::RemPic_Click()
{
    if (const auto path = itemPicturePath(InvTxt[0]->text()); path && QFileInfo::exists(*path))
        QFile::remove(*path);
    showPicture();
}

void ModifyInventory::FindBttn_Click()
{
    // The finder runs modally. Every itemChosen it emits while open goes to showItem, and the
    // connection ends when the finder is destroyed on return.
    ChartofInventory finder(this);
    connect(&finder, &ChartofInventory::itemChosen, this, &ModifyInventory::showItem);
    ModalRunner::exec(finder);
}

// Passes the print index, which is 4 to 7 for the pane's buttons, together with the current
// category, sub-category and item codes.
void ModifyInventory::PrintBttn_Click(int index)
{
    PrintCatalogue(index, {CatCode->text(), SubCatCode->text(), InvTxt[0]->text()});
}
