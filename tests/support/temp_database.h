#pragma once

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <vector>

class Database;

// One line of a test document. A null quantity is written as Null (no default).
struct TestLine {
    QString itemCode;
    QVariant stockIn;
    QVariant stockOut;
    QVariant itemValue;
    int location = 0;  // 0: the document's location
};

// A Tarvix database made by the program's own code in a temporary folder, opened as the
// process's database; closed and removed when the object goes.
class TempDatabase {
public:
    TempDatabase();
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    Database& db();

    // A document header with its lines in one transaction; returns its TranNo. DocNo 0 takes
    // the next number of the type.
    qint64 addDocument(int tranType, const QDate& date, const std::vector<TestLine>& lines,
                       bool cancel = false, bool invledger = false, int location = 1,
                       int docNo = 0);
    // A stock item in the category "TST" (made on first use); weighted average by default.
    void addItem(const QString& itemCode, bool weighted = true,
                 const QString& catId = QStringLiteral("TST"), double valuationCost = 0);

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A test fixture over a fresh temporary database.
class TempDatabaseTest : public ::testing::Test {
protected:
    TempDatabase temp;
    Database& db = temp.db();
};
