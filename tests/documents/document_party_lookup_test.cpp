#include "data/database.h"
#include "documents/document_form.h"
#include "documents/document_party_lookup.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/data_list.h"
#include "ui/one_shot_timer.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A document window with the party block, as the buying windows configure it ("Vendor") or
// the selling ones ("Customer").
class PartyWindow : public DocumentForm {
public:
    static DocumentSettings settings(const QString& caption)
    {
        DocumentSettings s;
        s.windowName = QStringLiteral("PartyWindow");
        s.caption = QStringLiteral("Parties");
        s.tranType = 92;
        PartyBlock block;
        block.caption = caption;
        s.party = block;
        return s;
    }
    explicit PartyWindow(const QString& caption = QStringLiteral("Vendor"))
        : DocumentForm(settings(caption))
    {
        Form_Load();
    }
};

class DocumentPartyLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppState& s = AppState::instance();
        s.reset();
        s.NOLMUser = 1;
        s.SLocation = 1;
        m_db.db().execute(QStringLiteral("DELETE FROM Transactions"));
        // A vendor saved twice with two addresses, a customer of a sale invoice, a document
        // without a party.
        party(92, "Acme Traders", "1 Mill Road", "555-1");
        party(92, "Acme Traders", "9 Dock Street", "555-9");
        party(92, "Acme Traders", "9 Dock Street", "555-9");
        party(27, "Bolt & Sons", "Market", QVariant());
        party(45, "", "", "");
        m_window = std::make_unique<PartyWindow>();
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        m_lookup = m_window->party();
        m_window->activateWindow();
        m_lookup->PartyNameTxt->setFocus();
    }
    void TearDown() override
    {
        m_window.reset();
        AppState::instance().reset();
    }
    void party(int type, const char* name, const char* address, const QVariant& tel)
    {
        m_db.db().execute(
            QStringLiteral(
                "INSERT INTO Transactions (TranType, text1, text2, text3) VALUES (?, ?, ?, ?)"),
            {type, QString::fromUtf8(name), QString::fromUtf8(address), tel});
    }
    QStringList entries() const
    {
        QStringList list;
        for (int i = 0; i < m_lookup->PartyList->entryCount(); ++i)
            list << m_lookup->PartyList->entryText(i);
        return list;
    }
    QStringList boxes() const
    {
        return {m_lookup->name(), m_lookup->address(), m_lookup->telephone()};
    }
    void typeName(const QString& text) { QTest::keyClicks(m_lookup->PartyNameTxt, text); }

    TempDatabase m_db;
    MessageDouble m_messages;
    std::unique_ptr<PartyWindow> m_window;
    DocumentPartyLookup* m_lookup = nullptr;
};

TEST_F(DocumentPartyLookupTest, ListsTheDistinctPartiesOfEveryDocumentTypeFilteredAsTyped)
{
    // Unfiltered (as the window opens): the empty party first, then by name.
    EXPECT_EQ(entries(), (QStringList{"", "Acme Traders", "Acme Traders", "Bolt & Sons"}));
    EXPECT_TRUE(m_lookup->PartyList->isHidden());

    typeName(QStringLiteral("so"));
    ASSERT_TRUE(m_lookup->PartyList->isVisible());
    EXPECT_EQ(entries(), QStringList{"Bolt & Sons"}); // a customer offered in a vendor box
    EXPECT_GE(m_lookup->PartyList->y(),
              m_lookup->PartyNameTxt->mapTo(m_window.get(), QPoint(0, 0)).y());

    QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Backspace);
    QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Backspace);
    EXPECT_TRUE(m_lookup->PartyList->isHidden());
}

// The block stands on the window's right: its list opens under the name box but never beyond
// the window's edge.
TEST_F(DocumentPartyLookupTest, TheListOpensWithinTheWindow)
{
    for (const int width : {1020, 800}) {
        SCOPED_TRACE(width);
        m_window->resize(width, 700);
        QCoreApplication::processEvents();
        typeName(QStringLiteral("a"));
        ASSERT_TRUE(m_lookup->PartyList->isVisible());
        EXPECT_TRUE(m_window->rect().contains(m_lookup->PartyList->geometry()));
        EXPECT_GE(m_lookup->PartyList->y(),
                  m_lookup->PartyNameTxt->mapTo(m_window.get(), QPoint(0, m_lookup->PartyNameTxt->height())).y());
        QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Backspace);
    }
}

TEST_F(DocumentPartyLookupTest, EnterAndDoubleClickFillNameAddressAndTelephone)
{
    typeName(QStringLiteral("acme"));
    ASSERT_EQ(entries().size(), 2);
    // Down into the list, down to the second address, Enter: filled, on to the address box.
    QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Down);
    ASSERT_TRUE(m_lookup->PartyList->hasFocus());
    EXPECT_EQ(m_lookup->PartyList->selectedIndex(), 0);
    QTest::keyClick(m_lookup->PartyList, Qt::Key_Down);
    QTest::keyClick(m_lookup->PartyList, Qt::Key_Return);
    EXPECT_EQ(boxes(), (QStringList{"Acme Traders", "9 Dock Street", "555-9"}));
    EXPECT_TRUE(m_lookup->PartyAddress->hasFocus());
    EXPECT_TRUE(m_lookup->PartyList->isHidden());

    // A double-click takes the current entry and returns to the name box; a Null telephone
    // leaves its box empty.
    m_lookup->PartyNameTxt->setFocus();
    m_lookup->PartyNameTxt->clear();
    typeName(QStringLiteral("bolt"));
    QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Down);
    const QRect entry = m_lookup->PartyList->visualRect(m_lookup->PartyList->model()->index(0, 0));
    QTest::mouseDClick(m_lookup->PartyList->viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_EQ(boxes(), (QStringList{"Bolt & Sons", "Market", ""}));
    EXPECT_TRUE(m_lookup->PartyNameTxt->hasFocus());

    // Nothing matched: a double-click empties the three boxes.
    typeName(QStringLiteral("zzz"));
    ASSERT_TRUE(entries().isEmpty());
    emit m_lookup->PartyList->DblClick();
    EXPECT_EQ(boxes(), (QStringList{"", "", ""}));
}

TEST_F(DocumentPartyLookupTest, KeysThatTakeNothing)
{
    m_lookup->setValues(QStringLiteral("Typed"), QStringLiteral("Addr"), QStringLiteral("Tel"));
    m_lookup->PartyNameTxt->setFocus();
    m_lookup->PartyNameTxt->clear();
    typeName(QStringLiteral("a"));
    ASSERT_TRUE(m_lookup->PartyList->isVisible());

    // Enter in the name box hides the list and stays; the release does not bring it back.
    QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Return);
    EXPECT_TRUE(m_lookup->PartyList->isHidden());
    EXPECT_TRUE(m_lookup->PartyNameTxt->hasFocus());
    // Esc likewise; Down with the list hidden shows it again on its release.
    QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Escape);
    EXPECT_TRUE(m_lookup->PartyList->isHidden());
    QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Down);
    ASSERT_TRUE(m_lookup->PartyList->isVisible());
    EXPECT_FALSE(m_lookup->PartyList->hasFocus());

    // Enter in the list with no entry highlighted: on to the address, boxes unchanged.
    QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Down);
    ASSERT_TRUE(m_lookup->PartyList->hasFocus());
    m_lookup->PartyList->setSelectedIndex(-1);
    QTest::keyClick(m_lookup->PartyList, Qt::Key_Return);
    EXPECT_EQ(boxes(), (QStringList{"a", "Addr", "Tel"}));
    EXPECT_TRUE(m_lookup->PartyAddress->hasFocus());

    // Esc in the list returns to the name box.
    m_lookup->PartyNameTxt->setFocus();
    typeName(QStringLiteral("c"));
    QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Down);
    QTest::keyClick(m_lookup->PartyList, Qt::Key_Escape);
    EXPECT_TRUE(m_lookup->PartyNameTxt->hasFocus());
    EXPECT_EQ(m_lookup->address(), "Addr");
}

TEST_F(DocumentPartyLookupTest, LeavingTheNameBoxHidesTheListByTheTimerUnlessInTheList)
{
    typeName(QStringLiteral("a"));
    QTest::keyClick(m_lookup->PartyNameTxt, Qt::Key_Down);
    EXPECT_TRUE(m_lookup->PartyListFocus);
    EXPECT_TRUE(m_lookup->PListTimer->enabled());
    QTest::qWait(300);
    EXPECT_TRUE(m_lookup->PartyList->isVisible()); // in the list

    m_lookup->PartyNameTxt->setFocus();
    m_lookup->PartyTel->setFocus(); // from the name box to another box
    EXPECT_FALSE(m_lookup->PartyListFocus);
    EXPECT_TRUE(m_lookup->PartyList->isHidden() || m_lookup->PListTimer->enabled());
    QTRY_VERIFY_WITH_TIMEOUT(m_lookup->PartyList->isHidden(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_lookup->PListTimer->enabled(), 1000);
}

TEST_F(DocumentPartyLookupTest, TheBlockIsWrittenBlankedAndShownAsAHeaderOfTheWindow)
{
    DocumentForm& w = *m_window;
    EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("PartyFrame"))->title(), "Vendor");
    m_lookup->setValues(QStringLiteral("Acme Traders"), QString(300, QLatin1Char('x')),
                        QStringLiteral("555-1"));
    EXPECT_EQ(m_lookup->address().size(), 250);
    m_lookup->PartyAddress->setPlainText(QStringLiteral("1 Mill Road\nLeeds"));
    w.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(
        m_db.db()
            .scalar(
                QStringLiteral(
                    "SELECT COUNT(*) FROM Transactions WHERE TranNo = ? AND text1 = 'Acme Traders' "
                    "AND text2 = ? AND text3 = '555-1'"),
                {w.LastSavedTranNo, QStringLiteral("1 Mill Road\nLeeds")})
            .toInt(),
        1);
    EXPECT_EQ(boxes(), (QStringList{"", "", ""})); // a new document
    AppState::instance().LedgerRef = w.LastSavedTranNo;
    w.LoadDocument();
    EXPECT_EQ(boxes(), (QStringList{"Acme Traders", "1 Mill Road\nLeeds", "555-1"}));
    // The party just saved is offered from the next key on.
    m_lookup->PartyNameTxt->setFocus();
    m_lookup->PartyNameTxt->clear();
    typeName(QStringLiteral("Acme"));
    EXPECT_EQ(entries().size(), 3);
    m_lookup->PartyNameTxt->clear();
    typeName(QStringLiteral("Mill"));
    EXPECT_TRUE(entries().isEmpty()); // the filter is on the name only

    // The selling windows: the same class, captioned "Customer".
    PartyWindow sale(QStringLiteral("Customer"));
    EXPECT_EQ(sale.findChild<QGroupBox*>(QStringLiteral("PartyFrame"))->title(), "Customer");
    for (const char* name : {"PartyNameTxt", "PartyAddress", "PartyTel", "PartyList", "PListTimer"})
        EXPECT_NE(sale.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
}

} // namespace
