#include "ui/rights.h"

#include "data/database.h"
#include "ui/app_state.h"
#include "ui/message_service.h"

namespace {

struct RightLookup {
    bool refused = true;
    QString rightType;
};

RightLookup lookUp(int rightId)
{
    const int user = AppState::instance().NOLMUser;
    if (user == 1)
        return {false, {}};
    RightLookup result;
    if (user < 2 || user > 10)
        return result;
    // The column name comes from a number in 1..9, never from text.
    const QString column = QStringLiteral("Operator%1").arg(user - 1);
    Database& db = Database::instance();
    Statement row(
        db, QStringLiteral("SELECT RightType, %1 FROM userrights WHERE RightID = ?").arg(column),
        {rightId});
    if (!row.step())
        return result;
    result.rightType = row.value(0).toString();
    const QVariant status = row.value(1);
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
