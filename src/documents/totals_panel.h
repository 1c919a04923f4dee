#pragma once

#include <QFrame>
#include <QString>

class ColumnTotals;
class HeaderRow;
class QLabel;
class QLineEdit;
class Recordset;

// What tells one trading document's totals panel from another's: the captions of its rows and
// which rows it has.
struct TotalsPanelSettings {
    QString discountCaption = QStringLiteral("Additonal Discount");
    QString grossTotalCaption = QStringLiteral("Gross Total");
    QString carriageCaption = QStringLiteral("Carriage and Freight");
    QString netTotalCaption = QStringLiteral("Net Total");
    QString receivedCaption = QStringLiteral("Amount Paid");
    QString balanceCaption = QStringLiteral("Balance");
    // The rows. Without the discount the gross total is the lines' net total; without the
    // carriage the net total is the gross total; without the amount received there is no balance.
    bool discount = true;  // Discount (typed) and GTotal
    bool carriage = true;  // Carriage (typed, the minus sign allowed)
    bool received = true;  // Received (typed) and Balance
    bool lineSums = true;  // GrTot and Disc left of the window's total box in its frame
};

// The totals of a trading document (bills, returns, invoices): the lines' gross amounts,
// discounts and net amounts (GrTot, Disc and the window's total box TExc), then
// Gross Total = TExc − Discount, Net Total = Gross Total + Carriage,
// Balance = Net Total − Received. The three typed boxes take digits and one point
// (AmountKeyFilter, Carriage the minus sign too) and are written to Transactions as numbers;
// the computed boxes show "0.00; (0.00)", a negative value as its absolute value in
// parentheses, and are kept as numbers, never read back from their text.
//
// A typed box holding no number counts as 0; it reads "0.00" once it is left (or at once when
// the totals are recomputed while another control has the focus), so that "-" or "." can
// start a typed amount. Leaving Carriage with no number tells "Carriage must be a numeric
// figure." (title "Numeric Carriage").
//
// The window hands its hooks to the panel:
//   clearHeader   -> clear()        computeTotals -> return compute(gross, discount, net)
//   showHeader    -> show(header)   fillHeader    -> fill(row)
//   headerRefusal -> refusal(header)
// and recomputes its totals on changed().
class TotalsPanel : public QFrame {
    Q_OBJECT
public:
    // Builds the panel under `window` (which places it); `totalBox` is the window's total box
    // (TExc) in `totalFrame`, where GrTot and Disc stand under the gross amount and discount
    // columns. The panel's rows each hold a typed amount and, right of it, the figure it gives.
    TotalsPanel(const TotalsPanelSettings& settings, QWidget* window, ColumnTotals* totalFrame,
                QLineEdit* totalBox);

    const TotalsPanelSettings& settings() const { return m_settings; }

    // The three typed boxes read "0.00".
    void clear();
    // The typed boxes from a saved header (Discount, carriage, Received), "#0.00; (#0.00)".
    void show(const Recordset& header);
    // Why a saved header cannot be shown (a typed column holding no number); empty when it can.
    QString refusal(const Recordset& header) const;
    // Fills every box from the lines' sums; returns the net total.
    double compute(double gross, double lineDiscount, double net);
    // Discount, carriage, Received and Balance as numbers (tramount is the window's total).
    void fill(HeaderRow& row) const;

    double discount() const;
    double carriage() const;
    double received() const;
    double grossTotal() const { return m_grossTotal; }
    double netTotal() const { return m_netTotal; }
    double balance() const { return m_balance; }

    // Boxes, named as the windows and layouts name them; nullptr for a row the panel lacks.
    QLineEdit* GrTot = nullptr;
    QLineEdit* Disc = nullptr;
    QLineEdit* TExc = nullptr;
    QLineEdit* Discount = nullptr;
    QLineEdit* GTotal = nullptr;
    QLineEdit* Carriage = nullptr;
    QLineEdit* NetTotal = nullptr;
    QLineEdit* Received = nullptr;
    QLineEdit* Balance = nullptr;

signals:
    // A typed box changed: the window recomputes its totals.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* typedBox(const QString& name, const QString& caption, bool allowMinus);
    QLineEdit* computedBox(const QString& name, const QString& caption);
    double typedValue(QLineEdit* box) const;
    void settle(QLineEdit* box);
    void Carriage_LostFocus();
    void setText(QLineEdit* box, const QString& text);

    TotalsPanelSettings m_settings;
    class QGridLayout* m_rows;
    double m_grossTotal = 0.0;
    double m_netTotal = 0.0;
    double m_balance = 0.0;
    bool m_computing = false;
    bool m_rightFree = false;  // the last row has room for a computed figure
};
