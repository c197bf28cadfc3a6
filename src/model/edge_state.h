// Program-wide state of the edge-stress engine and design: the H-51 input record, the
// engine's working values with its influence table, the superposition state of gears that
// are not regular wheel groups, and the design's own results.
#pragma once

#include <string>
#include <vector>

#include "support/arrays.h"
#include "support/numeric.h"

namespace torvel {

// Input of one H-51 run: a group of identical tires at the slab edge.
struct H51Input {
    Double H = 0;      // slab thickness [in]
    Double K = 0;      // modulus of subgrade reaction [pci]
    Long NGAMMA = 0;   // 1: the angle GAMMA alone; 2: 0 and 90 degrees
    Double GAMMA = 0;  // gear angle when NGAMMA = 1 [degrees]
    Double G = 0;      // total load on the wheels described [lb]
    Double P = 0;      // tire pressure [psi]
    Double DELTA = 0;  // offset of the stress point along the edge [in]
    Double XNA = 0;    // wheel groups across the direction of travel [count]
    Double XNB = 0;    // wheels in each group across [count]
    Double XNC = 0;    // wheel groups along the direction of travel [count]
    Double XND = 0;    // wheels in each group along [count]
    Double SA = 0;     // across: facing wheels of neighbouring groups [in]
    Double SB = 0;     // across: neighbouring wheels of one group [in]
    Double SC = 0;     // along: facing wheels of neighbouring groups [in]
    Double SD = 0;     // along: neighbouring wheels of one group [in]

    bool operator==(const H51Input&) const = default;
};

// The edge influence chart: 1..25 the s axis, 26..50 the t axis, then the grid row by row.
inline constexpr int kInfluenceAxisPoints = 25;
inline constexpr int kInfluenceTableSize =
    2 * kInfluenceAxisPoints + kInfluenceAxisPoints * kInfluenceAxisPoints;  // 675
using InfluenceTableData = Array1<Double, 0, kInfluenceTableSize>;

inline constexpr int kH51ListSize = 10;    // thicknesses, angles, offsets
inline constexpr int kH51MaxWheels = 100;  // wheels of one layout
inline constexpr int kH51MaxContourPoints = 152;

// The H-51 engine's working values; every run sets them again before use.
struct H51EngineState {
    InfluenceTableData InfluenceTable;
    // Set by the first run that loads the standard table, which the runs after it keep; whoever
    // writes the table otherwise clears it.
    bool InfluenceTableLoaded = false;

    // Problem constants.
    Double E = 0;   // concrete modulus [psi]
    Double Mu = 0;  // Poisson's ratio
    Double R = 0;   // tire-print axis ratio, along over across
    Long RequestedPoints = 0;
    Double Pi = 0;
    Double DegreesPerRadian = 0;
    Double RadiansPerDegree = 0;

    // Lists of the run.
    Long NThickness = 0;
    Long NAngles = 0;
    Long NOffsets = 0;
    Array1<Double, 1, kH51ListSize> Thickness;  // [in]
    Array1<Double, 1, kH51ListSize> Angle;      // degrees as given, radians after set-up
    Array1<Double, 1, kH51ListSize> Offset;     // [in]
    Array1<Double, 1, kH51ListSize> PVMTST;     // edge stress per angle [psi]

    // The gear.
    Double K = 0, G = 0, P = 0;
    Double XNA = 0, XNB = 0, XNC = 0, XND = 0;
    Double SA = 0, SB = 0, SC = 0, SD = 0;
    Double XN = 0;    // wheels [count]
    Double AREA = 0;  // contact area of one tire [in^2]

    // Slab layout, lengths in units of l unless said.
    Double H = 0;                           // thickness being evaluated [in]
    Double RadiusOfRelativeStiffness = 0;   // l [in]
    Double AP = 0, BP = 0, CP = 0, DP = 0;  // the spacings over l
    Double WA = 0, WC = 0;                  // layout widths across and along
    Long NA2 = 0, NC2 = 0, NA2m = 0, NC2m = 0;
    Double KA = 0, KC = 0;                // group sizes across and along
    Array1<Double, 1, kH51MaxWheels> XA;  // half positions across, outermost first
    Array1<Double, 1, kH51MaxWheels> YC;  // half positions along
    Long NW = 0;
    Array1<Double, 1, kH51MaxWheels> WheelXPos;  // across
    Array1<Double, 1, kH51MaxWheels> WheelYPos;  // along

    // Tire print: semi-axes [in] and in units of l, and the contour.
    Double A = 0, B = 0;                                    // along, across [in]
    Double Alpha = 0, Beta = 0;                             // along, across
    Double DeltaL = 0;                                      // offset of the stress point
    Long NQ = 0, NPT = 0;                                   // contour points per quarter and in all
    Array1<Double, 1, kH51MaxContourPoints> ContourAlong;   // u * alpha, signed
    Array1<Double, 1, kH51MaxContourPoints> ContourAcross;  // v * beta, signed
    Long ContourPoints = 0;                                 // NPT, beta and alpha of the contour
    Double ContourBeta = 0, ContourAlpha = 0;
    // The contour of the unit print, signed u and v; kept while NQ, R and pi stay the same.
    Long UnitContourNQ = 0;
    Double UnitContourR = 0, UnitContourPi = 0;
    Array1<Double, 1, kH51MaxContourPoints> UnitAlong;
    Array1<Double, 1, kH51MaxContourPoints> UnitAcross;

    // Influence sums per wheel and angle, and per angle.
    Array2<Double, 1, kH51MaxWheels, 1, kH51ListSize> WheelSum;
    Long WheelSumWheels = 0, WheelSumAngles = 0;  // the part a run wrote; 0 beyond it
    Array1<Double, 1, kH51ListSize> AngleSum;
};

inline constexpr int kNonstandardMaxWheels = 65;
inline constexpr int kNonstandardRunCacheSlots = 4096;  // a power of two

// A slot of the H-51 run cache: the entry it holds while its generation is the cache's.
struct H51RunCacheSlot {
    unsigned Generation = 0;  // 0 never is the cache's
    unsigned Entry = 0;
};

struct H51RunCacheEntry {
    H51Input Record;
    Double Stress = 0;
};

// Superposition of single wheels for gears that are not regular groups.
struct NonstandardEdgeState {
    Double WheelLoad = 0;                         // [lb]
    Array1<Double, 0, kNonstandardMaxWheels> XS;  // longitudinal offsets [in]
    Array1<Double, 0, kNonstandardMaxWheels> YS;  // lateral offsets [in]
    Double WheelSum = 0;                          // running sum of the contributions [psi]
    Double LastWheelStress = 0;                   // last contribution [psi]
    Double MaxStressAngle0 = 0;                   // [psi]
    Double MaxStressAngle90 = 0;                  // [psi]

    // Stresses of the H-51 runs by input record, open addressing on a hash of the record: the
    // searches repeat many runs (the single wheel, the pairs into the slab) unchanged, and the
    // last evaluation of a design repeats the one before it. The slots are made on first use and
    // emptied at once by a new generation when an evaluation starts at another thickness,
    // subgrade, pressure or wheel load; a full cache takes no more entries.
    std::vector<H51RunCacheSlot> RunCache;
    std::vector<H51RunCacheEntry> RunCacheEntries;  // in the order run
    unsigned RunCacheGeneration = 1;                // slots of generation 0 are free
    H51Input RunCacheEvaluation;  // H, K, P and G (the wheel load) of the evaluation cached
};

// The gear letter and spacings of the current gear that an edge-stress design works with:
// a copy of its library entry's, which the classification may rewrite. The entry itself is
// never changed by a design.
inline constexpr int kEdgeLayoutTires = 5;
struct EdgeGearLayout {
    std::string GearLetter;
    Single TT = 0;                               // dual spacing [in]
    Single B = 0;                                // tandem spacing [in]
    Array1<Single, 0, kEdgeLayoutTires> TX, TY;  // tires 1 to 5, transverse, longitudinal [in]
};

struct EdgeStressState {
    H51EngineState Engine;
    NonstandardEdgeState Nonstandard;
    EdgeGearLayout Layout;  // of the last classification

    // Edge-stress thickness design.
    bool UseH51 = false;             // a standard gear, by H-51 at 0 and 90 degrees
    Double AllowableEdgeStress = 0;  // [psi]
    Double DesignThickness = 0;      // [in]
    Double EdgeStress = 0;           // last edge stress [psi]
    Double CoverageThicknessFactor = 0;
};

}  // namespace torvel
