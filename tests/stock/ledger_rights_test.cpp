/*
 * Checks RightRefused and CheckUserRight against the userrights table, where a 1 in a user's
 * Operator column refuses that right. RightRefused answers without a word. CheckUserRight returns
 * the opposite and shows one refusal message naming the right. Users with no row or no column are
 * refused, and only user 1 passes everything.
 */
#include "ledger_fixture.h"
#include "support/message_double.h"
#include "support/qt_printers.h"
#include "ui/app_state.h"
#include "ui/rights.h"

namespace {

class RightsTest : public LedgerFixture {
protected:
    MessageDouble messages;
    void TearDown() override { AppState::instance().reset(); }
};

TEST_F(RightsTest, OnlyTheAdministratorPassesWithoutTheTableAndEverythingElseFailsClosed)
{
    // A 1 here refuses right 232 to user 2; the next line refuses right 236 to user 10.
    db.execute("UPDATE userrights SET Operator1 = 1 WHERE RightID = 232");
    db.execute("UPDATE userrights SET Operator9 = 1 WHERE RightID = 236");
    const QString ledgers =
        db.scalar("SELECT RightType FROM userrights WHERE RightID = 232").toString();
    const struct {
        int user;
        int right;
        bool refused;
    } cases[] = {
        {1, 232, false}, {1, 9999, false}, // the administrator is never asked
        {2, 232, true},  {2, 236, false},  // user 2 reads Operator1
        {10, 236, true}, {10, 232, false}, // user 10 reads Operator9
        {2, 9999, true},                   // no such right
        {0, 236, true},  {11, 236, true},  // nobody logged in, no column
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "user " << c.user << " right " << c.right);
        AppState::instance().NOLMUser = c.user;
        messages.clear();
        // RightRefused shows no message, even when it refuses.
        EXPECT_EQ(RightRefused(c.right), c.refused);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(CheckUserRight(c.right), !c.refused);
        ASSERT_EQ(messages.count(), c.refused ? 1 : 0);
        // Every refusal names its right, also without a row or a column to read.
        const QString name =
            db.scalar("SELECT RightType FROM userrights WHERE RightID = ?", {c.right}).toString();
        if (c.refused) {
            // Without a RightType for the right, the text falls back to "right" and the number, as
            // for 9999.
            EXPECT_EQ(messages.last().text,
                      "You do not have access to " +
                          (name.isEmpty() ? QStringLiteral("right %1").arg(c.right) : name));
        }
    }
    // The message's kind and title, checked once with a named right.
    AppState::instance().NOLMUser = 2;
    messages.clear();
    CheckUserRight(232);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, Messages::Information);
    EXPECT_EQ(messages.last().text, "You do not have access to " + ledgers);
    EXPECT_EQ(messages.last().title, "Not Allowed");
}

} // namespace
