/*
 * Tests ConvertDocument, which copies a saved source document's header and lines into a new target
 * document of another type, numbers it and writes a mark naming it on the source. It also covers
 * the click check conversionMayStart, the ConversionRunner that defers a conversion and then opens
 * the target window, and a DocumentForm that saves and converts. The Cases table gives each
 * conversion's expected target fields, and source() writes the matching source. Every fixture
 * resets the AppState singleton when built and destroyed, since user, location, flags and LOpen
 * are shared by all these calls.
 */
#include "data/database.h"
#include "documents/document_conversion.h"
#include "documents/document_form.h"
#include "documents/document_writer.h"
#include "documents/open_document.h"
#include "support/database_lock.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/one_shot_timer.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using C = Conversion;

constexpr int SLocation = 2;      // the default location while converting
constexpr int OrderLocation = 1;  // where the fixture's orders stand
constexpr int SourceLocation = 3; // where every other fixture source stands

// What the Parts give for each conversion of the fixture source below (number 41 of
// 05-03-2024, lines worth 100 + 60 gross and 100 + 50 in value, net total 135).
struct Case {
    Conversion conversion;
    int sourceType;
    int targetType;
    // EmpID the target must hold: the source's 7, or 0 where it is not carried.
    int empId;
    // D1, D2 and their dates on the target; an empty string means the field is blanked, not
    // copied.
    const char *d1, *d1Date, *d2, *d2Date;
    bool timeOfSupply; // text6 the current time
    // Expected text6 (checked only when timeOfSupply is false), text7 and text8; nullptr marks
    // rows whose text6 is a time.
    const char *text6, *text7, *text8;
    // Expected totals: 160 is the gross 100 + 60, 150 the value 100 + 50, 135 the source's net
    // total; only SaleInvoiceToDeliveryChallan has tramount 135 with balance 150.
    double tramount, balance;
    const char* words;
    // Target location: SLocation when the source is an order, which stands at OrderLocation;
    // otherwise the source's own SourceLocation.
    int location;
    // Whether ProductSerials reach the target's lines; orders' targets get null.
    bool serials;
    // Line column holding the target's quantity; the opposite column must stay null.
    const char* quantity;
    const char* markColumn;
    // Text written into markColumn of the source, followed by the target's number, e.g. "D.C. No.
    // 8".
    const char* mark;
    // StockFlags member that is the only flag set during this case's conversion.
    quint8 StockFlags::*flag;
    // Exact refusal text for a cancelled source of this case.
    const char* refusal;
};

// Expected WordsAmt: the total in words with " only." after it.
const char* const Words160 = "one hundred sixty and 00/100 only.";
const char* const Words150 = "one hundred fifty and 00/100 only.";
const char* const Words135 = "one hundred thirty-five and 00/100 only.";

// clang-format off
const Case Cases[] = {
    {C::PurchaseOrderToGatePassIn, 92, 20, 7, "", "", "41", "05-03-2024", true, nullptr, "", "",
     160, 160, Words160, SLocation, false, "StockIn", "text9", "I.G.P. No. ", &StockFlags::InvIGP,
     "This purchase order is cancelled. A cancelled purchase order cannot be converted."},
    {C::PurchaseOrderToPurchaseBill, 92, 22, 7, "", "", "41", "05-03-2024", false, "", "", "",
     160, 160, Words160, SLocation, false, "StockIn", "text10", "Purchase (Non Tax) No. ", &StockFlags::InvPB,
     "This purchase order is cancelled. A cancelled purchase order cannot be converted."},
    {C::GatePassInToPurchaseBill, 20, 22, 0, "", "", "D-5", "02-03-2024", false, "", "", "",
     160, 160, Words160, SourceLocation, true, "StockIn", "text9", "Purchase (Non Tax) No. ", &StockFlags::InvPB,
     "This gate pass is cancelled."},
    {C::SaleOrderToSaleInvoice, 93, 32, 7, "P-9", "05-03-2024", "", "", false, "", "", "",
     160, 160, Words160, SLocation, false, "StockOut", "text10", "Invoice (Non Tax) No. ", &StockFlags::InvSI,
     "This sale order is cancelled. A cancelled sale order cannot be converted."},
    {C::SaleOrderToDeliveryChallan, 93, 94, 0, "P-9", "05-03-2024", "41", "05-03-2024", true, nullptr, "", "",
     160, 160, Words160, SLocation, false, "StockOut", "text9", "D.C. No. ", &StockFlags::InvDC,
     "This sale order is cancelled. A cancelled sale order cannot be converted."},
    {C::DeliveryChallanToSaleInvoice, 94, 32, 0, "P-9", "01-03-2024", "41", "05-03-2024", false, "", "", "",
     160, 160, Words160, SourceLocation, true, "StockOut", "text10", "Invoice (Non Tax) No. ", &StockFlags::InvSI,
     "This delivery challan is cancelled. A cancelled delivery challan cannot be converted."},
    {C::DeliveryChallanToGatePassOut, 94, 30, 0, "P-9", "01-03-2024", "41", "05-03-2024", false, "10:15", "Truck", "Ali",
     160, 160, Words160, SourceLocation, true, "StockOut", "text9", "O.G.P. No. ", &StockFlags::InvOGP,
     "This delivery challan is cancelled. A cancelled delivery challan cannot be converted."},
    {C::SaleInvoiceToDeliveryChallan, 32, 94, 0, "P-9", "01-03-2024", "", "", true, nullptr, "", "",
     135, 150, Words135, SourceLocation, true, "StockOut", "text9", "D.C. No. ", &StockFlags::InvDC,
     "This sale invoice is cancelled. A cancelled sale invoice cannot be converted."},
    {C::SaleInvoiceToGatePassOut, 32, 30, 0, "P-9", "01-03-2024", "D-5", "02-03-2024", true, nullptr, "", "",
     150, 150, Words150, SourceLocation, true, "StockOut", "text10", "O.G.P. No. ", &StockFlags::InvOGP,
     "This sale invoice is cancelled. A cancelled sale invoice cannot be converted."},
    {C::GatePassOutToSaleInvoice, 30, 32, 0, "P-9", "01-03-2024", "D-5", "02-03-2024", false, "", "", "",
     160, 160, Words160, SourceLocation, true, "StockOut", "text9", "Invoice (Non Tax) No. ", &StockFlags::InvSI,
     "This gate pass is cancelled. A cancelled gate pass cannot be converted."},
};
// clang-format on

class DocumentConversionTest : public ::testing::Test {
protected:
    // Starts from a reset AppState with user 3, which the target's UserAdded and UserEdited must
    // carry, and the default location SLocation.
    DocumentConversionTest()
    {
        AppState& state = AppState::instance();
        state.reset();
        state.NOLMUser = 3;
        state.SLocation = SLocation;
    }
    // Resets again so nothing a test set reaches the next one.
    ~DocumentConversionTest() override { AppState::instance().reset(); }

    Database& db() { return m_db.db(); }

    // A saved source document of the type with the fixture's header and two lines, written as
    // its window would: lines numbered 1 and 2 (stored in the reverse order), at its location.
    qint64 source(int type, bool cancelled = false, bool withLines = true)
    {
        // Only types 92 and 20 hold their quantities in StockIn; every other source writes
        // StockOut.
        const bool outward = type != 92 && type != 20;
        // Orders stand apart from other sources, so a target at SLocation shows the location was
        // chosen rather than copied.
        const int location = (type == 92 || type == 93) ? OrderLocation : SourceLocation;
        DocumentWrite write;
        // Starts from a blank header so every column not set below keeps its default.
        write.header = HeaderRow::blank();
        // clang-format off
        const std::pair<const char*, QVariant> fields[] = {
            {"DocNo", 41}, {"TranDate", "2024-03-05"}, {"Nature", "Cash"}, {"EmpID", 7},
            {"Desc", "Urgent"}, {"TranType", type}, {"D1", "P-9"}, {"D1Date", "01-03-2024"},
            {"D2", "D-5"}, {"D2Date", "02-03-2024"}, {"text1", "Acme"}, {"text2", "Main Road"},
            {"text3", "555"}, {"text6", "10:15"}, {"text7", "Truck"}, {"text8", "Ali"},
            {"text9", "old mark"}, {"text10", "old mark"}, {"tramount", 135.0},
            {"Discount", 20.0}, {"carriage", 5.0}, {"Received", 30.0},
            {"LocationFrom", location}, {"LocationTo", location}, {"Cancel", cancelled ? 1 : 0}};
        // clang-format on
        for (const auto& [column, value] : fields)
            write.header.set(QString::fromLatin1(column), value);
        // Sources of one kind share the number 41: no duplicate test.
        const qint64 tranNo = writeDocument(write);
        // withLines false gives a header alone, for the empty-source case.
        if (withLines) {
            const QString quantity =
                outward ? QStringLiteral("StockOut") : QStringLiteral("StockIn");
            // Tax1Amt 4, Packing "box" and Supplier "X" belong to the source only; the target's
            // lines must hold them null.
            const QString insert =
                QStringLiteral(
                    "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, "
                    "ProductSerials, Packs, PackPcs, %1, Unit, Rate, GrossAmt, DiscRate, "
                    "DiscAmt, ItemValue, Tax1Amt, Packing, Supplier, LocationID) "
                    "VALUES (?, ?, ?, ?, ?, 1, 1, ?, ?, ?, ?, ?, ?, ?, 4, 'box', 'X', ?)")
                    .arg(quantity);
            // Serial 2 is inserted first, so a target that followed insertion order instead of
            // Serial would swap the lines. Bolt: 5 at 12 = 60 gross, 10 off, value 50, no serials.
            db().execute(insert, {tranNo, 2, "B-1", "Bolt", QVariant(), 5.0, "Pcs", 12.0, 60.0,
                                  QVariant(), 10.0, 50.0, location});
            // Anvil: 2 at 50 = 100 gross, no discount, serials "S1, S2".
            db().execute(insert, {tranNo, 1, "A-1", "Anvil", "S1, S2", 2.0, "Nos", 50.0, 100.0, 0.0,
                                  0.0, 100.0, location});
        }
        return tranNo;
    }

    Recordset header(qint64 tranNo)
    {
        return db().query(QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {tranNo});
    }
    // A document's lines in Serial order, the order the expected table follows.
    Recordset lines(qint64 tranNo)
    {
        return db().query(
            QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"), {tranNo});
    }
    // Row count of a whole table, used to show a refused or failed conversion added nothing.
    int count(const QString& table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    // Fresh database per test, so document numbers start from nothing in each.
    TempDatabase m_db;
};

TEST_F(DocumentConversionTest, EveryConversionWritesItsTargetAndMarksTheSource)
{
    // A time-of-supply target's text6 must be a clock time such as 9:05:00 AM.
    const QRegularExpression time(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d [AP]M$"));
    // The target is dated the day it is made, not the source's 2024-03-05.
    const QString today = dbDate(QDate::currentDate());
    for (const Case& c : Cases) {
        SCOPED_TRACE(conversionSettings(c.conversion).targetWindow);
        SCOPED_TRACE(c.sourceType);
        // Only the target's own movement flag is set: a wrong flag reads 0.
        AppState::instance().flags = StockFlags();
        AppState::instance().flags.*c.flag = 1;
        // The target type's only document is a cancelled number 7, so the expected next number is
        // 7 + 1 = 8 whatever earlier cases wrote.
        db().execute(QStringLiteral("DELETE FROM Transactions WHERE TranType = ?"), {c.targetType});
        m_db.addDocument(c.targetType, QDate(2024, 1, 1), {}, true, false, 1,
                         7); // cancelled counts
        // A document numbered 70 of the other order type must not raise the target's number.
        m_db.addDocument(c.sourceType == 92 ? 93 : 92, QDate(2024, 1, 1), {}, false, false, 1, 70);
        const qint64 from = source(c.sourceType);

        const ConversionResult result = ConvertDocument(c.conversion, from);
        ASSERT_TRUE(result.ok()) << result.refusal.toStdString();
        EXPECT_EQ(result.docNo, 8);

        const Recordset target = header(result.tranNo);
        ASSERT_EQ(target.recordCount(), 1);
        EXPECT_EQ(target.value("TranType").toInt(), c.targetType);
        EXPECT_EQ(target.value("DocNo").toInt(), 8);
        EXPECT_EQ(target.text("TranDate"), today);
        EXPECT_EQ(target.text("Nature"), "Cash");
        EXPECT_EQ(target.text("Desc"), "Urgent");
        EXPECT_EQ(target.value("EmpID").toInt(), c.empId);
        EXPECT_EQ(target.text("D1"), c.d1);
        EXPECT_EQ(target.text("D1Date"), c.d1Date);
        EXPECT_EQ(target.text("D2"), c.d2);
        EXPECT_EQ(target.text("D2Date"), c.d2Date);
        EXPECT_EQ(target.text("text1"), "Acme");
        EXPECT_EQ(target.text("text2"), "Main Road");
        EXPECT_EQ(target.text("text3"), "555");
        // Targets taking a time of supply stamp the current time; the rest copy or blank text6 as
        // the table says.
        if (c.timeOfSupply)
            EXPECT_TRUE(time.match(target.text("text6")).hasMatch())
                << target.text("text6").toStdString();
        else
            EXPECT_EQ(target.text("text6"), c.text6);
        EXPECT_EQ(target.text("text7"), c.text7);
        EXPECT_EQ(target.text("text8"), c.text8);
        // Unused text columns are empty strings, not null; text9 and text10 lose the source's "old
        // mark".
        for (const char* empty : {"text4", "text5", "text9", "text10", "text11", "text12"}) {
            EXPECT_FALSE(target.isNull(empty)) << empty;
            EXPECT_EQ(target.text(empty), "") << empty;
        }
        // The source's Discount 20, carriage 5 and Received 30 are not carried; the target's are
        // 0.
        for (const char* zero : {"Numeric1", "Numeric2", "Discount", "Tax1", "Tax2",
                                 "AdditionalTax", "carriage", "Received", "Cancel"})
            EXPECT_EQ(target.number(zero), 0.0) << zero;
        EXPECT_EQ(target.number("tramount"), c.tramount);
        EXPECT_EQ(target.number("Balance"), c.balance);
        EXPECT_EQ(target.text("WordsAmt"), c.words);
        EXPECT_EQ(target.value("LocationFrom").toInt(), c.location);
        EXPECT_EQ(target.value("LocationTo").toInt(), c.location);
        EXPECT_EQ(target.value("UserAdded").toInt(), 3);
        EXPECT_EQ(target.value("UserEdited").toInt(), 3);
        EXPECT_TRUE(target.text("TimeAdded").startsWith(today));
        // Every target is written with invledger 1.
        EXPECT_EQ(target.value("invledger").toInt(), 1);

        // The quantity column this target does not use; its lines must leave it null.
        const QString other = QLatin1String(c.quantity) == QLatin1String("StockIn")
                                  ? QStringLiteral("StockOut")
                                  : QStringLiteral("StockIn");
        Recordset rows = lines(result.tranNo);
        ASSERT_EQ(rows.recordCount(), 2);
        struct Line {
            const char *code, *name, *serials, *unit;
            double quantity, rate, gross, discAmt, value;
        } expected[] = {{"A-1", "Anvil", "S1, S2", "Nos", 2, 50, 100, 0, 100},
                        {"B-1", "Bolt", nullptr, "Pcs", 5, 12, 60, 10, 50}};
        // Target lines are numbered from 1 in the source's Serial order: A-1 first, though it was
        // inserted second.
        int serial = 0;
        for (const Line& line : expected) {
            SCOPED_TRACE(line.code);
            EXPECT_EQ(rows.value("Serial").toInt(), ++serial);
            EXPECT_EQ(rows.text("ItemCode"), line.code);
            EXPECT_EQ(rows.text("ItemName"), line.name);
            // Serials reach the target only where the case allows them and the line had any; Bolt
            // has none.
            if (c.serials && line.serials)
                EXPECT_EQ(rows.text("ProductSerials"), line.serials);
            else
                EXPECT_TRUE(rows.isNull("ProductSerials"));
            EXPECT_EQ(rows.number(c.quantity), line.quantity);
            EXPECT_TRUE(rows.isNull(other));
            EXPECT_EQ(rows.text("Unit"), line.unit);
            EXPECT_EQ(rows.number("Rate"), line.rate);
            EXPECT_EQ(rows.number("GrossAmt"), line.gross);
            EXPECT_EQ(rows.number("DiscAmt"), line.discAmt);
            EXPECT_EQ(rows.number("ItemValue"), line.value);
            EXPECT_EQ(rows.value("Packs").toInt(), 1);
            EXPECT_EQ(rows.value("PackPcs").toInt(), 1);
            EXPECT_EQ(rows.value("LocationID").toInt(), c.location);
            for (const char* empty : {"Tax1Amt", "Packing", "Supplier", "Balance"})
                EXPECT_TRUE(rows.isNull(empty)) << empty;
            rows.moveNext();
        }

        // The source after the conversion: only markColumn is replaced, by the mark and the number
        // 8.
        const Recordset marked = header(from);
        const QString mark = QLatin1String(c.mark) + QStringLiteral("8");
        EXPECT_EQ(marked.text(c.markColumn), mark);
        const char* untouched =
            QLatin1String(c.markColumn) == QLatin1String("text9") ? "text10" : "text9";
        EXPECT_EQ(marked.text(untouched), "old mark");
        // ConversionMark builds the same text the conversion wrote.
        EXPECT_EQ(ConversionMark(c.conversion, 8), mark);
        if (c.conversion == C::SaleInvoiceToDeliveryChallan) { // the invoice names its challan
            EXPECT_EQ(marked.text("D2"), "8");
            // The date is written as dd-MM-yyyy, the form of the source's other date fields.
            EXPECT_EQ(marked.text("D2Date"), QDate::currentDate().toString("dd-MM-yyyy"));
        } else {
            EXPECT_EQ(marked.text("D2"), "D-5");
        }
    }
}

TEST_F(DocumentConversionTest, ACancelledSourceIsRefusedWithItsTextAndNothingIsWritten)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.sourceType);
        // The same source, cancelled: nothing may be written or marked.
        const qint64 from = source(c.sourceType, true);
        const int headers = count("Transactions");
        const int flows = count("StockFlow");
        const ConversionResult result = ConvertDocument(c.conversion, from);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_EQ(count("Transactions"), headers);
        EXPECT_EQ(count("StockFlow"), flows);
        EXPECT_EQ(header(from).text(c.markColumn), "old mark");

        // Captures the messages shown while it lives.
        MessageDouble messages;
        // Called with true, the click check refuses with the conversion's own text, once, titled
        // "Cannot Save".
        EXPECT_FALSE(conversionMayStart(c.conversion, true));
        EXPECT_EQ(messages.texts(), QStringList{c.refusal});
        EXPECT_EQ(messages.last().title, "Cannot Save");
    }
}

TEST_F(DocumentConversionTest, AFailureInsideTheConversionWritesNothing)
{
    // Each step of the write fails in turn: the header, a line, the mark on the source.
    const char* const failures[] = {
        "CREATE TEMP TRIGGER fail BEFORE INSERT ON Transactions BEGIN SELECT RAISE(ABORT, 'disk "
        "full'); END",
        "CREATE TEMP TRIGGER fail BEFORE INSERT ON StockFlow WHEN NEW.Serial = 2 BEGIN SELECT "
        "RAISE(ABORT, 'disk full'); END",
        "CREATE TEMP TRIGGER fail BEFORE UPDATE ON Transactions BEGIN SELECT RAISE(ABORT, 'disk "
        "full'); END",
    };
    // One source per case serves all three failures, since each leaves it unchanged.
    for (const Case& c : Cases) {
        const qint64 from = source(c.sourceType);
        for (const char* failure : failures) {
            SCOPED_TRACE(failure);
            SCOPED_TRACE(c.sourceType);
            // Installs this failure as a temporary trigger named fail.
            db().execute(QString::fromLatin1(failure));
            const int headers = count("Transactions");
            const int flows = count("StockFlow");
            const ConversionResult result = ConvertDocument(c.conversion, from);
            // Dropped before the checks, so the counts and the later run see no trigger.
            db().execute(QStringLiteral("DROP TRIGGER fail"));
            EXPECT_FALSE(result.ok());
            // The refusal carries the database's own error text.
            EXPECT_TRUE(result.refusal.contains("disk full")) << result.refusal.toStdString();
            // With the Serial 2 failure, Serial 1 was already inserted; equal counts show it was
            // undone too.
            EXPECT_EQ(count("Transactions"), headers);
            EXPECT_EQ(count("StockFlow"), flows);
            EXPECT_EQ(header(from).text(c.markColumn), "old mark");
            // No transaction is left open after the failure.
            EXPECT_FALSE(db().inTransaction());
        }
        EXPECT_TRUE(ConvertDocument(c.conversion, from).ok()); // and then it goes through
    }
}

TEST_F(DocumentConversionTest, ASourceConvertedAgainGetsAFurtherTargetAndTheNewerMark)
{
    // Fresh database: no challan or gate pass exists yet, so their numbers start at 1.
    const qint64 invoice = source(32);
    const ConversionResult first = ConvertDocument(C::SaleInvoiceToDeliveryChallan, invoice);
    const ConversionResult second = ConvertDocument(C::SaleInvoiceToDeliveryChallan, invoice);
    const ConversionResult pass = ConvertDocument(C::SaleInvoiceToGatePassOut, invoice);
    ASSERT_TRUE(first.ok() && second.ok() && pass.ok());
    EXPECT_EQ(first.docNo, 1); // the first challan ever
    EXPECT_EQ(second.docNo, 2);
    EXPECT_EQ(lines(first.tranNo).recordCount(), 2); // the earlier target stays
    const Recordset marked = header(invoice);
    // The second challan's mark replaces the first in text9; the gate pass mark goes to text10.
    EXPECT_EQ(marked.text("text9"), "D.C. No. 2");
    EXPECT_EQ(marked.text("text10"), "O.G.P. No. 1");
    // D2 names the newest challan.
    EXPECT_EQ(marked.text("D2"), "2");
    // The gate pass made after the challan carries the challan's number the mark wrote.
    EXPECT_EQ(header(pass.tranNo).text("D2"), "2");
}

TEST_F(DocumentConversionTest, EdgesOfTheSourceAndTheNumber)
{
    // A source without lines gives a target header without lines, for a total of 0.
    const qint64 empty = source(30, false, false);
    const ConversionResult bare = ConvertDocument(C::GatePassOutToSaleInvoice, empty);
    ASSERT_TRUE(bare.ok()) << bare.refusal.toStdString();
    EXPECT_EQ(lines(bare.tranNo).recordCount(), 0);
    EXPECT_EQ(header(bare.tranNo).number("tramount"), 0.0);
    EXPECT_EQ(header(bare.tranNo).text("WordsAmt"), "zero and 00/100 only.");

    // A source of another kind, or one deleted meanwhile, is not converted.
    const qint64 challan = source(94);
    const int headers = count("Transactions");
    // The challan is type 94, not a gate pass out, and 9999 is no document; both get the same
    // not-found refusal.
    for (qint64 tranNo : {challan, qint64(9999)}) {
        const ConversionResult result = ConvertDocument(C::GatePassOutToSaleInvoice, tranNo);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.refusal,
                  "The document to be converted was not found. It may have been deleted.");
    }
    EXPECT_EQ(count("Transactions"), headers);

    // Bills with tax are not counted for the next number, but it must not repeat one of theirs.
    m_db.addDocument(31, QDate(2024, 1, 1), {}, false, false, 1, 2);
    const ConversionResult clash = ConvertDocument(C::DeliveryChallanToSaleInvoice, challan);
    EXPECT_FALSE(clash.ok());
    EXPECT_EQ(clash.refusal,
              "This Serial No. already exists. Saving this would create duplicate values.");
    // Only the document added above is new; the refused invoice wrote nothing.
    EXPECT_EQ(count("Transactions"), headers + 1);
}

TEST_F(DocumentConversionTest, TheClickStepChecksTheTargetsRight)
{
    // Right 90 (challans) refused to operator 1 (user 2), right 156 granted.
    AppState::instance().NOLMUser = 2;
    db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID = 90"));
    db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 0 WHERE RightID = 156"));
    MessageDouble messages;
    EXPECT_FALSE(conversionMayStart(C::SaleInvoiceToDeliveryChallan, false));
    EXPECT_EQ(messages.last().title, "Not Allowed");
    EXPECT_TRUE(conversionMayStart(C::SaleInvoiceToGatePassOut, false));
    // User 1 passes without a message, so only the one refusal was shown.
    AppState::instance().NOLMUser = 1;
    EXPECT_TRUE(conversionMayStart(C::SaleInvoiceToDeliveryChallan, false));
    EXPECT_EQ(messages.count(), 1);

    // The codes of the source windows' Convert buttons name their conversions.
    EXPECT_EQ(conversionFor(92, 4), C::PurchaseOrderToGatePassIn);
    EXPECT_EQ(conversionFor(93, 2), C::SaleOrderToSaleInvoice);
    EXPECT_EQ(conversionFor(94, 5), C::DeliveryChallanToGatePassOut);
    EXPECT_EQ(conversionFor(32, 1), std::nullopt);
}

// The target window as the runner opens it: records the documents it was asked to show. Like
// a document window, it loads the asked-for document as it starts.
class TargetStandIn : public QWidget {
    Q_OBJECT
public:
    // LedgerRef of every document any window of this class loaded; cleared by each runner fixture,
    // since it outlives tests.
    static inline QList<qint64> shown;
    // Optional hook run after each load, used to call back into the runner while the target opens.
    static inline std::function<void()> onLoad;
    TargetStandIn()
    {
        // Loads only if LOpen is set while it is built, the way the runner asks a new window to
        // show a document.
        if (AppState::instance().LOpen)
            LoadDocument();
    }
public slots:
    void LoadDocument()
    {
        shown << AppState::instance().LedgerRef;
        if (onLoad)
            onLoad();
    }
};

class ConversionRunnerTest : public DocumentConversionTest {
protected:
    // User 1 has every right; the static list and hook are cleared, and the registry builds a
    // TargetStandIn for the invoice window.
    ConversionRunnerTest()
    {
        AppState::instance().NOLMUser = 1;
        TargetStandIn::shown.clear();
        TargetStandIn::onLoad = nullptr;
        WindowRegistry::instance().reset();
        WindowRegistry::instance().registerWindow("SaleInvoicesSimple",
                                                  [] { return new TargetStandIn; });
    }
    // Closes the windows the runner opened before the registry is reset.
    ~ConversionRunnerTest() override
    {
        WindowRegistry::instance().closeAll();
        WindowRegistry::instance().reset();
    }
    // Count of type 32 documents, the invoices DeliveryChallanToSaleInvoice writes.
    int invoices()
    {
        return db().scalar("SELECT COUNT(*) FROM Transactions WHERE TranType = 32").toInt();
    }
};

TEST_F(ConversionRunnerTest, TriggeredTwiceItConvertsOnceThenOpensTheTarget)
{
    const qint64 challan = source(94);
    QWidget window;
    // The third argument is the wait before converting; 20 lets finished arrive well within the
    // 2000 ms waits below.
    ConversionRunner runner(C::DeliveryChallanToSaleInvoice, &window, 20);
    // The runner's timer is named after its conversion.
    EXPECT_EQ(runner.timer()->objectName(), "ConvertTimerInvoice2");
    QSignalSpy started(&runner, &ConversionRunner::started);
    QSignalSpy finished(&runner, &ConversionRunner::finished);
    // Opening the target must not start the conversion again.
    TargetStandIn::onLoad = [&] {
        runner.start(challan);
        // Nothing is pending while the target loads, so runNow returns false and no second
        // conversion runs.
        EXPECT_FALSE(runner.runNow());
    };

    runner.start(challan);
    // The second start joins the pending run instead of adding one.
    runner.start(challan);
    EXPECT_TRUE(runner.pending());
    EXPECT_EQ(invoices(), 0); // deferred
    ASSERT_TRUE(finished.wait(2000));
    // Waits past another 20, so a second deferred conversion would have finished by now.
    QTest::qWait(60);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(invoices(), 1);
    // The result carried by the only finished signal.
    const ConversionResult result = finished.first().first().value<ConversionResult>();
    EXPECT_TRUE(result.ok());
    // Loaded once, on the new invoice; the start inside onLoad opened nothing more.
    EXPECT_EQ(TargetStandIn::shown, QList<qint64>{result.tranNo});
    EXPECT_TRUE(WindowRegistry::instance().isOpen("SaleInvoicesSimple"));
    // The load flag is cleared once the target is open.
    EXPECT_FALSE(AppState::instance().LOpen);
    EXPECT_FALSE(runner.pending());

    // A later save converts again.
    runner.start(challan);
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_EQ(invoices(), 2);
}

TEST_F(ConversionRunnerTest, ClosingTheWindowDuringTheWaitConvertsFirst)
{
    const qint64 challan = source(94);
    auto* window = new QWidget;
    // Deleted on close, so the runner must act before its window goes.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // A 10000 wait that the close cuts short.
    auto* runner = new ConversionRunner(C::DeliveryChallanToSaleInvoice, window, 10000);
    QSignalSpy finished(runner, &ConversionRunner::finished);
    runner->start(challan);
    window->close();
    // finished has already arrived when close returns, with no waiting.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(invoices(), 1);
    // The challan carries the new invoice's mark.
    EXPECT_TRUE(header(challan).text("text10").startsWith("Invoice (Non Tax) No. "));
    EXPECT_TRUE(TargetStandIn::shown.isEmpty()); // the user was leaving
}

TEST_F(ConversionRunnerTest, AFailureIsShownAndNothingOpens)
{
    // A cancelled challan, so the conversion is refused.
    const qint64 challan = source(94, true);
    QWidget window;
    ConversionRunner runner(C::DeliveryChallanToSaleInvoice, &window, 10);
    QSignalSpy finished(&runner, &ConversionRunner::finished);
    MessageDouble messages;
    runner.start(challan);
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_FALSE(finished.first().first().value<ConversionResult>().ok());
    EXPECT_EQ(messages.texts(), QStringList{"This delivery challan is cancelled. A cancelled "
                                            "delivery challan cannot be converted."});
    EXPECT_EQ(messages.last().title, "Cannot Save");
    EXPECT_TRUE(TargetStandIn::shown.isEmpty());
    // Nothing loaded and no target window is open.
    EXPECT_FALSE(WindowRegistry::instance().isOpen("SaleInvoicesSimple"));

    // A target window nobody registered yet: the conversion is written all the same.
    const qint64 invoice = source(32);
    // Only SaleInvoicesSimple is registered, so this target has no window to open.
    ConversionRunner toChallan(C::SaleInvoiceToDeliveryChallan, &window, 10);
    QSignalSpy done(&toChallan, &ConversionRunner::finished);
    toChallan.start(invoice);
    ASSERT_TRUE(done.wait(2000));
    EXPECT_TRUE(done.first().first().value<ConversionResult>().ok());
}

// A target window that fails to build leaves no flag behind: the next conversion runs and
// opens its target on the document asked for.
TEST_F(ConversionRunnerTest, ATargetThatFailsToOpenLeavesLaterConversionsFree)
{
    const qint64 challan = source(94);
    QWidget window;
    ConversionRunner runner(C::DeliveryChallanToSaleInvoice, &window, 10);
    bool failing = true;
    // Replaces the invoice window's factory with one that throws while failing is true.
    WindowRegistry::instance().registerWindow("SaleInvoicesSimple", [&failing]() -> QWidget* {
        if (failing)
            throw DbError(QStringLiteral("disk I/O error"));
        return new TargetStandIn;
    });
    runner.start(challan);
    // The factory's DbError comes out of runNow after the conversion was written.
    EXPECT_THROW(runner.runNow(), DbError);
    // LOpen is cleared even though the window was never built.
    EXPECT_FALSE(AppState::instance().LOpen);
    EXPECT_EQ(invoices(), 1);

    failing = false;
    // The next run converts and opens normally: the failed attempt left nothing blocking it.
    runner.start(challan);
    EXPECT_TRUE(runner.runNow());
    EXPECT_EQ(invoices(), 2);
    ASSERT_EQ(TargetStandIn::shown.size(), 1);
    EXPECT_FALSE(AppState::instance().LOpen);

    // Opened directly, the same.
    WindowRegistry::instance().closeAll();
    failing = true;
    EXPECT_THROW(OpenDocumentWindow(QStringLiteral("SaleInvoicesSimple"), 7, 0), DbError);
    EXPECT_FALSE(AppState::instance().LOpen);
}

// A purchase order window made of the engine and its one conversion, as the order's own window
// is (its Part's further boxes aside).
class OrderWindow : public DocumentForm {
public:
    // Builds the form for type 92, adds the conversion's button, then loads the form.
    OrderWindow() : DocumentForm(orderSettings())
    {
        ConvertBttn = addConversion(C::PurchaseOrderToGatePassIn);
        Form_Load();
    }
    static DocumentSettings orderSettings()
    {
        DocumentSettings s;
        s.windowName = QStringLiteral("OrderWindow");
        s.caption = QStringLiteral("Purchase Orders");
        s.title = QStringLiteral("PURCHASE ORDERS");
        s.tranType = 92;
        // Documents this window saves get invledger 1.
        s.invledger = [] { return 1; };
        return s;
    }
    // The runner the form made for this conversion, found through its after-save action.
    ConversionRunner* runner() const
    {
        return conversionRunner(conversionSettings(C::PurchaseOrderToGatePassIn).afterSaveAction);
    }
    // Button from addConversion; a click saves the order, then starts the runner.
    QPushButton* ConvertBttn;
};

class ConvertingWindowTest : public ConversionRunnerTest {
protected:
    // Adds TST0001 before InvListRst loads, then shows and activates the window so typed keys
    // reach its grid.
    ConvertingWindowTest()
    {
        m_db.addItem(QStringLiteral("TST0001"));
        AppState::instance().InvListRst.load();
        m_window.show();
        QApplication::setActiveWindow(&m_window);
    }
    // Types text into a grid cell; true only if an editor opened and the edit committed.
    bool typeCell(int row, int col, const QString& text)
    {
        m_window.Grid->setFocus();
        m_window.Grid->setCurrentCell(row, col);
        QTest::keyClicks(m_window.Grid, text);
        return m_window.Grid->isEditing() && m_window.Grid->commitEdit();
    }
    int count(const QString& sql, const QVariantList& params = {})
    {
        return db().scalar(sql, params).toInt();
    }

    // Declared before the window, so it captures messages from the window's building on and
    // outlives it.
    MessageDouble m_messages;
    OrderWindow m_window;
};

// Another program holds the database through the conversion: the conversion says why, once,
// the window keeps showing the order as it was on screen (and as it was saved), and the button
// converts it once the lock is gone, rewriting its lines rather than adding them again.
TEST_F(ConvertingWindowTest, ALongLockFailsTheConversionOnceAndTheWindowKeepsTheSource)
{
    OrderWindow& w = m_window;
    ASSERT_TRUE(typeCell(0, LineColumn::ItemCode, QStringLiteral("TST0001")));
    ASSERT_TRUE(typeCell(0, LineColumn::Quantity, QStringLiteral("3")));
    w.Desc->setText(QStringLiteral("Urgent"));
    // The number shown before any save, which must survive the failed conversion.
    const QString number = w.DocNo->text();
    // Held through the save itself: nothing is written, the window takes input again.
    {
        // Lock held while clicking, so the save that comes before the conversion fails.
        DatabaseLock lock(m_db.path());
        w.ConvertBttn->click();
    }
    ASSERT_EQ(m_messages.count(), 1) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    // The window takes input again and no conversion waits.
    EXPECT_FALSE(w.busy());
    EXPECT_FALSE(w.runner()->pending());
    // Still a new, unsaved document with its typed line.
    EXPECT_TRUE(w.AddMode);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 92"), 0);
    EXPECT_EQ(w.Grid->cellText(0, LineColumn::ItemCode), "TST0001");

    // Held through the conversion.
    m_messages.clear();
    // Without the lock the save succeeds and the runner waits, leaving the window busy.
    w.ConvertBttn->click();
    ASSERT_TRUE(w.busy());
    // The saved order's transaction number.
    const qint64 order = w.shownTranNo();
    ASSERT_NE(order, 0);
    {
        DatabaseLock lock(m_db.path());
        // runNow runs the pending conversion, which fails on the lock.
        ASSERT_TRUE(w.runner()->runNow());
    }
    ASSERT_EQ(m_messages.count(), 1) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("locked"))) << m_messages.last().text.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 20"), 0);
    EXPECT_FALSE(w.busy());
    // The window now shows the saved order, not a new blank one.
    EXPECT_FALSE(w.AddMode);
    EXPECT_EQ(w.shownTranNo(), order);
    EXPECT_EQ(w.DocNo->text(), number);
    EXPECT_EQ(w.Desc->text(), "Urgent");
    EXPECT_EQ(w.Grid->cellText(0, LineColumn::ItemCode), "TST0001");
    // Quantity 3 shows as 3.00.
    EXPECT_EQ(w.Grid->displayText(0, LineColumn::Quantity), "3.00");
    EXPECT_TRUE(w.ConvertBttn->isEnabled());

    m_messages.clear();
    // Clicking again saves the shown order and queues the conversion.
    w.ConvertBttn->click();
    ASSERT_TRUE(w.runner()->runNow());
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 20"), 1);
    // The order still has one line: the second save rewrote it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ?", {order}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text9 LIKE 'I.G.P. No. %'", {order}),
              1);
    // After converting, the window is back to a new document.
    EXPECT_TRUE(w.AddMode);
}

} // namespace

#include "document_conversion_test.moc"
