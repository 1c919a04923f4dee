/*
 * Builds the totals panel as a grid in which each typed amount opens a row and the figure computed
 * from it sits to its right, and keeps the boxes and the totals in step. A user's edit in a typed
 * box emits changed(); the window answers by calling compute(), which writes the lines' sums and
 * the derived totals. The panel writes its boxes through setText with m_computing set, so those
 * writes never emit changed() and cannot start another round. show, refusal and fill move the
 * typed amounts between the boxes and a saved header.
 */
#include "documents/totals_panel.h"

#include "data/number.h"
#include "data/recordset.h"
#include "documents/document_lines.h"
#include "documents/document_writer.h"
#include "ui/column_totals.h"
#include "ui/formats.h"
#include "ui/key_filter.h"
#include "ui/message_service.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <tuple>

namespace {

// ComputedFormat serves the computed boxes and a typed box being left; ShownFormat serves amounts
// loaded by show() and Carriage once left.
const QString ComputedFormat = QStringLiteral("0.00; (0.00)");
const QString ShownFormat = QStringLiteral("#0.00; (#0.00)");
const QString Zero = QStringLiteral("0.00");

// A null column counts as a number, as do the numeric types; anything else passes only when its
// text parses with parseNumber.
bool storedNumber(const QVariant& value)
{
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return true;
    default:
        return parseNumber(value.toString()).has_value();
    }
}

// Null and unparsable text both read as 0.0.
double storedValue(const QVariant& value)
{
    if (value.isNull())
        return 0.0;
    if (value.typeId() == QMetaType::QString)
        return parseNumber(value.toString()).value_or(0.0);
    return value.toDouble();
}

}  // namespace

TotalsPanel::TotalsPanel(const TotalsPanelSettings& settings, QWidget* window, ColumnTotals* totalFrame,
                         QLineEdit* totalBox)
    : QFrame(window), m_settings(settings)
{
    TExc = totalBox;
    setObjectName(QStringLiteral("TotalsPanel"));
    m_rows = new QGridLayout(this);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setHorizontalSpacing(8);
    // GrTot and Disc exist only when line sums are wanted and a frame was given; otherwise they
    // stay null and setText skips them.
    if (m_settings.lineSums && totalFrame) {
        GrTot = new QLineEdit(totalFrame);
        GrTot->setObjectName(QStringLiteral("GrTot"));
        Disc = new QLineEdit(totalFrame);
        Disc->setObjectName(QStringLiteral("Disc"));
        for (QLineEdit* box : {GrTot, Disc}) {
            box->setReadOnly(true);
            box->setFocusPolicy(Qt::NoFocus);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        totalFrame->addBox(GrTot, LineColumn::Amount);
        totalFrame->addBox(Disc, LineColumn::Discount);
    }
    if (TExc)
        TExc->setFocusPolicy(Qt::NoFocus);
    if (m_settings.discount) {
        Discount = typedBox(QStringLiteral("Discount"), m_settings.discountCaption, false);
        GTotal = computedBox(QStringLiteral("GTotal"), m_settings.grossTotalCaption);
    }
    if (m_settings.carriage)
        Carriage = typedBox(QStringLiteral("Carriage"), m_settings.carriageCaption, true);
    NetTotal = computedBox(QStringLiteral("NetTotal"), m_settings.netTotalCaption);
    if (m_settings.received) {
        Received = typedBox(QStringLiteral("Received"), m_settings.receivedCaption, false);
        Balance = computedBox(QStringLiteral("Balance"), m_settings.balanceCaption);
    }
}

QLineEdit* TotalsPanel::typedBox(const QString& name, const QString& caption, bool allowMinus)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaxLength(14);
    (new AmountKeyFilter(allowMinus, AmountKeyFilter::Limit, box))->installOn(box);
    box->installEventFilter(this);
    // Writes made by the panel itself run with m_computing set and are not reported; only other
    // changes, such as typing, emit changed().
    connect(box, &QLineEdit::textChanged, this, [this] {
        if (!m_computing)
            emit changed();
    });
    const int row = m_rows->rowCount();
    m_rows->addWidget(new QLabel(caption, this), row, 0);
    m_rows->addWidget(box, row, 1);
    m_rightFree = true;
    return box;
}

// With every row on, Discount opens a row and GTotal joins it, Carriage opens the next and
// NetTotal joins it, and Received and Balance share a third; with carriage off, NetTotal finds no
// free typed row and takes one of its own.
QLineEdit* TotalsPanel::computedBox(const QString& name, const QString& caption)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A typed amount and the figure it gives read on one row.
    const int row = m_rightFree ? m_rows->rowCount() - 1 : m_rows->rowCount();
    m_rightFree = false;
    m_rows->addWidget(new QLabel(caption, this), row, 2);
    m_rows->addWidget(box, row, 3);
    return box;
}

void TotalsPanel::setText(QLineEdit* box, const QString& text)
{
    if (!box || box->text() == text)
        return;
    // The previous flag is restored rather than cleared, because compute() calls this while it
    // already holds m_computing set.
    const bool computing = m_computing;
    m_computing = true;
    box->setText(text);
    m_computing = computing;
}

void TotalsPanel::clear()
{
    for (QLineEdit* box : {Discount, Carriage, Received})
        setText(box, Zero);
}

void TotalsPanel::show(const Recordset& header)
{
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {Discount, "Discount"}, {Carriage, "carriage"}, {Received, "Received"}};
    for (const auto& [box, column] : boxes) {
        if (box)
            setText(box, formatNumber(storedValue(header.value(QString::fromLatin1(column))), ShownFormat));
    }
}

// Checks only the columns of rows the panel has; a null column is accepted, and the first column
// that fails names its value and the row's caption.
QString TotalsPanel::refusal(const Recordset& header) const
{
    const std::tuple<QLineEdit*, const char*, QString> boxes[] = {
        {Discount, "Discount", m_settings.discountCaption},
        {Carriage, "carriage", m_settings.carriageCaption},
        {Received, "Received", m_settings.receivedCaption}};
    for (const auto& [box, column, caption] : boxes) {
        const QVariant value = header.value(QString::fromLatin1(column));
        if (box && !storedNumber(value))
            return QStringLiteral("This document cannot be shown: \"%1\" is not a value of %2.")
                .arg(value.toString(), caption);
    }
    return {};
}

double TotalsPanel::typedValue(QLineEdit* box) const
{
    return box ? round2(parseNumber(box->text()).value_or(0.0)) : 0.0;
}

double TotalsPanel::discount() const
{
    return typedValue(Discount);
}

double TotalsPanel::carriage() const
{
    return typedValue(Carriage);
}

double TotalsPanel::received() const
{
    return typedValue(Received);
}

// A typed box that holds no number reads "0.00", unless the user is typing in it.
void TotalsPanel::settle(QLineEdit* box)
{
    if (box && !box->hasFocus() && !isNumber(box->text()))
        setText(box, Zero);
}

// Example: lines netting 1000.00 with Discount 50, Carriage 30 and Received 500 give Gross Total
// 950.00, Net Total 980.00 and Balance 480.00; had 1000 been received, Balance would be -20 and
// read (20.00).
double TotalsPanel::compute(double gross, double lineDiscount, double net)
{
    const bool computing = m_computing;
    m_computing = true;
    setText(GrTot, formatNumber(gross, ComputedFormat));
    setText(Disc, formatNumber(lineDiscount, ComputedFormat));
    setText(TExc, formatNumber(net, ComputedFormat));
    // After settling, a typed box left blank or holding "-" shows 0.00, the value the sums below
    // read from it; the box with the focus keeps its partial text.
    for (QLineEdit* box : {Discount, Carriage, Received})
        settle(box);
    // Each step is rounded to two places before the next uses it; a missing row reads 0 and so
    // drops out of its step.
    m_grossTotal = round2(net - discount());
    m_netTotal = round2(m_grossTotal + carriage());
    m_balance = round2(m_netTotal - received());
    setText(GTotal, formatNumber(m_grossTotal, ComputedFormat));
    setText(NetTotal, formatNumber(m_netTotal, ComputedFormat));
    setText(Balance, formatNumber(m_balance, ComputedFormat));
    m_computing = computing;
    return m_netTotal;
}

// Balance comes from the last compute() call rather than being recomputed here.
void TotalsPanel::fill(HeaderRow& row) const
{
    row.set(QStringLiteral("Discount"), discount());
    row.set(QStringLiteral("carriage"), carriage());
    row.set(QStringLiteral("Received"), received());
    row.set(QStringLiteral("Balance"), m_balance);
}

void TotalsPanel::Carriage_LostFocus()
{
    if (!isNumber(Carriage->text())) {
        setText(Carriage, Zero);
        // setText kept the reset from being reported, so changed() is emitted here for the window
        // to recompute.
        emit changed();
        Messages::information(QStringLiteral("Carriage must be a numeric figure."),
                              QStringLiteral("Numeric Carriage"), this);
        return;
    }
    setText(Carriage, formatNumber(carriage(), ShownFormat));
}

bool TotalsPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Computed boxes are read-only, so only the typed boxes, on which typedBox installed this
    // filter, get past here.
    if (!box || box->isReadOnly())
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Carriage is shown in the single-section #0.00 format while it is edited.
        if (box == Carriage)
            setText(box, formatNumber(carriage(), QStringLiteral("#0.00")));
        // Selecting is deferred to the event loop so it runs after the line edit has handled the
        // focus change and any click, which would otherwise replace the selection.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut) {
        if (box == Carriage) {
            Carriage_LostFocus();
        } else {
            // The text is tested before reformatting; only a box that held no number, and now
            // reads 0.00, needs the explicit changed(), as setText reports nothing.
            const bool number = isNumber(box->text());
            setText(box, formatNumber(typedValue(box), ComputedFormat));
            if (!number)
                emit changed();
        }
    }
    return QFrame::eventFilter(watched, event);
}
