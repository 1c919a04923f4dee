#pragma once

#include <QFrame>
#include <QPointer>
#include <vector>

class DataGrid;
class QLabel;

// Total boxes standing under the grid columns they add up: each box takes its column's left
// edge and width, and follows it when the columns are resized, moved or scrolled, so that a
// user reading down a column finds its total under it. The caption stands just left of the
// leftmost box, or of the box it names. A box whose column is hidden stands at the right end.
class ColumnTotals : public QFrame {
    Q_OBJECT
public:
    explicit ColumnTotals(QWidget* parent = nullptr);

    void follow(DataGrid* grid);
    // `box`: the box the caption names, when it is not the leftmost (added before or after).
    void setCaption(QLabel* caption, QWidget* box = nullptr);
    // `box` becomes a child of this frame.
    void addBox(QWidget* box, int column);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();

    struct Box {
        QPointer<QWidget> widget;
        int column;
    };
    QPointer<DataGrid> m_grid;
    QPointer<QLabel> m_caption;
    QPointer<QWidget> m_captionBox;
    std::vector<Box> m_boxes;
};
