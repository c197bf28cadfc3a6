// A Dialogs double for tests: answers from queues and records every box shown, so a test can
// assert the exact titles and texts. An unscripted box answers OK, an empty input (Cancel)
// or a cancelled file dialog.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace torvel::testing {

// Stands in for the real dialogs without showing anything or waiting. Each of the four overrides
// first appends what it was asked to the public list shown, then takes the oldest answer queued
// for its kind, or a fallback when that queue is empty. OpenFile and SaveFile share one queue, so
// a test must queue file answers in the order in which the dialogs will come up, whichever kind
// they are. Answers are handed over as queued, without a check against the buttons of the box.
class ScriptedDialogs : public Dialogs {
public:
    // The overrides fill this by position in a brace list, so a field added or moved here must be
    // matched in all four.
    struct Shown {
        enum Kind { Message, Input, Open, Save } kind;
        std::string text;   // message text or input prompt
        std::string title;
        MsgButtons buttons = MsgButtons::OK;
        MsgIcon icon = MsgIcon::None;
        int defaultButton = 1;
        std::string defaultText;  // input default, or the file dialog's initial folder
        FileDialogRequest file;
    };

    // Queue answers.
    void AnswerMessage(int code) { messageAnswers.push_back(code); }
    // An empty text scripts a Cancel at this place in the order.
    void AnswerInput(const std::string& text) { inputAnswers.push_back(text); }
    // nullopt scripts a cancelled dialog between answered ones, and unlike an empty queue it
    // counts in AllAnswersUsed.
    void AnswerFile(std::optional<std::string> path) { fileAnswers.push_back(std::move(path)); }

    int MessageBox(const MessageBoxRequest& request) override {
        shown.push_back({Shown::Message, request.text, request.title, request.buttons,
                         request.icon, request.defaultButton, {}, {}});
        return Pop(messageAnswers, DefaultAnswer(request.buttons));
    }

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        shown.push_back({Shown::Input, prompt, title, MsgButtons::OKCancel, MsgIcon::None, 1,
                         defaultText, {}});
        // An unscripted input does not return defaultText; a test that wants the default accepted
        // must queue it.
        return Pop(inputAnswers, std::string());
    }

    std::optional<std::string> OpenFile(const FileDialogRequest& request) override {
        shown.push_back({Shown::Open, {}, request.title, MsgButtons::OK, MsgIcon::None, 1,
                         request.initialFolder, request});
        return Pop(fileAnswers, std::optional<std::string>());
    }

    std::optional<std::string> SaveFile(const FileDialogRequest& request) override {
        shown.push_back({Shown::Save, {}, request.title, MsgButtons::OK, MsgIcon::None, 1,
                         request.initialFolder, request});
        return Pop(fileAnswers, std::optional<std::string>());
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

    std::vector<Shown> shown;
    std::deque<int> messageAnswers;
    std::deque<std::string> inputAnswers;
    std::deque<std::optional<std::string>> fileAnswers;

private:
    static int DefaultAnswer(MsgButtons buttons) {
        switch (buttons) {
            case MsgButtons::YesNo:
            case MsgButtons::YesNoCancel: return kMsgYes;
            // Cancel and Abort instead of Retry, so code that repeats on Retry is not kept going
            // by the fallback.
            case MsgButtons::RetryCancel: return kMsgCancel;
            case MsgButtons::AbortRetryIgnore: return kMsgAbort;
            default: return kMsgOK;
        }
    }
    template <typename T>
    static T Pop(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        // The value must be moved out first, as pop_front destroys the element.
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

}  // namespace torvel::testing
