#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

class Database;

// The rows a new database ships with: document types, user rights with their names, help
// topics, currencies, the company row, the administrator, location 1, brand 1, the "Service"
// category and item, and the opening-balance document dated 1 January of `today`'s year.
// Runs inside the caller's transaction.
void insertShippedRows(Database& db, const QDate& today);

// Writes the empty opening-balance document: type 11, number 1, "Opening Balance", dated
// `openDate`, all 41 header columns (texts empty, amounts 0, Cancel and invledger No), and
// returns its TranNo. A new database ships it; the clearing of transactions writes it again.
qint64 writeOpeningDocument(Database& db, const QDate& openDate, int location, int user,
                            const QDateTime& now = QDateTime::currentDateTime());

struct ShippedRight {
    int id;
    const char* name;
};
// The 51 rights of the rights table, with the names the refusal message shows.
const std::vector<ShippedRight>& shippedRights();

struct CurrencyRow {
    QString country;
    QString currency;
    QString symbol;  // at most 3 characters
};
// One row per country known to Qt's locale data that has a currency, ordered by country.
std::vector<CurrencyRow> localeCurrencies();
