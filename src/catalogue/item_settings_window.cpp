/*
 * Frame shared by the bulk item settings dialogs. The constructor builds three list options,
 * category and brand combos, a grid over InvRst in batch mode on StockLevel3, a panel for subclass
 * controls, and Save and Cancel. Form_Load then fills the combos and lists all items. Choosing an
 * option or combo entry rebuilds InvRst's query from the Setting's select list. Edits stay pending
 * in InvRst until Save sends them in one batch; Cancel, a new list or closing the dialog drops
 * them.
 */
#include "catalogue/item_settings_window.h"

#include "catalogue/catalogue_widgets.h"
#include "data/database.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/message_service.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Largest value a number cell accepts: 99999999 passes, anything above it is refused.
constexpr double CellLimit = 99999999.0;

} // namespace

ItemSettingsWindow::ItemSettingsWindow(const Setting& setting, QWidget* parent)
    : QDialog(parent), m_setting(setting)
{
    setObjectName(setting.name);
    setWindowTitle(setting.caption);

    Heading = makeHeading(setting.heading, QStringLiteral("Heading"), this);

    const char* options[] = {"All Inventory Items", "Category", "Brand"};
    for (int i = 0; i < 3; ++i) {
        ItemOpt.append(named(new QRadioButton(QString::fromLatin1(options[i]), this),
                             QStringLiteral("ItemOpt_%1").arg(i)));
        connect(ItemOpt[i], &QRadioButton::clicked, this, [this, i] { ItemOpt_Click(i); });
    }
    CatList = named(new DataCombo(this), QStringLiteral("CatList"));
    BrandList = named(new DataCombo(this), QStringLiteral("BrandList"));
    InvRst = named(new DataSource(this), QStringLiteral("InvRst"));
    // Edits are held in the recordset and written only by updateBatch in SaveBttn_Click.
    InvRst->setLockMode(LockMode::Batch, QStringLiteral("StockLevel3"));
    Grid = named(new DataGrid(this), QStringLiteral("Grid"));
    Grid->setAllowDelete(false);
    Grid->setFillColumn(1); // the item's name, in every setting's columns
    SaveBttn = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    // Stays empty until a subclass lays its own controls into it through extras().
    m_extras = new QWidget(this);

    auto* choice = new QGridLayout;
    choice->addWidget(ItemOpt[0], 0, 0);
    choice->addWidget(ItemOpt[1], 1, 0);
    choice->addWidget(CatList, 1, 1);
    choice->addWidget(ItemOpt[2], 2, 0);
    choice->addWidget(BrandList, 2, 1);
    choice->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addLayout(choice);
    layout->addWidget(Grid, 1);
    layout->addWidget(m_extras);
    layout->addLayout(buttons);
    resize(800, 550);

    Grid->setDataSource(InvRst);
    connect(CatList, &QComboBox::currentTextChanged, this, &ItemSettingsWindow::CatList_Change);
    connect(BrandList, &QComboBox::currentTextChanged, this, &ItemSettingsWindow::BrandList_Change);
    connect(SaveBttn, &QPushButton::clicked, this, &ItemSettingsWindow::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &ItemSettingsWindow::CancelBttn_Click);

    // Runs after the grid is attached and the signals are connected, but before any subclass
    // constructor body adds its controls.
    Form_Load();
}

std::vector<GridColumn> ItemSettingsWindow::itemColumns(bool unit, std::vector<GridColumn> own)
{
    // Code and name are always the first two columns, which the fill column and each subclass's
    // column constants rely on; with a unit column, a window's own columns start at index 3.
    std::vector<GridColumn> columns = {
        gridColumn(QStringLiteral("itemcode"), QStringLiteral("  Item Code"), 1500, Qt::AlignLeft,
                   {}, true),
        gridColumn(QStringLiteral("itemname"), QStringLiteral("  Item Name"), 4000, Qt::AlignLeft,
                   {}, true)};
    if (unit)
        columns.push_back(gridColumn(QStringLiteral("unit"), QStringLiteral("  Unit"), 900,
                                     Qt::AlignLeft, {}, true));
    columns.insert(columns.end(), own.begin(), own.end());
    return columns;
}

void ItemSettingsWindow::Form_Load()
{
    Database& db = Database::instance();
    CatList->setRowSource(
        db.query(QStringLiteral("SELECT catid, catname from Stocklevel1 where catid not like "
                                "'Service' order by catname")),
        QStringLiteral("catname"), QStringLiteral("catid"));
    BrandList->setRowSource(
        db.query(QStringLiteral("SELECT brandid, brandname FROM brands ORDER BY brandname")),
        QStringLiteral("brandName"), QStringLiteral("brandID"));
    // Emptying the combos may fire their change slots, but no option is checked yet, so nothing is
    // listed until ApplyListFilter(0).
    CatList->setText(QString());
    BrandList->setText(QString());
    Grid->setColumns(m_setting.grid);
    ItemOpt[0]->setChecked(true);
    ApplyListFilter(0);
}

void ItemSettingsWindow::listItems(const QString& condition, const QVariant& value)
{
    // The Setting's select list is pasted into the query, and the Service category is always left
    // out.
    QString sql = QStringLiteral("SELECT %1 from stocklevel3 where catid not like 'Service'")
                      .arg(m_setting.columns);
    QVariantList params;
    if (!condition.isEmpty()) {
        // Only the column name is pasted in and the value goes as a bound parameter; for example,
        // catid gives "... and catid = ? order by itemcode".
        sql += QStringLiteral(" and %1 = ?").arg(condition);
        params << value;
    }
    sql += QStringLiteral(" order by itemcode");
    InvRst->setRecordSource(sql, params);
    InvRst->refresh(); // pending changes of the previous list are dropped
}

void ItemSettingsWindow::ApplyListFilter(int index)
{
    CatList->setEnabled(index == 1);
    BrandList->setEnabled(index == 2);
    if (index == 0)
        listItems(QString(), {});
    else if (index == 1 && !CatList->text().isEmpty())
        listItems(QStringLiteral("catid"), CatList->boundValue());
    else if (index == 2 && !BrandList->text().isEmpty())
        listItems(QStringLiteral("brandid"), BrandList->boundValue());
}

void ItemSettingsWindow::ItemOpt_Click(int index)
{
    ApplyListFilter(index);
}

// A text that names no entry lists nothing: its bound value is Null.
void ItemSettingsWindow::CatList_Change()
{
    // Text changes while another option is checked are ignored; each combo drives the list only
    // under its own option.
    if (ItemOpt[1]->isChecked())
        listItems(QStringLiteral("catid"), CatList->boundValue());
}

void ItemSettingsWindow::BrandList_Change()
{
    if (ItemOpt[2]->isChecked())
        listItems(QStringLiteral("brandid"), BrandList->boundValue());
}

void ItemSettingsWindow::SaveBttn_Click()
{
    // An edit the grid cannot commit stops the save before anything is written.
    if (Grid->isEditing() && !Grid->commitEdit())
        return;
    try {
        // All pending rows go in one call; on a database error the message is shown, and the grid
        // is refreshed either way.
        InvRst->recordset().updateBatch();
    } catch (const DbError& e) {
        Messages::information(e.message(), QStringLiteral("Cannot Save"), this);
    }
    Grid->refresh();
}

void ItemSettingsWindow::CancelBttn_Click()
{
    if (Grid->isEditing())
        Grid->cancelEdit();
    // Reloading drops every pending change.
    InvRst->refresh();
}

void ItemSettingsWindow::done(int result)
{
    // Pending changes go unwritten.
    if (Grid->isEditing())
        Grid->cancelEdit();
    InvRst->close();
    QDialog::done(result);
}

void ItemSettingsWindow::forEachRow(const std::function<void(int row)>& change)
{
    // Commits the cell being typed first, so the change below can rewrite it along with the other
    // rows.
    if (Grid->isEditing())
        Grid->commitEdit();
    for (int row = 0; row < Grid->realRows(); ++row)
        change(row);
}

void ItemSettingsWindow::makeNumberColumns(std::initializer_list<int> columns)
{
    const QList<int> editable(columns);
    // Starting an edit in any column not listed is cancelled, so the code, name and unit columns
    // stay as loaded.
    connect(Grid, &DataGrid::BeforeColEdit, this, [editable](int col, int, bool& cancel) {
        if (!editable.contains(col))
            cancel = true;
    });
    connect(Grid, &DataGrid::BeforeColUpdate, this,
            [this, editable](int col, const QVariant&, bool& cancel) {
                // The text must parse as a number no greater than 99999999, so "abc" and 100000000
                // are refused, while -5 passes because only the upper bound is checked. An
                // accepted value is rewritten from the parsed number.
                const auto number = parseNumber(Grid->text(col));
                if (!editable.contains(col) || !number || *number > CellLimit) {
                    cancel = true;
                    return;
                }
                Grid->setText(col, plainNumberText(*number)); // stored as the number, not as typed
            });
    // Enter moves to the next cell; Tab otherwise leaves the grid.
    connect(Grid, &DataGrid::KeyPress, this, [this](int& keyAscii) {
        // Any other key resets the tab action, so a real Tab keeps control navigation.
        if (keyAscii == 13) {
            Grid->setTabAction(DataGrid::TabAction::GridNavigation);
            keyAscii = 9;
        } else {
            Grid->setTabAction(DataGrid::TabAction::ControlNavigation);
        }
    });
}

// --- re-order levels -------------------------------------------------------------------------

InvReorderSettings::InvReorderSettings(QWidget* parent)
    : ItemSettingsWindow(
          {QStringLiteral("InvReorderSettings"), QStringLiteral("Re-Order Quantity Level Settings"),
           QStringLiteral("Inventory Re-Order Levels"),
           QStringLiteral("itemcode, itemname, unit, reorderlevel"),
           itemColumns(true, {gridColumn(QStringLiteral("reorderlevel"),
                                         QStringLiteral("  Re-Order Level Quantity"), 2200,
                                         Qt::AlignRight, QStringLiteral("0.00;(0.00)"))})},
          parent)
{
    // Column 3 is reorderlevel, after code, name and unit.
    makeNumberColumns({3});
}
