#pragma once

#include <QDialog>

class QPushButton;

// "Clear Transactions": empties the books so that the firm starts again with the same
// catalogue, users and settings. Every document header goes and a fresh, empty opening-balance
// document takes their place; the lines stay in StockFlow but no longer count anywhere.
class ClearTransactions : public QDialog {
    Q_OBJECT
public:
    explicit ClearTransactions(QWidget* parent = nullptr);

    QPushButton* ClearBttn;

public slots:
    void ClearBttn_Click();
};
