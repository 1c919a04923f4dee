#pragma once

#include <QString>
#include <vector>

class ReportLayout;

// One row of an invoice's totals block: its caption, its value and whether it is printed.
struct TotalsRow {
    QString caption;
    QString value;
    bool shown = true;
};

// Stacks the rows from the first one down: each row stands right under the one above it
// (its top plus its height), and a row left out is hidden with no height, so the rows that
// remain close up (the half-page invoices and the receipt).
void stackTotalsRows(ReportLayout& layout, const std::vector<TotalsRow>& rows);

// Leaves rows out and moves the rows below them up by the room the left-out rows took (from
// a row's top to the next row's top), keeping the gaps between the others; `frame` shrinks by
// as much, so it still closes under the last row (the A4 invoice without discount column).
void closeUpTotalsRows(ReportLayout& layout, const std::vector<TotalsRow>& rows,
                       const QString& frame);
