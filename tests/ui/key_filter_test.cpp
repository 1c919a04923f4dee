#include "ui/key_filter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The rules of the number box (9: a proposed number can be that long), of a digits-only box,
// an amount box and the carriage box.
struct Rules {
    DigitsFilter docNo{9};
    DigitsFilter digits;
    AmountKeyFilter amount;
    AmountKeyFilter carriage{true};
};

} // namespace

TEST(KeyFilter, KeysOfTheNumberAndAmountBoxes)
{
    const Rules rules;
    const auto& [docNo, digits, amount, carriage] = rules;
    const struct {
        const KeyFilter& filter;
        const char* text;
        int key;
        bool accepted;
    } cases[] = {
        {docNo, "12", '7', true},
        {docNo, "12", 8, true},
        {docNo, "12", 'a', false},
        {docNo, "12", '-', false},
        {docNo, "12", '.', false},
        {docNo, "12", ' ', false},
        {docNo, "12", 22, false}, // Ctrl+V: nothing is pasted by key
        {docNo, "12345678", '9', true},
        {docNo, "123456789", '0', false}, // a proposed number can be that long
        {docNo, "123456789", 8, true},
        {digits, "123456789012", '3', true},
        {amount, "", '5', true},
        {amount, "12", '.', true},
        {amount, "12.5", '.', false}, // the whole text counts, selected or not
        {amount, "12", '-', false},
        {amount, "12", 'e', false},
        {amount, "9999998", '9', true},
        {amount, "9999999", '0', false},
        {amount, "9999999", '.', false},
        {amount, "9999999", 8, true},
        {amount, "12345678.5", 8, true},
        {carriage, "12", '-', true},
        {carriage, "-12-", '-', true}, // anywhere, any number of times
        {carriage, "12.5", '.', false},
        {carriage, "9999999", '-', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.filter.accepts(c.key, c.text), c.accepted)
            << '"' << c.text << "\" key " << c.key;
}

TEST(KeyFilter, InstalledOnABoxItDropsKeysButLetsNavigationThrough)
{
    QLineEdit box;
    box.setValidator(new TypedLength(8, &box));
    auto* filter = new DigitsFilter(9);
    filter->installOn(&box);
    EXPECT_EQ(filter->parent(), &box);

    QTest::keyClicks(&box, "1a2-3.4 5");
    EXPECT_EQ(box.text(), "12345");
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "1235");
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "123");
    QTest::keyClicks(&box, "987654321");
    EXPECT_EQ(box.text(), "12398765"); // the limit of 8 typed characters
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_4); // typed over the selection
    EXPECT_EQ(box.text(), "4");
    // A longer text the program sets stays whole; only Backspace shortens it.
    box.setText(QStringLiteral("123456789"));
    EXPECT_EQ(box.text(), "123456789");
    QTest::keyClick(&box, Qt::Key_0);
    EXPECT_EQ(box.text(), "123456789");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "12345678");
}

TEST(KeyFilter, AmountBoxTakesOnePoint)
{
    QLineEdit box;
    (new AmountKeyFilter(false, AmountKeyFilter::Limit, &box))->installOn(&box);
    QTest::keyClicks(&box, "12.5.0-x");
    EXPECT_EQ(box.text(), "12.50");
}

// A whole text keeps the rule when it could have been typed: from the left, any one key typed
// last into its place (a digit put in front of a number still below the limit).
TEST(KeyFilter, WholeTextsKeepTheRuleOfTheKeys)
{
    const Rules rules;
    const auto& [docNo, digits, amount, carriage] = rules;
    const struct {
        const KeyFilter& filter;
        const char* text;
        bool accepted;
    } cases[] = {
        {amount, "", true},
        {amount, "12.50", true},
        {amount, ".5", true},
        {amount, "-5", false},
        {amount, "5-", false},
        {amount, "1.2.3", false},
        {amount, "12a", false},
        {amount, " 5", false},
        {amount, "1\t2", false},
        {amount, "99999989", true},  // 9999998, then 9
        {amount, "99999995", true},  // 9999995, then 9 in front
        {amount, "9999999.5", true}, // 999999.5, then 9 in front
        {amount, "99999999", false},
        {amount, "99999999999999", false},
        {carriage, "-5", true},
        {carriage, "5-5", true}, // the numeric check on leaving the box catches it
        {carriage, "-99999999999", true},
        {carriage, "99999999999999", false},
        {carriage, "5+5", false},
        {docNo, "123456789", true},
        {docNo, "1234567890", false},
        {docNo, "-5", false},
        {docNo, "12.5", false},
        {digits, "123456789012", true},
        {digits, "\x7f", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.filter.acceptsText(QString::fromLatin1(c.text)), c.accepted) << '"' << c.text << '"';

    // A number the program wrote in its own format counts by its figures.
    EXPECT_TRUE(carriage.holds(QStringLiteral(" (5.00)")));
    EXPECT_FALSE(amount.holds(QStringLiteral(" (5.00)")));
    EXPECT_TRUE(amount.holds(QStringLiteral("1,234.50")));
    EXPECT_FALSE(amount.holds(QStringLiteral("99,999,999,999,999")));
}

// Pasted from the menu or by Shift+Insert, a text the rule refuses is not taken; what the
// box's own validator asks (a typed length) still holds.
TEST(KeyFilter, InstalledOnABoxItJudgesPastedTexts)
{
    QLineEdit amount;
    (new AmountKeyFilter(false, AmountKeyFilter::Limit, &amount))->installOn(&amount);
    QLineEdit number;
    number.setValidator(new TypedLength(8, &number));
    (new DigitsFilter(9, &number))->installOn(&number);
    EXPECT_NE(KeyFilter::of(&amount), nullptr);
    EXPECT_EQ(KeyFilter::of(&number)->parent(), &number);

    const struct {
        QLineEdit& box;
        const char* text;
        const char* result;
    } cases[] = {
        {amount, "-5", "7"},
        {amount, "99999999999999", "7"},
        {amount, "1e5", "7"},
        {amount, "12.5", "712.5"},
        {number, "12a", "7"},
        {number, "12345678", "7"}, // nine typed characters
        {number, "1234567", "71234567"},
    };
    for (const auto& c : cases) {
        for (const bool keyed : {false, true}) {
            c.box.setText(QStringLiteral("7"));
            c.box.end(false);
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
            if (keyed)
                QTest::keyClick(&c.box, Qt::Key_Insert, Qt::ShiftModifier);
            else
                c.box.paste();
            EXPECT_EQ(c.box.text(), QString::fromLatin1(c.result)) << c.text << (keyed ? " Shift+Insert" : " Paste");
        }
    }
    // The keys keep their own rule.
    amount.clear();
    QTest::keyClicks(&amount, "-12.5.0");
    EXPECT_EQ(amount.text(), "12.50");
}

TEST(KeyAscii, CodesAsTheOldKeyPressSawThem)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int expected;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},   {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Tab, Qt::NoModifier, "\t", 9},       {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27}, {Qt::Key_A, Qt::NoModifier, "a", 'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A'},     {Qt::Key_V, Qt::ControlModifier, "", 22},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", 0},  {Qt::Key_Down, Qt::NoModifier, "", 0},
        {Qt::Key_F5, Qt::NoModifier, "", 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(keyAscii(event), c.expected) << c.key;
    }
}
