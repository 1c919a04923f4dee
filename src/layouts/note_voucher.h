#pragma once

#include "layouts/voucher_layout.h"

#include <QString>

// The printed note of a store or factory document: the company block and title; the number
// and date; a reference row (a number or a date as typed) and the location; the "CANCELLED"
// mark; one band per line (serial, particulars, quantity with unit, and either rate and amount
// or the preferred supplier); after the last line the total with its words (when the note
// has amounts), the remarks and "Prepared By", "Verified By", "Approved By" with the user's
// name (PrintByLbl). Reads the window's DocNo, TrDate, CancelOption, Desc, the reference and
// location boxes of its kind and, with amounts, AmtWords.
class NoteVoucher : public VoucherLayout {
public:
    struct Kind {
        QString caption;          // the preview's title
        QString title;            // the heading printed on the page
        QString referenceCaption; // "Requisition No.", "Reference No.", "Required By Date"
        QString referenceControl; // "D1" or "D1Date"
        QString referenceBox;     // the window's "D1" or "D1Dt"
        QString locationCaption;  // "Issued From" or "Location"
        QString locationControl;  // "LocTxtFrom" or "LocTxt"
        QString locationBox;      // the window's "LocationList1" or "LocationList"
        QString quantityField;    // "stockin" or "stockout"
        bool amounts = true;      // rate, amount, total and words; else the preferred supplier
    };

    NoteVoucher(Kind kind, const QWidget* window);

private:
    Kind m_kind;
};
