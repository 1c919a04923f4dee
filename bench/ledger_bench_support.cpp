#include "ledger_bench_support.h"

#include "firm_generator.h"

#include "data/database.h"
#include "data/recordset.h"
#include "data/schema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

QString cachedFirm()
{
    const QString folder = QStringLiteral(TARVIX_BENCH_CACHE);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/firm-schema%1-v2.db").arg(TarvixSchemaVersion);
    if (!QFile::exists(path)) {
        const QString part = path + QStringLiteral(".part");
        QFile::remove(part);
        QElapsedTimer timer;
        timer.start();
        generateFirm(part);
        Database::instance().close();
        QFile::rename(part, path);
        std::printf("generated %s in %.1f s\n", qPrintable(path), timer.elapsed() / 1000.0);
    }
    return path;
}

}  // namespace

FirmCopy::FirmCopy()
{
    const QString path = m_dir.filePath(QStringLiteral("firm.db"));
    if (!m_dir.isValid() || !QFile::copy(cachedFirm(), path))
        return;
    openTarvixDatabase(path);
    m_open = true;
}

FirmCopy::~FirmCopy()
{
    Database::instance().close();
}

void printPlan(const char* title, const QString& sql, const QVariantList& params)
{
    std::printf("-- %s\n", title);
    Recordset plan = Database::instance().query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
    for (plan.moveFirst(); !plan.eof(); plan.moveNext())
        std::printf("   %s\n", qPrintable(plan.text(QStringLiteral("detail"))));
}

QString firmItemCode(int n)
{
    return QStringLiteral("K%1%2%3")
        .arg(n / 1000 + 1, 2, 10, QLatin1Char('0'))
        .arg(n / 100 % 10 + 1, 2, 10, QLatin1Char('0'))
        .arg(n % 100 + 1, 4, 10, QLatin1Char('0'));
}
