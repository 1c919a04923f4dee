/*
 * Drives the login form the way a user would and checks what an accepted or refused login leaves
 * behind. That covers the main window from Parent::instance(), the shared AppState, the Users and
 * businessinfo rows, and the messages the fixture records. Each test seeds the database with the
 * fixture's addUser and execute, builds a LoginForm or calls logIn, then reads results back with
 * scalar. A refused login leaves Parent::instance() null and NOLMUser at 0. The looped tests set
 * ExitOpt and delete each accepted main window before the next case logs in.
 */
#include "app/login_form.h"
#include "app/navigation.h"
#include "app/parent.h"
#include "app_fixture.h"
#include "data/database.h"
#include "data/password.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Exact wording of the wrong-password message; every assertion about a refusal compares against
// this text.
const QString WrongPassword =
    QStringLiteral("The password provided is incorrect! Please try again!");

} // namespace

using LoginTest = AppTest;

TEST_F(LoginTest, WrongPasswordEmptiesTheBoxAndLetsTheUserTryAgain)
{
    // Stored as the digest of "right", so only that exact text is accepted and the first attempt
    // with "wrong" must fail.
    addUser(2, QStringLiteral("Clerk"), passwordDigest(QStringLiteral("right")));
    LoginForm login;
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Tarvix"));
    // Selects the user by its bound id rather than its visible name, so the choice does not depend
    // on list order.
    login.UserCombo->setBoundValue(2);
    login.PWD->setText(QStringLiteral("wrong"));
    login.OkBttn->click();

    // A refused password yields exactly one message, an information box titled "Wrong Password".
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, WrongPassword);
    EXPECT_EQ(messages.last().title, QStringLiteral("Wrong Password"));
    EXPECT_EQ(messages.last().kind, Messages::Information);
    // The password box is emptied while the same form stays open for another try.
    EXPECT_TRUE(login.PWD->text().isEmpty());
    EXPECT_EQ(Parent::instance(), nullptr);
    EXPECT_EQ(AppState::instance().NOLMUser, 0);

    // The same form object is reused, showing a retry works without reopening the login.
    login.PWD->setText(QStringLiteral("right"));
    login.OkBttn->click();
    ASSERT_NE(Parent::instance(), nullptr);
    // The caption joins "Tarvix - " with the business name, here the company name a fresh database
    // carries.
    EXPECT_EQ(Parent::instance()->windowTitle(), QStringLiteral("Tarvix - Your Company Name"));
    EXPECT_EQ(Parent::instance()->NOLMUser, 2);
    EXPECT_EQ(Parent::instance()->UName, QStringLiteral("Clerk"));
}

// A fresh database: the administrator, empty password, lands on the main window with the panel.
TEST_F(LoginTest, AdministratorWithTheEmptyPasswordOpensTheMainWindowWithThePanel)
{
    LoginForm login;
    EXPECT_EQ(login.UserCombo->currentText(), QStringLiteral("Administrator"));
    // The password box is left untouched, so the empty text is what gets checked.
    login.OkBttn->click();
    Parent* main = Parent::instance();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(main->NOLMUser, 1);
    // The caption is built from BizName, which the next check requires to be filled.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix - ") + main->BizName);
    EXPECT_FALSE(main->BizName.isEmpty());
    EXPECT_TRUE(main->isVisible());
    auto* panel = main->findChild<Navigation*>(QStringLiteral("Navigation"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
}

// Stored digests are verified; an old plain value is compared exactly and, after a login,
// replaced by its digest.
TEST_F(LoginTest, PasswordsStoredAsDigestOrPlainText)
{
    // One stored Users.Password value, the text typed at login, and whether that pair must be
    // accepted.
    struct Case {
        const char* name;
        QString stored;
        QString typed;
        bool accepted;
    };
    // Digests compare case-sensitively and plain values compare exactly. An empty typed password
    // matches both an empty plain value and the digest of an empty string.
    const Case cases[] = {
        {"digest", passwordDigest(QStringLiteral("s3cret")), QStringLiteral("s3cret"), true},
        {"digest, other text", passwordDigest(QStringLiteral("s3cret")), QStringLiteral("S3cret"),
         false},
        {"plain", QStringLiteral("Secret"), QStringLiteral("Secret"), true},
        {"plain, other capitals", QStringLiteral("Secret"), QStringLiteral("secret"), false},
        {"plain empty", QString(), QString(), true},
        {"digest of empty", passwordDigest(QString()), QString(), true},
    };
    // Each case logs in as a new user id, 2, 3 and so on, so a value rewritten by one case cannot
    // affect the next.
    int user = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addUser(user, QStringLiteral("User%1").arg(user), c.stored);
        messages.clear();
        Parent* main = logIn(user, c.typed);
        // Read back after the attempt to see whether the login rewrote the stored value.
        const QString stored =
            scalar(QStringLiteral("SELECT Password FROM Users WHERE UserID = ?"), {user})
                .toString();
        if (c.accepted) {
            ASSERT_NE(main, nullptr);
            EXPECT_FALSE(messages.shown(WrongPassword));
            // After any accepted login the row holds a digest that verifies the typed text. The
            // "plain" case, stored as Secret, must now hold a digest matching Secret.
            EXPECT_TRUE(isPasswordDigest(stored));
            EXPECT_TRUE(passwordMatches(stored, c.typed));
            if (isPasswordDigest(c.stored)) {
                // A value that was already a digest is left exactly as it was, not digested again.
                EXPECT_EQ(stored, c.stored);
            }
            main->ExitOpt = true;
            delete main;
        } else {
            EXPECT_EQ(main, nullptr);
            EXPECT_TRUE(messages.shown(WrongPassword));
            // A refused attempt must not touch the stored value, digest or plain.
            EXPECT_EQ(stored, c.stored);
        }
        ++user;
    }
}

// A typed name that matches no listed user is refused with one information message.
TEST_F(LoginTest, NobodyLogsInWithoutChoosingAListedUser)
{
    addUser(2, QStringLiteral("Clerk"));
    LoginForm login;
    // Sets only the edit text, so no user id is bound to the combo.
    login.UserCombo->setEditText(QStringLiteral("Nobody"));
    login.OkBttn->click();
    EXPECT_EQ(Parent::instance(), nullptr);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, Messages::Information);
    EXPECT_EQ(AppState::instance().NOLMUser, 0);

    // The default user no longer exists: the box opens empty, and Continue refuses.
    execute(QStringLiteral("UPDATE businessinfo SET userid = 7"));
    // businessinfo.userid now names user 7, which was never added, so nothing is preselected.
    LoginForm again;
    EXPECT_TRUE(again.UserCombo->currentText().isEmpty());
    again.OkBttn->click();
    EXPECT_EQ(Parent::instance(), nullptr);
}

// Set Default stores the chosen user in businessinfo.userid, and a later form reads it back as its
// initial choice.
TEST_F(LoginTest, UserSetAsDefaultIsProposedAtTheNextStart)
{
    addUser(2, QStringLiteral("Clerk"));
    addUser(3, QStringLiteral("Storeman"));
    {
        LoginForm login;
        EXPECT_EQ(login.UserCombo->currentText(), QStringLiteral("Administrator"));
        login.UserCombo->setBoundValue(3);
        // SetDefault writes the choice at once; the form is then left with Exit, without logging
        // in.
        login.SetDefault->click();
        login.ExitBttn->click();
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT userid FROM businessinfo")).toInt(), 3);
    EXPECT_EQ(Parent::instance(), nullptr);

    LoginForm next;
    // Both the shown name and the bound id come from the stored default.
    EXPECT_EQ(next.UserCombo->currentText(), QStringLiteral("Storeman"));
    EXPECT_EQ(next.UserCombo->boundValue().toInt(), 3);
}

// Building the login form alone removes catalogue rows whose category or subcategory column is
// null.
TEST_F(LoginTest, OrphanedCatalogueRowsAreRemovedAtEveryStart)
{
    db.addItem(QStringLiteral("TST010001"));
    // Subcategory X01 has no category, so it must be removed.
    execute(QStringLiteral(
        "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('X01', 'Lost', NULL)"));
    // X010001 has both columns and stays; X010002 lacks a subcategory and X010003 lacks a
    // category, so both go.
    execute(
        QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID) "
                       "VALUES ('X010001', 'Kept', 'X', 'X01'), ('X010002', 'No sub', 'X', NULL), "
                       "('X010003', 'No cat', NULL, 'X01')"));
    LoginForm login;
    // Lists the item codes left in StockLevel3, sorted, by walking a Recordset from first row to
    // eof.
    const auto items = [this] {
        QStringList codes;
        Recordset rs = Database::instance().query(
            QStringLiteral("SELECT ItemCode FROM StockLevel3 ORDER BY ItemCode"));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            codes << rs.text(QStringLiteral("ItemCode"));
        return codes;
    };
    // Service is already in the fixture's database and TST010001 was added above. X010001 is kept
    // although its subcategory row X01 is removed, so items are judged by their own null columns,
    // not by whether X01 still exists.
    EXPECT_EQ(items(), (QStringList{QStringLiteral("Service"), QStringLiteral("TST010001"),
                                    QStringLiteral("X010001")}));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM StockLevel2 WHERE SubCatID = 'X01'")).toInt(),
        0);
    // Only the subcategory rows other than X01 remain, two in all.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM StockLevel2")).toInt(), 2);
    EXPECT_TRUE(messages.empty());
}

// Login copies the businessinfo row into the main window's fields and formats the contact lines
// with their labels.
TEST_F(LoginTest, SharedStateIsFilledFromTheCompanyRecord)
{
    struct Case {
        const char* name;
        // QVariant so a case can bind a real NULL as well as an empty string.
        QVariant fax, gst, ntn;
        QString tel, bizGst, bizNtn;
    };
    // An empty or null fax, GST or NTN drops its whole label. The telephone line is then just
    // "Tel: 555-1" and the tax lines are empty.
    const Case cases[] = {
        {"all filled", QStringLiteral("555-2"), QStringLiteral("G-77"), QStringLiteral("N-9"),
         QStringLiteral("Tel: 555-1   Fax: 555-2"), QStringLiteral("Sales Tax Regn. No.: G-77"),
         QStringLiteral("N.T.N.: N-9")},
        {"empty", QString(""), QString(""), QString(""), QStringLiteral("Tel: 555-1"), QString(),
         QString()},
        {"null", QVariant(), QVariant(), QVariant(), QStringLiteral("Tel: 555-1"), QString(),
         QString()},
    };
    addUser(4, QStringLiteral("Clerk"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three placeholders bind fax, GST and NTN in that order; every other column gets a
        // fixed value.
        execute(QStringLiteral(
                    "UPDATE businessinfo SET name = 'Acme Traders', address = '1 Mill Road', "
                    "telephones = '555-1', Fax = ?, Email = 'desk@acme.test', GST = ?, NTN = ?, "
                    "OpenDate = '2024-07-01', stocklocationid = 3, POF = 2, POTM = 1500, DCF = 3, "
                    "DCTM = 1600, sif = 4, sitm = 1700, currencyname = 'Rupee', ccode = 'Rs', "
                    "StockMovement = 12"),
                {c.fax, c.gst, c.ntn});
        Parent* main = logIn(4);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->UName, QStringLiteral("Clerk"));
        EXPECT_EQ(main->NOLMUser, 4);
        EXPECT_EQ(main->BizName, QStringLiteral("Acme Traders"));
        EXPECT_EQ(main->BizAdd, QStringLiteral("1 Mill Road"));
        // Telephones and fax share one line, e.g. "Tel: 555-1   Fax: 555-2", with three spaces
        // before Fax.
        EXPECT_EQ(main->BizTel, c.tel);
        EXPECT_EQ(main->BizEMail, QStringLiteral("E-Mail: desk@acme.test"));
        EXPECT_EQ(main->BizGST, c.bizGst);
        EXPECT_EQ(main->BizNTN, c.bizNtn);
        EXPECT_EQ(main->OpenDate, QDate(2024, 7, 1));
        // Each short column maps to a named field: POF to POType, DCF to DCType and sif to
        // InvoiceType, with POTM, DCTM and sitm beside them.
        EXPECT_EQ(main->POType, 2);
        EXPECT_EQ(main->POTM, 1500);
        EXPECT_EQ(main->DCType, 3);
        EXPECT_EQ(main->DCTM, 1600);
        EXPECT_EQ(main->InvoiceType, 4);
        EXPECT_EQ(main->InvoiceTM, 1700);
        EXPECT_EQ(main->CurrencyName, QStringLiteral("Rupee"));
        EXPECT_EQ(main->CurrencySymbol, QStringLiteral("Rs"));
        EXPECT_EQ(main->SLocation, 3);
        EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix - Acme Traders"));
        // The same values are what code below the main window reads.
        EXPECT_EQ(AppState::instance().BizTel, c.tel);
        main->ExitOpt = true;
        delete main;
    }
}

// The two-digit StockMovement code decides which of the five inventory flags login switches on.
TEST_F(LoginTest, StockMovementCodeSetsTheFiveFlags)
{
    struct Case {
        int code;
        int igp, pb, ogp, dc, si;
    };
    // A tens digit of 1 sets PB and 2 sets IGP. The units digit clears one of the other three: 1
    // clears OGP, 2 clears DC, 3 clears SI. So 22 gives IGP 1, PB 0, OGP 1, DC 0, SI 1. Codes
    // outside 11–13 and 21–23, such as 0, 14 or 31, clear all five.
    const Case cases[] = {
        {11, 0, 1, 0, 1, 1}, {12, 0, 1, 1, 0, 1}, {13, 0, 1, 1, 1, 0},
        {21, 1, 0, 0, 1, 1}, {22, 1, 0, 1, 0, 1}, {23, 1, 0, 1, 1, 0},
        {0, 0, 0, 0, 0, 0},  {14, 0, 0, 0, 0, 0}, {31, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        execute(QStringLiteral("UPDATE businessinfo SET StockMovement = ?"), {c.code});
        Parent* main = logIn(1);
        ASSERT_NE(main, nullptr);
        // The flags are converted to int so they compare directly with the table's 0 and 1.
        EXPECT_EQ(int(main->InvIGP), c.igp);
        EXPECT_EQ(int(main->InvPB), c.pb);
        EXPECT_EQ(int(main->InvOGP), c.ogp);
        EXPECT_EQ(int(main->InvDC), c.dc);
        EXPECT_EQ(int(main->InvSI), c.si);
        main->ExitOpt = true;
        delete main;
    }
}
