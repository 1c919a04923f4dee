/*
 * Tests MessageDouble, which takes the place of the program's message boxes while it exists, and
 * ModalRunner, which lets a handler drive a dialog instead of a modal event loop. Calls to
 * Messages::information and the ask functions reach the double, which records kind, text and title
 * and answers questions from the script given at construction, then Yes. Doubles nest, so
 * destroying one puts the one before it back.
 */
#include "support/message_double.h"
#include "ui/message_service.h"
#include "ui/modal_runner.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(MessageDouble, RecordsEveryMessageWithKindTextAndTitle)
{
    MessageDouble messages;
    Messages::information("Enter category code to save.", "Cannot Save");
    Messages::askYesNo("Are you sure?", "Delete Confirmation");
    Messages::askYesNoCancel("Do you want to save back-up of your data?", "Back-Up Confirmation");

    ASSERT_EQ(messages.count(), 3);
    EXPECT_EQ(messages.messages()[0].kind, Messages::Information);
    EXPECT_EQ(messages.messages()[1].kind, Messages::YesNo);
    EXPECT_EQ(messages.messages()[2].kind, Messages::YesNoCancel);
    EXPECT_EQ(messages.titles(),
              QStringList({"Cannot Save", "Delete Confirmation", "Back-Up Confirmation"}));
    EXPECT_TRUE(messages.shown("Are you sure?"));
    EXPECT_EQ(messages.last().text, "Do you want to save back-up of your data?");
}

TEST(MessageDouble, AnswersQuestionsFromItsScriptThenYes)
{
    // The script is consumed in order by questions only; once it runs out, every question is
    // answered Yes.
    MessageDouble messages{Messages::No, Messages::Cancel};
    Messages::information("Saved", "Info"); // takes nothing from the script
    EXPECT_EQ(Messages::askYesNo("first", "Q"), Messages::No);
    EXPECT_EQ(Messages::askYesNoCancel("second", "Q"), Messages::Cancel);
    EXPECT_EQ(Messages::askYesNo("third", "Q"), Messages::Yes);
    // Both scripted answers were taken, so none is left over.
    EXPECT_EQ(messages.unusedAnswers(), 0);
}

TEST(MessageDouble, PutsThePreviousHandlerBack)
{
    MessageDouble outer;
    {
        MessageDouble inner{Messages::No};
        EXPECT_EQ(Messages::askYesNo("inner", "Q"), Messages::No);
    }
    // After inner is destroyed, outer answers again, and since inner took the "inner" question,
    // outer recorded only one message.
    EXPECT_EQ(Messages::askYesNo("outer", "Q"), Messages::Yes);
    ASSERT_EQ(outer.count(), 1);
    EXPECT_EQ(outer.last().text, "outer");
}

TEST(ModalRunner, AHandlerDrivesTheDialogInsteadOfAnEventLoop)
{
    QDialog dialog;
    auto* ok = new QPushButton("OK", &dialog);
    ok->setObjectName("OkBttn");
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    int seen = 0;
    {
        ModalRunner::Scope scope([&](QDialog& d) {
            ++seen;
            d.findChild<QPushButton*>("OkBttn")->click();
            return d.result();
        });
        EXPECT_EQ(ModalRunner::exec(dialog), QDialog::Accepted);
    }
    EXPECT_EQ(seen, 1);
    // The scope is gone: no handler is left behind for the next test.
    const ModalRunner::Handler left = ModalRunner::setHandler(nullptr);
    EXPECT_FALSE(left);
}
