/*
 * Drives the inventory balances window through its public widgets and slots against a ledger
 * fixture, checking the grid, the total label and the messages it raises. SetUp adds the fixture's
 * ledger documents, then a type 45 document holding 3 of B0001 and a brand for B0001, and counts
 * each start of the cost timer. open() activates the window through the registry and fixes its
 * period. Each test clicks options in the order a user would, because an option enables the boxes
 * that later choices fill, and reads results only after View or Print.
 */
#include "data/stock_rules.h"
#include "ledger_window_fixture.h"
#include "stock/inventory_balances.h"
#include "stock/inventory_ledgers.h"
#include "stock/item_range_lookup.h"
#include "support/qt_printers.h"
#include "support/text_fit.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/formats.h"
#include "ui/lookup_list.h"
#include "ui/modal_runner.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class BalancesWindowTest : public LedgerWindowFixture {
protected:
    void SetUp() override
    {
        LedgerWindowFixture::SetUp();
        addLedgerDocuments();
        // This document is dated before the window's period, which is why B0001 opens and closes
        // at 3.00 in the displays below.
        temp.addDocument(45, day(2), {{"B0001", 3.0, {}, {}}}, false, false, 2);
        db.execute("INSERT INTO Brands (BrandID, BrandName) VALUES (2, 'Acme')");
        // The brand link is what lets the Acme brand filter narrow the list to B0001.
        db.execute("UPDATE StockLevel3 SET BrandID = 2 WHERE ItemCode = 'B0001'");
        // The callback registered under the timer's name lets the test count how often the window
        // starts the cost update.
        AppState::instance().registerTimer("CostTimer", [this] { ++costTimers; });
    }

    InventoryBalances* open()
    {
        // The dates are set after activation, so they replace the defaults that the first test
        // shows the window choosing.
        auto* w = WindowRegistry::instance().activate<InventoryBalances>("InventoryBalances");
        w->BalDt[0]->setDate(day(5));
        w->BalDt[1]->setDate(day(31));
        return w;
    }

    int costTimers = 0;
};

TEST_F(BalancesWindowTest, OpensEmptyAndStartsTheCostUpdate)
{
    // OpenDate is set before activation because the window seeds its start date from it when it
    // opens.
    AppState::instance().OpenDate = day(3);
    auto* w = WindowRegistry::instance().activate<InventoryBalances>("InventoryBalances");
    // Opening must start the cost update exactly once.
    EXPECT_EQ(costTimers, 1);
    EXPECT_EQ(w->TtlLbl->text(), "Total Value of Inventory in Hand  Rs");
    EXPECT_EQ(w->BalDt[0]->date(), day(3));
    EXPECT_EQ(w->BalDt[1]->date(), QDate::currentDate());
    EXPECT_TRUE(w->AllOpt->isChecked());
    EXPECT_FALSE(w->SubTypeOpt->isEnabled());
    EXPECT_FALSE(w->CodeFrom->isEnabled());
    EXPECT_EQ(w->DetailGrid->realRows(), 0);
    EXPECT_EQ(cutCaptions(w->DetailGrid), QStringList()) << "at the columns' own widths";
    // A double-click before any display does nothing.
    w->DetailGrid_DblClick();
    EXPECT_FALSE(WindowRegistry::instance().isOpen("InventoryLedgers"));
}

TEST_F(BalancesWindowTest, EachSelectionDisplaysItsItemsAndTheirValue)
{
    InventoryBalances& w = *open();
    w.ViewBttn->click();
    EXPECT_EQ(gridColumn(*w.DetailGrid, 0), QStringList({"A0001", "B0001"}));
    EXPECT_EQ(gridColumn(*w.DetailGrid, 2), QStringList({"10.00", "3.00"}));
    EXPECT_EQ(gridColumn(*w.DetailGrid, 3), QStringList({"8.50", "0.00"}));
    EXPECT_EQ(gridColumn(*w.DetailGrid, 5), QStringList({"13.50", "3.00"}));
    // 33.75 for A0001 plus 30.00 for B0001 gives the 63.75 total below.
    EXPECT_EQ(gridColumn(*w.DetailGrid, 8), QStringList({"33.75", "30.00"}));
    EXPECT_EQ(w.InvValLbl->text(), "63.75");
    // BalCode follows the current row, which is the first one listed.
    EXPECT_EQ(w.BalCode->text(), "A0001");

    // mouseClick is used rather than setChecked so that the option's click handler runs and
    // enables the matching boxes.
    QTest::mouseClick(w.SelectOpt, Qt::LeftButton);
    EXPECT_TRUE(w.Cat->isEnabled());
    EXPECT_FALSE(w.SubList->isEnabled());
    w.Cat->setText("OTH");
    w.ViewBttn->click();
    EXPECT_EQ(gridColumn(*w.DetailGrid, 0), QStringList({"B0001"}));

    QTest::mouseClick(w.SubTypeOpt, Qt::LeftButton);
    w.Cat->setText("TST");
    // Typing a category in subtype mode refills the subtype list, and TST has one subtype.
    EXPECT_EQ(w.SubList->entryCount(), 1);
    w.SubList->setText("TST01");
    w.ViewBttn->click();
    EXPECT_EQ(gridColumn(*w.DetailGrid, 0), QStringList({"A0001"}));

    QTest::mouseClick(w.RangeOpt, Qt::LeftButton);
    EXPECT_FALSE(w.Cat->isEnabled());
    w.CodeFrom->setText("a0002");
    w.CodeTo->setText("B0001");
    // The range box accepts lower case and shows the matched code in upper case in AccFrom.
    EXPECT_EQ(w.AccFrom->text(), "A0002");
    w.ViewBttn->click();
    EXPECT_EQ(gridColumn(*w.DetailGrid, 0), QStringList({"B0001"}));

    // The item filter goes back to all items, and the Acme brand and Shop location filters
    // together leave only B0001, so its 30.00 becomes the total.
    QTest::mouseClick(w.AllOpt, Qt::LeftButton);
    QTest::mouseClick(w.SelectSub, Qt::LeftButton);
    w.SubCat->setText("Acme");
    QTest::mouseClick(w.LocationOpt, Qt::LeftButton);
    w.LocationList->setText("Shop");
    w.ViewBttn->click();
    EXPECT_EQ(gridColumn(*w.DetailGrid, 0), QStringList({"B0001"}));
    EXPECT_EQ(w.InvValLbl->text(), "30.00");

    // A reversed range lists nothing and totals 0.00; a negative total shows after a blank.
    QTest::mouseClick(w.SelectSub, Qt::LeftButton);
    // The second clicks on SelectSub and LocationOpt turn those filters off before the range is
    // set.
    QTest::mouseClick(w.LocationOpt, Qt::LeftButton);
    QTest::mouseClick(w.RangeOpt, Qt::LeftButton);
    w.CodeFrom->setText("B0001");
    w.CodeTo->setText("A0001");
    w.ViewBttn->click();
    EXPECT_EQ(w.DetailGrid->realRows(), 0);
    EXPECT_EQ(w.InvValLbl->text(), "0.00");
    temp.addDocument(47, day(6), {{"A0002", {}, 2.0, {}}});
    w.CodeFrom->setText("A0002");
    w.CodeTo->setText("A0002");
    w.ViewBttn->click();
    // The grid shows the negative value in parentheses, while the label below adds a leading
    // blank.
    EXPECT_EQ(gridColumn(*w.DetailGrid, 8), QStringList({"(8.00)"}));
    EXPECT_EQ(w.InvValLbl->text(), " (8.00)");
}

TEST_F(BalancesWindowTest, PeriodAndLocationFiguresAgreeWithItemBalance)
{
    InventoryBalances& w = *open();
    const struct {
        QDate from;
        QDate to;
        int location;
    } cases[] = {
        {day(5), day(31), 0}, {day(11), day(12), 0}, {day(13), day(4), 0},
        {day(1), day(31), 2}, {day(11), day(31), 1},
    };
    // The format has a positive and a negative section, so a balance of -8 shows as (8.00).
    const QString amount = QStringLiteral("0.00;(0.00)");
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1..%2 at %3")
                         .arg(c.from.toString(Qt::ISODate), c.to.toString(Qt::ISODate))
                         .arg(c.location)
                         .toStdString());
        w.BalDt[0]->setDate(c.from);
        w.BalDt[1]->setDate(c.to);
        // setChecked does not emit clicked, so the click handler is called by hand to enable or
        // disable the location list to match.
        w.LocationOpt->setChecked(c.location != 0);
        w.LocationOpt_Click();
        // Location 0 leaves the list empty, 1 picks Main Store and 2 picks Shop.
        w.LocationList->setText(c.location == 2 ? "Shop" : c.location == 1 ? "Main Store" : "");
        w.ViewBttn->click();
        // An assertion is used so that a refused choice stops the case before its grid is
        // compared.
        ASSERT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();

        QStringList expected;
        // Only items with a nonzero balance at the end date are expected, in code order; the
        // reversed day(13)..day(4) case must still agree with ItemBalance.
        for (const char* code : {"A0001", "A0002", "B0001"})
            if (ItemBalance(code, StockScope::upTo(c.to, c.location)).toDouble() != 0)
                expected << code;
        const QStringList listed = gridColumn(*w.DetailGrid, 0);
        EXPECT_EQ(listed, expected);
        for (int row = 0; row < listed.size(); ++row) {
            const QString& code = listed[row];
            // The opening figure is ItemBalance before the start date and the closing figure is
            // ItemBalance up to the end date; they are compared with columns 2 and 5.
            const double opening =
                ItemBalance(code, StockScope::before(c.from, c.location)).toDouble();
            const double closing = ItemBalance(code, StockScope::upTo(c.to, c.location)).toDouble();
            EXPECT_EQ(w.DetailGrid->displayText(row, 2), formatNumber(opening, amount))
                << code.toStdString();
            EXPECT_EQ(w.DetailGrid->displayText(row, 5), formatNumber(closing, amount))
                << code.toStdString();
        }
    }
}

TEST_F(BalancesWindowTest, ChecksChoicesInOrderBeforeDisplayOrPrint)
{
    InventoryBalances& w = *open();
    // Any modal dialog raised while this scope lives is a failure, because every case here must
    // stop at validation before a preview.
    ModalRunner::Scope noPreview([](QDialog&) {
        ADD_FAILURE() << "nothing may print";
        return 0;
    });
    struct Case {
        std::function<void()> choose;
        QString view; // empty: the display passes
        QString print;
        QString title;
    };
    // The cases build on one another: each choose corrects the error of the case before it and
    // brings in the next one, so their order matters.
    const Case cases[] = {
        {[&] {
             QTest::mouseClick(w.SelectOpt, Qt::LeftButton);
             w.Cat->setText("Nope");
         },
         "Select an inventory category to view balances.",
         "Select an inventory category to print balances.", "Select Category"},
        {[&] {
             QTest::mouseClick(w.SubTypeOpt, Qt::LeftButton);
             w.Cat->setText("Nope");
         },
         "Select sub inventory category to view balances.",
         "Select an inventory category to print balances.", ""},
        {[&] {
             QTest::mouseClick(w.RangeOpt, Qt::LeftButton);
             w.CodeFrom->setText("nope");
         },
         "Select item code to start from.", "Select item code to start from.", "Select Item Code"},
        {[&] { w.CodeFrom->setText("A0001"); }, "Select item code to end at.",
         "Select item code to end at.", "Select Item Code"},
        {[&] {
             w.CodeTo->setText("A0002");
             QTest::mouseClick(w.SelectSub, Qt::LeftButton);
             w.SubCat->setText("x");
         },
         "Select brand name to view balances.", "Select brand name to print balances.",
         "Select Brand Name"},
        {[&] {
             w.SubCat->setText("Acme");
             QTest::mouseClick(w.LocationOpt, Qt::LeftButton);
             w.LocationList->setText("x");
         },
         "Select a correct location of inventory.", "Select a correct location of inventory.",
         "Select Location"},
    };
    for (const Case& c : cases) {
        c.choose();
        SCOPED_TRACE(c.view.toStdString());
        messages.clear();
        w.ViewBttn->click();
        // Print is clicked even after View has refused, so each case gives exactly two messages.
        w.PrintBttn[1]->click();
        ASSERT_EQ(messages.count(), 2);
        EXPECT_EQ(messages.texts(), QStringList({c.view, c.print}));
        if (!c.title.isEmpty()) {
            // last() is the Print message, and its title is checked only where a case gives one.
            EXPECT_EQ(messages.last().title, c.title);
        }
        // A refused choice never fills the grid.
        EXPECT_EQ(w.DetailGrid->realRows(), 0);
    }
}

TEST_F(BalancesWindowTest, PrintShowsTheLayoutThenTheBalancesOfTheSameChoices)
{
    InventoryBalances& w = *open();
    QStringList previews;
    // The handler records each preview's title and closes the preview by returning 0.
    ModalRunner::Scope preview([&](QDialog& dialog) {
        previews << dialog.windowTitle();
        return 0;
    });
    // PrintBttn[0] prints the layout without any selection; the balances are then printed for a
    // code range.
    w.PrintBttn[0]->click();
    QTest::mouseClick(w.RangeOpt, Qt::LeftButton);
    w.CodeFrom->setText("A0001");
    w.CodeTo->setText("B0001");
    w.PrintBttn[1]->click();
    EXPECT_EQ(previews, QStringList({"Inventory Balances", "Inventory Balances"}));
    EXPECT_FALSE(w.StockBalances2.isOpen()) << "the layout closes what it printed";
    // Printing the balances also fills the grid with the same range.
    EXPECT_EQ(gridColumn(*w.DetailGrid, 0), QStringList({"A0001", "B0001"}));
}

TEST_F(BalancesWindowTest, DoubleClickHandsTheItemToAFreshLedger)
{
    // A ledger window is already open with another item and its date option set, so the test can
    // show whether the double-click replaces it.
    InventoryLedgers* old =
        WindowRegistry::instance().activate<InventoryLedgers>("InventoryLedgers");
    old->ICode->setText("A0002");
    old->DateOpt->setChecked(true);

    InventoryBalances& w = *open();
    w.ViewBttn->click();
    w.DetailGrid->setCurrentCell(1, 0);
    // The fixture refuses the operator the listed right, so the double-click must stop at a Not
    // Allowed message and leave the old ledger in place.
    logInOperatorRefused({232});
    w.DetailGrid_DblClick();
    EXPECT_EQ(messages.titles(), QStringList({"Not Allowed"}));
    EXPECT_EQ(WindowRegistry::instance().find("InventoryLedgers"), old);

    // With NOLMUser set, the same double-click goes through.
    AppState::instance().NOLMUser = 1;
    w.DetailGrid_DblClick();
    auto* ledger = WindowRegistry::instance().find<InventoryLedgers>("InventoryLedgers");
    ASSERT_NE(ledger, nullptr);
    // The fresh ledger takes row 1's item, B0001, clears its date option and shows the balance
    // 3.00.
    EXPECT_EQ(ledger->ICode->text(), "B0001");
    EXPECT_FALSE(ledger->DateOpt->isChecked());
    EXPECT_EQ(ledger->Balance->text(), "3.00");
    // BOpen ends up false, and the balances window stays open alongside the ledger.
    EXPECT_FALSE(AppState::instance().BOpen);
    EXPECT_TRUE(WindowRegistry::instance().isOpen("InventoryBalances"));
}

TEST_F(BalancesWindowTest, RangeBoxesAcceptOnlyTheirOwnListOfStockItems)
{
    InventoryBalances& w = *open();
    QTest::mouseClick(w.RangeOpt, Qt::LeftButton);
    // Items added after the window opened are not codes of its list; services never are.
    temp.addItem("C0001");
    const struct {
        const char* code;
        const char* name;
    } cases[] = {{"b0001", "B0001"}, {"C0001", ""}, {"Service", ""}, {"A000%", ""}};
    for (const auto& c : cases) {
        w.CodeTo->setText(c.code);
        EXPECT_EQ(w.AccTo->text(), c.name) << c.code;
        EXPECT_EQ(w.CodeTo->text(), c.code) << "the box keeps the text as typed";
    }
    // The lookup's list, the lookup itself and its key box carry the object names InvCodeList,
    // InvCodes and ICodeTxt, which is how findChild reaches them.
    EXPECT_EQ(w.rangeLookup()->list()->objectName(), "InvCodeList");
    EXPECT_EQ(w.findChild<QObject*>("InvCodes"), w.rangeLookup());
    EXPECT_EQ(w.findChild<QLineEdit*>("ICodeTxt"), w.rangeLookup()->keyBox());
}

} // namespace
