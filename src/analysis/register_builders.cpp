#include "analysis/register_builders.h"

#include "analysis/report_query.h"
#include "data/database.h"
#include "data/hierarchical.h"
#include "data/number.h"
#include "data/text.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

const QString Details = QStringLiteral("Details");

// The parent rows of the three shapes grouped by kind.
HierarchicalQuery typesQuery(const TradeSide& side)
{
    const QString names = side.purchase() ? QStringLiteral("'PURCHASE RETURNS' ELSE 'PURCHASES'")
                                          : QStringLiteral("'SALE RETURNS' ELSE 'SALES INVOICES'");
    return HierarchicalQuery(
        QStringLiteral("SELECT TranType, CASE WHEN TranType = ? THEN %1 END AS TypeName "
                       "FROM TranType WHERE TranType IN (?, ?) ORDER BY TranType")
            .arg(names),
        {side.returnType, side.invoiceType, side.returnType});
}

// The documents' condition; the three shapes by kind only relate the side's two kinds, so
// their children are limited to those as well. A print covers most documents of its kinds:
// reading the tables in their stored order is several times faster than following the
// kind-and-date index into them row by row, so that index is kept out (the unary +).
QString documents(const TradeSide& side, const DocumentFilter& filter, QVariantList& params)
{
    params << side.invoiceType << side.returnType;
    return QStringLiteral("+t.TranType IN (?, ?) AND t.Cancel = 0") +
           filter.sql(QStringLiteral("t"), params);
}

Recordset openByType(const TradeSide& side, const QString& childSql, const QVariantList& params)
{
    HierarchicalQuery query = typesQuery(side);
    query.append(Details, childSql, params, QStringLiteral("TranType"), QStringLiteral("TranType"));
    return query.open(Database::instance());
}

} // namespace

Recordset buildInvoicesSummary(const TradeSide& side, const DocumentFilter& filter)
{
    QVariantList params;
    const QString where = documents(side, filter, params);
    const QString excl = QStringLiteral("round2(t.tramount - t.carriage)");
    const QString sql =
        QStringLiteral("SELECT t.TranType AS TranType, t.TranDate AS TranDate, "
                       "tt.short || ' ' || t.DocNo AS TranRefShort, t.D1 AS D1, t.text1 AS Text1, "
                       "t.tramount AS TrAmount, t.carriage AS Carriage, %1 AS TrExclAmount, "
                       "%2 AS TotAmount, %3 AS TotCarriage, %4 AS TotExTax "
                       "FROM Transactions t JOIN TranType tt ON tt.TranType = t.TranType WHERE %5 "
                       "ORDER BY %6")
            .arg(excl, signedByType(side, QStringLiteral("t.tramount")),
                 signedByType(side, QStringLiteral("t.carriage")), signedByType(side, excl), where,
                 documentOrder(side));
    return openByType(side, sql, params);
}

Recordset buildPartySummary(const TradeSide& side, const DocumentFilter& filter)
{
    QVariantList params;
    const QString where = documents(side, filter, params);
    const QString amount = QStringLiteral("round2(SUM(t.tramount))");
    const QString carriage = QStringLiteral("round2(SUM(t.carriage))");
    const QString excl = QStringLiteral("round2(SUM(t.tramount - t.carriage))");
    // A party written in two letter cases is one party; its row shows one of the writings.
    const QString sql =
        QStringLiteral("SELECT MIN(t.text1) AS Text1, MIN(t.text2) AS Text2, MIN(t.text4) AS Text4, "
                       "t.TranType AS TranType, COUNT(t.DocNo) AS TotInvoices, "
                       "%1 AS TotIncAmount, %2 AS TtlCarriage, %3 AS TotExcAmount, "
                       "%4 AS TotTrAmount, %5 AS TotCarriage, %6 AS TotExTax "
                       "FROM Transactions t WHERE %7 "
                       "GROUP BY t.text1 COLLATE NOCASE, t.text2 COLLATE NOCASE, "
                       "t.text4 COLLATE NOCASE, t.TranType ORDER BY t.text1 COLLATE NOCASE")
            .arg(amount, carriage, excl, signedByType(side, amount), signedByType(side, carriage),
                 signedByType(side, excl), where);
    return openByType(side, sql, params);
}

namespace {

// -(x) as SQL has it: none stays none, a whole number stays whole.
QVariant negated(const QVariant& value)
{
    if (value.isNull())
        return value;
    if (value.typeId() == QMetaType::LongLong)
        return QVariant(-value.toLongLong());
    return QVariant(-value.toDouble());
}

// A column value as SQLite orders it: none first, then numbers by value, then text by its
// bytes (with ASCII letters folded under COLLATE NOCASE), then blobs by their bytes. Short
// texts such as dates and document numbers are held inline, so that sorting stays in cache.
class SqlOrderValue {
public:
    SqlOrderValue(const QVariant& value, bool noCase)
    {
        if (value.isNull())
            return;
        switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            m_kind = Number;
            m_whole = true;
            m_integer = value.toLongLong();
            m_real = double(m_integer);
            return;
        case QMetaType::Double:
            m_kind = Number;
            m_real = value.toDouble();
            return;
        case QMetaType::QByteArray:
            m_kind = Blob;
            m_bytes = value.toByteArray().toStdString();
            return;
        default:
            m_kind = Text;
            m_bytes = value.toString().toStdString();
            if (noCase)
                for (char& c : m_bytes)
                    if (c >= 'A' && c <= 'Z')
                        c = char(c - 'A' + 'a');
        }
    }

    int compare(const SqlOrderValue& other) const
    {
        if (m_kind != other.m_kind)
            return m_kind < other.m_kind ? -1 : 1;
        if (m_kind != Number)
            return m_bytes.compare(other.m_bytes); // bytes unsigned, then the shorter first
        if (m_whole && other.m_whole)
            return m_integer < other.m_integer ? -1 : (m_integer > other.m_integer ? 1 : 0);
        return m_real < other.m_real ? -1 : (m_real > other.m_real ? 1 : 0);
    }

    bool operator<(const SqlOrderValue& other) const { return compare(other) < 0; }

private:
    enum Kind { Null, Number, Text, Blob };
    Kind m_kind = Null;
    bool m_whole = false;
    qint64 m_integer = 0;
    double m_real = 0;
    std::string m_bytes;
};

// The register's lines in print order. Sorting a year's hundreds of thousands of lines costs
// more than reading them, and even sorting its documents in SQL costs more than reading their
// lines: the lines are read in the order they are stored, each document's together, and the
// documents' blocks are put in print order here (kind, date, then the number or, purchases,
// the vendor's number as text without regard to case). A document's own fields are read once
// and shared by its lines, and the texts that repeat are made once.
Recordset registerLines(const TradeSide& side, const DocumentFilter& filter, Database& db)
{
    const SqlFragment query = registerLinesQuery(side, filter);
    Statement lines(db, query.sql, query.params);
    struct Block {
        qint64 tranNo;
        qint64 tranType;
        int* date; // its rank among the dates of the period, once all are known
        SqlOrderValue number;
        size_t first; // its lines' first in `read`
        size_t count;
    };
    constexpr int HeadFields = 6; // DocNo, D1, TranDate, TranType, Text1, Text4
    constexpr int LineFields = 6; // ItemName, Unit, Rate, ItemValue, TotQty, TotExAmt
    static const QStringList fields{"DocNo", "D1",        "TranDate", "TranType",
                                    "Text1", "Text4",     "ItemName", "Unit",
                                    "Rate",  "ItemValue", "TotQty",   "TotExAmt"};
    SharedRows out(fields);
    std::vector<Block> blocks;
    std::map<SqlOrderValue, int> dates;
    std::vector<int> heads; // a block's fields in `out`, HeadFields a block
    std::vector<int> read;  // the lines' fields in `out` in stored order, LineFields a line
    bool isReturn = false;
    while (lines.step()) {
        const qint64 tranNo = lines.value(0).toLongLong();
        if (blocks.empty() || tranNo != blocks.back().tranNo) {
            // The numbers are the document's own; dates and parties repeat.
            heads.push_back(out.value(lines.value(1)));
            heads.push_back(out.value(lines.value(2)));
            heads.push_back(lines.shareValue(3, out));
            heads.push_back(out.value(lines.value(4)));
            heads.push_back(lines.shareValue(5, out));
            heads.push_back(lines.shareValue(6, out));
            const int* head = &heads[heads.size() - HeadFields];
            const qint64 tranType = out.at(head[3]).toLongLong();
            isReturn = tranType == side.returnType;
            int* date = &dates.try_emplace(SqlOrderValue(out.at(head[2]), false), 0).first->second;
            blocks.push_back({tranNo, tranType, date,
                              SqlOrderValue(out.at(head[side.purchase() ? 1 : 0]),
                                            side.purchase()),
                              read.size() / LineFields, 0});
        }
        read.push_back(lines.shareValue(7, out));
        read.push_back(lines.shareValue(8, out));
        read.push_back(lines.shareValue(9, out));
        const int value = lines.shareValue(10, out);
        read.push_back(value);
        read.push_back(lines.shareValue(isReturn ? 12 : 11, out));
        read.push_back(isReturn ? out.value(negated(out.at(value))) : value);
        ++blocks.back().count;
    }
    int rank = 0;
    for (auto& [date, dateRank] : dates)
        dateRank = rank++;
    // Sorting small keys keeps the sort in cache; the number is compared only within a day.
    struct Position {
        qint64 tranType;
        int date;
        int block;
    };
    std::vector<Position> positions;
    positions.reserve(blocks.size());
    for (int i = 0; i < int(blocks.size()); ++i)
        positions.push_back({blocks[size_t(i)].tranType, *blocks[size_t(i)].date, i});
    std::sort(positions.begin(), positions.end(), [&blocks](const Position& a, const Position& b) {
        if (a.tranType != b.tranType)
            return a.tranType < b.tranType;
        if (a.date != b.date)
            return a.date < b.date;
        const Block& x = blocks[size_t(a.block)];
        const Block& y = blocks[size_t(b.block)];
        if (const int c = x.number.compare(y.number))
            return c < 0;
        return x.tranNo < y.tranNo;
    });
    out.reserve(read.size() / LineFields * size_t(fields.size()));
    for (const Position& position : positions) {
        const Block& block = blocks[size_t(position.block)];
        const int* head = &heads[size_t(position.block) * HeadFields];
        for (size_t i = block.first; i < block.first + block.count; ++i) {
            for (int field = 0; field < HeadFields; ++field)
                out.append(head[field]);
            for (int field = 0; field < LineFields; ++field)
                out.append(read[i * LineFields + size_t(field)]);
        }
    }
    return out.take();
}

// One item's selected lines as the summary prints them.
struct ItemSums {
    double quantity = 0;
    double value = 0;
    double rates = 0;
    int quantityCount = 0;
    int valueCount = 0;
    int rateCount = 0;
    QVariant minRate;
    QVariant maxRate;

    // A line's quantity and value, a return's negated.
    void add(const QVariant& lineQuantity, const QVariant& lineValue, const QVariant& rate)
    {
        if (!lineQuantity.isNull()) {
            quantity += lineQuantity.toDouble();
            ++quantityCount;
        }
        if (!lineValue.isNull()) {
            value += lineValue.toDouble();
            ++valueCount;
        }
        if (rate.isNull())
            return;
        const double r = rate.toDouble();
        rates += r;
        if (rateCount++ == 0 || r < minRate.toDouble())
            minRate = rate;
        if (rateCount == 1 || r > maxRate.toDouble())
            maxRate = rate;
    }
};

// A sum as SQL gives it: none over no values, else rounded.
QVariant rounded(double sum, int count)
{
    return count ? QVariant(round2(sum)) : QVariant();
}

// The items summary's item rows: the selected lines are read once, in the order they are
// stored, and summed item by item in memory; the catalogue then gives the items in code
// order. Item codes match without regard to case, as the join on the code did.
Recordset itemsSummaryRows(const TradeSide& side, const DocumentFilter& filter, Database& db)
{
    const SqlFragment query = itemsSummaryLinesQuery(side, filter);
    Statement lines(db, query.sql, query.params);
    // Sums by the folded code; the codes as the lines spell them lead there without folding
    // each line's code again.
    std::vector<ItemSums> sums;
    QHash<QString, int> byFoldedCode;
    QHash<QString, int> bySpelling;
    while (lines.step()) {
        const QVariant code = lines.value(0);
        if (code.isNull())
            continue;
        const QString spelling = code.toString();
        auto item = bySpelling.constFind(spelling);
        if (item == bySpelling.constEnd()) {
            const QString folded = foldNoCase(spelling);
            auto known = byFoldedCode.constFind(folded);
            if (known == byFoldedCode.constEnd()) {
                known = byFoldedCode.insert(folded, int(sums.size()));
                sums.emplace_back();
            }
            item = bySpelling.insert(spelling, *known);
        }
        sums[size_t(*item)].add(lines.value(1), lines.value(3), lines.value(2));
    }
    std::vector<QVariantList> rows;
    Statement items(db, QStringLiteral("SELECT ItemCode, ItemName, CatID, Unit FROM StockLevel3 "
                                       "WHERE CatID NOT LIKE 'Service' ORDER BY ItemCode"));
    while (items.step()) {
        const QVariant code = items.value(0);
        const auto found = byFoldedCode.constFind(foldNoCase(code.toString()));
        if (code.isNull() || found == byFoldedCode.constEnd())
            continue;
        const ItemSums& item = sums[size_t(*found)];
        rows.push_back({code, items.value(1), items.value(2), items.value(3),
                        rounded(item.quantity, item.quantityCount), item.minRate, item.maxRate,
                        rounded(item.rates / std::max(item.rateCount, 1), item.rateCount),
                        rounded(item.value, item.valueCount)});
    }
    static const QStringList fields{"ItemCode", "ItemName", "Catid",   "Unit",      "Quantity",
                                    "MinRate",  "MaxRate",  "AvgRate", "ItemValues"};
    return Recordset::fromRows(fields, std::move(rows));
}

} // namespace

SqlFragment registerLinesQuery(const TradeSide& side, const DocumentFilter& filter)
{
    SqlFragment query;
    const QString where = documents(side, filter, query.params);
    query.sql = QStringLiteral("SELECT t.TranNo, t.DocNo, t.D1, t.TranDate, t.TranType, t.text1, "
                               "t.text4, f.ItemName, f.Unit, f.Rate, f.ItemValue, f.%1, f.%2 "
                               "FROM Transactions t CROSS JOIN StockFlow f ON f.TranNo = t.TranNo "
                               "WHERE %3 ORDER BY t.TranNo, f.Serial")
                    .arg(QLatin1String(side.inColumn), QLatin1String(side.outColumn), where);
    return query;
}

SqlFragment itemsSummaryLinesQuery(const TradeSide& side, const DocumentFilter& filter)
{
    SqlFragment query;
    const QString where = documents(side, filter, query.params);
    const QString quantity = QStringLiteral("CASE WHEN t.TranType = %1 THEN -f.%2 ELSE f.%3 END")
                                 .arg(QString::number(side.returnType),
                                      QLatin1String(side.outColumn), QLatin1String(side.inColumn));
    query.sql = QStringLiteral("SELECT f.ItemCode, %1, f.Rate, %2 FROM Transactions t CROSS JOIN "
                               "StockFlow f ON f.TranNo = t.TranNo WHERE %3")
                    .arg(quantity, signedByType(side, QStringLiteral("f.ItemValue")), where);
    return query;
}

Recordset buildRegister(const TradeSide& side, const DocumentFilter& filter)
{
    HierarchicalQuery query = typesQuery(side);
    query.appendRows(
        Details, [side, filter](Database& db) { return registerLines(side, filter, db); },
        QStringLiteral("TranType"), QStringLiteral("TranType"));
    return query.open(Database::instance());
}

Recordset buildItemsSummary(const TradeSide& side, const DocumentFilter& filter)
{
    HierarchicalQuery query(QStringLiteral("SELECT * FROM StockLevel1 WHERE CatID NOT LIKE "
                                           "'Service' ORDER BY CatID"));
    query.appendRows(
        QStringLiteral("level3"),
        [side, filter](Database& db) { return itemsSummaryRows(side, filter, db); },
        QStringLiteral("CatID"), QStringLiteral("Catid"));
    return query.open(Database::instance());
}

RegisterBuilder registerBuilder(int index)
{
    static const RegisterBuilder builders[] = {buildInvoicesSummary, buildPartySummary,
                                               buildRegister, buildItemsSummary};
    return index >= 0 && index < 4 ? builders[index] : nullptr;
}
