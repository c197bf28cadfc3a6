// Dialogs: the message, input and file boxes the program shows. The windows use a Qt
// implementation; tests use a scripted double that answers from a queue.
#pragma once

#include <optional>
#include <string>

namespace torvel {

// Answers with the classic codes.
enum MsgResult : int {
    kMsgOK = 1,
    kMsgCancel = 2,
    kMsgAbort = 3,
    kMsgRetry = 4,
    kMsgIgnore = 5,
    kMsgYes = 6,
    kMsgNo = 7,
};

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };

struct MessageBoxRequest {
    std::string text;
    std::string title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;  // 1 = first button, 2 = second, 3 = third
};

struct FileDialogRequest {
    std::string title;
    std::string filter;         // "Ext files (*.Ext)|*.Ext|All files (*.*)|*.*"
    std::string initialFolder;  // folder shown first
    std::string defaultName;    // file name proposed
    std::string defaultExtension;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows a message box; returns the answer code.
    virtual int MessageBox(const MessageBoxRequest& request) = 0;

    // OK box with a title: the common case.
    int Message(const std::string& text, const std::string& title = "") {
        return MessageBox({text, title, MsgButtons::OK, MsgIcon::None, 1});
    }

    // Input box; returns the typed text, empty on Cancel.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;

    // File dialogs; the chosen full path, or nothing on Cancel.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
};

}  // namespace torvel
