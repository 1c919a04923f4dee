// Start-up to the login window on a large firm's database: opening the file (with the schema
// check and the orphan clean-up the login runs) and showing the login. The item list is not
// read here; the main window's timer loads it after login.

#include "app/application.h"
#include "app/login_form.h"
#include "data/database.h"
#include "firm_generator.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString g_path;

void BM_StartToLoginWindow(benchmark::State& state)
{
    for (auto _ : state) {
        if (!openDatabaseAtStart(g_path)) {
            state.SkipWithError("the database did not open");
            return;
        }
        auto* login = new LoginForm;
        login->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete login;
        Database::instance().close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToLoginWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    g_path = dir.filePath(QStringLiteral("firm.db"));
    if (!dir.isValid() || !QFile::copy(cachedFirm(), g_path))
        return 2;
    Database::instance().close();
    registerAllWindows(WindowRegistry::instance());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
