#pragma once

#include <QDialog>

class DataCombo;
class DataGrid;
class DataSource;
class QLineEdit;
class QPushButton;

// The administrator's editor of the operators' rights: one operator's column at a time; a
// double-click turns the current right's status over in memory; Save writes every change.
class UserRights : public QDialog {
    Q_OBJECT
public:
    explicit UserRights(QWidget* parent = nullptr);

    DataCombo* LoginList;
    QLineEdit* UID;
    DataGrid* RightsGrid;
    DataSource* RightsRst;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

public slots:
    void LoginList_Change();
    void RightsGrid_DblClick();
    void SaveBttn_Click();
    void CancelBttn_Click();

protected:
    void done(int result) override;

private:
    void buildControls();
    void Form_Load();
    int selectedOperator() const;  // 2..10, or 0

    DataSource* m_logins;
};
