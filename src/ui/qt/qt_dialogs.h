// Dialogs on Qt: message boxes on QMessageBox, the input box on QInputDialog, the file
// dialogs on QFileDialog. Cancel, Esc and the close box are reported as a cancel: code 2
// where the box has a Cancel button, an empty text from the input box, no path from a file
// dialog.
#pragma once

#include <QFont>
#include <QMessageBox>

#include <string>

#include "platform/dialogs.h"

namespace torvel {

// The buttons a box shows, in order, and the answer code of each.
QMessageBox::StandardButtons ButtonsFor(MsgButtons buttons);
QMessageBox::StandardButton NthButton(MsgButtons buttons, int oneBased);
QMessageBox::StandardButton EscapeButton(MsgButtons buttons);
QMessageBox::Icon IconFor(MsgIcon icon);
int AnswerCode(QMessageBox::StandardButton button);

// "Ext files (*.Ext)|*.Ext|All files (*.*)|*.*" -> "Ext files (*.Ext);;All files (*.*)".
QString FilterFor(const std::string& classicFilter);

// Texts of the program join lines with CR LF; the boxes want LF.
QString ShownText(const std::string& text);

// Every line of text wider than width pixels in font broken into lines that fit: at a blank
// where there is one, anywhere in a word longer than the line, as the classic boxes wrap.
QString WrappedText(const QString& text, const QFont& font, int width);

// The most characters of a text a message or input box shows, as many as the classic boxes
// showed, so that any text leaves the box on the screen.
inline constexpr int kBoxTextLimit = 1024;

class QtDialogs : public Dialogs {
public:
    int MessageBox(const MessageBoxRequest& request) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
};

}  // namespace torvel
