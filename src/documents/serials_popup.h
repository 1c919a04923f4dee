#pragma once

#include <QFrame>

class DataGrid;
class QLabel;
class QPlainTextEdit;

// The product serials of a line: a panel that opens under the current grid row from the
// button of its "Description" cell and edits the row's ProductSerials as free text. It opens on
// a line whose description is not empty or, where the window says so, on a line that has an
// item code (a line whose description was cleared still takes serials). It closes when its box
// loses the focus or the button is clicked again.
class SerialsPopup : public QFrame {
    Q_OBJECT
public:
    SerialsPopup(QWidget* window, DataGrid* grid);

    QLabel* Label14;
    QPlainTextEdit* SerialBox;

    void Grid_ButtonClick(int colIndex);
    void setOpensOnItemCode(bool onCode) { m_onItemCode = onCode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeBack();

    DataGrid* m_grid;
    int m_row = -1;
    bool m_loading = false;
    bool m_onItemCode = false;
};
