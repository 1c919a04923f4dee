#pragma once

#include "layouts/voucher_layout.h"

#include <QString>
#include <vector>

// The printed document of a voucher with a party: the company block and title; the number and
// date; the party's name, address and telephone in a frame on the left (PartyName, PartyAdd,
// PartyTel); the references in a frame on the right; optionally the remarks as a description
// row (DescLbl); the "CANCELLED" mark; one band per line. Two bodies:
//  - Amounts: lines with rate, gross amount, discount and net amount, their three sums (TLbl
//    "Totals  "), the amount in words (WrdsLbl), "Authorized Signatures", "Prepared By: " and
//    the totals block TLbl1..TLbl6 / T1..T6 copied from the window's Discount, GTotal,
//    Carriage, NetTotal, Received and Balance;
//  - GatePass: lines with quantity and packing detail, no amounts; the vehicle (VehLbl),
//    driver (DriverLbl) and remarks (RemLbl), the authorised and the receiver's signatures.
// Reads the window's DocNo, TrDate, PartyNameTxt, PartyAddress, PartyTel, CancelOption, the
// boxes of its references and, by body, the boxes above (Desc, AmtWords, Vehicle, Driver).
class PartyVoucher : public VoucherLayout {
public:
    enum class Body { Amounts, GatePass };

    // One row of the references frame: caption, the value control and the window's box.
    struct Reference {
        QString caption;
        QString control;
        QString box;
        BoxFormat format = BoxFormat::Text;
    };

    struct Kind {
        QString caption; // the preview's title
        QString title;   // the heading printed on the page
        Body body = Body::Amounts;
        QString numberCaption = QStringLiteral("Serial No.");
        QString dateCaption = QStringLiteral("Date");
        QString partyCaption; // "From: M/s" or "To: M/s"
        std::vector<Reference> references;
        int referencePitch = 288;
        bool description = false;    // the remarks printed under the frames
        QString quantityField;       // "stockin" or "stockout"
        bool productSerials = false; // a line's product serials under its name
        QString paidCaption = QStringLiteral("Amount Paid  ");
    };

    PartyVoucher(Kind kind, const QWidget* window);

private:
    void buildHeader(ReportSection& head);
    void buildAmounts(ReportSection& head, ReportSection& line, ReportSection& foot, int headings);
    void buildGatePass(ReportSection& head, ReportSection& line, ReportSection& foot, int headings);

    Kind m_kind;
};
