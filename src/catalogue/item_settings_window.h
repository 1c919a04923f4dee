#pragma once

#include "ui/data_grid_model.h"

#include <QDialog>
#include <QVector>
#include <functional>
#include <vector>

class DataCombo;
class DataGrid;
class DataSource;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The frame the bulk item settings share: which items to list (all, one category, one brand),
// a grid whose edits are held until Save writes them in one batch, Save and Cancel.
class ItemSettingsWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* Heading;
    QVector<QRadioButton*> ItemOpt; // 0 all, 1 category, 2 brand
    DataCombo* CatList;
    DataCombo* BrandList;
    DataSource* InvRst;
    DataGrid* Grid;
    QPushButton *SaveBttn, *CancelBttn;

public slots:
    void ItemOpt_Click(int index);
    void CatList_Change();
    void BrandList_Change();
    void SaveBttn_Click();
    void CancelBttn_Click();

public:
    void done(int result) override;

protected:
    struct Setting {
        QString name, caption, heading;
        QString columns; // the select list of the "all" query
        std::vector<GridColumn> grid;
    };
    ItemSettingsWindow(const Setting& setting, QWidget* parent);
    // The locked columns every list starts with (code, name and, with `unit`, the unit),
    // followed by the window's own.
    static std::vector<GridColumn> itemColumns(bool unit, std::vector<GridColumn> own);

    // Room under the grid for a window's own controls.
    QWidget* extras() const { return m_extras; }
    // The listed rows, first to last, each written as a pending change.
    void forEachRow(const std::function<void(int row)>& change);
    // Editable number columns: refuse what is no number or above 99999999, without a word.
    void makeNumberColumns(std::initializer_list<int> columns);

private:
    void Form_Load();
    void ApplyListFilter(int index);
    void listItems(const QString& condition, const QVariant& value);

    Setting m_setting;
    QWidget* m_extras;
};

// "Re-Order Quantity Level Settings": the re-order level of many items at once.
class InvReorderSettings : public ItemSettingsWindow {
    Q_OBJECT
public:
    explicit InvReorderSettings(QWidget* parent = nullptr);
};

// "Inventory Price Settings": purchase and selling prices, and selling prices set from a
// profit margin on the purchase price.
class InvPrices : public ItemSettingsWindow {
    Q_OBJECT
public:
    explicit InvPrices(QWidget* parent = nullptr);

    QLineEdit* ProfitTxt;
    QPushButton* UpdateBttn;

public slots:
    void UpdateBttn_Click();

private:
    void SetProfitMargin();
};

// "Inventory Cost Valuation Method": weighted average or manual cost, item by item or all.
class InvValuation : public ItemSettingsWindow {
    Q_OBJECT
public:
    explicit InvValuation(QWidget* parent = nullptr);

    QPushButton* PPBttn;
    QPushButton* WABttn;

public slots:
    void Grid_DblClick();
    void PPBttn_Click();
    void WABttn_Click();

private:
    void ToggleValuationType();
    void SetAllValuationType(bool weighted);
};
