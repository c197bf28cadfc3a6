#!/usr/bin/env python3
"""The flexible (CBR) method worked step by step in double precision, apart from the program.

It gives the expected figures of the multi-wheel gears of tests/engine/flexible_engine_test.cpp
(FlexibleGearTest): alpha, then for each subgrade row the ACN, the CBR at the final depth and
the thickness. Run it with no arguments:

    python3 tools/flexible_check.py

Deflection factors of each wheel are summed over the evaluation grid, the largest gives the
equivalent single wheel load, the design curve gives the CBR that load needs at the depth over
alpha, and the depth moves by a logarithmic false-position step until that CBR is the
subgrade's.
"""

import math

PI_AREA = 3.1415926535898  # the value of pi of contact areas and radii
LN10 = 2.30258509299405  # the decimal logarithm is ln x / this constant
PSI_PER_MPA = 145.0377438
LB_PER_KG = 2.2046225


def log10(x):
    return math.log(x) / LN10


CBR_RATIO = [
    1.33, 1, 0.98, 0.96, 0.94, 0.92, 0.9, 0.88, 0.86, 0.84, 0.82, 0.8, 0.78, 0.76, 0.74, 0.72,
    0.7, 0.68, 0.66, 0.64, 0.62, 0.6, 0.59, 0.58, 0.57, 0.56, 0.55, 0.54, 0.53, 0.52, 0.51, 0.5,
    0.49, 0.48, 0.47, 0.46, 0.45, 0.44, 0.43, 0.42, 0.41, 0.4, 0.39, 0.38, 0.37, 0.36, 0.35, 0.34,
    0.33, 0.32, 0.31, 0.3, 0.29, 0.28, 0.27, 0.26, 0.25, 0.24, 0.23, 0.22, 0.21, 0.2, 0.195, 0.19,
    0.185, 0.18, 0.175, 0.17, 0.165, 0.16, 0.155, 0.15, 0.145, 0.14, 0.135, 0.13, 0.125, 0.12,
    0.115, 0.11, 0.105, 0.1, 0.098, 0.096, 0.094, 0.092, 0.09, 0.088, 0.086, 0.084, 0.082, 0.08,
    0.078, 0.076, 0.074, 0.072, 0.07, 0.068, 0.066, 0.064, 0.062, 0.06, 0.059, 0.058, 0.057,
    0.056, 0.055, 0.054, 0.053, 0.052, 0.051, 0.05, 0.049, 0.048, 0.047, 0.046, 0.045, 0.044,
    0.043, 0.042, 0.041, 0.04, 0.039, 0.038, 0.037, 0.036, 0.034, 0.032, 0.03, 0.029, 0.028,
    0.027, 0.026, 0.025, 0.024, 0.023, 0.022, 0.021, 0.02, 0.019, 0.018, 0.017, 0.016, 0.015,
    0.014, 0.013, 0.012, 0.011, 0.01, 0.009, 0.008, 0.007, 0.0065, 0.006, 0.0055, 0.005, 0.0045,
    0.004, 0.0035, 0.003, 0.0025, 0.002, 0.00175, 0.0015, 0.00125, 0.001, 0.000875, 0.00075,
    0.000625, 0.0005, 0.00045, 0.0004, 0.00035, 0.0003, 0.00025, 0.0002, 0.00015, 0.0001, 5e-5,
    1e-12]
DEPTH_RATIO = [
    0, 0.048, 0.05, 0.055, 0.06, 0.061, 0.065, 0.07, 0.078, 0.08, 0.085, 0.099, 0.1, 0.103, 0.11,
    0.118, 0.12, 0.127, 0.13, 0.14, 0.15, 0.158, 0.164, 0.168, 0.17, 0.178, 0.18, 0.185, 0.19,
    0.194, 0.2, 0.205, 0.21, 0.218, 0.22, 0.23, 0.24, 0.242, 0.25, 0.255, 0.26, 0.27, 0.278, 0.287,
    0.297, 0.302, 0.312, 0.321, 0.33, 0.342, 0.355, 0.37, 0.38, 0.395, 0.41, 0.428, 0.44, 0.46,
    0.48, 0.5, 0.521, 0.55, 0.56, 0.572, 0.59, 0.601, 0.62, 0.63, 0.65, 0.67, 0.69, 0.708, 0.728,
    0.742, 0.765, 0.785, 0.815, 0.84, 0.87, 0.9, 0.93, 0.958, 0.97, 0.985, 1, 1.02, 1.032, 1.045,
    1.065, 1.08, 1.1, 1.115, 1.13, 1.15, 1.178, 1.19, 1.21, 1.23, 1.25, 1.27, 1.29, 1.318, 1.331,
    1.34, 1.355, 1.37, 1.382, 1.4, 1.412, 1.43, 1.445, 1.46, 1.475, 1.495, 1.513, 1.53, 1.55,
    1.57, 1.59, 1.612, 1.632, 1.65, 1.678, 1.71, 1.73, 1.76, 1.82, 1.881, 1.95, 1.985, 2.023,
    2.063, 2.105, 2.149, 2.197, 2.247, 2.298, 2.358, 2.42, 2.486, 2.557, 2.635, 2.72, 2.813,
    2.915, 3.029, 3.157, 3.302, 3.468, 3.66, 3.888, 4.162, 4.321, 4.501, 4.704, 4.938, 5.208,
    5.528, 5.913, 6.39, 7.007, 7.837, 8.381, 9.056, 9.924, 11.098, 11.87, 12.82, 14.05, 15.7,
    16.27518, 16.93855, 17.7171, 18.65155, 22, 29, 39, 56, 90, 1000]
assert len(CBR_RATIO) == len(DEPTH_RATIO) == 180

ALPHA_TABLE = [(1, 0.995), (2, 0.9), (4, 0.8), (6, 0.72), (8, 0.69), (12, 0.66), (18, 0.64),
               (24, 0.63)]


def alpha_factor(wheels, coverages):
    """The curve through 0.38 at 10 coverages and the table's value at 10,000."""
    a10 = 0.63
    for (w0, a0), (w1, a1) in zip(ALPHA_TABLE, ALPHA_TABLE[1:]):
        if wheels < w1:
            a10 = (wheels - w0) * ((a1 - a0) / (w1 - w0)) + a0
            break

    def f(x):
        return math.log((x + 0.1 - 0.38) / x) / 1 - math.log((x + 0.1 - a10) / x) / 4

    x = a10
    h = a10 / 1000
    f0 = f(x)
    while True:
        x1 = x + h
        f1 = f(x1)
        x = x1 - h * f1 / (f1 - f0)
        if a10 - 0.1 + 0.001 > x:
            x = a10 - 0.1 + 0.001
        f0 = f(x)
        if abs(f0) < 1e-6:
            break
    k = -math.log((x + 0.1 - a10) / x) / 4
    return (0.1 / x + 1 - math.exp(-k * log10(coverages))) * x


def axis(coordinates_cm, points, origin_in, end_in):
    """Origin, step (cm) and point count of one grid axis; no points: the default grid."""
    if points > 2e-20:
        origin, end = origin_in * 2.54, end_in * 2.54
        return origin, (end - origin) / (points - 1), round(points)
    end = max([0.0] + coordinates_cm)
    return 0.0, end / 2 / 9, 10


def deflection(dist, a, z, angles):
    dtheta = math.pi / 2 / 10
    total = 0.0
    if dist - a > 0:
        for s2, c in angles:
            s = math.sqrt(dist * dist - a * a * s2)
            u = a * c
            v, w = u + s, s - u
            total += (v * v / math.sqrt(v * v + z * z) - w * w / math.sqrt(w * w + z * z)) * (
                u / s) * dtheta
    else:
        for s2, c in angles:
            s = math.sqrt(a * a - dist * dist * s2)
            u = dist * c
            v, w = u + s, s - u
            r1, r2 = math.sqrt(v * v + z * z), math.sqrt(w * w + z * z)
            total += ((v * v / r1 if r1 else 0) + (w * w / r2 if r2 else 0)) * dtheta
    return total


def run(gross_lb, pcnt, main_gears, pressure_psi, wheels, grid=(0, 0, 0, 0), subgrade_cbr=0,
        coverages=10000):
    """wheels: (lateral, longitudinal) in; grid: lateral points and end, longitudinal points
    and end (origins 0)."""
    n = len(wheels)
    lateral_cm = [y * 2.54 for y, _ in wheels]
    longitudinal_cm = [x * 2.54 for _, x in wheels]
    y_points, y_max, x_points, x_max = grid
    lat0, lat_step, lat_count = axis(lateral_cm, y_points, 0, y_max)
    lon0, lon_step, lon_count = axis(longitudinal_cm, x_points, 0, x_max)

    mass_kg = gross_lb / LB_PER_KG
    kpa = pressure_psi / PSI_PER_MPA * 1000
    load = pcnt * (mass_kg * 9.815 / 1000) / 100 / main_gears / n  # kN on one wheel
    r = math.sqrt(load * 10000 / kpa / PI_AREA)  # cm
    area = r * r * PI_AREA / (2.54 * 2.54)
    a2 = r * r / (2.54 * 2.54)
    alpha = alpha_factor(n, coverages)

    p = PSI_PER_MPA * (kpa / 1000)
    a = r / 2.54
    xs = [c / 2.54 for c in lateral_cm]
    ys = [c / 2.54 for c in longitudinal_cm]
    gx = [lat0 / 2.54]
    for _ in range(lat_count - 1):
        gx.append(gx[-1] + lat_step / 2.54)
    gy = [lon0 / 2.54]
    for _ in range(lon_count - 1):
        gy.append(gy[-1] + lon_step / 2.54)
    dtheta = math.pi / 2 / 10
    angles = [(math.sin((l - 0.5) * dtheta) ** 2, math.cos((l - 0.5) * dtheta))
              for l in range(1, 11)]

    rows = []
    for target in ([subgrade_cbr] if subgrade_cbr else [3, 6, 10, 15]):
        z = math.sqrt(area * p / 10 / target)
        count, bracket = 0, None
        while True:
            dmax = -9.999999e-39
            for y in gy:
                for x in gx:
                    d = sum(p * deflection(math.hypot(x - wx, y - wy), a, z, angles)
                            for wx, wy in zip(xs, ys))
                    dmax = max(dmax, d)
            eswl = math.sqrt(a2 + z * z) * dmax
            ratio = (z / alpha) / math.sqrt(area)
            k = next((i for i in range(1, 180) if DEPTH_RATIO[i] > ratio), None)
            if ratio == 0 or k is None:
                cbr = eswl / area * CBR_RATIO[0 if ratio == 0 else 179]
                break
            c0, c1 = log10(CBR_RATIO[k - 1]), log10(CBR_RATIO[k])
            exponent = min(300, c0 - (ratio - DEPTH_RATIO[k - 1]) * (c0 - c1) /
                           (DEPTH_RATIO[k] - DEPTH_RATIO[k - 1]))
            cbr = eswl / area * 10 ** exponent
            # Logarithmic false position between a shallow and a deep end.
            if count == 0:
                count = 1
                bracket = [0.0, 300.0, z, cbr]  # shallow depth, CBR; deep depth, CBR
            else:
                count += 1
                if (count > 100 or abs(cbr - target) / target < 0.001
                        or abs(bracket[0] - z) / z < 0.001):
                    break
                if cbr >= target:
                    bracket[0:2] = [z, cbr]
                else:
                    bracket[2:4] = [z, cbr]
            shallow, shallow_cbr, deep, deep_cbr = bracket
            z = shallow + (deep - shallow) * (log10(target) - log10(shallow_cbr)) / (
                log10(deep_cbr) - log10(shallow_cbr))
        acn = (z * 2.54) * (z * 2.54) / 1000 / (0.878 / cbr - 0.01249)
        rows.append((acn, cbr, z))
    return alpha, rows


def show(name, result):
    alpha, rows = result
    print("%s: alpha %.12f" % (name, alpha))
    for acn, cbr, z in rows:
        print("  ACN %.12f  CBR %.13g  thickness %.12f in" % (acn, cbr, z))


def main():
    show("DualTandem", run(775000, 93.32, 4, 200, [(-22, 0), (22, 0), (-22, 58), (22, 58)]))
    show("TripleTandemThickness",
         run(660000, 95, 2, 218,
             [(-27.5, 0), (27.5, 0), (-27.5, 57), (27.5, 57), (-27.5, 114), (27.5, 114)],
             grid=(12, 27.5, 15, 57), subgrade_cbr=7.3, coverages=25000))


if __name__ == "__main__":
    main()
