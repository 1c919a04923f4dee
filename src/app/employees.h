#pragma once

#include "data/recordset.h"

#include <QDialog>
#include <array>

class DataCombo;
class DataList;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Employees": the register of the firm's employees, one shown at a time beside the list of
// all of them by name. An employee named on a document or a customer account cannot be
// deleted, nor the last one.
class Employees : public QDialog {
    Q_OBJECT
public:
    explicit Employees(QWidget* parent = nullptr);

    // The kinds of control the columns are shown in.
    enum class Control { Text, BirthDate, Department, JoiningDate, LeavingDate, JobLeft };

    // EmpTxt(0) to EmpTxt(10); there is no EmpTxt(8).
    std::array<QLineEdit*, 11> EmpTxt{};
    QDateEdit* DoB;
    QDateEdit* JDt;
    QDateEdit* LDt;
    DataCombo* EmpDeptt;
    QCheckBox* StatusOpt;
    DataList* EmpList;
    QPushButton* AddBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* DelBttn;

public slots:
    void Form_Load();
    void EmpDeptt_GotFocus();
    void EmpList_Click();
    void AddBttn_Click();
    void EmpTxt_Change(int index);
    void DoB_Change();
    void JDt_Change();
    void LDt_Change();
    void StatusOpt_Click();
    void SaveBttn_Click();
    void CancelBttn_Click();
    void DelBttn_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control(Control kind, int box) const;
    QVariant controlValue(Control kind, int box) const;
    void readEmployees();
    void readDepartments();
    void fillList();
    void showCurrent();
    void markEdit();
    void setBrowsing();
    bool onRow() const;
    bool employeeNamed(const QString& sql);

    Recordset Emp;
    bool m_showing = false;
};
