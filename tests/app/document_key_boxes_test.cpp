/*
 * Checks that the hidden key boxes of each document window follow the current entries of their
 * lookup lists. The fixture registers the stock, purchasing, production and sales windows and sets
 * the state for user 1 at location 1. It adds items TST0001 and TST0002 and two earlier type-93
 * documents whose parties are Acorn Co and Acme Ltd. The test walks each Case in turn. It follows
 * InvCodeTxt through typing, a failed filter, Backspace, list moves and a pick. Where there is a
 * party block it does the same for AccCodeTxt. It then loads a document with every text column
 * filled and checks that the idle boxes stay hidden and empty. Each window is closed and deleted
 * before the next case opens.
 */
#include "app_fixture.h"

#include "data/database.h"
#include "documents/document_form.h"
#include "documents/document_party_lookup.h"
#include "production/production_windows.h"
#include "purchasing/purchasing_windows.h"
#include "sales/sales_windows.h"
#include "stock/stock_windows.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/lookup_list.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace {

// The hidden boxes of the document windows: the item list's current code in every window,
// the party list's current name where there is a party block, and the boxes the sale order
// and the challan carry that nothing fills.
class DocumentKeyBoxesTest : public AppTest {
protected:
    DocumentKeyBoxesTest()
    {
        WindowRegistry& registry = WindowRegistry::instance();
        registerStockWindows(registry);
        registerPurchasingWindows(registry);
        registerProductionWindows(registry);
        registerSalesWindows(registry);
        AppState& s = AppState::instance();
        s.NOLMUser = 1;
        s.UName = QStringLiteral("Admin");
        s.SLocation = 1;
        s.CurrencyName = QStringLiteral("Dollars");
        db.addItem(QStringLiteral("TST0001"));
        db.addItem(QStringLiteral("TST0002"));
        // Loaded only after both items exist, so it holds TST0001 and TST0002.
        s.InvListRst.load();
        // Two parties on earlier documents, listed in name order.
        for (const char* name : {"Acorn Co", "Acme Ltd"}) {
            // Each earlier document carries its party name in text1, which is where the party list
            // draws its names from in this test.
            const qint64 tranNo = db.addDocument(93, QDate(2024, 1, 2), {});
            execute(QStringLiteral("UPDATE Transactions SET text1 = ? WHERE TranNo = ?"),
                    {QString::fromLatin1(name), tranNo});
        }
    }

    static QLineEdit* box(QWidget* window, const char* name)
    {
        return window->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    static void press(QWidget* widget, Qt::Key key)
    {
        QTest::keyClick(widget, key);
        // Handles what the key queued, such as focus moves and list updates, before the caller
        // checks the result.
        QApplication::processEvents();
    }
};

struct Case {
    const char* window;
    bool party;
    std::vector<const char*> idle; // hidden boxes that stay empty
};

const Case Cases[] = {
    {"AddInventory", false, {}},
    {"ReduceInventory", false, {}},
    {"InventoryTransfers", false, {}},
    {"PurchaseRequisitions", false, {}},
    {"PurchaseOrders", true, {}},
    {"GatePassesIn", true, {}},
    {"PurchaseBillsSimple", true, {}},
    {"PurchaseReturns", true, {}},
    {"SaleOrders", true, {"GST", "SED", "TInc"}},
    {"DeliveryChallans", true, {"PartyGST", "PartyNTN", "GST", "SED", "TInc"}},
    {"SaleInvoicesSimple", true, {}},
    {"GatePassesOut", true, {}},
    {"SaleReturns", true, {}},
    {"BillofMaterial", false, {}},
    {"ProductionNotes", false, {}},
    {"Production", false, {}},
    {"InventoryIssueNotes", false, {}},
    {"MaterialReturns", false, {}},
};

} // namespace

TEST_F(DocumentKeyBoxesTest, HiddenBoxesHoldTheListsCurrentEntriesAndTheIdleBoxesStayEmpty)
{
    WindowRegistry& registry = WindowRegistry::instance();
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.window);
        auto* w = registry.activate<DocumentForm>(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w);

        // The item list's current code, from the window's opening through a pick.
        ASSERT_EQ(box(w, "InvCodeTxt"), w->InvCodeTxt);
        EXPECT_FALSE(w->InvCodeTxt->isVisibleTo(w));
        // The box tracks the list even before any typing, while the list's current key may still
        // be empty.
        EXPECT_EQ(w->InvCodeTxt->text(), w->ItemCodeList->currentKey().toString());
        w->Grid->setFocus();
        w->Grid->setCurrentCell(0, LineColumn::ItemCode);
        QTest::keyClicks(w->Grid, QStringLiteral("TST"));
        ASSERT_TRUE(w->ItemCodeList->isVisible());
        // "TST" matches both items, and the first, TST0001, becomes current.
        EXPECT_EQ(w->InvCodeTxt->text(), "TST0001");
        // The filter is now "TSTX", which matches no item.
        QTest::keyClick(w->Grid, Qt::Key_X); // nothing matches: no current entry
        EXPECT_EQ(w->InvCodeTxt->text(), "");
        // Backspace takes the filter back to "TST", so TST0001 is current again.
        QTest::keyClick(w->Grid, Qt::Key_Backspace);
        EXPECT_EQ(w->InvCodeTxt->text(), "TST0001");
        press(w->Grid, Qt::Key_Down); // into the list, on the current entry
        ASSERT_TRUE(w->ItemCodeList->hasFocus());
        EXPECT_EQ(w->InvCodeTxt->text(), "TST0001");
        press(w->ItemCodeList, Qt::Key_Down);
        // Down inside the list moves from TST0001 to TST0002, and the hidden box follows at once,
        // before any pick.
        EXPECT_EQ(w->InvCodeTxt->text(), "TST0002");
        press(w->ItemCodeList, Qt::Key_Return);
        // Return writes the picked code into the code cell, so the cell and the hidden box agree.
        EXPECT_EQ(w->Grid->text(LineColumn::ItemCode), w->InvCodeTxt->text());

        // The party list's current name, through a pick.
        QLineEdit* accCode = box(w, "AccCodeTxt");
        if (c.party) {
            DocumentPartyLookup* party = w->party();
            ASSERT_NE(party, nullptr);
            ASSERT_EQ(accCode, party->AccCodeTxt);
            EXPECT_FALSE(accCode->isVisibleTo(w));
            // The list must hold more than the two seeded parties.
            ASSERT_GT(party->PartyList->entryCount(), 2);
            EXPECT_EQ(accCode->text(), party->PartyList->entryText(0));
            party->PartyNameTxt->setFocus();
            // "Acor" matches only Acorn Co.
            QTest::keyClicks(party->PartyNameTxt, QStringLiteral("Acor"));
            EXPECT_EQ(accCode->text(), "Acorn Co");
            // Two Backspaces leave "Ac", which matches both parties. Acme Ltd sorts first, so it
            // becomes current.
            QTest::keyClick(party->PartyNameTxt, Qt::Key_Backspace);
            QTest::keyClick(party->PartyNameTxt, Qt::Key_Backspace);
            EXPECT_EQ(accCode->text(), "Acme Ltd");
            press(party->PartyNameTxt, Qt::Key_Down);
            ASSERT_TRUE(party->PartyList->hasFocus());
            press(party->PartyList, Qt::Key_Down);
            EXPECT_EQ(accCode->text(), "Acorn Co");
            press(party->PartyList, Qt::Key_Return);
            EXPECT_EQ(party->PartyNameTxt->text(), "Acorn Co");
        } else {
            // Windows without a party block carry no AccCodeTxt at all.
            EXPECT_EQ(accCode, nullptr);
        }

        // A shown document, every party and reference text filled, fills no idle box.
        const qint64 tranNo = db.addDocument(w->settings().tranType, QDate(2024, 2, 3),
                                             {{QStringLiteral("TST0002"), 1, 1, 5}});
        // Every party and reference column is filled, so an idle box wired to any of them would
        // show text.
        execute(QStringLiteral("UPDATE Transactions SET text1 = 'Zeta Ltd', text2 = 'GST 17', "
                               "text3 = 'SED 5', text4 = 'NTN 9', text5 = 'GST 8', "
                               "text11 = '7', text12 = '8', D1 = 'R1', D2 = 'R2', "
                               "Tax1 = 17, Tax2 = 5, tramount = 5 WHERE TranNo = ?"),
                {tranNo});
        messages.clear();
        // LoadDocument shows the document that LedgerRef names.
        AppState::instance().LedgerRef = tranNo;
        w->LoadDocument();
        EXPECT_TRUE(messages.empty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(w->shownTranNo(), tranNo);
        EXPECT_EQ(w->InvCodeTxt->text(), w->ItemCodeList->currentKey().toString());
        for (const char* name : c.idle) {
            SCOPED_TRACE(name);
            QLineEdit* idle = box(w, name);
            ASSERT_NE(idle, nullptr);
            // The window's own lookup returns the same widget as the objectName search.
            EXPECT_EQ(idle, w->idleBox(QString::fromLatin1(name)));
            // The box named here is a different widget from the one the form's TInc member points
            // to.
            EXPECT_NE(idle, w->TInc);
            EXPECT_FALSE(idle->isVisibleTo(w));
            EXPECT_EQ(idle->text(), "");
        }

        // The window is deleted before the next case, so activate builds it afresh rather than
        // reusing it.
        ASSERT_TRUE(registry.close(QString::fromLatin1(c.window)));
        flushDeletes();
    }
}
