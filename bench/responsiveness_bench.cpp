// How long the event loop stays blocked while the windows open on the large firm, with nothing
// changed since the last cost update: each document window, the balances window and the ledger
// are opened through the registry as the menus open them, and the loop then runs long enough for
// the timers they start (CostTimer, 100 ms) to fire. A 1 ms timer records the longest interval
// between its ticks; the aim is under 100 ms for every window. Beside it: the cost update of the
// same state called directly, and its query plan.

#include "app/application.h"
#include "app/login_form.h"
#include "app/parent.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/stock_rules.h"
#include "documents/document_party_lookup.h"
#include "documents/document_types.h"
#include "firm_generator.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/message_service.h"
#include "ui/modal_runner.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double BlockLimitMs = 100.0;

// The longest times between two ticks of a 1 ms timer while `action` runs from the event loop
// and the loop then goes on for `settleMs` (the windows' own timers fire within it): the block
// that holds the action itself, and the longest one after it.
struct Blocks {
    double action = 0;
    double after = 0;
    double longest() const { return std::max(action, after); }
};

Blocks longestBlocks(const std::function<void()>& action, int settleMs)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 actionEnd = -1;
    Blocks blocks;
    const auto gap = [&](qint64 now) {
        const double ms = (now - last) / 1e6;
        double& slot = actionEnd >= 0 && last >= actionEnd ? blocks.after : blocks.action;
        slot = std::max(slot, ms);
        last = now;
    };
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] { gap(clock.nsecsElapsed()); });
    QEventLoop loop;
    QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, [&] {
        action();
        gap(clock.nsecsElapsed());
        actionEnd = last;
    });
    clock.start();
    tick.start();
    loop.exec();
    tick.stop();
    gap(clock.nsecsElapsed());
    return blocks;
}

double elapsedMs(const std::function<void()>& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return clock.nsecsElapsed() / 1e6;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void report(const QString& what, const Blocks& blocks)
{
    std::printf("%-36s longest block %7.1f ms (opening %7.1f, then %6.1f)%s\n", qPrintable(what),
                blocks.longest(), blocks.action, blocks.after,
                blocks.longest() > BlockLimitMs ? "   OVER 100 ms" : "");
    std::fflush(stdout);
}

// The document windows the menus open (every registered window that shows documents).
QStringList documentWindows()
{
    QStringList names;
    for (const DocumentWindowEntry& entry : DocumentWindowMap())
        names << QString::fromLatin1(entry.window);
    names << QStringLiteral("PurchaseOrders") << QStringLiteral("SaleOrders")
          << QStringLiteral("BillofMaterial") << QStringLiteral("Production");
    names.removeDuplicates();
    const WindowRegistry& registry = WindowRegistry::instance();
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const QString& name) { return !registry.isRegistered(name); }),
                names.end());
    return names;
}

// Opens the window through the registry, lets its timers fire, closes it again.
void measureWindow(const QString& name, const QString& label, const std::function<void()>& before)
{
    WindowRegistry& registry = WindowRegistry::instance();
    // Nothing has changed since the last cost update.
    UpdateWeightedCosts();
    if (before)
        before();
    report(label, longestBlocks([&] { registry.activate(name); }, 400));
    registry.close(name);
    flushDeletes();
}

void printPlan(const QString& sql, const QVariantList& params)
{
    Recordset plan = Database::instance().query("EXPLAIN QUERY PLAN " + sql, params);
    for (plan.moveFirst(); !plan.eof(); plan.moveNext())
        std::printf("   %s\n", qPrintable(plan.text("detail")));
}

void printCostUpdateBeside()
{
    UpdateWeightedCosts();
    double best = 1e9;
    for (int run = 0; run < 20; ++run)
        best = std::min(best, elapsedMs([] { UpdateWeightedCosts(); }));
    std::printf("cost update, nothing changed (direct call): %.3f ms\n", best);
    const SqlFragment changed = weightedCostUpdate(QDate::currentDate(), CostUpdate::Changed);
    std::printf("-- its statement when items have changed\n");
    printPlan(changed.sql, changed.params);
}

// The party drop-down's whole list, as every party window opens on it, and its plan: read in
// the party index's order, no sort.
void printPartyListBeside()
{
    Database& db = Database::instance();
    const QString sql = QStringLiteral(
        "SELECT Text1, Text2, Text3, Text4, Text5 FROM Transactions GROUP BY Text1, Text2, Text3, "
        "Text4, Text5 HAVING Text1 IS NOT NULL OR Text2 IS NOT NULL OR Text3 IS NOT NULL OR Text4 "
        "IS NOT NULL OR Text5 IS NOT NULL ORDER BY Text1, Text2, Text3, Text4, Text5");
    double best = 1e9;
    int rows = 0;
    for (int run = 0; run < 5; ++run)
        best = std::min(best, elapsedMs([&] { rows = db.query(sql).recordCount(); }));
    std::printf("party list read (%d parties): %.1f ms; shared snapshot: %.3f ms\n", rows, best,
                elapsedMs([] { DocumentPartyLookup::parties(QString()); }));
    std::printf("-- its plan\n");
    printPlan(sql, {});
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("firm.db"));
    if (!dir.isValid() || !QFile::copy(cachedFirm(), path))
        return 2;
    Database::instance().close();
    if (!openDatabaseAtStart(path))
        return 2;
    // The generated firm has never had a cost update: the first one (every item) is done before
    // the login, so that the login and every window start from the state the issue is about.
    const double firstUpdate = elapsedMs([] { UpdateWeightedCosts(); });
    std::printf("first cost update (every item, before the login): %.1f ms\n", firstUpdate);
    registerAllWindows(WindowRegistry::instance());
    Parent::setScreenWidthOverride(1024);
    // A message or a modal window would stop the run: each is told and answered at once.
    Messages::setHandler([](Messages::Kind, const QString& text, const QString& title) {
        std::printf("message \"%s\": %s\n", qPrintable(title), qPrintable(text));
        return Messages::No;
    });
    ModalRunner::setHandler([](QDialog& dialog) {
        std::printf("modal window %s\n", qPrintable(dialog.objectName()));
        return int(QDialog::Rejected);
    });
    // The welcome panel's refresh after a window closes is not part of opening one.
    const auto withoutTodayTimer = [] { AppState::instance().unregisterTimer("TodayTimer"); };

    // The login: the main window, the welcome panel and the item list (InvTimer, 1 s later).
    auto* login = new LoginForm;
    login->show();
    login->UserCombo->setBoundValue(1);
    // Long enough for the item list and the party list read after it, once the login is done.
    const Blocks loginBlocks = longestBlocks([login] { login->OkBttn->click(); }, 3000);
    if (!Parent::instance())
        return 3;
    report(QStringLiteral("login (main window, item list)"), loginBlocks);
    withoutTodayTimer();
    flushDeletes();

    printCostUpdateBeside();
    printPartyListBeside();
    for (const QString& name : documentWindows())
        measureWindow(name, name, {});
    measureWindow(QStringLiteral("InventoryBalances"), QStringLiteral("InventoryBalances"), {});
    measureWindow(QStringLiteral("InventoryLedgers"), QStringLiteral("InventoryLedgers"), {});
    // The ledger as the balances window opens it, for one item.
    measureWindow(QStringLiteral("InventoryLedgers"),
                  QStringLiteral("InventoryLedgers (item handed over)"), [] {
                      AppState& state = AppState::instance();
                      state.BalCodeRef = QStringLiteral("K01010001");
                      state.BOpen = true;
                  });

    Parent::instance()->ExitOpt = true;
    delete Parent::instance();
    flushDeletes();
    Messages::setHandler(nullptr);
    ModalRunner::setHandler(nullptr);
    Database::instance().close();
    return 0;
}
