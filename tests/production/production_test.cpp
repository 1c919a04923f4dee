/*
 * Tests for the production and assembly window. The window takes component lines in one grid and
 * product lines in another, totals materials, labour, overheads and outsourcing into a cost of
 * production, and saves only when that cost equals the products' value. The fixture opens the
 * window with a short print timer, writes bills of material straight into the database, and
 * formats grid rows as text so they can be compared. Each test drives the widgets, then checks the
 * text boxes, the saved type 99 header and its StockFlow lines, stock balances, weighted costs,
 * and the messages gathered in m_messages. ModalRunner::Scope stands in for the print preview and
 * Find dialogs.
 */
#include "production/production.h"
#include "production_fixture.h"

#include "documents/document_lines.h"
#include "documents/serials_popup.h"
#include "report/report_runner.h"
#include "ui/data_combo.h"
#include "ui/formats.h"
#include "ui/lookup_list.h"
#include "ui/modal_runner.h"
#include "ui/one_shot_timer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ProductionRunTest : public ProductionTest {
protected:
    // Gives the print timer a short interval so that QTRY_VERIFY in the Ctrl+P test sees the
    // deferred print finish quickly.
    Production& openRun()
    {
        auto& w = open<Production>();
        w.PrintTimer->setInterval(5);
        return w;
    }
    // A bill of material of `product` with its lines (code, quantity, rate).
    qint64 bill(const char* product, double labour, double overheads, double batch,
                std::vector<std::tuple<const char*, double, double>> lines)
    {
        // Writes the bill header as a type 95 transaction. Its DocNo is one more than the highest
        // DocNo of that type, and COALESCE makes the first bill number 1. The product code goes in
        // text1, and labour, overheads and batch quantity go in Tax1, Tax2 and AdditionalTax. The
        // import test shows labour 50 and overheads 20 becoming 150 and 60 for three products.
        exec("INSERT INTO Transactions (TranType, DocNo, text1, Tax1, Tax2, AdditionalTax, Cancel, invledger, "
             "UserAdded, UserEdited) VALUES (95, (SELECT COALESCE(MAX(DocNo), 0) + 1 FROM Transactions "
             "WHERE TranType = 95), ?, ?, ?, ?, 1, 1, 1, 1)",
             {QString::fromLatin1(product), labour, overheads, batch});
        // Uses the highest TranNo as the key of the header just inserted, so the lines below
        // attach to it.
        const qint64 tranNo = db().scalar(QStringLiteral("SELECT MAX(TranNo) FROM Transactions")).toLongLong();
        int serial = 0;
        for (const auto& [code, quantity, rate] : lines)
            exec("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockOut, Unit, Rate, GrossAmt, "
                 "LocationID) SELECT ?, ?, ItemCode, ItemName, ?, Unit, ?, ?, 1 FROM StockLevel3 WHERE ItemCode = ?",
                 {tranNo, ++serial, quantity, rate, quantity * rate, QString::fromLatin1(code)});
        return tranNo;
    }
    // Each row reads "code quantity@rate=amount", with rows from `from` to `to` inclusive joined
    // by ", ". An empty row comes out as " @=", which the tests compare against.
    static QString rows(DataGrid* grid, int from, int to)
    {
        QStringList shown;
        for (int row = from; row <= to; ++row)
            shown << QStringLiteral("%1 %2@%3=%4")
                         .arg(grid->cellText(row, LineColumn::ItemCode), grid->displayText(row, LineColumn::Quantity),
                              grid->displayText(row, LineColumn::Rate), grid->displayText(row, LineColumn::Amount));
        return shown.join(QStringLiteral(", "));
    }
    // Returns the first column of the first row as text, for queries that build one string such as
    // group_concat.
    QString stored(const char* sql) { return db().scalar(QString::fromUtf8(sql)).toString(); }
};

TEST_F(ProductionRunTest, WritesBothLineSetsAndMovesStockButNoWeightedCost)
{
    // Seeds a type 45 document for A0001 and P0001 so that UpdateWeightedCosts has costs to
    // compute. The assertion fixes P0001 at 3 before production runs.
    m_db.addDocument(45, QDate::currentDate(),
                     {{QStringLiteral("A0001"), 10.0, {}, 100.0}, {QStringLiteral("P0001"), 1.0, {}, 3.0}});
    UpdateWeightedCosts();
    ASSERT_DOUBLE_EQ(cost("P0001"), 3.0);
    auto& w = openRun();
    EXPECT_EQ(w.windowTitle(), "Production & Assembly");
    EXPECT_EQ(w.Label2->text(), "PRODUCTION & ASSEMBLY");
    EXPECT_EQ(w.GridIn->objectName(), "GridIn");
    EXPECT_EQ(w.GridOut->objectName(), "GridOut");
    EXPECT_EQ(w.GridIn->rowCount(), 100);
    EXPECT_EQ(w.GridOut->rowCount(), 1);
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("SerialTxt1")), w.SerialTxt);
    EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("SerialTxt2")), nullptr);
    EXPECT_EQ(w.TotL->text(), "0.00");

    line(w.GridIn, 0, "a0001", "2");
    EXPECT_EQ(w.GridIn->cellText(0, 0), "A0001");  // matched in any letter case, shown as stored
    line(w.GridIn, 1, "B0001", "3");
    line(w.GridIn, 4, "A0001", "1");
    // Materials are A0001 2 × 10 + B0001 3 × 5 + A0001 1 × 10 = 45. With labour 5 the cost is 50,
    // while the product's value is 5 × 9 = 45. The rates come from the items' valuation costs.
    line(w.GridOut, 0, "P0001", "5", "9");
    w.TotL->setText(QStringLiteral("5"));
    EXPECT_EQ(w.TotM->text(), "45.00");
    EXPECT_EQ(w.TotCOP->text(), "50.00");
    EXPECT_EQ(w.TotCGM->text(), "45.00");
    // Column 5 of the product grid is its rate. Setting it to 10 makes the value 5 × 10 = 50,
    // equal to the cost, which the save requires.
    ASSERT_TRUE(type(w.GridOut, 0, 5, QStringLiteral("10")));
    EXPECT_EQ(w.TotCGM->text(), "50.00");
    // The shown words carry the currency name set for the tests; the stored WordsAmt below leaves
    // it out.
    EXPECT_EQ(w.AmtWords->text(), "Dollars fifty and 00/100 only.");
    w.LocationList->setText(QStringLiteral("Yard"));
    w.Desc->setText(QStringLiteral("batch 7"));
    w.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();

    // Checks where the totals are stored: materials in Discount, labour in carriage, and the cost
    // in tramount. Both location columns hold the "Yard" location, which is 2 in the fixture data.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 99 AND DocNo = 1 AND invledger = 0 "
                    "AND Cancel = 0 AND Discount = 45 AND carriage = 5 AND Received = 0 AND Balance = 0 "
                    "AND tramount = 50 AND text4 = '' AND LocationFrom = 2 AND LocationTo = 2 "
                    "AND WordsAmt = 'fifty and 00/100 only.' AND \"Desc\" = 'batch 7'"),
              1);
    // The ORDER BY puts the product line first, because StockIn IS NULL is false for it, and then
    // the components by serial. Product and components each number their serials from 1. The two
    // A0001 lines stay separate rows.
    EXPECT_EQ(stored("SELECT group_concat(line, ' ') FROM (SELECT Serial || ItemCode || ' out ' || "
                     "COALESCE(StockOut, '-') || ' in ' || COALESCE(StockIn, '-') || ' @' || LocationID AS line "
                     "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo WHERE t.TranType = 99 "
                     "ORDER BY StockIn IS NULL, Serial)"),
              "1P0001 out - in 5.0 @2 1A0001 out 2.0 in - @2 2B0001 out 3.0 in - @2 3A0001 out 1.0 in - @2");
    // Components leave location 2, so A0001 is 2 + 1 out and B0001 is 3 out, while the five
    // products come in.
    EXPECT_DOUBLE_EQ(balance("A0001", 2), -3.0);
    EXPECT_DOUBLE_EQ(balance("B0001", 2), -3.0);
    EXPECT_DOUBLE_EQ(balance("P0001", 2), 5.0);
    // Production lines do not feed the weighted cost. P0001 stays at 3 even though it came in at
    // 10.
    UpdateWeightedCosts();
    EXPECT_DOUBLE_EQ(cost("A0001"), 10.0);
    EXPECT_DOUBLE_EQ(cost("P0001"), 3.0);

    // Shown again, then moved to another location: every line follows, none is added.
    EXPECT_EQ(w.DocNo->text(), "2");
    // RetBttn brings back the saved run. The grids show it as read back, with two decimals and
    // amounts computed, and the input grid keeps its 100 rows.
    w.RetBttn->click();
    EXPECT_EQ(rows(w.GridIn, 0, 2), "A0001 2.00@10.00=20.00, B0001 3.00@5.00=15.00, A0001 1.00@10.00=10.00");
    EXPECT_EQ(rows(w.GridOut, 0, 0), "P0001 5.00@10.00=50.00");
    EXPECT_EQ(w.TotL->text(), "5.00");
    EXPECT_EQ(w.TotCOP->text(), "50.00");
    EXPECT_EQ(w.GridIn->rowCount(), 100);
    // Saving the run again at Main Store (location 1) moves all four lines, and the total stays
    // four. This shows that the edit replaces the stored lines instead of adding to them.
    w.LocationList->setText(QStringLiteral("Main Store"));
    w.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE LocationID = 1 AND TranNo = "
                    "(SELECT TranNo FROM Transactions WHERE TranType = 99)"),
              4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                    "WHERE t.TranType = 99"),
              4);
}

// The cost of production against the products' value, as the boxes show them.
TEST_F(ProductionRunTest, CostFiguresAndTheEqualityCheck)
{
    // Each case gives figures as they are typed. A null productQuantity means no product line is
    // entered. `saves` says whether cost equals value, so the save goes through.
    struct Case {
        const char* name;
        std::vector<std::tuple<const char*, const char*, const char*>> components;  // code, quantity, rate
        const char *labour, *overheads, *outsourcing;
        const char *productQuantity, *productRate;
        const char *materials, *cost, *value;
        bool saves;
    } cases[] = {
        {"empty run", {}, "0", "0", "0", nullptr, nullptr, "0.00", "0.00", "0.00", true},
        {"priced at cost", {{"A0001", "1", "10"}, {"B0001", "1.05", "5"}}, "2", "1", "0", "3", "6.0833",
         "15.25", "18.25", "18.25", true},
        {"a cent short", {{"A0001", "1", "10"}, {"B0001", "1.05", "5"}}, "2", "1", "0", "3", "6.08", "15.25", "18.25",
         "18.24", false},
        {"outsourced", {{"A0001", "2", "10"}}, "0", "0", "7.5", "1", "27.5", "20.00", "27.50", "27.50", true},
    };
    // A type 32 transaction named Acme Works gives the party list an entry it accepts as the
    // outsourced party.
    exec("INSERT INTO Transactions (TranType, DocNo, text1) VALUES (32, 1, 'Acme Works')");
    auto& w = openRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that saves leaves the window on a new, empty run. A refused case is cleared with
        // CancelBttn below, so each case starts from empty grids.
        m_messages.clear();
        int row = 0;
        for (const auto& [code, quantity, rate] : c.components) {
            line(w.GridIn, row, code, quantity, rate);
            ++row;
        }
        if (c.productQuantity)
            line(w.GridOut, 0, "P0001", c.productQuantity, c.productRate);
        w.TotL->setText(QString::fromLatin1(c.labour));
        w.TotFOH->setText(QString::fromLatin1(c.overheads));
        w.TotOS->setText(QString::fromLatin1(c.outsourcing));
        w.PartyList->setText(QStringLiteral("Acme Works"));
        EXPECT_EQ(w.TotM->text(), c.materials);
        EXPECT_EQ(w.TotCOP->text(), c.cost);
        EXPECT_EQ(w.TotCGM->text(), c.value);
        const int before = count("SELECT COUNT(*) FROM Transactions WHERE TranType = 99");
        w.SaveBttn->click();
        if (c.saves) {
            EXPECT_TRUE(m_messages.empty()) << joined().toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 99"), before + 1);
        } else {
            ASSERT_EQ(m_messages.count(), 1);
            EXPECT_EQ(m_messages.last().text,
                      "Total cost of goods produced must be equal to total value of goods manufactured.");
            EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 99"), before);
            w.CancelBttn->click();
        }
    }
    // Only the outsourced case has 7.5 in Balance, the outsourcing charge, together with the party
    // in text4 and the cost 27.5 in tramount.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 99 AND text4 = 'Acme Works' "
                    "AND Balance = 7.5 AND tramount = 27.5"),
              1);
}

TEST_F(ProductionRunTest, SaveRefusalsInTheirOrder)
{
    // The type 32 row makes Acme Works a known party. The type 99 row with DocNo 7 makes serial 7
    // a duplicate.
    exec("INSERT INTO Transactions (TranType, DocNo, text1) VALUES (32, 1, 'Acme Works')");
    exec("INSERT INTO Transactions (TranType, DocNo, LocationFrom, LocationTo) VALUES (99, 7, 1, 1)");
    auto& w = openRun();
    // Each case clears the fault the case before it stopped on, so the refusals are met in the
    // order the checks run.
    struct Case {
        const char *docNo, *location, *employee, *outsourcing, *party, *message;
    } cases[] = {
        {"7", "", "Nobody", "1", "Nobody", "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "", "Nobody", "1", "Nobody", "Serial number must be a numeric figure."},
        {"8", "Nowhere", "Nobody", "1", "Nobody", "Select a correct location of inventory."},
        {"8", "Yard", "Nobody", "1", "Nobody",
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"8", "Yard", "Ali", "0.01", "Nobody", "Select a correct production outsourced party."},
        // No outsourcing charges: any party text passes on to the cost check.
        {"8", "Yard", "", "0", "Nobody",
         "Total cost of goods produced must be equal to total value of goods manufactured."},
    };
    // The product is worth 1 while no components or charges are entered, so a run that passes
    // every other check stops at the cost check.
    line(w.GridOut, 0, "P0001", "1", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_messages.clear();
        w.DocNo->setText(QString::fromLatin1(c.docNo));
        w.LocationList->setText(QString::fromLatin1(c.location));
        w.EmpList->setText(QString::fromLatin1(c.employee));
        w.TotOS->setText(QString::fromLatin1(c.outsourcing));
        w.PartyList->setText(QString::fromLatin1(c.party));
        // PrintBill runs the same save checks and shows the same "Cannot Save" title. A refusal
        // must leave the window idle, not waiting on the print timer.
        w.PrintBill->click();
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        // The seeded run is the only type 99 row, so nothing was written.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 99"), 1);
        EXPECT_FALSE(w.busy());
    }
}

TEST_F(ProductionRunTest, APickGoesToTheGridThatLastHadTheFocus)
{
    auto& w = openRun();
    LookupList* list = w.ItemCodeList;
    // The components' list opens above the row, the product's below it.
    w.GridIn->setFocus();
    w.GridIn->setCurrentCell(0, 0);
    // Typing into the code cell opens the shared item list. For the components grid it is placed
    // above the row, and InputGridActive is set to send the pick to that grid.
    QTest::keyClicks(w.GridIn, QStringLiteral("Ste"));
    ASSERT_TRUE(list->isVisible());
    const int inRow = w.GridIn->mapTo(&w, QPoint(0, w.GridIn->rowTop(0))).y();
    EXPECT_LT(list->y(), inRow);
    EXPECT_TRUE(w.InputGridActive);
    // Down moves into the list and Return takes the highlighted entry. The focus then returns to
    // the grid.
    QTest::keyClick(w.GridIn, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w.GridIn->cellText(0, 0), "A0001");
    EXPECT_TRUE(w.GridIn->hasFocus() || w.GridIn->isAncestorOf(QApplication::focusWidget()));

    w.GridOut->setFocus();
    w.GridOut->setCurrentCell(0, 0);
    QTest::keyClicks(w.GridOut, QStringLiteral("Wid"));
    ASSERT_TRUE(list->isVisible());
    const int outRow = w.GridOut->mapTo(&w, QPoint(0, w.GridOut->rowTop(0))).y();
    EXPECT_GT(list->y(), outRow);
    EXPECT_FALSE(w.InputGridActive);
    QTest::keyClick(w.GridOut, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w.GridOut->cellText(0, 0), "P0001");
    // Picking a product also fills its rate with the item's valuation cost, 0.00 for P0001.
    EXPECT_EQ(w.GridOut->displayText(0, 5), "0.00");  // the product's valuation cost
    EXPECT_TRUE(w.GridOut->hasFocus() || w.GridOut->isAncestorOf(QApplication::focusWidget()));
    // The pick into the product grid leaves the components grid's row 1 untouched.
    EXPECT_EQ(rows(w.GridIn, 1, 1), " @=");

    // Opened from the components, then the focus went to the product: the pick is the product's.
    w.GridIn->setFocus();
    w.GridIn->setCurrentCell(1, 0);
    QTest::keyClicks(w.GridIn, QStringLiteral("Pai"));
    // The list is opened from the components grid, then the focus moves to the product grid, which
    // clears InputGridActive. A pick made now follows the flag, not the grid that opened the list.
    w.GridIn->cancelEdit();
    w.GridOut->setFocus();
    ASSERT_FALSE(w.InputGridActive);
    list->requery(QStringLiteral("Pai"));
    list->show();
    ASSERT_TRUE(list->enterList());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w.GridOut->cellText(0, 0), "B0001");
    EXPECT_TRUE(w.GridIn->cellText(1, 0).isEmpty());
}

// The list first shown offers what leaving the code column gives back: the active items with
// their valuation cost, never the inactive X0001.
TEST_F(ProductionRunTest, TheFirstItemListHoldsTheActiveItemsAsAfterAReset)
{
    auto& w = openRun();
    LookupList* list = w.ItemCodeList;
    // Clicks and then double-clicks the code cell of `row` to open the list, collects its entry
    // texts, and closes the edit again.
    auto shownEntries = [&](int row) {
        QCoreApplication::processEvents();  // the click comes after any edit was closed
        const QPoint cell = w.GridIn->visualRect(w.GridIn->model()->index(row, 0)).center();
        QTest::mouseClick(w.GridIn->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(w.GridIn->viewport(), Qt::LeftButton, {}, cell);
        EXPECT_TRUE(list->isVisible());
        QStringList entries;
        for (int i = 0; i < list->entryCount(); ++i)
            entries << list->entryText(i);
        w.GridIn->cancelEdit();
        return entries;
    };
    w.GridIn->setFocus();
    const QStringList first = shownEntries(0);
    // Exactly one entry carries A0001, and the inactive X0001 is not offered.
    EXPECT_TRUE(first.filter(QStringLiteral("A0001")).size() == 1) << first.join('|').toStdString();
    EXPECT_TRUE(first.filter(QStringLiteral("X0001")).isEmpty()) << first.join('|').toStdString();
    // After findFirst finds A0001 in the list's source, sourceValue reads its ValuationCost2 of
    // 10.
    ASSERT_TRUE(list->source().findFirst(
        [](const Recordset& r) { return r.value(QStringLiteral("ItemCode")).toString() == "A0001"; }));
    EXPECT_DOUBLE_EQ(list->sourceValue(QStringLiteral("ValuationCost2")).toDouble(), 10.0);

    w.GridIn->setCurrentCell(0, 0);
    // Typing "Ste" narrows the list to a single entry. Opening it again from another row after
    // leaving the code column must give back the full first list.
    QTest::keyClicks(w.GridIn, QStringLiteral("Ste"));
    w.GridIn->cancelEdit();
    ASSERT_EQ(list->entryCount(), 1);
    w.GridIn->setCurrentCell(0, LineColumn::Description);
    EXPECT_EQ(shownEntries(1), first);
    EXPECT_TRUE(m_messages.empty()) << joined().toStdString();
}

// The shipped non-stock item "Service" is neither a component nor a product: either grid refuses
// its code silently, in any letter case, and the cell keeps what it held.
TEST_F(ProductionRunTest, BothGridsRefuseTheServiceCodeSilently)
{
    auto& w = openRun();
    struct Case {
        DataGrid* grid;
        const char* held;
    };
    // Each grid is checked with a code it accepts, so the test can show that a refused code leaves
    // an existing entry in place.
    for (const Case& c : {Case{w.GridIn, "A0001"}, Case{w.GridOut, "P0001"}}) {
        for (const char* text : {"Service", "SERVICE", "service"}) {
            SCOPED_TRACE(std::string(c.held) + " " + text);
            // type returns false when the cell refuses the code. An empty row stays empty and
            // raises no message.
            EXPECT_FALSE(type(c.grid, 1, 0, QString::fromLatin1(text)));
            EXPECT_TRUE(c.grid->cellText(1, 0).isEmpty());
            ASSERT_TRUE(type(c.grid, 0, 0, QString::fromLatin1(c.held)));
            EXPECT_FALSE(type(c.grid, 0, 0, QString::fromLatin1(text)));
            EXPECT_EQ(c.grid->cellText(0, 0), c.held);
            EXPECT_FALSE(c.grid->cellText(0, LineColumn::Description).isEmpty());  // the item's name stays
        }
    }
    EXPECT_TRUE(m_messages.empty()) << joined().toStdString();
}

TEST_F(ProductionRunTest, ImportMergesTheBillsScaledByTheQuantity)
{
    // The bill gives A0001 2 @10 and B0001 1 @5 per product, with labour 50 and overheads 20.
    bill("P0001", 50, 20, 4, {{"A0001", 2, 10}, {"B0001", 1, 5}});  // the batch quantity is not used
    auto& w = openRun();
    line(w.GridOut, 0, "P0001", "3");
    w.ImportBttn->click();
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();
    // Importing for 3 products scales everything by 3: labour 150, overheads 60, A0001 6 @10 = 60,
    // B0001 3 @5 = 15. Materials are 75 and the cost is 75 + 150 + 60 = 285. The product's rate is
    // set to 285 / 3 = 95 so that value equals cost.
    EXPECT_EQ(w.TotL->text(), "150.00");
    EXPECT_EQ(w.TotFOH->text(), "60.00");
    EXPECT_EQ(rows(w.GridIn, 0, 2), "A0001 6.00@10.00=60.00, B0001 3.00@5.00=15.00,  @=");
    EXPECT_EQ(w.TotM->text(), "75.00");
    EXPECT_EQ(w.TotCOP->text(), "285.00");
    EXPECT_EQ(rows(w.GridOut, 0, 0), "P0001 3.00@95.00=285.00");
    EXPECT_EQ(w.GridIn->row(), 0);
    w.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();
    // The save stores labour in carriage, overheads in Received and materials in Discount.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 99 AND tramount = 285 AND carriage = 150 "
                    "AND Received = 60 AND Discount = 75"),
              1);

    // A second bill of the product: the lines of both, by their numbers; the first bill's costs.
    bill("P0001", 999, 999, 1, {{"A0001", 1, 10}, {"B0001", 2, 5}});
    // Rows 0 and 1 already hold B0001 lines. The import leaves them and writes from the selected
    // row 2.
    line(w.GridIn, 0, "B0001", "9");
    line(w.GridIn, 1, "B0001", "9");
    line(w.GridOut, 0, "P0001", "4");
    w.GridIn->setCurrentCell(2, 0);  // written from the selected row down
    w.ImportBttn->click();
    // The bills are merged by line serial: serial 1 of the first bill (A0001 2 × 4), then serial 1
    // of the second (A0001 1 × 4), then both serial 2 lines (B0001 1 × 4 and 2 × 4). Labour and
    // overheads come from the first bill only: 50 × 4 = 200 and 20 × 4 = 80.
    EXPECT_EQ(rows(w.GridIn, 0, 5),
              "B0001 9.00@5.00=45.00, B0001 9.00@5.00=45.00, A0001 8.00@10.00=80.00, A0001 4.00@10.00=40.00, "
              "B0001 4.00@5.00=20.00, B0001 8.00@5.00=40.00");
    EXPECT_EQ(w.TotL->text(), "200.00");
    EXPECT_EQ(w.TotCOP->text(), "550.00");  // 270 + 200 + 80 + 0
    // The rate is the cost divided by the quantity: 550 / 4 = 137.50.
    EXPECT_EQ(rows(w.GridOut, 0, 0), "P0001 4.00@137.50=550.00");
}

TEST_F(ProductionRunTest, ImportRefusalsChangeNothing)
{
    bill("P0001", 50, 20, 1, {{"A0001", 2, 10}, {"B0001", 1, 5}});
    auto& w = openRun();
    struct Case {
        const char* name;
        const char* product;
        const char* quantity;
        int fromRow;
        // The title is null together with the message.
        const char* message;  // nullptr: nothing happens, silently
        const char* title;
    } cases[] = {
        {"no product", nullptr, nullptr, 0,
         "Select a correct product with quantity greater than 0 to import components.", "Select Correct Product"},
        {"quantity 0", "P0001", "0", 0,
         "Select a correct product with quantity greater than 0 to import components.", "Select Correct Product"},
        {"no bill", "A0001", "2", 0, nullptr, nullptr},
        {"no room", "P0001", "2", 99,
         "The bills of material of this product have 2 lines, but only 1 component rows are left from the selected "
         "row. Nothing was imported.",
         "Cannot Import"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.clear();
        // CancelBttn empties the run before each case, so any grid content or totals seen
        // afterwards would have come from the import.
        w.CancelBttn->click();
        if (c.product)
            line(w.GridOut, 0, c.product, c.quantity);
        w.GridIn->setCurrentCell(c.fromRow, 0);
        // Keeps the product row as shown before the import, so the check can prove that a refused
        // import did not rewrite it.
        const QString product = rows(w.GridOut, 0, 0);
        w.ImportBttn->click();
        if (c.message) {
            ASSERT_EQ(m_messages.count(), 1);
            EXPECT_EQ(m_messages.last().text, c.message);
            EXPECT_EQ(m_messages.last().title, c.title);
        } else {
            EXPECT_TRUE(m_messages.empty());
        }
        EXPECT_EQ(w.GridIn->realRows(), 0);
        EXPECT_EQ(w.TotL->text(), "0.00");
        EXPECT_EQ(w.TotFOH->text(), "0.00");
        EXPECT_EQ(rows(w.GridOut, 0, 0), product);
    }
}

TEST_F(ProductionRunTest, CtrlPSavesOnceThenPrintsOnceAndStartsANewRun)
{
    auto& w = openRun();
    int previews = 0;
    QString printed;
    QString title;
    // Stands in for the print preview: it counts how many times it is shown, records the title and
    // the printed page texts, and returns 0.
    ModalRunner::Scope preview([&](QDialog& dialog) {
        ++previews;
        title = dialog.windowTitle();
        if (const PageModel* pages = ReportRunner::shownPages())
            printed = pages->texts().join(QLatin1Char('|'));
        return 0;
    });
    line(w.GridIn, 0, "A0001", "2");
    line(w.GridOut, 0, "P0001", "1", "20");
    w.GridOut->setFocus();
    // Ctrl+P saves the run first and then sets AfterSaveAction to 1. The print waits on
    // PrintTimer, and the window stays busy until it fires.
    QTest::keyClick(w.GridOut, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();
    EXPECT_EQ(w.AfterSaveAction, 1);
    EXPECT_TRUE(w.busy());
    EXPECT_TRUE(w.PrintTimer->enabled());
    QTest::keyClick(w.GridOut, Qt::Key_P, Qt::ControlModifier);  // nothing while the print waits
    EXPECT_EQ(w.DocNo->text(), "1");  // the saved run is still shown for the print
    // Waits until the timer has printed once and the window has gone on to a new run with the next
    // serial.
    QTRY_VERIFY(!w.busy());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 99"), 1);
    EXPECT_EQ(w.SavedTranNo, w.LastSavedTranNo);
    EXPECT_TRUE(w.AddMode);
    EXPECT_EQ(w.DocNo->text(), "2");
    EXPECT_FALSE(w.PrintTimer->enabled());
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(title, "Production and Assembly Note");
    for (const char* text : {"PRODUCTION & ASSEMBLY NOTE", "A0001", "Steel", "P0001", "Widget", "20.00"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << " in " << printed.toStdString();

    // Save prints nothing.
    previews = 0;
    // The new run has no components, so a product at rate 0 balances a cost of 0 and the save goes
    // through.
    line(w.GridOut, 0, "P0001", "1", "0");
    // Ctrl+S saves at once, opens no preview and leaves the window idle.
    QTest::keyClick(w.GridIn, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.busy());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 99"), 2);
    EXPECT_EQ(w.DocNo->text(), "3");
    EXPECT_EQ(previews, 0);
}

TEST_F(ProductionRunTest, FindOpensTheChosenRun)
{
    auto& w = openRun();
    line(w.GridOut, 0, "P0001", "1", "0");
    w.PartyList->setText(QStringLiteral("Beta"));
    w.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << joined().toStdString();
    const qint64 saved = w.LastSavedTranNo;
    QString caption;
    // Stands in for the Find dialog. It chooses the third criterion and searches "bet", which
    // finds Beta regardless of letter case. It then opens the found run by double-click and
    // returns 1.
    ModalRunner::Scope find([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        auto* values = dialog.findChild<QLineEdit*>(QStringLiteral("ValueBox"));
        auto* criteria = dialog.findChild<QComboBox*>(QStringLiteral("ColList"));
        criteria->setCurrentIndex(2);
        values->setText(QStringLiteral("bet"));
        dialog.findChild<QPushButton*>(QStringLiteral("FindBttn"))->click();
        QMetaObject::invokeMethod(&dialog, "TranGrid_DblClick");
        return 1;
    });
    w.EditBttn->click();
    EXPECT_EQ(caption, "Find Production & Assembly");
    // The found run is loaded in edit mode with its party and product line.
    EXPECT_EQ(w.shownTranNo(), saved);
    EXPECT_FALSE(w.AddMode);
    EXPECT_EQ(w.PartyList->text(), "Beta");
    EXPECT_EQ(rows(w.GridOut, 0, 0), "P0001 1.00@0.00=0.00");
}

}  // namespace
