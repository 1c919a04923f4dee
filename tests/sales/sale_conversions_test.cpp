/*
 * Checks that each sale window turns its document into another kind of document through its
 * convert buttons. SetUp builds a temporary firm with two items holding 100 each at two locations,
 * plus one employee, and registers the sale windows so that tests can open them by name. Each test
 * fills a new source document and clicks a convert button, which saves the source. It then either
 * calls runNow() on the matching ConversionRunner among the window's children or lets that
 * runner's timer fire. Afterwards it inspects the Transactions and StockFlow rows, the marks on
 * the source, the opened target window and the ledger closings. The message double records every
 * message box, so an empty record means nothing was refused.
 */
#include "data/database.h"
#include "data/stock_rules.h"
#include "documents/document_conversion.h"
#include "documents/document_form.h"
#include "documents/totals_panel.h"
#include "sales/sale_invoices_simple.h"
#include "sales/sales_windows.h"
#include "stock/ledger_query.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/one_shot_timer.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Matches LocationID 1, whose name fillSource types as "Main Store".
constexpr int MainStore = 1; // the default location
// Inserted in SetUp as LocationID 2 with the name 'Yard'.
constexpr int Yard = 2;      // where challans and invoices are made out

// One conversion as a user starts it: the source window, its button, and where the target
// and the mark must come out.
struct Chain {
    const char* name;
    const char* source;
    // The TranType written on the source's saved row; the wait test counts rows of this type
    // before and after.
    int sourceType;
    const char* button;
    // Used to pick the ConversionRunner among the source window's children.
    Conversion conversion;
    const char* target;
    int targetType;
    int location; // of the source, the target's header and its lines
    // The object name of the source label whose text must become markText followed by the target's
    // DocNo.
    const char* markLabel;
    const char* markText;
    // Joined with AND to the header check after every ":src" is replaced by the source's DocNo.
    const char* targetCondition; // on the target's header; :src is the source's number
};

// The wait test indexes its timers array in parallel with these six entries, so reordering them
// means reordering those timer names too.
const Chain Chains[] = {
    {"order to challan", "SaleOrders", 93, "ConvertBttn2", Conversion::SaleOrderToDeliveryChallan,
     "DeliveryChallans", 94, MainStore, "ConvLbl1", "D.C. No. ",
     "D2 = ':src' AND EmpID = 0 AND text6 <> ''"},
    {"order to invoice", "SaleOrders", 93, "ConvertBttn4", Conversion::SaleOrderToSaleInvoice,
     "SaleInvoicesSimple", 32, MainStore, "ConvLbl2", "Invoice (Non Tax) No. ",
     "D2 = '' AND EmpID = (SELECT EmpID FROM Employees WHERE EmpName = 'Ali')"},
    {"challan to invoice", "DeliveryChallans", 94, "ConvertBttn4",
     Conversion::DeliveryChallanToSaleInvoice, "SaleInvoicesSimple", 32, Yard, "ConvLbl2",
     "Invoice (Non Tax) No. ", "D2 = ':src' AND text7 = '' AND text8 = ''"},
    {"invoice to challan", "SaleInvoicesSimple", 32, "ConvertBttn2",
     Conversion::SaleInvoiceToDeliveryChallan, "DeliveryChallans", 94, Yard, "ConvLbl1",
     "D.C. No. ", "D2 = '' AND EmpID = 0 AND text6 <> ''"},
    {"challan to gate pass", "DeliveryChallans", 94, "ConvertBttn5",
     Conversion::DeliveryChallanToGatePassOut, "GatePassesOut", 30, Yard, "ConvLbl1", "O.G.P. No. ",
     "D2 = ':src' AND text7 = 'LEA-1234' AND text8 = 'Karim'"},
    {"invoice to gate pass", "SaleInvoicesSimple", 32, "ConvertBttn3",
     Conversion::SaleInvoiceToGatePassOut, "GatePassesOut", 30, Yard, "ConvLbl2", "O.G.P. No. ",
     "D2 = '9' AND D2Date = '02-03-2024' AND text6 <> ''"},
};

// The sale windows reached by name, as the conversions reach them, over a firm whose two
// items stand at 100 in each of two locations.
class SaleConversionsTest : public ::testing::Test {
protected:
    // Every test starts from a reset AppState and registry, with user 1 signed in and the main
    // store selected.
    void SetUp() override
    {
        AppState& s = AppState::instance();
        s.reset();
        // User 1 gets through the rights checks; the refusal test switches to user 2 to be
        // refused.
        s.NOLMUser = 1;
        s.UName = QStringLiteral("Admin");
        s.SLocation = MainStore;
        s.CurrencyName = QStringLiteral("Dollars");
        s.CurrencySymbol = QStringLiteral("$");
        m_db.addItem(QStringLiteral("TST0001"));
        m_db.addItem(QStringLiteral("TST0002"));
        // The Bolt's price of 12.5 gives the 37.50 line of 3 Bolts that the invoice test
        // discounts.
        db().execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Bolt', Unit = 'pcs', "
                                    "SellingPrice = 12.5 WHERE ItemCode = 'TST0001'"));
        db().execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Nut', Unit = 'box', "
                                    "SellingPrice = 100 WHERE ItemCode = 'TST0002'"));
        // fillSource can choose this location by typing its name into the location box.
        db().execute(QStringLiteral(
            "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard')"));
        // Order-to-invoice expects the target's EmpID to equal this employee's ID, looked up by
        // name.
        db().execute(QStringLiteral("INSERT INTO Employees (EmpName, Status) VALUES ('Ali', 0)"));
        // Posts one kind-45 document per location with 100 of each item, which sets the opening
        // closings that closing() reads.
        for (const int location : {MainStore, Yard})
            m_db.addDocument(45, QDate(2024, 1, 2),
                             {{QStringLiteral("TST0001"), 100, {}, {}},
                              {QStringLiteral("TST0002"), 100, {}, {}}},
                             false, false, location);
        // Loaded only after the items exist and carry their names and prices.
        s.InvListRst.load();
        WindowRegistry& registry = WindowRegistry::instance();
        registry.reset();
        // Without this, ActivateWindow and WindowRegistry::find cannot resolve window names.
        registerSalesWindows(registry);
    }
    void TearDown() override
    {
        // Windows are closed before the registry and state are reset, so no open form is left
        // pointing at cleared state.
        WindowRegistry::instance().closeAll();
        WindowRegistry::instance().reset();
        AppState::instance().reset();
    }

    Database& db() { return m_db.db(); }
    // A NULL result, such as MAX over no rows, converts to 0.
    int count(const QString& sql, const QVariantList& params = {})
    {
        return db().scalar(sql, params).toInt();
    }
    QString messagesShown() const { return m_messages.texts().join(QLatin1Char('|')); }

    DocumentForm& window(const char* name)
    {
        auto* form = qobject_cast<DocumentForm*>(ActivateWindow(QString::fromLatin1(name)));
        EXPECT_NE(form, nullptr) << name;
        return *form;
    }
    // Returns null when the window has no child of that name and type; fillSource relies on this
    // to skip boxes that a window lacks.
    template <class T = QLineEdit> static T* control(QWidget& w, const char* name)
    {
        return w.findChild<T*>(QString::fromLatin1(name));
    }
    static QPushButton* button(DocumentForm& w, const char* name)
    {
        QPushButton* b = control<QPushButton>(w, name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // Gives 0 for a widget that is not a DocumentForm.
    static qint64 shownIn(QWidget* w)
    {
        auto* form = qobject_cast<DocumentForm*>(w);
        return form ? form->shownTranNo() : 0;
    }
    // Returns null when the window holds no runner for that conversion.
    static ConversionRunner* runner(DocumentForm& w, Conversion conversion)
    {
        for (ConversionRunner* r : w.findChildren<ConversionRunner*>()) {
            if (r->conversion() == conversion)
                return r;
        }
        return nullptr;
    }

    // Typing into the focused, current cell should open its editor. The result is true only if an
    // edit really started and its commit was accepted.
    bool typeCell(DocumentForm& w, int row, int col, const QString& text)
    {
        w.Grid->setFocus();
        w.Grid->setCurrentCell(row, col);
        QTest::keyClicks(w.Grid, text);
        return w.Grid->isEditing() && w.Grid->commitEdit();
    }
    // A new source document in the window: the customer, its references, the location of
    // the chain and two lines (3 Bolts at 12.50, 1 Nut at 100), with the boxes each window has.
    void fillSource(DocumentForm& w, int location)
    {
        // Starts a fresh document, so every chain and refusal begins in add mode.
        w.NewDocument();
        control(w, "PartyNameTxt")->setText(QStringLiteral("Bilal & Sons"));
        control(w, "D1")->setText(QStringLiteral("CO-17"));
        // Only windows with a D2 box get the reference 9 and its date. The invoice-to-gate-pass
        // chain expects these values on its target.
        if (QLineEdit* d2 = control(w, "D2")) {
            d2->setText(QStringLiteral("9"));
            control(w, "D2Dt")->setText(QStringLiteral("02-03-2024"));
        }
        // Vehicle and driver are filled only where the boxes exist. Challan-to-gate-pass expects
        // them in the target's text7 and text8.
        if (QLineEdit* vehicle = control(w, "Vehicle")) {
            vehicle->setText(QStringLiteral("LEA-1234"));
            control(w, "Driver")->setText(QStringLiteral("Karim"));
        }
        // The employee is set only where the list is visible to the form. Order-to-invoice expects
        // it on the target.
        if (w.EmpList->isVisibleTo(&w))
            w.EmpList->setText(QStringLiteral("Ali"));
        // Some windows have no location list, so the pointer is checked before use.
        if (w.LocationList)
            w.LocationList->setText(location == Yard ? QStringLiteral("Yard")
                                                     : QStringLiteral("Main Store"));
        ASSERT_TRUE(typeCell(w, 0, LineColumn::ItemCode, QStringLiteral("TST0001")));
        ASSERT_TRUE(typeCell(w, 0, LineColumn::Quantity, QStringLiteral("3")));
        ASSERT_TRUE(typeCell(w, 1, LineColumn::ItemCode, QStringLiteral("TST0002")));
        ASSERT_TRUE(typeCell(w, 1, LineColumn::Quantity, QStringLiteral("1")));
    }
    // Reads only the Bolt (TST0001) ledger, so every stock check below is about the 3 Bolts on
    // line one.
    static double closing(int location)
    {
        LedgerChoice choice;
        choice.itemCode = QStringLiteral("TST0001");
        choice.location = location;
        return loadLedgerRows(choice).closing;
    }

    TempDatabase m_db;
    MessageDouble m_messages;
};

// Every chain under every stock-movement setting: the target's rows at the right location,
// the mark on the source, the target in its window, and the goods counted once, by the
// document kind that the setting names.
TEST_F(SaleConversionsTest, EveryChainUnderEveryStockMovementSetting)
{
    struct Setting {
        int code;
        // Only a label for the trace; the flags that StockMovementFlags fills decide what moves
        // stock.
        const char* moves; // the outward kind that moves stock
    } settings[] = {{11, "gate pass"}, {12, "challan"}, {13, "invoice"}};
    AppState& state = AppState::instance();
    for (const Setting& setting : settings) {
        // Fills state.flags for this setting code, and fails the test if the code is refused.
        ASSERT_TRUE(StockMovementFlags(setting.code, state.flags));
        // A document type counts as moving stock when its own flag (InvOGP, InvDC or InvSI for
        // types 30, 94 and 32) is 0. Any other type never moves stock here.
        const auto moves = [&](int type) {
            return (type == 30 && state.flags.InvOGP == 0) ||
                   (type == 94 && state.flags.InvDC == 0) || (type == 32 && state.flags.InvSI == 0);
        };
        for (const Chain& c : Chains) {
            SCOPED_TRACE(std::string(c.name) + ", the " + setting.moves + " moves stock");
            // The balances are taken before the source is filled, so each chain's movement is
            // measured alone.
            const double before[] = {closing(MainStore), closing(Yard)};
            DocumentForm& source = window(c.source);
            fillSource(source, c.location);
            m_messages.clear();
            button(source, c.button)->click();
            ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
            // Read after the click saves the source and before the conversion runs; the click
            // leaves the window busy waiting for the runner.
            const qint64 sourceTranNo = source.LastSavedTranNo;
            ConversionRunner* r = runner(source, c.conversion);
            ASSERT_NE(r, nullptr);
            // Runs the conversion at once instead of waiting for the timer. Only the first call
            // returns true.
            ASSERT_TRUE(r->runNow());
            ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();

            // The newest TranNo of the target type is taken as the document this conversion made.
            const qint64 target =
                count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = ?"),
                      {c.targetType});
            const QString sourceNo = db().scalar(QStringLiteral("SELECT DocNo FROM Transactions "
                                                                "WHERE TranNo = ?"),
                                                 {sourceTranNo})
                                         .toString();
            const int targetNo =
                count(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = ?"), {target});
            // The target is expected to carry invledger 0 when its kind moves stock, and 1
            // otherwise.
            const int invledger = moves(c.targetType) ? 0 : 1;
            // SQLite binds ?2 twice to the location. The plain ? after it takes index 3, the
            // invledger. An empty text9 and text10 means the target carries no mark of its own.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? "
                                           "AND text1 = 'Bilal & Sons' AND D1 = 'CO-17' "
                                           "AND LocationFrom = ?2 AND LocationTo = ?2 "
                                           "AND invledger = ? AND Cancel = 0 AND text9 = '' "
                                           "AND text10 = '' AND ") +
                                QString::fromLatin1(c.targetCondition)
                                    .replace(QStringLiteral(":src"), sourceNo),
                            {target, c.location, invledger}),
                      1);
            // The StockFlow lines are expected whatever the setting, in serial order, with StockIn
            // NULL. For Yard this reads "1:TST0001:3.0:2:1 2:TST0002:1.0:2:1"; invledger alone
            // tells whether they count.
            EXPECT_EQ(db().scalar(QStringLiteral(
                                      "SELECT group_concat(Serial || ':' || ItemCode || ':' || "
                                      "StockOut || ':' || LocationID || ':' || "
                                      "(StockIn IS NULL), ' ') FROM (SELECT * FROM StockFlow "
                                      "WHERE TranNo = ? ORDER BY Serial)"),
                                  {target})
                          .toString(),
                      QStringLiteral("1:TST0001:3.0:%1:1 2:TST0002:1.0:%1:1").arg(c.location));

            // The source starts a new document; brought back, it shows its mark.
            EXPECT_TRUE(source.AddMode);
            // After the conversion the source is no longer busy and has started a new document.
            EXPECT_FALSE(source.busy());
            // Brings back the last saved document, which must be the source that was converted.
            source.RetBttn->click();
            ASSERT_EQ(source.shownTranNo(), sourceTranNo);
            EXPECT_TRUE(control<QLabel>(source, "ConvLbl")->isVisibleTo(&source));
            EXPECT_EQ(control<QLabel>(source, c.markLabel)->text(),
                      QString::fromLatin1(c.markText) + QString::number(targetNo));

            // The target is shown in its own window.
            QWidget* opened = WindowRegistry::instance().find(QString::fromLatin1(c.target));
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(shownIn(opened), target);
            // Opening the target leaves LOpen cleared.
            EXPECT_FALSE(state.LOpen);

            // Each location keeps its own balance; the line moves stock once at most.
            const int counted = int(moves(c.sourceType)) + int(moves(c.targetType));
            EXPECT_LE(counted, 1);
            EXPECT_DOUBLE_EQ(closing(MainStore),
                             before[0] - (c.location == MainStore ? 3.0 * counted : 0.0));
            EXPECT_DOUBLE_EQ(closing(Yard), before[1] - (c.location == Yard ? 3.0 * counted : 0.0));
        }
    }
}

// Per button: the right of the target kind comes first, then the cancelled source's own
// refusal; neither saves anything.
TEST_F(SaleConversionsTest, RefusalsComeBeforeTheSaveAndSaveNothing)
{
    // `right` is the RightID that is refused, `rightName` the name quoted in the refusal, and
    // `cancelled` the text expected once the rights check passes.
    struct Refusal {
        const char* source;
        const char* button;
        int right;
        const char* rightName;
        const char* cancelled;
    } refusals[] = {
        {"SaleOrders", "ConvertBttn4", 95, "Sale Invoices",
         "This sale order is cancelled. A cancelled sale order cannot be converted."},
        {"SaleOrders", "ConvertBttn2", 90, "Delivery Challans",
         "This sale order is cancelled. A cancelled sale order cannot be converted."},
        {"DeliveryChallans", "ConvertBttn4", 95, "Sale Invoices",
         "This delivery challan is cancelled. A cancelled delivery challan cannot be converted."},
        {"DeliveryChallans", "ConvertBttn5", 156, "Outwards Gate Passes",
         "This delivery challan is cancelled. A cancelled delivery challan cannot be converted."},
        {"SaleInvoicesSimple", "ConvertBttn2", 90, "Delivery Challans",
         "This sale invoice is cancelled. A cancelled sale invoice cannot be converted."},
        {"SaleInvoicesSimple", "ConvertBttn3", 156, "Outwards Gate Passes",
         "This sale invoice is cancelled. A cancelled sale invoice cannot be converted."},
    };
    AppState& state = AppState::instance();
    const int documents = count(QStringLiteral("SELECT COUNT(*) FROM Transactions"));
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(std::string(c.source) + " " + c.button);
        DocumentForm& w = window(c.source);
        fillSource(w, Yard);
        w.CancelOption->setChecked(true);
        // The comparison yields 1 on rows of this RightID and 0 on all the others.
        db().execute(QStringLiteral("UPDATE userrights SET Operator1 = (RightID = ?)"), {c.right});
        state.NOLMUser = 2; // refused only this button's right
        m_messages.clear();
        // With the source also cancelled, only the rights message may appear, so the rights check
        // runs first.
        button(w, c.button)->click();
        EXPECT_EQ(m_messages.texts(), QStringList{QStringLiteral("You do not have access to ") +
                                                  QString::fromLatin1(c.rightName)});
        EXPECT_EQ(m_messages.last().title, "Not Allowed");

        // Back as user 1, the same click gets past the rights check and meets the
        // cancelled-document refusal.
        state.NOLMUser = 1;
        m_messages.clear();
        button(w, c.button)->click();
        EXPECT_EQ(m_messages.texts(), QStringList{QString::fromLatin1(c.cancelled)});
        EXPECT_EQ(m_messages.last().title, "Cannot Save");
        EXPECT_EQ(m_messages.last().kind, Messages::Information);

        // Neither refusal saves a source or a target, and the form keeps its unsaved edits.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions")), documents);
        EXPECT_TRUE(w.AddMode);
        EXPECT_FALSE(w.busy());
        EXPECT_EQ(control(w, "PartyNameTxt")->text(), "Bilal & Sons"); // the edits stay
        // Unticked so the cancelled state does not carry into the next source.
        w.CancelOption->setChecked(false);
    }
}

// Between the save and the timer's tick the source takes no input, a second press or Ctrl+S
// does nothing, and the conversion runs once; closing the window in that second converts the
// saved document first and opens no target.
TEST_F(SaleConversionsTest, TheWaitLocksTheSourceAndConvertsOnce)
{
    // The expected timer object names, parallel to Chains. Both challan targets share
    // ConvertTimerDC and both gate passes share ConvertTimerOGP.
    const char* const timers[] = {"ConvertTimerDC",       "ConvertTimerInvoiceSimple",
                                  "ConvertTimerInvoice2", "ConvertTimerDC",
                                  "ConvertTimerOGP",      "ConvertTimerOGP"};
    for (const bool closing : {false, true}) {
        for (size_t i = 0; i < std::size(Chains); ++i) {
            const Chain& c = Chains[i];
            SCOPED_TRACE(std::string(c.name) + (closing ? ", closed during the wait" : ""));
            // Each pass starts from closed windows, so the previous chain's lock cannot affect
            // this one.
            WindowRegistry::instance().closeAll();
            DocumentForm& w = window(c.source);
            fillSource(w, c.location);
            QPushButton* convert = button(w, c.button);
            const auto documents = [&](int type) {
                return count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = ?"),
                             {type});
            };
            const int sources = documents(c.sourceType);
            const int targets = documents(c.targetType);
            m_messages.clear();
            convert->click();
            // The second click lands while the form is locked, so it must neither save again nor
            // add a conversion.
            convert->click(); // pressed twice quickly
            ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
            // The save has already happened on the first click. Only the conversion waits for the
            // timer.
            const qint64 saved = w.shownTranNo();
            ASSERT_NE(saved, 0);
            ASSERT_TRUE(w.busy());
            for (QWidget* locked : std::initializer_list<QWidget*>{
                     convert, w.SaveBttn, w.AddBttn, w.DelBttn, w.PrintBill, w.RetBttn, w.EditBttn,
                     w.PrevBttn, w.NextBttn, w.DocNo, w.Grid, control(w, "PartyNameTxt")})
                EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
            // Ctrl+S on the locked grid must not save a second time; the counts below prove it.
            QTest::keyClick(w.Grid, Qt::Key_S, Qt::ControlModifier);

            ConversionRunner* r = runner(w, c.conversion);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->timer()->objectName(), timers[i]);
            // Closing during the wait must still succeed and run the pending conversion, as the
            // counts show, but must not open the target window.
            if (closing) {
                EXPECT_TRUE(w.close());
                EXPECT_FALSE(WindowRegistry::instance().isOpen(QString::fromLatin1(c.target)));
            } else {
                // The timer is shortened to 10 ms so the three-second wait is enough.
                r->timer()->setInterval(10);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !w.busy(); }, 3000));
                // The timer has already run the conversion, so a forced second run does nothing.
                EXPECT_FALSE(r->runNow()); // the step ran once
                EXPECT_TRUE(w.AddMode);
                EXPECT_TRUE(convert->isEnabled());
                EXPECT_TRUE(WindowRegistry::instance().isOpen(QString::fromLatin1(c.target)));
            }
            // Exactly one source and one target are made despite the double click and Ctrl+S.
            EXPECT_EQ(documents(c.sourceType), sources + 1);
            EXPECT_EQ(documents(c.targetType), targets + 1);
            // The saved source carries its conversion mark in text9 or text10.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? "
                                           "AND (text9 <> '' OR text10 <> '')"),
                            {saved}),
                      1);
        }
    }
}

// The invoice's conversion into a challan marks it in D2, D2Date and text9; the invoice's
// later edits keep the marks and save D2 and D2Date from their boxes, and a gate pass made
// afterwards quotes the challan.
TEST_F(SaleConversionsTest, TheInvoiceCarriesTheChallanItWasConvertedInto)
{
    // The cast reaches the invoice's totals panel and its named boxes and labels.
    auto& w = static_cast<SaleInvoicesSimple&>(window("SaleInvoicesSimple"));
    fillSource(w, Yard);
    // Lines worth 30 (37.50 less 20 %) and 100; 10 off the whole, 5 carriage: net 125.
    ASSERT_TRUE(typeCell(w, 0, LineColumn::DiscRate, QStringLiteral("20")));
    w.totals()->Discount->setText(QStringLiteral("10"));
    w.totals()->Carriage->setText(QStringLiteral("5"));
    w.totals()->Received->setText(QStringLiteral("50"));
    // Formatted like the D2Date that the conversion stores, so the two can be compared as text.
    const QString today = referenceDateText(QDate::currentDate());

    // Each call saves the invoice by its button, runs the conversion at once, then brings the
    // invoice back, so later checks read the saved invoice and its labels.
    const auto convert = [&](QPushButton* button, Conversion conversion) {
        button->click();
        ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
        ASSERT_TRUE(runner(w, conversion)->runNow());
        ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
        w.RetBttn->click();
    };
    convert(w.ConvertBttn2, Conversion::SaleInvoiceToDeliveryChallan);
    const qint64 invoice = w.shownTranNo();
    // The first challan gets DocNo 1. Its number and today's date go into D2 and D2Date, and its
    // mark goes into text9.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? "
                                   "AND D2 = '1' AND D2Date = ? AND text9 = 'D.C. No. 1' "
                                   "AND text10 = ''"),
                    {invoice, today}),
              1);
    // The challan carries the net 125 with its words, has Received 0 even though the invoice
    // received 50, and has Balance 130.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 94 "
                                   "AND DocNo = 1 AND tramount = 125 AND Balance = 130 "
                                   "AND Received = 0 AND WordsAmt = "
                                   "'one hundred twenty-five and 00/100 only.'")),
              1);
    EXPECT_EQ(w.D2->text(), "1");
    EXPECT_EQ(w.D2Dt->text(), today);
    EXPECT_EQ(w.ConvLbl1->text(), "D.C. No. 1");

    // The gate pass quotes the challan the invoice went into: D2 is '1', not the invoice's own
    // reference.
    convert(w.ConvertBttn3, Conversion::SaleInvoiceToGatePassOut);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 30 "
                                   "AND D2 = '1' AND D2Date = ? AND tramount = 130 "
                                   "AND Balance = 130"),
                    {today}),
              1);
    // The gate pass mark goes to the second label, so the challan mark stays in the first.
    EXPECT_EQ(w.ConvLbl1->text(), "D.C. No. 1");
    EXPECT_EQ(w.ConvLbl2->text(), "O.G.P. No. 1");

    // An edit: D2 and D2Date as the boxes say, both marks as they were.
    w.D2->setText(QStringLiteral("7"));
    w.D2Dt->setText(QStringLiteral("05-03-2024"));
    // The save must keep text9 and text10 while taking D2 and D2Date from the boxes.
    w.SaveBttn->click();
    ASSERT_TRUE(m_messages.empty()) << messagesShown().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? "
                                   "AND D2 = '7' AND D2Date = '05-03-2024' "
                                   "AND text9 = 'D.C. No. 1' AND text10 = 'O.G.P. No. 1'"),
                    {invoice}),
              1);

    // Converted again, the newer challan replaces all three.
    w.RetBttn->click();
    convert(w.ConvertBttn2, Conversion::SaleInvoiceToDeliveryChallan);
    // Challan 2 now fills D2, D2Date and text9, while the gate-pass mark in text10 stays.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? "
                                   "AND D2 = '2' AND D2Date = ? AND text9 = 'D.C. No. 2' "
                                   "AND text10 = 'O.G.P. No. 1'"),
                    {invoice, today}),
              1);
    // The earlier challan is kept; the second conversion adds a document and replaces nothing in
    // the table.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = 94")), 2);
}

} // namespace
