#pragma once

#include "documents/document_form.h"

class QLabel;
class QPlainTextEdit;

// Inward gate passes (type 20): the goods a vendor delivers at the gate, with the vendor's
// challan, the purchase order they belong to (its date looked up from the order number), the
// time of supply, vehicle and driver. Whether a pass moves stock is the main window's InvIGP
// at every save. Quantities only are shown; the hidden rates and amounts go with the pass to
// the purchase bill that "Convert Purchase" makes of it.
class GatePassesIn : public DocumentForm {
    Q_OBJECT
public:
    explicit GatePassesIn(QWidget* parent = nullptr);

    static DocumentSettings windowSettings();

    QLineEdit* D2;
    QLineEdit* D2Dt;
    QLineEdit* D1;
    QLineEdit* D1Dt;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLineEdit* SupplyTime;
    QLineEdit* Vehicle;
    QLineEdit* Driver;
    QLineEdit* Terms; // never shown: keeps the Nature an order's conversion gave the pass
    QLabel* ConvLbl;
    QLabel* ConvLbl1;
    QPushButton* ConvertBttn4; // "Convert Purchase"

public slots:
    // The date of the open purchase order whose number D2 holds goes into D2Dt.
    void D2_LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::vector<SaveCheck> saveChecks() override;

private:
};
