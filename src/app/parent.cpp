#include "app/parent.h"

#include "app/navigation.h"
#include "data/database.h"
#include "data/settings.h"
#include "data/stock_rules.h"
#include "documents/document_party_lookup.h"
#include "ui/data_source.h"
#include "ui/message_service.h"
#include "ui/one_shot_timer.h"
#include "ui/rights.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QTimer>

namespace {

Parent* s_instance = nullptr;
std::optional<int> s_screenWidth;

// The narrowest screen the windows are laid out for: 1000 pixels.
constexpr int MinimumScreenTwips = 15000;

const QString NavigationName = QStringLiteral("Navigation");

QString operatorColumn(int user)
{
    return user >= 2 && user <= 10 ? QStringLiteral("Operator%1").arg(user - 1) : QString();
}

}  // namespace

Parent::Parent(QWidget* parent) : QMainWindow(parent)
{
    s_instance = this;
    AppState::instance().reset();
    setObjectName(QStringLiteral("Parent"));
    setAttribute(Qt::WA_DeleteOnClose);

    MDIArea = new QMdiArea(this);
    MDIArea->setObjectName(QStringLiteral("MDIArea"));
    // A window larger than a shrunken main window stays within reach.
    MDIArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MDIArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(MDIArea);
    WindowRegistry::instance().setMdiArea(MDIArea);

    InvTimer = new OneShotTimer(1000, this);
    InvTimer->setObjectName(QStringLiteral("InvTimer"));
    connect(InvTimer, &OneShotTimer::Timer, this, &Parent::InvTimer_Timer);
    CostTimer = new OneShotTimer(100, this);
    CostTimer->setObjectName(QStringLiteral("CostTimer"));
    connect(CostTimer, &OneShotTimer::Timer, this, &Parent::CostTimer_Timer);

    AppState& state = AppState::instance();
    state.registerTimer(QStringLiteral("InvTimer"), [this] { InvTimer->setEnabled(true); });
    state.registerTimer(QStringLiteral("CostTimer"), [this] { CostTimer->setEnabled(true); });
    state.registerTimer(QStringLiteral("TodayTimer"), [this] { enableTodayTimer(); });

    buildRightControls();
    buildMenus();
}

Parent::~Parent()
{
    MDIForm_Unload();
    AppState& state = AppState::instance();
    for (const char* timer : {"InvTimer", "CostTimer", "TodayTimer"})
        state.unregisterTimer(QString::fromLatin1(timer));
    if (s_instance == this)
        s_instance = nullptr;
}

Parent* Parent::instance()
{
    return s_instance;
}

void Parent::setScreenWidthOverride(std::optional<int> pixels)
{
    s_screenWidth = pixels;
}

// The rights controls sit on a strip that is never shown; they hold the last right looked up.
void Parent::buildRightControls()
{
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("RightStrip"));
    strip->hide();
    RightRst = new DataSource(this);
    RightRst->setObjectName(QStringLiteral("RightRst"));
    RightOpt = new QCheckBox(strip);
    RightOpt->setObjectName(QStringLiteral("RightOpt"));
    RightType = new QLineEdit(strip);
    RightType->setObjectName(QStringLiteral("RightType"));
}

void Parent::MDIForm_Load()
{
    NOLMconn = &Database::instance();
    NOLMconnShape = NOLMconn;

    RightRst->setRecordSource(QStringLiteral("SELECT * FROM userrights WHERE RightID = ?"), {2});
    const QString column = operatorColumn(NOLMUser);
    if (!column.isEmpty())
        RightRst->bind(RightOpt, column);
    RightRst->bind(RightType, QStringLiteral("RightType"));

    NOLMWelcome = true;
    if (NOLMUser != 1) {
        NOLMWelcome = !RightRefused(2);
        try {
            RightRst->refresh();
        } catch (const DbError&) {
            // The strip only mirrors the row; the answer above stands.
        }
    }

    loadNavigation();
    ExitOpt = false;
    checkScreenWidth();
    InvTimer->setEnabled(true);
}

void Parent::checkScreenWidth()
{
    int pixels = 0;
    if (s_screenWidth)
        pixels = *s_screenWidth;
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        pixels = screen->geometry().width();
    else
        return;
    if (pixelsToTwips(pixels) < MinimumScreenTwips)
        Messages::information(
            QStringLiteral("It has been detected that your screen resolution has been set lesser than "
                           "the minimum requirement for Tarvix. The minimum screen display settings "
                           "requirement for this software is 1024 X 768 . Kindly reset your display "
                           "settings for proper visibility."),
            QStringLiteral("Screen Display Resolution"), this);
}

// Loads the welcome panel and shows it only to a user who may see it; a panel refused to the
// user stays loaded, hidden, so that its count and search box exist.
Navigation* Parent::loadNavigation()
{
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.isRegistered(NavigationName))
        return nullptr;
    m_navigation = registry.activate<Navigation>(NavigationName);
    if (m_navigation && !NOLMWelcome) {
        QWidget* frame = m_navigation->parentWidget();
        (frame ? frame : m_navigation.data())->hide();
    }
    return m_navigation;
}

void Parent::showWelcomeScreen()
{
    if (!m_navigation) {
        loadNavigation();
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(m_navigation->parentWidget())) {
        sub->show();
        m_navigation->show();
        if (sub->isMinimized())
            sub->showNormal();
        MDIArea->setActiveSubWindow(sub);
    } else {
        m_navigation->show();
        m_navigation->raise();
    }
}

void Parent::enableTodayTimer()
{
    if (m_closing || m_unloaded)
        return;
    Navigation* panel = m_navigation ? m_navigation.data() : loadNavigation();
    if (panel)
        panel->TodayTimer->setEnabled(true);
}

void Parent::InvTimer_Timer()
{
    try {
        InvListRst.load();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Open"), this);
    }
    // The whole party list into the shared snapshot as well, in an event of its own, so that
    // the first party window opens on it. A failure is the window's to tell when it reads.
    QTimer::singleShot(0, this, [] {
        try {
            DocumentPartyLookup::parties(QString());
        } catch (const DbError&) {
        }
    });
}

void Parent::CostTimer_Timer()
{
    try {
        UpdateWeightedCosts();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
    }
}

bool Parent::MDIForm_QueryUnload()
{
    if (ExitOpt)
        return true;
    switch (Messages::askYesNoCancel(QStringLiteral("Do you want to save back-up of your data?"),
                                     QStringLiteral("Back-Up Confirmation"), this)) {
    case Messages::Yes:
        // Without a back-up program there is nothing to wait for: say so, then close.
        return startBackupProgram() || InstallSettings().backupProgram().isEmpty();
    case Messages::No:
        return true;
    default:
        return false;
    }
}

// Starts the installation's back-up program on the database file; a program that is not set
// or does not start is reported and false returned.
bool Parent::startBackupProgram()
{
    const QString program = InstallSettings().backupProgram();
    if (program.isEmpty()) {
        Messages::information(QStringLiteral("No back-up program is set for this installation."),
                              QStringLiteral("Cannot Start Back-Up"), this);
        return false;
    }
    if (QProcess::startDetached(program, {Database::instance().path()}))
        return true;
    Messages::information(QStringLiteral("The back-up program %1 could not be started.").arg(program),
                          QStringLiteral("Cannot Start Back-Up"), this);
    return false;
}

bool Parent::closeChildWindows()
{
    const QList<QMdiSubWindow*> children = MDIArea->subWindowList();
    for (QMdiSubWindow* child : children) {
        if (!child->close())
            return false;
    }
    return true;
}

void Parent::closeEvent(QCloseEvent* event)
{
    if (!MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    // Child windows closing start the welcome panel's refresh; it must not come back now.
    m_closing = true;
    if (!closeChildWindows()) {
        m_closing = false;
        event->ignore();
        return;
    }
    MDIForm_Unload();
    event->accept();
}

void Parent::MDIForm_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    InvTimer->setEnabled(false);
    CostTimer->setEnabled(false);
    RightRst->close();
    if (InvListRst.isOpen())
        InvListRst.close();
    NOLMconn = nullptr;
    NOLMconnShape = nullptr;
}
