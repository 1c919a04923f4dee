#include "ui/widget_helpers.h"

#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            selectAllSoon(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

// Qt's date boxes show no earlier year than 100.
const QDate FirstStoredDate(100, 1, 1);
const QDate LastStoredDate(9999, 12, 31);

} // namespace

void selectAllSoon(QWidget* box)
{
    QTimer::singleShot(0, box, [box] {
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
    box->installEventFilter(new SelectOnFocus(box));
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
