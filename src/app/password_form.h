#pragma once

#include "data/recordset.h"

#include <QDialog>

class DataCombo;
class QLineEdit;
class QPushButton;

// "Password Settings": the logged-in user changes his own password; the administrator may
// pick any user, but must still type that user's old password.
class Password : public QDialog {
    Q_OBJECT
public:
    explicit Password(QWidget* parent = nullptr);

    DataCombo* UserCombo;
    QLineEdit* OldPwd;
    QLineEdit* NewPwd;
    QLineEdit* NewPwd2;
    QPushButton* ChangePwd;
    QPushButton* CancelBttn;

public slots:
    void Form_Load();
    void UserCombo_Change(int index);
    void ChangePwd_Click();
    void CancelBttn_Click();

private:
    Recordset m_users;
};
