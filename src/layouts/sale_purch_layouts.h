#pragma once

#include "layouts/shared_recordset_layout.h"

#include <QDate>
#include <memory>
#include <utility>
#include <vector>

// The report window's period as the register and summary prints show it.
struct ReportPeriod {
    bool period = false;
    QDate from;
    QDate to;
};

// What the four register and summary prints share: bound to DetailRepRst, grouped by its
// parent rows; the side (AppState::SaleOrPurchase: 1 purchase, 3 sale) chooses the preview
// title, the title and the document column; the company lines, the period line and the
// captions that end in the currency symbol are set as the print starts.
class SalePurchLayout : public SharedRecordsetLayout {
protected:
    SalePurchLayout(ReportPeriod period, int width);

    void initializeCaptions() override;
    // The title and the document column of the side.
    virtual void sideCaptions(bool purchase) = 0;

    // A light grey band across the report.
    void shade(ReportSection& section, const QString& name, int top, int height);
    // A label whose caption is `text` and the currency symbol.
    ReportControl& symbolLabel(ReportSection& section, const QString& name, const QRect& rect,
                               const QString& text);
    // The company name, the title and the period line, one beneath the other.
    void addTitleBlock(int titleHeight = 300);
    // Shows one of the two document columns (sale side first).
    void showDocumentColumn(bool purchase, const QString& sale, const QString& purchaseColumn);

    int m_width;

private:
    ReportPeriod m_period;
    std::vector<std::pair<QString, QString>> m_symbolCaptions;
};

// The invoices summary: each document with its amount before carriage, carriage and amount.
class SalePurch : public SalePurchLayout {
public:
    explicit SalePurch(ReportPeriod period);

protected:
    void sideCaptions(bool purchase) override;
};

// The register of supplies and sales, or of purchases: each document line.
class SalePurchDetail : public SalePurchLayout {
public:
    explicit SalePurchDetail(ReportPeriod period);

protected:
    void sideCaptions(bool purchase) override;
};

// The items summary: every category but "Service" with its traded items' net quantity and
// value and their smallest, largest and average rate.
class SalePurchItems : public SalePurchLayout {
public:
    explicit SalePurchItems(ReportPeriod period);

protected:
    void sideCaptions(bool purchase) override;
};

// The party summary statement under the sales tax act.
class SalePurchParty : public SalePurchLayout {
public:
    explicit SalePurchParty(ReportPeriod period);

protected:
    void sideCaptions(bool) override {}
};

// The layout of a report window's print button (0 invoices summary, 1 party summary,
// 2 register, 3 items summary).
std::unique_ptr<SalePurchLayout> saleOrPurchaseLayout(int index, const ReportPeriod& period);
