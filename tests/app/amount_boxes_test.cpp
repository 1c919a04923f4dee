#include "app/application.h"
#include "app_fixture.h"
#include "documents/document_form.h"
#include "support/menu_paste.h"
#include "ui/app_state.h"
#include "ui/key_filter.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <vector>

namespace {

// A box of a document window that a key rule guards (AmountKeyFilter, DigitsFilter).
struct RuleBox {
    const char* name;
    const char* caption; // empty: the window's own check refuses, with its own message
    bool minus = false;  // the rule lets the minus sign through
};

const RuleBox DocNo{"DocNo", ""};
// The totals panel's typed boxes; `received` names the money that comes or goes.
std::vector<RuleBox> tradingBoxes(const char* received)
{
    return {DocNo,
            {"Discount", "Additonal Discount"},
            {"Carriage", "Carriage and Freight", true},
            {"Received", received}};
}

// Every document window and every box of it that a key rule guards.
const struct {
    const char* window;
    std::vector<RuleBox> boxes;
} Windows[] = {
    {"AddInventory", {DocNo}},
    {"ReduceInventory", {DocNo}},
    {"InventoryTransfers", {DocNo}},
    {"PurchaseRequisitions", {DocNo}},
    {"PurchaseOrders", {DocNo}},
    {"GatePassesIn", {DocNo}},
    {"PurchaseBillsSimple", tradingBoxes("Amount Paid")},
    {"PurchaseReturns", tradingBoxes("Amount Received")},
    {"SaleOrders", {DocNo}},
    {"DeliveryChallans", {DocNo}},
    {"SaleInvoicesSimple", tradingBoxes("Amount Received")},
    {"SaleReturns", tradingBoxes("Amount Paid")},
    {"GatePassesOut", {DocNo}},
    {"InventoryIssueNotes", {DocNo}},
    {"MaterialReturns", {DocNo}},
    {"ProductionNotes", {DocNo}},
    {"Production",
     {DocNo,
      {"TotL", "Labour Cost"},
      {"TotFOH", "Factory Overhead"},
      {"TotOS", "Outsourcing Charges"}}},
    {"BillofMaterial",
     {DocNo,
      {"Labour", "Estimated Labour Cost", true},
      {"FOH", "Estimated Factory Overheads", true}}},
};

class AmountBoxesTest : public AppTest {
protected:
    AmountBoxesTest()
    {
        WindowRegistry::instance().reset();
        registerAllWindows(WindowRegistry::instance());
        AppState& s = AppState::instance();
        s.NOLMUser = 1;
        s.SLocation = 1;
        s.CurrencyName = QStringLiteral("Dollars");
    }
};

} // namespace

// A box's rule holds however the text arrives: the menu's Paste takes no text the typed keys
// could not have made, and Save judges every box again before it writes, whatever put the
// text there.
TEST_F(AmountBoxesTest, EveryKeyRuleOfTheDocumentWindowsHoldsForPastedTextsAndAtSave)
{
    for (const auto& entry : Windows) {
        SCOPED_TRACE(entry.window);
        std::unique_ptr<QWidget> window(
            WindowRegistry::instance().create(QString::fromLatin1(entry.window)));
        auto* form = qobject_cast<DocumentForm*>(window.get());
        ASSERT_NE(form, nullptr);
        form->show();
        QApplication::setActiveWindow(form);

        QStringList guarded;
        const QList<QLineEdit*> boxes = form->findChildren<QLineEdit*>();
        for (QLineEdit* box : boxes) {
            if (KeyFilter::of(box))
                guarded << box->objectName();
        }
        QStringList listed;
        for (const RuleBox& rule : entry.boxes)
            listed << QString::fromLatin1(rule.name);
        guarded.sort();
        listed.sort();
        EXPECT_EQ(guarded, listed);

        const int documents = scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions")).toInt();
        for (const RuleBox& rule : entry.boxes) {
            SCOPED_TRACE(rule.name);
            auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(rule.name));
            ASSERT_NE(box, nullptr);
            const QString before = box->text();
            QStringList refused{QStringLiteral("99999999999999"), QStringLiteral("5a"),
                                QStringLiteral("1.2.3"), QStringLiteral("5 ")};
            if (!rule.minus)
                refused << QStringLiteral("-5");
            for (const QString& text : refused) {
                box->setText(QStringLiteral("7"));
                box->end(false);
                ASSERT_TRUE(pasteFromMenu(box, text));
                EXPECT_EQ(box->text(), "7") << text.toStdString();
            }
            ASSERT_TRUE(pasteFromMenu(box, QStringLiteral("12")));
            EXPECT_EQ(box->text(), "712");

            // A refused text that reached the box all the same stops the save at that box.
            box->setText(rule.minus ? QStringLiteral("99999999999999") : QStringLiteral("-5"));
            const QString refusedText = box->text();
            messages.clear();
            form->SaveBttn->click();
            ASSERT_EQ(messages.count(), 1) << messages.texts().join('|').toStdString();
            EXPECT_EQ(messages.last().title, "Cannot Save");
            if (*rule.caption) {
                EXPECT_EQ(messages.last().text,
                          QStringLiteral("\"%1\" is not a value of %2.")
                              .arg(refusedText, QString::fromLatin1(rule.caption)));
                EXPECT_TRUE(box->hasFocus());
            } else {
                EXPECT_EQ(messages.last().text, "Serial number must be a numeric figure.");
            }
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions")).toInt(),
                      documents);
            box->setText(before);
        }
        form->close();
    }
}
