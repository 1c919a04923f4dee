/*
 * The password-change dialog: it loads every user from the Users table into a recordset, shows
 * them in a combo preselected to the logged-in user, and keeps the recordset's current row on the
 * combo's entry. Saving checks the typed old password against that row's stored value, requires
 * the two new entries to match, and writes the new password's digest to the row before closing
 * with accept.
 */
#include "app/password_form.h"

#include "app/admin_windows.h"
#include "ui/widget_helpers.h"
#include "data/database.h"
#include "data/password.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/message_service.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a masked box through makeBox, shared by the three password fields.
QLineEdit* passwordBox(const QString& name, QWidget* parent)
{
    QLineEdit* box = makeBox(name, 20, parent);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // '*'
    return box;
}

} // namespace

Password::Password(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Password"));
    setWindowTitle(QStringLiteral("Password Settings"));

    UserCombo = new DataCombo(this);
    UserCombo->setObjectName(QStringLiteral("UserCombo"));
    UserCombo->setEditable(false);
    OldPwd = passwordBox(QStringLiteral("OldPwd"), this);
    NewPwd = passwordBox(QStringLiteral("NewPwd"), this);
    NewPwd2 = passwordBox(QStringLiteral("NewPwd2"), this);
    ChangePwd = makeButton(QStringLiteral("Save"), QStringLiteral("ChangePwd"), this);
    CancelBttn = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Software User"), UserCombo);
    form->addRow(QStringLiteral("Old Password"), OldPwd);
    form->addRow(QStringLiteral("New Password"), NewPwd);
    form->addRow(QStringLiteral("Re-Type New Password"), NewPwd2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        makeHeading(QStringLiteral("Password Settings"), QStringLiteral("Heading"), this));
    layout->addLayout(form);
    layout->addLayout(makeButtonRow({ChangePwd, CancelBttn}));

    Form_Load();

    connect(UserCombo, &QComboBox::currentIndexChanged, this, &Password::UserCombo_Change);
    connect(ChangePwd, &QPushButton::clicked, this, &Password::ChangePwd_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &Password::CancelBttn_Click);
}

void Password::Form_Load()
{
    m_users = Database::instance().open(
        QStringLiteral("SELECT UserID, UserName, Password FROM Users ORDER BY UserName"), {},
        LockMode::Optimistic, QStringLiteral("Users"));
    UserCombo->setRowSource(m_users, QStringLiteral("UserName"), QStringLiteral("UserID"));
    UserCombo->setBoundValue(AppState::instance().NOLMUser);
    // Called directly because the currentIndexChanged connection is not made until the constructor
    // has finished Form_Load.
    UserCombo_Change(UserCombo->currentIndex());
    // Only the administrator may pick another user.
    UserCombo->setEnabled(UserCombo->boundValue().toInt() == 1);
}

// The combo lists the rows in the recordset's order, so an entry's index is its position.
void Password::UserCombo_Change(int index)
{
    if (!m_users.isOpen())
        return;
    // An index of -1, as when no entry is selected, moves past the last row, and ChangePwd_Click
    // then does nothing.
    if (index >= 0 && index < m_users.recordCount())
        m_users.setAbsolutePosition(index);
    else
        m_users.setAbsolutePosition(m_users.recordCount()); // no user: EOF
}

void Password::ChangePwd_Click()
{
    if (!m_users.isOpen() || m_users.bof() || m_users.eof())
        return;
    // The old password is checked against the chosen user's stored value even when the
    // administrator picked another user; on a mismatch all three boxes are cleared so nothing
    // typed is kept.
    if (!passwordMatches(m_users.text(QStringLiteral("Password")), OldPwd->text())) {
        OldPwd->clear();
        NewPwd->clear();
        NewPwd2->clear();
        OldPwd->setFocus();
        Messages::information(
            QStringLiteral("The old password provided is incorrect! Please try again!"),
            QStringLiteral("Wrong Password"), this);
        return;
    }
    // Compared as plain text before hashing; two empty boxes match, so an empty new password is
    // accepted.
    if (NewPwd->text() != NewPwd2->text()) {
        NewPwd->clear();
        NewPwd2->clear();
        NewPwd->setFocus();
        Messages::information(QStringLiteral("Please re-type your new password!"),
                              QStringLiteral("Password Mismatch"), this);
        return;
    }
    try {
        // Only the digest of the new password is stored, through updateField on the current row.
        m_users.updateField(QStringLiteral("Password"), passwordDigest(NewPwd->text()));
    } catch (const DbError& error) {
        // Drops the pending change and leaves the dialog up with the recordset still open, so the
        // user can try again.
        m_users.cancelUpdate();
        Messages::information(error.message(), QStringLiteral("Cannot Save"), this);
        return;
    }
    // The recordset is closed only after a successful save, then the dialog ends with accept.
    m_users.close();
    accept();
}

void Password::CancelBttn_Click()
{
    reject();
}
