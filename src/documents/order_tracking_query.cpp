#include "documents/order_tracking_query.h"

#include "data/database.h"
#include "data/number.h"
#include "data/text.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

QString typeList(const QList<int>& types)
{
    QStringList codes;
    for (int type : types)
        codes << QString::number(type);
    return codes.join(QLatin1Char(','));
}

} // namespace

OrderTrackingQueries orderTrackingQueries(const OrderTrackingKind& kind,
                                          const OrderTrackingFilter& filter)
{
    const QString& ref = kind.deliveryRefColumn;
    QString ordered = QStringLiteral("t.Cancel = 0 AND t.TranType = %1").arg(kind.orderType);
    // Only deliveries that name an order are read: most of a firm's documents name none.
    QString supplied = QStringLiteral("t.Cancel = 0 AND t.invledger = 0 AND t.TranType IN (%1) "
                                      "AND t.%2 IN (SELECT %3 FROM Transactions t "
                                      "WHERE t.Cancel = 0 AND t.TranType = %4)")
                           .arg(typeList(kind.deliveryTypes), ref, kind.orderRefExpr)
                           .arg(kind.orderType);
    QVariantList orderedParams;
    QVariantList suppliedParams;
    if (!kind.linesWithoutItem) {
        ordered += QStringLiteral(" AND f.ItemCode <> ''");
        supplied += QStringLiteral(" AND f.ItemCode <> ''");
    }
    // The item code is matched as a value (the column folds case), never as a pattern.
    if (filter.byItem) {
        ordered += QStringLiteral(" AND f.ItemCode = ?");
        supplied += QStringLiteral(" AND f.ItemCode = ?");
        orderedParams << filter.itemCode;
        suppliedParams << filter.itemCode;
    }
    if (filter.byOrder) {
        ordered += QStringLiteral(" AND %1 = ?").arg(kind.orderRefExpr);
        supplied += QStringLiteral(" AND t.%1 = ?").arg(ref);
        orderedParams << filter.orderRef;
        suppliedParams << filter.orderRef;
    }
    const QString lines =
        QStringLiteral(" FROM Transactions t JOIN StockFlow f ON f.TranNo = t.TranNo WHERE ");
    return {{QStringLiteral("SELECT t.TranNo, %1, t.TranDate, t.text1, f.Serial, f.ItemCode, "
                            "f.ItemName, f.%2")
                     .arg(kind.orderRefExpr, kind.quantityColumn) +
                 lines + ordered,
             orderedParams},
            {QStringLiteral("SELECT t.TranNo, t.%1, t.text1, f.ItemCode, f.%2")
                     .arg(ref, kind.quantityColumn) +
                 lines + supplied,
             suppliedParams}};
}

namespace {

// Values compare as SQLite orders them: Null first, then numbers, then text (the codes
// folded as their column does, the other texts as they are).
int typeRank(const QVariant& v)
{
    return !v.isValid() ? 0 : (v.typeId() == QMetaType::QString ? 2 : 1);
}

int compareValues(const QVariant& a, const QVariant& b, bool noCase = false)
{
    const int ra = typeRank(a);
    const int rb = typeRank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 0)
        return 0;
    if (ra == 1) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const QString& x = *static_cast<const QString*>(a.constData());
    const QString& y = *static_cast<const QString*>(b.constData());
    return noCase ? compareNoCase(x, y) : x.compare(y);
}

// A value reduced to what the list's order looks at without regard to case, worked out once
// per order rather than in every comparison of the sort.
struct FoldedValue {
    explicit FoldedValue(const QVariant& v) : type(typeRank(v))
    {
        if (type == 1)
            number = v.toDouble();
        else if (type == 2)
            text = foldNoCase(*static_cast<const QString*>(v.constData()));
    }

    int compare(const FoldedValue& other) const
    {
        if (type != other.type)
            return type < other.type ? -1 : 1;
        if (type == 1)
            return number < other.number ? -1 : (number > other.number ? 1 : 0);
        return type == 2 ? text.compare(other.text) : 0;
    }

    int type;
    double number = 0;
    QString text;
};

// What every line of one order shares, read once.
struct OrderHeader {
    QVariant ref;
    QVariant date;
    QVariant party;
    int rank = 0; // of (party, reference) in the list's order: equal pairs share a rank
};

// An order's party and reference as the list orders them, and the order they stand for.
struct HeaderKey {
    FoldedValue party;
    FoldedValue ref;
    int header;
};

struct OrderLine {
    int header = 0;
    QVariant serial;
    QVariant code;
    QVariant name;
    double ordered = 0;
};

// A line's place in the list: party and reference (by rank), then the line number; the rest
// of the group (item, name, date) only decides between lines that tie.
struct Place {
    int rank;
    int serialType;
    double serial;
    int line;
};

// The order lines of the list, grouped as the list shows them: each group is one order
// reference, party, date, line number and item (two orders of a party under one reference
// and date add up line by line).
class OrderedLines {
public:
    explicit OrderedLines(const SqlFragment& query)
    {
        Statement st(Database::instance(), query.sql, query.params);
        qint64 tranNo = 0;
        while (st.step()) {
            const qint64 next = st.value(0).toLongLong();
            if (headers.empty() || next != tranNo) {
                tranNo = next;
                headers.push_back({st.value(1), st.value(2), st.value(3)});
            }
            lines.push_back({int(headers.size()) - 1, st.value(4), st.value(5), st.value(6),
                             st.value(7).toDouble()});
        }
        rankHeaders();
        group();
    }

    std::vector<OrderHeader> headers;
    std::vector<OrderLine> lines;
    // The first line of each group in list order, with the group's ordered quantity.
    std::vector<std::pair<int, double>> groups;
    int ranks = 0;

    const OrderHeader& headerOf(int line) const
    {
        return headers[size_t(lines[size_t(line)].header)];
    }

private:
    void rankHeaders()
    {
        std::vector<HeaderKey> keys;
        keys.reserve(headers.size());
        for (const OrderHeader& header : headers)
            keys.push_back({FoldedValue(header.party), FoldedValue(header.ref), int(keys.size())});
        const auto compare = [this](const HeaderKey& x, const HeaderKey& y) {
            // Listed without regard to case; parties and references that differ only in case
            // stay apart, next to each other.
            if (const int c = x.party.compare(y.party))
                return c;
            if (const int c = x.ref.compare(y.ref))
                return c;
            const OrderHeader& a = headers[size_t(x.header)];
            const OrderHeader& b = headers[size_t(y.header)];
            if (const int c = compareValues(a.party, b.party))
                return c;
            return compareValues(a.ref, b.ref);
        };
        std::sort(keys.begin(), keys.end(),
                  [&](const HeaderKey& a, const HeaderKey& b) { return compare(a, b) < 0; });
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i > 0 && compare(keys[i - 1], keys[i]) != 0)
                ++ranks;
            headers[size_t(keys[i].header)].rank = ranks;
        }
        ++ranks;
    }

    // Item, name and date of two lines of one party, reference and line number.
    int compareRest(int a, int b) const
    {
        const OrderLine& x = lines[size_t(a)];
        const OrderLine& y = lines[size_t(b)];
        int c = compareValues(x.serial, y.serial);
        if (c == 0)
            c = compareValues(x.code, y.code, true);
        if (c == 0)
            c = compareValues(x.name, y.name);
        if (c == 0)
            c = compareValues(headerOf(a).date, headerOf(b).date);
        return c;
    }

    int compare(const Place& a, const Place& b) const
    {
        if (a.rank != b.rank)
            return a.rank < b.rank ? -1 : 1;
        if (a.serialType != b.serialType)
            return a.serialType < b.serialType ? -1 : 1;
        if (a.serial != b.serial && a.serialType == 1)
            return a.serial < b.serial ? -1 : 1;
        return compareRest(a.line, b.line);
    }

    void group()
    {
        // The ranks already order the lines by party and reference: counting the lines of
        // each rank places them in one pass, and only the few lines of one rank are sorted.
        std::vector<int> start(size_t(ranks) + 1, 0);
        for (const OrderLine& line : lines)
            ++start[size_t(headers[size_t(line.header)].rank) + 1];
        std::partial_sum(start.begin(), start.end(), start.begin());
        std::vector<int> next(start.begin(), start.end() - 1);
        std::vector<Place> places(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const QVariant& serial = lines[i].serial;
            const int type = typeRank(serial);
            const int rank = headers[size_t(lines[i].header)].rank;
            const double number = type == 1 ? serial.toDouble() : 0.0;
            places[size_t(next[size_t(rank)]++)] = {rank, type, number, int(i)};
        }
        const auto before = [this](const Place& a, const Place& b) { return compare(a, b) < 0; };
        for (size_t rank = 0; rank + 1 < start.size(); ++rank) {
            if (start[rank + 1] - start[rank] > 1)
                std::stable_sort(places.begin() + start[rank], places.begin() + start[rank + 1],
                                 before);
        }
        groups.reserve(places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            const double ordered = lines[size_t(places[i].line)].ordered;
            if (i > 0 && compare(places[i - 1], places[i]) == 0)
                groups.back().second += ordered;
            else
                groups.emplace_back(places[i].line, ordered);
        }
    }
};

// What the deliveries of one order reference and party carry of one item.
struct Supplied {
    QString code;
    double quantity = 0;
};

using OrderKey = std::pair<QString, QString>; // reference, party

} // namespace

Recordset loadOrderTracking(const OrderTrackingKind& kind, const OrderTrackingFilter& filter)
{
    const OrderTrackingQueries queries = orderTrackingQueries(kind, filter);
    OrderedLines ordered(queries.orderedLines);

    // The items each order reference and party asks for (a Null reference, party or code
    // matches nothing), then what the deliveries naming them carry of each. The groups come
    // by rank, so the items of one rank lie side by side in `supplied`: [first, last).
    std::vector<Supplied> supplied;
    std::vector<std::pair<int, int>> itemsOfRank(size_t(ordered.ranks), {0, 0});
    QHash<OrderKey, int> rankOf;
    rankOf.reserve(ordered.ranks);
    std::vector<int> supplyOfGroup(ordered.groups.size(), -1);
    const auto findItem = [&supplied](const std::pair<int, int>& items, const QString& code) {
        for (int item = items.first; item < items.second; ++item) {
            if (equalNoCase(supplied[size_t(item)].code, code))
                return item;
        }
        return -1;
    };
    for (size_t g = 0; g < ordered.groups.size(); ++g) {
        const int line = ordered.groups[g].first;
        const OrderHeader& header = ordered.headerOf(line);
        const QVariant& code = ordered.lines[size_t(line)].code;
        if (!header.ref.isValid() || !header.party.isValid() || !code.isValid())
            continue;
        std::pair<int, int>& items = itemsOfRank[size_t(header.rank)];
        if (items.first == items.second) {
            rankOf.insert(OrderKey(header.ref.toString(), header.party.toString()), header.rank);
            items = {int(supplied.size()), int(supplied.size())};
        }
        const QString text = code.toString();
        supplyOfGroup[g] = findItem(items, text);
        if (supplyOfGroup[g] < 0) {
            supplyOfGroup[g] = items.second++;
            supplied.push_back({text, 0});
        }
    }

    Statement st(Database::instance(), queries.suppliedLines.sql, queries.suppliedLines.params);
    qint64 tranNo = 0;
    const std::pair<int, int>* items = nullptr;
    bool first = true;
    while (st.step()) {
        const qint64 next = st.value(0).toLongLong();
        if (first || next != tranNo) {
            first = false;
            tranNo = next;
            const QVariant ref = st.value(1);
            const QVariant party = st.value(2);
            const auto found = ref.isValid() && party.isValid()
                                   ? rankOf.constFind(OrderKey(ref.toString(), party.toString()))
                                   : rankOf.constEnd();
            items = found == rankOf.constEnd() ? nullptr : &itemsOfRank[size_t(found.value())];
        }
        if (!items)
            continue;
        const QVariant code = st.value(3);
        if (!code.isValid())
            continue;
        const int item = findItem(*items, code.toString());
        if (item >= 0)
            supplied[size_t(item)].quantity += st.value(4).toDouble();
    }

    std::vector<QVariantList> rows;
    rows.reserve(ordered.groups.size());
    for (size_t g = 0; g < ordered.groups.size(); ++g) {
        const auto& [line, quantity] = ordered.groups[g];
        // A line heads one group at most, so its own values move into the row; the order's
        // are shared by its rows.
        OrderLine& l = ordered.lines[size_t(line)];
        const OrderHeader& h = ordered.headerOf(line);
        const double out = supplyOfGroup[g] < 0 ? 0 : supplied[size_t(supplyOfGroup[g])].quantity;
        QVariant* row = rows.emplace_back(9).data(); // the nine fields named below
        row[0] = h.ref;
        row[1] = h.date;
        row[2] = std::move(l.serial);
        row[3] = std::move(l.code);
        row[4] = std::move(l.name);
        row[5] = h.party;
        row[6] = round2(quantity);
        row[7] = round2(out);
        row[8] = round2(quantity - out);
    }
    return Recordset::fromRows(
        {kind.orderRefField, QStringLiteral("TranDate"), QStringLiteral("Serial"),
         QStringLiteral("ItemCode"), QStringLiteral("ItemName"), QStringLiteral("Text1"),
         QStringLiteral("QtyOrder"), QStringLiteral("QtyOut"), QStringLiteral("Bal")},
        std::move(rows));
}

Recordset loadTrackingDetail(const OrderTrackingKind& kind, const QString& orderRef,
                             const QString& itemCode)
{
    const QString sql =
        QStringLiteral(
            "SELECT t.TranNo AS TranNo, t.DocNo AS DocNo, t.TranDate AS TranDate, "
            "tt.short || ' ' || t.DocNo AS TranRefShort, t.TranType AS TranType, "
            "t.%1 AS %1, t.text1 AS Text1, t.Cancel AS Cancel, t.invledger AS invledger, "
            "f.ItemCode AS ItemCode, f.StockIn AS StockIn, f.StockOut AS StockOut, "
            "f.Unit AS Unit, f.Rate AS Rate, f.GrossAmt AS GrossAmt, f.DiscRate AS DiscRate, "
            "f.DiscAmt AS DiscAmt, f.ItemValue AS ItemValue "
            "FROM TranType tt JOIN Transactions t ON t.TranType = tt.TranType "
            "JOIN StockFlow f ON f.TranNo = t.TranNo "
            "WHERE t.%1 = ? AND t.Cancel = 0 AND t.invledger = 0 AND t.TranType IN (%2) "
            "AND f.ItemCode = ? ORDER BY t.TranDate, t.TranNo, f.Serial")
            .arg(kind.deliveryRefColumn, typeList(kind.deliveryTypes));
    return Database::instance().query(sql, {orderRef, itemCode});
}

Recordset loadOrderList(const OrderTrackingKind& kind)
{
    const QString sql = QStringLiteral("SELECT t.TranNo AS tranno, %1 AS %2, "
                                       "COALESCE(%1, '') || '  (Dated ' || "
                                       "COALESCE(strftime('%d/%m/%Y', t.TranDate), '') || ') ' || "
                                       "COALESCE(t.text1, '') AS PODesc, t.text1 AS text1 "
                                       "FROM Transactions t WHERE t.TranType = ? ORDER BY t.TranNo")
                            .arg(kind.orderRefExpr, kind.orderListBound);
    return Database::instance().query(sql, {kind.orderType});
}
