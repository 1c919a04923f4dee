#pragma once

#include <QDialog>

class DataGrid;
class DataSource;
class QLabel;
class QLineEdit;
class QPushButton;

// The item finder: every stock item with its category, sub-category and brand, narrowed as
// the user types and sorted by a heading; a double-click chooses an item and closes.
class ChartofInventory : public QDialog {
    Q_OBJECT
public:
    explicit ChartofInventory(QWidget* parent = nullptr);

    QLabel* Heading;
    QLineEdit* SearchBox;
    QPushButton* RefBttn;
    DataGrid* InvGrid;
    DataSource* Level3;
    QLineEdit* InvCode; // hidden: the ItemCode of the grid's current row

signals:
    // The chosen item's category, sub-category and code (as the catalogue editor shows them).
    void itemChosen(const QString& catId, const QString& subCatId, const QString& itemCode);

public slots:
    void SearchBox_KeyUp();
    void InvGrid_HeadClick(int colIndex);
    void InvGrid_DblClick();
    void RefBttn_Click();

public:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
