#include "app/application.h"
#include "app_fixture.h"
#include "documents/serials_popup.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/lookup_list.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Where the document windows differ in their line grid's companions: which cell of a line the
// serials button asks for, whether a code cell opens its item list while the list holds no
// entry, and whether leaving the code column gives the list back every active item.
enum class Serials { None, Description, ItemCode };

struct DocumentWindow {
    const char* name;
    const char* grid;
    const char* serials;  // the pop-up's objectName
    Serials opensOn;
    bool emptyListShown;
    bool resetOnLeave;
};

const DocumentWindow Windows[] = {
    {"AddInventory", "Grid", "SerialTxt", Serials::Description, false, false},
    {"ReduceInventory", "Grid", "SerialTxt", Serials::Description, false, false},
    {"InventoryTransfers", "Grid", "SerialTxt", Serials::Description, false, false},
    {"OpeningBalancesInv", "Grid", "SerialTxt", Serials::ItemCode, true, false},
    {"PurchaseRequisitions", "Grid", "SerialTxt", Serials::None, false, false},
    {"PurchaseOrders", "Grid", "SerialTxt", Serials::None, true, false},
    {"GatePassesIn", "Grid", "SerialTxt", Serials::ItemCode, false, false},
    {"PurchaseBillsSimple", "Grid", "SerialTxt", Serials::ItemCode, false, false},
    {"PurchaseReturns", "Grid", "SerialTxt", Serials::ItemCode, false, false},
    {"SaleOrders", "Grid", "SerialTxt", Serials::None, true, false},
    {"DeliveryChallans", "Grid", "SerialTxt", Serials::ItemCode, false, false},
    {"SaleInvoicesSimple", "Grid", "SerialTxt", Serials::ItemCode, true, false},
    {"GatePassesOut", "Grid", "SerialTxt", Serials::ItemCode, false, false},
    {"SaleReturns", "Grid", "SerialTxt", Serials::ItemCode, true, false},
    {"InventoryIssueNotes", "Grid", "SerialTxt", Serials::ItemCode, false, false},
    {"MaterialReturns", "Grid", "SerialTxt", Serials::ItemCode, false, false},
    {"ProductionNotes", "Grid", "SerialTxt", Serials::Description, true, false},
    {"BillofMaterial", "Grid", "SerialTxt", Serials::Description, true, true},
    {"Production", "GridIn", "SerialTxt1", Serials::ItemCode, false, true},
};

// Every document window over two active items, TST0001 and TST0002.
class DocumentWindowsTest : public AppTest {
protected:
    DocumentWindowsTest()
    {
        registerAllWindows(WindowRegistry::instance());
        AppState& s = AppState::instance();
        s.NOLMUser = 1;
        s.SLocation = 1;
        s.CurrencyName = QStringLiteral("Dollars");
        db.addItem(QStringLiteral("TST0001"));
        db.addItem(QStringLiteral("TST0002"));
        s.InvListRst.load();
    }

    void open(const DocumentWindow& row)
    {
        m_window.reset(WindowRegistry::instance().create(QString::fromLatin1(row.name)));
        ASSERT_NE(m_window, nullptr);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        grid = m_window->findChild<DataGrid*>(QString::fromLatin1(row.grid));
        list = m_window->findChild<LookupList*>(QStringLiteral("ItemCodeList"));
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(list, nullptr);
        grid->setFocus();
    }
    // Types a filter into the first code cell, the list opening, and drops the edit without a
    // key: the list keeps what the filter left.
    void filterFirstCode(const QString& text)
    {
        grid->setCurrentCell(0, 0);
        QTest::keyClicks(grid, text);
        EXPECT_TRUE(list->isVisible());
        grid->cancelEdit();
    }
    // Starts editing a code cell as a double-click does: no key reaches the grid.
    void doubleClick(int row)
    {
        QCoreApplication::processEvents();  // the user's click comes after the edit was closed
        const QPoint cell = grid->visualRect(grid->model()->index(row, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);  // the first click of two
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    }
    bool listOffers(const QString& code) const
    {
        for (int i = 0; i < list->entryCount(); ++i) {
            if (list->entryText(i).startsWith(code))
                return true;
        }
        return false;
    }

    std::unique_ptr<QWidget> m_window;
    DataGrid* grid = nullptr;
    LookupList* list = nullptr;
};

// A line whose description was cleared keeps its item code: where the serials go with the
// code, it still takes them.
TEST_F(DocumentWindowsTest, TheSerialsButtonAsksForTheCellItsWindowNames)
{
    for (const DocumentWindow& row : Windows) {
        SCOPED_TRACE(row.name);
        open(row);
        grid->setCurrentCell(0, 0);
        QTest::keyClicks(grid, QStringLiteral("TST0001"));
        ASSERT_TRUE(grid->isEditing() && grid->commitEdit());
        grid->setCurrentCell(0, 2);
        if (row.opensOn == Serials::None) {
            EXPECT_FALSE(grid->cellButton()->isVisible());
            continue;
        }
        auto* popup = m_window->findChild<SerialsPopup*>(QString::fromLatin1(row.serials));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(grid->cellButton()->isVisible());
        grid->cellButton()->click();
        EXPECT_TRUE(popup->isVisible());  // code and description
        grid->cellButton()->click();
        ASSERT_TRUE(popup->isHidden());

        grid->setCellText(0, 2, QString());
        grid->cellButton()->click();
        EXPECT_EQ(popup->isVisible(), row.opensOn == Serials::ItemCode);
        EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
    }
}

// The last filter matched nothing: starting to edit a code cell shows the empty list (and its
// stock panel) only where the window's list opens whatever it holds; the cell edits either way.
TEST_F(DocumentWindowsTest, AnEmptyItemListOpensOnlyWhereTheWindowShowsIt)
{
    for (const DocumentWindow& row : Windows) {
        SCOPED_TRACE(row.name);
        open(row);
        filterFirstCode(QStringLiteral("zzz"));
        ASSERT_EQ(list->entryCount(), 0);
        list->hideList();  // as the hide timer leaves it

        doubleClick(0);
        EXPECT_TRUE(grid->isEditing());
        EXPECT_EQ(list->isVisible(), row.emptyListShown);
        if (auto* panel = m_window->findChild<QWidget*>(QStringLiteral("StockBox"))) {
            EXPECT_EQ(panel->isVisible(), row.emptyListShown);
        }
        grid->cancelEdit();
        EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
    }
}

// A filtered list and a move out of the code cell: the next code cell, opened without a key,
// offers every active item again where the window resets the list, else the filtered entries.
TEST_F(DocumentWindowsTest, LeavingTheCodeColumnResetsTheListWhereTheWindowSaysSo)
{
    for (const DocumentWindow& row : Windows) {
        SCOPED_TRACE(row.name);
        open(row);
        filterFirstCode(QStringLiteral("0001"));
        ASSERT_EQ(list->entryCount(), 1);
        grid->setCurrentCell(1, 0);
        EXPECT_TRUE(list->isHidden());

        doubleClick(1);
        ASSERT_TRUE(list->isVisible());
        EXPECT_TRUE(listOffers(QStringLiteral("TST0001")));
        EXPECT_EQ(listOffers(QStringLiteral("TST0002")), row.resetOnLeave);
        grid->cancelEdit();
        EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
    }
}

// A new document opens on its first line with the grid shown from its top, the production
// note's new-row line after its 500 rows included: also when a save or "Add" brings it, from
// a grid scrolled down.
TEST_F(DocumentWindowsTest, ANewDocumentOpensOnItsFirstLineShownFromTheTop)
{
    auto expectFirstLineOnTop = [this](const char* when) {
        SCOPED_TRACE(when);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->row(), 0);
        EXPECT_EQ(grid->rowAt(0), 0);
        EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    };
    auto click = [this](const char* button) {
        auto* b = m_window->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr);
        b->click();
    };
    for (const DocumentWindow& row : Windows) {
        SCOPED_TRACE(row.name);
        open(row);
        expectFirstLineOnTop("opened");
        if (QLatin1String(row.name) != QLatin1String("ProductionNotes"))
            continue;
        ASSERT_EQ(grid->rowCount(), 501);
        EXPECT_EQ(grid->model()->headerData(500, Qt::Vertical).toString(), "*");
        grid->setCurrentCell(0, 0);
        QTest::keyClicks(grid, QStringLiteral("TST0001"));
        ASSERT_TRUE(grid->isEditing() && grid->commitEdit());
        grid->setCurrentCell(400, 0);
        click("SaveBttn");
        ASSERT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
        expectFirstLineOnTop("after a save");
        EXPECT_EQ(grid->rowCount(), 501);

        click("RetBttn");
        ASSERT_EQ(grid->cellText(0, 0), "TST0001");
        grid->setCurrentCell(400, 0);
        click("AddBttn");
        expectFirstLineOnTop("after Add");
        EXPECT_TRUE(messages.empty()) << messages.texts().join('|').toStdString();
    }
}

}  // namespace
