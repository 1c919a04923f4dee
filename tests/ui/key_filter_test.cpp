#include "ui/key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(KeyFilter, KeysOfTheNumberAndAmountBoxes)
{
    const DigitsFilter docNo(9);
    const DigitsFilter digits;
    const AmountKeyFilter amount;
    const AmountKeyFilter carriage(true);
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
