/*
 * Opens a second SQLite connection and starts an exclusive transaction on it; the destructor rolls
 * it back, closes it and restores the program connection's busy timeout.
 */
#include "support/database_lock.h"

#include "data/database.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The program's busy timeout (database.cpp), put back when the lock goes.
constexpr int ProgramBusyTimeoutMs = 5000;

} // namespace

DatabaseLock::DatabaseLock(const QString& path)
{
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &m_other), SQLITE_OK);
    // BEGIN EXCLUSIVE takes its lock when the statement runs, not at the first write.
    EXPECT_EQ(sqlite3_exec(m_other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(Database::instance().handle(), 0);
}

DatabaseLock::~DatabaseLock()
{
    sqlite3_exec(m_other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_other);
    sqlite3_busy_timeout(Database::instance().handle(), ProgramBusyTimeoutMs);
}
