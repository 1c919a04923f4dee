/*
 * Exercises the production note window, which receives finished goods into one location at a typed
 * rate. A save writes a type 42 header and StockIn lines, raises the location's balance and feeds
 * the weighted cost. Showing a note again reads the location back, and cancelling it removes it
 * from the balance. The grid is checked past its 500 offered rows, save refusals in their order,
 * and printing, which saves before it previews. Each test starts from the fixture's fresh
 * catalogue and app state.
 */
#include "production/production_notes.h"
#include "production_fixture.h"

#include "report/report_runner.h"
#include "ui/data_combo.h"
#include "ui/modal_runner.h"
#include "ui/formats.h"

#include <QCheckBox>
#include <QDialog>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ProductionNotesTest = ProductionTest;

TEST_F(ProductionNotesTest, ReceivesFinishedGoodsRaisingTheBalanceAndTheWeightedCost)
{
    auto& w = open<ProductionNotes>();
    EXPECT_EQ(w.windowTitle(), "Production Notes");
    EXPECT_EQ(w.Label2->text(), "PRODUCTION NOTES");
    EXPECT_EQ(w.DocNo->text(), "1");
    EXPECT_EQ(w.LocationList1->objectName(), "LocationList1");
    EXPECT_EQ(w.LocationList1->text(), "Main Store");
    EXPECT_EQ(m_costTimer, 1);

    w.D1->setText(QStringLiteral("JOB-9"));
    w.LocationList1->setText(QStringLiteral("Yard"));
    w.EmpList->setText(QStringLiteral("Ali"));
    w.Desc->setText(QStringLiteral("Shift two"));
    // 4 Widgets at rate 12 give the 48.00 total shown in TInc.
    line(w.Grid, 0, "P0001", "4", "12");
    EXPECT_EQ(w.TInc->text(), "48.00");
    w.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();
    // Both location columns hold Yard's 2. The amount 48 is also stored in words, and the employee
    // is stored by EmpID looked up by name.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 42 AND DocNo = 1 AND D1 = 'JOB-9' "
                    "AND LocationFrom = 2 AND LocationTo = 2 AND invledger = 0 AND Cancel = 0 AND tramount = 48 "
                    "AND \"Desc\" = 'Shift two' AND WordsAmt = 'forty-eight and 00/100 only.' "
                    "AND EmpID = (SELECT EmpID FROM Employees WHERE EmpName = 'Ali')"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE ItemCode = 'P0001' AND StockIn = 4 AND StockOut IS NULL "
                    "AND Rate = 12 AND GrossAmt = 48 AND LocationID = 2 AND Serial = 1"),
              1);
    EXPECT_DOUBLE_EQ(balance("P0001", 2), 4.0);
    EXPECT_DOUBLE_EQ(balance("P0001", 1), 0.0);
    // The only receipt of P0001 is 4 at 12, so recomputing the weighted costs gives ValuationCost2
    // = 48/4 = 12.
    UpdateWeightedCosts();
    EXPECT_DOUBLE_EQ(cost("P0001"), 12.0);

    // Shown again: the location is read back from where the goods were received.
    exec("UPDATE Transactions SET LocationTo = 1 WHERE TranType = 42");
    // LocationTo now points at Main Store, yet the reloaded note still shows Yard, so the window
    // takes the location from LocationFrom.
    w.RetBttn->click();
    EXPECT_EQ(w.LocationList1->text(), "Yard");
    EXPECT_EQ(w.D1->text(), "JOB-9");
    // Cancelled, it counts nowhere.
    w.CancelOption->setChecked(true);
    w.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();
    // With the note cancelled, the balance read with the default location argument of 0 is back to
    // zero.
    EXPECT_DOUBLE_EQ(balance("P0001"), 0.0);
}

// 500 rows are offered; the new-row line after them takes a 501st line, saved and shown again
// like the others, with no empty rows after them.
TEST_F(ProductionNotesTest, LinesAddedThroughTheNewRowLinePastThe500thAreSavedAndLoaded)
{
    // 500 lines of 1 Steel each, with no rate, so each line's amount is empty.
    const qint64 note = m_db.addDocument(42, QDate(2024, 5, 6), std::vector<TestLine>(500, {"A0001", 1, {}, {}}));
    auto& w = open<ProductionNotes>();
    AppState::instance().LedgerRef = note;
    w.LoadDocument();
    ASSERT_EQ(w.Grid->realRows(), 500);
    // A loaded note of 500 lines gets no padding rows, only the new-row line after them.
    EXPECT_EQ(w.Grid->paddingRows(), 0);

    w.Grid->setFocus();
    w.Grid->setCurrentCell(499, 0);
    // Pressing Down on the last line moves onto the new-row line at index 500.
    QTest::keyClick(w.Grid, Qt::Key_Down);
    ASSERT_EQ(w.Grid->row(), 500);
    line(w.Grid, 500, "B0001", "2", "5");
    // 502 rows are the 501 lines plus a fresh new-row line added once row 500 took data.
    EXPECT_EQ(w.Grid->rowCount(), 502);
    w.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ?", {note}), 501);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT Serial) FROM StockFlow WHERE TranNo = ? AND Serial BETWEEN 1 AND 501",
                    {note}),
              501);
    // The 501st line is 2 Paint at 5, so GrossAmt is 10, at the note's location 1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND Serial = 501 AND ItemCode = 'B0001' "
                    "AND StockIn = 2 AND GrossAmt = 10 AND LocationID = 1",
                    {note}),
              1);

    AppState::instance().LedgerRef = note;
    w.LoadDocument();
    EXPECT_EQ(w.Grid->realRows(), 501);
    EXPECT_EQ(w.Grid->paddingRows(), 0);
    EXPECT_EQ(w.Grid->rowCount(), 502);  // the lines and the new-row line
    EXPECT_EQ(w.Grid->cellText(500, 0), "B0001");
    // The 500 Steel lines carry no amount, so the total is only Paint's 2 × 5 = 10.00.
    EXPECT_EQ(w.TInc->text(), "10.00");
}

TEST_F(ProductionNotesTest, SaveRefusalsInTheirOrder)
{
    // The raw insert takes number 7, which the first case duplicates.
    exec("INSERT INTO Transactions (TranType, DocNo, LocationFrom, LocationTo) VALUES (42, 7, 1, 1)");
    auto& w = open<ProductionNotes>();
    struct Case {
        const char* docNo;
        const char* location;
        const char* employee;
        const char* message;
    } cases[] = {
        {"7", "", "Nobody", "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "", "Nobody", "Serial number must be a numeric figure."},
        {"8", "", "Nobody", "Select a correct location of inventory."},
        {"8", "Nowhere", "Nobody", "Select a correct location of inventory."},
        {"8", "Yard", "Nobody",
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
    };
    // Every case names the unknown employee "Nobody", so each earlier check must fire before the
    // employee check. The duplicate number is reported ahead of the blank location. Each case
    // gives one message and adds no header.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_messages.clear();
        w.DocNo->setText(QString::fromLatin1(c.docNo));
        w.LocationList1->setText(QString::fromLatin1(c.location));
        w.EmpList->setText(QString::fromLatin1(c.employee));
        w.SaveBttn->click();
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 42"), 1);
    }
}

}  // namespace

namespace {

TEST_F(ProductionNotesTest, PrintSavesThenPrintsTheNoteAsShown)
{
    auto& w = open<ProductionNotes>();
    QString printed;
    QString title;
    // The preview handler stays in force for the whole test, catching the dialog that Print opens.
    ModalRunner::Scope preview([&](QDialog& dialog) {
        title = dialog.windowTitle();
        if (const PageModel* pages = ReportRunner::shownPages())
            printed = pages->texts().join(QLatin1Char('|'));
        return 0;
    });
    w.D1->setText(QStringLiteral("JOB-1"));
    w.LocationList1->setText(QStringLiteral("Yard"));
    w.Desc->setText(QStringLiteral("night"));
    // 1000 Widgets at 2.5 print as 1,000.00 and 2,500.00, the total also written out in words with
    // the currency name.
    line(w.Grid, 0, "P0001", "1000", "2.5");
    w.PrintBill->click();
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();
    EXPECT_EQ(title, "Production Note");
    for (const char* text : {"PRODUCTION NOTE", "Issued From", "Yard", "JOB-1", "Widget", "1,000.00", "2,500.00",
                             "Total  Rs", "Dollars two thousand, five hundred and 00/100 only.", "night"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << " in " << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("P0001")));  // no item code is printed
    // The number advanced to 2 and a single header exists, so Print saved the note before
    // previewing it.
    EXPECT_EQ(w.DocNo->text(), "2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 42"), 1);
}

}  // namespace
