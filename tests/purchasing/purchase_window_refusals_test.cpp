#include "purchase_fixture.h"

#include "purchasing/purchase_returns.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/message_service.h"

#include <functional>

#include <QLineEdit>
#include <QPushButton>

namespace {

// The window's own refusals, outside the save, for the bill and for the return.
class PurchaseWindowRefusalsTest : public PurchaseFixture {
protected:
    void refuse(int right)
    {
        db().execute(QStringLiteral("INSERT INTO Users (UserID, UserName) VALUES (2, 'Clerk')"));
        db().execute(QStringLiteral("UPDATE userrights SET Operator1 = 1 WHERE RightID IN (?, 22)"), {right});
    }
    QString rightName(int right)
    {
        return db().scalar(QStringLiteral("SELECT RightType FROM userrights WHERE RightID = ?"), {right}).toString();
    }
    void expectRefusals(int browseRight)
    {
        refuse(browseRight);
        header();
        line(0, QStringLiteral("TST0001"), QStringLiteral("1"));
        w().SaveBttn->click();
        ASSERT_TRUE(m_messages.empty()) << saved().toStdString();
        const qint64 saved = w().LastSavedTranNo;
        struct Case {
            const char* action;
            std::function<void()> act;
            QString text;
            const char* title;
        } cases[] = {
            {"Add while adding", [this] { w().AddBttn->click(); },
             QStringLiteral("You have already been adding a new record. To clear the changes, click on CANCEL button."),
             "Cannot Add"},
            {"Next while adding", [this] { w().NextBttn->click(); },
             QStringLiteral("You have aleady been on the last record."), "Last Record"},
            {"Delete while adding", [this] { w().DelBttn->click(); }, QStringLiteral("Select a record to be deleted."),
             "No Record Found"},
            {"load of no document", [this] {
                 AppState::instance().LedgerRef = 0;
                 w().LoadDocument();
             },
             QStringLiteral("Last saved record not found. You may have deleted it or you may not have saved any "
                            "record yet."),
             "Record Not Found"},
            {"Previous refused", [this] {
                 AppState::instance().NOLMUser = 2;
                 w().PrevBttn->click();
             },
             QStringLiteral("You do not have access to ") + rightName(browseRight), "Not Allowed"},
            {"New Item refused", [this] { w().CI->click(); },
             QStringLiteral("You do not have access to ") + rightName(22), "Not Allowed"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.action);
            m_messages.clear();
            c.act();
            ASSERT_EQ(m_messages.count(), 1);
            EXPECT_EQ(m_messages.last().text, c.text);
            EXPECT_EQ(m_messages.last().title, c.title);
            EXPECT_TRUE(w().AddMode);
        }
        // The administrator browses back to the saved document; Delete then asks, and removes only
        // its header.
        AppState::instance().NOLMUser = 1;
        m_messages.clear();
        w().PrevBttn->click();
        ASSERT_EQ(w().shownTranNo(), saved);
        m_messages.answer(Messages::Yes);
        w().DelBttn->click();
        EXPECT_EQ(m_messages.last().title, "Delete Confirmation");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {saved}), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ? AND LineCounts = 0", {saved}), 1);
    }
};

TEST_F(PurchaseWindowRefusalsTest, TheBillsRefusals)
{
    open<PurchaseBillsSimple>();
    expectRefusals(58);
}

TEST_F(PurchaseWindowRefusalsTest, TheReturnsRefusals)
{
    open<PurchaseReturns>();
    w().D2->setText(QStringLiteral("1"));
    expectRefusals(62);
}

} // namespace
