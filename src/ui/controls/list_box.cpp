/*
 * Shows rows of text in a Qt list and keeps the selected row in index_, apart from Qt's own
 * selection. A selection by the user arrives by signal and goes to Changed. SetListIndex calls
 * Changed at once and leaves the widget to ApplyLook. Methods that alter the rows or use the
 * scroll position call System().Apply() first, so that no queued selection is left behind. Where
 * the code itself moves Qt's selection, the list's signals are blocked.
 */
#include "ui/controls/list_box.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

#include "ui/controls/handler.h"
#include "ui/controls/kept_looks.h"
#include "ui/controls/twips.h"
#include "ui/controls/window_system.h"

namespace torvel {

namespace {

// The classic row height: the font size in twips x 1.17, to the nearest twip.
int RowPixels(const QFont& font) {
    // An 8 point font gives 160 x 1.17 = 187.2, so 187 twips. A font sized in pixels reports -1
    // points, and the max then keeps the row one pixel high.
    return std::max(1, TwipsToPixelsY(std::round(font.pointSizeF() * 20 * 1.17)));
}

class RowDelegate : public LookKeepingDelegate {
public:
    using LookKeepingDelegate::LookKeepingDelegate;
    int rowPixels = 13;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(rowPixels);
        return size;
    }
};

class ListWidget : public QListWidget {
public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent) {}
    MouseHandler onMouseDown;
    RowDelegate* delegate = nullptr;

protected:
    // The handler runs for any button and before Qt selects, so during a left press it still sees
    // the previously selected row.
    void mousePressEvent(QMouseEvent* event) override {
        if (onMouseDown) {
            const QPointF at = event->position();
            RunHandler(this, [&] {
                onMouseDown(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
                            at.x() * TwipsPerPixelX(), at.y() * TwipsPerPixelY());
            });
        }
        // Only the left button selects a row, as in the classic list.
        if (event->button() == Qt::LeftButton) QListWidget::mousePressEvent(event);
    }
    void changeEvent(QEvent* event) override {
        QListWidget::changeEvent(event);
        // The delegate is null until the ListBox constructor sets it. Qt keeps the row sizes it
        // has laid out, so a new rowPixels needs a fresh layout to show.
        if (event->type() == QEvent::FontChange && delegate) {
            delegate->rowPixels = RowPixels(font());
            doItemsLayout();
        }
    }
};

ListWidget* AsList(QWidget* widget) {
    return static_cast<ListWidget*>(widget);
}

}  // namespace

ListBox::ListBox(Container& container, double left, double top, double width, double height)
    : Control(container, new ListWidget(ParentOf(container))) {
    ListWidget* list = AsList(Widget());
    list->delegate = new RowDelegate(list);
    list->setItemDelegate(list->delegate);
    list->setVerticalScrollBar(new LookKeepingScrollBar(Qt::Vertical, list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling by item makes the scroll bar's value a row number, which TopIndex and SetTopIndex
    // rely on.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets Qt measure one row for all of them, which holds because the delegate gives every row
    // the same height.
    list->setUniformItemSizes(true);
    UpdateRowHeight();
    Move(left, top, width, height);
    // The selection, not Qt's current row (which focus alone moves), is the list's row.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, list] {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        Changed(selected.isEmpty() ? -1 : list->row(selected.front()));
    });
}

void ListBox::UpdateRowHeight() {
    ListWidget* list = AsList(Widget());
    list->delegate->rowPixels = RowPixels(list->font());
}

void ListBox::AddItem(const std::string& text) {
    System().Apply();
    AsList(Widget())->addItem(QString::fromStdString(text));
}

// With row 3 selected, removing row 1 leaves index_ at 2, and removing row 3 leaves it at -1.
// Neither runs the click handler. A row out of range is ignored.
void ListBox::RemoveItem(int row) {
    System().Apply();
    ListWidget* list = AsList(Widget());
    if (row < 0 || row >= list->count()) return;
    {
        // Qt may move its selection to a neighbour when the selected row goes; unblocked, that
        // would reach Changed as a choice by the user.
        const QSignalBlocker blocker(list);
        delete list->takeItem(row);
    }
    // The classic list drops the selection of a removed row, and moves it up with the rows.
    if (row == index_) {
        index_ = -1;
        const QSignalBlocker blocker(list);
        list->clearSelection();
    } else if (row < index_) {
        --index_;
    }
}

void ListBox::Clear() {
    System().Apply();
    ListWidget* list = AsList(Widget());
    const QSignalBlocker blocker(list);
    list->clear();
    index_ = -1;
}

int ListBox::ListCount() const {
    return AsList(Widget())->count();
}

std::string ListBox::List(int row) const {
    // item gives null for a row out of range, -1 included, which then reads as an empty string.
    const QListWidgetItem* item = AsList(Widget())->item(row);
    return item ? item->text().toStdString() : std::string();
}

void ListBox::SetListIndex(int row) {
    // A row out of range clears the selection instead of being ignored.
    if (row < -1 || row >= ListCount()) row = -1;
    if (row == index_) return;
    // Queued before Changed, because the click handler may call AddItem or TopIndex, whose Apply
    // must already find this selection.
    System().Add(*this);
    Changed(row);
}

void ListBox::ApplyLook() {
    Control::ApplyLook();
    ListWidget* list = AsList(Widget());
    const QList<QListWidgetItem*> selected = list->selectedItems();
    const int shown = selected.isEmpty() ? -1 : list->row(selected.front());
    if (shown == index_) return;
    const QSignalBlocker blocker(list);
    if (index_ < 0) {
        list->clearSelection();
    } else {
        // This also makes the row current, which can scroll the list to it.
        list->setCurrentRow(index_);
    }
}

std::string ListBox::Text() const {
    return index_ >= 0 ? List(index_) : std::string();
}

int ListBox::TopIndex() const {
    System().Apply();
    return AsList(Widget())->verticalScrollBar()->value();
}

void ListBox::SetTopIndex(int row) {
    // A selection still queued could scroll the list when applied later and undo the position set
    // here.
    System().Apply();
    AsList(Widget())->verticalScrollBar()->setValue(row);
}

double ListBox::RowHeight() const {
    // Converted back from whole pixels, so it is the height rows really have, not the exact
    // product of the rule.
    return PixelsToTwipsY(AsList(Widget())->delegate->rowPixels);
}

void ListBox::OnMouseDown(MouseHandler handler) {
    AsList(Widget())->onMouseDown = std::move(handler);
}

// index_ is set before the handler runs, so the handler reads the new row, and setting that same
// row again from inside it ends here. Losing the selection (-1) runs the handler too.
void ListBox::Changed(int row) {
    if (row == index_) return;
    index_ = row;
    if (onClick_) RunHandler(Widget(), onClick_);
}

}  // namespace torvel
