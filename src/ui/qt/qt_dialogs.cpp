/*
 * Shows the program's message, input and file dialogs with Qt widgets. Each call builds its dialog
 * over the active window, runs it with exec and turns the result into the caller's terms: an
 * answer code, a text or an optional path. ButtonList alone fixes which buttons a set holds and in
 * what order, so the buttons shown and the numbered default agree. Since exec runs an event loop
 * of its own, other handlers of the program can run before a call returns.
 */
#include "ui/qt/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace torvel {

namespace {

using Button = QMessageBox::StandardButton;

// A list and not a flag set, because NthButton counts positions and flags have no order.
QList<Button> ButtonList(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK:
            return {QMessageBox::Ok};
        case MsgButtons::OKCancel:
            return {QMessageBox::Ok, QMessageBox::Cancel};
        case MsgButtons::AbortRetryIgnore:
            return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
        case MsgButtons::YesNoCancel:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case MsgButtons::YesNo:
            return {QMessageBox::Yes, QMessageBox::No};
        case MsgButtons::RetryCancel:
            return {QMessageBox::Retry, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

// Null when no window of the program is active; the dialog then has no parent.
QWidget* BoxParent() {
    return QApplication::activeWindow();
}

// Texts wrap at about 60 characters in an input box and 80 in a message box, the lines of the
// classic boxes, and never wider than the screen less the box's edges, icon and buttons.
constexpr int kPromptCharacters = 60;
constexpr int kMessageCharacters = 80;
constexpr int kBoxEdgePixels = 200;

// With an average character width of 7 pixels, 80 characters want 560. A screen 1920 wide allows
// 1720, so 560 stands; one 700 wide allows 500, which wins. The lower bound of 1 keeps the width
// positive on a screen narrower than the edge allowance.
int TextWidth(const QWidget& box, int characters) {
    const int wanted = characters * QFontMetrics(box.font()).averageCharWidth();
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!screen) return wanted;
    return std::max(1, std::min(wanted, screen->availableGeometry().width() - kBoxEdgePixels));
}

QString WithoutTrailingBlanks(QString text) {
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

}  // namespace

QMessageBox::StandardButtons ButtonsFor(MsgButtons buttons) {
    QMessageBox::StandardButtons set;
    for (Button button : ButtonList(buttons)) set |= button;
    return set;
}

// For YesNoCancel, 2 gives No; 0 or 4 lies outside the list and gives the first button, Yes. The
// result is therefore a button the box really has.
QMessageBox::StandardButton NthButton(MsgButtons buttons, int oneBased) {
    const QList<Button> list = ButtonList(buttons);
    if (oneBased < 1 || oneBased > list.size()) return list.front();
    return list.at(oneBased - 1);
}

// The button that closing the box without a choice stands for. The default case serves the sets
// that contain Cancel; the others need a button of their own, since they have none.
QMessageBox::StandardButton EscapeButton(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK:
            return QMessageBox::Ok;
        case MsgButtons::YesNo:
            return QMessageBox::No;
        case MsgButtons::AbortRetryIgnore:
            return QMessageBox::Abort;
        default:
            return QMessageBox::Cancel;
    }
}

QMessageBox::Icon IconFor(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None:
            return QMessageBox::NoIcon;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

int AnswerCode(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok:
            return kMsgOK;
        case QMessageBox::Cancel:
            return kMsgCancel;
        case QMessageBox::Abort:
            return kMsgAbort;
        case QMessageBox::Retry:
            return kMsgRetry;
        case QMessageBox::Ignore:
            return kMsgIgnore;
        case QMessageBox::Yes:
            return kMsgYes;
        case QMessageBox::No:
            return kMsgNo;
        default:
            return kMsgCancel;
    }
}

// Turns "Text|*.txt;*.csv|All|*.*" into "Text (*.txt *.csv);;All (*.*)". Descriptions and patterns
// are read in pairs, so a last description without a pattern is dropped, and an empty filter gives
// an empty result.
QString FilterFor(const std::string& classicFilter) {
    const QStringList parts = QString::fromStdString(classicFilter).split(QChar('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QChar(';'), QChar(' '));
        filters << parts.at(i).trimmed() + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return filters.join(QStringLiteral(";;"));
}

QString ShownText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // The pairs go first: replacing single carriage returns before them would turn each "\r\n"
    // into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

// Each line of the text is wrapped by itself, so the breaks and empty lines already in it survive.
// A word is split only when it doesn't fit on a line alone.
QString WrappedText(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList lines;
    for (const QString& line : text.split(QChar('\n'))) {
        if (metrics.horizontalAdvance(line) <= width) {
            lines << line;
            continue;
        }
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            // Setting the width is what lays the piece out; its start and length mean nothing
            // before that. An invalid piece marks the end of the line's text.
            piece.setLineWidth(width);
            // The blanks at a break belong to the piece before it and are cut here; a line that
            // fits whole keeps its own.
            lines << WithoutTrailingBlanks(line.mid(piece.textStart(), piece.textLength()));
        }
        layout.endLayout();
    }
    return lines.join(QChar('\n'));
}

int QtDialogs::MessageBox(const MessageBoxRequest& request) {
    QMessageBox box(IconFor(request.icon), QString::fromStdString(request.title), QString(),
                    ButtonsFor(request.buttons), BoxParent());
    // Set only now, because the wrapping needs the font and screen of the finished box. The limit
    // is applied before wrapping, so the added breaks don't count towards it.
    box.setText(WrappedText(ShownText(request.text).left(kBoxTextLimit), box.font(),
                            TextWidth(box, kMessageCharacters)));
    // Without this Qt may take a text containing tags for rich text and not show it as written.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(NthButton(request.buttons, request.defaultButton));
    box.setEscapeButton(EscapeButton(request.buttons));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // No button was recorded, so the answer is the one the escape button would give.
    if (!clicked) return AnswerCode(EscapeButton(request.buttons));
    return AnswerCode(box.standardButton(clicked));
}

// Cancel gives an empty string, just as OK on an empty field does; the caller can't tell them
// apart.
std::string QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText) {
    QInputDialog dialog(BoxParent());
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(WrappedText(ShownText(prompt).left(kBoxTextLimit), dialog.font(),
                                    TextWidth(dialog, kPromptCharacters)));
    dialog.setTextValue(QString::fromStdString(defaultText));
    if (dialog.exec() != QDialog::Accepted) return std::string();
    return dialog.textValue().toStdString();
}

static std::optional<std::string> RunFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(BoxParent(), QString::fromStdString(request.title),
                       QString::fromStdString(request.initialFolder), FilterFor(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that doesn't exist yet; opening accepts only one that does.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultName.empty())
        dialog.selectFile(QString::fromStdString(request.defaultName));
    if (!request.defaultExtension.empty()) {
        // Qt appends this suffix to a name typed without an extension.
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Both file modes select a single file, so the first is the only one.
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& request) {
    return RunFileDialog(request, false);
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& request) {
    return RunFileDialog(request, true);
}

}  // namespace torvel
