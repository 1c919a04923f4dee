#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <stdexcept>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
class Recordset;
class SharedRows;
class Statement;
enum class LockMode;

// A failed database call: carries SQLite's own message (and the statement, for the log).
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, int code = 0, const QString& sql = {});
    QString message() const { return m_message; }
    int code() const { return m_code; }
    QString sql() const { return m_sql; }

private:
    QString m_message;
    int m_code;
    QString m_sql;
};

// Why a save by key wrote nothing: the document it edits was deleted meanwhile (by another
// window, or the clearing of transactions).
inline const QString DocumentGoneText =
    QStringLiteral("The document being edited no longer exists. It may have been deleted.");

// The process's one connection. Every connection the windows name (the login's, each
// data control's, NOLMconn, NOLMconnShape) is this handle.
class Database {
public:
    static Database& instance();

    // Opens the file (creating it when missing, with mode 0600) and sets the connection up.
    // Throws DbError naming the path when the file cannot be opened or is no database.
    // The schema and shipped rows are the business of openTarvixDatabase() (schema.h).
    void open(const QString& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    sqlite3* handle() const { return m_db; }
    // True when open() created the file (fresh database with its shipped rows).
    bool wasCreated() const { return m_created; }

    // Runs one statement with bound parameters; returns the number of changed rows.
    int execute(const QString& sql, const QVariantList& params = {});
    // Runs several statements without parameters (schema scripts).
    void executeScript(const QString& sql);
    // First column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // A client-side snapshot of the rows. For the write modes give the table written to.
    Recordset query(const QString& sql, const QVariantList& params = {});
    Recordset open(const QString& sql, const QVariantList& params, LockMode mode,
                   const QString& table);
    // The snapshot of query(), read once and handed to every caller (each with a cursor of
    // its own) while nothing in the database has changed since: no write on this connection,
    // no commit of another, no change of the schema. Inside a transaction it is query().
    Recordset sharedQuery(const QString& sql, const QVariantList& params = {});

    qint64 lastInsertId() const;
    bool inTransaction() const;

    // The key column of a table (its declared primary key, or "rowid").
    QString keyColumn(const QString& table);

private:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void configure();
    friend class ReusedStatement;
    struct SharedSnapshots;

    sqlite3* m_db = nullptr;
    // Statements kept prepared by their text (ReusedStatement); finished before the close.
    std::unordered_map<QString, std::unique_ptr<Statement>> m_kept;
    std::unique_ptr<SharedSnapshots> m_shared;
    QString m_path;
    bool m_created = false;
};

// A prepared statement with bound parameters, finished when it goes out of scope.
class Statement {
public:
    Statement(Database& db, const QString& sql, const QVariantList& params = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QVariant& value);  // 1-based
    void bindAll(const QVariantList& params);
    bool step();  // true while a row is available
    void reset();
    int columnCount() const;
    QString columnName(int column) const;
    QVariant value(int column) const;
    // The same; a text equal to `above` (the column's value in the row before) comes back as
    // `above` itself, shared rather than copied again.
    QVariant value(int column, const QVariant& above) const;
    // The value into `rows`, a text shared with those spelt alike; its index there.
    int shareValue(int column, SharedRows& rows) const;

private:
    [[noreturn]] void fail(int rc) const;

    Database& m_dbRef;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
};

// Prepared statements kept by their text, for a run of many writes of the same shape (a batch).
class StatementCache {
public:
    explicit StatementCache(Database& db) : m_db(db) {}
    void execute(const QString& sql, const QVariantList& params);

private:
    Database& m_db;
    std::unordered_map<QString, std::unique_ptr<Statement>> m_statements;
};

// A query run again and again with other values (one item's ledger after another): its
// statement stays prepared on the connection, is bound to `params` here and is reset when this
// goes out of scope, so that no read stays open. A second use of the same text while the first
// is running gets a statement of its own.
class ReusedStatement {
public:
    ReusedStatement(Database& db, const QString& sql, const QVariantList& params = {});
    ~ReusedStatement();
    ReusedStatement(const ReusedStatement&) = delete;
    ReusedStatement& operator=(const ReusedStatement&) = delete;
    Statement& operator*() const { return *m_statement; }
    Statement* operator->() const { return m_statement.get(); }

private:
    Database& m_db;
    sqlite3* m_handle;
    QString m_sql;
    std::unique_ptr<Statement> m_statement;
};

// BEGIN IMMEDIATE … COMMIT; rolls back when left without commit(). Nested use becomes a
// savepoint so that a helper may open its own transaction inside a caller's.
class Transaction {
public:
    explicit Transaction(Database& db = Database::instance());
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();

private:
    Database& m_db;
    QString m_savepoint;
    bool m_open = true;
};

// Dates and date-times as the database stores them.
QString dbDate(const QDate& date);
QString dbDateTime(const QDateTime& dateTime);
QDate fromDbDate(const QVariant& value);
