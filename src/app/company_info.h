#pragma once

#include "data/recordset.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

// Sets the company lines of AppState (BizName, BizAdd, BizTel, BizEMail, BizGST, BizNTN) from
// the current row of a businessinfo recordset holding name, address, telephones, Fax, Email,
// GST and NTN (empty texts when it stands on no row). The login and "Company Setup" build
// them alike.
void setCompanyLines(const Recordset& businessInfo);

// "Company Setup": the company details of the one businessinfo record that the printed
// documents show. Saving refreshes the company lines at once.
class CompanyInfo : public QDialog {
    Q_OBJECT
public:
    explicit CompanyInfo(QWidget* parent = nullptr);

    // Info(0) to Info(8): name, address, telephones, Fax, Website, Email, NTN, GST, description.
    std::array<QLineEdit*, 9> Info{};
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

public slots:
    void Form_Load();
    void SaveBttn_Click();
    void CancelBttn_Click();

private:
    Recordset CoInfo;
};
