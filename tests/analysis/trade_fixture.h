#pragma once

#include "support/message_double.h"
#include "support/temp_database.h"

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

class DataGrid;

// A stand-in for a document window that the analyses open by name: it records the document
// its LoadDocument was asked to show.
class DocumentStub : public QWidget {
    Q_OBJECT
public:
    // Like a real document window, one made for a drill-down shows its document at once.
    DocumentStub();
    Q_INVOKABLE void LoadDocument();
    QList<qint64> loaded;
};

// A small trading firm: items of two categories (one never traded, one category empty), two
// employees, and purchase bills, returns, sale invoices and sale returns, among them the tax
// kinds, cancelled documents, a document kept out of the ledgers and one of another year.
// The administrator is logged in, the shared item list loaded and every message recorded.
class TradeFixture : public ::testing::Test {
protected:
    TempDatabase temp;
    Database& db = temp.db();
    MessageDouble messages;

    struct Line {
        const char* code;
        double quantity;
        double rate;
        double discount = 0;
    };
    struct Doc {
        int type;
        int docNo;
        QDate date;
        const char* party;
        const char* address;
        const char* d1;
        int empId;
        std::vector<Line> lines;
        double discount = 0;
        double carriage = 0;
        double tax = 0;
        bool cancel = false;
        bool invledger = false;
    };

    void SetUp() override;
    void TearDown() override;

    // Writes a document as the bill, invoice and return windows write it: the quantity in
    // StockIn or StockOut by kind, amounts positive, tramount the line values less the
    // discount plus carriage and tax.
    qint64 addDoc(const Doc& doc);
    qint64 tranNo(int type, int docNo);
    void addTradeDocuments();
    // Logs in an operator (user 2) refused the rights given.
    void logInOperatorRefused(std::initializer_list<int> rights);
    // Stand-ins registered for the named windows.
    void registerStubs(std::initializer_list<const char*> names);
    DocumentStub* stub(const char* name) const;

    static QDate day(int month, int d) { return QDate(2024, month, d); }
    static QStringList gridColumn(const DataGrid& grid, int col);
};
