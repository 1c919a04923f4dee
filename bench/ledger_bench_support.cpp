/*
 * Helpers shared by the ledger benchmarks. FirmCopy copies the cached generated firm into its own
 * temporary folder, opens that copy as the application's database and closes it when destroyed, so
 * a run never changes the cache. printPlan lists SQLite's plan rows, and firmItemCode turns an
 * index into an item code.
 */
#include "ledger_bench_support.h"

#include "data/database.h"
#include "data/recordset.h"
#include "data/schema.h"
#include "firm_generator.h"

#include <QFile>
#include <cstdio>

FirmCopy::FirmCopy()
{
    const QString path = m_dir.filePath(QStringLiteral("firm.db"));
    // If the folder could not be made or the copy failed, nothing is opened and isOpen stays
    // false.
    if (!m_dir.isValid() || !QFile::copy(cachedFirm(), path))
        return;
    openTarvixDatabase(path);
    m_open = true;
}

FirmCopy::~FirmCopy()
{
    // Closes the shared database even when the constructor never opened it.
    Database::instance().close();
}

void printPlan(const char* title, const QString& sql, const QVariantList& params)
{
    std::printf("-- %s\n", title);
    Recordset plan =
        Database::instance().query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
    for (plan.moveFirst(); !plan.eof(); plan.moveNext())
        std::printf("   %s\n", qPrintable(plan.text(QStringLiteral("detail"))));
}

QString firmItemCode(int n)
{
    // Each part is one-based and zero-padded. For example, 1234 gives 02, 03 and 0035, so
    // K02030035, and 0 gives K01010001.
    return QStringLiteral("K%1%2%3")
        .arg(n / 1000 + 1, 2, 10, QLatin1Char('0'))
        .arg(n / 100 % 10 + 1, 2, 10, QLatin1Char('0'))
        .arg(n % 100 + 1, 4, 10, QLatin1Char('0'));
}
