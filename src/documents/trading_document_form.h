#pragma once

#include "documents/document_form.h"
#include "documents/totals_panel.h"

class QPlainTextEdit;

// A buying or selling document window (bills, returns, sale invoices): a DocumentForm whose
// grid shows the trading columns (quantity, rate, gross amount, Disc %, discount, net amount)
// and whose totals are the totals panel's. A window that overrides one of the hooks below
// calls this class's version too.
class TradingDocumentForm : public DocumentForm {
    Q_OBJECT
public:
    TradingDocumentForm(DocumentSettings settings, const TotalsPanelSettings& totals,
                        QWidget* parent = nullptr);

    TotalsPanel* totals() const { return m_totals; }

protected:
    void clearHeader() override;
    void showHeader(const Recordset& header) override;
    void fillHeader(HeaderRow& row) override;
    QString headerRefusal(const Recordset& header) const override;
    double computeTotals() override;

    // The header a bill and an invoice share: the terms, two references with their dates and
    // the party's boxes, each text box selecting all its text on entry.
    void takeReferenceHeader(QLineEdit*& terms, QLineEdit*& d1, QLineEdit*& d1Dt, QLineEdit*& d2,
                             QLineEdit*& d2Dt, QLineEdit*& partyName, QPlainTextEdit*& partyAddress,
                             QLineEdit*& partyTel);

private:
    TotalsPanel* m_totals;
};
