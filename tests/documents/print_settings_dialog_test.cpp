/*
 * Tests the print settings dialog for three PrintSettingsKind values: purchase order, delivery
 * challan and sale invoice. Each kind names a mode column and a margin column in businessinfo and
 * two AppState members, reached through member pointers; store() writes both columns and stored()
 * reads them back as text. SetUp puts the members at mode 1 and margin 777, so a save shows which
 * members it changed. Messages are captured by MessageDouble; the refusal tests check both their
 * text and that the dialog was not accepted.
 */
#include "data/database.h"
#include "documents/print_settings_dialog.h"
#include "support/database_lock.h"
#include "support/message_double.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/modal_runner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Given when the margin is not a number, for example empty.
const QString Numeric = QStringLiteral("Please enter a numeric value between 300 and 4000");
// Given when the margin is a number outside 300 to 4000.
const QString Range = QStringLiteral("Please enter a value between 300 and 4000");

class PrintSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppState& s = AppState::instance();
        s.reset();
        // The members as the login left them; a save must change only what it says.
        s.POType = s.DCType = 1;
        s.InvoiceType = 1;
        // 777 is no margin stored by any case, so a margin member still at 777 after a save was
        // left untouched.
        s.POTM = s.DCTM = s.InvoiceTM = 777;
    }
    // Resets on the way out too, so the values set here do not reach later tests.
    void TearDown() override { AppState::instance().reset(); }

    void store(const PrintSettingsKind& kind, const QVariant& mode, const QVariant& margin)
    {
        // The column names come from the kind and are placed in the text; the values are bound.
        m_db.db().execute(QStringLiteral("UPDATE businessinfo SET %1 = ?, %2 = ?")
                              .arg(kind.modeColumn, kind.marginColumn),
                          {mode, margin});
    }
    std::pair<QString, QString> stored(const PrintSettingsKind& kind)
    {
        // The aliases m and t let stored() read either kind's columns by the same names.
        Recordset row = m_db.db().query(QStringLiteral("SELECT %1 AS m, %2 AS t FROM businessinfo")
                                            .arg(kind.modeColumn, kind.marginColumn));
        row.moveFirst();
        return {row.text(QStringLiteral("m")), row.text(QStringLiteral("t"))};
    }

    TempDatabase m_db;
    MessageDouble m_messages;
};

struct PlainCase {
    const char* what;
    // 2 means letterhead ticked (checked at 599); 1 is the company header.
    int storedMode;
    const char* storedMargin;
    bool tick;
    const char* margin;  // typed; nullptr keeps the stored text
    const char* message; // the refusal, or nullptr
    const char* modeAfter;
    const char* marginAfter;
    int memberMode;
    int memberMargin;
};

// The purchase order's and the challan's dialogs store the mode and the margin alike.
TEST_F(PrintSettingsTest, StoresTheModeAndMarginOrRefuses)
{
    const PlainCase cases[] = {
        {"letterhead at the lowest margin", 1, "1440", true, "300", nullptr, "2", "300", 2, 300},
        {"letterhead at the highest margin", 1, "1440", true, "4000", nullptr, "2", "4000", 2,
         4000},
        {"company header stores the margin typed but keeps the member's", 2, "1440", false, "2500",
         nullptr, "1", "2500", 1, 777},
        {"below the range", 1, "1440", true, "299", "range", "1", "1440", 1, 777},
        {"above the range", 1, "1440", true, "4001", "range", "1", "1440", 1, 777},
        {"an empty margin, although hidden", 2, "1440", false, "", "numeric", "2", "1440", 1, 777},
        {"a stored margin out of range blocks the hidden box", 1, "10000", false, nullptr, "range",
         "1", "10000", 1, 777},
        {"an unknown stored mode opens unticked and saves a known one", 7, "1440", false, nullptr,
         nullptr, "1", "1440", 1, 777},
    };
    for (const PrintSettingsKind& kind :
         {PrintSettingsKind::purchaseOrder(), PrintSettingsKind::deliveryChallan()}) {
        for (const PlainCase& c : cases) {
            SCOPED_TRACE(
                (kind.name + QStringLiteral(": ") + QString::fromLatin1(c.what)).toStdString());
            // All cases run inside one test, so SetUp is called again to restore the members each
            // case starts from.
            SetUp();
            m_messages.clear();
            store(kind, c.storedMode, QString::fromLatin1(c.storedMargin));
            PrintSettingsDialog dialog(kind);
            EXPECT_EQ(dialog.HeadCheck->isChecked(), c.storedMode == 2);
            EXPECT_EQ(dialog.TM->text(), QString::fromLatin1(c.storedMargin));
            dialog.HeadCheck->setChecked(c.tick);
            EXPECT_EQ(dialog.TM->isHidden(), !c.tick);
            EXPECT_EQ(dialog.MarginLbl->isHidden(), !c.tick);
            if (c.margin)
                dialog.TM->setText(QString::fromLatin1(c.margin));
            dialog.SaveBttn_Click();
            if (c.message) {
                ASSERT_EQ(m_messages.count(), 1);
                EXPECT_EQ(m_messages.last().text,
                          QString::fromLatin1(c.message) == "range" ? Range : Numeric);
                EXPECT_EQ(m_messages.last().title, "Cannot Save");
                EXPECT_NE(dialog.result(), QDialog::Accepted);
            } else {
                EXPECT_TRUE(m_messages.empty());
                EXPECT_EQ(dialog.result(), QDialog::Accepted);
            }
            EXPECT_EQ(stored(kind), std::make_pair(QString::fromLatin1(c.modeAfter),
                                                   QString::fromLatin1(c.marginAfter)));
            // Reads the AppState member the kind points at, here its mode.
            EXPECT_EQ(AppState::instance().*kind.mode, c.memberMode);
            EXPECT_EQ(AppState::instance().*kind.margin, c.memberMargin);
        }
    }
}

TEST_F(PrintSettingsTest, CancelStoresNothing)
{
    const PrintSettingsKind kind = PrintSettingsKind::deliveryChallan();
    store(kind, 1, 1440);
    {
        // While the scope lives, the lambda stands in for the modal loop: it changes the values,
        // cancels, and its return becomes the result of run().
        ModalRunner::Scope cancel([](QDialog& dialog) {
            auto& d = static_cast<PrintSettingsDialog&>(dialog);
            EXPECT_EQ(d.windowTitle(), "Delivery Challan Settings");
            EXPECT_EQ(d.Label2->text(), "Delivery Challan Settings");
            d.HeadCheck->setChecked(true);
            d.TM->setText(QStringLiteral("2000"));
            d.CancelBttn_Click();
            return d.result();
        });
        EXPECT_EQ(PrintSettingsDialog::run(kind), QDialog::Rejected);
    }
    // Cancel stored nothing, although the letterhead was ticked and 2000 was typed.
    EXPECT_EQ(stored(kind), std::make_pair(QStringLiteral("1"), QStringLiteral("1440")));
    EXPECT_EQ(AppState::instance().DCType, 1);
    EXPECT_EQ(AppState::instance().DCTM, 777);
    // The next opening shows the stored values.
    PrintSettingsDialog again(kind);
    EXPECT_FALSE(again.HeadCheck->isChecked());
    EXPECT_EQ(again.TM->text(), "1440");
}

// Settings that cannot be stored change nothing and keep the dialog open; once the database
// is free again the same dialog stores them, though it could not read them when it opened.
TEST_F(PrintSettingsTest, SettingsThatCannotBeStoredChangeNothing)
{
    const PrintSettingsKind kind = PrintSettingsKind::purchaseOrder();
    store(kind, 1, 1440);
    // Locks the database file; std::optional lets the lock be released halfway with reset().
    std::optional<DatabaseLock> lock(std::in_place, m_db.path());
    PrintSettingsDialog dialog(kind);
    ASSERT_EQ(m_messages.count(), 1); // the row could not be read
    dialog.HeadCheck->setChecked(true);
    dialog.TM->setText(QStringLiteral("1500"));
    m_messages.clear();
    dialog.SaveBttn_Click();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().title, "Cannot Save");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(AppState::instance().POType, 1);
    EXPECT_EQ(AppState::instance().POTM, 777);
    lock.reset();
    // After the lock is gone the row still holds 1 and 1440: the refused save wrote nothing.
    EXPECT_EQ(stored(kind), std::make_pair(QStringLiteral("1"), QStringLiteral("1440")));

    m_messages.clear();
    // The same dialog now saves the values typed before, although it never read the row.
    dialog.SaveBttn_Click();
    EXPECT_TRUE(m_messages.empty()) << m_messages.texts().join('|').toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(kind), std::make_pair(QStringLiteral("2"), QStringLiteral("1500")));
    EXPECT_EQ(AppState::instance().POType, 2);
    EXPECT_EQ(AppState::instance().POTM, 1500);
}

TEST_F(PrintSettingsTest, TheMarginBoxTakesFourDigitsOnly)
{
    store(PrintSettingsKind::purchaseOrder(), 2, 1440);
    PrintSettingsDialog dialog(PrintSettingsKind::purchaseOrder());
    EXPECT_EQ(dialog.windowTitle(), "Purchase Order Settings");
    dialog.TM->clear();
    QTest::keyClicks(dialog.TM, "1a2-3. 45");
    // Letters, signs, dots and spaces are dropped, and the fifth digit 5 is refused, leaving four
    // digits.
    EXPECT_EQ(dialog.TM->text(), "1234");
    // A longer stored margin is shown whole and only shortened by Backspace.
    store(PrintSettingsKind::purchaseOrder(), 2, 12345);
    PrintSettingsDialog longer(PrintSettingsKind::purchaseOrder());
    EXPECT_EQ(longer.TM->text(), "12345");
    // Moves the cursor to the end without selecting, so the typed 6 would be appended.
    longer.TM->end(false);
    QTest::keyClicks(longer.TM, "6");
    EXPECT_EQ(longer.TM->text(), "12345");
    QTest::keyClick(longer.TM, Qt::Key_Backspace);
    EXPECT_EQ(longer.TM->text(), "1234");
}

// The invoice's layout code: what a stored code shows, and what the choices store.
TEST_F(PrintSettingsTest, InvoiceSettingsShowTheStoredLayoutCode)
{
    const struct {
        const char* code;
        int size;     // InvSize checked, 0 none
        int discount; // InvType checked, 0 none
        bool letterhead;
    } cases[] = {
        {"1", 1, 1, false}, {"2", 1, 2, false}, {"3", 3, 2, false}, {"4", 4, 2, false},
        {"6", 2, 1, false}, {"7", 2, 2, false}, {"11", 1, 1, true}, {"13", 3, 2, true},
        {"17", 2, 2, true}, {"0", 0, 0, false}, {"5", 0, 0, false}, {"15", 0, 0, false},
        {"", 0, 0, false},
    };
    const PrintSettingsKind kind = PrintSettingsKind::saleInvoice();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // An empty code is stored as Null.
        store(kind, *c.code ? QVariant(QString::fromLatin1(c.code).toInt()) : QVariant(), 1440);
        PrintSettingsDialog dialog(kind);
        EXPECT_EQ(dialog.windowTitle(), "Sale Invoice Settings");
        EXPECT_EQ(dialog.Label2->text(), "Invoice Settings");
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(dialog.InvSize[size_t(i)]->isChecked(), i == c.size) << "InvSize " << i;
        for (int i = 1; i <= 2; ++i)
            EXPECT_EQ(dialog.InvType[size_t(i)]->isChecked(), i == c.discount) << "InvType " << i;
        EXPECT_EQ(dialog.HeadCheck->isChecked(), c.letterhead);
        EXPECT_EQ(dialog.TM->isHidden(), !c.letterhead);
    }
}

TEST_F(PrintSettingsTest, InvoiceSettingsStoreTheLayoutCode)
{
    const struct {
        const char* what;
        int size;
        int discount;
        bool letterhead;
        const char* margin;
        int code; // stored and InvoiceType after; 9 is the code stored before
        int marginMember;
    } cases[] = {
        {"A4 with discounts", 1, 1, false, "1500", 1, 777},
        {"A4 without, own letterhead", 1, 2, true, "1500", 12, 1500},
        {"A5 landscape whatever the discount choice", 3, 1, false, "1500", 3, 777},
        {"A5 portrait on letterhead", 4, 0, true, "2000", 14, 2000},
        {"the receipt without discounts on letterhead", 2, 2, true, "300", 17, 300},
        {"the receipt with discounts", 2, 1, false, "1500", 6, 777},
        {"no size chosen keeps the code", 0, 1, false, "1500", 9, 777},
        {"A4 without a discount choice keeps the code", 1, 0, false, "1500", 9, 777},
    };
    const PrintSettingsKind kind = PrintSettingsKind::saleInvoice();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store(kind, 9, 1440);
        AppState::instance().InvoiceType = 9;
        AppState::instance().InvoiceTM = 777;
        PrintSettingsDialog dialog(kind);
        if (c.size)
            dialog.InvSize[size_t(c.size)]->setChecked(true);
        if (c.discount)
            dialog.InvType[size_t(c.discount)]->setChecked(true);
        dialog.HeadCheck->setChecked(c.letterhead);
        dialog.TM->setText(QString::fromLatin1(c.margin));
        dialog.SaveBttn_Click();
        EXPECT_TRUE(m_messages.empty());
        EXPECT_EQ(stored(kind),
                  std::make_pair(QString::number(c.code), QString::fromLatin1(c.margin)));
        EXPECT_EQ(AppState::instance().InvoiceType, c.code);
        // The margin member takes the typed margin only when the letterhead is ticked.
        EXPECT_EQ(AppState::instance().InvoiceTM, c.marginMember);
    }
    // The refusals hold for the invoice's dialog too, with the margin hidden.
    store(kind, 2, 4001);
    PrintSettingsDialog refused(kind);
    refused.InvSize[1]->setChecked(true);
    refused.SaveBttn_Click();
    EXPECT_EQ(m_messages.last().text, Range);
    EXPECT_EQ(stored(kind), std::make_pair(QStringLiteral("2"), QStringLiteral("4001")));
}

} // namespace
