#pragma once

#include "layouts/shared_recordset_layout.h"

#include <QDate>
#include <initializer_list>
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
// captions that end in the currency symbol are set as the print starts. Each print gives its
// bands as rows of cells, left to right.
class SalePurchLayout : public SharedRecordsetLayout {
protected:
    SalePurchLayout(ReportPeriod period, int width, const QString& member);

    void initializeCaptions() override;
    // The title and the document column of the side.
    virtual void sideCaptions(bool purchase) = 0;

    static constexpr int Row = 250;
    static const QString Amount;
    static constexpr TextAlign Left = TextAlign::Left;
    static constexpr TextAlign Right = TextAlign::Right;
    static constexpr TextAlign Center = TextAlign::Center;

    enum Style { Plain = 0, Bold = 1, Grows = 2, Symbol = 4, OnGrey = 8 };
    // One label, field or total of a row: `text` is a label's caption (followed by the
    // currency symbol when Symbol) or the field shown or added up.
    struct Cell {
        const char* name;
        const char* text;
        int left;
        int width;
        TextAlign align = TextAlign::Left;
        QString format = {};
        int style = Plain;
    };
    // Bold labels.
    void addLabels(ReportSection& section, int top, std::initializer_list<Cell> cells);
    void addFields(ReportSection& section, int top, std::initializer_list<Cell> cells);
    // Bold sums of the detail rows (over the group, or the report in the report footer).
    void addTotals(ReportSection& section, int top, std::initializer_list<Cell> cells);
    // The column headings under the group's shaded band, with a rule beneath.
    void addHeadings(ReportSection& header, std::initializer_list<Cell> cells);
    // The detail band: one line of fields.
    void addDetail(std::initializer_list<Cell> cells);
    // The report footer: on a shaded band the label TLbl (its text and the currency symbol)
    // and the totals of the whole report.
    void addReportTotals(const Cell& label, std::initializer_list<Cell> totals);

    // A light grey band across the report.
    void shade(ReportSection& section, const QString& name, int top, int height);
    // The company name, the title and the period line, one beneath the other.
    void addTitleBlock();
    // The statement's heading: the title, the company name, its `lines` (CoAdd, ...) and the
    // period line, one beneath the other.
    void addStatementHeading(std::initializer_list<const char*> lines, int height,
                             const QString& title = {});
    // The group header of the prints grouped by kind: the kind's name on a shaded band.
    ReportSection& addTypeHeader(int height);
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
