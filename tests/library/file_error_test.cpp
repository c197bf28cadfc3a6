/*
 * Checks what ReportFileError shows and returns for numbered file errors. ScriptedDialogs plays
 * the user: a test first says how many messages to expect or which buttons to press, then makes
 * the call and looks at the recorded messages. The result 2 goes with an acknowledged or cancelled
 * message, 0 with a retry, and 3 with a code that shows nothing. A last test covers the
 * replacement of commas in a text.
 */
#include <gtest/gtest.h>

#include "common/scripted_dialogs.h"
#include "library/external_file.h"

namespace torvel {
namespace {

using testing::ScriptedDialogs;

// The text is the finished message, with "X.Ext" already filled in, so it has to change together
// with the name passed in the test body.
struct FileErrorCase {
    int code;
    const char* text;
};

class FileErrorMessages : public ::testing::TestWithParam<FileErrorCase> {};

TEST_P(FileErrorMessages, ShowTheirTextAndGiveUp) {
    ScriptedDialogs dialogs;
    dialogs.ExpectMessages(1);
    EXPECT_EQ(ReportFileError(dialogs, static_cast<Integer>(GetParam().code), "X.Ext"), 2);
    // Stops the test here when nothing was recorded, since the lines below index the first
    // message.
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, GetParam().text);
    EXPECT_EQ(dialogs.Messages()[0].title, "File Error");
    EXPECT_EQ(dialogs.Messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.Messages()[0].buttons, MsgButtons::OK);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FileErrorMessages,
    ::testing::Values(FileErrorCase{52, "X.Ext path or file name is illegal."},
                      FileErrorCase{53, "Cannot find X.Ext."},
                      FileErrorCase{54, "Can't open X.Ext for that type of access."},
                      FileErrorCase{55, "X.Ext is already open."},
                      FileErrorCase{57, "The disk is full."},
                      FileErrorCase{62,
                                    "X.Ext has a nonstandard end-of-file marker,or an attempt "
                                    "was made to read beyond the end-of-file marker."},
                      FileErrorCase{64, "X.Ext path or file name is illegal."},
                      FileErrorCase{71, "The disk is not ready."},
                      FileErrorCase{76, "The path for X.Ext doesn't exist."}));

TEST(ReportFileError, OffersRetryWhenTheDiskIsUnavailable) {
    ScriptedDialogs dialogs;
    // Answers are used up in the order queued: the first call gets Retry and returns 0, the second
    // gets Cancel and returns 2.
    dialogs.AnswerMessage(kMsgRetry);
    dialogs.AnswerMessage(kMsgCancel);
    EXPECT_EQ(ReportFileError(dialogs, 68, "X.Ext"), 0);
    EXPECT_EQ(ReportFileError(dialogs, 68, "X.Ext"), 2);
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[0].text, "The disk appears to be unavailable.");
    EXPECT_EQ(dialogs.Messages()[0].buttons, MsgButtons::RetryCancel);
}

TEST(ReportFileError, ShowsNothingForOtherCodes) {
    ScriptedDialogs dialogs;
    EXPECT_EQ(ReportFileError(dialogs, 75, "X.Ext"), 3);
    EXPECT_EQ(ReportFileError(dialogs, 13, "X.Ext"), 3);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(ReplaceCommasWithPeriods, ChangesEveryComma) {
    std::string text = "      94,500      95,000,";
    ReplaceCommasWithPeriods(text);
    EXPECT_EQ(text, "      94.500      95.000.");
}

}  // namespace
}  // namespace torvel
