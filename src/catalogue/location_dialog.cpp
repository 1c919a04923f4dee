/*
 * Shows a list of named rows read by a query, with a name box (and, for locations, a description
 * box) bound to the same DataSource, so that choosing a row fills the boxes and Save writes them
 * back. Typing into a box locks the list and Add until Save or Cancel re-enables them. The filling
 * guard tells the data control's own box fills apart from typing, so that only the user starts an
 * edit. InvLocations and InvBrands differ only in the Setting they pass, which picks the query,
 * table, fields, captions and which extra controls exist.
 */
#include "catalogue/location_dialog.h"

#include "catalogue/catalogue_prints.h"
#include "catalogue/catalogue_widgets.h"
#include "data/database.h"
#include "data/text.h"
#include "ui/data_list.h"
#include "ui/data_source.h"
#include "ui/message_service.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Longest name, and also longest description, in characters.
constexpr int NameLimit = 200;

} // namespace

// The source is given its query and lock mode before the list and boxes are bound to it, and
// Form_Load runs last, once every control and connection exists.
LocationDialog::LocationDialog(const Setting& setting, QWidget* parent)
    : QDialog(parent), m_setting(setting)
{
    setObjectName(setting.name);
    setWindowTitle(setting.caption);

    Title = makeHeading(setting.title, QStringLiteral("Title"), this);

    Locations = named(new DataSource(this), QStringLiteral("Locations"));
    Locations->setRecordSource(setting.sql);
    Locations->setLockMode(LockMode::Optimistic, setting.table);
    Locations->setWriteOnMove(false); // the list is disabled while a row is being edited

    LocList = named(new DataList(this), QStringLiteral("LocList"));
    LocName = makeBox(QStringLiteral("LocName"), NameLimit, this);
    LID = named(new QLineEdit(this), QStringLiteral("LID"));
    // Holds the bound column of the current row, so that a new location's number can be set in it
    // before Save reads it back.
    LID->hide();
    AddBttn = makeButton(QStringLiteral("Add"), QStringLiteral("AddBttn"), this);
    SaveBttn = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);

    auto* form = new QFormLayout;
    form->addRow(setting.nameLabel, LocName);
    // locations true gives a description box and no print button; false gives the Price Lists
    // button instead, which InvBrands connects.
    if (setting.locations) {
        LocDesc = named(new QPlainTextEdit(this), QStringLiteral("LocDesc"));
        LocDesc->setTabChangesFocus(true);
        form->addRow(QStringLiteral("Description"), LocDesc);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {AddBttn, SaveBttn, CancelBttn})
        buttons->addWidget(b);
    if (!setting.locations) {
        PrintBttn = makeButton(QStringLiteral("Price Lists"), QStringLiteral("PrintBttn"), this);
        buttons->addWidget(PrintBttn);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Title);
    layout->addWidget(LocList, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);

    LocList->setRowSource(Locations, setting.listField, setting.boundColumn);
    // With no current row the highlight is cleared with a null QVariant.
    connect(Locations, &DataSource::currentChanged, LocList, [this] {
        LocList->setBoundValue(
            Locations->onRow() ? Locations->recordset().value(m_setting.boundColumn) : QVariant());
    });
    Locations->bind(LocName, setting.listField);
    Locations->bind(LID, setting.boundColumn);
    if (LocDesc) {
        Locations->bind(LocDesc, QStringLiteral("Description"));
        // An edit of the description counts as typing, just as an edit of the name does.
        // LocName_Change ignores it while the data control is filling.
        connect(LocDesc, &QPlainTextEdit::textChanged, this, [this] {
            // The box holds at most 200 characters, as the name box does.
            if (LocDesc->toPlainText().size() > NameLimit) {
                // setPlainText raises textChanged again; on that second pass the text is exactly
                // 200 characters, so it is not cut again. For example, pasting 250 characters
                // keeps the first 200 and puts the cursor at the end.
                QTextCursor cursor = LocDesc->textCursor();
                LocDesc->setPlainText(LocDesc->toPlainText().left(NameLimit));
                cursor.movePosition(QTextCursor::End);
                LocDesc->setTextCursor(cursor);
            }
            LocName_Change();
        });
    }

    connect(LocList, &DataList::Click, this, &LocationDialog::LocList_Click);
    connect(LocName, &QLineEdit::textChanged, this, &LocationDialog::LocName_Change);
    connect(AddBttn, &QPushButton::clicked, this, &LocationDialog::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &LocationDialog::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &LocationDialog::CancelBttn_Click);

    Form_Load();
}

// Saves the flag and restores its old value rather than clearing it, so a fill run inside another
// fill leaves the outer one still marked.
template <class Fill> void LocationDialog::filling(Fill&& fill)
{
    const bool was = m_filling;
    m_filling = true;
    fill();
    m_filling = was;
}

void LocationDialog::Form_Load()
{
    // The refresh fills the boxes, which would otherwise count as typing and lock the list.
    filling([this] { Locations->refresh(); });
    LocList->setEnabled(true);
    AddBttn->setEnabled(true);
}

void LocationDialog::LocList_Click()
{
    // A null key means the click hit no row.
    const QVariant key = LocList->boundValue();
    if (key.isNull())
        return;
    const QString field = m_setting.boundColumn;
    // Moving to another row refills the boxes, so the search runs under the guard.
    filling(
        [&] { Locations->findFirst([&](const Recordset& r) { return r.value(field) == key; }); });
}

void LocationDialog::LocName_Change()
{
    // Only the user's typing starts an edit, not the data control filling the boxes.
    if (m_filling || m_closing)
        return;
    // These stay off until Save succeeds or Cancel runs, and both of those turn them back on.
    LocList->setEnabled(false);
    AddBttn->setEnabled(false);
}

void LocationDialog::startNew()
{
    filling([this] {
        Locations->addNew();
        // Only locations are numbered here, using the count the source reports after addNew; for
        // brands LID is left as addNew leaves it.
        if (m_setting.locations)
            LID->setText(QString::number(Locations->recordCount()));
    });
}

void LocationDialog::AddBttn_Click()
{
    LocList->setEnabled(false);
    AddBttn->setEnabled(false);
    startNew();
    LocName->setFocus();
}

void LocationDialog::SaveBttn_Click()
{
    // An empty name is refused before any write is tried.
    if (LocName->text().isEmpty()) {
        Messages::information(m_setting.emptyNameMessage, QStringLiteral("Cannot Save"), this);
        LocName->setFocus();
        return;
    }
    // The typed text is copied out before startNew and put back under the guard afterwards, so the
    // new row takes what the user typed.
    if (!Locations->onRow()) {
        // Typed into the boxes of an empty list: the text becomes a new row.
        const QString name = LocName->text();
        const QString description = LocDesc ? LocDesc->toPlainText() : QString();
        startNew();
        filling([&] {
            LocName->setText(name);
            if (LocDesc)
                LocDesc->setPlainText(description);
        });
    }
    Recordset& rs = Locations->recordset();
    try {
        if (m_setting.locations) {
            // Only a new row gets its number; a renamed location keeps its own.
            if (rs.isNewRow())
                rs.setValue(QStringLiteral("LocationID"), LID->text().toLongLong());
            // LocDesc exists here because locations is true.
            rs.setValue(QStringLiteral("Description"), LocDesc->toPlainText());
        }
        rs.setValue(m_setting.listField, LocName->text());
        rs.update();
    } catch (const DbError& e) {
        // A failed new row stays in the recordset for another Save, while a failed edit of a saved
        // row is cancelled.
        if (!rs.isNewRow())
            rs.cancelUpdate();
        Messages::information(e.message(), QStringLiteral("Cannot Save"), this);
        return;
    }
    // Refreshing the list also moves the boxes, so this runs under the guard.
    filling([this] { Locations->notifyRowsChanged(); });
    LocList->setEnabled(true);
    AddBttn->setEnabled(true);
}

void LocationDialog::CancelBttn_Click()
{
    // Re-reading the rows drops both an unsaved edit and an unsaved new row.
    filling([this] { Locations->refresh(); });
    LocList->setEnabled(true);
    AddBttn->setEnabled(true);
}

// m_closing is set before Form_Unload, so box changes while the source closes are not taken as
// typing, and a second done() does not unload again.
void LocationDialog::done(int result)
{
    if (!m_closing) {
        m_closing = true;
        Form_Unload();
    }
    QDialog::done(result);
}

void LocationDialog::Form_Unload()
{
    // What was not saved was never written: closing the data control drops it.
    filling([this] { Locations->close(); });
}

// The values fill Setting in order: name, caption, title, query, table, list field, bound column,
// name label, empty-name message, and locations = true.
InvLocations::InvLocations(QWidget* parent)
    : LocationDialog({QStringLiteral("InvLocations"), QStringLiteral("Inventory Locations"),
                      QStringLiteral("INVENTORY LOCATIONS"),
                      QStringLiteral("select * from StockLocation order by LocationName"),
                      QStringLiteral("StockLocation"), QStringLiteral("LocationName"),
                      QStringLiteral("LocationID"), QStringLiteral("Location"),
                      QStringLiteral("Give location name to save."), true},
                     parent)
{
}

// The query leaves out every brand whose brandid is 1 or lower. Because locations is false,
// PrintBttn is created, so the connect below has a button to connect.
InvBrands::InvBrands(QWidget* parent)
    : LocationDialog({QStringLiteral("InvBrands"), QStringLiteral("Inventory Brands"),
                      QStringLiteral("Inventory Brands"),
                      QStringLiteral("select * from brands where brandid>1 order by BrandName"),
                      QStringLiteral("Brands"), QStringLiteral("BrandName"),
                      QStringLiteral("BrandID"), QStringLiteral("Brand Name"),
                      QStringLiteral("Give brand name to save."), false},
                     parent)
{
    connect(PrintBttn, &QPushButton::clicked, this, &InvBrands::PrintBttn_Click);
}

void InvBrands::PrintBttn_Click()
{
    // Only a saved brand has a price list.
    if (!Locations->onRow() || Locations->recordset().isNewRow())
        return;
    // The price list is asked for by the current row's BrandID.
    PrintBrandPriceList(Locations->recordset().value(QStringLiteral("BrandID")));
}
