// The program started with an external library, and the aircraft list window opened from the
// main window as a user opens it; clicks on its grid cells and typed keys.
#pragma once

#include <QApplication>
#include <QMouseEvent>

#include <string>
#include <vector>

#include "gui/gui_helpers.h"
#include "common/program_fixture.h"
#include "ui/aircraft_window.h"
#include "ui/controls/twips.h"

namespace torvel::testing {

class AircraftWindowTest : public ProgramTest {
protected:
    // Starts with these aircraft in "TORVELaircraft.Ext".
    void StartWith(const std::vector<TestAircraft>& aircraft) {
        WriteFile("TORVELaircraft.Ext", LibraryFileText(aircraft));
        Start();
    }

    frmAircraft& OpenList() {
        MouseClick(gear->cmdOpenAircraftWindow.Widget());
        EXPECT_NE(gear->AircraftWindow(), nullptr);
        return *gear->AircraftWindow();
    }

    frmAircraft& List() { return *gear->AircraftWindow(); }
    Grid& ListGrid() { return List().grdAircraftList; }

    // The texts of one column, data rows 1 to the last.
    std::vector<std::string> Column(int col) {
        std::vector<std::string> texts;
        for (int r = 1; r < ListGrid().Rows(); ++r) texts.push_back(ListGrid().TextMatrix(r, col));
        return texts;
    }
    std::vector<std::string> Names() { return Column(1); }
    std::vector<std::string> Row(int row) {
        std::vector<std::string> texts;
        for (int c = 0; c < ListGrid().Cols(); ++c) texts.push_back(ListGrid().TextMatrix(row, c));
        return texts;
    }

    // The middle of a cell of the list grid [pixels of the grid widget].
    QPoint CellCentre(int row, int col) {
        const Grid& g = ListGrid();
        return {Grid::kBorderPixels + TwipsToPixelsX(g.ColPos(col) + g.ColWidth(col) / 2),
                Grid::kBorderPixels + TwipsToPixelsY(g.RowPos(row) + g.RowHeight(row) / 2)};
    }
    void ClickCell(int row, int col) { MouseClick(ListGrid().Widget(), CellCentre(row, col)); }
    void DoubleClickCell(int row, int col) {
        QWidget* w = ListGrid().Widget();
        const QPoint at = CellCentre(row, col);
        MouseClick(w, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &twice);
        MouseRelease(w, at);
    }
    // Ctrl and a letter, typed into a widget of the list window.
    void TypeCtrl(QWidget* widget, char letter) {
        TypeKey(widget, Qt::Key_A + (letter - 'A'), QString(QChar(letter - 'A' + 1)),
                Qt::ControlModifier);
    }
    void ChoosePosition(int index) { MouseClick(List().optPosition[index].Widget()); }
    void Press(CommandButton& button) { MouseClick(button.Widget()); }
};

}  // namespace torvel::testing
