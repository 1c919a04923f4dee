#pragma once

#include "data/recordset.h"

#include <QDialog>

class DataCombo;
class QLineEdit;
class QPushButton;

// "Currency Settings": the firm's country and the name and symbol of its currency. Saving
// stores them in the company record, corrects the country's row of Currencies and hands
// them to the shared state at once.
class CurrencySettings : public QDialog {
    Q_OBJECT
public:
    explicit CurrencySettings(QWidget* parent = nullptr);

    DataCombo* CountryList;
    QLineEdit* CName;
    QLineEdit* CSymbol;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

public slots:
    void Form_Load();
    void CountryList_Change(int index);
    void SaveBttn_Click();
    void CancelBttn_Click();

private:
    bool countryChosen() const;

    Recordset CY;
    Recordset CoInfo;
};
