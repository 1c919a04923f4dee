/*
 * Tests the stock panel, which shows an item's balance, unit, category, description and optionally
 * its price, and warns when a quantity exceeds the balance it shows. SetUp gives three items their
 * units and posts five stock documents, two of which must not count, so the expected balances
 * reveal which lines are summed. Each panel is built as a child of m_window. The last test also
 * attaches the panel to a LookupList, so that moving through the list drives ShowItemBalance and
 * showing or hiding the list moves or hides the panel.
 */
#include "data/database.h"
#include "documents/grid_item_lookup.h"
#include "documents/stock_panel.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/lookup_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Bolt: 10 in at the main store, 3 out elsewhere, and lines that do not count (a cancelled
// document, one that moves no stock); Nut: nothing counted; Wire: 2.5 in.
class StockPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppState::instance().reset();
        m_db.addItem(QStringLiteral("TST0001"));
        m_db.addItem(QStringLiteral("TST0002"));
        m_db.addItem(QStringLiteral("TST0003"));
        db().execute(
            QStringLiteral("UPDATE StockLevel3 SET Unit = 'pcs', Description = 'Steel bolt', "
                           "SellingPrice = 1234.5 WHERE ItemCode = 'TST0001'"));
        db().execute(
            QStringLiteral("UPDATE StockLevel3 SET Unit = 'box' WHERE ItemCode = 'TST0002'"));
        db().execute(
            QStringLiteral("UPDATE StockLevel3 SET Unit = 'kg' WHERE ItemCode = 'TST0003'"));
        const QDate day(2024, 3, 5);
        // Each line reads item, quantity in, quantity out, and a last value left empty. The 3 out
        // is posted at location 2, so Bolt's 7 is 10 minus 3 across locations.
        m_db.addDocument(45, day, {{QStringLiteral("TST0001"), 10.0, {}, {}}});
        m_db.addDocument(94, day, {{QStringLiteral("TST0001"), {}, 3.0, {}}}, false, false, 2);
        // The true cancelled flag keeps these 100 in from counting. The next document sets the
        // following flag instead, and its 50 out is likewise excluded, or Bolt would not read 7.
        m_db.addDocument(45, day, {{QStringLiteral("TST0001"), 100.0, {}, {}}}, true);
        m_db.addDocument(94, day, {{QStringLiteral("TST0001"), {}, 50.0, {}}}, false, true);
        m_db.addDocument(45, day, {{QStringLiteral("TST0003"), 2.5, {}, {}}});
    }
    // Resetting after each test as well as before means no later test inherits state these tests
    // change.
    void TearDown() override { AppState::instance().reset(); }
    Database& db() { return m_db.db(); }

    TempDatabase m_db;
    MessageDouble m_messages;
    QWidget m_window;
};

TEST_F(StockPanelTest, ShowsTheBalanceOverEveryLocationWithUnitCategoryAndDescription)
{
    // Default settings give no price line, so PriceLbl is null; the panel starts hidden until
    // something shows it.
    StockPanel panel({}, &m_window);
    EXPECT_EQ(panel.objectName(), "StockBox");
    EXPECT_EQ(panel.PriceLbl, nullptr);
    EXPECT_TRUE(panel.isHidden());
    struct Case {
        const char* code;
        const char* balance;
        double stockBal;
        const char* category;
        const char* description;
    } cases[] = {
        {"TST0001", "7 pcs", 7, "TST (TST01)", "Steel bolt"},
        {"TST0002", "0 box", 0, "TST (TST01)", ""},
        {"TST0003", "2.5 kg", 2.5, "TST (TST01)", ""},
        {"NOPE", "0 ", 0, "", ""},
        {"", "0 ", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        panel.ShowItemBalance(QString::fromLatin1(c.code));
        EXPECT_EQ(panel.StockBalance->text(), QString::fromLatin1(c.balance));
        // StockBal is checked separately from the label text, so the stored number and the label
        // must agree, for example 2.5 for 2.5 kg.
        EXPECT_DOUBLE_EQ(panel.StockBal(), c.stockBal);
        EXPECT_EQ(panel.CatLbl->text(), QString::fromLatin1(c.category));
        EXPECT_EQ(panel.Label12->text(), QString::fromLatin1(c.description));
    }
}

TEST_F(StockPanelTest, WarnsOnlyAboveTheBalanceShownAndNeverForTheServiceCode)
{
    StockPanel panel({}, &m_window);
    // TST0001 stays shown for all cases, so every quantity is compared with 7, even one given with
    // TST0002's code.
    panel.ShowItemBalance(QStringLiteral("TST0001")); // 7
    struct Case {
        const char* quantity;
        const char* code;
        bool warned;
    } cases[] = {
        {"7", "TST0001", false},    {"8", "TST0001", true},  {"7.01", "TST0001", true},
        {"12x", "TST0001", true},   {"x", "TST0001", false}, {"-5", "TST0001", false},
        {"1,500", "TST0001", true}, // read as the cell reads it, not as 1
        {"8", "Service", false},    {"8", "sErViCe", false}, {"8", "TST0002", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " " + c.code);
        m_messages.clear();
        EXPECT_EQ(panel.warnIfShort(QString::fromLatin1(c.quantity), QString::fromLatin1(c.code)),
                  c.warned);
        // A warning must show exactly one Short Item Balance message; no warning must show none.
        if (c.warned) {
            ASSERT_EQ(m_messages.count(), 1);
            EXPECT_EQ(m_messages.last().text,
                      "You do not have required balance of this item in hand.");
            EXPECT_EQ(m_messages.last().title, "Short Item Balance");
        } else {
            EXPECT_TRUE(m_messages.empty());
        }
    }
    // An item without counted lines: every positive quantity is short.
    panel.ShowItemBalance(QStringLiteral("TST0002"));
    // With TST0002's balance of 0 shown, 0.5 already exceeds it while 0 does not, since the check
    // is strictly greater.
    EXPECT_TRUE(panel.warnIfShort(QStringLiteral("0.5"), QStringLiteral("TST0002")));
    EXPECT_FALSE(panel.warnIfShort(QStringLiteral("0"), QStringLiteral("TST0002")));
}

TEST_F(StockPanelTest, ShowsAPriceLineWhenAsked)
{
    StockPanelSettings settings;
    // Giving a caption is what creates PriceLbl and PriceTxt.
    settings.priceCaption = QStringLiteral("Selling Price $:");
    StockPanel panel(settings, &m_window);
    ASSERT_NE(panel.PriceLbl, nullptr);
    EXPECT_EQ(panel.PriceLbl->text(), "Selling Price $:");
    panel.ShowItemBalance(QStringLiteral("TST0001"));
    // The selling price 1234.5 prints with a thousands separator and two decimals.
    EXPECT_EQ(panel.PriceTxt->text(), "1,234.50");
    panel.ShowItemBalance(QStringLiteral("NOPE"));
    // An unknown code empties the price rather than keeping Bolt's.
    EXPECT_EQ(panel.PriceTxt->text(), "");
}

// The panel stands right of the list while it is shown and describes its current entry.
TEST_F(StockPanelTest, FollowsTheItemListItStandsBeside)
{
    m_window.resize(1200, 800);
    // The window is shown because a child widget cannot be visible while an ancestor is hidden,
    // and the checks below need the panel visible.
    m_window.show();
    LookupList list(&m_window);
    StockPanel panel({}, &m_window);
    // follow ties the panel to the list: changing the list's current entry updates the panel, and
    // showing or hiding the list shows or hides the panel.
    panel.follow(&list);
    list.setQuery(
        [](const QString& text) {
            return GridItemLookup::items(QStringLiteral("SellingPrice"), text, true);
        },
        QStringLiteral("InvItem"), QStringLiteral("ItemCode"));
    // A requery lands on the first entry, so the panel reads Bolt's 7 pcs even while list and
    // panel are still hidden.
    list.requery(QStringLiteral("TST"));
    EXPECT_EQ(panel.StockBalance->text(), "7 pcs");
    EXPECT_TRUE(panel.isHidden());

    list.showAt(QPoint(20, 30));
    EXPECT_TRUE(panel.isVisible());
    // The panel's top-left meets the list's top-right: x is 20 plus the list width, and y stays
    // 30.
    EXPECT_EQ(panel.pos(), QPoint(20 + list.width(), 30));
    list.requery(QStringLiteral("0003"));
    EXPECT_EQ(panel.StockBalance->text(), "2.5 kg");
    list.requery(QStringLiteral("TST"));
    list.setSelectedIndex(1); // a highlight moved by the user
    // The emitted Click makes the panel read the entry under the moved highlight, here TST0002.
    emit list.Click();
    EXPECT_EQ(panel.StockBalance->text(), "0 box");
    list.moveToFirst();
    EXPECT_EQ(panel.StockBalance->text(), "7 pcs");
    list.hideList();
    EXPECT_TRUE(panel.isHidden());
    EXPECT_DOUBLE_EQ(panel.StockBal(), 7.0); // kept while hidden
}

} // namespace
