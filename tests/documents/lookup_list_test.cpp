/*
 * Tests the lookup list in its text-box form: typing in a QLineEdit filters the list shown beneath
 * it, arrow keys move into it, and Enter or Esc return to the box. The fixture stores three type
 * 22 transactions with names in text1 and sets a query listing distinct names that contain the
 * typed text. It connects taken to copy the current key into the box. A second line edit lets a
 * test move focus away.
 */
#include "data/database.h"
#include "support/temp_database.h"
#include "ui/lookup_list.h"
#include "ui/one_shot_timer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The text-box form of the lookup list, as the party boxes of the document windows use it.
class LookupBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database& db = m_db.db();
        for (const char* name : {"Acme Traders", "Apex Stores", "Bolt & Co"})
            db.execute(QStringLiteral("INSERT INTO Transactions (TranType, text1) VALUES (22, ?)"),
                       {QString::fromLatin1(name)});
        auto* layout = new QVBoxLayout(&m_window);
        m_box = new QLineEdit(&m_window);
        m_other = new QLineEdit(&m_window);
        layout->addWidget(m_box);
        layout->addWidget(m_other);
        layout->addStretch(1);
        m_window.resize(600, 400);
        m_list = new LookupList(&m_window);
        // Both column arguments name text1, so an entry's key is the same as its shown text.
        m_list->setQuery(
            [](const QString& text) {
                return Database::instance().query(
                    QStringLiteral("SELECT DISTINCT text1 FROM Transactions WHERE text1 LIKE '%' || ? || '%' "
                                   "ORDER BY text1"),
                    {text});
            },
            QStringLiteral("text1"), QStringLiteral("text1"));
        m_list->attachBox(m_box);
        QObject::connect(m_list, &LookupList::taken, m_box,
                         [this] { m_box->setText(m_list->currentKey().toString()); });
        m_window.show();
        // Focus checks such as hasFocus only hold in the active window.
        QApplication::setActiveWindow(&m_window);
        m_box->setFocus();
    }

    TempDatabase m_db;
    QWidget m_window;
    QLineEdit* m_box = nullptr;
    QLineEdit* m_other = nullptr;
    LookupList* m_list = nullptr;
};

TEST_F(LookupBoxTest, TypingFiltersBeneathTheBoxAndEnterTakesTheEntry)
{
    QTest::keyClicks(m_box, QStringLiteral("ap"));
    ASSERT_TRUE(m_list->isVisible());
    EXPECT_EQ(m_list->entryCount(), 1);
    EXPECT_EQ(m_list->entryText(0), "Apex Stores");
    // The list is placed at or below the box's bottom edge.
    EXPECT_GE(m_list->y(), m_box->geometry().bottom());
    QTest::keyClick(m_box, Qt::Key_Backspace);
    // "a" matches Acme and Apex but not "Bolt & Co".
    EXPECT_EQ(m_list->entryCount(), 2);  // "a": Acme and Apex
    QTest::keyClick(m_box, Qt::Key_Down);
    ASSERT_TRUE(m_list->hasFocus());
    // Down moves focus into the list, which binds its first entry.
    EXPECT_EQ(m_list->boundText(), "Acme Traders");
    QTest::keyClick(m_list, Qt::Key_Down);
    QTest::keyClick(m_list, Qt::Key_Return);
    // The second Down moves to Apex; Return takes it through taken, which fills the box.
    EXPECT_EQ(m_box->text(), "Apex Stores");
    EXPECT_TRUE(m_box->hasFocus());
    EXPECT_TRUE(m_list->isHidden());
}

TEST_F(LookupBoxTest, EmptyBoxHidesAndLeavingHidesAfterTheTimer)
{
    // "&" is matched as plain text, finding "Bolt & Co".
    QTest::keyClicks(m_box, QStringLiteral("&"));
    ASSERT_TRUE(m_list->isVisible());
    EXPECT_EQ(m_list->entryText(0), "Bolt & Co");
    QTest::keyClick(m_box, Qt::Key_Backspace);
    // Emptying the box hides the list at once, without the timer.
    EXPECT_TRUE(m_list->isHidden());

    QTest::keyClicks(m_box, QStringLiteral("o"));
    ASSERT_TRUE(m_list->isVisible());
    m_other->setFocus();
    // Leaving clears the focus flag and starts the hide timer instead of hiding at once.
    EXPECT_FALSE(m_list->focusFlag());
    EXPECT_TRUE(m_list->hideTimer()->enabled());
    // The list hides within 2 seconds, and the timer is then off, so it does not fire again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_list->isHidden(); }, 2000));
    EXPECT_FALSE(m_list->hideTimer()->enabled());
}

TEST_F(LookupBoxTest, EscInTheListGoesBackWithoutTaking)
{
    QTest::keyClicks(m_box, QStringLiteral("b"));
    QTest::keyClick(m_box, Qt::Key_Down);
    ASSERT_TRUE(m_list->hasFocus());
    QTest::keyClick(m_list, Qt::Key_Escape);
    // Esc takes nothing, so the box keeps "b".
    EXPECT_EQ(m_box->text(), "b");
    EXPECT_TRUE(m_box->hasFocus());
    EXPECT_TRUE(m_list->isHidden());
}

}  // namespace
