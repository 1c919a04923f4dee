#include "ui/widget_helpers.h"

#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Watches the box and, for a plain-text box, its viewport, where its mouse events arrive.
class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QWidget* box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            // A click that gives the focus also places the cursor, and a mouse that stirs
            // before the release selects from there: the text is selected again at the release.
            m_byClick = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            selectAllSoon(m_box);
            break;
        case QEvent::MouseButtonRelease:
            if (m_byClick) {
                m_byClick = false;
                selectAllSoon(m_box);
            }
            break;
        case QEvent::FocusOut:
            m_byClick = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* m_box;
    bool m_byClick = false;
};

// Qt's date boxes show no earlier year than 100.
const QDate FirstStoredDate(100, 1, 1);
const QDate LastStoredDate(9999, 12, 31);

} // namespace

void selectAllSoon(QWidget* box)
{
    // Not when the focus has moved on meanwhile: a hidden selection would turn the next click
    // into the start of a drag.
    QTimer::singleShot(0, box, [box] {
        if (!box->hasFocus())
            return;
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            text->selectAll();
    });
}

void setStoredDateRange(QDateEdit* box)
{
    box->setDateRange(FirstStoredDate, LastStoredDate);
}

bool inStoredDateRange(const QDate& date)
{
    return date >= FirstStoredDate && date <= LastStoredDate;
}

void selectAllOnFocus(QLineEdit* box)
{
    box->installEventFilter(new SelectOnFocus(box));
}

void selectAllOnFocus(QPlainTextEdit* box)
{
    auto* filter = new SelectOnFocus(box);
    box->installEventFilter(filter);
    box->viewport()->installEventFilter(filter);
}

QLabel* makeHeading(const QString& text, const QString& name, QWidget* parent)
{
    auto* heading = new QLabel(text, parent);
    heading->setObjectName(name);
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 3);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeBox(const QString& name, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    selectAllOnFocus(box);
    return box;
}

QLineEdit* makeHiddenBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->hide();
    return box;
}

GridColumn gridColumn(const QString& field, const QString& caption, int widthTwips,
                      Qt::Alignment alignment, const QString& format, bool locked)
{
    GridColumn column = GridColumn::make(field, caption, widthTwips, alignment, format);
    column.locked = locked;
    return column;
}

void setTabChain(std::initializer_list<QWidget*> widgets)
{
    // QWidget::setTabOrder moves only its second widget, so the chain is laid from its start.
    QWidget* before = nullptr;
    for (QWidget* next : widgets) {
        if (before)
            QWidget::setTabOrder(before, next);
        before = next;
    }
}
