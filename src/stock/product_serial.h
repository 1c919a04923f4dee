#pragma once

#include "data/recordset.h"

#include <QWidget>
#include <map>

class DataGrid;
class DataSource;
class QLabel;
class QLineEdit;
class QPushButton;

// Every document line whose serial numbers contain `text` (taken literally, case aside),
// cancelled and non-moving documents included: TranNo, DocNo, TranDate, TranRefShort,
// TranType, Text1, Text2, Text3, ItemCode, ItemName, ProductSerials; by date, then document.
Recordset findProductSerials(const QString& text);

// Product serial tracking (ProductSerial): follows a serialised unit through the documents
// whose lines recorded it, and opens a line's document.
class ProductSerial : public QWidget {
    Q_OBJECT
public:
    explicit ProductSerial(QWidget* parent = nullptr);

    const Recordset& results() const;

    QLineEdit* SerialTxt;
    QPushButton* TrackBttn;
    DataGrid* DetailGrid;
    QLineEdit* TranNo;
    QLineEdit* TranType;
    std::map<int, QLabel*> TranLbl; // 5: lines found, 6: days passed

public slots:
    void TrackBttn_Click();
    void TranNo_Change();
    void DetailGrid_DblClick();

private:
    DataSource* m_results;
};
