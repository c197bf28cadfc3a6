// The scripted dialogs are strict: a box no test expected, and an answer no box used, fail the
// test that has them.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/scripted_dialogs.h"

namespace torvel {
namespace {

using testing::ScriptedDialogs;

TEST(ScriptedDialogsTest, ABoxWithoutAnAnswerFailsTheTest) {
    // The macro passes only if its block raises exactly one non-fatal failure containing the given
    // text. The inner EXPECT_EQ must therefore hold: a wrong fallback answer would add a second
    // failure.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(dialogs.MessageBox({"Save?", "Save Current Data?", MsgButtons::YesNoCancel,
                                          MsgIcon::Question, 1}),
                      kMsgCancel);  // what Esc answers
        },
        "unexpected message box \"Save Current Data?\": Save?");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(dialogs.InputBox("Enter a name", "Adding an Aircraft", ""), "");
        },
        "unexpected input box \"Adding an Aircraft\"");
    // An unscripted file dialog reports the failure and still returns, with nullopt as if
    // cancelled.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_FALSE(dialogs.OpenFile({"", "ext files|*.ext", "/x/", "", ""}).has_value());
        },
        "unexpected open file dialog");
}

TEST(ScriptedDialogsTest, AnAnswerLeftOverFailsTheTestAtItsEnd) {
    // The braces end the life of dialogs inside the macro, so the failure raised on its
    // destruction is caught here instead of failing this test.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.AnswerMessage(kMsgYes);
            dialogs.AnswerInput("12");
        },
        "scripted answers never used: 1 message, 1 input, 0 file");
}

TEST(ScriptedDialogsTest, ScriptedBoxesGetTheirAnswersInOrder) {
    ScriptedDialogs dialogs;
    dialogs.AnswerMessage(kMsgNo);
    // Queued behind kMsgNo, so it covers the second box, "b", which gets kMsgOK.
    dialogs.ExpectMessages(1);
    dialogs.AnswerInput("1,200");
    dialogs.AnswerFile(std::string("/x/a.Ext"));
    EXPECT_EQ(dialogs.MessageBox({"a", "A", MsgButtons::YesNo, MsgIcon::None, 1}), kMsgNo);
    EXPECT_EQ(dialogs.Message("b"), kMsgOK);
    EXPECT_EQ(dialogs.InputBox("c", "C", ""), "1,200");
    EXPECT_EQ(dialogs.SaveFile({}), std::optional<std::string>("/x/a.Ext"));
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    // Input and file dialogs are not counted among the messages. ASSERT stops the test before
    // index 1 could be read out of range.
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[1].text, "b");
}

}  // namespace
}  // namespace torvel
