/*
 * Reads a right for the logged-in user from userrights at every call: user 1 is allowed without a
 * query, other users read RightType and their OperatorN column. Both public checks share lookUp;
 * CheckUserRight adds the refusal message.
 */
#include "ui/rights.h"

#include "data/database.h"
#include "ui/app_state.h"
#include "ui/message_service.h"

namespace {

struct RightLookup {
    // Starts refused, so a path that never clears it fails closed.
    bool refused = true;
    QString rightType;
};

RightLookup lookUp(int rightId)
{
    const int user = AppState::instance().NOLMUser;
    if (user == 1)
        return {false, {}};
    // The column name comes from a number in 1..9, never from text; a user without a column
    // reads none and is refused, the right still named.
    const QString column = user >= 2 && user <= 10 ? QStringLiteral("Operator%1").arg(user - 1)
                                                   : QStringLiteral("NULL");
    Database& db = Database::instance();
    Statement row(
        db, QStringLiteral("SELECT RightType, %1 FROM userrights WHERE RightID = ?").arg(column),
        {rightId});
    RightLookup result;
    if (!row.step()) {
        result.rightType = QStringLiteral("right %1").arg(rightId);
        return result;
    }
    result.rightType = row.value(0).toString();
    const QVariant status = row.value(1);
    // Only a non-null 0 allows the right: Operator3 holding 0 lets user 4 through, while Null or
    // any other number refuses.
    result.refused = status.isNull() || status.toInt() != 0;
    return result;
}

} // namespace

bool RightRefused(int rightId)
{
    return lookUp(rightId).refused;
}

bool CheckUserRight(int rightId)
{
    const RightLookup right = lookUp(rightId);
    if (right.refused)
        Messages::information(QStringLiteral("You do not have access to ") + right.rightType,
                              QStringLiteral("Not Allowed"));
    return !right.refused;
}
