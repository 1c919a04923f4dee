#include "documents/trading_document_form.h"

#include "documents/document_lines.h"
#include "documents/trading_columns.h"

TradingDocumentForm::TradingDocumentForm(DocumentSettings settings, const TotalsPanelSettings& totals,
                                         QWidget* parent)
    : DocumentForm(std::move(settings), parent)
{
    showTradingColumns(Grid);
    m_totals = new TotalsPanel(totals, this, Frame1, TInc);
    connect(m_totals, &TotalsPanel::changed, this, &DocumentForm::UpdateTotals);
}

void TradingDocumentForm::clearHeader()
{
    m_totals->clear();
}

void TradingDocumentForm::showHeader(const Recordset& header)
{
    m_totals->show(header);
}

void TradingDocumentForm::fillHeader(HeaderRow& row)
{
    m_totals->fill(row);
}

QString TradingDocumentForm::headerRefusal(const Recordset& header) const
{
    const QString refusal = DocumentForm::headerRefusal(header);
    return refusal.isEmpty() ? m_totals->refusal(header) : refusal;
}

double TradingDocumentForm::computeTotals()
{
    return m_totals->compute(lines()->sum(QStringLiteral("GrossAmt")), lines()->sum(QStringLiteral("DiscAmt")),
                             lines()->sum(QStringLiteral("ItemValue")));
}
