/*
 * Shows a frame that stands beside a document grid's LookupList and describes the list's current
 * item. follow installs an event filter on the list, so the panel shows, moves and hides with it.
 * It also connects the list's currentChanged to ShowItemBalance. ShowItemBalance reads the
 * catalogue row and the balance from ItemBalance, and keeps the rounded balance that warnIfShort
 * later compares a typed quantity against. The settings decide whether a price row exists and
 * which catalogue column it reads.
 */
#include "documents/stock_panel.h"

#include "data/database.h"
#include "data/number.h"
#include "data/stock_rules.h"
#include "ui/formats.h"
#include "ui/lookup_list.h"
#include "ui/message_service.h"
#include "ui/twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int PanelWidth = 3000;  // twips
constexpr int PanelHeight = 2760; // twips
const QColor BalanceRed(192, 0, 0);
const QColor DarkGrey(64, 64, 64);

// Builds a word-wrapped label whose text colour is set through the palette's WindowText role; the
// name is set only when given.
QLabel* panelLabel(QWidget* parent, const QString& text, const QColor& colour, bool bold,
                   bool italic, const QString& name = {})
{
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    QFont font = label->font();
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

} // namespace

StockPanel::StockPanel(StockPanelSettings settings, QWidget* window)
    : QFrame(window), m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("StockBox"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    resize(twipsToPixels(QSize(PanelWidth, PanelHeight)));

    auto* layout = new QGridLayout(this);
    int row = 0;
    // The price row is built only for a non-empty caption; otherwise PriceTxt stays null, and
    // ShowItemBalance checks for that.
    if (!m_settings.priceCaption.isEmpty()) {
        PriceLbl = panelLabel(this, m_settings.priceCaption, DarkGrey, false, true,
                              QStringLiteral("PriceLbl"));
        PriceTxt = panelLabel(this, {}, DarkGrey, true, false, QStringLiteral("PriceTxt"));
        layout->addWidget(PriceLbl, row, 0);
        layout->addWidget(PriceTxt, row++, 1);
    }
    layout->addWidget(panelLabel(this, QStringLiteral("Balance"), BalanceRed, true, false), row, 0);
    StockBalance = panelLabel(this, {}, BalanceRed, true, false, QStringLiteral("StockBalance"));
    QFont big = StockBalance->font();
    big.setPointSize(12);
    StockBalance->setFont(big);
    layout->addWidget(StockBalance, row++, 1);
    layout->addWidget(panelLabel(this, QStringLiteral("Category:"), DarkGrey, false, true), row++,
                      0, 1, 2);
    CatLbl = panelLabel(this, {}, DarkGrey, true, false, QStringLiteral("CatLbl"));
    layout->addWidget(CatLbl, row++, 0, 1, 2);
    layout->addWidget(panelLabel(this, QStringLiteral("Description:"), DarkGrey, false, true),
                      row++, 0, 1, 2);
    Label12 = panelLabel(this, {}, DarkGrey, true, false, QStringLiteral("Label12"));
    layout->addWidget(Label12, row++, 0, 1, 2);
    // A stretch row below the last label keeps the rows packed at the top of the fixed-size frame.
    layout->setRowStretch(row, 1);
    // The unit is kept in a hidden label that is not in the grid layout.
    ItemUnit = new QLabel(this);
    ItemUnit->setObjectName(QStringLiteral("ItemUnit"));
    ItemUnit->hide();
    hide();
}

void StockPanel::follow(LookupList* list)
{
    // Only one list drives the panel's placement: the filter is taken off the previous list before
    // the new one is watched.
    if (m_list)
        m_list->removeEventFilter(this);
    m_list = list;
    list->installEventFilter(this);
    connect(list, &LookupList::currentChanged, this,
            [this, list] { ShowItemBalance(list->currentKey().toString()); });
}

bool StockPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list.data()) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            // Move and resize also arrive while the list is hidden; the panel is placed and shown
            // only while the list is visible.
            if (m_list->isVisible()) {
                placeBeside();
                show();
                raise();
            }
            break;
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void StockPanel::placeBeside()
{
    // Places the panel's left edge at the list's right edge, level with the list's top.
    move(m_list->x() + m_list->width(), m_list->y());
}

// The unit, category and description are the catalogue's; the balance is the stock rule's,
// over every location and date, whatever the document's own location.
void StockPanel::ShowItemBalance(const QString& code)
{
    QString unit, category, description;
    QVariant price;
    QVariant balance;
    if (!code.isEmpty()) {
        try {
            // The price column comes from the settings and is placed quoted into the statement. If
            // either category join finds nothing, the || concatenation with NULL gives NULL, and
            // the category shows empty.
            const Recordset item = Database::instance().query(
                QStringLiteral("SELECT i.Unit, i.Description, i.\"%1\" AS Price, "
                               "c.CatName || ' (' || s.SubCatName || ')' AS ItemCategory "
                               "FROM StockLevel3 i "
                               "LEFT JOIN StockLevel2 s ON s.SubCatID = i.SubCatID "
                               "LEFT JOIN StockLevel1 c ON c.CatID = s.CatID "
                               "WHERE i.ItemCode = ?")
                    .arg(m_settings.priceColumn),
                {code});
            // An unknown code leaves unit, description, category and price empty, but the balance
            // is still read.
            if (item.recordCount() > 0) {
                unit = item.text(QStringLiteral("Unit"));
                description = item.text(QStringLiteral("Description"));
                category = item.text(QStringLiteral("ItemCategory"));
                price = item.value(QStringLiteral("Price"));
            }
            balance = ItemBalance(code);
        } catch (const DbError&) {
            balance = QVariant(); // shown as none in hand: the warning errs on the safe side
        }
    }
    // A null balance counts as 0, so an item with no stock movement warns on any positive
    // quantity.
    m_stockBal = balance.isNull() ? 0.0 : round2(balance.toDouble());
    ItemUnit->setText(unit);
    // For example, a balance of 25 with unit Pcs reads "25 Pcs"; an empty code shows "0 ".
    StockBalance->setText((balance.isNull() ? QStringLiteral("0") : numberText(m_stockBal)) +
                          QLatin1Char(' ') + unit);
    CatLbl->setText(category);
    Label12->setText(description);
    if (PriceTxt)
        PriceTxt->setText(price.isNull() ? QString()
                                         : formatNumber(price.toDouble(), m_settings.priceFormat));
}

bool StockPanel::warnIfShort(const QString& quantityText, const QString& lineCode)
{
    // Lines coded SERVICE are never compared against stock, whatever the balance.
    if (lineCode.toUpper() == QLatin1String("SERVICE"))
        return false;
    // The number the cell took ("1,500" is 1500); a text it refused by its leading number.
    const double quantity = parseNumber(quantityText).value_or(leadingNumber(quantityText));
    // The difference goes through round2 before the test: with a balance of 10, a quantity of 10
    // gives no warning, while 12 gives a difference of 2 and warns.
    if (round2(quantity - m_stockBal) <= 0.0)
        return false;
    // The warning only informs; returning true tells the caller it was shown, and the quantity is
    // not changed here.
    Messages::information(QStringLiteral("You do not have required balance of this item in hand."),
                          QStringLiteral("Short Item Balance"), parentWidget());
    return true;
}
