/*
 * Builds the benchmarks' large firm in one database file and keeps it in a cache folder between
 * runs. generateFirm writes categories, sub-categories and items, one opening line per item, then
 * documents of weighted random kinds with 1 to 19 serials each until the line target is met. All
 * of it goes into one transaction, drawn from a fixed-seed random generator. The kinds table sets
 * each document's stock direction, transfer or production pattern and invledger flag. cachedFirm
 * names the file by schema version and benchLines(), writes it under a .part name and renames it
 * when done, copying the previous layout's file forward when one exists.
 */
#include "firm_generator.h"

#include "data/database.h"
#include "data/schema.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QVariantList>
#include <cstdio>
#include <random>

namespace {

// With Days at 1,095, documents are dated at offsets 0 to 1,094 from FirstDay, and firmToday() is
// offset 1,095.
const QDate FirstDay(2022, 1, 1);
const int Days = 3 * 365;

// One entry of the weighted kinds table. The weights in Kinds add up to 99, so a kind of weight 24
// makes about 24 of every 99 documents.
struct Kind {
    int type;
    int weight;     // share of the documents
    bool in;        // lines bring stock in
    bool invledger; // written with invledger Yes (movement code 23)
    // A transfer writes each serial twice: out at the document's location and in at the next one.
    bool transfer = false;
    // In a production document only the first line brings stock in; every other line takes it out.
    bool production = false;
};

// Movement code 23: purchase bills and sale invoices move stock; gate passes and challans
// do not. Orders, requisitions and bills of material never do.
const Kind Kinds[] = {
    {45, 8, true, false},
    {47, 4, false, false},
    {22, 14, true, false},
    {20, 8, true, true},
    {25, 2, false, false},
    {32, 24, false, false},
    {30, 5, false, true},
    {94, 5, false, true},
    {35, 2, true, false},
    {43, 5, false, false, true},
    {92, 5, true, true},
    {93, 5, false, true},
    {18, 2, true, true},
    {54, 3, false, false},
    {56, 1, true, false},
    {42, 3, true, false},
    {99, 2, false, false, false, true},
    {95, 1, false, true},
};

QString itemCode(int sub, int item)
{
    // For sub 23 and item 4: 23 / 10 + 1 gives 03, 23 % 10 + 1 gives 04 and item + 1 gives 0005,
    // so the code is K03040005. Its first five characters, K0304, are the sub-category and its
    // first three, K03, the category.
    const QString subCat = QStringLiteral("K%1%2")
                               .arg(sub / 10 + 1, 2, 10, QLatin1Char('0'))
                               .arg(sub % 10 + 1, 2, 10, QLatin1Char('0'));
    return subCat + QStringLiteral("%1").arg(item + 1, 4, 10, QLatin1Char('0'));
}

} // namespace

QDate firmToday()
{
    return FirstDay.addDays(Days);
}

void generateFirm(const QString& path, const FirmSize& size)
{
    openTarvixDatabase(path);
    Database& db = Database::instance();
    // A fixed seed, so each generation of the same size on the same build draws the same sequence.
    std::mt19937 random(20240501);
    // Both ends are inclusive, so uniform(1, 19) can return 1 or 19.
    auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    // Generation only: a large page cache keeps the one big transaction from spilling.
    db.execute("PRAGMA cache_size = -1000000");
    Transaction transaction(db);
    // Lines draw locations 1 to size.locations, but only locations 2 onward are inserted here.
    for (int location = 2; location <= size.locations; ++location)
        db.execute(
            "INSERT INTO StockLocation (LocationID, LocationName, Description) VALUES (?, ?, '')",
            {location, QStringLiteral("Store %1").arg(location)});

    QStringList codes;
    {
        Statement item(
            db,
            "INSERT INTO StockLevel3 (ItemCode, ItemName, Description, BrandID, Supplier, Rack, "
            "PurchasePrice, SellingPrice, SellingPrice2, SellingPrice3, PackPcs, Unit, "
            "ReorderLevel, "
            "ValuationCost1, ValuationCost2, ValuationType, Status, CatID, SubCatID) VALUES "
            "(?, ?, '', 1, '', '', ?, ?, ?, ?, 1, 'Pcs', ?, 0, 0, ?, 0, ?, ?)",
            QVariantList(10));
        // Integer division: 10,000 items over 100 sub-categories gives 100 each, and any remainder
        // is not written.
        const int perSub = size.items / size.subCategories;
        for (int sub = 0; sub < size.subCategories; ++sub) {
            const QString catId = QStringLiteral("K%1").arg(sub / 10 + 1, 2, 10, QLatin1Char('0'));
            const QString subCatId = itemCode(sub, 0).left(5);
            // The category row is written at the first of each ten sub-categories, matching sub /
            // 10 in itemCode.
            if (sub % 10 == 0)
                db.execute("INSERT INTO StockLevel1 (CatID, CatName) VALUES (?, ?)",
                           {catId, "Category " + catId});
            db.execute("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, ?, ?)",
                       {subCatId, "Group " + subCatId, catId});
            for (int i = 0; i < perSub; ++i) {
                const QString code = itemCode(sub, i);
                // The price runs from 1.00 to 1,000.00 in whole cents, and the three selling
                // prices are 1.2 times it. The re-order level is 0 to 50, and ValuationType is 1
                // in four draws of five, otherwise 0.
                const double price = uniform(100, 100000) / 100.0;
                item.reset();
                item.bindAll({code, "Item " + code, price, price * 1.2, price * 1.2, price * 1.2,
                              double(uniform(0, 50)), uniform(0, 4) ? 1 : 0, catId, subCatId});
                item.step();
                codes << code;
            }
        }
    }

    Statement header(
        db,
        "INSERT INTO Transactions (DocNo, TranDate, Nature, EmpID, \"Desc\", TranType, D1, D1Date, "
        "D2, D2Date, text1, text2, text3, Numeric1, Numeric2, Discount, Tax1, Tax2, AdditionalTax, "
        "carriage, tramount, Received, Balance, WordsAmt, LocationFrom, LocationTo, UserAdded, "
        "TimeAdded, UserEdited, TimeEdited, Cancel, invledger) VALUES (?, ?, '', 0, '', ?, '', '', "
        "'', '', ?, '', '', 0, 0, 0, 0, 0, 0, 0, ?, 0, ?, '', ?, ?, 1, ?, 1, ?, ?, ?)",
        QVariantList(12));
    Statement line(db,
                   "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, Packs, PackPcs, "
                   "StockIn, StockOut, "
                   "Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, LocationID) VALUES (?, ?, "
                   "?, ?, 1, 1, ?, "
                   "?, 'Pcs', ?, ?, 0, 0, ?, ?)",
                   QVariantList(10));
    // An in line stores its quantity as StockIn with StockOut NULL, and an out line does the
    // reverse. GrossAmt and ItemValue both take quantity times rate.
    auto addLine = [&](qint64 tranNo, int serial, const QString& code, bool in, double quantity,
                       double rate, int location) {
        const double value = quantity * rate;
        line.reset();
        line.bindAll({tranNo, serial, code, "Item " + code, in ? QVariant(quantity) : QVariant(),
                      in ? QVariant() : QVariant(quantity), rate, value, value, location});
        line.step();
    };

    // The opening balances: the shipped type-11 document gets one line per item.
    int written = 0;
    for (const QString& code : codes)
        addLine(1, ++written, code, true, uniform(10, 500), uniform(100, 50000) / 100.0,
                uniform(1, size.locations));

    int totalWeight = 0;
    for (const Kind& kind : Kinds)
        totalWeight += kind.weight;
    QHash<int, int> docNo;
    while (written < size.lines) {
        // Walks the table, subtracting weights until pick fits. For pick 30: subtracting 8, 4 and
        // 14 leaves 4, which fits the fourth entry's weight of 8, so the document is type 20.
        int pick = uniform(1, totalWeight);
        const Kind* kind = Kinds;
        while (pick > kind->weight)
            pick -= (kind++)->weight;
        const QDate date = FirstDay.addDays(uniform(0, Days - 1));
        const int location = uniform(1, size.locations);
        // The next location, wrapping around: with 5 locations, 3 goes to 4 and 5 goes to 1.
        const int to = kind->transfer ? location % size.locations + 1 : location;
        // Type 95 documents are always cancelled; every other kind is cancelled in 2 draws of 100.
        const bool cancel = kind->type == 95 || uniform(1, 100) <= 2;
        // The total is checked only between documents, so the last one can pass size.lines. A
        // 19-serial transfer can overshoot by up to 37 lines.
        const int count = uniform(1, 19);
        const QString stamp = date.toString("yyyy-MM-dd") + " 10:00:00";
        header.reset();
        // Document numbers count up from 1 within each type. text1 gets a party name from Party 1
        // to Party 500, and LocationFrom and LocationTo take location and to.
        header.bindAll({++docNo[kind->type], dbDate(date), kind->type,
                        QStringLiteral("Party %1").arg(uniform(1, 500)), 0.0, 0.0, location, to,
                        stamp, stamp, cancel ? 1 : 0, kind->invledger ? 1 : 0});
        header.step();
        // The new header's row id becomes the TranNo for its lines.
        const qint64 tranNo = db.lastInsertId();
        for (int serial = 1; serial <= count; ++serial) {
            // Sales favour a few popular items, as they do.
            const int index = uniform(0, 3) ? uniform(0, int(codes.size()) - 1) : uniform(0, 499);
            // One in ten type 32 documents ends on a Service line in place of the drawn item.
            const QString& code = kind->type == 32 && serial == count && uniform(0, 9) == 0
                                      ? QStringLiteral("Service")
                                      : codes.at(index);
            const double quantity = uniform(1, 40);
            const double rate = uniform(100, 50000) / 100.0;
            const bool in = kind->production ? serial == 1 : kind->in;
            if (kind->transfer) {
                addLine(tranNo, serial, code, false, quantity, rate, location);
                addLine(tranNo, serial, code, true, quantity, rate, to);
                written += 2;
            } else {
                addLine(tranNo, serial, code, in, quantity, rate, location);
                ++written;
            }
        }
    }
    transaction.commit();
    // A negative cache_size is in KiB: about 1 GB during generation, then back to 2,000 KiB.
    db.execute("PRAGMA cache_size = -2000");
}

int benchLines()
{
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so those
    // cases, and any value not above 0, fall back to 1,000,000.
    const int lines = qEnvironmentVariableIntValue("TARVIX_BENCH_LINES");
    return lines > 0 ? lines : 1000000;
}

QString cachedFirm()
{
    const QString folder = QStringLiteral(TARVIX_BENCH_CACHE);
    QDir().mkpath(folder);
    FirmSize size;
    size.lines = benchLines();
    // The file name comes from the schema version and the line count. The default 1,000,000 lines
    // gives firm-schemaN-v2.db, and 5,000,000 lines gives firm-schemaN-v2-5000000.db.
    auto firmOfVersion = [&](int version) {
        return folder +
               QStringLiteral("/firm-schema%1-v2%2.db")
                   .arg(version)
                   .arg(size.lines == 1000000 ? QString() : QStringLiteral("-%1").arg(size.lines));
    };
    const QString path = firmOfVersion(TarvixSchemaVersion);
    if (!QFile::exists(path)) {
        const QString part = path + QStringLiteral(".part");
        // QFile::copy fails when its target exists, so a .part file left by an interrupted run is
        // removed first.
        QFile::remove(part);
        QElapsedTimer timer;
        timer.start();
        // The firm of the layout before is brought up to this one rather than made again.
        if (QFile::copy(firmOfVersion(TarvixSchemaVersion - 1), part))
            openTarvixDatabase(part);
        else
            generateFirm(part, size);
        // The database is closed before the rename, so the renamed file is no longer held open.
        Database::instance().close();
        // Only a finished file gets the final name, so an interrupted run leaves at most a .part
        // file, and the exists() check regenerates on the next run. The printed time covers either
        // path.
        QFile::rename(part, path);
        std::printf("generated %s in %.1f s\n", qPrintable(path), timer.elapsed() / 1000.0);
    }
    return path;
}
