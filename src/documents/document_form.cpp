/*
 * Runs a stock document entry window: it builds the header boxes, the main line grid and any
 * further grids from DocumentSettings, then starts new documents and shows, browses, saves,
 * prints, converts or deletes saved ones. Headers live in Transactions and lines in StockFlow.
 * m_tran lists the window's documents for browsing, while m_subTran and each MoreLines source hold
 * the lines bound to the grids. A save runs the checks, writes through writeDocument and reads the
 * stored lines back into those sources. beginBusy and endBusy lock the window's input around a
 * save or conversion, and a pending step runs before the window closes or shows another document.
 */
#include "documents/document_form.h"

#include "data/database.h"
#include "data/number.h"
#include "documents/amount_in_words.h"
#include "documents/conversion_marks.h"
#include "documents/document_conversion.h"
#include "documents/document_layout.h"
#include "documents/document_lines.h"
#include "documents/document_numbers.h"
#include "documents/document_party_lookup.h"
#include "documents/grid_item_lookup.h"
#include "documents/serials_popup.h"
#include "documents/stock_panel.h"
#include "report/report_layout.h"
#include "report/report_runner.h"
#include "ui/app_state.h"
#include "ui/column_totals.h"
#include "ui/data_combo.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/data_grid.h"
#include "ui/formats.h"
#include "ui/key_filter.h"
#include "ui/lookup_list.h"
#include "ui/message_service.h"
#include "ui/modal_runner.h"
#include "ui/one_shot_timer.h"
#include "ui/rights.h"
#include "ui/text_box.h"
#include "ui/twips.h"
#include "ui/widget_helpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Format that computeTotals applies to the summed GrossAmt before putting it in the read-only
// totals box.
const QString TotalFormat = QStringLiteral("0.00; (0.00)");
const QString NotFoundMessage = QStringLiteral(
    "Last saved record not found. You may have deleted it or you may not have saved any record yet.");
const QString NotFoundTitle = QStringLiteral("Record Not Found");
const QString CannotSave = QStringLiteral("Cannot Save");

// One action shared by every DocumentForm, held in a function-local static so it exists on first
// use. setNewItemAction replaces it, and showNewItemEditor calls it only when one has been set.
std::function<void(QWidget*)>& newItemAction()
{
    static std::function<void(QWidget*)> action;
    return action;
}

// The button gets the window as its Qt parent, so it is deleted with the window.
QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* label(QWidget* parent, const QString& caption)
{
    return new QLabel(caption, parent);
}

}  // namespace

// State of one grid beyond the main one: a copy of its settings, the grid and the helpers wired to
// it, and the recordset it is bound to. The grid and helpers are created with the form as parent;
// only source is owned by this struct.
struct DocumentForm::MoreLines {
    LineGrid settings;
    DataGrid* grid = nullptr;
    DocumentLines* lines = nullptr;
    GridItemLookup* lookup = nullptr;
    SerialsPopup* serials = nullptr;
    Recordset source;
};

// Every control exists before the application-wide filter is installed, so no event reaches
// eventFilter while the window is half built.
DocumentForm::DocumentForm(DocumentSettings settings, QWidget* parent)
    : QWidget(parent), m_settings(std::move(settings))
{
    setObjectName(m_settings.windowName);
    setWindowTitle(m_settings.caption);
    buildControls();
    // The window sees every event of its boxes here; a filter of its own on a box would make
    // each of them reach its handlers twice.
    qApp->installEventFilter(this);
}

// Qt deletes child widgets in the QWidget base destructor, after members such as m_subTran and
// each MoreLines source are gone. The grids are unbound here while those recordsets still exist.
DocumentForm::~DocumentForm()
{
    qApp->removeEventFilter(this);
    Grid->unbind();
    for (const auto& more : m_more)
        more->grid->unbind();
}

// at() throws std::out_of_range for an index past the further grids; the three accessors below do
// the same.
DataGrid* DocumentForm::moreGrid(size_t i) const
{
    return m_more.at(i)->grid;
}

Recordset& DocumentForm::moreSource(size_t i)
{
    return m_more.at(i)->source;
}

SerialsPopup* DocumentForm::moreSerials(size_t i) const
{
    return m_more.at(i)->serials;
}

DocumentLines* DocumentForm::moreLines(size_t i) const
{
    return m_more.at(i)->lines;
}

// TranNo stays the only bound parameter, and a non-empty condition is ANDed in parentheses. For
// example, condition "Kind = 1" gives "... WHERE TranNo = ? AND (Kind = 1) ORDER BY Serial,
// FlowId". An empty condition adds nothing.
QString DocumentForm::linesQuery(const QString& condition) const
{
    return QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ?%2 ORDER BY Serial, FlowId")
        .arg(lineSelectList(), condition.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(condition));
}

void DocumentForm::setNewItemAction(std::function<void(QWidget*)> action)
{
    newItemAction() = std::move(action);
}

void DocumentForm::showNewItemEditor(QWidget* parent)
{
    if (newItemAction())
        newItemAction()(parent);
}

// The :: prefix calls the free function; an unqualified call here would resolve to this member
// itself.
QString DocumentForm::AmountInWords(double amount)
{
    return ::AmountInWords(amount);
}

bool DocumentForm::ListFocus() const
{
    return ItemCodeList->focusFlag();
}

// Linear search over the hidden boxes named in the settings. It returns the first box with that
// object name, or null when none matches.
QLineEdit* DocumentForm::idleBox(const QString& name) const
{
    for (QLineEdit* box : m_idleBoxes) {
        if (box->objectName() == name)
            return box;
    }
    return nullptr;
}

// --- controls --------------------------------------------------------------------------------

void DocumentForm::buildControls()
{
    // Controls are made in a fixed order. Header widgets come first, then the layout rows and
    // grids, then the pop-ups and line helpers that refer to Grid and ItemCodeList, and the button
    // connections last.
    Label2 = new QLabel(m_settings.title, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont titleFont = Label2->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    Label2->setFont(titleFont);

    CI = button(this, "CI", QStringLiteral("New Item"));
    AddBttn = button(this, "AddBttn", QStringLiteral("Add"));
    SaveBttn = button(this, "SaveBttn", QStringLiteral("Save (Ctrl+S)"));
    CancelBttn = button(this, "CancelBttn", QStringLiteral("Cancel"));
    DelBttn = button(this, "DelBttn", QStringLiteral("Delete"));
    EditBttn = button(this, "EditBttn", QStringLiteral("Find"));
    RetBttn = button(this, "RetBttn", QStringLiteral("Retrieve Last Saved"));
    PrintBill = button(this, "PrintBill", QStringLiteral("Print"));
    // The button is only hidden. It is still created and connected, so code that refers to
    // PrintBill works either way.
    PrintBill->setVisible(m_settings.printButton);
    PrevBttn = button(this, "PrevBttn", QStringLiteral("<<"));
    PrevBttn->setToolTip(QStringLiteral("Previous Record"));
    NextBttn = button(this, "NextBttn", QStringLiteral(">>"));
    NextBttn->setToolTip(QStringLiteral("Next Record"));

    DocNo = new QLineEdit(this);
    DocNo->setObjectName(QStringLiteral("DocNo"));
    DocNo->setAlignment(Qt::AlignCenter);
    QFont numberFont = DocNo->font();
    numberFont.setPointSize(12);
    numberFont.setBold(true);
    DocNo->setFont(numberFont);
    // Only the text colour changes; the rest of the palette stays as the box had it.
    if (m_settings.darkBlueDocNo) {
        QPalette palette = DocNo->palette();
        palette.setColor(QPalette::Text, QColor(0, 0, 192));
        DocNo->setPalette(palette);
    }
    // At most 8 digits are typed; a longer number the window proposes or shows stays whole.
    DocNo->setValidator(new TypedLength(8, DocNo));
    (new DigitsFilter(9, DocNo))->installOn(DocNo);
    DocNo->setAccessibleName(QStringLiteral("Serial No"));
    selectAllOnFocus(DocNo);

    CancelOption = new QCheckBox(m_settings.cancelCaption, this);
    CancelOption->setObjectName(QStringLiteral("CancelOption"));
    TrDate = new QDateEdit(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // headerRefusal checks a stored TranDate against the same range before a saved document is
    // shown.
    setStoredDateRange(TrDate);

    for (const LocationBox& box : m_settings.locations) {
        auto* combo = new DataCombo(this);
        combo->setObjectName(box.name);
        locationLists.push_back(combo);
    }
    // Null when the settings list no location boxes. loadDocument uses LocationList only when
    // exactly one box exists.
    LocationList = locationLists.empty() ? nullptr : locationLists.front();
    EmpList = new DataCombo(this);
    EmpList->setObjectName(QStringLiteral("EmpList"));

    Grid = new DataGrid(this);
    Grid->setObjectName(m_settings.gridName);
    Grid->setColumns(standardLineColumns(m_settings.quantityField, m_settings.shownColumns));
    Grid->setColumnButton(LineColumn::Description, m_settings.serialsButton);
    Grid->setNewRowLine(m_settings.newRowLine);
    // Decides what the grid does with a value a cell refuses: keep the cell in editing, or put the
    // old value back.
    Grid->setRefusedValue(m_settings.keepRefusedText ? DataGrid::RefusedValue::KeepEditing
                                                     : DataGrid::RefusedValue::Revert);

    Desc = new TextBox(this);
    Desc->setObjectName(QStringLiteral("Desc"));
    Desc->setMaxLength(250);
    Desc->setLines(m_settings.remarksLines);
    selectAllOnFocus(Desc);
    Frame1 = new ColumnTotals(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    TLbl = new QLabel(QStringLiteral("Totals "), Frame1);
    TLbl->setObjectName(QStringLiteral("TLbl"));
    TInc = new QLineEdit(Frame1);
    TInc->setObjectName(m_settings.totalBoxName);
    // Read-only because only computeTotals writes it, from the main grid's GrossAmt sum.
    TInc->setReadOnly(true);
    TInc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);
    TranNo = new QLineEdit(this);
    TranNo->setObjectName(QStringLiteral("TranNo"));
    TranNo->setReadOnly(true);
    // Holds the shown document's TranNo as text. It is cleared for a new document and set after a
    // load or a save.
    TranNo->hide();
    for (const QString& name : m_settings.idleBoxes)
        m_idleBoxes.push_back(makeHiddenBox(name, this));

    m_layout = std::make_unique<DocumentLayout>(this);
    m_layout->setTitle(Label2);
    for (QPushButton* b : {CI, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill})
        m_layout->addButton(b);

    auto* number = new QHBoxLayout;
    for (QPushButton* b : {PrevBttn, NextBttn})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 24);
    number->addWidget(PrevBttn);
    number->addWidget(DocNo, 1);
    number->addWidget(NextBttn);
    number->addSpacing(12);
    number->addWidget(CancelOption);
    m_layout->addHeaderRow(QStringLiteral("Serial No"), number);
    m_layout->addHeaderRow(QStringLiteral("Date"), TrDate);
    // Captions come from the settings at the same index as the combos, since locationLists was
    // filled from that list in order.
    for (size_t i = 0; i < locationLists.size(); ++i)
        m_layout->addHeaderRow(m_settings.locations[i].label, locationLists[i]);
    // headerBoxes keeps the index of m_settings.headerTexts. settleTotalsBox, clearHeaderBox,
    // showHeaderBox and headerRow all pair the two lists by index. Hidden boxes are still created
    // and kept, so the indexes stay aligned and their values are still saved.
    for (const HeaderText& text : m_settings.headerTexts) {
        QWidget* box = makeHeaderBox(text);
        headerBoxes.push_back(box);
        if (text.hidden)
            box->hide();
        else
            m_layout->addHeaderRow(text.label, box, text.side);
    }
    if (m_settings.party) {
        m_party = new DocumentPartyLookup(*m_settings.party, this);
        m_layout->setPartyBlock(m_party);
    }
    // Without an employee row the list is hidden, and headerRow then writes 0 for EmpID.
    if (m_settings.employee)
        m_layout->setClosingRow(QStringLiteral("Employee Reference"), EmpList);
    else
        EmpList->hide();

    Frame1->setCaption(TLbl);
    Frame1->addBox(TInc, m_settings.totalColumn);
    QLabel* remarks = label(this, m_settings.remarksLabel);
    remarks->setBuddy(Desc);
    QLabel* wordsCaption = label(this, QStringLiteral("Amount in Words:"));
    m_layout->setFoot(remarks, Desc, wordsCaption, AmtWords);
    // Only hidden: UpdateTotals still fills TInc and AmtWords, and headerRow still saves the
    // total.
    if (!m_settings.totalsShown) {
        for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(wordsCaption),
                           static_cast<QWidget*>(AmtWords)})
            w->hide();
    }

    // The grids in their order (a further grid may stand above the main one), the totals under
    // the main grid's columns.
    for (const LineGrid& more : m_settings.moreGrids) {
        // Each further grid shares the main grid's shown columns and serials button. Its quantity
        // field, delete permission and place in the layout come from its own entry.
        auto lines = std::make_unique<MoreLines>();
        lines->settings = more;
        lines->grid = new DataGrid(this);
        lines->grid->setObjectName(more.gridName);
        lines->grid->setColumns(standardLineColumns(more.quantityField, m_settings.shownColumns));
        lines->grid->setColumnButton(LineColumn::Description, m_settings.serialsButton);
        lines->grid->setAllowDelete(more.allowDelete);
        if (more.aboveMain)
            m_layout->addGrid(lines->grid, more.frame, more.lineRows);
        m_more.push_back(std::move(lines));
    }
    m_layout->addGrid(Grid, m_settings.gridFrame, m_settings.lineRows);
    m_layout->addBody(Frame1);
    // The totals frame follows the main grid's columns, so TInc stays under the column named by
    // totalColumn.
    Frame1->follow(Grid);
    // Grids not placed above the main one are added after the totals frame, so they sit below it.
    for (const auto& more : m_more) {
        if (!more->settings.aboveMain)
            m_layout->addGrid(more->grid, more->settings.frame, more->settings.lineRows);
    }

    // The pop-ups float over the window.
    ItemCodeList = new LookupList(this);
    ItemCodeList->setObjectName(QStringLiteral("ItemCodeList"));
    ItemCodeList->hideTimer()->setObjectName(QStringLiteral("IListTimer"));
    // The list size is kept in twips in the settings and turned into pixels here.
    ItemCodeList->resize(twipsToPixels(QSize(m_settings.listWidthTwips, m_settings.listHeightTwips)));
    InvCodeTxt = makeHiddenBox(QStringLiteral("InvCodeTxt"), this);
    // InvCodeTxt mirrors the key of the list's current entry each time it changes.
    connect(ItemCodeList, &LookupList::currentChanged, InvCodeTxt,
            [this] { InvCodeTxt->setText(ItemCodeList->currentKey().toString()); });
    SerialTxt = new SerialsPopup(this, Grid);
    SerialTxt->setOpensOnItemCode(m_settings.serialsOnItemCode);

    // The line helper for the main grid looks items up through lookUpItem and recomputes the
    // window totals after line changes.
    m_lines = new DocumentLines(
        Grid, [this](const QString& code, ChosenItem& item) { return lookUpItem(code, item); },
        [this] { UpdateTotals(); }, this);
    // Four hooks, in order: may a cell be edited, is a typed value accepted, recompute a row, and
    // react to a filled line. Each of the first three goes through a member that a window may
    // replace.
    m_lines->setRules({[this](int col) { return cellEditAllowed(col); },
                       [this](int col) {
                           const bool accepted = cellValueAccepted(col);
                           // Warned whether the value was taken or not; it never refuses.
                           if (StockBox && col == LineColumn::Quantity)
                               StockBox->warnIfShort(Grid->text(LineColumn::Quantity),
                                                     Grid->text(LineColumn::ItemCode));
                           return accepted;
                       },
                       [this](int row) { recalcLine(row); },
                       [this](int row, const ChosenItem& item) { lineFilled(row, item); }});
    // The further grids below get the same two settings, but no rules are set on them here.
    m_lines->setOperandsAsShown(m_settings.operandsAsShown);
    m_lines->setRefusedCode(m_settings.refusedCode);
    // The lookup shares ItemCodeList with every grid. A chosen item goes to the main line helper,
    // which fills the current line.
    m_lookup = new GridItemLookup(this, Grid, ItemCodeList, m_settings.defaultRateField,
                                  m_settings.listAboveFromRow,
                                  [this](const ChosenItem& item) { m_lines->fillLine(item); },
                                  m_settings.listAboveCellTwips);
    m_lookup->setLineFill(m_settings.lineFill);
    m_lookup->setCategorisedOnly(m_settings.itemsInCategories);
    m_lookup->setInitialActiveOnly(m_settings.initialListActiveOnly);
    m_lookup->setEmptyListShown(m_settings.emptyListShown);
    m_lookup->setResetOnLeave(m_settings.listResetOnLeave);
    // The stock panel follows the shared item list, so it shows beside whichever grid opened the
    // list.
    if (m_settings.stockPanel) {
        StockBox = new StockPanel(*m_settings.stockPanel, this);
        StockBox->follow(ItemCodeList);
    }
    // Each further grid gets its own serials pop-up, line helper and lookup over the shared
    // ItemCodeList. The categorised-only and initial-active-only settings are not applied to them.
    for (const auto& more : m_more) {
        more->serials = new SerialsPopup(this, more->grid);
        more->serials->setOpensOnItemCode(m_settings.serialsOnItemCode);
        more->lines = new DocumentLines(
            more->grid, [this](const QString& code, ChosenItem& item) { return lookUpItem(code, item); },
            [this] { UpdateTotals(); }, this);
        DocumentLines* lines = more->lines;
        lines->setOperandsAsShown(m_settings.operandsAsShown);
        lines->setRefusedCode(m_settings.refusedCode);
        more->lookup = new GridItemLookup(this, more->grid, ItemCodeList, m_settings.defaultRateField,
                                          more->settings.listAboveFromRow,
                                          [lines](const ChosenItem& item) { lines->fillLine(item); },
                                          m_settings.listAboveCellTwips);
        more->lookup->setLineFill(m_settings.lineFill);
        more->lookup->setEmptyListShown(m_settings.emptyListShown);
        more->lookup->setResetOnLeave(m_settings.listResetOnLeave);
    }

    connect(AddBttn, &QPushButton::clicked, this, &DocumentForm::AddBttn_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &DocumentForm::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &DocumentForm::CancelBttn_Click);
    connect(DelBttn, &QPushButton::clicked, this, &DocumentForm::DelBttn_Click);
    connect(EditBttn, &QPushButton::clicked, this, &DocumentForm::EditBttn_Click);
    connect(RetBttn, &QPushButton::clicked, this, &DocumentForm::RetBttn_Click);
    connect(PrintBill, &QPushButton::clicked, this, &DocumentForm::PrintBill_Click);
    connect(PrevBttn, &QPushButton::clicked, this, &DocumentForm::PrevBttn_Click);
    connect(NextBttn, &QPushButton::clicked, this, &DocumentForm::NextBttn_Click);
    connect(CI, &QPushButton::clicked, this, &DocumentForm::CI_Click);
    // Toggling only restyles the box; the ticked state is read when the header row is built.
    connect(CancelOption, &QCheckBox::toggled, this, &DocumentForm::CancelOption_Click);
    // Gives the box its unticked look before any document is shown.
    setCancelLook();
}

void DocumentForm::addWindowButton(QPushButton* button)
{
    m_layout->addButton(button);
}

QLabel* DocumentForm::addHeaderRow(const QString& caption, QWidget* box, HeaderSide side)
{
    return m_layout->addHeaderRow(caption, box, side);
}

QLabel* DocumentForm::addHeaderRow(const QString& caption, QLayout* boxes, HeaderSide side)
{
    return m_layout->addHeaderRow(caption, boxes, side);
}

QLabel* DocumentForm::headerCaption(const QWidget* box) const
{
    return m_layout->caption(box);
}

void DocumentForm::hideHeaderRow(const QWidget* box)
{
    m_layout->hideRow(box);
}

void DocumentForm::setTotalsBlock(QWidget* block)
{
    m_layout->setTotalsBlock(block);
}

// A box of the totals shows its number in its own form once it is left.
void DocumentForm::settleTotalsBox(QObject* watched)
{
    // Runs on every FocusOut in the application through eventFilter, so watched is compared with
    // each header box. Only a box whose settings give formatOnLeave is rewritten. Text that does
    // not parse becomes 0, so "abc" with format 0.00 shows as 0.00.
    for (size_t i = 0; i < headerBoxes.size(); ++i) {
        const HeaderText& text = m_settings.headerTexts[i];
        if (headerBoxes[i] != watched || text.formatOnLeave.isEmpty())
            continue;
        auto* box = static_cast<QLineEdit*>(headerBoxes[i]);
        box->setText(formatNumber(parseNumber(box->text()).value_or(0.0), text.formatOnLeave));
    }
}

QWidget* DocumentForm::makeHeaderBox(const HeaderText& text)
{
    // Date kinds get a calendar date edit, shown as dd-MM-yyyy unless the settings give a format.
    // Every other kind gets a line edit.
    if (text.kind == HeaderText::Date) {
        auto* date = new QDateEdit(this);
        date->setObjectName(text.name);
        date->setCalendarPopup(true);
        date->setDisplayFormat(text.format.isEmpty() ? QStringLiteral("dd-MM-yyyy") : text.format);
        setStoredDateRange(date);
        return date;
    }
    auto* box = new QLineEdit(this);
    box->setObjectName(text.name);
    box->setAccessibleName(text.label);
    box->setMaxLength(text.maxLength);
    // Amount boxes are right-aligned and get a key filter built from the minus and upper-limit
    // settings. keyRulesHold later checks the same filter against the whole text.
    if (text.kind == HeaderText::Amount) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (new AmountKeyFilter(text.allowMinus, text.upperLimit, box))->installOn(box);
        if (text.inTotals) {
            selectAllOnFocus(box);
            // An amount that counts in the totals recomputes them on every text change, typed or
            // set by code.
            connect(box, &QLineEdit::textChanged, this, [this] { UpdateTotals(); });
        }
    }
    return box;
}

void DocumentForm::clearHeaderBox(QWidget* box, const HeaderText& text)
{
    // A date box resets to today. A text box gets the value its initial callback returns, or empty
    // text when there is no callback.
    if (text.kind == HeaderText::Date)
        static_cast<QDateEdit*>(box)->setDate(QDate::currentDate());
    else
        static_cast<QLineEdit*>(box)->setText(text.initial ? text.initial() : QString());
}

void DocumentForm::showHeaderBox(QWidget* box, const HeaderText& text, const QVariant& value)
{
    // A null amount shows as empty text; any other amount is formatted, with 0.00 as the default
    // format. A date is parsed with the box's own display format, and one that does not parse
    // shows as today.
    switch (text.kind) {
    case HeaderText::Text:
        static_cast<QLineEdit*>(box)->setText(valueText(value));
        break;
    case HeaderText::Amount:
        static_cast<QLineEdit*>(box)->setText(
            value.isNull() ? QString()
                           : formatNumber(value.toDouble(), text.format.isEmpty() ? QStringLiteral("0.00")
                                                                                   : text.format));
        break;
    case HeaderText::Date: {
        auto* date = static_cast<QDateEdit*>(box);
        const QDate shown = QDate::fromString(valueText(value), date->displayFormat());
        date->setDate(shown.isValid() ? shown : QDate::currentDate());
        break;
    }
    }
}

QString DocumentForm::headerRefusal(const Recordset& header) const
{
    // Returns an empty string when every value can be shown, otherwise the message for the first
    // value that cannot.
    const auto refusal = [](const QString& stored, const QString& label) {
        return QStringLiteral("This document cannot be shown: \"%1\" is not a value of %2.").arg(stored, label);
    };
    // A date the box cannot show would be saved as another one.
    const QDate date = fromDbDate(header.value(QStringLiteral("TranDate")));
    if (date.isValid() && !inStoredDateRange(date))
        return refusal(valueText(header.value(QStringLiteral("TranDate"))), QStringLiteral("Date"));
    for (const HeaderText& text : m_settings.headerTexts) {
        const QVariant value = header.value(text.column);
        const QString stored = valueText(value);
        bool taken = true;
        if (text.kind == HeaderText::Amount) {
            // An amount is refused only when it is stored as a string that is not a number. Null
            // values and numeric types always pass.
            taken = value.isNull() || value.typeId() != QMetaType::QString || isNumber(stored);
        } else if (text.kind == HeaderText::Date) {
            const QDate shown =
                QDate::fromString(stored, text.format.isEmpty() ? QStringLiteral("dd-MM-yyyy") : text.format);
            // A date text passes when it is empty, or when it parses with the box's format and
            // falls inside the storable range.
            taken = stored.isEmpty() || (shown.isValid() && inStoredDateRange(shown));
        }
        if (!taken)
            return refusal(stored, text.label);
    }
    return {};
}

QVariant DocumentForm::headerBoxValue(QWidget* box, const HeaderText& text) const
{
    // Amounts are saved as numbers rounded by round2, and text that does not parse is saved as 0.
    // Dates are saved as the displayed text, in the format showHeaderBox and headerRefusal parse
    // back.
    switch (text.kind) {
    case HeaderText::Amount:
        return round2(parseNumber(static_cast<QLineEdit*>(box)->text()).value_or(0.0));
    case HeaderText::Date:
        return static_cast<QDateEdit*>(box)->text();
    case HeaderText::Text:
        break;
    }
    return static_cast<QLineEdit*>(box)->text();
}

// One state for the whole window: whatever takes input and is enabled now is disabled until
// endBusy, the buttons and boxes a window added included.
void DocumentForm::beginBusy(std::function<void()> pending)
{
    // The pending step is replaced even when the window is already busy. The last step given is
    // the one finishPendingStep runs.
    m_pending = std::move(pending);
    if (m_busy)
        return;
    // Disabling the focused control would pass the focus along the controls being disabled,
    // running their focus-out handlers in the middle of the step: the window holds it instead.
    settleFocus();
    m_busy = true;
    ItemCodeList->hideList();
    // findChildren searches recursively, so buttons added later through addWindowButton and the
    // grids' views are locked too.
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const bool input = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w) ||
                           qobject_cast<QPlainTextEdit*>(w);
        // Only widgets enabled now are recorded, so endBusy re-enables exactly these and leaves
        // already-disabled ones as they were.
        if (input && w->isEnabled()) {
            w->setEnabled(false);
            m_lockedWidgets.push_back(w);
        }
    }
}

QWidget* DocumentForm::settleFocus()
{
    // Returns the widget that had the focus inside this window, or null when the focus is
    // elsewhere, on the form itself or nowhere. Moving the focus to the form runs that widget's
    // focus-out handling at once.
    QWidget* focused = window()->focusWidget();
    if (!focused || focused == this || !isAncestorOf(focused))
        return nullptr;
    setFocus(Qt::OtherFocusReason);
    return focused;
}

void DocumentForm::endBusy()
{
    // The pending step is dropped even when the window was not busy.
    m_pending = nullptr;
    if (!m_busy)
        return;
    m_busy = false;
    for (const QPointer<QWidget>& w : m_lockedWidgets) {
        if (w)
            w->setEnabled(true);
    }
    m_lockedWidgets.clear();
}

void DocumentForm::setCancelLook()
{
    // A ticked box is bold and red; an unticked one is regular and dark grey.
    const bool ticked = CancelOption->isChecked();
    QFont font = CancelOption->font();
    font.setBold(ticked);
    CancelOption->setFont(font);
    QPalette palette = CancelOption->palette();
    palette.setColor(QPalette::WindowText, ticked ? QColor(255, 0, 0) : QColor(64, 64, 64));
    palette.setColor(QPalette::ButtonText, ticked ? QColor(255, 0, 0) : QColor(64, 64, 64));
    CancelOption->setPalette(palette);
}

void DocumentForm::CancelOption_Click()
{
    setCancelLook();
}

// --- starting and closing --------------------------------------------------------------------

void DocumentForm::Form_Load()
{
    // The lists are filled before NewDocument sets the location boxes to the user's location, and
    // the item lookup is loaded before any line can be typed.
    m_layout->arrange();
    loadLists();
    for (const QString& timer : m_settings.timersOnLoad)
        AppState::instance().enableTimer(timer);
    // LastSavedTranNo starts at 0, so Retrieve Last Saved before any save reports the not-found
    // message unless a TranNo 0 exists. A document opened from elsewhere sets it just below.
    LastSavedTranNo = 0;
    m_lookup->loadAll();
    NewDocument();
    AppState& state = AppState::instance();
    // LOpen and LedgerRef tell the window to show a given document on opening. loadDocument clears
    // LOpen again.
    if (state.LOpen) {
        LastSavedTranNo = state.LedgerRef;
        LoadDocument();
    }
}

void DocumentForm::loadLists()
{
    // Employees are filtered on Status = 0. Every location combo gets the same list. A database
    // error shows one message and leaves the remaining lists unfilled.
    Database& db = Database::instance();
    try {
        const Recordset employees = db.query(
            QStringLiteral("SELECT EmpID, EmpName FROM Employees WHERE Status = 0 ORDER BY EmpName"));
        EmpList->setRowSource(employees, QStringLiteral("EmpName"), QStringLiteral("EmpID"));
        const Recordset locations = db.query(
            QStringLiteral("SELECT LocationID, LocationName FROM StockLocation ORDER BY LocationName"));
        for (DataCombo* combo : locationLists)
            combo->setRowSource(locations, QStringLiteral("LocationName"), QStringLiteral("LocationID"));
    } catch (const DbError& e) {
        Messages::information(e.message(), m_settings.caption, this);
    }
}

bool DocumentForm::finishPendingStep()
{
    // The step is moved out before it runs, so a step that calls beginBusy again sets a fresh
    // pending step instead of replacing the one running. The result is true when nothing was busy
    // or the step ended the busy state, and false when the window is busy with no step to run.
    if (m_busy && m_pending) {
        const std::function<void()> pending = std::move(m_pending);
        m_pending = nullptr;
        pending();
    }
    return !m_busy;
}

void DocumentForm::closeEvent(QCloseEvent* event)
{
    // While a save or conversion still holds the window busy, the close is refused.
    if (!finishPendingStep()) {
        event->ignore();
        return;
    }
    AppState& state = AppState::instance();
    // LedgerRef goes back to 0 so no later window takes this one's document as the one to open.
    state.LedgerRef = 0;
    for (const QString& timer : m_settings.timersOnClose)
        state.enableTimer(timer);
    ItemCodeList->hideTimer()->setEnabled(false);
    // The grids are unbound before their recordsets are closed.
    Grid->unbind();
    m_subTran.close();
    for (const auto& more : m_more) {
        more->grid->unbind();
        more->source.close();
    }
    m_tran.close();
    event->accept();
}

// The window sees every key before its controls: Ctrl+S saves once, wherever the focus is.
bool DocumentForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter is installed on the application, so it sees events for every object. Keys are
    // handled only for this window and its descendants.
    if (event->type() == QEvent::KeyPress && widget && (widget == this || isAncestorOf(widget))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is stripped, so Ctrl+S counts whichever keys send it. The key is
        // consumed even when busy or disabled, so no child control ever sees it.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_S && mods == Qt::ControlModifier) {
            if (!m_busy && SaveBttn->isEnabled())
                SaveBttn_Click();
            return true;
        }
        // Ctrl+P is handled only when the settings enable the print key.
        if (m_settings.printKey && key->key() == Qt::Key_P && mods == Qt::ControlModifier) {
            if (!m_busy && PrintBill->isEnabled())
                PrintBill_Click();
            return true;
        }
    }
    // FocusOut is checked for any object, not only this window's; settleTotalsBox ignores objects
    // that are not header boxes.
    if (event->type() == QEvent::FocusOut)
        settleTotalsBox(watched);
    return QWidget::eventFilter(watched, event);
}

// --- header source and line source -----------------------------------------------------------

bool DocumentForm::requeryTran()
{
    // Lists every document of the window's type by DocNo, then TranNo. On failure the set is
    // closed, so tranRows reports 0 and the browse buttons do nothing.
    try {
        m_tran = Database::instance().query(
            QStringLiteral("SELECT TranNo, DocNo FROM Transactions WHERE TranType = ? ORDER BY DocNo, TranNo"),
            {m_settings.tranType});
        return true;
    } catch (const DbError& e) {
        m_tran.close();
        Messages::information(e.message(), m_settings.caption, this);
        return false;
    }
}

int DocumentForm::tranRows() const
{
    return m_tran.isOpen() ? m_tran.recordCount() : 0;
}

// Tran stands on the document shown, or on the highest-numbered one for a new document.
void DocumentForm::positionTran()
{
    // If the shown document (say TranNo 57) is no longer in the list, or a new document is being
    // entered, Tran stands on the last row instead.
    if (!m_tran.isOpen() || m_tran.recordCount() == 0)
        return;
    const qint64 shown = m_shownTranNo;
    if (AddMode || shown == 0 ||
        !m_tran.findFirst([shown](const Recordset& r) { return r.value(0).toLongLong() == shown; }))
        m_tran.moveLast();
}

void DocumentForm::unbindGrid()
{
    // The item list and serials pop-ups point at grid rows, so they are hidden before the grids
    // let go of their recordsets.
    ItemCodeList->hideList();
    SerialTxt->hide();
    Grid->unbind();
    for (const auto& more : m_more) {
        more->serials->hide();
        more->grid->unbind();
    }
}

void DocumentForm::bindGrid()
{
    Grid->setRecordset(&m_subTran);
    // The grid is padded to the configured number of rows, whatever number of lines the source
    // holds.
    Grid->padTo(m_settings.lineRows);
    for (const auto& more : m_more) {
        more->grid->setRecordset(&more->source);
        more->grid->padTo(more->settings.lineRows);
    }
}

// --- new document ----------------------------------------------------------------------------

void DocumentForm::NewDocument()
{
    // m_shownTranNo 0 and AddMode mark a document that is not yet stored. Saving then writes a new
    // document rather than replacing one.
    AddMode = true;
    m_shownTranNo = 0;
    unbindGrid();
    m_loadedFlowIds.clear();
    try {
        // The false WHERE clause gives empty line sources with the full column list, batch-locked
        // like saved lines, so typed lines can be added and written later.
        m_subTran = Database::instance().open(
            QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = 0 AND 0").arg(lineSelectList()), {},
            LockMode::Batch, QStringLiteral("StockFlow"));
        for (const auto& more : m_more)
            more->source = Database::instance().open(
                QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = 0 AND 0").arg(lineSelectList()), {},
                LockMode::Batch, QStringLiteral("StockFlow"));
        // If any query here fails, one message is shown and the rest of the form is still cleared
        // for a new document.
        DocNo->setText(QString::number(NextDocNo(m_settings.tranType)));
    } catch (const DbError& e) {
        Messages::information(e.message(), m_settings.caption, this);
    }
    requeryTran();
    positionTran();
    TranNo->clear();
    TrDate->setDate(QDate::currentDate());
    // Every location box starts on the user's current location from AppState.
    for (DataCombo* combo : locationLists)
        combo->setBoundValue(AppState::instance().SLocation);
    EmpList->setText(QString());
    Desc->clear();
    CancelOption->setChecked(false);
    setCancelLook();
    for (size_t i = 0; i < headerBoxes.size(); ++i)
        clearHeaderBox(headerBoxes[i], m_settings.headerTexts[i]);
    if (m_party)
        m_party->clear();
    if (m_marks)
        m_marks->clear();
    // clearHeader and, in loadDocument, showHeader let a window clear or show header parts of its
    // own.
    clearHeader();
    bindGrid();
    UpdateTotals();
    // Ends any busy state, including the one a save left for the after-save step.
    endBusy();
}

// --- showing a saved document ----------------------------------------------------------------

void DocumentForm::LoadDocument()
{
    // Shows the document named by LedgerRef and reports it when it is missing.
    loadDocument(AppState::instance().LedgerRef, true);
}

bool DocumentForm::loadDocument(qint64 tranNo, bool reportMissing)
{
    AppState& state = AppState::instance();
    // What is pending belongs to the document shown: it runs on that document before another
    // one is shown, and a window busy with a save or a print shows nothing else.
    const qint64 ledgerRef = state.LedgerRef;
    const bool finished = finishPendingStep();
    state.LedgerRef = ledgerRef;
    if (!finished) {
        state.LOpen = false;
        return false;
    }
    Database& db = Database::instance();
    Recordset header;
    SavedLines lines;
    try {
        // Each failure below positions Tran back on the shown document and clears LOpen, leaving
        // the window as it was.
        if (!requeryTran() || tranRows() == 0) {
            state.LOpen = false;
            return false;
        }
        // findFirst also moves m_tran onto the requested document, so browsing continues from it.
        if (!m_tran.findFirst([tranNo](const Recordset& r) { return r.value(0).toLongLong() == tranNo; })) {
            positionTran();
            state.LOpen = false;
            if (reportMissing)
                Messages::information(NotFoundMessage, NotFoundTitle, this);
            return false;
        }
        // Everything is read before anything is shown: the window shows the document whole
        // or keeps what it showed.
        header = db.query(QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {tranNo});
        lines = readLines(tranNo);
    } catch (const DbError& e) {
        positionTran();
        state.LOpen = false;
        Messages::information(e.message(), NotFoundTitle, this);
        return false;
    }
    if (header.recordCount() == 0) {
        positionTran();
        state.LOpen = false;
        if (reportMissing)
            Messages::information(NotFoundMessage, NotFoundTitle, this);
        return false;
    }

    // The cursor is moved to the first record before the header is checked, and again before the
    // values are read into the boxes.
    header.moveFirst();
    const QString refusal = headerRefusal(header);
    if (!refusal.isEmpty()) {
        positionTran();
        state.LOpen = false;
        Messages::information(refusal, NotFoundTitle, this);
        return false;
    }

    // Past the checks nothing can fail. The window switches to the loaded document from here on.
    AddMode = false;
    unbindGrid();
    takeLines(std::move(lines));
    m_shownTranNo = tranNo;
    TranNo->setText(QString::number(tranNo));
    header.moveFirst();
    DocNo->setText(valueText(header.value(QStringLiteral("DocNo"))));
    const QDate date = fromDbDate(header.value(QStringLiteral("TranDate")));
    if (date.isValid())
        TrDate->setDate(date);
    // One box takes its value from the column named in the settings. Two or more show LocationFrom
    // in the first and LocationTo in the last.
    if (locationLists.size() == 1) {
        LocationList->setBoundValue(header.value(settings().loadedLocationColumn));
    } else if (!locationLists.empty()) {
        locationLists.front()->setBoundValue(header.value(QStringLiteral("LocationFrom")));
        locationLists.back()->setBoundValue(header.value(QStringLiteral("LocationTo")));
    }
    const QVariant emp = header.value(QStringLiteral("EmpID"));
    // An EmpID that is null or 0 means no employee, so the list is left empty rather than given a
    // value it has no entry for.
    if (emp.isNull() || emp.toLongLong() == 0)
        EmpList->setText(QString());
    else
        EmpList->setBoundValue(emp);
    Desc->setText(header.text(QStringLiteral("Desc")));
    CancelOption->setChecked(header.value(QStringLiteral("Cancel")).toInt() != 0);
    setCancelLook();
    for (size_t i = 0; i < headerBoxes.size(); ++i)
        showHeaderBox(headerBoxes[i], m_settings.headerTexts[i], header.value(m_settings.headerTexts[i].column));
    if (m_party) {
        const PartyBlock& block = m_party->block();
        m_party->setValues(valueText(header.value(block.nameColumn)), valueText(header.value(block.addressColumn)),
                           valueText(header.value(block.telColumn)));
    }
    // Conversion marks are read from the text9 and text10 columns.
    if (m_marks)
        m_marks->showMarks(header.text(QStringLiteral("text9")), header.text(QStringLiteral("text10")));
    showHeader(header);
    bindGrid();
    UpdateTotals();
    endBusy();
    // LOpen is cleared only after a successful load; every failure above clears it on its own
    // path.
    state.LOpen = false;
    return true;
}

DocumentForm::SavedLines DocumentForm::readLines(qint64 tranNo) const
{
    Database& db = Database::instance();
    SavedLines lines;
    // Each grid reads the same TranNo with its own line condition. A database error here goes to
    // the caller.
    lines.main = db.open(linesQuery(m_settings.lineCondition), {tranNo}, LockMode::Batch,
                         QStringLiteral("StockFlow"));
    for (const auto& more : m_more)
        lines.more.push_back(db.open(linesQuery(more->settings.lineCondition), {tranNo},
                                     LockMode::Batch, QStringLiteral("StockFlow")));
    return lines;
}

// The lines a save keeps by their FlowId are exactly the ones taken here.
void DocumentForm::takeLines(SavedLines lines)
{
    m_subTran = std::move(lines.main);
    m_loadedFlowIds.clear();
    // The FlowId index of the main source is used for the further sources too; all of them are
    // opened with the same lineSelectList columns.
    const int key = m_subTran.fieldIndex(QStringLiteral("FlowId"));
    // Every FlowId read is recorded, so a save can tell which stored lines the window held when it
    // loaded them.
    for (int pos = 0; pos < m_subTran.recordCount(); ++pos)
        m_loadedFlowIds.insert(m_subTran.valueAt(pos, key).toLongLong());
    for (size_t i = 0; i < m_more.size(); ++i) {
        Recordset& source = m_more[i]->source;
        source = std::move(lines.more[i]);
        for (int pos = 0; pos < source.recordCount(); ++pos)
            m_loadedFlowIds.insert(source.valueAt(pos, key).toLongLong());
    }
}

// --- totals ----------------------------------------------------------------------------------

double DocumentForm::computeTotals()
{
    // Sums GrossAmt over the main grid's lines only, through its line helper.
    const double sum = m_lines->sum(QStringLiteral("GrossAmt"));
    TInc->setText(formatNumber(sum, TotalFormat));
    return sum;
}

QString DocumentForm::wordsCaption() const
{
    // The currency name, the amount in words and " only.", built from the rounded window total.
    return AppState::instance().CurrencyName + QLatin1Char(' ') + ::AmountInWords(m_total) +
           QStringLiteral(" only.");
}

void DocumentForm::UpdateTotals()
{
    // m_total is rounded here and is what headerRow stores as tramount and WordsAmt.
    m_total = round2(computeTotals());
    AmtWords->setText(wordsCaption());
}

void DocumentForm::RecalcLine()
{
    m_lines->RecalcLine();
}

// Item codes are looked up with the window's default rate field and line fill setting.
bool DocumentForm::lookUpItem(const QString& code, ChosenItem& item) const
{
    return listedItem(code, m_settings.defaultRateField, item, m_settings.lineFill);
}

bool DocumentForm::cellEditAllowed(int col)
{
    return m_lines->standardEditRule(col);
}

bool DocumentForm::cellValueAccepted(int col)
{
    return m_lines->standardValueRule(col);
}

void DocumentForm::recalcLine(int row)
{
    m_lines->standardRecalc(row);
}

// --- saving ----------------------------------------------------------------------------------

// A box's key rule holds however its text came: typed, pasted, dropped or set by a step of
// the window. A text it refuses is not written. The number box has checks of its own, in the
// window's order.
bool DocumentForm::keyRulesHold()
{
    // Checks each line edit under the window, not only the header boxes. The first box that breaks
    // its rule gets the message and the focus.
    const QList<QLineEdit*> boxes = findChildren<QLineEdit*>();
    for (QLineEdit* box : boxes) {
        const KeyFilter* rule = KeyFilter::of(box);
        // Skipped boxes: those with no key filter, DocNo (checked by the save checks), boxes whose
        // top-level window differs from this one's, read-only ones, and ones not visible.
        if (!rule || box == DocNo || box->window() != window() || box->isReadOnly() ||
            !box->isVisibleTo(this) || rule->holds(box->text()))
            continue;
        Messages::information(QStringLiteral("\"%1\" is not a value of %2.").arg(box->text(), box->accessibleName().trimmed()),
                              CannotSave, this);
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

DocumentForm::SaveCheck DocumentForm::duplicateNumberCheck()
{
    // The shown document is excluded from the duplicate search when editing, so keeping its own
    // number passes. A new document passes 0.
    return {[this] {
                try {
                    return CheckDocNoUnique(m_settings.duplicateTypes(), DocNo->text(),
                                            AddMode ? 0 : m_shownTranNo);
                } catch (const DbError&) {
                    return true; // the guarded write checks again and reports why it cannot
                }
            },
            QStringLiteral("This Serial No. already exists. Saving this would create duplicate values."),
            DocNo};
}

DocumentForm::SaveCheck DocumentForm::numericNumberCheck()
{
    // Passes only when docNoValue can read the text as a number.
    return {[this] { return docNoValue(DocNo->text()).has_value(); },
            QStringLiteral("Serial number must be a numeric figure."), nullptr};
}

DocumentForm::SaveCheck DocumentForm::partyCheck(const QString& message)
{
    // Fails when the window has no party block or the party name is empty.
    return {[this] { return m_party && !m_party->name().isEmpty(); }, message, nullptr};
}

std::vector<DocumentForm::SaveCheck> DocumentForm::locationChecks()
{
    std::vector<SaveCheck> checks;
    for (size_t i = 0; i < locationLists.size(); ++i) {
        DataCombo* combo = locationLists[i];
        // Each location combo must match an entry of its list; the message comes from that box's
        // settings.
        checks.push_back({[combo] { return combo->matchedEntry(); }, m_settings.locations[i].message, nullptr});
    }
    return checks;
}

DocumentForm::SaveCheck DocumentForm::employeeCheck()
{
    // An empty employee passes, since no reference is then saved. Typed text must match a list
    // entry.
    return {[this] { return EmpList->text().isEmpty() || EmpList->matchedEntry(); },
            QStringLiteral("Select a correct employee or leave it blank if you do not want to save an "
                           "employee reference."),
            nullptr};
}

std::vector<DocumentForm::SaveCheck> DocumentForm::saveChecks()
{
    // The default order is the duplicate number check, the numeric number check, then the location
    // checks.
    return checksBeforeLocation({duplicateNumberCheck(), numericNumberCheck()});
}

std::vector<DocumentForm::SaveCheck> DocumentForm::checksBeforeLocation(std::vector<SaveCheck> first,
                                                                        EmployeeBox employee)
{
    // The location checks follow the checks given, so the first failure in that order is the one
    // reported.
    for (SaveCheck& c : locationChecks())
        first.push_back(std::move(c));
    if (employee == EmployeeBox::Checked)
        first.push_back(employeeCheck());
    return first;
}

QVariant DocumentForm::locationFrom() const
{
    // With no location boxes the user's current location is saved for both ends. With one box,
    // locationFrom and locationTo both read it.
    if (locationLists.empty())
        return AppState::instance().SLocation;
    return locationLists.front()->boundValue();
}

QVariant DocumentForm::locationTo() const
{
    if (locationLists.empty())
        return AppState::instance().SLocation;
    return locationLists.back()->boundValue();
}

HeaderRow DocumentForm::headerRow() const
{
    const AppState& state = AppState::instance();
    // One timestamp and the current user fill both the added and edited fields. Which of them stay
    // unchanged on an update is decided through keepOnUpdate by the code that writes the row.
    const QString now = dbDateTime(QDateTime::currentDateTime());
    HeaderRow row = HeaderRow::blank();
    // A number that does not parse would be saved as 0, but numericNumberCheck runs before this in
    // the default checks.
    row.set(QStringLiteral("DocNo"), docNoValue(DocNo->text()).value_or(0));
    row.set(QStringLiteral("TranDate"), dbDate(TrDate->date()));
    row.set(QStringLiteral("EmpID"), !m_settings.employee || EmpList->text().isEmpty()
                                         ? 0
                                         : EmpList->boundValue().toInt());
    row.set(QStringLiteral("Desc"), Desc->text());
    row.set(QStringLiteral("TranType"), m_settings.tranType);
    row.set(QStringLiteral("tramount"), m_total);
    row.set(QStringLiteral("WordsAmt"), ::AmountInWords(m_total) + QStringLiteral(" only."));
    row.set(QStringLiteral("LocationFrom"), locationFrom());
    row.set(QStringLiteral("LocationTo"), locationTo());
    row.set(QStringLiteral("UserAdded"), state.NOLMUser);
    row.set(QStringLiteral("TimeAdded"), now);
    row.set(QStringLiteral("UserEdited"), state.NOLMUser);
    row.set(QStringLiteral("TimeEdited"), now);
    row.set(QStringLiteral("Cancel"), CancelOption->isChecked() ? 1 : 0);
    row.set(QStringLiteral("invledger"), m_settings.invledger ? m_settings.invledger() : 0);
    for (size_t i = 0; i < headerBoxes.size(); ++i) {
        const HeaderText& text = m_settings.headerTexts[i];
        row.set(text.column, headerBoxValue(headerBoxes[i], text));
        // Each header box decides through its keptOnUpdate setting whether an update keeps the
        // stored value.
        row.keepOnUpdate(text.column, text.keptOnUpdate);
    }
    if (m_party) {
        const PartyBlock& block = m_party->block();
        row.set(block.nameColumn, m_party->name());
        row.set(block.addressColumn, m_party->address());
        row.set(block.telColumn, m_party->telephone());
    }
    // The conversion marks in text9 and text10 are kept on update when the settings ask for it.
    if (m_settings.keepConversionMarks) {
        row.keepOnUpdate(QStringLiteral("text9"));
        row.keepOnUpdate(QStringLiteral("text10"));
    }
    return row;
}

void DocumentForm::ValidateAndSave()
{
    // Ctrl+S, the print key and conversions also come here; a window already saving or converting
    // ignores them.
    if (m_busy)
        return;
    // A value the cell refuses stops the save: the cell keeps the focus, nothing is written.
    std::vector<DataGrid*> grids = {Grid};
    for (const auto& more : m_more)
        grids.push_back(more->grid);
    for (DataGrid* grid : grids) {
        // When the grid puts the old value back and leaves editing, the focus returns to the grid.
        // When it keeps editing, the cell already holds the focus.
        if (grid->isEditing() && !grid->commitEdit()) {
            if (!grid->isEditing())
                grid->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // The checks judge what the focused box's focus-out handlers leave (a look-up filling other
    // boxes), as after a click on Save, which takes the focus first.
    const QPointer<QWidget> focused = settleFocus();
    if (!keyRulesHold())
        return;
    // The first failing check shows its message and sends the focus to its own box, or back to the
    // control that had it.
    for (const SaveCheck& check : saveChecks()) {
        if (!check.passes()) {
            Messages::information(check.message, CannotSave, this);
            if (QWidget* next = check.focus ? check.focus : focused.data())
                next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (!WriteDocument())
        return;
    // 0 starts a new document and 1 prints, then starts one. Any other value goes to the
    // conversion with that after-save action, or else to afterSave. The busy state begun by
    // WriteDocument is ended by NewDocument, or by the conversion's finished handler.
    switch (AfterSaveAction) {
    case 0:
        NewDocument();
        break;
    case 1:
        printSaved();
        break;
    default:
        if (ConversionRunner* runner = conversionRunner(AfterSaveAction)) {
            // Closing or showing another document first finishes the conversion, quietly.
            setPendingStep([runner] { runner->finishNow(); });
            runner->start(m_shownTranNo);
        } else {
            afterSave(AfterSaveAction);
        }
        break;
    }
}

ConversionMarks* DocumentForm::addConversionMarks(int marks)
{
    // The marks are shown through the layout and filled from text9 and text10 when a document
    // loads.
    m_marks = new ConversionMarks(this, marks);
    m_layout->setMarks(m_marks);
    return m_marks;
}

QPushButton* DocumentForm::addConversion(Conversion conversion)
{
    // The runner is a child of the window. The button's caption and name come from its settings as
    // Latin-1 text.
    auto* runner = new ConversionRunner(conversion, this);
    const ConversionSettings& row = runner->settings();
    m_conversions.push_back(runner);
    QPushButton* button = makeButton(QString::fromLatin1(row.caption), QString::fromLatin1(row.button), this);
    m_layout->addButton(button);
    connect(button, &QPushButton::clicked, this, [this, runner] { startConversion(runner); });
    connect(runner, &ConversionRunner::finished, this, [this](const ConversionResult& result) {
        // A successful conversion clears the window for a new document, which also ends the busy
        // state.
        if (result.ok()) {
            NewDocument();
            return;
        }
        // Nothing was written: the window shows the saved document as it was on screen. Its
        // lines are the stored ones (read back by the save), so that saving or converting it
        // again rewrites them instead of adding them once more; nothing is read now, which a
        // lock that failed the conversion would fail too.
        endBusy();
        bindGrid();
        UpdateTotals();
    });
    return button;
}

ConversionRunner* DocumentForm::conversionRunner(int afterSaveAction) const
{
    // Returns the first runner whose settings name this after-save action, or null when none does.
    for (ConversionRunner* runner : m_conversions) {
        if (runner->settings().afterSaveAction == afterSaveAction)
            return runner;
    }
    return nullptr;
}

void DocumentForm::startConversion(ConversionRunner* runner)
{
    // Nothing starts while busy, or when conversionMayStart refuses for this conversion and the
    // cancel tick.
    if (m_busy || !conversionMayStart(runner->conversion(), CancelOption->isChecked(), this))
        return;
    // Setting the after-save action makes ValidateAndSave hand the saved document to this runner.
    AfterSaveAction = runner->settings().afterSaveAction;
    ValidateAndSave();
}

bool DocumentForm::WriteDocument()
{
    // The window stays busy after a successful write. NewDocument or the conversion's finished
    // handler ends it.
    beginBusy();
    // The totals are recomputed before the header row is built, so tramount and WordsAmt match the
    // grid.
    UpdateTotals();
    DocumentWrite write;
    write.tranNo = AddMode ? 0 : m_shownTranNo;
    write.header = headerRow();
    // fillHeader lets a window add or change header columns after the shared ones are set.
    fillHeader(write.header);
    write.docNoTypes = m_settings.duplicateTypes();
    write.docNoText = DocNo->text();
    write.lines = &m_subTran;
    for (const auto& more : m_more)
        write.moreLines.push_back(&more->source);
    write.lineLocation = locationFrom();
    // The FlowIds taken at load tell the write which stored lines this document held.
    write.loadedFlowIds = m_loadedFlowIds;
    // The lines are read back inside the write: what the window keeps is what was stored,
    // even when another program takes the file the moment the write ends.
    SavedLines saved;
    write.afterLines = [this, &saved](qint64 tranNo) {
        afterLinesWritten(tranNo);
        saved = readLines(tranNo);
    };
    qint64 tranNo = 0;
    try {
        // Each failure below ends the busy state and shows the message. A refusal naming the
        // document number also sends the focus to DocNo.
        tranNo = writeDocument(write);
    } catch (const SaveRefused& e) {
        endBusy();
        Messages::information(e.message(), CannotSave, this);
        if (e.focusDocNo())
            DocNo->setFocus(Qt::OtherFocusReason);
        return false;
    } catch (const DbError& e) {
        endBusy();
        Messages::information(e.message(), CannotSave, this);
        return false;
    } catch (const std::exception& e) {
        endBusy();
        Messages::information(QString::fromStdString(e.what()), CannotSave, this);
        return false;
    }
    // The saved document becomes both the one shown and the one Retrieve Last Saved reloads.
    LastSavedTranNo = tranNo;
    m_shownTranNo = tranNo;
    AddMode = false;
    TranNo->setText(QString::number(tranNo));
    // The line source holds the saved lines now, in their order; the grid stays unbound until
    // the next document starts (or a failed conversion shows this one again).
    unbindGrid();
    takeLines(std::move(saved));
    // The document list is read again so browsing includes a new document, and Tran stands on it.
    requeryTran();
    positionTran();
    return true;
}

void DocumentForm::printSaved()
{
    PrintVoucher();
    NewDocument();
}

void DocumentForm::PrintVoucher()
{
    // A window without a voucher layout prints nothing.
    if (!m_settings.voucher)
        return;
    AppState& state = AppState::instance();
    try {
        // The shown document's lines go to AppState for the report layout to read. The query is
        // the one linesQuery builds for the main grid's condition.
        state.VoucherRst = Database::instance().query(
            QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ?%2 ORDER BY Serial, FlowId")
                .arg(lineSelectList(), m_settings.lineCondition.isEmpty()
                                           ? QString()
                                           : QStringLiteral(" AND (%1)").arg(m_settings.lineCondition)),
            {m_shownTranNo});
    } catch (const DbError& e) {
        Messages::information(e.message(), m_settings.caption, this);
        return;
    }
    std::unique_ptr<ReportLayout> layout = m_settings.voucher(this);
    if (layout)
        ReportRunner::show(*layout, this);
    // The voucher recordset is closed once the report has been shown.
    state.VoucherRst.close();
}

// --- buttons ---------------------------------------------------------------------------------

void DocumentForm::SaveBttn_Click()
{
    // After-save action 0: start a new document once the save succeeds.
    AfterSaveAction = 0;
    ValidateAndSave();
}

void DocumentForm::PrintBill_Click()
{
    // After-save action 1: print the saved document, then start a new one.
    AfterSaveAction = 1;
    ValidateAndSave();
}

void DocumentForm::AddBttn_Click()
{
    // A new document being entered is not cleared by Add; Cancel does that.
    if (AddMode) {
        Messages::information(QStringLiteral("You have already been adding a new record. To clear the "
                                             "changes, click on CANCEL button."),
                              QStringLiteral("Cannot Add"), this);
        return;
    }
    NewDocument();
}

// Drops the changes: a new document starts again; a saved one is shown again as stored.
void DocumentForm::CancelBttn_Click()
{
    if (AddMode)
        NewDocument();
    else
        loadDocument(m_shownTranNo, true);
}

void DocumentForm::CI_Click()
{
    // A right of 0 or less needs no check.
    if (m_settings.newItemRight > 0 && !CheckUserRight(m_settings.newItemRight))
        return;
    showNewItemEditor(this);
}

std::unique_ptr<QDialog> DocumentForm::createFindDialog()
{
    // A find type of 0 means the window has no find dialog. A document chosen in the dialog is
    // shown through LoadDocument and LedgerRef.
    if (m_settings.find.tranType == 0)
        return nullptr;
    return std::make_unique<FindDialog>(m_settings.find, [this] { LoadDocument(); }, this);
}

void DocumentForm::EditBttn_Click()
{
    if (std::unique_ptr<QDialog> dialog = createFindDialog())
        ModalRunner::exec(*dialog);
}

void DocumentForm::browse(bool next)
{
    // Browsing needs at least one document of this type, and the browse right when one is set.
    if (!requeryTran() || tranRows() == 0)
        return;
    if (m_settings.browseRight > 0 && !CheckUserRight(m_settings.browseRight))
        return;
    // A new document counts as after the last one, so Next from it is refused.
    if (next && AddMode) {
        Messages::information(QStringLiteral("You have aleady been on the last record."),
                              QStringLiteral("Last Record"), this);
        return;
    }
    // In add mode Tran stands on the last document, so Previous shows it unmoved. Otherwise it
    // moves one row and stays on the first or last row at either end.
    positionTran();
    if (!AddMode) {
        if (next) {
            m_tran.moveNext();
            if (m_tran.eof())
                m_tran.moveLast();
        } else {
            m_tran.movePrevious();
            if (m_tran.bof())
                m_tran.moveFirst();
        }
    }
    AppState& state = AppState::instance();
    // The row's TranNo goes to LedgerRef and LOpen is set, as for a document opened from another
    // window.
    state.LedgerRef = m_tran.value(0).toLongLong();
    state.LOpen = true;
    LoadDocument();
}

void DocumentForm::PrevBttn_Click()
{
    browse(false);
}

void DocumentForm::NextBttn_Click()
{
    browse(true);
}

void DocumentForm::RetBttn_Click()
{
    if (!requeryTran() || tranRows() == 0)
        return;
    // Tran is positioned first, so it stands on the shown document if the last saved one is not
    // found.
    positionTran();
    AppState::instance().LedgerRef = LastSavedTranNo;
    LoadDocument();
}

void DocumentForm::DelBttn_Click()
{
    // Only a stored document can be deleted.
    if (AddMode) {
        Messages::information(QStringLiteral("Select a record to be deleted."),
                              QStringLiteral("No Record Found"), this);
        return;
    }
    const qint64 tranNo = m_shownTranNo;
    QVariant docNo;
    try {
        // The DocNo is read both to name the document in the question and to see that the row
        // still exists.
        docNo = Database::instance().scalar(
            QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = ?"), {tranNo});
    } catch (const DbError& e) {
        Messages::information(e.message(), QStringLiteral("Cannot Delete"), this);
        return;
    }
    // A null DocNo means the shown document is no longer in Transactions.
    if (!requeryTran() || tranRows() == 0 || docNo.isNull()) {
        Messages::information(QStringLiteral("There is no record to be deleted."),
                              QStringLiteral("No Record Found"), this);
        return;
    }
    const QString question = QStringLiteral("Are you sure, you want to delete this transaction, Serial No. ") +
                             valueText(docNo) +
                             QStringLiteral("? Deleting this transaction will remove all the ledger "
                                            "entries in accounts relating to this transaction.");
    if (Messages::askYesNo(question, QStringLiteral("Delete Confirmation"), this) != Messages::Yes)
        return;
    // A timer (another window's conversion) may have shown another document while asking.
    if (AddMode || m_shownTranNo != tranNo)
        return;
    try {
        // A failed delete leaves the document shown; only a successful one moves on to a new
        // document.
        deleteDocument(tranNo);
    } catch (const DbError& e) {
        Messages::information(e.message(), QStringLiteral("Cannot Delete"), this);
        return;
    }
    NewDocument();
}
