/*
 * Shows a frame over the window, under the grid's current row, for editing that line's
 * ProductSerials as free text. Grid_ButtonClick opens it from the Description button and fills the
 * box from the grid's recordset. Each edit is written back at once to the row that was current
 * when it opened. It hides when the box loses focus or the button is clicked again. m_loading
 * keeps the filling of the box from being written back.
 */
#include "documents/serials_popup.h"

#include "data/recordset.h"
#include "documents/document_lines.h"
#include "ui/data_source.h"  // DataGrid keeps a QPointer to it
#include "ui/data_grid.h"
#include "ui/formats.h"
#include "ui/twips.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
const QString SerialsField = QStringLiteral("ProductSerials");
// Offset added to the row's top so the panel sits below the row's top instead of level with it.
constexpr int BelowRow = 320;  // twips
}  // namespace

SerialsPopup::SerialsPopup(QWidget* window, DataGrid* grid) : QFrame(window), m_grid(grid)
{
    setObjectName(QStringLiteral("SerialTxt"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    resize(twipsToPixels(QSize(5190, 1575)));
    Label14 = new QLabel(QStringLiteral("Product Serials"), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setGeometry(twipsRect(45, 15, 5100, 300));
    SerialBox = new QPlainTextEdit(this);
    SerialBox->setObjectName(QStringLiteral("SerialBox"));
    SerialBox->setGeometry(twipsRect(45, 330, 5100, 1215));
    SerialBox->installEventFilter(this);
    connect(SerialBox, &QPlainTextEdit::textChanged, this, &SerialsPopup::writeBack);
    connect(grid, &DataGrid::ButtonClick, this, &SerialsPopup::Grid_ButtonClick);
    hide();
}

void SerialsPopup::Grid_ButtonClick(int colIndex)
{
    if (colIndex != LineColumn::Description)
        return;
    const int row = m_grid->row();
    const int needed = m_onItemCode ? LineColumn::ItemCode : LineColumn::Description;
    // Opens only when hidden, on a valid row whose needed cell is not empty; a click while shown
    // closes it and hands the focus back to the grid.
    if (isHidden() && row >= 0 && !m_grid->cellText(row, needed).isEmpty()) {
        const QPoint grid = m_grid->mapTo(parentWidget(), QPoint(0, 0));
        move(grid.x() + m_grid->columnLeft(LineColumn::Description),
             grid.y() + m_grid->rowTop(row) + twipsToPixels(BelowRow));
        m_row = row;
        // setPlainText fires textChanged; the flag keeps writeBack from storing the text it has
        // just loaded.
        m_loading = true;
        const Recordset* rs = m_grid->recordset();
        // A missing ProductSerials field or a row past the recordset's end opens an empty box.
        const int field = rs ? rs->fieldIndex(SerialsField) : -1;
        SerialBox->setPlainText(field >= 0 && row < rs->recordCount() ? valueText(rs->valueAt(row, field))
                                                                      : QString());
        m_loading = false;
        raise();
        show();
        SerialBox->setFocus(Qt::OtherFocusReason);
    } else if (!isHidden()) {
        hide();
        m_grid->setFocus(Qt::OtherFocusReason);
    }
}

// The box is bound to the line that was current when the pop-up opened.
void SerialsPopup::writeBack()
{
    Recordset* rs = m_grid->recordset();
    if (m_loading || !rs || !rs->isOpen() || m_row < 0 || m_row >= rs->recordCount())
        return;
    const QString text = SerialBox->toPlainText();
    // Moves the recordset to the stored row before writing, so the edit lands there even if the
    // grid's current row has changed; an emptied box is stored as null.
    rs->setAbsolutePosition(m_row);
    rs->setValue(SerialsField, text.isEmpty() ? QVariant() : QVariant(text));
    rs->update();
}

bool SerialsPopup::eventFilter(QObject* watched, QEvent* event)
{
    // Hides on focus loss without consuming the event, so the box still handles it.
    if (watched == SerialBox && event->type() == QEvent::FocusOut)
        hide();
    return QFrame::eventFilter(watched, event);
}
