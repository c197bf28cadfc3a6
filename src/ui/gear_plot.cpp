/*
 * Fits a picture's scale to one gear, then draws its footprint with a small ACN graph over it.
 * PlotGear sets the scale at once but copies the figures' data into a FootprintView that a queued
 * closure draws later, so changes of the program state in between do not reach that drawing. The
 * gear's axes are swapped: WheelY runs across the picture and WheelX up it, which makes
 * ScaleHeight negative, and the graph code carries that sign in its heights. Fill, font and
 * foreground colour belong to the picture and are shared by the helpers, so a temporary change has
 * to be undone.
 */
#include "ui/gear_plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/gear_geometry.h"
#include "support/format.h"
#include "support/runtime_error.h"
#include "ui/shown_numbers.h"

namespace torvel {

namespace {

constexpr double kPi = std::numbers::pi;

// The picture's scale for the gear: inches, lateral to the right, longitudinal upward.
void ScaleToGear(const CurrentGearRecord& gear, PictureBox& pic) {
    // Starts inverted, so that the first wheel replaces both ends of each range.
    double minX = 1e20, maxX = -1e20, minY = 1e20, maxY = -1e20;
    for (int i = 1; i <= gear.NTires; ++i) {
        minX = std::min(minX, static_cast<double>(gear.WheelX[i]));
        maxX = std::max(maxX, static_cast<double>(gear.WheelX[i]));
        minY = std::min(minY, static_cast<double>(gear.WheelY[i]));
        maxY = std::max(maxY, static_cast<double>(gear.WheelY[i]));
    }
    const double r = gear.TireRadius;
    minX -= r;
    maxX += r;
    minY -= r;
    maxY += r;
    // The margins are half the gear's length and a fifth of its width, tire radius included.
    const double hx = 1.5 * (maxX - minX) / 2;
    const double hy = 1.2 * (maxY - minY) / 2;
    const double cx = (minX + maxX) / 2;
    const double cy = (minY + maxY) / 2;
    const double q = Div(pic.Height(), pic.Width());
    // Keeps circles round by giving both directions the same inches per unit of picture size. The
    // direction that needs more room keeps its extent and the other is widened. With height 300
    // and width 400, q is 0.75; for hx = hy = 60 the ratio 1 exceeds it, so the half width becomes
    // 60 / 0.75 = 80, and 120 / 300 equals 160 / 400.
    if (Div(hx, hy) >= q) {
        pic.Scale(cy - hx / q, cx + hx, cy + hx / q, cx - hx);
    } else {
        pic.Scale(cy - hy, cx + q * hy, cy + hy, cx - q * hy);
    }
}

void PrintTitle(PictureBox& pic) {
    const double size = pic.FontSize();
    // Set before the title is measured, because the text width depends on the font; the old size
    // comes back at the end, since the graph's labels are measured and printed in it.
    pic.SetFontSize(12);
    const std::string title = "Main Gear Footprint";
    const double left = pic.ScaleLeft();
    const double right = left + pic.ScaleWidth();
    pic.SetCurrentX((left + right) / 2 - pic.TextWidth(title) / 2);
    // "Below" the upper edge: toward the bottom, whichever way the axis grows.
    const double down = pic.ScaleHeight() < 0 ? -1 : 1;
    pic.SetCurrentY(pic.ScaleTop() + down * 0.2 * pic.TextHeight(title));
    pic.Print(title);
    pic.SetFontSize(size);
}

void DrawEvaluationGrid(const CurrentGearRecord& gear, PictureBox& pic) {
    // Two points are the least that give a step; one point would divide by zero. Four points from
    // 0 to 30 give a step of 10 and lines at 0, 10, 20 and 30.
    if (gear.XGridPoints > 1) {
        const double step = (gear.XGridMax - gear.XGridOrigin) / (gear.XGridPoints - 1);
        for (double a = 0; a <= gear.XGridPoints - 1; ++a) {
            const double y = gear.XGridOrigin + a * step;
            pic.Line(gear.YGridOrigin, y, gear.YGridMax, y);
        }
    }
    if (gear.YGridPoints > 1) {
        const double step = (gear.YGridMax - gear.YGridOrigin) / (gear.YGridPoints - 1);
        for (double b = 0; b <= gear.YGridPoints - 1; ++b) {
            const double x = gear.YGridOrigin + b * step;
            pic.Line(x, gear.XGridOrigin, x, gear.XGridMax);
        }
    }
}

// Quarters of the centroid symbol: upper right and lower left black, the others background.
void DrawCentroidMarker(PictureBox& pic, double x, double y, double radius) {
    // Fill colour and style are put back afterwards because the wheels of the next drawing are
    // filled with them.
    const ColourValue fill = pic.FillColor();
    const PictureBox::FillStyle style = pic.GetFillStyle();
    pic.SetFillStyle(PictureBox::FillStyle::Solid);
    for (int quarter = 0; quarter < 4; ++quarter) {
        pic.SetFillColor(quarter % 2 == 0 ? kBlack : pic.BackColor());
        pic.Pie(x, y, radius, quarter * kPi / 2, (quarter + 1) * kPi / 2, kBlack);
    }
    pic.SetFillColor(fill);
    pic.SetFillStyle(style);
    pic.Line(x - radius, y, x + radius, y, kBlack);
    pic.Line(x, y - radius, x, y + radius, kBlack);
}

void DrawUnfilledCircle(PictureBox& pic, double x, double y, double radius, ColourValue colour) {
    // A solid fill would cover the wheels and grid already drawn inside the circle.
    const PictureBox::FillStyle style = pic.GetFillStyle();
    pic.SetFillStyle(PictureBox::FillStyle::Transparent);
    pic.Circle(x, y, radius, colour);
    pic.SetFillStyle(style);
}

void DrawWhiteCross(const CurrentGearRecord& gear, PictureBox& pic, int wheel) {
    const double x = gear.WheelY[wheel];
    const double y = gear.WheelX[wheel];
    // At 0.6 of the radius the arms end inside the wheel, where white shows against the black
    // fill.
    const double arm = 0.6 * gear.TireRadius;
    pic.Line(x - arm, y, x + arm, y, kWhite);
    pic.Line(x, y - arm, x, y + arm, kWhite);
}

// The ACN values the graph shows.
struct GraphValues {
    Array1<Double, 0, 4> flexible;
    Array1<Double, 0, 4> rigid;
};

GraphValues GraphValuesOf(const PavementResultsRecord& results) {
    return {results.FlexibleACNResult, results.RigidACNResult};
}

// Declared ahead because DrawFootprint calls it before its definition.
void DrawGraph(const GraphValues& values, PictureBox& pic);

// What the footprint shows, taken when it is asked for: the picture draws it when it is next
// shown, so a gear drawn anew several times in between is drawn once.
struct FootprintView {
    CurrentGearRecord gear;
    Double cx = 0, cy = 0;  // the centroid
    // Wheel numbers start at 1; zero means that no wheel is marked.
    int referenceWheel = 0;
    int lastReferenceWheel = 0;
    Double cutoffRadius = 0;
    bool pcaThickness = false;
    bool hideGraph = false;
    GraphValues graph;
};

// Later figures cover earlier ones: the wheels come first, the grid and marks lie over them, and
// the graph goes on top.
void DrawFootprint(const FootprintView& v, PictureBox& pic) {
    const CurrentGearRecord& gear = v.gear;
    const double r = gear.TireRadius;
    PrintTitle(pic);
    for (int i = 1; i <= gear.NTires; ++i) pic.Circle(gear.WheelY[i], gear.WheelX[i], r);
    DrawEvaluationGrid(gear, pic);
    DrawCentroidMarker(pic, v.cy, v.cx, r / 3);
    if (gear.NTires == 1) {
        // The centroid of a single wheel is its own centre, so the marker's black quarters would
        // merge with the black tire; a rim in the background colour sets it off.
        DrawUnfilledCircle(pic, v.cy, v.cx, r / 3, pic.BackColor());
    } else if (v.referenceWheel > 0) {
        DrawWhiteCross(gear, pic, v.referenceWheel);
    }
    const int last = v.lastReferenceWheel;
    if (v.pcaThickness && last > 0) {
        DrawWhiteCross(gear, pic, last);
        DrawUnfilledCircle(pic, gear.WheelY[last], gear.WheelX[last], v.cutoffRadius,
                           pic.ForeColor());
    }
    if (!v.hideGraph) DrawGraph(v.graph, pic);
}

// The graph's box and its value scale, in the picture's coordinates.
struct GraphBox {
    // Edges of the box as coordinates; ux and uy are one percent of the picture's width and height
    // and keep the sign of the scale, so adding uy always moves toward the bottom.
    double x0, x1, yb, yt, ux, uy;
    double category[5];  // x of rows 1 to 4 (D, C, B, A)
    double perACN;       // height of one ACN unit
    int n;               // the axis runs to 10 n

    // Gives a coordinate, not a length: with yb = 10 and perACN = 0.5, an ACN of 40 lies at 30.
    // perACN is negative when the axis grows downward, so the result holds for both directions.
    double Height(double acn) const { return yb + acn * perACN; }
};

GraphBox MeasureGraph(const PictureBox& pic, const GraphValues& values) {
    const double l = pic.ScaleLeft(), t = pic.ScaleTop();
    const double w = pic.ScaleWidth(), h = pic.ScaleHeight();
    GraphBox g{};
    g.x0 = l + 0.11 * w;
    g.x1 = l + 0.9 * w;
    g.yb = t + 0.89 * h;
    g.yt = t + 0.1 * h;
    g.ux = 0.01 * w;
    g.uy = 0.01 * h;
    // The axis is linear in CBR, 17 units wide from zero at the left edge, so the categories are
    // not evenly spaced.
    const double u = (g.x1 - g.x0) / 17;
    for (int row = 1; row <= kSubgradeRows; ++row) g.category[row] = g.x0 + kStandardCBR[row] * u;
    double m = 0;
    for (int row = 1; row <= kSubgradeRows; ++row) {
        m = std::max({m, values.flexible[row], values.rigid[row]});
    }
    // Without any results the axis still gets a usable range: 99 gives ten ticks, up to 100.
    if (m == 0) m = 99;
    // The axis ends above the highest value: 47 gives 5 ticks and an end at 50, while exactly 50
    // gives 6 and an end at 60.
    const double ticks = std::floor(m / 10) + 1;
    // Tested before the conversion to int, which is undefined for a value that does not fit.
    if (ticks > 32767) RaiseError(kErrOverflow);  // the tick count is a 16-bit count
    g.n = static_cast<int>(ticks);
    g.perACN = (g.yt - g.yb) / (10.0 * g.n);
    return g;
}

void PrintAt(PictureBox& pic, double x, double y, const std::string& text) {
    pic.SetCurrentX(x);
    pic.SetCurrentY(y);
    pic.Print(text);
}

void DrawCategoryAxis(PictureBox& pic, const GraphBox& g) {
    for (int row = 1; row <= kSubgradeRows; ++row) {
        const double x = g.category[row];
        const std::string letter(1, kCategoryLetter[row]);
        pic.Line(x, g.yb, x, g.yb + g.uy);
        PrintAt(pic, x - pic.TextWidth(letter) / 2, g.yb + g.uy, letter);
    }
    const std::string title = "Subgrade Category";
    const double down = pic.ScaleHeight() < 0 ? -1 : 1;
    pic.SetCurrentX((g.x0 + g.x1) / 2 - pic.TextWidth(title) / 2);
    // Counts from the CurrentY left by the last letter printed, so the title has to follow the
    // loop directly.
    pic.SetCurrentY(pic.CurrentY() + down * 0.005 * pic.ScaleWidth());
    pic.Print(title);
    pic.Line(g.x0, g.yb, g.x0, g.yt);
    pic.Line(g.x0, g.yb, g.x1, g.yb);
}

// Text heights are lengths; "up" is toward the top of the graph in either axis direction.
double Up(const GraphBox& g) {
    return g.yt > g.yb ? 1 : -1;
}

void DrawValueAxis(PictureBox& pic, const GraphBox& g) {
    // Starts at 1, so the zero at the base gets neither tick nor number.
    for (int k = 1; k <= g.n; ++k) {
        const double y = g.Height(10.0 * k);
        const std::string number = ShownNumber(10.0 * k, "0");
        pic.Line(g.x0, y, g.x0 - g.ux, y);
        PrintAt(pic, g.x0 - g.ux - pic.TextWidth(number), y + Up(g) * pic.TextHeight(number) / 2,
                number);
    }
    const std::string widest = Format((g.n / 2.0 + 1) * 10, "0");
    const double x = g.x0 - 2 * g.ux - pic.TextWidth(widest) - pic.TextWidth("A");
    const double ym = (g.yb + g.yt) / 2;
    const double s = pic.TextHeight("C");
    // The three tops lie at 1.5, 0.5 and -0.5 text heights from the middle, so the stacked letters
    // are centred on the axis.
    PrintAt(pic, x, ym + Up(g) * 1.5 * s, "A");
    PrintAt(pic, x, ym + Up(g) * 0.5 * s, "C");
    PrintAt(pic, x, ym - Up(g) * 0.5 * s, "N");
}

void DrawCurve(PictureBox& pic, const GraphBox& g, const Array1<Double, 0, 4>& acn,
               ColourValue colour) {
    // A zero ends the curve, even if later rows hold values: 40, 35, 0, 25 draws just the piece
    // from D to C.
    for (int k = 1; k <= 3 && acn[k + 1] != 0; ++k) {
        pic.Line(g.category[k], g.Height(acn[k]), g.category[k + 1], g.Height(acn[k + 1]), colour);
    }
}

void PrintLabel(PictureBox& pic, double x, double top, const std::string& text,
                ColourValue colour) {
    // Leaves the foreground changed; DrawGraph restores it.
    pic.SetForeColor(colour);
    PrintAt(pic, x, top, text);
}

// Labels beside category A: the upper curve's label above the lower one's, apart by at
// least a third of their distance when the two values lie closer than a text line.
void DrawCurveLabels(PictureBox& pic, const GraphBox& g, const GraphValues& values) {
    const double f = values.flexible[4];
    const double r = values.rigid[4];
    // Equal values, including two zeros, get no labels.
    if (f == r) return;
    const ColourValue flexible = kFlexibleCurveColour;
    const ColourValue rigid = kRigidCurveColour;
    const double x = g.category[4] + pic.TextWidth("1");
    const double s = pic.TextHeight("ABC");
    const double d = std::abs(f - r) * std::abs(g.perACN);
    // With text height 12 and curves 9 apart, o is 3: the upper label ends 3 below its curve, the
    // lower one starts 3 above its own, and a gap of 3 remains. When the curves are further apart
    // than a text line, o is half the text height and each label is centred on its value.
    const double o = s >= d ? d / 3 : s / 2;
    const double up = Up(g);
    if (f > r) {
        PrintLabel(pic, x, g.Height(f) + up * (s - o), "Flexible", flexible);
        // A zero at category A means that the lower curve does not reach it, so there is nothing
        // to label.
        if (r != 0) PrintLabel(pic, x, g.Height(r) + up * o, "Rigid", rigid);
    } else {
        if (f != 0) PrintLabel(pic, x, g.Height(f) + up * o, "Flexible", flexible);
        PrintLabel(pic, x, g.Height(r) + up * (s - o), "Rigid", rigid);
    }
}

// The graph in the picture's scale and colours; the foreground colour comes back as it was,
// also when the graph cannot be drawn.
void DrawGraph(const GraphValues& values, PictureBox& pic) {
    const ColourValue saved = pic.ForeColor();
    try {
        pic.SetForeColor(kGraphColour);
        // Measured before anything is drawn, so a failure here leaves no partial graph.
        const GraphBox g = MeasureGraph(pic, values);
        DrawCategoryAxis(pic, g);
        DrawValueAxis(pic, g);
        DrawCurve(pic, g, values.flexible, kFlexibleCurveColour);
        DrawCurve(pic, g, values.rigid, kRigidCurveColour);
        // Comes last because it changes the foreground colour, in which the axes and their texts
        // are drawn.
        DrawCurveLabels(pic, g, values);
    } catch (...) {
        pic.SetForeColor(saved);
        throw;
    }
    pic.SetForeColor(saved);
}

}  // namespace

void SetUpGearPicture(PictureBox& pic) {
    pic.SetBackColor(kGearBackColour);
    pic.SetForeColor(kBlack);
    // DrawFootprint passes no fill for the wheels; this setting is what makes them solid black.
    pic.SetFillStyle(PictureBox::FillStyle::Solid);
    pic.SetFillColor(kBlack);
    pic.SetFontName("Liberation Sans");
    pic.SetFontSize(8.25);
    pic.SetFontBold(true);
}

void PlotGear(ProgramState& state, PictureBox& pic, EngineHost& host) {
    pic.Cls();
    try {
        FootprintView v;
        CurrentGearRecord& gear = state.CurrentGear;
        // Runs before the gear is copied below, so the copy includes whatever this call writes
        // into the state.
        ComputeGearGrid(state, gear.WheelX, gear.WheelY, gear.NTires, v.cx, v.cy);
        ScaleToGear(gear, pic);
        v.gear = gear;
        v.referenceWheel = state.RigidReferenceWheel;
        v.lastReferenceWheel = state.LastRigidReferenceWheel;
        v.cutoffRadius = state.PavementResults.CutoffRadius;
        v.pcaThickness = state.ComputationModes.PCAThicknessDesign;
        v.hideGraph = state.Ui.HideACNGraph;
        v.graph = GraphValuesOf(state.PavementResults);
        // Holds the picture by reference, so the picture must outlive the queued drawing; the view
        // is moved in and belongs to the closure.
        pic.DrawLater([&pic, v = std::move(v)] {
            // The drawing may run after PlotGear has returned, beyond the reach of the outer
            // handler, so it needs its own.
            try {
                DrawFootprint(v, pic);
            } catch (const RuntimeError&) {
                pic.Cls();
            }
        });
    } catch (const RuntimeError&) {
        // A gear without wheels or load has no contact radius: show an empty picture.
        pic.Cls();
    }
    // Outside the try block, so the grid is also refreshed for a gear that could not be plotted.
    host.FillParmsGrid();
}

// Draws at once over the present picture, without clearing it, and lets errors pass to the caller.
void GraphACN(const ProgramState& state, PictureBox& pic) {
    if (state.Ui.HideACNGraph) return;
    DrawGraph(GraphValuesOf(state.PavementResults), pic);
}

void PicGearDblClick(ProgramState& state, PictureBox& pic, EngineHost& host) {
    // Switched before plotting, because PlotGear copies the flag into the view it queues.
    state.Ui.HideACNGraph = !state.Ui.HideACNGraph;
    PlotGear(state, pic, host);
}

}  // namespace torvel
