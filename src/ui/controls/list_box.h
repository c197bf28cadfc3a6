// List box: rows of text, one selected row. Setting the selected row from code runs the click
// handler as the user's selection does; setting the row it already has runs nothing. Rows are
// as high as the classic rule gives: the font size in twips x 1.17.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/control.h"

namespace torvel {

class ListBox : public Control {
public:
    ListBox(Container& container, double left, double top, double width, double height);

    void AddItem(const std::string& text);
    void RemoveItem(int row);
    void Clear();
    int ListCount() const;
    std::string List(int row) const;

    // The selected row, -1 when none is.
    int ListIndex() const { return index_; }
    void SetListIndex(int row);
    // The text of the selected row, empty when none is.
    std::string Text() const;

    // The first row shown.
    int TopIndex() const;
    void SetTopIndex(int row);

    // Height of one row, twips.
    double RowHeight() const;

    void OnClick(ClickHandler handler) { onClick_ = std::move(handler); }
    // x, y in twips within the list.
    void OnMouseDown(MouseHandler handler);

protected:
    // The selected row as well as the Enabled property.
    void ApplyLook() override;

private:
    void Changed(int row);
    void UpdateRowHeight();

    int index_ = -1;
    ClickHandler onClick_;
};

}  // namespace torvel
