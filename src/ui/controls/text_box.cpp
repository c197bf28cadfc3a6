/*
 * Keeps a text box's content in text_ and passes it between the program and a single-line or
 * multi-line Qt editor. SetText stores the text and ShowText copies it to the widget, at once or,
 * for a hidden multi-line box, when it is shown. Edits come back through the textChanged signal to
 * UserEdited, which ignores changes made by ShowText itself. Left-button releases inside the
 * editor run the click handler.
 */
#include "ui/controls/text_box.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "ui/controls/handler.h"

namespace torvel {

class TextBoxAccess {
public:
    static void Clicked(TextBox& box) { box.Clicked(); }
    static void Edited(TextBox& box) { box.UserEdited(); }
    static void Shown(TextBox& box) { box.ShowText(); }
};

namespace {

class LineEdit : public QLineEdit {
public:
    LineEdit(QWidget* parent, TextBox& box) : QLineEdit(parent), box_(box) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            TextBoxAccess::Clicked(box_);
        }
    }

private:
    TextBox& box_;
};

class PlainEdit : public QPlainTextEdit {
public:
    PlainEdit(QWidget* parent, TextBox& box) : QPlainTextEdit(parent), box_(box) {}

protected:
    void showEvent(QShowEvent* event) override {
        // Fills in text set while the widget was hidden, before its first paint.
        TextBoxAccess::Shown(box_);
        QPlainTextEdit::showEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QPlainTextEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton &&
            viewport()->rect().contains(event->position().toPoint())) {
            TextBoxAccess::Clicked(box_);
        }
    }

private:
    TextBox& box_;
};

QWidget* MakeEdit(QWidget* parent, TextBox& box, TextBox::Kind kind) {
    if (kind == TextBox::Kind::MultiLine) {
        auto* edit = new PlainEdit(parent, box);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        return edit;
    }
    return new LineEdit(parent, box);
}

// The widgets show LF; the text held keeps CR LF.
QString ToShown(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // Pairs go first; replacing single CRs first would turn one CR LF into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

}  // namespace

// The editor gets a reference to this box before the box is built, so the editor constructors only
// store it.
TextBox::TextBox(Container& container, double left, double top, double width, double height,
                 Kind kind)
    : Control(container, MakeEdit(ParentOf(container), *this, kind)), kind_(kind) {
    Move(left, top, width, height);
    if (kind_ == Kind::MultiLine) {
        auto* edit = static_cast<QPlainTextEdit*>(Widget());
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { UserEdited(); });
    } else {
        auto* edit = static_cast<QLineEdit*>(Widget());
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { UserEdited(); });
    }
}

void TextBox::SetText(const std::string& text) {
    text_ = text;
    unshown_ = true;
    if (kind_ == Kind::SingleLine || Widget()->isVisible()) ShowText();
}

void TextBox::ShowText() {
    // Showing the widget again without a new text must not call setPlainText, which would reset
    // the cursor and the undo history.
    if (!unshown_) return;
    unshown_ = false;
    // The setters below emit textChanged synchronously. Without this flag UserEdited would read
    // the text back and could change the line endings held in text_.
    setting_ = true;
    if (kind_ == Kind::MultiLine) {
        static_cast<QPlainTextEdit*>(Widget())->setPlainText(ToShown(text_));
    } else {
        static_cast<QLineEdit*>(Widget())->setText(QString::fromStdString(text_));
    }
    setting_ = false;
}

void TextBox::SetLocked(bool locked) {
    locked_ = locked;
    if (kind_ == Kind::MultiLine) {
        static_cast<QPlainTextEdit*>(Widget())->setReadOnly(locked);
    } else {
        static_cast<QLineEdit*>(Widget())->setReadOnly(locked);
    }
}

void TextBox::UserEdited() {
    if (setting_) return;
    if (kind_ == Kind::MultiLine) {
        QString shown = static_cast<QPlainTextEdit*>(Widget())->toPlainText();
        // Each LF becomes CR LF again: "a\r\nb" is shown as "a\nb", and typing c at the end stores
        // "a\r\nbc".
        shown.replace(QChar('\n'), QStringLiteral("\r\n"));
        text_ = shown.toStdString();
    } else {
        text_ = static_cast<QLineEdit*>(Widget())->text().toStdString();
    }
}

void TextBox::Clicked() {
    if (onClick_) RunHandler(Widget(), onClick_);
}

}  // namespace torvel
