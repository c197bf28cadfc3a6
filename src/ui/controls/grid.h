// Grid of text cells in the manner of the classic flex grid: fixed rows and columns (grey
// captions), cell texts, column widths and row heights in twips, column alignment, a current
// cell that a click sets before the click handler runs, and suspended drawing while cells are
// written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/control.h"

class QScrollBar;

namespace torvel {

class Grid : public Control {
public:
    enum class Alignment {
        LeftTop,
        LeftCenter,
        LeftBottom,
        CenterTop,
        CenterCenter,
        CenterBottom,
        RightTop,
        RightCenter,
        RightBottom
    };

    Grid(Container& container, double left, double top, double width, double height);

    int Rows() const { return rows_; }
    void SetRows(int rows);
    int Cols() const { return cols_; }
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);

    std::string TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const std::string& text);

    // Cell texts written later: the program refills its grids many times between two frames,
    // and only the last fill can be seen. write(row, col) sets the text of one of the cells
    // listed (as (row, col)), and nothing else. A cell is written when something next reads or
    // sets its text; the others when the number of cells changes and before the grid is shown.
    // A write that sets every cell still pending takes the pending one's place; else those
    // cells are written first.
    using CellWriter = std::function<void(int row, int col)>;
    void WriteLater(const std::vector<std::pair<int, int>>& cells, CellWriter write);

    // Twips.
    double ColWidth(int col) const;
    void SetColWidth(int col, double twips);
    double RowHeight(int row) const;
    void SetRowHeight(int row, double twips);
    // Left of a column and top of a row from the grid's inner corner, twips.
    double ColPos(int col) const;
    double RowPos(int row) const;

    Alignment ColAlignment(int col) const;
    void SetColAlignment(int col, Alignment alignment);
    // Alignment of the fixed rows' cells of a column; the column's own until set.
    Alignment FixedAlignment(int col) const;
    void SetFixedAlignment(int col, Alignment alignment);

    // The dotted rectangle around the current cell while the grid has the focus.
    void SetFocusRect(bool shown);

    // The current cell.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int row);
    void SetCol(int col);

    // A vertical scroll bar, shown while the rows do not fit; TopRow is the first row shown
    // below the fixed rows.
    void SetScrollBars(bool vertical);
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);

    // Changes with every change of the grid: its cells, sizes, alignments, current cell, place,
    // colours and font (not the Redraw switch, nor writes still pending).
    std::uint64_t Generation() const { return generation_; }

    // While false, cell changes are not drawn; true draws them all at once.
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool redraw);

    // The cell under a point of the grid (pixels); false outside every cell.
    bool CellAt(int x, int y, int& row, int& col) const;

    // A click on a cell: the cell becomes current, then the handler runs.
    void OnClick(ClickHandler handler) { onClick_ = std::move(handler); }
    // A mouse button pressed over the grid (x, y in twips from the grid's corner): a cell
    // pressed on becomes current in the directions it is not fixed in, then the handler runs.
    void OnMouseDown(MouseHandler handler) { onMouseDown_ = std::move(handler); }
    // The second press of a double click, instead of a second mouse-down.
    void OnDblClick(ClickHandler handler) { onDblClick_ = std::move(handler); }
    // The cell under the pointer at the last press or double click; -1 outside every cell.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // Border around the cells, pixels.
    static constexpr int kBorderPixels = 2;

private:
    friend class GridWidget;
    struct Cell {
        std::string text;
    };
    void Resize(int rows, int cols);
    // A change of the grid, which it shows at the next repaint.
    void Changed();
    void AskRepaint();
    void BeforeLookChange() override { ++generation_; }
    // Writes the cells still pending, if any: the texts they get are the grid's from the call on.
    void WritePending() const {
        if (pendingWrite_) const_cast<Grid*>(this)->RunPendingWrite();
    }
    // The same for a use of one cell: a cell the pending write does not set is as it will be.
    void WritePending(int row, int col) const;
    void RunPendingWrite();
    void ApplyLook() override;
    void Clicked(int row, int col);
    void Pressed(int button, int shift, int x, int y, bool doubleClick);
    int ColPixels(int col) const;
    int RowPixels(int row) const;
    // The rows drawn in a widget of that height: the fixed ones, then from the top row on.
    std::vector<int> ShownRows(int heightPixels) const;
    void LayOutScrollBar();

    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    std::vector<std::vector<Cell>> cells_;
    std::vector<double> colWidths_, rowHeights_;
    std::vector<Alignment> alignments_;
    std::vector<int> fixedAlignments_;  // -1: the column's alignment
    bool focusRect_ = true;
    int mouseRow_ = -1, mouseCol_ = -1;
    int topRow_ = 0;
    QScrollBar* scrollBar_ = nullptr;
    double defaultColWidth_ = 0, defaultRowHeight_ = 0;
    int row_ = 0, col_ = 0;
    bool redraw_ = true;
    bool repaintAsked_ = false;  // an update is on its way to the widget
    std::uint64_t generation_ = 0;
    CellWriter pendingWrite_;
    std::vector<char> pendingCells_;  // row * cols_ + col: still to be written by it
    int pendingCount_ = 0;
    ClickHandler onClick_;
    MouseHandler onMouseDown_;
    ClickHandler onDblClick_;
};

}  // namespace torvel
