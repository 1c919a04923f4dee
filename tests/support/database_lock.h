#pragma once

#include <QString>

struct sqlite3;

// Another program holding the database: a second connection to the file keeps an exclusive
// lock (nobody else reads or writes) while the object lives. The program's own connection
// stops waiting for it meanwhile, so that a test sees "database is locked" at once.
class DatabaseLock {
public:
    explicit DatabaseLock(const QString& path);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

private:
    sqlite3* m_other = nullptr;
};
