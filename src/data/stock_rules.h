#pragma once

#include "data/recordset.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtGlobal>

class Database;

// The stock rule: a line counts when its document exists, is not cancelled and moves stock.
// StockFlow.LineCounts and StockFlow.LineDate carry that answer and the document's date
// (kept by triggers), so no balance joins the headers. Every figure goes through round2().

enum class DateLimit {
    None,    // every date
    Before,  // documents dated before the date (a balance brought forward)
    UpTo     // documents dated on or before the date (a closing balance)
};

struct StockScope {
    int location = 0;  // 0: every location
    DateLimit limit = DateLimit::None;
    QDate date;

    static StockScope before(const QDate& date, int location = 0)
    {
        return {location, DateLimit::Before, date};
    }
    static StockScope upTo(const QDate& date, int location = 0)
    {
        return {location, DateLimit::UpTo, date};
    }
    static StockScope at(int location) { return {location, DateLimit::None, {}}; }
};

enum class PerLocation { No, Yes };

// SQL text with the values of its placeholders, in order.
struct SqlFragment {
    QString sql;
    QVariantList params;
};

// The counted lines of a scope, as a condition on StockFlow under `alias`
// ("f.LineCounts = 1 AND f.LocationID = ? AND f.LineDate < ?").
SqlFragment countedLinesCondition(const StockScope& scope,
                                  const QString& alias = QStringLiteral("f"));
// The quantity on hand of a group of lines (an aggregate; empty quantities count as 0).
QString balanceExpression(const QString& alias = QStringLiteral("f"));
// Per-item balances of the counted lines: columns ItemCode, [LocationID,] Balance. Items without
// a counted line in the scope have no row. Join it to StockLevel3 by ItemCode.
SqlFragment balanceSubquery(const StockScope& scope, PerLocation perLocation = PerLocation::No);
// Where the counted quantities of a running-sum read are taken.
enum class Place {
    Every, // every location together
    One,   // one location, bound as a parameter
    Each   // the location `l.LocationID` of the query's row
};

// The counted lines dated before `limit` (exclusive; a null date: every line, undated ones
// too) of the item `i.ItemCode` of the query's row, read from the running sums of
// StockToDate: the row of the last month before the limit's month, plus the limit's month's
// own lines from StockFlow_Dated. `joins` are LEFT JOINs named after `as`, to follow
// FROM ... i (and, for Place::Each, the row source l); `lines`, `in` and `out` the number of
// lines and the unrounded sums of StockIn and StockOut (empty quantities as 0).
struct ToDateRead {
    QString joins;
    QVariantList params;
    QString lines;
    QString in;
    QString out;
};
ToDateRead toDateRead(const QString& as, const QDate& limit, Place place, int location = 0);

// Every location that has counted lines, as a WITH clause named `Places` (LocationID); for a
// single location `location`, that one.
SqlFragment placesInUse(int location = 0);

// Leaves out the non-stock items (category "Service") of StockLevel3 under `alias`.
QString stockItemCondition(const QString& alias = QStringLiteral("i"));
// The same rule over an item's CatID held in memory (NOCASE, a Null category is no stock item).
bool isStockItemCategory(const QVariant& catId);

// The quantity of one item on hand; null when the item has no counted line in the scope or
// belongs to the category "Service".
QVariant ItemBalance(const QString& itemCode, const StockScope& scope = {});
// Every stock item (category "Service" left out), ordered by ItemCode.
// PerLocation::No: one row per item of StockLevel3 (ItemCode, Balance), Balance null for an
// item without counted lines. PerLocation::Yes: one row per item and location that has counted
// lines (ItemCode, LocationID, Balance), ordered by ItemCode then LocationID.
Recordset ItemBalance(const StockScope& scope = {}, PerLocation perLocation = PerLocation::No);
// The query of that list, read from the running sums.
SqlFragment itemBalanceQuery(const StockScope& scope, PerLocation perLocation);

// The five stock-movement flags: 1 writes documents of the kind with invledger Yes.
struct StockFlags {
    quint8 InvIGP = 0;
    quint8 InvPB = 0;
    quint8 InvOGP = 0;
    quint8 InvDC = 0;
    quint8 InvSI = 0;
};

// Sets the flags for a movement code (11, 12, 13, 21, 22, 23) and returns true; any other code
// leaves them as they are and returns false.
bool StockMovementFlags(int code, StockFlags& flags);

// Which items a cost update recomputes.
enum class CostUpdate {
    Changed,  // those whose stock-in lines or catalogue row changed since the last update, and
              // those with lines that have come within `today` since; every item when no
              // update has run on this file yet
    All       // every item
};

// Rewrites ValuationCost2 of weighted-average items from the stock-in lines of opening
// balances, purchase bills, production notes and stock added that are not cancelled and dated
// up to `today`: the value over the quantity, whenever the quantity is above 0, else 0. Both
// forms write the same costs. One transaction; unchanged costs are not rewritten. Returns the
// number of items written.
int UpdateWeightedCosts(const QDate& today = QDate::currentDate(),
                        CostUpdate update = CostUpdate::Changed);

// The types whose stock-in lines enter the weighted cost.
QString weightedCostTypes();
// The statement that rewrites the costs: of every item, or of the items in CostChanges.
SqlFragment weightedCostUpdate(const QDate& today, CostUpdate update = CostUpdate::All);
