// Unit conversions and the values of pi of the engines. Each literal is kept exactly as the
// engines have always written it: the results depend on its last bit.
#pragma once

namespace torvel {

inline constexpr double kCmPerInch = 2.54;
inline constexpr double kCm2PerIn2 = 6.4516;  // written out, not 2.54 squared
inline constexpr double kLbPerKg = 2.2046225;
inline constexpr double kPsiPerMPa = 145.0377438;
inline constexpr double kGravity = 9.815;  // [m/s^2] as the ICAO ACN programs take it

// pi to 13 decimals: the flexible engine's standard wheel and the rigid moment integration.
inline constexpr double kPi13 = 3.1415926535898;
// pi to 11 decimals: the tire contact radius of the gear geometry and the H-51 engine.
inline constexpr double kPi11 = 3.14159265359;
// pi to 14 decimals: the angle step of the flexible deflection sums.
inline constexpr double kPi14 = 3.14159265358979;

}  // namespace torvel
