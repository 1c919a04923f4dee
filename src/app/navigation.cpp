/*
 * Builds and runs the welcome panel. The constructor lays out the company row, two text boards and
 * a scrolling column of links, then runs Form_Load. Form_Load binds the notice board to the
 * businessinfo row and the notes box to the current user's Users row through two DataSources.
 * Their Save and Cancel buttons either write the edit or reload the stored text. Each link label
 * calls back with its index, which is looked up in the same table it was built from. After the
 * first show inside an MDI subwindow, the panel watches the area's viewport so it can keep filling
 * it; closing the panel closes both sources.
 */
#include "app/navigation.h"

#include "stock/reorder_list.h"

#include "app/admin_windows.h"
#include "app/help_form.h"
#include "app/window_opening.h"
#include "ui/widget_helpers.h"
#include "data/database.h"
#include "data/stock_rules.h"
#include "ui/app_state.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/message_service.h"
#include "ui/one_shot_timer.h"
#include "ui/rights.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// index is the key for the label map and the click lookup; gaps such as 6 and 9 are fine because
// the lookup goes by value. The right is checked before the window opens.
struct Link {
    int index;
    const char* caption;
    int right;
    const char* window;
};

const Link RecordNewLinks[] = {
    {0, "Purchase", 57, "PurchaseBillsSimple"},
    {1, "Production Note", 132, "ProductionNotes"},
    {2, "Purchase Order", 52, "PurchaseOrders"},
    {3, "Outwards Gate Pass", 156, "GatePassesOut"},
    {4, "Inwards Gate Pass", 152, "GatePassesIn"},
    {5, "Delivery Challan", 90, "DeliveryChallans"},
    {7, "Sale Order", 86, "SaleOrders"},
    {8, "Material Issue Note", 130, "InventoryIssueNotes"},
    {10, "Sale Invoice", 95, "SaleInvoicesSimple"},
};

const Link ViewRepLinks[] = {
    {0, "Purchase Report", 192, "PurchaseReport"},
    {3, "Sale Report", 202, "SaleReport"},
    {6, "Inventory Ledgers", 232, "InventoryLedgers"},
    {7, "Inventory Balances", 236, "InventoryBalances"},
};

// Position matters: a topic's position is its label index, and Trouble_Click sends position + 1 as
// the help ID.
const char* const TroubleTopics[] = {
    "How can I change the date format being displayed in the software?",
    "What are the steps to be followed to start working in this software?",
    "How to move focus within controls of a form?",
    "When I try to print some report, it displays the message \"Report width is larger than the "
    "paper width.\" What should I do to correct this issue?",
    "When I try to save a transaction, it displays the message \"Transaction date cannot be before "
    "starting date of financial year.\" or \"Transaction date cannot be after ending date of "
    "financial year.\"",
    "How and when should I take back-up of my data?",
};

// Acts on the first link whose index matches. If the right is refused, no window opens; an unknown
// index does nothing.
template <size_t N>
void openLink(const Link (&links)[N], int index)
{
    for (const Link& link : links) {
        if (link.index == index) {
            if (CheckUserRight(link.right))
                openChildWindow(QString::fromLatin1(link.window));
            return;
        }
    }
}

QLabel* heading(const QString& text, QWidget* parent)
{
    // The bold font is taken from the label's own font, so it keeps the inherited size and family.
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

// Both sources are children of the panel, so they are deleted with it.
Navigation::Navigation(QWidget* parent)
    : QWidget(parent), m_memo(new DataSource(this)), m_notes(new DataSource(this))
{
    setObjectName(QStringLiteral("Navigation"));
    TodayTimer = new OneShotTimer(2000, this);
    TodayTimer->setObjectName(QStringLiteral("TodayTimer"));
    // Each timer event refreshes the re-order count and the shared item list.
    connect(TodayTimer, &OneShotTimer::Timer, this, &Navigation::TodayTimer_Timer);

    auto* layout = new QGridLayout(this);
    TitleLbl = new QLabel(QStringLiteral("Tarvix"), this);
    TitleLbl->setObjectName(QStringLiteral("TitleLbl"));
    QFont title = TitleLbl->font();
    // Twice the inherited point size; for example, 9 pt becomes 18 pt.
    title.setPointSize(title.pointSize() * 2);
    title.setBold(true);
    TitleLbl->setFont(title);
    layout->addWidget(TitleLbl, 0, 0, 1, 2);
    layout->addWidget(buildCompany(), 1, 0, 1, 2);
    layout->addWidget(buildBoards(), 2, 0);
    layout->addWidget(buildLinks(), 2, 1);

    // This must come last: Form_Load binds MemoTxt and NotesTxt and fills CoTxt and DtLbl, all
    // created just above.
    Form_Load();
}

Navigation::~Navigation() = default;

QWidget* Navigation::buildCompany()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Business Name"), box));
    CoTxt = new QLineEdit(box);
    CoTxt->setObjectName(QStringLiteral("CoTxt"));
    CoTxt->setReadOnly(true);
    // Stretch factor 1 lets the name take the spare width between its caption and the date.
    row->addWidget(CoTxt, 1);
    DtLbl = new QLabel(box);
    DtLbl->setObjectName(QStringLiteral("DtLbl"));
    row->addWidget(DtLbl);
    return box;
}

QWidget* Navigation::buildBoards()
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // A heading, a multi-line box and its Save and Cancel buttons.
    auto board = [box, column](const QString& title, const QString& name, const QString& suffix,
                               QPushButton*& save, QPushButton*& cancel) {
        column->addWidget(heading(title, box));
        auto* text = new QPlainTextEdit(box);
        text->setObjectName(name);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        column->addWidget(text);
        // The suffix gives the object names SaveBttn2 and CancelBttn2, or SaveBttn and CancelBttn;
        // the reference parameters fill the matching members.
        save = makeButton(QStringLiteral("Save"), QStringLiteral("SaveBttn") + suffix, box);
        cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn") + suffix, box);
        column->addLayout(makeButtonRow({save, cancel}));
        return text;
    };
    MemoTxt = board(QStringLiteral(" Company Notice Board"), QStringLiteral("MemoTxt"), QStringLiteral("2"),
                    SaveBttn2, CancelBttn2);
    NotesTxt = board(QStringLiteral(" My Notes"), QStringLiteral("NotesTxt"), QString(), SaveBttn, CancelBttn);

    // These connects must follow both board calls, since the button members are only set inside
    // them.
    connect(SaveBttn2, &QPushButton::clicked, this, &Navigation::SaveBttn2_Click);
    connect(CancelBttn2, &QPushButton::clicked, this, &Navigation::CancelBttn2_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &Navigation::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &Navigation::CancelBttn_Click);
    return box;
}

QLabel* Navigation::addLink(QMap<int, QLabel*>& links, const QString& name, int index,
                            const QString& caption, void (Navigation::*click)(int))
{
    // The caption is HTML-escaped so a quote or ampersand shows as text. The "#" target is never
    // followed; only linkActivated is used.
    auto* label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(caption.toHtmlEscaped()), this);
    // For example, "RecordNew_10" or "Trouble_0".
    label->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(label, &QLabel::linkActivated, this, [this, click, index] { (this->*click)(index); });
    links.insert(index, label);
    return label;
}

// The column scrolls where the main window is too low for it, so that a link always keeps
// the lines its text wraps to. The two short link lists stand side by side, so that at the
// smallest screen the whole column shows without scrolling.
QWidget* Navigation::buildLinks()
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("LinksArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // With no horizontal scrolling, the labels must wrap to the column's width.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* box = new QWidget(scroll);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    column->addWidget(heading(QStringLiteral(" Items Below Re-Order Level"), box));
    auto* below = new QHBoxLayout;
    BelowLbl = new QLabel(box);
    BelowLbl->setObjectName(QStringLiteral("BelowLbl"));
    below->addWidget(BelowLbl);
    below->addSpacing(below->spacing() * 2);
    ReorderBttn = makeButton(QStringLiteral("Click Here to View"), QStringLiteral("ReorderBttn"), box);
    connect(ReorderBttn, &QPushButton::clicked, this, &Navigation::ReorderBttn_Click);
    below->addWidget(ReorderBttn);
    below->addStretch();
    column->addLayout(below);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search Item"), box));
    SearchBox = new QLineEdit(box);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    SearchBox->setMaxLength(250);
    // Key presses reach eventFilter, which forwards them to SearchBox_KeyDown.
    SearchBox->installEventFilter(this);
    search->addWidget(SearchBox, 1);
    column->addLayout(search);
    column->addSpacing(column->spacing());

    auto* shortcuts = new QGridLayout;
    // One list of links under its heading, in grid column `at`.
    auto addLinks = [this, box, shortcuts](int at, const QString& title, const auto& table,
                                           QMap<int, QLabel*>& links, const QString& name,
                                           void (Navigation::*click)(int)) {
        shortcuts->addWidget(heading(title, box), 0, at);
        int row = 1;
        for (const Link& link : table)
            shortcuts->addWidget(
                addLink(links, name, link.index, QString::fromLatin1(link.caption), click), row++,
                at);
    };
    // Record New fills grid column 0 and View fills column 1, each starting at row 1 under its
    // heading at row 0.
    addLinks(0, QStringLiteral("Record New ..."), RecordNewLinks, RecordNew,
             QStringLiteral("RecordNew"), &Navigation::RecordNew_Click);
    addLinks(1, QStringLiteral("View ..."), ViewRepLinks, ViewRep, QStringLiteral("ViewRep"),
             &Navigation::ViewRep_Click);
    column->addLayout(shortcuts);
    column->addSpacing(column->spacing());

    column->addWidget(heading(QStringLiteral(" Troubleshooting"), box));
    // The running position becomes the label index that Trouble_Click range-checks.
    int index = 0;
    for (const char* topic : TroubleTopics) {
        column->addWidget(addLink(Trouble, QStringLiteral("Trouble"), index,
                                  QString::fromLatin1(topic), &Navigation::Trouble_Click));
        ++index;
    }
    column->addStretch();
    scroll->setWidget(box);
    return scroll;
}

void Navigation::Form_Load()
{
    const AppState& state = AppState::instance();
    setWindowTitle(QStringLiteral("Welcome ") + state.UName);
    CoTxt->setText(state.BizName);
    DtLbl->setText(formatDate(QDate::currentDate(), QStringLiteral("mmmm dd, yyyy")));

    try {
        // The notice board reads the businessinfo row.
        m_memo->setRecordSource(QStringLiteral("SELECT rowid, Name, CoMemo FROM businessinfo"));
        m_memo->setLockMode(LockMode::Optimistic, QStringLiteral("businessinfo"));
        m_memo->refresh();
        m_memo->bind(MemoTxt, QStringLiteral("CoMemo"));
        // The notes query is bound to the logged-in user, so each user sees only their own row.
        m_notes->setRecordSource(QStringLiteral("SELECT UserID, Notes FROM Users WHERE UserID = ?"),
                                 {state.NOLMUser});
        m_notes->setLockMode(LockMode::Optimistic, QStringLiteral("Users"));
        m_notes->refresh();
        m_notes->bind(NotesTxt, QStringLiteral("Notes"));
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Open"), this);
    }

    // The board is shown but cannot be edited or saved when right 4 is refused.
    if (RightRefused(4)) {
        MemoTxt->setReadOnly(true);
        SaveBttn2->setEnabled(false);
        CancelBttn2->setEnabled(false);
    }
    RefreshReorderCount();
}

void Navigation::RefreshReorderCount()
{
    // If the count throws, the label keeps its old text and the item list is not reloaded.
    try {
        // The same query as the re-order list window, so the two always agree.
        const int count = ReorderCount();
        BelowLbl->setText(QString::number(count) + QStringLiteral(" Items"));
        AppState::instance().InvListRst.load();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Open"), this);
    }
}

void Navigation::TodayTimer_Timer()
{
    RefreshReorderCount();
}

void Navigation::saveBoard(DataSource* source)
{
    try {
        source->updateRecord();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
    }
}

// Drops the edit: the box shows the stored text again.
void Navigation::reloadBoard(DataSource* source)
{
    try {
        source->refresh();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Open"), this);
    }
}

void Navigation::SaveBttn_Click()
{
    saveBoard(m_notes);
}

void Navigation::CancelBttn_Click()
{
    reloadBoard(m_notes);
}

void Navigation::SaveBttn2_Click()
{
    // Checked again here, so the save is skipped whenever the board is read-only.
    if (!MemoTxt->isReadOnly())
        saveBoard(m_memo);
}

void Navigation::CancelBttn2_Click()
{
    reloadBoard(m_memo);
}

void Navigation::SearchBox_KeyDown(int keyCode)
{
    // Only Return or keypad Enter with text in the box opens the search window; an empty box does
    // nothing.
    if ((keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) && !SearchBox->text().isEmpty())
        showModalWindow(QStringLiteral("SearchItem"), this);
}

bool Navigation::eventFilter(QObject* watched, QEvent* event)
{
    // Besides the search box, this filter watches the MDI viewport once showEvent installs it, and
    // a resize there refits the panel. The event is passed to the base handler, so nothing is
    // consumed.
    if (watched == SearchBox) {
        if (event->type() == QEvent::KeyPress)
            SearchBox_KeyDown(static_cast<QKeyEvent*>(event)->key());
    } else if (event->type() == QEvent::Resize) {
        fitToArea(); // the window area's
    }
    return QWidget::eventFilter(watched, event);
}

void Navigation::RecordNew_Click(int index)
{
    openLink(RecordNewLinks, index);
}

void Navigation::ViewRep_Click(int index)
{
    openLink(ViewRepLinks, index);
}

void Navigation::ReorderBttn_Click()
{
    // Uses the same right, 188, as the re-order report menu entry, so both ways in agree.
    if (CheckUserRight(188))
        openChildWindow(QStringLiteral("InvBelowReorder"));
}

void Navigation::Trouble_Click(int index)
{
    // Only positions within TroubleTopics are accepted.
    if (index < 0 || index >= int(std::size(TroubleTopics)))
        return;
    // One-based: topic 0 sets HelpID to 1.
    AppState::instance().HelpID = index + 1;
    showModalWindow(QStringLiteral("HelpForm"), this);
}

void Navigation::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs once, on the first show only. Later shows must not add the viewport filter again or
    // move a panel the user placed.
    if (!m_placed) {
        m_placed = true;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && frame->mdiArea()) {
            frame->mdiArea()->viewport()->installEventFilter(this);
            fitToArea();
        }
    }
}

// The panel fills the window area from its top left corner, and follows the area's size
// (the main window maximised after the panel first shows) for as long as it stands where it
// was put: once the user moves or resizes it, it stays where they left it.
void Navigation::fitToArea()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    // A maximised or minimised frame is left alone.
    if (!area || frame->isMaximized() || frame->isMinimized())
        return;
    // m_fitted is null until the first fit. After that, any difference means the user moved or
    // resized the frame, so fitting stops for good.
    if (!m_fitted.isNull() && frame->geometry() != m_fitted)
        return;
    frame->setGeometry(QRect(QPoint(0, 0), area->viewport()->size()));
    // Records the frame's actual geometry, so the next check compares against what the frame
    // really took.
    m_fitted = frame->geometry();
}

void Navigation::closeEvent(QCloseEvent* event)
{
    // The sources are closed before the base handler runs.
    Form_Unload();
    QWidget::closeEvent(event);
}

void Navigation::Form_Unload()
{
    m_memo->close();
    m_notes->close();
}
