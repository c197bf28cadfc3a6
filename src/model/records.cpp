/*
 * Builds the two display-unit tables and sorts subgrade strengths into category rows by testing
 * descending thresholds.
 */
#include "model/records.h"

namespace torvel {

UnitSystem EnglishUnits() {
    return UnitSystem{};
}

UnitSystem MetricUnits() {
    UnitSystem u;
    u.Metric = true;
    u.LengthFactor = 25.4;
    u.LengthUnit = "mm";
    u.LengthFormat = "#,##0.0";
    // Needs LengthFactor set first: 25.4 squared gives 645.16.
    u.AreaFactor = u.LengthFactor * u.LengthFactor;
    u.AreaUnit = "mm^2";
    u.AreaFormat = "#,##0";
    u.WeightFactor = 1 / 2204.6225;
    u.WeightUnit = "tonnes";
    u.WeightFormat = "#,##0.000";
    u.PressureFactor = 6.894757;
    u.PressureUnit = "kPa";
    u.PressureFormat = "#,##0";
    u.ModulusFactor = 0.27144716;
    u.ModulusUnit = "MN/m^3";
    u.ModulusFormat = "#,##0.0";
    return u;
}

// Only the top bound is inclusive: 13 gives row 4, but 8 gives row 2.
int CBRCategoryRow(double cbr) {
    if (cbr >= 13) return 4;
    if (cbr > 8) return 3;
    if (cbr > 4) return 2;
    return 1;
}

// Zero k falls through to row 1.
int KCategoryRow(double k) {
    if (k >= 442) return 4;
    if (k > 221) return 3;
    if (k > 92) return 2;
    return 1;
}

}  // namespace torvel
