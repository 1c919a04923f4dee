/*
 * Drives DocumentForm windows through gtest, using a temporary database and a message double that
 * records messages instead of showing them. Each test builds DocumentSettings from baseSettings
 * and sometimes subclasses Window to override hooks such as lineFilled, cellValueAccepted,
 * recalcLine or afterSave. It then opens the window, types into the grid and header boxes with
 * QTest, and calls save, delete or load. Finally it checks the grid, the boxes, the busy state and
 * the rows written to Transactions and StockFlow. The fixture resets the shared AppState before
 * and after every test.
 */
#include "data/database.h"
#include "data/number.h"
#include "documents/document_form.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/formats.h"
#include "ui/lookup_list.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each window here is made of settings and the hooks under test, as the buying, selling and
// making windows are.
DocumentSettings baseSettings()
{
    // Every test starts from these settings; tranType 92 is also the value the tests filter
    // Transactions by when counting saved documents.
    DocumentSettings s;
    s.windowName = QStringLiteral("EngineWindow");
    s.caption = QStringLiteral("Engine");
    s.title = QStringLiteral("ENGINE");
    s.tranType = 92;
    s.invledger = [] { return 1; };
    return s;
}

// Calls Form_Load in the constructor, so each test window is ready once built. It lifts beginBusy,
// endBusy and addWindowButton to public so the tests can call them directly.
class Window : public DocumentForm {
public:
    explicit Window(DocumentSettings settings) : DocumentForm(std::move(settings)) { Form_Load(); }
    using DocumentForm::beginBusy;
    using DocumentForm::endBusy;
    using DocumentForm::addWindowButton;
};

class DocumentEngineTest : public ::testing::Test {
protected:
    // The reset comes first so no state from an earlier test reaches this one. The UPDATE gives
    // TST0001 the name, purchase price, supplier and reorder level the fill test expects.
    // InvListRst.load runs after it so the loaded item list carries those values.
    void SetUp() override
    {
        AppState& s = AppState::instance();
        s.reset();
        s.NOLMUser = 1;
        s.SLocation = 1;
        s.CurrencyName = QStringLiteral("Dollars");
        m_db.addItem(QStringLiteral("TST0001"));
        m_db.addItem(QStringLiteral("TST0002"));
        m_db.db().execute(
            QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Bolt', PurchasePrice = 7, "
                           "Supplier = 'Acme', ReorderLevel = 4 WHERE ItemCode = 'TST0001'"));
        s.InvListRst.load();
    }
    // Resets the singleton again so state set by a test, such as LedgerRef or LOpen, cannot leak
    // into the next fixture.
    void TearDown() override { AppState::instance().reset(); }

    // Shows and activates the window so QTest keystrokes and focus changes reach its widgets.
    template <class W> void open(W& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
    }
    // Types into a cell; true when the value was accepted.
    static bool typeCell(DocumentForm& w, int row, int col, const QString& text)
    {
        // Focus goes to the grid first so the key clicks open an editor in the chosen cell.
        // commitEdit is only tried while an editor is open, so a cell that never entered editing
        // counts as refused.
        w.Grid->setFocus();
        w.Grid->setCurrentCell(row, col);
        QTest::keyClicks(w.Grid, text);
        return w.Grid->isEditing() && w.Grid->commitEdit();
    }
    // Returns the first column of the first row as an int; used with COUNT(*) queries.
    int count(const QString& sql, const QVariantList& params = {})
    {
        return m_db.db().scalar(sql, params).toInt();
    }
    QVariant scalar(const QString& sql, const QVariantList& params = {})
    {
        return m_db.db().scalar(sql, params);
    }

    // Each test gets its own database, seeded in SetUp with the two items.
    TempDatabase m_db;
    // Holds every message the engine would show, with title and text, so tests can check them and
    // answer questions without a dialog.
    MessageDouble m_messages;
};

TEST_F(DocumentEngineTest, ChosenItemFillsTheWindowsLineFieldsByTypeAndPickAlike)
{
    DocumentSettings s = baseSettings();
    // The rate is filled from the chosen item's PurchasePrice, so TST0001's 7 shows as 7.00.
    s.defaultRateField = QStringLiteral("PurchasePrice");
    // Each pair maps an item field to a line column: Supplier to Supplier and ReorderLevel to
    // Balance. The save therefore writes Supplier 'Acme' and Balance 4 on each line.
    s.lineFill = {{QStringLiteral("Supplier"), QStringLiteral("Supplier")},
                  {QStringLiteral("ReorderLevel"), QStringLiteral("Balance")}};
    struct Filling : Window {
        using Window::Window;
        std::vector<int> filledRows;
        // Called once per filled row. The two extra lineFill values arrive in item.more, and the
        // row is recorded so both the typed path and the picked path can be checked.
        void lineFilled(int row, const ChosenItem& item) override
        {
            EXPECT_EQ(item.more.size(), 2u);
            filledRows.push_back(row);
        }
    } w(s);
    open(w);

    // Typed in lower case, the code still matches TST0001, and the rate fills from its purchase
    // price.
    ASSERT_TRUE(typeCell(w, 0, LineColumn::ItemCode, QStringLiteral("tst0001")));
    EXPECT_EQ(w.Grid->displayText(0, LineColumn::Rate), "7.00");

    // The same item picked from the list on the next row.
    w.Grid->setCurrentCell(1, LineColumn::ItemCode);
    // Typing part of a code opens the item list. Down moves into the list and Return picks the
    // highlighted item.
    QTest::keyClicks(w.Grid, QStringLiteral("0001"));
    ASSERT_TRUE(w.ItemCodeList->isVisible());
    QTest::keyClick(w.Grid, Qt::Key_Down);
    QTest::keyClick(w.ItemCodeList, Qt::Key_Return);
    EXPECT_EQ(w.Grid->cellText(1, LineColumn::Description), "Bolt");
    // Row 0 was filled by typing and row 1 by picking, and each reached lineFilled exactly once.
    EXPECT_EQ(w.filledRows, (std::vector<int>{0, 1}));

    // Both lines carry TST0001 with the mapped values, so two StockFlow rows match.
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(
        count(
            "SELECT COUNT(*) FROM StockFlow WHERE Supplier = 'Acme' AND Balance = 4 AND Rate = 7"),
        2);
}

// The trading and requisition rules: a replaced rule (a rate must be above 0), an added one (a
// quantity above 10 warns and is taken), the amount from the shown two-decimal operands, and
// a refused value kept typed in its cell.
class RuleWindow : public Window {
public:
    // keepRefusedText leaves a refused value typed in its cell, still in editing. shownColumns
    // lists the grid columns shown, leaving out index 1.
    static DocumentSettings ruleSettings()
    {
        DocumentSettings s = baseSettings();
        s.shownColumns = {0, 2, 3, 4, 5, 6, 7, 8};
        s.keepRefusedText = true;
        return s;
    }
    RuleWindow() : Window(ruleSettings()) {}

protected:
    // The rate is decided here alone, so only a positive number passes and -1 is refused. A
    // quantity above 10 shows the warning and then still goes to the engine's check, which accepts
    // 11. Every other column falls through to the engine, which refuses a DiscRate of 101.
    bool cellValueAccepted(int col) override
    {
        const std::optional<double> n = parseNumber(Grid->text(col));
        if (col == LineColumn::Rate)
            return n && *n > 0;
        if (col == LineColumn::Quantity && n && *n > 10)
            Messages::information(QStringLiteral("Quantity is above the balance."),
                                  QStringLiteral("Warning"), this);
        return DocumentForm::cellValueAccepted(col);
    }
    // Reads the displayed, already rounded operands rather than the raw typed text, and an empty
    // or unparsable cell counts as 0. Amount and ValueExcl both receive the same rounded product.
    void recalcLine(int row) override
    {
        const double q =
            round2(parseNumber(Grid->displayText(row, LineColumn::Quantity)).value_or(0));
        const double r = round2(parseNumber(Grid->displayText(row, LineColumn::Rate)).value_or(0));
        Grid->setCellValue(row, LineColumn::Amount, round2(q * r));
        Grid->setCellValue(row, LineColumn::ValueExcl, round2(q * r));
    }
};

TEST_F(DocumentEngineTest, WindowRulesReplaceAndAddToTheEngines)
{
    RuleWindow w;
    open(w);
    ASSERT_TRUE(typeCell(w, 0, LineColumn::ItemCode, QStringLiteral("TST0001")));
    // Each case types into row 0 and names whether the cell accepts the text and the last message
    // expected, if any.
    struct Case {
        int col;
        const char* typed;
        bool accepted;
        const char* message;
    } cases[] = {
        {LineColumn::Rate, "-1", false, ""},
        {LineColumn::Rate, "3", true, ""},
        {LineColumn::Quantity, "11", true, "Quantity is above the balance."},
        {LineColumn::Quantity, "1.005", true, ""},
        {LineColumn::DiscRate, "101", false, ""}, // the engine's rule still holds
    };
    for (const Case& c : cases) {
        // Cleared for each case so an earlier case's warning is not read as this one's.
        m_messages.clear();
        EXPECT_EQ(typeCell(w, 0, c.col, QString::fromLatin1(c.typed)), c.accepted) << c.typed;
        EXPECT_EQ(m_messages.empty() ? QString() : m_messages.last().text,
                  QString::fromLatin1(c.message))
            << c.typed;
        if (!c.accepted) {
            // Kept in editing with the text typed, the focus in the cell.
            EXPECT_TRUE(w.Grid->isEditing());
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), QString::fromLatin1(c.typed));
            // Escape drops the refused text and ends editing, so the next case starts from a cell
            // that is not in editing.
            QTest::keyClick(editor, Qt::Key_Escape);
            EXPECT_FALSE(w.Grid->isEditing());
        }
    }
    // 1.01 × 3 as shown, not round2(1.005 × 3).
    EXPECT_EQ(w.Grid->displayText(0, LineColumn::Amount), "3.03");
    // With a single line, the total box shows that line's amount.
    EXPECT_EQ(w.TInc->text(), "3.03");

    // A refused value pending stops the save; the cell keeps it, in editing.
    w.Grid->setCurrentCell(0, LineColumn::Quantity);
    // "12a" does not parse as a number. It is typed but not committed, so a refused edit is
    // pending when the save starts.
    QTest::keyClicks(w.Grid, QStringLiteral("12a"));
    m_messages.clear();
    // The save finds the pending refusal and stops with no message and no Transactions row,
    // leaving the cursor in the quantity cell.
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_TRUE(w.Grid->isEditing());
    EXPECT_EQ(w.Grid->col(), LineColumn::Quantity);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 92"), 0);
}

class ConvertingWindow : public Window {
public:
    // The Convert button sets AfterSaveAction to 2 and then saves. The tests then find the window
    // busy, holding the step that afterSave left.
    ConvertingWindow() : Window(headed())
    {
        ConvertBttn = new QPushButton(QStringLiteral("Convert"), this);
        ConvertBttn->setObjectName(QStringLiteral("ConvertBttn"));
        addWindowButton(ConvertBttn);
        connect(ConvertBttn, &QPushButton::clicked, this, [this] {
            AfterSaveAction = 2;
            ValidateAndSave();
        });
    }
    static DocumentSettings headed()
    {
        DocumentSettings s = baseSettings();
        // The location box and the Terms header give the window the LocationList and Terms
        // controls that the busy test expects to be disabled.
        s.locations = {inventoryLocationBox()};
        s.headerTexts = {{QStringLiteral("Terms"), QStringLiteral("Terms of Payment"),
                          QStringLiteral("Nature")}};
        return s;
    }
    QPushButton* ConvertBttn;
    int converted = 0;

protected:
    // Does not convert at once. It hands the window a step that counts the conversion and starts a
    // new document, and the window stays busy until that step runs on a close or a load.
    void afterSave(int) override
    {
        setPendingStep([this] {
            ++converted;
            NewDocument();
        });
    }
};

TEST_F(DocumentEngineTest, BusyWindowTakesNoInputAndClosingRunsThePendingStepFirst)
{
    ConvertingWindow w;
    open(w);
    ASSERT_TRUE(typeCell(w, 0, LineColumn::ItemCode, QStringLiteral("TST0001")));
    // One document is saved, and the window is left busy with the step pending.
    w.ConvertBttn->click();
    ASSERT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 92"), 1);
    EXPECT_TRUE(w.busy());
    // Every listed control, from buttons and header boxes to the grid, must be disabled while
    // busy.
    for (const char* name :
         {"CI", "AddBttn", "SaveBttn", "CancelBttn", "DelBttn", "EditBttn", "RetBttn", "PrintBill",
          "PrevBttn", "NextBttn", "ConvertBttn", "DocNo", "TrDate", "LocationList", "Terms",
          "EmpList", "Desc", "CancelOption", "Grid"}) {
        auto* control = w.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->isEnabled()) << name;
    }
    // Neither Ctrl+S nor a direct ValidateAndSave writes a second document while busy, so the
    // count stays 1.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    w.ValidateAndSave();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranType = 92"), 1);

    // Closing runs the pending step once, which ends busy and re-enables the buttons, and the
    // close still succeeds.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.converted, 1);
    EXPECT_FALSE(w.busy());
    EXPECT_TRUE(w.ConvertBttn->isEnabled());
    EXPECT_TRUE(w.SaveBttn->isEnabled());

    // Busy with nothing pending: closing waits.
    open(w);
    w.beginBusy();
    // The close is refused and the window stays visible. After endBusy it closes, and converted
    // stays 1 because no step was set.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    w.endBusy();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.converted, 1);
}

// A document asked for while the window is busy: the pending step runs on the document it
// belongs to first; a window busy without one (a save or a print under way) keeps what it shows.
TEST_F(DocumentEngineTest, LoadingIntoABusyWindowRunsThePendingStepFirstOrIsRefused)
{
    ConvertingWindow w;
    open(w);
    ASSERT_TRUE(typeCell(w, 0, LineColumn::ItemCode, QStringLiteral("TST0001")));
    // This first save gives a second document to load later; its TranNo is kept in other.
    w.SaveBttn_Click();
    const qint64 other = w.LastSavedTranNo;
    ASSERT_TRUE(typeCell(w, 0, LineColumn::ItemCode, QStringLiteral("TST0001")));
    w.ConvertBttn->click();
    ASSERT_TRUE(w.busy());
    // The converting document is the one the pending step belongs to, and it differs from other.
    const qint64 converting = w.shownTranNo();
    ASSERT_NE(converting, other);

    AppState& state = AppState::instance();
    // A load request reaches the window through LedgerRef and LOpen in AppState. LoadDocument
    // clears LOpen whether it shows the document or refuses it.
    state.LedgerRef = other;
    state.LOpen = true;
    w.LoadDocument();
    // The step runs first, on the converting document, and ends busy; only then does other appear,
    // with LedgerRef left pointing at it.
    EXPECT_EQ(w.converted, 1);
    EXPECT_FALSE(w.busy());
    EXPECT_EQ(w.shownTranNo(), other);
    EXPECT_EQ(state.LedgerRef, other);
    EXPECT_FALSE(state.LOpen);

    // Busy with no step, the request is refused: the window keeps showing other, and converted
    // stays 1.
    w.beginBusy();
    state.LedgerRef = converting;
    state.LOpen = true;
    w.LoadDocument();
    EXPECT_TRUE(w.busy());
    EXPECT_EQ(w.shownTranNo(), other);
    EXPECT_FALSE(state.LOpen);
    EXPECT_EQ(w.converted, 1);
    w.endBusy();
}

TEST_F(DocumentEngineTest, ConversionMarksAreKeptOnUpdateUnlessTheWindowOptsOut)
{
    // Runs twice on an emptied Transactions table. When the marks are kept, the stored text9 and
    // text10 survive an update whatever the boxes hold; when they are not, the boxes' contents are
    // written.
    for (const bool keep : {true, false}) {
        m_db.db().execute(QStringLiteral("DELETE FROM Transactions"));
        DocumentSettings s = baseSettings();
        s.headerTexts = {
            {QStringLiteral("ConvLbl1"), QStringLiteral("Converted To:"), QStringLiteral("text9")},
            {QStringLiteral("ConvLbl2"), QString(), QStringLiteral("text10")}};
        s.keepConversionMarks = keep;
        Window w(s);
        w.SaveBttn_Click();
        const qint64 tranNo = w.LastSavedTranNo;
        // Sets the marks directly in the database, not through the boxes, so loading is what
        // brings them into the window.
        m_db.db().execute(
            QStringLiteral("UPDATE Transactions SET text9 = 'Bill No. 4', text10 = 'Pass No. 2'"));
        AppState::instance().LedgerRef = tranNo;
        w.LoadDocument();
        EXPECT_EQ(w.headerBox("ConvLbl1")->text(), "Bill No. 4");
        // ConvLbl1 is cleared and ConvLbl2 is typed into, so the saved text shows whether the
        // stored marks or the boxes won.
        w.headerBox("ConvLbl1")->clear();
        w.headerBox("ConvLbl2")->setText(QStringLiteral("typed"));
        w.SaveBttn_Click();
        EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
        EXPECT_EQ(
            scalar("SELECT text9 || '/' || text10 FROM Transactions WHERE TranNo = ?", {tranNo})
                .toString(),
            keep ? "Bill No. 4/Pass No. 2" : "/typed")
            << keep;
    }
}

TEST_F(DocumentEngineTest, AmountAndDateBoxesAreWrittenToTheirColumnsAndShownAgain)
{
    DocumentSettings s = baseSettings();
    HeaderText carriage{QStringLiteral("Carriage"), QStringLiteral("Carriage"),
                        QStringLiteral("carriage")};
    carriage.kind = HeaderText::Amount;
    // Once the text reaches 1000, the box takes nothing but Backspace, as the second case shows.
    carriage.upperLimit = 1000;
    HeaderText balance{QStringLiteral("BalanceTxt"), QStringLiteral("Balance"),
                       QStringLiteral("Balance")};
    balance.kind = HeaderText::Amount;
    // Only boxes with allowMinus accept a leading minus; Carriage drops it.
    balance.allowMinus = true;
    HeaderText delivery{QStringLiteral("D2Dt"), QStringLiteral("Delivery Date"),
                        QStringLiteral("D2Date")};
    delivery.kind = HeaderText::Date;
    s.headerTexts = {carriage, balance, delivery};
    Window w(s);
    open(w);

    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Carriage", "-12a.5.3", "12.53"}, // no minus, one point, digits only
        {"Carriage", "1000.5", "1000"},    // nothing but Backspace from the limit on
        {"BalanceTxt", "-7.5", "-7.5"},
    };
    for (const Case& c : cases) {
        QLineEdit* box = w.headerBox(QString::fromLatin1(c.box));
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // Set directly, since the last typed Carriage text was 1000.
    w.headerBox("Carriage")->setText(QStringLiteral("12.53"));
    w.headerBox<QDateEdit>("D2Dt")->setDate(QDate(2024, 3, 5));
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    // D2Date is stored as dd-MM-yyyy text, and Balance keeps its minus.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE carriage = 12.53 AND Balance = -7.5 "
                    "AND D2Date = '05-03-2024'"),
              1);

    // A new document blanks them, a shown one fills them.
    EXPECT_EQ(w.headerBox("Carriage")->text(), "");
    // After the save the window shows a new document: amount boxes empty and date boxes at today.
    EXPECT_EQ(w.headerBox<QDateEdit>("D2Dt")->date(), QDate::currentDate());
    AppState::instance().LedgerRef = w.LastSavedTranNo;
    w.LoadDocument();
    EXPECT_EQ(w.headerBox("Carriage")->text(), "12.53");
    // A loaded amount is shown with two decimals, so -7.5 comes back as -7.50.
    EXPECT_EQ(w.headerBox("BalanceTxt")->text(), "-7.50");
    EXPECT_EQ(w.headerBox<QDateEdit>("D2Dt")->date(), QDate(2024, 3, 5));
}

// A date box takes every date a document may carry: a stored date far from today loads and
// saves unchanged, in the document's date and in a date header box alike; a date no box can
// show is refused at the load instead of being saved as another.
TEST_F(DocumentEngineTest, DatesOfAnyYearLoadAndSaveUnchanged)
{
    DocumentSettings s = baseSettings();
    HeaderText delivery{QStringLiteral("D2Dt"), QStringLiteral("Delivery Date"),
                        QStringLiteral("D2Date")};
    delivery.kind = HeaderText::Date;
    s.headerTexts = {delivery};
    Window w(s);
    open(w);

    // Each date runs three checks: a load, a resave of the loaded document and a save of a new
    // document with that date.
    for (const QDate date : {QDate(1999, 12, 31), QDate(1950, 1, 1), QDate(2031, 1, 1),
                             QDate(2099, 6, 15), QDate(100, 1, 1), QDate(9999, 12, 31)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        m_messages.clear();
        const qint64 stored = m_db.addDocument(92, date, {{QStringLiteral("TST0001"), 1, {}, 7}});
        // D2Date is held as dd-MM-yyyy text, while TranDate is compared in ISO form, as the
        // expected strings below show.
        const QString reference = date.toString(QStringLiteral("dd-MM-yyyy"));
        m_db.db().execute(QStringLiteral("UPDATE Transactions SET D2Date = ? WHERE TranNo = ?"),
                          {reference, stored});
        AppState::instance().LedgerRef = stored;
        w.LoadDocument();
        ASSERT_EQ(w.shownTranNo(), stored);
        EXPECT_EQ(w.TrDate->date(), date);
        EXPECT_EQ(w.headerBox<QDateEdit>("D2Dt")->date(), date);
        w.SaveBttn_Click();
        EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
        // Both columns are joined so one comparison checks that neither date changed on the
        // resave.
        EXPECT_EQ(scalar("SELECT TranDate || ' ' || D2Date FROM Transactions WHERE TranNo = ?", {stored})
                      .toString(),
                  date.toString(Qt::ISODate) + QLatin1Char(' ') + reference);

        // A new document dated so is written with that date.
        w.TrDate->setDate(date);
        w.headerBox<QDateEdit>("D2Dt")->setDate(date);
        ASSERT_TRUE(typeCell(w, 0, LineColumn::ItemCode, QStringLiteral("TST0001")));
        w.SaveBttn_Click();
        EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
        EXPECT_GT(w.LastSavedTranNo, stored);
        EXPECT_EQ(scalar("SELECT TranDate || ' ' || D2Date FROM Transactions WHERE TranNo = ?",
                         {w.LastSavedTranNo})
                      .toString(),
                  date.toString(Qt::ISODate) + QLatin1Char(' ') + reference);
    }

    // Years before 100 no date box shows: such a document is refused, the window keeps what
    // it showed.
    const qint64 shown = w.LastSavedTranNo;
    AppState::instance().LedgerRef = shown;
    w.LoadDocument();
    const qint64 early = m_db.addDocument(92, QDate(2024, 1, 2), {});
    // Each bad date goes into a different column: TranDate as ISO text here, and D2Date as
    // dd-MM-yyyy text for earlyBox.
    m_db.db().execute(QStringLiteral("UPDATE Transactions SET TranDate = '0099-12-31' WHERE TranNo = ?"),
                      {early});
    const qint64 earlyBox = m_db.addDocument(92, QDate(2024, 1, 2), {});
    m_db.db().execute(QStringLiteral("UPDATE Transactions SET D2Date = '31-12-0099' WHERE TranNo = ?"),
                      {earlyBox});
    for (const qint64 refused : {early, earlyBox}) {
        m_messages.clear();
        AppState::instance().LedgerRef = refused;
        w.LoadDocument();
        EXPECT_EQ(w.shownTranNo(), shown);
        // Each refusal shows exactly one message, beginning with the fixed prefix and an opening
        // quote.
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_TRUE(m_messages.last().text.startsWith(QStringLiteral("This document cannot be shown: \"")))
            << m_messages.last().text.toStdString();
    }
}

TEST_F(DocumentEngineTest, WindowNamesItsTotalBoxSizesItsItemListAndAddsItsButtons)
{
    DocumentSettings s = baseSettings();
    // The total box is renamed, so no TInc child exists, yet the TInc pointer holds the box named
    // TExc.
    s.totalBoxName = QStringLiteral("TExc");
    // The list size is given in twips and converted with twipsToPixels before it is compared.
    s.listWidthTwips = 6480;
    s.listHeightTwips = 2760;
    // From row 0 on, the list opens above the edited row, its top being the row's top less
    // listAboveCellTwips converted to pixels.
    s.listAboveFromRow = 0;
    s.listAboveCellTwips = 1500;
    Window w(s);
    auto* settingsButton = new QPushButton(QStringLiteral("Print Settings"), &w);
    w.addWindowButton(settingsButton);
    open(w);

    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("TInc")), nullptr);
    ASSERT_EQ(w.findChild<QLineEdit*>(QStringLiteral("TExc")), w.TInc);
    ASSERT_TRUE(typeCell(w, 0, LineColumn::ItemCode, QStringLiteral("TST0001")));
    ASSERT_TRUE(typeCell(w, 0, LineColumn::Quantity, QStringLiteral("2")));
    ASSERT_TRUE(typeCell(w, 0, LineColumn::Rate, QStringLiteral("3")));
    // Quantity 2 times rate 3 gives 6.00 in the renamed total box.
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("TExc"))->text(), "6.00");

    EXPECT_EQ(w.ItemCodeList->size(), twipsToPixels(QSize(6480, 2760)));
    w.Grid->setCurrentCell(1, LineColumn::ItemCode);
    QTest::keyClick(w.Grid, Qt::Key_T);
    ASSERT_TRUE(w.ItemCodeList->isVisible());
    // The row's top in window coordinates: the grid's offset in the window plus row 1's top within
    // the grid.
    const int rowTop = w.Grid->mapTo(&w, QPoint(0, 0)).y() + w.Grid->rowTop(1);
    EXPECT_EQ(w.ItemCodeList->y(), rowTop - twipsToPixels(1500));

    // An added button sits on the row of the save button, to the right of PrintBill.
    EXPECT_EQ(settingsButton->y(), w.SaveBttn->y());
    EXPECT_GT(settingsButton->x(), w.PrintBill->x());
}

// At most 8 digits are typed into the number box; a longer number the window proposes or shows
// is kept whole and saved as it is.
TEST_F(DocumentEngineTest, NumbersOfNineDigitsAreShownAndSavedWhole)
{
    // The highest stored number is 123456789, so the window proposes 123456790. After that
    // document is deleted, the highest is 99999999, and the next proposal is 100000000.
    m_db.addDocument(92, QDate(2024, 1, 2), {}, false, false, 1, 99999999);
    const qint64 loaded = m_db.addDocument(92, QDate(2024, 1, 3), {}, false, false, 1, 123456789);
    Window w(baseSettings());
    open(w);
    EXPECT_EQ(w.DocNo->text(), "123456790");
    m_db.db().execute(QStringLiteral("DELETE FROM Transactions WHERE TranNo = ?"), {loaded});
    w.NewDocument();
    EXPECT_EQ(w.DocNo->text(), "100000000");
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND DocNo = 100000000",
                    {w.LastSavedTranNo}),
              1);

    const qint64 nine = m_db.addDocument(92, QDate(2024, 1, 3), {}, false, false, 1, 123456789);
    AppState::instance().LedgerRef = nine;
    w.LoadDocument();
    EXPECT_EQ(w.DocNo->text(), "123456789");
    // A tenth digit typed at the end of a nine-digit number is refused, and the number stays
    // whole.
    w.DocNo->setFocus();
    w.DocNo->end(false);
    QTest::keyClick(w.DocNo, Qt::Key_0);
    EXPECT_EQ(w.DocNo->text(), "123456789");
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(scalar("SELECT DocNo FROM Transactions WHERE TranNo = ?", {nine}).toLongLong(),
              123456789);

    // Typed: a ninth digit is refused; typing over the selected number replaces it.
    w.DocNo->setText(QStringLiteral("1234567"));
    w.DocNo->end(false);
    QTest::keyClicks(w.DocNo, QStringLiteral("89"));
    EXPECT_EQ(w.DocNo->text(), "12345678");
    w.DocNo->selectAll();
    QTest::keyClick(w.DocNo, Qt::Key_5);
    EXPECT_EQ(w.DocNo->text(), "5");
}

TEST_F(DocumentEngineTest, DeleteActsOnlyOnTheDocumentNamedInTheQuestion)
{
    Window w(baseSettings());
    open(w);
    // Two empty documents are saved; their numbers are kept as first and second.
    w.SaveBttn_Click();
    const qint64 first = w.LastSavedTranNo;
    w.SaveBttn_Click();
    const qint64 second = w.LastSavedTranNo;
    AppState& state = AppState::instance();
    state.LedgerRef = first;
    w.LoadDocument();

    // Another window's conversion shows the second one here while the question is open.
    m_messages.whileAsked([&] {
        state.LedgerRef = second;
        state.LOpen = true;
        w.LoadDocument();
    });
    // The question names Serial No. 1, the document shown when it was asked. Because the window
    // then shows a different one, nothing is deleted: both rows remain and the window stays on
    // second.
    w.DelBttn_Click();
    EXPECT_EQ(m_messages.last().title, "Delete Confirmation");
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("Serial No. 1?")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo IN (?, ?)", {first, second}),
              2);
    EXPECT_EQ(w.shownTranNo(), second);

    // Asked again on second, the delete names Serial No. 2 and removes only that row, and the
    // window goes into add mode.
    w.DelBttn_Click();
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("Serial No. 2?")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {second}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {first}), 1);
    EXPECT_TRUE(w.AddMode);
}

// Taking no input never moves the focus along the controls it disables: their focus-out
// handlers do not run in the middle of a step.
TEST_F(DocumentEngineTest, BeginningABusyStepRunsNoFocusOutHandlerOfTheDisabledControls)
{
    DocumentSettings s = baseSettings();
    s.headerTexts = {{QStringLiteral("D1"), QStringLiteral("Reference"), QStringLiteral("D1")},
                     {QStringLiteral("D2"), QStringLiteral("Purchase No."), QStringLiteral("D2")}};
    Window w(s);
    open(w);
    // Counts FocusOut events on every watched widget and returns false so each event still reaches
    // its target.
    struct Counter : QObject {
        int focusOuts = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::FocusOut)
                ++focusOuts;
            return false;
        }
    } counter;
    const QList<QWidget*> inputs = w.findChildren<QWidget*>();
    for (QWidget* input : inputs)
        input->installEventFilter(&counter);
    // Tries two focus holders: a button and a header text box.
    for (QWidget* focused :
         {static_cast<QWidget*>(w.SaveBttn), static_cast<QWidget*>(w.headerBox("D1"))}) {
        SCOPED_TRACE(focused->objectName().toStdString());
        focused->setFocus();
        ASSERT_TRUE(focused->hasFocus());
        counter.focusOuts = 0;
        w.beginBusy();
        EXPECT_EQ(counter.focusOuts, 1); // the focused control's own, once
        // Focus ends on the window itself, not on another child control.
        EXPECT_TRUE(w.hasFocus());
        w.endBusy();
    }
}

} // namespace
