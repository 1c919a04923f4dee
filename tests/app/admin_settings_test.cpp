/*
 * Tests for three administration areas, all acting on the fixture database and the AppState
 * singleton. InventorySettings turns the two-digit StockMovement value in businessinfo into one
 * choice in each of two radio groups, then writes it back with five StockFlags. ClearTransactions
 * asks for confirmation, then replaces every document with one opening-balance document and
 * neutralises the stock lines; a failure leaves all of it unchanged. showAdminWindow opens each
 * admin window by class name, and a ModalRunner scope receives each dialog in place of running it.
 */
#include "app/admin_windows.h"
#include "app/clear_transactions.h"
#include "app/inventory_settings.h"
#include "app_fixture.h"
#include "data/database.h"
#include "data/stock_rules.h"
#include "documents/document_numbers.h"
#include "ui/app_state.h"
#include "ui/modal_runner.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class AdminSettingsTest : public AppTest {
protected:
    // The value is bound as a QVariant, so tests can store NULL as well as numbers.
    void storeMovement(const QVariant& code)
    {
        execute(QStringLiteral("UPDATE businessinfo SET StockMovement = ?"), {code});
    }
    QVariant storedMovement()
    {
        return scalar(QStringLiteral("SELECT StockMovement FROM businessinfo"));
    }
    // The five flags are read in the same order as MovementCase::flags, so arrays compare
    // directly.
    static std::array<int, 5> flags()
    {
        const StockFlags& f = AppState::instance().flags;
        return {f.InvIGP, f.InvPB, f.InvOGP, f.InvDC, f.InvSI};
    }
    // Slot 0 is skipped, matching controls numbered from 1. The result is 0 when nothing is
    // checked, the index when exactly one is, and -1 when more are. For example, with [1] and [2]
    // both checked the first sets 1 and the second turns it into -1, which later checks never
    // undo.
    static int checkedIndex(const auto& options)
    {
        int checked = 0;
        for (size_t i = 1; i < options.size(); ++i)
            if (options[i]->isChecked())
                checked = checked == 0 ? int(i) : -1;
        return checked;
    }
};

// --- InventorySettings -----------------------------------------------------------------------

struct MovementCase {
    // The tens digit picks the InvIn option and the units digit the InvOut option, so 23 shows
    // InvIn[2] and InvOut[3].
    int code;
    std::array<int, 5> flags; // InvIGP, InvPB, InvOGP, InvDC, InvSI
};

class MovementCodeTest : public AdminSettingsTest,
                         public ::testing::WithParamInterface<MovementCase> {};

TEST_P(MovementCodeTest, StoredCodeIsShownAndSavedWithItsFlags)
{
    const MovementCase& c = GetParam();
    // The window must show the digits of the stored code, and Save must write the same code back
    // with its flags.
    storeMovement(c.code);
    InventorySettings w;
    EXPECT_EQ(checkedIndex(w.InvIn), c.code / 10);
    EXPECT_EQ(checkedIndex(w.InvOut), c.code % 10);
    w.SaveBttn->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(storedMovement().toInt(), c.code);
    EXPECT_EQ(flags(), c.flags);
    EXPECT_TRUE(messages.empty());
}

// The flag pairs follow the digits: the flag of the chosen option is 0 and the other flags of its
// group are 1. So tens 1 gives InvIGP 0 and InvPB 1, and units 3 gives InvOGP 1, InvDC 1 and InvSI
// 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, MovementCodeTest,
    ::testing::Values(MovementCase{11, {0, 1, 0, 1, 1}}, MovementCase{12, {0, 1, 1, 0, 1}},
                      MovementCase{13, {0, 1, 1, 1, 0}}, MovementCase{21, {1, 0, 0, 1, 1}},
                      MovementCase{22, {1, 0, 1, 0, 1}}, MovementCase{23, {1, 0, 1, 1, 0}}),
    [](const auto& info) { return std::to_string(info.param.code); });

TEST_F(AdminSettingsTest, ChoosingPurchasesAndSaleInvoicesStoresTwentyThree)
{
    storeMovement(11);
    InventorySettings w;
    // The options of a group exclude each other, so this click unchecks InvIn[1]. The saved code
    // is then 2*10+3 = 23.
    w.InvIn[2]->click();
    w.InvOut[3]->click();
    EXPECT_FALSE(w.InvIn[1]->isChecked());
    w.SaveBttn->click();
    EXPECT_EQ(storedMovement().toInt(), 23);
    EXPECT_EQ(flags(), (std::array<int, 5>{1, 0, 1, 1, 0}));
}

TEST_F(AdminSettingsTest, NothingChosenKeepsTheStoredValueAndTheFlags)
{
    // None of these values checks an option: NULL and 0 have no matching digits, and the listed
    // controls hold no InvIn_3 for 31.
    for (const QVariant& stored : {QVariant(), QVariant(0), QVariant(31)}) {
        storeMovement(stored);
        // The flags are set to all ones first, so any write by Save would show.
        AppState::instance().flags = StockFlags{1, 1, 1, 1, 1};
        InventorySettings w;
        EXPECT_EQ(checkedIndex(w.InvIn), 0);
        EXPECT_EQ(checkedIndex(w.InvOut), 0);
        // With only the outgoing group chosen, Save still accepts the dialog silently but writes
        // neither the code nor the flags.
        w.InvOut[2]->click(); // one group only
        w.SaveBttn->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(storedMovement(), stored);
        EXPECT_EQ(flags(), (std::array<int, 5>{1, 1, 1, 1, 1}));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(AdminSettingsTest, CancelKeepsTheCodeAndTheFlags)
{
    storeMovement(12);
    InventorySettings w;
    w.InvIn[2]->click();
    w.CancelBttn->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(storedMovement().toInt(), 12);
    // Cancel writes no flag, so all five stay zero.
    EXPECT_EQ(flags(), (std::array<int, 5>{0, 0, 0, 0, 0}));
}

// --- ClearTransactions -----------------------------------------------------------------------

class ClearTest : public AdminSettingsTest {
protected:
    void SetUp() override
    {
        // OpenDate and NOLMUser are set before the clear; the opening document must carry both.
        AppState& state = AppState::instance();
        state.OpenDate = QDate(2023, 7, 1);
        state.NOLMUser = 3;
        // The callback counts firings of the timer named TodayTimer, so tests can see whether a
        // clear completed.
        state.registerTimer(QStringLiteral("TodayTimer"), [this] { ++todayTimer; });
        db.addItem(QStringLiteral("A0001"));
        // Two type 45 documents, the second built with the extra true argument, and one type 47
        // document give the clear something to remove.
        db.addDocument(45, QDate(2024, 1, 2), {{QStringLiteral("A0001"), 5, {}, 50}});
        db.addDocument(45, QDate(2024, 1, 3), {{QStringLiteral("A0001"), 2, {}, 20}}, true);
        db.addDocument(47, QDate(2024, 1, 4), {{QStringLiteral("A0001"), {}, 1, 10}});
        // The highest TranNo and the StockFlow line count are taken before any clear, to compare
        // against afterwards.
        lastTranNo = scalar(QStringLiteral("SELECT MAX(TranNo) FROM Transactions")).toLongLong();
        lines = scalar(QStringLiteral("SELECT COUNT(*) FROM StockFlow")).toInt();
    }
    int count(const QString& sql) { return scalar(sql).toInt(); }
    int headers() { return count(QStringLiteral("SELECT COUNT(*) FROM Transactions")); }

    int todayTimer = 0;
    qint64 lastTranNo = 0;
    int lines = 0;
};

TEST_F(ClearTest, AnsweringNoKeepsEveryDocumentAndTheDialogOpen)
{
    const int before = headers();
    messages.answer(Messages::No);
    ClearTransactions w;
    // Answering No gives only the question: no document is removed, the dialog is not accepted and
    // the timer does not fire.
    w.ClearBttn->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, Messages::YesNo);
    EXPECT_EQ(messages.last().title, QStringLiteral("Confirmation"));
    EXPECT_EQ(messages.last().text,
              QStringLiteral(
                  "Are you sure, you want to clear your transactions? This is an irreversible "
                  "process and you would not be able to recover your transactions once cleared."));
    EXPECT_EQ(headers(), before);
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(todayTimer, 0);
}

TEST_F(ClearTest, LeavesOneFreshOpeningDocumentAndLinesThatCountNowhere)
{
    ClearTransactions w;
    w.ClearBttn->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // On success the confirmation is the only message.
    EXPECT_EQ(messages.count(), 1); // the question only
    EXPECT_EQ(todayTimer, 1);

    const Recordset header =
        Database::instance().query(QStringLiteral("SELECT * FROM Transactions"));
    ASSERT_EQ(header.recordCount(), 1);
    EXPECT_EQ(header.value(QStringLiteral("TranType")).toInt(), 11);
    // The opening document takes a TranNo above every earlier one, never reusing a cleared number.
    EXPECT_GT(header.value(QStringLiteral("TranNo")).toLongLong(), lastTranNo);
    EXPECT_EQ(header.value(QStringLiteral("DocNo")).toInt(), 1);
    // The opening document is dated with AppState::OpenDate and credited to user 3 from NOLMUser.
    EXPECT_EQ(header.text(QStringLiteral("TranDate")), QStringLiteral("2023-07-01"));
    EXPECT_EQ(header.text(QStringLiteral("Desc")), QStringLiteral("Opening Balance"));
    EXPECT_EQ(header.value(QStringLiteral("EmpID")).toInt(), 0);
    EXPECT_EQ(header.value(QStringLiteral("LocationFrom")).toInt(), 0);
    EXPECT_EQ(header.value(QStringLiteral("LocationTo")).toInt(), 0);
    EXPECT_EQ(header.value(QStringLiteral("UserAdded")).toInt(), 3);
    EXPECT_EQ(header.value(QStringLiteral("UserEdited")).toInt(), 3);
    EXPECT_FALSE(header.text(QStringLiteral("TimeAdded")).isEmpty());
    EXPECT_EQ(header.value(QStringLiteral("tramount")).toDouble(), 0.0);
    EXPECT_EQ(header.value(QStringLiteral("Cancel")).toInt(), 0);
    EXPECT_EQ(header.value(QStringLiteral("invledger")).toInt(), 0);

    // StockFlow keeps its rows, but every line has LineCounts 0 and a NULL LineDate. Item balances
    // read as null and numbering of type 45 restarts at 1.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow")), lines);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM StockFlow WHERE LineCounts <> 0 OR LineDate IS NOT NULL")),
              0);
    EXPECT_TRUE(ItemBalance(QStringLiteral("A0001")).isNull());
    EXPECT_EQ(NextDocNo(45), 1);
}

TEST_F(ClearTest, ClearingTwiceGivesTheNextTranNo)
{
    ClearTransactions first;
    first.ClearBttn->click();
    // The opening document of the first clear is read so the second can be shown to number above
    // it.
    const qint64 opening = scalar(QStringLiteral("SELECT TranNo FROM Transactions")).toLongLong();
    ClearTransactions second;
    second.ClearBttn->click();
    EXPECT_EQ(headers(), 1);
    EXPECT_GT(scalar(QStringLiteral("SELECT TranNo FROM Transactions")).toLongLong(), opening);
}

TEST_F(ClearTest, AFailureLeavesEverythingAsItWasAndSaysSo)
{
    const int before = headers();
    // The trigger aborts every insert into Transactions, so writing the opening document fails
    // with the given text.
    execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Transactions "
                           "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    ClearTransactions w;
    w.ClearBttn->click();
    // The question plus one "Cannot Save" message that carries the database error text.
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().kind, Messages::Information);
    EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Save"));
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("disk is full")));
    EXPECT_EQ(headers(), before);
    // Lines still counted prove that the StockFlow changes were undone along with the failed
    // insert.
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM StockFlow WHERE LineCounts = 1")), 0);
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(todayTimer, 0);
    // The dialog stays open with Clear enabled, so the user can try again.
    EXPECT_TRUE(w.ClearBttn->isEnabled());
}

// --- opening by name -------------------------------------------------------------------------

struct WindowCase {
    const char* name;
    const char* caption;
    // Each name is looked up with findChild on the opened dialog.
    const char* controls; // the named controls tests and handlers find, blank-separated
};

// The order must match adminWindowNames, because the names of shown dialogs are compared as a
// list.
const WindowCase Windows[] = {
    {"UserLogins", "User Logins", "UserList LoginTxt UserType AddBttn SaveBttn CancelBttn SetPwd"},
    {"Password", "Password Settings", "UserCombo OldPwd NewPwd NewPwd2 ChangePwd CancelBttn"},
    {"Employees", "Employees",
     "EmpTxt_0 EmpTxt_1 EmpTxt_2 EmpTxt_3 EmpTxt_4 EmpTxt_5 EmpTxt_6 EmpTxt_7 EmpTxt_9 EmpTxt_10 "
     "DoB JDt "
     "LDt EmpDeptt StatusOpt EmpList AddBttn SaveBttn CancelBttn DelBttn"},
    {"CompanyInfo", "Company Setup",
     "Info_0 Info_1 Info_2 Info_3 Info_4 Info_5 Info_6 Info_7 Info_8 SaveBttn CancelBttn"},
    {"LogoSetting", "Logo Settings", "LogoImg Lbl NewBttn NoLogoBttn"},
    {"CurrencySettings", "Currency Settings", "CountryList CName CSymbol SaveBttn CancelBttn"},
    {"InventorySettings", "Inventory Movement Settings",
     "Label1 Label2 Label3 InvIn_1 InvIn_2 InvOut_1 InvOut_2 InvOut_3 InvNum SaveBttn CancelBttn"},
    {"ClearTransactions", "Clear Transactions", "Label1 Label2 Label3 Label4 ClearBttn"},
};

TEST_F(AdminSettingsTest, EveryWindowOpensModallyByItsClassNameWithItsNamedControls)
{
    QStringList shown;
    // The callback gets each dialog instead of a modal run, and its return value becomes
    // showAdminWindow's result.
    ModalRunner::Scope runner([&shown](QDialog& dialog) {
        shown << dialog.objectName();
        for (const WindowCase& c : Windows) {
            if (dialog.objectName() != QLatin1String(c.name))
                continue;
            EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.caption));
            for (const QString& control : QString::fromLatin1(c.controls).split(QLatin1Char(' ')))
                EXPECT_NE(dialog.findChild<QWidget*>(control), nullptr)
                    << c.name << " " << control.toStdString();
        }
        return int(QDialog::Rejected);
    });
    for (const QString& name : adminWindowNames())
        EXPECT_EQ(showAdminWindow(name), QDialog::Rejected);
    QStringList expected;
    for (const WindowCase& c : Windows)
        expected << QString::fromLatin1(c.name);
    EXPECT_EQ(shown, expected);
    // A name not among the admin windows throws invalid_argument.
    EXPECT_THROW(showAdminWindow(QStringLiteral("UserRights")), std::invalid_argument);
}

TEST_F(AdminSettingsTest, AWindowWhoseDataCannotBeReadSaysSoAndIsNotShown)
{
    // With the Employees table gone the window cannot load its data.
    execute(QStringLiteral("DROP TABLE Employees"));
    bool shown = false;
    ModalRunner::Scope runner([&shown](QDialog&) {
        shown = true;
        return int(QDialog::Accepted);
    });
    // showAdminWindow then returns Rejected with one "Cannot Open" message and never reaches the
    // runner.
    EXPECT_EQ(showAdminWindow(QStringLiteral("Employees")), QDialog::Rejected);
    EXPECT_FALSE(shown);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Cannot Open"));
}

} // namespace
