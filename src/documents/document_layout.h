#pragma once

#include <QString>
#include <memory>
#include <vector>

class DataGrid;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Where a header row stands: in the sequence that fills the left column and spills over to the
// right one (Auto), or in the right column under the party block (Right).
enum class HeaderSide { Auto, Right };

// The captioned frame a line grid stands in (none without a name).
struct GridFrame {
    QString name;
    QString caption;
};

// Where the controls of a document window stand, in four bands, so that every window opens
// whole on the narrowest screen the system supports (1024 x 768):
//  - the title, and the buttons right of it in as many rows as that screen's width needs;
//  - the header in two columns: the number, date, locations, references and employee on the
//    left, the party block and the remaining references on the right, the left column handing
//    its last rows over until both are about as tall (a reference's "Dated" box stands beside
//    it on its row);
//  - the grids, taking the full width and all the height left over;
//  - the remarks and the amount in words on the left, the totals block on the right.
// The window hands its controls over as it makes them; arrange() places the header once all
// its rows are known (buttons are placed at once).
class DocumentLayout {
public:
    explicit DocumentLayout(QWidget* window);
    ~DocumentLayout();

    void setTitle(QLabel* title);
    void addButton(QPushButton* button);

    // A header row: its caption (returned) and its box or boxes.
    QLabel* addHeaderRow(const QString& caption, QWidget* box, HeaderSide side = HeaderSide::Auto);
    QLabel* addHeaderRow(const QString& caption, QLayout* boxes,
                         HeaderSide side = HeaderSide::Auto);
    // The row that closes the left sequence whatever is added after it (the employee).
    QLabel* setClosingRow(const QString& caption, QWidget* box);
    void setPartyBlock(QWidget* block);
    // A row of its own under the right column (the conversion marks).
    void setMarks(QLayout* marks);
    // The caption of the row holding `box` (nullptr when there is none).
    QLabel* caption(const QWidget* box) const;
    // Leaves the row holding `box` out, its caption and box hidden.
    void hideRow(const QWidget* box);

    // The grids band, top to bottom: a grid in its frame, taking the height left over (a grid
    // of one line only that line's height; it fills its width with its description), and what
    // stands under it at its own height.
    void addGrid(DataGrid* grid, const GridFrame& frame, int lineRows);
    void addBody(QWidget* widget);
    // The foot: the remarks and the words (captions beside them) on the left, the totals block
    // on the right.
    void setFoot(QLabel* remarksCaption, QWidget* remarks, QLabel* wordsCaption, QWidget* words);
    void setTotalsBlock(QWidget* block);

    // Places the header rows; a row added later stands at the end of the left column.
    void arrange();

    // The widest the title and the buttons may stand together: the narrowest screen's window
    // area (1020 pixels) less the window's frame and margins, with room to spare for a wider
    // font than ours.
    static constexpr int WindowAreaWidth = 960;

private:
    struct Row;
    QLabel* addRow(const QString& caption, QWidget* box, QLayout* boxes, HeaderSide side);
    Row* rowOf(const QWidget* box) const;
    void placeButtons();
    int rowHeight(const Row& row) const;
    void placeRow(QGridLayout* grid, int at, Row& row);

    QWidget* m_window;
    QVBoxLayout* m_body;
    QLabel* m_title = nullptr;
    QVBoxLayout* m_buttons;
    std::vector<QPushButton*> m_buttonList;
    QBoxLayout* m_header;
    std::vector<std::unique_ptr<Row>> m_rows;
    Row* m_closing = nullptr;
    QWidget* m_party = nullptr;
    QLayout* m_marks = nullptr;
    QVBoxLayout* m_grids;
    QGridLayout* m_left = nullptr;
    QGridLayout* m_right = nullptr;
    QGridLayout* m_foot;
    QBoxLayout* m_footRow;
};
