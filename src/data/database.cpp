#include "data/database.h"

#include "data/number.h"
#include "data/recordset.h"
#include "data/text.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

// Carries the message, the SQLite result code and the failing SQL; what() returns the same
// message.
DbError::DbError(const QString& message, int code, const QString& sql)
    : std::runtime_error(message.toStdString()), m_message(message), m_code(code), m_sql(sql)
{
}

namespace {

// round2(x) or round2(x, places). A NULL x gives NULL, and places defaults to 2 when missing or
// NULL. The rounding itself is done by roundTo.
void sqlRound2(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    int places = 2;
    if (argc > 1 && sqlite3_value_type(argv[1]) != SQLITE_NULL)
        places = sqlite3_value_int(argv[1]);
    sqlite3_result_double(ctx, roundTo(sqlite3_value_double(argv[0]), places));
}

// The pattern is read once per statement while it stays the same (a bound value does).
struct CompiledPattern {
    // Built from the text of argument 1, the pattern.
    TextPattern pattern;
    // Reused by matchesUtf8 across rows, so each row does not allocate a new buffer.
    std::u32string scratch;
};

// matchesPattern(value, pattern) returns 1 or 0, or NULL when either argument is NULL. The
// compiled pattern is looked up as SQLite auxdata on argument 1 and built only when it is absent.
void sqlMatchesPattern(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto* compiled = static_cast<CompiledPattern*>(sqlite3_get_auxdata(ctx, 1));
    // Owns a newly built pattern until SQLite takes it, so an exception from matchesUtf8 still
    // frees it.
    std::unique_ptr<CompiledPattern> made;
    if (!compiled) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
        made.reset(new CompiledPattern{
            TextPattern(QString::fromUtf8(text, sqlite3_value_bytes(argv[1]))), {}});
        compiled = made.get();
    }
    const auto* value = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const bool matched =
        compiled->pattern.matchesUtf8(value, sqlite3_value_bytes(argv[0]), compiled->scratch);
    // Kept for the next row; SQLite may also drop it at once.
    if (made)
        sqlite3_set_auxdata(ctx, 1, made.release(),
                            [](void* p) { delete static_cast<CompiledPattern*>(p); });
    // Example: a row whose value matches yields 1 to SQL.
    sqlite3_result_int(ctx, matched ? 1 : 0);
}

// Creates the file with owner-only permissions before SQLite opens it.
bool createPrivateFile(const QString& path, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL makes the call fail if the file appeared in the meantime. Mode 0600 is further
    // reduced by the process umask, and errno's text goes to error.
    const int fd = ::open(native.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::close(fd);
    return true;
}

}  // namespace

// What says whether the database may have changed since a snapshot was read: this
// connection's writes (triggers' included), other connections' commits, schema changes.
struct Database::SharedSnapshots {
    struct Snapshot {
        QString sql;
        QVariantList params;
        Recordset rows;
    };
    // At most eight results are kept; the oldest is dropped first.
    static constexpr size_t Kept = 8;
    // -1 never equals a real counter, so the first sharedQuery always sets the stamp.
    std::array<qint64, 3> stamp{-1, -1, -1};
    std::vector<Snapshot> snapshots;
};

// Created on the first call and destroyed at program exit, when the destructor closes the
// connection.
Database& Database::instance()
{
    static Database db;
    return db;
}

Database::~Database()
{
    close();
}

// Closes any previous connection first. m_created tells whether this call made the file.
void Database::open(const QString& path)
{
    close();
    const QFileInfo info(path);
    m_created = !info.exists();
    if (m_created) {
        QString error;
        // Missing parent folders are created before the file.
        if (!info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath()))
            throw DbError(QStringLiteral("Cannot create the folder of the database %1.").arg(path));
        if (!createPrivateFile(path, &error))
            throw DbError(QStringLiteral("Cannot create the database %1: %2").arg(path, error));
    }
    sqlite3* db = nullptr;
    // Only the GUI thread uses the connection: no lock around every call of it.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // sqlite3_open_v2 can return a handle even when it fails. The handle is read for the message
    // and then closed.
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close(db);
        throw DbError(QStringLiteral("Cannot open the database %1: %2").arg(path, message), rc);
    }
    m_db = db;
    m_path = info.absoluteFilePath();
    // If configure fails, the connection is closed so m_db is not left half set up, and the error
    // is rethrown with the path.
    try {
        configure();
    } catch (const DbError& e) {
        close();
        throw DbError(QStringLiteral("Cannot open the database %1: %2").arg(path, e.message()),
                      e.code());
    }
}

void Database::configure()
{
    // Extended codes give finer error codes. The busy timeout retries a locked database for up to
    // 5000 ms before a statement fails.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 5000);
    // Reading the schema first makes a file that is not a database fail here, before any write.
    scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    // Sorts and automatic indexes of the large lists stay in memory instead of temporary files.
    // The file is not memory-mapped: a read error there would end the program instead of
    // failing one statement.
    executeScript(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; "
                                 "PRAGMA foreign_keys=OFF; PRAGMA temp_store=MEMORY;"));
    // round2 is registered once for one argument and once for two. Both are deterministic, so
    // SQLite may treat their results as fixed per input.
    for (int args : {1, 2}) {
        const int rc = sqlite3_create_function_v2(m_db, "round2", args,
                                                  SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                                  sqlRound2, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), rc);
    }
    const int rc = sqlite3_create_function_v2(m_db, "matchesPattern", 2,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              sqlMatchesPattern, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), rc);
}

// Kept statements are finalized before the handle closes. m_shared is reset so the snapshots of
// this file cannot serve another one.
void Database::close()
{
    if (!m_db)
        return;
    m_kept.clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_shared.reset();
    m_path.clear();
}

// Steps through every row and returns sqlite3_changes, the rows changed by the latest INSERT,
// UPDATE or DELETE.
int Database::execute(const QString& sql, const QVariantList& params)
{
    Statement st(*this, sql, params);
    while (st.step()) {
    }
    return sqlite3_changes(m_db);
}

// Runs one or more statements separated by semicolons, without parameters. SQLite's error text is
// copied, then freed with sqlite3_free.
void Database::executeScript(const QString& sql)
{
    if (!m_db)
        throw DbError(QStringLiteral("The database is not open."));
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw DbError(message, rc, sql);
    }
}

// Returns the first column of the first row. Both no row and a NULL column give an invalid
// QVariant, which is null.
QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    Statement st(*this, sql, params);
    return st.step() ? st.value(0) : QVariant();
}

Recordset Database::query(const QString& sql, const QVariantList& params)
{
    return Recordset::open(*this, sql, params);
}

Recordset Database::open(const QString& sql, const QVariantList& params, LockMode mode,
                         const QString& table)
{
    return Recordset::open(*this, sql, params, mode, table);
}

Recordset Database::sharedQuery(const QString& sql, const QVariantList& params)
{
    // Uncommitted changes may still roll back under a snapshot read inside a transaction.
    if (inTransaction())
        return query(sql, params);
    // Example: any write on this connection raises total_changes, so the next call empties the
    // list and queries again.
    const std::array<qint64, 3> stamp{sqlite3_total_changes(m_db),
                                      scalar(QStringLiteral("PRAGMA data_version")).toLongLong(),
                                      scalar(QStringLiteral("PRAGMA schema_version")).toLongLong()};
    if (!m_shared)
        m_shared = std::make_unique<SharedSnapshots>();
    if (m_shared->stamp != stamp) {
        m_shared->snapshots.clear();
        m_shared->stamp = stamp;
    }
    auto& snapshots = m_shared->snapshots;
    for (const SharedSnapshots::Snapshot& kept : snapshots) {
        // Matched on equal SQL text and equal parameters. Every caller gets its own clone().
        if (kept.sql == sql && kept.params == params)
            return kept.rows.clone();
    }
    Recordset rows = query(sql, params);
    // Example: with eight kept, a ninth distinct query drops the oldest one.
    if (snapshots.size() == SharedSnapshots::Kept)
        snapshots.erase(snapshots.begin());
    snapshots.push_back({sql, params, rows.clone()});
    return rows;
}

qint64 Database::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool Database::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

QString Database::keyColumn(const QString& table)
{
    Statement st(*this, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk = 1"),
                 {table});
    QString key = st.step() ? st.value(0).toString() : QString();
    if (st.step())  // a composite key: rows are reached by rowid
        key.clear();
    return key.isEmpty() ? QStringLiteral("rowid") : key;
}

// --- Statement -------------------------------------------------------------------------------

Statement::Statement(Database& db, const QString& sql, const QVariantList& params)
    : m_dbRef(db), m_sql(sql)
{
    // Refuses to prepare anything on a closed connection.
    if (!db.handle())
        throw DbError(QStringLiteral("The database is not open."), 0, sql);
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &m_stmt,
                                      nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    try {
        bindAll(params);
    } catch (...) {
        sqlite3_finalize(m_stmt);  // the destructor does not run for a failed constructor
        throw;
    }
}

// Finalizing also releases the statement from the connection, so close can finish.
Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

// Always throws, with SQLite's latest message for this connection, the code and the SQL.
void Statement::fail(int rc) const
{
    throw DbError(QString::fromUtf8(sqlite3_errmsg(m_dbRef.handle())), rc, m_sql);
}

// Binds one parameter, counted from 1. Null or invalid binds NULL, bool binds 0 or 1, integer
// types bind int64, floats bind double, dates bind ISO text, QByteArray binds a blob, and anything
// else binds its toString as text. SQLITE_TRANSIENT makes SQLite copy each temporary buffer before
// it goes out of scope.
void Statement::bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (value.isNull() || !value.isValid()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(m_stmt, index, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QDate: {
            const QByteArray text = dbDate(value.toDate()).toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            const QByteArray text = dbDateTime(value.toDateTime()).toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(m_stmt, index, bytes.constData(), int(bytes.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        fail(rc);
}

void Statement::bindAll(const QVariantList& params)
{
    // sqlite3_bind_parameter_count gives the largest parameter index. For example, SQL that uses
    // only ?3 takes exactly three values.
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (params.size() != expected)
        throw DbError(QStringLiteral("The statement takes %1 parameters, %2 were given.")
                          .arg(expected)
                          .arg(params.size()),
                      SQLITE_RANGE, m_sql);
    for (int i = 0; i < params.size(); ++i)
        bind(i + 1, params.at(i));
}

// Returns true while a row is available and false at the end; any other result throws through
// fail.
bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(rc);
}

// sqlite3_reset rewinds the statement, and clear_bindings sets every parameter to NULL. Reuse
// therefore needs bindAll again.
void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

// Converts by the column's storage class in the current row: integers to qlonglong, floats to
// double, text to QString, blobs to QByteArray, and NULL to an invalid QVariant.
QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
            sqlite3_column_bytes(m_stmt, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, column)),
                                   sqlite3_column_bytes(m_stmt, column)));
    default:
        return QVariant();
    }
}

// Returns above itself when its text equals the column. A string repeated from the row above then
// shares one QString instead of building a new one.
QVariant Statement::value(int column, const QVariant& above) const
{
    if (sqlite3_column_type(m_stmt, column) != SQLITE_TEXT ||
        above.typeId() != QMetaType::QString)
        return value(column);
    const QUtf8StringView text(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
                               sqlite3_column_bytes(m_stmt, column));
    if (QAnyStringView::equal(text, above.toString()))
        return above;
    return QVariant(text.toString());
}

// Text is handed to rows as UTF-8 bytes without building a QString; other types go through value.
int Statement::shareValue(int column, SharedRows& rows) const
{
    if (sqlite3_column_type(m_stmt, column) != SQLITE_TEXT)
        return rows.value(value(column));
    return rows.text({reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
                      size_t(sqlite3_column_bytes(m_stmt, column))});
}

// Keeps one prepared statement per distinct SQL text. A repeat is reset and rebound instead of
// prepared again, then stepped to the end.
void StatementCache::execute(const QString& sql, const QVariantList& params)
{
    auto& slot = m_statements[sql];
    if (slot) {
        slot->reset();
        slot->bindAll(params);
    } else {
        slot = std::make_unique<Statement>(m_db, sql, params);
    }
    while (slot->step()) {
    }
}

// Takes a kept statement for this SQL out of m_kept when one exists, so two live objects never
// share a statement. Otherwise it prepares a new one.
ReusedStatement::ReusedStatement(Database& db, const QString& sql, const QVariantList& params)
    : m_db(db), m_handle(db.handle()), m_sql(sql)
{
    const auto kept = db.m_kept.find(sql);
    if (kept == db.m_kept.end()) {
        m_statement = std::make_unique<Statement>(db, sql, params);
        return;
    }
    m_statement = std::move(kept->second);
    db.m_kept.erase(kept);
    m_statement->bindAll(params);
}

// Resets the statement and returns it to m_kept for the next use. If the connection was closed or
// replaced, it is finalized instead. try_emplace keeps an entry that was returned earlier and
// drops this one.
ReusedStatement::~ReusedStatement()
{
    m_statement->reset();
    // A statement of a connection closed meanwhile is finished here.
    if (m_db.handle() == m_handle)
        m_db.m_kept.try_emplace(m_sql, std::move(m_statement));
}

// --- Transaction -----------------------------------------------------------------------------

Transaction::Transaction(Database& db) : m_db(db)
{
    // Inside a transaction, the object nests as a savepoint named sp1, sp2 and so on from a
    // process-wide counter. Otherwise, BEGIN IMMEDIATE takes the write lock now, so a competing
    // writer is met here, after the busy timeout.
    if (db.inTransaction()) {
        static int counter = 0;
        m_savepoint = QStringLiteral("sp%1").arg(++counter);
        db.executeScript(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        db.executeScript(QStringLiteral("BEGIN IMMEDIATE"));
    }
}

// A Transaction destroyed without commit rolls back.
Transaction::~Transaction()
{
    if (m_open) {
        try {
            rollback();
        } catch (const DbError&) {
            // Nothing more can be done while unwinding; SQLite rolled back already.
        }
    }
}

void Transaction::commit()
{
    if (!m_open)
        return;
    // The outer level commits. A savepoint's RELEASE merges its changes into the enclosing
    // transaction.
    m_db.executeScript(m_savepoint.isEmpty() ? QStringLiteral("COMMIT")
                                             : QStringLiteral("RELEASE ") + m_savepoint);
    m_open = false;
}

void Transaction::rollback()
{
    if (!m_open)
        return;
    // m_open is cleared first, so a rollback that throws is not tried again by the destructor.
    m_open = false;
    if (m_savepoint.isEmpty()) {
        // SQLite can end a transaction by itself after some errors; ROLLBACK runs only while one
        // is still open.
        if (m_db.inTransaction())
            m_db.executeScript(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the changes but keeps the savepoint, and RELEASE then removes it.
        m_db.executeScript(QStringLiteral("ROLLBACK TO ") + m_savepoint +
                           QStringLiteral("; RELEASE ") + m_savepoint);
    }
}

// --- dates -----------------------------------------------------------------------------------

QString dbDate(const QDate& date)
{
    // An invalid date gives an empty string, which binds as empty text rather than NULL.
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString dbDateTime(const QDateTime& dateTime)
{
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                              : QString();
}

QDate fromDbDate(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // Only the first ten characters are parsed, so text with a time part yields its date.
    // Unreadable text gives an invalid QDate.
    return QDate::fromString(value.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}
