#pragma once

#include <QWidget>

class DataGrid;
class DataSource;
class QLabel;
class QPushButton;

// Items below re-order level (InvBelowReorder): the active stock items whose stock in hand is
// at or below their re-order level, all of them or only those with a level above 0; printed
// by category through the shared report recordset.
class InvBelowReorder : public QWidget {
    Q_OBJECT
public:
    explicit InvBelowReorder(QWidget* parent = nullptr);

    bool ShowAllItems = true;

    QLabel* Label2;
    QPushButton* AllBttn;
    QPushButton* NonZeroBttn;
    QPushButton* PrintBttn;
    DataGrid* DetailGrid;
    DataSource* InvRst;

public slots:
    void AllBttn_Click();
    void NonZeroBttn_Click();
    void PrintBttn_Click();

private:
    void requery();
};
