#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <vector>

// A document of the order tracking tests, written with plain SQL: the party in text1, the
// order reference in `refColumn` (D1 or D2) and each line's quantity in `qtyColumn`.
struct TrackedDocument {
    struct Line {
        QString itemCode;
        QVariant quantity;
    };
    int tranType = 0;
    int docNo = 0;
    QDate date;
    QString party;
    QString refColumn;
    QVariant ref;
    QString qtyColumn;
    std::vector<Line> lines;
    bool cancel = false;
    bool invledger = false;
};

// Returns the document's TranNo. An empty item code is written as Null. Each line's name is
// "<code> name", its unit "Pcs", its rate 2 and its value the quantity times 2.
qint64 addTrackedDocument(const TrackedDocument& document);
