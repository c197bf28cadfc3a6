#!/usr/bin/env python3
"""The H-51 edge stress worked step by step in double precision, apart from the program.

It gives the expected stresses of the standard gears at the slab edge of
tests/engine/edge_h51_test.cpp (StandardGearsAtTheEdge). Run it with no arguments:

    python3 tools/h51_check.py

The Pickett and Ray edge influence chart, held as cumulative units over rectangles from the
stress point (in units of the radius of relative stiffness l), is summed around each elliptical
tire print by a 152-point contour; the stress is 6 M / h^2 with M = l^2 p N / 10000 for N
chart units under the prints.
"""

import bisect
import functools
import math

PI = 3.14159265359
AXIS = [0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6, 2.8,
        3.0, 3.2, 3.4, 3.6, 3.8, 4.0, 8.0]

# The chart's cumulative units, rows t = 0.1 to 4.0, columns s = 0.1 to 4.0.
CHART = [
    [59.61, 96.44, 121.67, 139.43, 151.81, 160.10, 167.67, 166.85, 160.54, 150.71, 138.77, 125.74,
     112.35, 99.14, 86.47, 74.61, 63.70, 53.82, 45.00, 37.23, 30.47, 24.65, 19.70],
    [104.57, 175.97, 226.34, 262.29, 287.66, 304.92, 321.48, 321.23, 309.93, 291.52, 268.79,
     243.78, 217.96, 192.40, 167.84, 144.80, 123.58, 104.35, 87.18, 72.05, 58.88, 47.55, 37.91],
    [140.04, 241.75, 315.90, 369.83, 408.44, 435.13, 461.85, 463.43, 448.39, 422.58, 390.18,
     354.22, 316.90, 279.84, 244.15, 210.61, 179.69, 151.65, 126.60, 104.52, 85.29, 68.75, 54.68],
    [169.01, 296.76, 392.57, 463.64, 515.33, 551.63, 589.36, 593.86, 576.22, 544.14, 503.13,
     457.21, 409.31, 361.58, 315.50, 272.13, 232.10, 195.77, 163.30, 134.67, 109.73, 88.28, 70.05],
    [193.18, 343.27, 458.41, 545.37, 609.60, 655.41, 704.64, 712.96, 693.75, 656.43, 607.82,
     552.89, 495.29, 437.69, 381.96, 329.41, 280.86, 236.75, 197.31, 162.52, 132.22, 106.17,
     84.03],
    [213.63, 382.94, 515.16, 616.59, 692.58, 747.58, 808.45, 821.26, 801.36, 759.75, 704.47,
     641.42, 574.95, 508.25, 443.57, 382.47, 325.96, 274.58, 228.61, 188.05, 152.73, 122.37,
     96.58],
    [246.13, 446.42, 606.88, 732.99, 829.74, 901.53, 984.96, 1007.91, 988.70, 940.95, 874.88,
     798.08, 716.24, 633.53, 552.95, 476.58, 405.78, 341.31, 283.57, 232.61, 188.24, 150.11,
     117.75],
    [270.36, 494.03, 676.25, 821.93, 935.68, 1021.74, 1125.54, 1159.02, 1142.32, 1090.98, 1016.97,
     929.35, 834.99, 738.97, 644.97, 555.59, 472.54, 396.80, 328.91, 268.96, 216.78, 171.96,
     133.97],
    [288.65, 530.07, 729.03, 890.03, 1017.39, 1115.16, 1236.45, 1279.87, 1266.56, 1213.40, 1133.68,
     1037.67, 933.23, 826.27, 721.09, 620.76, 527.33, 442.00, 365.44, 297.82, 238.97, 188.45,
     145.68],
    [302.51, 557.45, 769.25, 942.15, 1080.24, 1187.41, 1323.31, 1375.43, 1365.74, 1311.89, 1228.14,
     1125.70, 1013.25, 897.39, 782.99, 673.53, 571.39, 477.98, 394.10, 319.99, 255.52, 200.22,
     153.45],
    [313.02, 578.23, 799.85, 981.92, 1128.36, 1242.95, 1390.47, 1450.14, 1443.88, 1389.98, 1303.40,
     1196.05, 1077.26, 954.22, 832.28, 715.29, 605.92, 505.78, 415.79, 336.27, 267.12, 207.84,
     157.78],
    [320.96, 593.95, 823.03, 1012.11, 1164.98, 1285.34, 1442.14, 1507.91, 1504.67, 1451.04,
     1362.45, 1251.33, 1127.56, 998.78, 870.73, 747.60, 632.29, 526.59, 431.55, 347.56, 274.56,
     212.01, 159.27],
    [326.92, 605.76, 840.47, 1034.86, 1192.63, 1317.41, 1481.40, 1552.01, 1551.27, 1498.00,
     1407.95, 1293.94, 1166.26, 1032.90, 899.94, 771.82, 651.67, 541.43, 442.28, 354.65, 278.52,
     213.34, 158.47],
    [331.36, 614.56, 853.47, 1051.83, 1213.27, 1341.39, 1510.85, 1585.19, 1586.42, 1533.47,
     1442.32, 1326.06, 1195.29, 1058.29, 921.39, 789.25, 665.20, 551.29, 448.81, 358.24, 279.59,
     212.31, 155.76],
    [334.62, 621.03, 863.04, 1064.33, 1228.49, 1359.08, 1532.61, 1609.74, 1612.43, 1559.70,
     1467.67, 1349.63, 1216.42, 1076.53, 936.49, 801.13, 673.94, 557.09, 451.95, 359.04, 278.40,
     209.49, 151.65],
    [336.98, 625.71, 869.96, 1073.37, 1239.50, 1371.88, 1548.36, 1627.49, 1631.22, 1578.58,
     1485.82, 1366.34, 1231.16, 1088.96, 946.42, 808.51, 678.83, 559.65, 452.41, 357.66, 275.48,
     205.33, 146.53],
    [338.65, 629.02, 874.85, 1079.76, 1247.28, 1380.92, 1559.47, 1639.98, 1644.37, 1591.69,
     1498.27, 1377.61, 1240.86, 1096.82, 952.30, 812.36, 680.71, 559.69, 450.81, 354.64, 271.28,
     200.20, 140.72],
    [339.80, 631.30, 878.22, 1084.15, 1252.62, 1387.11, 1567.04, 1648.43, 1653.19, 1600.37,
     1506.36, 1384.71, 1246.68, 1101.16, 955.06, 815.53, 680.34, 557.89, 447.43, 350.48, 266.24,
     194.48, 134.53],
    [340.56, 632.80, 880.44, 1087.04, 1256.12, 1391.16, 1571.96, 1653.86, 1658.75, 1605.70,
     1511.13, 1388.64, 1249.56, 1102.84, 955.49, 812.71, 678.32, 554.77, 443.64, 345.57, 260.69,
     188.46, 128.21],
    [341.02, 633.72, 881.80, 1088.81, 1258.26, 1393.62, 1574.90, 1657.03, 1661.89, 1608.55,
     1513.45, 1390.24, 1250.29, 1102.61, 954.27, 810.51, 675.20, 550.81, 438.95, 340.29, 254.97,
     182.43, 122.01],
    [341.28, 634.23, 882.55, 1089.78, 1259.41, 1394.93, 1576.40, 1658.56, 1663.25, 1609.57,
     1513.97, 1390.13, 1249.46, 1101.00, 951.86, 807.33, 671.30, 546.28, 433.88, 334.80, 249.18,
     176.46, 115.98],
    [341.39, 634.45, 882.86, 1090.16, 1259.85, 1395.41, 1576.88, 1658.93, 1663.38, 1609.34,
     1513.27, 1388.87, 1247.59, 1098.49, 948.71, 803.58, 667.01, 541.53, 428.75, 329.38, 243.57,
     170.77, 110.28],
    [341.39, 634.45, 882.86, 1090.14, 1259.81, 1395.33, 1576.67, 1658.52, 1662.68, 1608.26,
     1511.76, 1386.88, 1245.10, 1095.48, 945.20, 799.60, 662.62, 536.79, 423.73, 324.16, 238.24,
     165.42, 104.93],
]


def full_grid():
    """grid[j][i]: t = AXIS[j], s = AXIS[i]; zero row and column, the 8.0 ones repeat 4.0."""
    rows = [[0.0] + row + [row[-1]] for row in CHART]
    rows = [[0.0] * 25] + rows + [rows[-1]]
    assert len(rows) == 25 and all(len(r) == 25 for r in rows)
    return rows


GRID = full_grid()


def lookup(x, y):
    """Interpolated chart units at (s, t) = (x, y) and the flag: 1 inside the table, 2 or 3
    beyond it along the edge, 4 off the slab, 5 beyond it into the slab."""
    flag = 1
    if y < AXIS[0]:
        flag, j = 4, 0
    else:
        j = bisect.bisect_right(AXIS, y) - 1  # the row below the first value above y
    if y >= AXIS[-1]:
        flag, j = 5, 23
    if x < AXIS[0]:
        flag, i = 2, 0
    else:
        i = bisect.bisect_right(AXIS, x) - 1  # the last value not above x
    if x >= AXIS[-1]:
        flag, i = 3, 23
    fs = (x - AXIS[i]) / (AXIS[i + 1] - AXIS[i])
    e = GRID[j][i] + (GRID[j][i + 1] - GRID[j][i]) * fs
    d = GRID[j + 1][i] + (GRID[j + 1][i + 1] - GRID[j + 1][i]) * fs
    return e + (d - e) * (y - AXIS[j]) / (AXIS[j + 1] - AXIS[j]), flag


@functools.lru_cache(maxsize=None)
def edge_stress(h, k, angles, g, p, counts, spacings, delta=0.0):
    """angles in degrees; counts XNA, XNB, XNC, XND; spacings SA, SB, SC, SD in inches."""
    xna, xnb, xnc, xnd = counts
    sa, sb, sc, sd = spacings
    e_modulus, mu, ratio = 4000000.0, 0.15, 1.667
    wheels = xnb * xna * xnc * xnd
    area = g / (p * wheels)
    l = math.sqrt(math.sqrt(h ** 3 * e_modulus / ((1 - mu * mu) * 12 * k)))
    a1, b1, c1, d1 = sa / l, sb / l, sc / l, sd / l
    wa = (xnb - 1) * xna * b1 + (xna - 1) * a1
    wc = (xnd - 1) * xnc * d1 + (xnc - 1) * c1
    na2 = int((xnb * xna + 1) / 2 + 0.0001)
    nc2 = int((xnd * xnc + 1) / 2 + 0.0001)
    ka, kc = round(xnb + 0.0001), round(xnd + 0.0001)
    xa = [wa / 2 - b1 * i - int(i / ka) * (a1 - b1) for i in range(na2)]
    yc = [wc / 2 - d1 * j - int(j / kc) * (c1 - d1) for j in range(nc2)]
    na2m, nc2m = na2, nc2
    if abs(xa[-1]) <= 1e-7:
        xa[-1], na2m = 0.0, na2 - 1
    if abs(yc[-1]) <= 1e-7:
        yc[-1], nc2m = 0.0, nc2 - 1
    layout = [(xa[i], yc[j]) for j in range(nc2) for i in range(na2)]
    layout += [(xa[i], -yc[j]) for j in range(nc2m) for i in range(na2)]
    if na2m > 0:
        layout += [(-xa[i], yc[j]) for j in range(nc2) for i in range(na2m)]
        layout += [(-xa[i], -yc[j]) for j in range(nc2m) for i in range(na2m)]

    beta = math.sqrt(area / (ratio * PI)) / l  # across the direction of travel
    alpha = math.sqrt(ratio * area / PI) / l  # along it
    offset = delta / l
    nq = round(150 / 4 + 0.99999999)
    stresses = []
    for degrees in angles:
        gamma = degrees * (PI / 180)
        if gamma == 0:
            x0, y0 = -(xa[na2 - 1] + offset), -(alpha + yc[0])
        else:
            assert abs(gamma - PI / 2) < 1e-7
            x0, y0 = -(beta + xa[0]), layout[nc2 - 1][1] + offset
        cg, sg = math.cos(gamma), math.sin(gamma)

        def place(x, y):
            return (x - x0) * cg - (y - y0) * sg, (x - x0) * sg + (y - y0) * cg

        def units(s, t):
            value, flag = lookup(s, t)
            return 0.0 if flag >= 2 and abs(t) >= 1e-5 else value

        total = 0.0
        for xk, yk in layout:
            sp, tp = place(xk + beta, yk)
            for m in range(1, 4 * nq + 1):
                if m <= nq:
                    q, sx, sy = m / nq, 1, 1
                elif m <= 2 * nq:
                    q, sx, sy = (2 * nq - m) / nq, -1, 1
                elif m <= 3 * nq:
                    q, sx, sy = (m - 2 * nq) / nq, -1, -1
                else:
                    q, sx, sy = (4 * nq - m) / nq, 1, -1
                u = ((q ** 3 * (ratio - 1) + 1) * math.sin(q * PI / 2)) / ratio
                v = math.sqrt(1 - u * u)
                sc_, tc = place(xk + sx * v * beta, yk + sy * u * alpha)
                sm = (sp + sc_) / 2
                f1, f0 = units(abs(sm), tc), units(abs(sm), tp)
                if sm < 0:
                    f1, f0 = -f1, -f0
                total += f1 - f0
                sp, tp = sc_, tc
        moment = l * l / 10000 * p * total
        stresses.append(6 * moment / (h * h))
    return max(stresses) if len(stresses) == 2 else stresses[0]


def main():
    dual_tandem = ((2, 1, 2, 1), (34, 0, 56, 0))
    cases = [
        ("dual tandem, both angles", 12, 100, (0, 90), 190000, 200, dual_tandem),
        ("dual tandem at 0", 12, 100, (0,), 190000, 200, dual_tandem),
        ("dual tandem at 90", 12, 100, (90,), 190000, 200, dual_tandem),
        ("double dual tandem", 14, 150, (0, 90), 250000, 210, ((2, 2, 2, 1), (20, 30, 60, 0))),
        ("dual tridem", 10, 80, (0, 90), 60000, 180, ((2, 1, 3, 1), (30, 0, 55, 0))),
    ]
    for name, h, k, angles, g, p, (counts, spacings) in cases:
        print("%s: %.2f psi" % (name, edge_stress(h, k, angles, g, p, counts, spacings)))


if __name__ == "__main__":
    main()
