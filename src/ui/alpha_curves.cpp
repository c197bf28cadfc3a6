/*
 * Turns the picture's own scale into one plot box and draws grid lines, curves and texts through
 * it, so that axes, curves and labels agree on where a decade and an alpha lie. GraphAlphaCurves
 * must fill the box before the drawing steps run. Those steps also share the picture's current
 * print position: PrintCentred sets only the horizontal one, and so follows on from whatever was
 * placed or printed before it.
 */
#include "ui/alpha_curves.h"

#include <cmath>
#include <string>

#include "engine/alpha.h"
#include "support/format.h"

namespace torvel {

namespace {

constexpr int kMaxWheels = 24;
// Twenty steps over six decades are 0.3 decade each: g = 10 gives logC = 3, that is 1000
// coverages.
constexpr int kCurvePoints = 20;  // per six decades of coverages

// The plot box in the picture's coordinates; alpha 0 on the bottom edge, 1.4 on the top.
struct AlphaBox {
    double xl, xr, yt, yb, dx;
    // yt - yb is negative when the scale runs downwards, so larger alphas go up: with yt = 10 and
    // yb = 89, alpha 0.7 gives 89 - 39.5 = 49.5.
    double Y(double alpha) const { return yb + alpha * (yt - yb) / 1.4; }
};

void PrintAt(PictureBox& pic, double x, double y, const std::string& text) {
    pic.SetCurrentX(x);
    pic.SetCurrentY(y);
    pic.Print(text);
}

void PrintCentred(PictureBox& pic, double left, double right, const std::string& text) {
    pic.SetCurrentX((left + right) / 2 - pic.TextWidth(text) / 2);
    pic.Print(text);
}

void DrawCoverageAxis(PictureBox& pic, const AlphaBox& b) {
    const double bottom = b.yb + 0.01 * pic.ScaleHeight();
    for (int k = 0; k <= 6; ++k) {
        const double x = b.xl + k * b.dx;
        const std::string label = Format(k, "0");
        // The line runs 1% of the height below the box as a tick, and its label starts where the
        // tick ends.
        pic.Line(x, b.yt, x, bottom);
        PrintAt(pic, x - pic.TextWidth(label) / 2, bottom, label);
    }
    PrintCentred(pic, b.xl, b.xr, "log10 (Coverages)");
    pic.Line(b.xl, b.yb, b.xl, b.yt);
    pic.Line(b.xl, b.yb, b.xr, b.yb);
}

void DrawAlphaAxis(PictureBox& pic, const AlphaBox& b) {
    const double m = 0.01 * pic.ScaleWidth();
    const double th = pic.TextHeight("ABC");
    for (int k = 0; k <= 7; ++k) {
        // Computed from k rather than summed, so rounding errors do not pile up on the way to 1.4.
        const double a = 0.2 * k;
        const std::string label = Format(a, "0.0");
        pic.Line(b.xr, b.Y(a), b.xl - m, b.Y(a));
        PrintAt(pic, b.xl - m - pic.TextWidth(label), b.Y(a) - th / 2, label);
    }
    const double x = b.xl - 2 * m - pic.TextWidth("01.6") - pic.TextWidth("A");
    const double ym = b.yb + (b.yt - b.yb) / 2;
    const char* letters[] = {"A", "L", "P", "H", "A"};
    // The five letter tops run from -2.5 to +1.5 line heights, which centres the column on ym.
    for (int i = 0; i < 5; ++i) PrintAt(pic, x, ym + (i - 2.5) * th, letters[i]);
}

void DrawCurves(PictureBox& pic, const AlphaBox& b, EngineHost& host) {
    for (int n = 1; n <= kMaxWheels; ++n) {
        const Integer wheels = static_cast<Integer>(n);
        double lastX = b.xl;
        // Coverages of 1 have log10 0, so each curve starts on the left edge.
        double lastY = b.Y(RevisedAlphaFactor(host, wheels, 1));
        for (int g = 1; g <= kCurvePoints; ++g) {
            const double logC = 6.0 * g / kCurvePoints;
            const double x = b.xl + logC * b.dx;
            const double y = b.Y(RevisedAlphaFactor(host, wheels, std::pow(10.0, logC)));
            pic.Line(lastX, lastY, x, y);
            lastX = x;
            lastY = y;
        }
    }
}

void DrawTitleAndLabels(PictureBox& pic, const AlphaBox& b) {
    pic.SetCurrentY(b.yt - 2.5 * pic.TextHeight("ABC"));
    PrintCentred(pic, b.xl, b.xr, "Alpha Curves For 1 Through 24 Wheels");
    PrintCentred(pic, b.xl, b.xr, "as Computed in the Program");
    struct Label {
        const char* text;
        double decades, alpha;
    };
    const Label labels[] = {
        {"1", 4.7, 1.17},   {"2", 5.08, 1.075}, {"4", 5.35, 0.94},
        {"6", 5.49, 0.824}, {"24", 5.6, 0.65},
    };
    for (const Label& l : labels) PrintAt(pic, b.xl + l.decades * b.dx, b.Y(l.alpha), l.text);
}

}  // namespace

void GraphAlphaCurves(PictureBox& pic, EngineHost& host) {
    const ColourValue saved = pic.ForeColor();
    pic.SetForeColor(kBlack);
    const double l = pic.ScaleLeft(), t = pic.ScaleTop();
    const double w = pic.ScaleWidth(), h = pic.ScaleHeight();
    AlphaBox b{};
    b.xl = l + 0.11 * w;
    b.xr = l + 0.9 * w;
    b.yt = t + 0.1 * h;
    b.yb = t + 0.89 * h;
    b.dx = (b.xr - b.xl) / 6;
    DrawCoverageAxis(pic, b);
    DrawAlphaAxis(pic, b);
    DrawCurves(pic, b, host);
    DrawTitleAndLabels(pic, b);
    pic.SetForeColor(saved);
}

}  // namespace torvel
