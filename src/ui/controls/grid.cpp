/*
 * Keeps a grid of text cells and shows it through a Qt widget that holds an image of what it last
 * painted. Changes to texts, sizes or the current cell move a generation number on and ask for one
 * repaint at a time. Texts may also be left to a writer, which runs when such a cell is next used,
 * when the grid is resized or before it is painted. The paint event writes these texts first, then
 * compares the shown cells with those in the image and redraws the ones that differ. A mouse press
 * is turned into a cell and moves the current cell before its handler runs; a click follows on the
 * release.
 */
#include "ui/controls/grid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/controls/handler.h"
#include "ui/controls/kept_looks.h"
#include "ui/controls/twips.h"
#include "ui/controls/window_system.h"

namespace torvel {

// The widget keeps the picture of the grid it painted last and paints again only the cells
// that look different now: a grid refilled for every aircraft of a batch changes a few cells
// between two repaints, and painting all the others again (Qt lays out every text anew, and
// hands the tall fills to pooled threads) costs a repaint far more than the changes do.
class GridWidget : public QWidget {
public:
    GridWidget(QWidget* parent, Grid& grid) : QWidget(parent), grid_(grid) {
        setFocusPolicy(Qt::StrongFocus);
        // Qt does not clear the background before a paint, so paintEvent must cover the whole
        // widget, which it does by drawing a picture of the widget's full size.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // The grid's own members exist: the widget is shown while the grid is being made.
    bool gridReady = false;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override {
        // CellAt stands first so that the pressed cell is stored whichever button it was; only a
        // left press on a cell arms the click. The release uses this stored cell, even if the
        // pointer has moved to another one since.
        pressed_ = grid_.CellAt(static_cast<int>(event->position().x()),
                                static_cast<int>(event->position().y()), pressRow_, pressCol_) &&
                   event->button() == Qt::LeftButton;
        grid_.Pressed(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
                      static_cast<int>(event->position().x()),
                      static_cast<int>(event->position().y()), false);
    }
    // A grid without a double-click handler takes the second press as a press of its own.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (!grid_.onDblClick_) {
            mousePressEvent(event);
            return;
        }
        // The release that ends a double click finds nothing armed, so no second click follows it.
        pressed_ = false;
        grid_.Pressed(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
                      static_cast<int>(event->position().x()),
                      static_cast<int>(event->position().y()), true);
    }
    void wheelEvent(QWheelEvent* event) override {
        if (grid_.scrollBar_ && grid_.scrollBar_->isVisible()) {
            // The bar turns the wheel into a new value, which comes back to the grid through
            // valueChanged and SetTopRow.
            QApplication::sendEvent(grid_.scrollBar_, event);
        } else {
            QWidget::wheelEvent(event);
        }
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // gridReady has to be tested first: the widget is created before the grid's own members,
        // so until the grid's constructor has ended scrollBar_ may hold no value yet.
        if (gridReady && grid_.scrollBar_) grid_.LayOutScrollBar();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!pressed_ || event->button() != Qt::LeftButton) return;
        // Cleared before Clicked, so a release that arrives while the click handler is still
        // running does not click again.
        pressed_ = false;
        grid_.Clicked(pressRow_, pressCol_);
    }

private:
    // What the whole picture depends on: when any of it changes, all of it is painted anew.
    struct Look {
        QSize size;
        qreal pixelRatio = 0;
        int dpiX = 0, dpiY = 0;
        QFont font;
        std::array<QRgb, 7> colours{};
        // Only the places of the shown cells, not their row numbers: scrolling among rows of equal
        // height leaves the look equal, and just the cells whose text or state differs are painted
        // again.
        std::vector<QRect> cells;
        bool operator==(const Look& other) const {
            // The font comes last because comparing it in full costs most; isCopyOf settles the
            // usual case of an unchanged shared font.
            return size == other.size && pixelRatio == other.pixelRatio && dpiX == other.dpiX &&
                   dpiY == other.dpiY && colours == other.colours && cells == other.cells &&
                   (font.isCopyOf(other.font) || font == other.font);
        }
    };
    // What one cell shows.
    struct CellLook {
        std::string text;
        Grid::Alignment alignment;
        bool fixed;
        bool focus;
        bool operator==(const CellLook&) const = default;
    };
    Look CurrentLook() const;
    CellLook CurrentCellLook(int row, int col) const;
    void PaintFrame(QPainter& painter);
    void PaintCell(QPainter& painter, const CellLook& look, const QRect& cell);

    Grid& grid_;
    bool pressed_ = false;
    int pressRow_ = 0, pressCol_ = 0;
    QImage picture_;
    Look painted_;
    std::vector<CellLook> paintedCells_;  // row by row, as painted_.cells
};

static Qt::Alignment QtAlignment(Grid::Alignment alignment) {
    switch (alignment) {
        case Grid::Alignment::LeftTop:
            return Qt::AlignLeft | Qt::AlignTop;
        case Grid::Alignment::LeftCenter:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Grid::Alignment::LeftBottom:
            return Qt::AlignLeft | Qt::AlignBottom;
        case Grid::Alignment::CenterTop:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Grid::Alignment::CenterCenter:
            return Qt::AlignCenter;
        case Grid::Alignment::CenterBottom:
            return Qt::AlignHCenter | Qt::AlignBottom;
        case Grid::Alignment::RightTop:
            return Qt::AlignRight | Qt::AlignTop;
        case Grid::Alignment::RightCenter:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Grid::Alignment::RightBottom:
            return Qt::AlignRight | Qt::AlignBottom;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

GridWidget::Look GridWidget::CurrentLook() const {
    Look look;
    look.size = size();
    look.pixelRatio = devicePixelRatioF();
    look.dpiX = logicalDpiX();
    look.dpiY = logicalDpiY();
    look.font = font();
    const QPalette& p = palette();
    // These are all the palette roles that PaintFrame and PaintCell use. A role newly used there
    // must be added here, or a change of its colour would leave the old picture standing.
    look.colours = {p.color(QPalette::Button).rgba(), p.color(QPalette::Base).rgba(),
                    p.color(QPalette::Mid).rgba(),    p.color(QPalette::Text).rgba(),
                    p.color(QPalette::Dark).rgba(),   p.color(QPalette::Shadow).rgba(),
                    p.color(QPalette::Light).rgba()};
    // The rectangles are listed in the order in which paintEvent walks the cells, so one running
    // index serves both.
    int y = Grid::kBorderPixels;
    for (int r : grid_.ShownRows(height())) {
        const int h = grid_.RowPixels(r);
        int x = Grid::kBorderPixels;
        for (int c = 0; c < grid_.cols_; ++c) {
            const int w = grid_.ColPixels(c);
            look.cells.emplace_back(x, y, w, h);
            x += w;
        }
        y += h;
    }
    return look;
}

GridWidget::CellLook GridWidget::CurrentCellLook(int row, int col) const {
    const bool fixed = row < grid_.fixedRows_ || col < grid_.fixedCols_;
    // A fixed cell never shows the focus rectangle, even when a click has made it the current
    // cell.
    const bool focus =
        grid_.focusRect_ && hasFocus() && row == grid_.row_ && col == grid_.col_ && !fixed;
    // The fixed rows win where they cross the fixed columns; a fixed column below them is aligned
    // like any other column.
    const Grid::Alignment alignment =
        row < grid_.fixedRows_ ? grid_.FixedAlignment(col) : grid_.ColAlignment(col);
    // Reads the stored text without writing pending cells; paintEvent has written them before it
    // asks for any cell's look.
    return {grid_.cells_[row][col].text, alignment, fixed, focus};
}

void GridWidget::PaintFrame(QPainter& painter) {
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, height() - 2, width() - 2, height() - 2);
    painter.drawLine(width() - 2, 1, width() - 2, height() - 2);
}

// Fills the whole rectangle and stays within it, so one cell can be painted over its old look
// without touching its neighbours. For a cell at x 2 that is 64 pixels wide, the grid line is at x
// 65, the text is clipped to 2 to 64 and the focus rectangle runs from 3 to 64.
void GridWidget::PaintCell(QPainter& painter, const CellLook& look, const QRect& cell) {
    painter.fillRect(
        cell, look.fixed ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    painter.setPen(palette().color(QPalette::Text));
    // Blanks in a cell are kept: right-justified numbers line up.
    const QRect inner = cell.adjusted(2, 1, -3, -2);
    painter.save();
    painter.setClipRect(cell.adjusted(0, 0, -1, -1));
    // A text of several lines (CR LF between them) shows them all.
    QString text = QString::fromStdString(look.text);
    const bool lines = text.contains(QLatin1Char('\n'));
    if (lines) text.remove(QLatin1Char('\r'));
    painter.drawText(inner, QtAlignment(look.alignment) | (lines ? 0 : Qt::TextSingleLine), text);
    painter.restore();
    if (look.focus) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}

void GridWidget::paintEvent(QPaintEvent*) {
    grid_.WritePending();
    // Cleared only after the pending writes: while the flag is set, their changes ask for no
    // further repaint, as this one shows them. Later changes can ask again.
    grid_.repaintAsked_ = false;
    Look look = CurrentLook();
    const bool whole = picture_.isNull() || !(look == painted_);
    QPainter target(this);
    if (whole) {
        picture_ = BlankImage(target, *this, look.size, palette().color(QPalette::Dark));
        painted_ = std::move(look);
        // With no painted cells on record, the loop below paints every shown cell and appends its
        // look.
        paintedCells_.clear();
    }
    {
        // The block ends this painter before the picture is drawn on the widget.
        QPainter painter(&picture_);
        painter.setFont(font());
        if (whole) PaintFrame(painter);
        // Counts shown cells, not grid rows: with 4 columns, column 1 of the second shown row is 1
        // * 4 + 1 = 5, whatever its row number. If the picture was kept, the looks were equal, so
        // painted_.cells still has the right places.
        std::size_t k = 0;
        for (int r : grid_.ShownRows(height())) {
            for (int c = 0; c < grid_.cols_; ++c, ++k) {
                CellLook cell = CurrentCellLook(r, c);
                if (k < paintedCells_.size() && paintedCells_[k] == cell) continue;
                PaintCell(painter, cell, painted_.cells[k]);
                if (k < paintedCells_.size()) {
                    paintedCells_[k] = std::move(cell);
                } else {
                    paintedCells_.push_back(std::move(cell));
                }
            }
        }
    }
    target.drawImage(0, 0, picture_);
}

Grid::Grid(Container& container, double left, double top, double width, double height)
    : Control(container, new GridWidget(ParentOf(container), *this)) {
    const QFontMetrics metrics(Widget()->font());
    // The 3 pixels are what PaintCell takes off a cell's height around the text, 1 above and 2
    // below. Both defaults must be set before Resize, which gives them to the new rows and
    // columns.
    defaultRowHeight_ = PixelsToTwipsY(metrics.height() + 3);
    defaultColWidth_ = 960;
    Move(left, top, width, height);
    Resize(2, 2);
    fixedRows_ = 1;
    fixedCols_ = 1;
    static_cast<GridWidget*>(Widget())->gridReady = true;
}

void Grid::Resize(int rows, int cols) {
    // The layout sets the sizes at every refill; the same size changes nothing.
    if (std::max(0, rows) == rows_ && std::max(0, cols) == cols_) return;
    // Pending cells are marked by row * cols_ + col, so they must be written while the old counts
    // hold: index 5 is row 1, column 2 with 3 columns, but row 1, column 1 with 4.
    WritePending();
    rows_ = std::max(0, rows);
    cols_ = std::max(0, cols);
    cells_.resize(rows_);
    for (auto& line : cells_) line.resize(cols_);
    rowHeights_.resize(rows_, defaultRowHeight_);
    colWidths_.resize(cols_, defaultColWidth_);
    alignments_.resize(cols_, Alignment::LeftCenter);
    fixedAlignments_.resize(cols_, -1);
    // The current cell is pulled back to the last row and column left: row 5 becomes 2 in a grid
    // cut to 3 rows, and 0 in an empty one.
    row_ = std::min(row_, std::max(0, rows_ - 1));
    col_ = std::min(col_, std::max(0, cols_ - 1));
    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, cols_);
    // Comes after fixedRows_ has been fitted, because the bar's range starts there.
    if (scrollBar_) LayOutScrollBar();
    Changed();
}

void Grid::SetRows(int rows) {
    Resize(rows, cols_);
}
void Grid::SetCols(int cols) {
    Resize(rows_, cols);
}
void Grid::SetFixedRows(int rows) {
    fixedRows_ = std::clamp(rows, 0, rows_);
    if (scrollBar_) LayOutScrollBar();
    Changed();
}
void Grid::SetFixedCols(int cols) {
    fixedCols_ = std::clamp(cols, 0, cols_);
    Changed();
}

std::string Grid::TextMatrix(int row, int col) const {
    WritePending(row, col);
    return cells_.at(row).at(col).text;
}

void Grid::SetTextMatrix(int row, int col, const std::string& text) {
    // A cell still pending is written first, or the older write would later replace the text set
    // here. A writer that comes through here finds its own cell no longer marked, so it does not
    // call itself again.
    WritePending(row, col);
    std::string& cell = cells_.at(row).at(col).text;
    if (cell == text) return;
    cell = text;
    Changed();
}

double Grid::ColWidth(int col) const {
    return colWidths_.at(col);
}
void Grid::SetColWidth(int col, double twips) {
    double& width = colWidths_.at(col);
    // Negative widths count as 0. The scroll bar needs no new layout, as its range depends on row
    // heights alone.
    if (width == std::max(0.0, twips)) return;
    width = std::max(0.0, twips);
    Changed();
}
double Grid::RowHeight(int row) const {
    return rowHeights_.at(row);
}
void Grid::SetRowHeight(int row, double twips) {
    double& height = rowHeights_.at(row);
    if (height == std::max(0.0, twips)) return;
    height = std::max(0.0, twips);
    if (scrollBar_) LayOutScrollBar();
    Changed();
}

double Grid::ColPos(int col) const {
    double pos = 0;
    for (int c = 0; c < col; ++c) pos += colWidths_.at(c);
    return pos;
}

double Grid::RowPos(int row) const {
    double pos = 0;
    for (int r = 0; r < row; ++r) pos += rowHeights_.at(r);
    return pos;
}

int Grid::ColPixels(int col) const {
    // The difference of two converted edges, not the converted width, so rounding does not add up:
    // two columns of 100 twips get P(100) - P(0) and P(200) - P(100) pixels, together exactly
    // P(200) - P(0). Neighbours meet without gap or overlap.
    return TwipsToPixelsX(ColPos(col) + colWidths_[col]) - TwipsToPixelsX(ColPos(col));
}

int Grid::RowPixels(int row) const {
    return TwipsToPixelsY(RowPos(row) + rowHeights_[row]) - TwipsToPixelsY(RowPos(row));
}

Grid::Alignment Grid::ColAlignment(int col) const {
    return alignments_.at(col);
}
void Grid::SetColAlignment(int col, Alignment alignment) {
    if (alignments_.at(col) == alignment) return;
    alignments_.at(col) = alignment;
    Changed();
}

Grid::Alignment Grid::FixedAlignment(int col) const {
    const int fixed = fixedAlignments_.at(col);
    // While unset, the fixed rows follow later changes of the column's alignment too.
    return fixed < 0 ? ColAlignment(col) : static_cast<Alignment>(fixed);
}

void Grid::SetFixedAlignment(int col, Alignment alignment) {
    fixedAlignments_.at(col) = static_cast<int>(alignment);
    Changed();
}

void Grid::SetFocusRect(bool shown) {
    focusRect_ = shown;
    Changed();
}

void Grid::SetRow(int row) {
    if (row >= 0 && row < rows_) row_ = row;
    Changed();
}
void Grid::SetCol(int col) {
    if (col >= 0 && col < cols_) col_ = col;
    Changed();
}

void Grid::WriteLater(const std::vector<std::pair<int, int>>& cells, CellWriter write) {
    std::vector<char> mask(static_cast<std::size_t>(rows_) * cols_, 0);
    int count = 0;
    for (const auto& [row, col] : cells) {
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
            // A cell the grid does not have: the cells are written now, and that one fails as
            // writing it does.
            WritePending();
            for (const auto& [r, c] : cells) write(r, c);
            return;
        }
        char& pending = mask[static_cast<std::size_t>(row) * cols_ + col];
        // A cell listed twice counts once. In a grid of 3 columns, (0,1), (1,2) and (0,1) again
        // mark indices 1 and 5 and give a count of 2.
        count += pending == 0;
        pending = 1;
    }
    // The older write may be dropped only if the new one sets every cell it still owes. With 1 and
    // 5 pending, a new list of 1, 5 and 7 replaces it, while a list of 1 and 7 makes it run first,
    // or cell 5 would be lost. Both masks have the same size because Resize writes pending cells
    // before the counts change.
    if (pendingWrite_) {
        bool covers = true;
        for (std::size_t k = 0; k < mask.size() && covers; ++k)
            covers = mask[k] || !pendingCells_[k];
        if (!covers) RunPendingWrite();
    }
    // An empty list covers no pending cell, so any older write has already run by now.
    if (count == 0) {
        pendingWrite_ = nullptr;
        return;
    }
    pendingWrite_ = std::move(write);
    pendingCells_ = std::move(mask);
    pendingCount_ = count;
    System().Add(*this);
}

void Grid::WritePending(int row, int col) const {
    if (!pendingWrite_) return;
    // Outside the cells, at() below throws as it did; the pending cells are written first.
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
        WritePending();
        return;
    }
    // Reading a text is const for callers, yet it may have to store the text first.
    Grid& grid = const_cast<Grid&>(*this);
    char& pending = grid.pendingCells_[static_cast<std::size_t>(row) * cols_ + col];
    if (!pending) return;
    // The mark is cleared before the writer runs, because the writer sets the text through the
    // grid and would otherwise be sent back here for the same cell.
    pending = 0;
    if (--grid.pendingCount_ > 0) {
        grid.pendingWrite_(row, col);
        return;
    }
    // For the last cell the writer is moved out first: the grid then has nothing pending during
    // the call, and the function lives on in the local until it returns.
    const CellWriter write = std::move(grid.pendingWrite_);
    grid.pendingWrite_ = nullptr;
    write(row, col);
}

void Grid::RunPendingWrite() {
    // All pending state is taken out of the grid before the first write, so the texts set by the
    // writer find nothing pending. The explicit null is needed because a moved-from std::function
    // may still hold something.
    const CellWriter write = std::move(pendingWrite_);
    pendingWrite_ = nullptr;
    pendingCount_ = 0;
    const std::vector<char> cells = std::move(pendingCells_);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (cells[k]) write(static_cast<int>(k) / cols_, static_cast<int>(k) % cols_);
    }
}

void Grid::ApplyLook() {
    WritePending();
    Control::ApplyLook();
}

void Grid::SetRedraw(bool redraw) {
    redraw_ = redraw;
    AskRepaint();
}

void Grid::Changed() {
    // Counted even while drawing is suspended, so the generation does not depend on the Redraw
    // switch.
    ++generation_;
    AskRepaint();
}

// A grid filled cell by cell asks Qt once for the repaint that shows them all.
void Grid::AskRepaint() {
    // The flag is cleared only by paintEvent, so any number of changes before it cost one update.
    // With drawing suspended nothing is asked; SetRedraw(true) asks for it later.
    if (!redraw_ || !Widget() || repaintAsked_) return;
    repaintAsked_ = true;
    Widget()->update();
}

std::vector<int> Grid::ShownRows(int heightPixels) const {
    std::vector<int> shown;
    int top = kBorderPixels;
    // The last row listed may be cut off by the lower edge. With 10 rows of 20 pixels, one fixed
    // row, top row 4 and a height of 70, the rows start at 2, 22, 42 and 62, which gives 0, 4, 5
    // and 6.
    for (int r = 0; r < rows_ && top < heightPixels; ++r) {
        if (r >= fixedRows_ && r < topRow_) continue;
        shown.push_back(r);
        top += RowPixels(r);
    }
    return shown;
}

void Grid::SetScrollBars(bool vertical) {
    if (vertical == (scrollBar_ != nullptr)) return;
    ++generation_;
    if (vertical) {
        scrollBar_ = new QScrollBar(Qt::Vertical, Widget());
        QObject::connect(scrollBar_, &QScrollBar::valueChanged,
                         [this](int value) { SetTopRow(value); });
        LayOutScrollBar();
    } else {
        delete scrollBar_;
        scrollBar_ = nullptr;
        // The pointer is already null, so SetTopRow does not touch the deleted bar; the rows start
        // right below the fixed ones again.
        SetTopRow(fixedRows_);
    }
}

void Grid::SetTopRow(int row) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow, when every row is fixed or there are none.
    const int top = std::clamp(row, fixedRows_, std::max(fixedRows_, rows_ - 1));
    if (top == topRow_) return;
    topRow_ = top;
    // topRow_ is set before the bar: its valueChanged calls this method again, which then finds
    // the same row and returns.
    if (scrollBar_) scrollBar_->setValue(topRow_);
    Changed();
}

// The bar on the right edge, inside the border, while the rows do not all fit; its range
// ends at the first top row that shows the last row whole.
void Grid::LayOutScrollBar() {
    QWidget* w = Widget();
    const int inner = w->height() - 2 * kBorderPixels;
    int fixedHeight = 0;
    for (int r = 0; r < fixedRows_; ++r) fixedHeight += RowPixels(r);
    int lastTop = rows_ - 1;
    int rowsHeight = 0;
    // Adds rows from the bottom up while they fit under the fixed ones. With 100 pixels inside, 10
    // rows of 20 and one fixed, rows 9 to 6 fill the 80 left, so lastTop is 6, the range 1 to 6
    // and the page step 4. If all rows fit, lastTop reaches fixedRows_ and the bar is hidden.
    for (int r = rows_ - 1; r >= fixedRows_; --r) {
        rowsHeight += RowPixels(r);
        if (fixedHeight + rowsHeight > inner) break;
        lastTop = r;
    }
    lastTop = std::max(lastTop, fixedRows_);
    const bool needed = lastTop > fixedRows_;
    const int extent = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    scrollBar_->setGeometry(w->width() - kBorderPixels - extent, kBorderPixels, extent, inner);
    scrollBar_->setRange(fixedRows_, lastTop);
    scrollBar_->setPageStep(std::max(1, rows_ - lastTop));
    scrollBar_->setVisible(needed);
    if (topRow_ > lastTop || topRow_ < fixedRows_)
        SetTopRow(std::clamp(topRow_, fixedRows_, lastTop));
}

bool Grid::CellAt(int x, int y, int& row, int& col) const {
    if (scrollBar_ && scrollBar_->isVisible() && x >= scrollBar_->x()) return false;
    int top = kBorderPixels;
    for (int r : ShownRows(Widget() ? Widget()->height() : 0)) {
        const int h = RowPixels(r);
        // The lower edge belongs to the next row: a row of 20 pixels from 2 covers 2 to 21. Rows
        // and columns of size 0 are therefore never hit.
        if (y >= top && y < top + h) {
            int left = kBorderPixels;
            for (int c = 0; c < cols_; ++c) {
                const int w = ColPixels(c);
                if (x >= left && x < left + w) {
                    row = r;
                    col = c;
                    return true;
                }
                left += w;
            }
            return false;
        }
        top += h;
    }
    return false;
}

void Grid::Pressed(int button, int shift, int x, int y, bool doubleClick) {
    int row = -1, col = -1;
    if (!CellAt(x, y, row, col)) row = col = -1;
    mouseRow_ = row;
    mouseCol_ = col;
    // Outside every cell both are -1 and neither test passes. A press on a column caption, say row
    // 0 and column 3 with one fixed row, moves only the current column to 3.
    if (row >= fixedRows_ && row != row_) {
        row_ = row;
        Changed();
    }
    if (col >= fixedCols_ && col != col_) {
        col_ = col;
        Changed();
    }
    if (doubleClick) {
        if (onDblClick_) onDblClick_();
        return;
    }
    if (onMouseDown_) {
        // Without the border, the point has the same origin as ColPos and RowPos; a press on the
        // left or top border gives a negative value.
        onMouseDown_(button, shift, PixelsToTwipsX(x - kBorderPixels),
                     PixelsToTwipsY(y - kBorderPixels));
    }
}

void Grid::Clicked(int row, int col) {
    // Unlike a press, a click makes a fixed cell current as well, in both directions.
    row_ = row;
    col_ = col;
    Changed();
    if (onClick_) RunHandler(Widget(), onClick_);
}

}  // namespace torvel
