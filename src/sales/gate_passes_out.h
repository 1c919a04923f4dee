#pragma once

#include "documents/document_form.h"

class QLabel;
class QPlainTextEdit;

// Outward gate passes (type 30): goods leaving the gate for a customer, with the customer's
// order (its date looked up from a sale order of that reference), the delivery challan, the
// time of supply, vehicle and driver. Whether a pass moves stock is the main window's InvOGP at
// every save. Quantities and packing are shown beside the stock panel of the item being
// picked; the lines are priced unseen at the selling price, and "Convert Invoice" turns a saved
// pass into a sale invoice at that price.
class GatePassesOut : public DocumentForm {
    Q_OBJECT
public:
    explicit GatePassesOut(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    QLineEdit* D1;
    QLineEdit* D1Dt;
    QLineEdit* D2;
    QLineEdit* D2Dt;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLabel* GSTLbl;
    QLineEdit* SupplyTime;
    QLineEdit* Vehicle;
    QLineEdit* Driver;
    QLineEdit* Terms; // hidden: the Nature a pass was loaded with goes back unchanged
    QLabel* ConvLbl;
    QLabel* ConvLbl1;
    QPushButton* ConvertBttn4; // "Convert Invoice"

public slots:
    // The date of the customer's order, from a sale order carrying the reference typed in D1.
    void D1_LostFocus();

protected:
    std::vector<SaveCheck> saveChecks() override;
    bool cellEditAllowed(int col) override;
    bool cellValueAccepted(int col) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
};

// The find dialog of outward gate passes: the challans' design (number, date, order number,
// customer, vehicle, driver) over type 30.
FindMember FindOGP();
