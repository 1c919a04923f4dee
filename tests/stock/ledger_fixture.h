#pragma once

#include "data/database.h"
#include "data/recordset.h"
#include "stock/ledger_query.h"
#include "support/temp_database.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

// A small firm for the ledger, balance and bin-card tests: two locations, items in two
// categories, and documents of several kinds for item A0001.
class LedgerFixture : public ::testing::Test {
protected:
    TempDatabase temp;
    Database& db = temp.db();

    static QDate day(int d) { return QDate(2024, 1, d); }

    void SetUp() override
    {
        db.execute("INSERT INTO StockLocation (LocationID, LocationName, Description) VALUES (2, "
                   "'Shop', '')");
        temp.addItem("A0001", true, "TST", 2.5);
        temp.addItem("A0002", true, "TST", 4);
        temp.addItem("B0001", false, "OTH", 10);
    }

    // The ledger kinds of A0001; the order of the calls is the entry order.
    void addLedgerDocuments()
    {
        temp.addDocument(11, day(1), {{"A0001", 10.0, {}, {}}}); // number 2: the shipped one is 1
        temp.addDocument(45, day(5), {{"A0001", 5.0, {}, {}}});
        temp.addDocument(92, day(5), {{"A0001", 100.0, {}, {}}}, false, /*invledger*/ true);
        temp.addDocument(45, day(6), {{"A0001", 50.0, {}, {}}}, /*cancel*/ true);
        temp.addDocument(47, day(10), {{"A0001", {}, 3.0, {}}});
        // A transfer: out of location 1, into location 2.
        temp.addDocument(43, day(12), {{"A0001", {}, 2.0, {}, 1}, {"A0001", 2.0, {}, {}, 2}});
        temp.addDocument(99, day(15), {{"A0001", 1.0, {}, {}}});
        // Entered later but dated earlier: listed by date, then entry order on the same day.
        temp.addDocument(45, day(5), {{"A0001", 0.5, {}, {}}});
    }

    // A ledger choice: a period when `from` is given, one location when `location` is.
    static LedgerChoice choose(const QString& code, QDate from = {}, QDate to = {},
                               int location = 0)
    {
        LedgerChoice choice;
        choice.itemCode = code;
        choice.period = from.isValid();
        choice.from = from;
        choice.to = to;
        choice.location = location;
        return choice;
    }
    static BinSelection bins(BinSelection::Kind kind, const QString& value = {},
                             const QString& from = {}, const QString& to = {})
    {
        BinSelection selection;
        selection.kind = kind;
        selection.value = value;
        selection.codeFrom = from;
        selection.codeTo = to;
        return selection;
    }

    static QStringList column(Recordset rs, const QString& field, const QString& format = {});
};
