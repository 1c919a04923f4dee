#pragma once

#include <QDialog>

class DataCombo;
class DataSource;
class QLineEdit;
class QPushButton;

// The login window: the first window of the system. A correct password fills the main
// window's shared state, brings the main window up and closes the login; Exit ends the system.
class LoginForm : public QDialog {
    Q_OBJECT
public:
    explicit LoginForm(QWidget* parent = nullptr);

    DataCombo* UserCombo;
    QLineEdit* PWD;
    QLineEdit* DBPWD;
    QPushButton* SetDefault;
    QPushButton* OkBttn;
    QPushButton* ExitBttn;

public slots:
    void UserCombo_Change();
    void OkBttn_Click();
    void SetDefault_Click();
    void ExitBttn_Click();

protected:
    void done(int result) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Unload();
    bool onChosenUser();
    void fillSharedState();

    DataSource* m_company;
    DataSource* m_users;
};
