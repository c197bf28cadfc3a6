#include "engine/alpha.h"

#include <cmath>

#include "support/runtime_error.h"
#include "support/text_format.h"

namespace torvel {

namespace {

// Alpha at 10,000 coverages by wheel count.
constexpr int kAlphaRows = 8;
constexpr Long kTableWheels[kAlphaRows + 1] = {0, 1, 2, 4, 6, 8, 12, 18, 24};
constexpr double kTableAlpha[kAlphaRows + 1] = {0, 0.995, 0.9, 0.8, 0.72, 0.69, 0.66, 0.64, 0.63};

// Linear in the wheel count between rows; 24 wheels and more take the last row.
double AlphaAt10000(Integer n) {
    for (int i = 1; i < kAlphaRows; ++i) {
        if (n < kTableWheels[i + 1]) {
            const double slope = (kTableAlpha[i + 1] - kTableAlpha[i]) /
                                 static_cast<double>(kTableWheels[i + 1] - kTableWheels[i]);
            return static_cast<double>(n - kTableWheels[i]) * slope + kTableAlpha[i];
        }
    }
    return kTableAlpha[kAlphaRows];
}

// Zero when the curve through 0.38 at log C = 1 also passes a10 at log C = 4.
double CurveCondition(double x, double a10) {
    return Log((x + 0.1 - 0.38) / x) / 1 - Log((x + 0.1 - a10) / x) / 4;
}

// Secant search with a fixed increment; every table value converges in a few passes.
double CurveParameter(EngineHost& host, double a10) {
    double x = a10;
    const double h = a10 / 1000;
    double f0 = CurveCondition(x, a10);
    do {
        const double x1 = x + h;
        const double f1 = CurveCondition(x1, a10);
        x = x1 - Div(h * f1, f1 - f0);
        // Keeps x + 0.1 - a10 at 0.001 or more, so the logarithm stays defined.
        if (a10 - 0.1 + 0.001 > x) x = a10 - 0.1 + 0.001;
        f0 = CurveCondition(x, a10);
        host.Yield();
    } while (std::fabs(f0) >= 1e-6);
    return x;
}

}  // namespace

double RevisedAlphaFactor(EngineHost& host, Integer nWheels, double coverages) {
    if (nWheels < 1) return kTableAlpha[1];
    if (coverages < 10) {
        if (coverages >= 0) return 0.15 + 0.23 * Log10(coverages);
        return 0.15 - 0.23 * Log10(-coverages);
    }
    const double a10 = AlphaAt10000(nWheels);
    const double x = CurveParameter(host, a10);
    const double k = -Log((x + 0.1 - a10) / x) / 4;
    return Checked((0.1 / x + 1 - Exp(-k * Log10(coverages))) * x);
}

}  // namespace torvel
