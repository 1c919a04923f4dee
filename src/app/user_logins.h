#pragma once

#include "data/recordset.h"

#include <QDialog>

class DataList;
class QLabel;
class QLineEdit;
class QPushButton;

// "User Logins": the administrator adds users (at most ten, numbered 1, 2, 3 ... without
// gaps), renames them and resets a password to the empty one. No user is ever deleted.
class UserLogins : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxUsers = 10;

    explicit UserLogins(QWidget* parent = nullptr);

    DataList* UserList;
    QLineEdit* LoginTxt;
    QLabel* UserType;
    QPushButton* AddBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* SetPwd;

public slots:
    void Form_Load();
    void UserList_Click();
    void UserID_Change();
    void AddBttn_Click();
    void LoginTxt_Change();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void SetPwd_Click();

private:
    enum class State { Browsing, Adding, Renaming };

    void fillList();
    void showCurrent();
    void setBrowsing();

    Recordset UsersRst;
    State m_state = State::Browsing;
};
