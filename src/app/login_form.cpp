/*
 * Runs the login. Form_Load opens a company source on businessinfo and a user source on Users,
 * binds the user list to both, and deletes orphaned stock rows. UserCombo_Change keeps the user
 * recordset on the user shown in the list. OkBttn_Click checks the typed password against that
 * row, upgrades a plain stored password to a digest, copies the company settings into AppState
 * through fillSharedState, and opens the main window. SetDefault_Click writes the listed user back
 * as the company's userid, and done closes both sources.
 */
#include "app/login_form.h"

#include "app/admin_windows.h"
#include "app/company_info.h"
#include "app/parent.h"
#include "ui/widget_helpers.h"
#include "data/database.h"
#include "data/password.h"
#include "data/stock_rules.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_source.h"
#include "ui/message_service.h"

#include <QScreen>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString CompanyQuery = QStringLiteral(
    "SELECT rowid, name, address, telephones, Fax, Email, GST, NTN, userid, OpenDate, "
    "stocklocationid, POF, POTM, DCF, DCTM, sif, sitm, currencyname, ccode, StockMovement "
    "FROM businessinfo");
const QString UserQuery = QStringLiteral("SELECT UserID, UserName, Password FROM Users");

}  // namespace

LoginForm::LoginForm(QWidget* parent)
    : QDialog(parent), m_company(new DataSource(this)), m_users(new DataSource(this))
{
    setObjectName(QStringLiteral("LoginForm"));
    setWindowTitle(QStringLiteral("Tarvix"));
    buildControls();
    Form_Load();
}

void LoginForm::buildControls()
{
    UserCombo = new DataCombo(this);
    UserCombo->setObjectName(QStringLiteral("UserCombo"));
    PWD = new QLineEdit(this);
    PWD->setObjectName(QStringLiteral("PWD"));
    PWD->setEchoMode(QLineEdit::Password);
    PWD->setStyleSheet(QStringLiteral("lineedit-password-character: 120"));  // 'x'
    PWD->setMaxLength(20);
    DBPWD = new QLineEdit(this);
    DBPWD->setObjectName(QStringLiteral("DBPWD"));
    DBPWD->hide();
    SetDefault = makeButton(QStringLiteral("Set as Default"), QStringLiteral("SetDefault"), this);
    OkBttn = makeButton(QStringLiteral("Continue"), QStringLiteral("OkBttn"), this);
    OkBttn->setDefault(true);  // Enter logs in
    ExitBttn = makeButton(QStringLiteral("Exit"), QStringLiteral("ExitBttn"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Login"), this), 0, 0);
    grid->addWidget(UserCombo, 0, 1);
    grid->addWidget(SetDefault, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Password"), this), 1, 0);
    grid->addWidget(PWD, 1, 1);
    grid->addLayout(makeButtonRow({OkBttn, ExitBttn}), 2, 0, 1, 3);

    connect(UserCombo, &QComboBox::currentTextChanged, this, &LoginForm::UserCombo_Change);
    connect(OkBttn, &QPushButton::clicked, this, &LoginForm::OkBttn_Click);
    connect(SetDefault, &QPushButton::clicked, this, &LoginForm::SetDefault_Click);
    connect(ExitBttn, &QPushButton::clicked, this, &LoginForm::ExitBttn_Click);
}

void LoginForm::Form_Load()
{
    try {
        m_company->setRecordSource(CompanyQuery);
        // Optimistic locking names businessinfo as the table that updateRecord in SetDefault_Click
        // writes to.
        m_company->setLockMode(LockMode::Optimistic, QStringLiteral("businessinfo"));
        m_company->refresh();
        m_users->setRecordSource(UserQuery);
        m_users->refresh();

        // The list shows UserName but binds UserID, so boundValue gives a user's ID, not a name.
        UserCombo->setRowSource(m_users, QStringLiteral("UserName"), QStringLiteral("UserID"));
        // Binding the list to the company's userid preselects the default user and holds the
        // choice that SetDefault_Click saves.
        m_company->bind(UserCombo, QStringLiteral("userid"));
        m_users->bind(DBPWD, QStringLiteral("Password"));
        // This is called once directly, so the user recordset stands on the preselected user
        // before the list ever changes.
        UserCombo_Change();

        // Items and sub-categories that lost their category, removed before anyone logs in.
        Database& db = Database::instance();
        // Both deletes share one transaction, and StockLevel3 is cleared first. If either delete
        // throws, commit is not reached and the error is reported in the same way as an open
        // failure.
        Transaction transaction(db);
        db.execute(QStringLiteral("DELETE FROM StockLevel3 WHERE SubCatID IS NULL OR CatID IS NULL"));
        db.execute(QStringLiteral("DELETE FROM StockLevel2 WHERE CatID IS NULL"));
        transaction.commit();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Open Database"), this);
    }
}

void LoginForm::UserCombo_Change()
{
    if (!m_users->isOpen())
        return;
    const QVariant chosen = UserCombo->boundValue();
    if (chosen.isNull()) {
        m_users->moveLast();
        // Stepping past the last row leaves the recordset on no row, so DBPWD and onChosenUser see
        // no user.
        m_users->moveNext();  // off every row: no stored password shows
        return;
    }
    const int id = chosen.toInt();
    // Moves to the first row whose UserID equals the chosen ID, comparing both as integers.
    m_users->findFirst([id](const Recordset& rs) { return rs.value(QStringLiteral("UserID")).toInt() == id; });
}

// True when the list shows one of its users and the user recordset stands on that user.
bool LoginForm::onChosenUser()
{
    if (!UserCombo->matchedEntry() || !m_users->isOpen())
        return false;
    // The recordset is re-synced before the check, so the password is compared against the row of
    // the user now listed.
    UserCombo_Change();
    return m_users->onRow()
           && m_users->recordset().value(QStringLiteral("UserID")).toInt()
                  == UserCombo->boundValue().toInt();
}

void LoginForm::OkBttn_Click()
{
    if (!onChosenUser()) {
        Messages::information(QStringLiteral("Select your login from the list."),
                              QStringLiteral("Wrong Login"), this);
        UserCombo->setFocus();
        return;
    }
    const QString stored = m_users->recordset().text(QStringLiteral("Password"));
    const QString typed = PWD->text();
    // The stored value may be a digest or plain text, as the next step shows, and passwordMatches
    // is given it unchanged.
    if (!passwordMatches(stored, typed)) {
        PWD->clear();
        PWD->setFocus();
        Messages::information(QStringLiteral("The password provided is incorrect! Please try again!"),
                              QStringLiteral("Wrong Password"), this);
        return;
    }
    if (!isPasswordDigest(stored)) {
        // An old plain password is kept only until its owner's first login.
        try {
            // The typed password has just matched, so its digest stands for the same password
            // under the chosen user's ID.
            Database::instance().execute(
                QStringLiteral("UPDATE Users SET Password = ? WHERE UserID = ?"),
                {passwordDigest(typed), UserCombo->boundValue()});
        } catch (const DbError&) {
            // Stays plain until the next login; logging in does not depend on it.
        }
    }

    // The main window is created without a parent widget, so closing the login does not destroy
    // it.
    auto* main = new Parent;
    fillSharedState();
    main->MDIForm_Load();
    main->setWindowTitle(QStringLiteral("Tarvix - ") + main->BizName);
    // Maximised; sized to the screen first for desktops without a window manager's help.
    if (QScreen* screen = main->screen())
        main->setGeometry(screen->availableGeometry());
    main->showMaximized();
    // A dialog's close goes through reject and done, so Form_Unload closes both data sources here
    // too.
    close();
}

void LoginForm::fillSharedState()
{
    AppState& s = AppState::instance();
    const Recordset& c = m_company->recordset();
    const bool onRow = m_company->onRow();
    // With no company row, every text is empty and every number is 0; in that case
    // StockMovementFlags is given the code 0.
    auto text = [&](const char* field) {
        return onRow ? c.text(QString::fromLatin1(field)) : QString();
    };
    auto number = [&](const char* field) {
        return onRow ? c.value(QString::fromLatin1(field)).toInt() : 0;
    };

    // The user's name is taken as shown in the list entry, and the user's ID is taken from the
    // list's bound value.
    s.UName = UserCombo->entryText(UserCombo->matchedIndex());
    s.NOLMUser = UserCombo->boundValue().toInt();
    setCompanyLines(c);
    s.OpenDate = onRow ? fromDbDate(c.value(QStringLiteral("OpenDate"))) : QDate();
    s.POType = number("POF");
    s.POTM = number("POTM");
    s.DCType = number("DCF");
    s.DCTM = number("DCTM");
    s.InvoiceType = number("sif");
    s.InvoiceTM = number("sitm");
    s.CurrencyName = text("currencyname");
    s.CurrencySymbol = text("ccode");
    s.SLocation = number("stocklocationid");
    StockMovementFlags(number("StockMovement"), s.flags);
}

void LoginForm::SetDefault_Click()
{
    // Nothing is written when the list shows no user or businessinfo has no row.
    if (!UserCombo->matchedEntry() || !m_company->onRow())
        return;
    try {
        // Writes the company row with userid now holding the listed user's ID, so that user is
        // preselected at the next start.
        m_company->updateRecord();
    } catch (const DbError& error) {
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
    }
}

void LoginForm::ExitBttn_Click()
{
    close();
}

void LoginForm::done(int result)
{
    // Every way the dialog ends passes through here, whether by Continue, Exit or the window's own
    // close.
    Form_Unload();
    QDialog::done(result);
}

void LoginForm::Form_Unload()
{
    m_company->close();
    m_users->close();
}
