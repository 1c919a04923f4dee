#pragma once

#include <QFrame>

class DataGrid;
class QLabel;
class QPlainTextEdit;

// The product serials of a line: a panel that opens under the current grid row from the
// button of its "Description" cell and edits the row's ProductSerials as free text. It closes
// when its box loses the focus or the button is clicked again.
class SerialsPopup : public QFrame {
    Q_OBJECT
public:
    SerialsPopup(QWidget* window, DataGrid* grid);

    QLabel* Label14;
    QPlainTextEdit* SerialBox;

    void Grid_ButtonClick(int colIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeBack();

    DataGrid* m_grid;
    int m_row = -1;
    bool m_loading = false;
};
