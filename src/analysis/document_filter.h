#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The choices of the analysis and report windows that narrow the documents listed: one party
// (its name as a LIKE pattern: % and _ keep their meaning, letters compare without regard to
// case; with `partyWildcards` a TextPattern, where *, ?, # and [...] keep theirs too), one
// employee, one period. An option not chosen adds nothing.
struct DocumentFilter {
    bool party = false;
    QString partyText;
    bool partyWildcards = false;
    bool employee = false;
    QVariant empId;
    bool period = false;
    QDate from;
    QDate to;

    // The conditions on the Transactions row under `alias`, each beginning with " AND ", the
    // values appended to `params` (everything typed reaches the database as a parameter).
    QString sql(const QString& alias, QVariantList& params) const;
};

// Which documents one side of the analyses and reports counts.
struct TradeSide {
    int sideCode;          // SaleOrPurchase: 1 purchase, 3 sale
    int invoiceType;       // 22 or 32
    int returnType;        // 25 or 35
    int taxType;           // 21 or 31: counted by the item analyses only
    const char* inColumn;  // the line column an invoice line's quantity stands in
    const char* outColumn; // the one a return line's quantity stands in
    bool purchase() const { return sideCode == 1; }
};

const TradeSide& purchaseSide();
const TradeSide& saleSide();
