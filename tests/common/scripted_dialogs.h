// A Dialogs double for tests: answers from queues and records every box shown, so a test can
// assert the exact titles and texts. It is strict: a box with no answer queued for it fails
// the test that raised it, and answers still queued when the double goes away fail the test
// too, so every test that uses it checks at its end that each box it scripted was shown.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace torvel::testing {

class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum Kind { Message, Input, Open, Save } kind;
        std::string text;  // message text or input prompt
        std::string title;
        MsgButtons buttons = MsgButtons::OK;
        MsgIcon icon = MsgIcon::None;
        int defaultButton = 1;
        std::string defaultText;  // input default, or the file dialog's initial folder
        FileDialogRequest file;
    };

    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    ~ScriptedDialogs() override { CheckAllAnswersUsed(); }

    // Queue answers.
    void AnswerMessage(int code) { messageAnswers.push_back(code); }
    void AnswerInput(const std::string& text) { inputAnswers.push_back(text); }
    void AnswerFile(std::optional<std::string> path) { fileAnswers.push_back(std::move(path)); }
    // Boxes with only an OK button that the test expects, answered OK.
    void ExpectMessages(int count) {
        for (int i = 0; i < count; ++i) AnswerMessage(kMsgOK);
    }

    int MessageBox(const MessageBoxRequest& request) override {
        shown.push_back({Shown::Message,
                         request.text,
                         request.title,
                         request.buttons,
                         request.icon,
                         request.defaultButton,
                         {},
                         {}});
        return Pop(messageAnswers, EscapeAnswer(request.buttons), "message box", request.title,
                   request.text);
    }

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        shown.push_back(
            {Shown::Input, prompt, title, MsgButtons::OKCancel, MsgIcon::None, 1, defaultText, {}});
        return Pop(inputAnswers, std::string(), "input box", title, prompt);
    }

    std::optional<std::string> OpenFile(const FileDialogRequest& request) override {
        shown.push_back({Shown::Open,
                         {},
                         request.title,
                         MsgButtons::OK,
                         MsgIcon::None,
                         1,
                         request.initialFolder,
                         request});
        return Pop(fileAnswers, std::optional<std::string>(), "open file dialog", request.title,
                   request.initialFolder);
    }

    std::optional<std::string> SaveFile(const FileDialogRequest& request) override {
        shown.push_back({Shown::Save,
                         {},
                         request.title,
                         MsgButtons::OK,
                         MsgIcon::None,
                         1,
                         request.initialFolder,
                         request});
        return Pop(fileAnswers, std::optional<std::string>(), "save file dialog", request.title,
                   request.initialFolder);
    }

    // The message boxes shown, in order.
    std::vector<Shown> Messages() const {
        std::vector<Shown> out;
        for (const Shown& s : shown) {
            if (s.kind == Shown::Message) out.push_back(s);
        }
        return out;
    }

    // Finds boxes that were scripted but never came up. The reverse, a box with no answer left,
    // does not show here because the fallback covers it.
    bool AllAnswersUsed() const {
        return messageAnswers.empty() && inputAnswers.empty() && fileAnswers.empty();
    }

    // Fails the running test for every answer still queued, and forgets them.
    void CheckAllAnswersUsed() {
        // A test stopped by a fatal failure never reached the boxes it scripted.
        if (!AllAnswersUsed() && !::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "scripted answers never used: " << messageAnswers.size()
                          << " message, " << inputAnswers.size() << " input, " << fileAnswers.size()
                          << " file";
        }
        messageAnswers.clear();
        inputAnswers.clear();
        fileAnswers.clear();
    }

    std::vector<Shown> shown;
    std::deque<int> messageAnswers;
    std::deque<std::string> inputAnswers;
    std::deque<std::optional<std::string>> fileAnswers;

private:
    // What Esc or the close box answers; given to a box the test did not expect.
    static int EscapeAnswer(MsgButtons buttons) {
        switch (buttons) {
            case MsgButtons::OK:
                return kMsgOK;
            case MsgButtons::YesNo:
                return kMsgNo;
            case MsgButtons::AbortRetryIgnore:
                return kMsgAbort;
            default:
                return kMsgCancel;
        }
    }
    template <typename T>
    static T Pop(std::deque<T>& queue, T unexpected, const char* kind, const std::string& title,
                 const std::string& text) {
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected " << kind << " \"" << title << "\": " << text;
            return unexpected;
        }
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

}  // namespace torvel::testing
