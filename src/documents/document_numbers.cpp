/*
 * Reads a typed document number, proposes the next number for a transaction type, and tests a
 * typed number for duplicates among the types that share one numbering. All three read DocNo of
 * Transactions through the shared Database. The duplicate test passes any text that docNoValue
 * does not accept before it queries anything.
 */
#include "documents/document_numbers.h"

#include "data/database.h"
#include "data/number.h"

#include <QStringList>
#include <QVariantList>

#include <cmath>

namespace {

// "?, ?, ?" with the types as its values.
QString typeList(const QList<int>& types, QVariantList& params)
{
    QStringList marks;
    for (int type : types) {
        marks << QStringLiteral("?");
        params << type;
    }
    return marks.join(QStringLiteral(", "));
}

}  // namespace

std::optional<qint64> docNoValue(const QString& text)
{
    const QString t = text.trimmed();
    // Eighteen digits at most keep the value below the qint64 limit, so toLongLong cannot
    // overflow.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return t.toLongLong();
}

qint64 NextDocNo(int tranType)
{
    const QVariant highest = Database::instance().scalar(
        QStringLiteral("SELECT MAX(DocNo) FROM Transactions WHERE TranType = ?"), {tranType});
    // MAX over no rows is Null, so an unused type starts at 1. Otherwise the floor drops any
    // fraction before adding 1: a stored 41.7 proposes 42.
    return highest.isNull() ? 1 : qint64(std::floor(highest.toDouble())) + 1;
}

bool CheckDocNoUnique(const QList<int>& types, const QString& typedDocNo, qint64 shownTranNo)
{
    const std::optional<qint64> number = docNoValue(typedDocNo);
    if (!number || types.isEmpty())
        return true;
    Database& db = Database::instance();
    QVariantList params;
    const QString in = typeList(types, params);
    params << *number;
    const QVariant found = db.scalar(
        QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType IN (%1) AND DocNo = ?").arg(in),
        params);
    if (found.toLongLong() == 0)
        return true;
    if (shownTranNo == 0)
        return false;
    const QVariant stored =
        db.scalar(QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = ?"), {shownTranNo});
    // The comparison is between texts, so a typed form that numberText does not produce for the
    // stored value fails the test even when the two numbers are equal.
    return !stored.isNull() && numberText(stored.toDouble()) == typedDocNo;
}
