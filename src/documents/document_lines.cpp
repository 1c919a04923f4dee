/*
 * Drives the item lines of a document grid: it builds the standard column set, looks item codes up
 * in the shared item list, and answers the grid's editing hooks. Before an edit, the edit rule
 * decides whether the cell may open. Before a commit, the value rule checks the text and, for the
 * item code, writes the item into the line. After a commit, numeric text is stored as a number and
 * the line is recalculated. Each step uses the window's Rules function when one is set and the
 * standard method otherwise, and every recalculation ends in the window's totals callback.
 */
#include "documents/document_lines.h"

#include "data/database.h"
#include "data/text.h"

#include "ui/widget_helpers.h"

#include "data/number.h"
#include "data/recordset.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/formats.h"
#include "ui/message_service.h"

namespace {

const QString AmountFormat = QStringLiteral("0.00;(0.00)");
const QString SelectTitle = QStringLiteral("Select Inventory Item");
// Appended to the "select an item first" messages of the editable columns, but not to the tax-rate
// message.
const QString ServiceHint =
    QStringLiteral(" If you want to enter a service, then give 'Service' in Item Code Column.");

QString itemMessage(int col)
{
    switch (col) {
    case LineColumn::Description:
        return QStringLiteral("Select inventory item before entering description.") + ServiceHint;
    case LineColumn::Quantity:
        return QStringLiteral("Select inventory item before entering quantity.") + ServiceHint;
    case LineColumn::Rate:
        return QStringLiteral("Select inventory item before entering rate.") + ServiceHint;
    case LineColumn::DiscRate:
        return QStringLiteral("Select inventory item before entering discount rate.") + ServiceHint;
    case LineColumn::Discount:
        return QStringLiteral("Select inventory item before entering discount amount.") + ServiceHint;
    case LineColumn::GstRate:
    case LineColumn::SedRate:
        return QStringLiteral("Select inventory item before entering tax rate.");
    case LineColumn::Packing:
        return QStringLiteral("Select inventory item before entering packing details.") + ServiceHint;
    default:
        return {};
    }
}

// Reorders the arguments, since gridColumn takes the width before the alignment.
GridColumn column(const char* field, const QString& caption, Qt::Alignment align, int width,
                  const QString& format = {})
{
    return gridColumn(QString::fromLatin1(field), caption, width, align, format);
}

// Prefixes a caption with n spaces.
QString blanks(int n, const char* text)
{
    return QString(n, QLatin1Char(' ')) + QString::fromLatin1(text);
}

// A cell's number: its text read as a number, or 0.
double numberOf(const QString& text)
{
    return parseNumber(text).value_or(0.0);
}

// The columns whose typed text Grid_AfterColUpdate stores back as a number.
bool isNumericColumn(int col)
{
    return col == LineColumn::Quantity || col == LineColumn::Rate || col == LineColumn::DiscRate ||
           col == LineColumn::Discount || col == LineColumn::GstRate || col == LineColumn::SedRate;
}

}  // namespace

std::vector<GridColumn> standardLineColumns(const QString& quantityField, const QList<int>& shown)
{
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    // The columns are listed in LineColumn order, so an index into this vector is a LineColumn
    // value.
    std::vector<GridColumn> columns = {
        column("ItemCode", blanks(11, "Item Code"), centre, 1995),
        column("FlowId", QStringLiteral("flowid"), left, 1515),
        column("ItemName", blanks(2, "Description"), left, 5640),
        column("StockIn", blanks(11, "Quantity"), centre, 1800, AmountFormat),
        column("Unit", blanks(2, "Unit"), centre, 600),
        column("Rate", blanks(15, "Rate"), right, 1800, AmountFormat),
        column("GrossAmt", blanks(13, "Amount"), right, 1995, AmountFormat),
        column("DiscRate", QStringLiteral("Disc %"), centre, 705),
        column("DiscAmt", blanks(2, "Discount"), right, 1005, AmountFormat),
        column("ItemValue", QStringLiteral("Value Excl. Tax"), right, 1305, AmountFormat),
        column("Tax1RateType", QStringLiteral("Tax1Type"), left, 1515, QStringLiteral("True/False")),
        column("Tax1Rate", QStringLiteral("GST Rate"), centre, 885),
        column("Tax1Amt", QStringLiteral("GST Amount"), right, 1095, AmountFormat),
        column("Tax2RateType", QStringLiteral("Tax2Type"), left, 1515, QStringLiteral("True/False")),
        column("Tax2Rate", QStringLiteral("SED Rate"), centre, 870),
        column("Tax2Amt", QStringLiteral("SED Amount"), right, 1095, AmountFormat),
        column("TotalInclTax", blanks(1, "Value Incl. Tax"), right, 1305, AmountFormat),
        column("Packing", blanks(27, "Packing Detail"), centre, 3795),
    };
    // Only the quantity column's field comes from the caller; Description also gets a cell button.
    columns[LineColumn::Quantity].field = quantityField;
    columns[LineColumn::Description].button = true;
    // A column is visible only when its LineColumn index is in `shown`, so an empty list hides
    // them all.
    for (int i = 0; i < int(columns.size()); ++i)
        columns[size_t(i)].visible = shown.contains(i);
    return columns;
}

bool listedItem(const QString& code, const QString& rateField, ChosenItem& item,
                const std::vector<LineFill>& fills)
{
    ItemList& list = AppState::instance().InvListRst;
    if (!list.isOpen()) {
        // Its first read, a second after the login, met a database another program held:
        // a code is looked up in a list read now, and kept from then on.
        try {
            list.load();
        } catch (const DbError& error) {
            // A failed read shows the database message and reports no item. A later call tries the
            // read again while isOpen() is false.
            Messages::information(error.message(), QStringLiteral("Cannot Open"));
            return false;
        }
    }
    const int pos = list.find(code);
    if (pos < 0)
        return false;
    const Recordset& items = list.items();
    // A field the item list lacks gives a null QVariant, so a LineFill naming an unknown column
    // writes null to its line field.
    auto field = [&items, pos](const QString& name) {
        const int f = items.fieldIndex(name);
        return f >= 0 ? items.valueAt(pos, f) : QVariant();
    };
    item.code = field(QStringLiteral("ItemCode"));
    item.name = field(QStringLiteral("ItemName"));
    item.unit = field(QStringLiteral("Unit"));
    item.rate = field(rateField);
    // Cleared first so that a reused ChosenItem keeps no fills from an earlier item; `more`
    // follows the order of `fills`.
    item.more.clear();
    for (const LineFill& fill : fills)
        item.more.emplace_back(fill.lineField, field(fill.itemColumn));
    return true;
}

DocumentLines::DocumentLines(DataGrid* grid, ItemLookup lookup, std::function<void()> updateTotals,
                             QObject* parent)
    : QObject(parent), m_grid(grid), m_lookup(std::move(lookup)), m_updateTotals(std::move(updateTotals))
{
    connect(grid, &DataGrid::BeforeColEdit, this, &DocumentLines::Grid_BeforeColEdit);
    connect(grid, &DataGrid::BeforeColUpdate, this, &DocumentLines::Grid_BeforeColUpdate);
    connect(grid, &DataGrid::AfterColUpdate, this, &DocumentLines::Grid_AfterColUpdate);
    // Deleting a line changes no cell of another line, so only the totals are redone.
    connect(grid, &DataGrid::AfterDelete, this, [this] { m_updateTotals(); });
    connect(grid, &DataGrid::KeyPress, this, &DocumentLines::Grid_KeyPress);
    connect(grid, &DataGrid::KeyDown, this, &DocumentLines::Grid_KeyDown);
}

void DocumentLines::Grid_BeforeColEdit(int col, int, bool& cancel)
{
    // Only ever sets cancel and never clears it.
    if (!(m_rules.edit ? m_rules.edit(col) : standardEditRule(col)))
        cancel = true;
}

bool DocumentLines::standardEditRule(int col)
{
    bool cancel = false;
    // The current row's code is read once through text(), and the same result serves every column.
    const bool noItem = m_grid->text(LineColumn::ItemCode).isEmpty();
    switch (col) {
    // The code and flow cells are always editable, which is how an empty line starts.
    case LineColumn::ItemCode:
    case LineColumn::FlowId:
        return !cancel;
    case LineColumn::Discount:
        if (noItem) {
            cancel = true;
            Messages::information(itemMessage(col), SelectTitle, m_grid);
        }
        // Both checks run, so an empty code together with a discount rate shows two messages. A
        // given rate rules out a manual discount because standardRecalc writes the discount from
        // the rate.
        if (!m_grid->text(LineColumn::DiscRate).isEmpty()) {
            cancel = true;
            Messages::information(
                QStringLiteral("You cannot enter discount amount, if you have already given discount "
                               "rate in percent. If you want to give discount amount manually then "
                               "clear discount rate."),
                QStringLiteral("Discount Error"), m_grid);
        }
        return !cancel;
    case LineColumn::Description:
    case LineColumn::Quantity:
    case LineColumn::Rate:
    case LineColumn::DiscRate:
    case LineColumn::GstRate:
    case LineColumn::SedRate:
    case LineColumn::Packing:
        if (noItem) {
            cancel = true;
            Messages::information(itemMessage(col), SelectTitle, m_grid);
        }
        return !cancel;
    default:
        return false;  // computed and type cells never enter editing
    }
}

void DocumentLines::Grid_BeforeColUpdate(int col, const QVariant&, bool& cancel)
{
    // Unlike the edit hook, this sets cancel either way.
    cancel = !(m_rules.value ? m_rules.value(col) : standardValueRule(col));
}

// The checks of an edited value; the item code fills the line as it is accepted.
bool DocumentLines::standardValueRule(int col)
{
    const QString text = m_grid->text(col);
    const std::optional<double> number = parseNumber(text);
    switch (col) {
    case LineColumn::ItemCode: {
        ChosenItem item;
        // A refused code is turned down without a message, compared with equalNoCase.
        if (!m_refusedCode.isEmpty() && equalNoCase(text, m_refusedCode))
            return false;
        if (text.isEmpty() || !m_lookup || !m_lookup(text, item))
            return false;
        // The code is still in the editor, so writeLineValues puts it into the edited text
        // (codePending) while the other values go straight to the row. The recalculation then sees
        // the item's rate and a zero quantity.
        writeLineValues(m_grid->row(), item, true);
        RecalcLine();
        return true;
    }
    case LineColumn::FlowId:
        return true;
    case LineColumn::Description:
    case LineColumn::Packing:
        return text.size() <= TextLimit;
    case LineColumn::Quantity:
    case LineColumn::Rate:
        // Empty or non-numeric text is refused, and the only bound checked is the upper one,
        // CellLimit.
        return number && *number <= CellLimit;
    case LineColumn::DiscRate:
        // An empty discount rate is accepted and means no rate, which is what allows a manual
        // discount.
        return text.isEmpty() || (number && *number <= 100.0);
    case LineColumn::Discount:
        // The discount may not exceed the line's Amount: with Amount 200.00, 250 is refused and
        // 200 accepted.
        return number && *number <= numberOf(m_grid->text(LineColumn::Amount));
    case LineColumn::GstRate:
    case LineColumn::SedRate: {
        if (!number)
            return false;
        const int typeCol = col == LineColumn::GstRate ? LineColumn::Tax1Type : LineColumn::Tax2Type;
        // An empty type cell reads as an amount, as a cleared Yes/No does.
        if (m_grid->displayText(m_grid->row(), typeCol) == QLatin1String("True"))
            return *number <= 100.0;
        return *number <= numberOf(m_grid->text(LineColumn::ValueExcl));
    }
    default:
        return false;
    }
}

// Numbers typed as text are kept as numbers, so the save and the totals never re-read text.
void DocumentLines::Grid_AfterColUpdate(int col)
{
    // For example, the text "12.50" in Rate is stored as the number 12.5. Text that does not parse
    // is left as it stands.
    if (isNumericColumn(col)) {
        const std::optional<double> number = parseNumber(m_grid->text(col));
        if (number)
            m_grid->setCellValue(m_grid->row(), col, *number);
    }
    // Runs after every accepted column, whether numeric or not.
    RecalcLine();
}

void DocumentLines::writeLineValues(int row, const ChosenItem& item, bool codePending)
{
    if (codePending)
        m_grid->setText(LineColumn::ItemCode, item.code.toString());
    else
        m_grid->setCellValue(row, LineColumn::ItemCode, item.code);
    m_grid->setCellValue(row, LineColumn::Description, item.name);
    // Quantity and Discount are reset to 0 for the new item. Disc % and the tax cells keep their
    // values unless a fill writes them.
    m_grid->setCellValue(row, LineColumn::Quantity, 0.0);
    m_grid->setCellValue(row, LineColumn::Unit, item.unit);
    m_grid->setCellValue(row, LineColumn::Rate, item.rate);
    m_grid->setCellValue(row, LineColumn::Discount, 0.0);
    // Fills are written by field name, so they land whether or not a grid column shows the field.
    for (const auto& [field, value] : item.more)
        m_grid->setFieldValue(row, field, value);
    // The window's hook runs last and may overwrite any value written above.
    if (m_rules.filled)
        m_rules.filled(row, item);
}

void DocumentLines::fillLine(const ChosenItem& item)
{
    const int row = m_grid->row();
    // With no current row, nothing is written and nothing is recalculated.
    if (row < 0)
        return;
    // Any open edit is cancelled first, and the code then goes straight to the cell (codePending
    // false).
    if (m_grid->isEditing())
        m_grid->cancelEdit();
    writeLineValues(row, item, false);
    RecalcLine();
}

void DocumentLines::RecalcLine()
{
    const int row = m_grid->row();
    // Only rows below realRows() are recomputed, but the totals are refreshed either way.
    if (row >= 0 && row < m_grid->realRows()) {
        if (m_rules.recalc)
            m_rules.recalc(row);
        else
            standardRecalc(row);
    }
    m_updateTotals();
}

void DocumentLines::standardRecalc(int row)
{
    double q = numberOf(m_grid->cellText(row, LineColumn::Quantity));
    double r = numberOf(m_grid->cellText(row, LineColumn::Rate));
    // Rounding the operands first makes Amount match the shown figures: a quantity of 2.004 at
    // rate 10 gives 20.00 here, and 20.04 without it.
    if (m_operandsAsShown) {
        q = round2(q);
        r = round2(r);
    }
    const double amount = round2(q * r);
    m_grid->setCellValue(row, LineColumn::Amount, amount);
    // Without a parsable Disc %, the Discount cell keeps its value, which is the manual discount.
    // An Amount of 200.00 at 5 gives 10.00.
    const std::optional<double> rate = parseNumber(m_grid->cellText(row, LineColumn::DiscRate));
    if (rate)
        m_grid->setCellValue(row, LineColumn::Discount, round2(amount * (*rate / 100.0)));
    // The value is read back from the two cells just written: 200.00 − 10.00 = 190.00.
    const double value = leadingNumber(m_grid->cellText(row, LineColumn::Amount)) -
                         leadingNumber(m_grid->cellText(row, LineColumn::Discount));
    m_grid->setCellValue(row, LineColumn::ValueExcl, round2(value));
}

double DocumentLines::sum(const QString& field) const
{
    const Recordset* rs = m_grid->recordset();
    // No recordset, a closed one, or an unknown field each sum to 0.
    if (!rs || !rs->isOpen())
        return 0.0;
    const int f = rs->fieldIndex(field);
    if (f < 0)
        return 0.0;
    double total = 0.0;
    for (int pos = 0; pos < rs->recordCount(); ++pos) {
        const QVariant v = rs->valueAt(pos, f);
        // Null values are skipped, and the total is rounded only once, at the end.
        if (!v.isNull())
            total += v.toDouble();
    }
    return round2(total);
}

void DocumentLines::Grid_KeyPress(int& key)
{
    // Enter (13) is replaced by Tab (9) under GridNavigation; every other key, Tab included, sets
    // ControlNavigation.
    if (key == 13) {
        m_grid->setTabAction(DataGrid::TabAction::GridNavigation);
        key = 9;
    } else {
        m_grid->setTabAction(DataGrid::TabAction::ControlNavigation);
    }
}

void DocumentLines::Grid_KeyDown(int& keyCode, Qt::KeyboardModifiers)
{
    // Escape only refreshes the totals; the line itself is not recalculated here.
    if (keyCode == Qt::Key_Escape)
        m_updateTotals();
}
