#!/usr/bin/env python3
"""Edge-stress thickness designs worked step by step in double precision, apart from the program.

It gives the expected figures of the whole designs of tests/engine/edge_thickness_design_test.cpp
(WholeEdgeDesign): the design thickness after the coverage factor and the edge stress at the
thickness before it, both as the program shows them. Run it with no arguments (it uses
tools/h51_check.py for the edge stress of regular wheel groups):

    python3 tools/edge_design_check.py

A standard gear is one H-51 layout at 0 and 90 degrees; another gear is the sum of its single
wheels, each from one to three small layouts, with the stress point moved along the edge by a
golden-section search for the largest sum. The thickness steps up by 4 in from 12 in until the
stress is at most the allowable stress, is then halved to 0.0001 in, and is raised by the
coverage factor.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from h51_check import edge_stress  # noqa: E402

LN10 = 2.30258509299405


def standard(letter, dual, tandem, load, pressure, k):
    """The layout of a classified gear: counts and spacings by letter."""
    counts, spacings = {
        "F": ((2, 1, 2, 1), (dual, 0, tandem, 0)),
        "N": ((2, 1, 3, 1), (dual, 0, tandem, 0)),
    }[letter]
    return lambda h: edge_stress(h, k, (0, 90), load, pressure, counts, spacings)


def superposed(wheels, wheel_load, pressure, k):
    """wheels: (longitudinal, lateral) in."""
    xs = [w[0] - min(w[0] for w in wheels) for w in wheels]
    ys = [w[1] - min(w[1] for w in wheels) for w in wheels]
    ex, ey = max(xs), max(ys)

    def one_wheel(h, gamma, dy, dx):
        def run(counts, sa, sc, load, delta=0.0):
            return edge_stress(h, k, (gamma,), load, pressure, counts, (sa, 0, sc, 0), delta)
        single = run((1, 1, 1, 1), 0, 0, wheel_load)
        if dy == 0 and dx == 0:
            return single
        if dx == 0:
            return run((2, 1, 1, 1), dy, 0, 2 * wheel_load) - single
        if dy == 0:
            return run((1, 1, 2, 1), 0, dx, 2 * wheel_load) - single
        if gamma == 0:
            b = run((1, 1, 1, 1), 0, 0, wheel_load, dy)
            e = run((1, 1, 2, 1), 0, dx, 2 * wheel_load)
        else:
            b = run((1, 1, 1, 1), 0, 0, wheel_load, dx)
            e = run((2, 1, 1, 1), dy, 0, 2 * wheel_load)
        return run((2, 1, 2, 1), dy, dx, 4 * wheel_load) - e - b

    def total(h, offset, angle_zero):
        if angle_zero:
            return sum(one_wheel(h, 0, abs(y - offset), abs(x)) for x, y in zip(xs, ys))
        return sum(one_wheel(h, 90, abs(y), abs(x - offset)) for x, y in zip(xs, ys))

    def largest(h, start, extent, angle_zero):
        k1, k2 = 0.38196601, 0.61803399
        f = lambda x: -total(h, x, angle_zero)
        x0, x3 = -0.25 * extent, 1.25 * extent
        if abs(start - x0) < abs(x3 - start):
            x1, x2 = start, start + k1 * (x3 - start)
        else:
            x2, x1 = start, start - k1 * (start - x0)
        f1, f2 = f(x1), f(x2)
        while abs(x3 - x0) > 0.01 * (abs(x1) + abs(x2)):
            if f2 < f1:
                x0, x1, x2 = x1, x2, k2 * x2 + k1 * x3
                f1, f2 = f2, f(x2)
            else:
                x3, x2, x1 = x2, x1, k2 * x1 + k1 * x0
                f2, f1 = f1, f(x1)
        return -f1 if f1 < f2 else -f2

    def stress(h):
        s0 = largest(h, ys[0], ey, True)
        s90 = largest(h, xs[0], ex, False)
        return s0 if s0 > s90 else s90
    return stress


def design(stress, strength, coverages):
    allowable = strength / 1.3 / 0.75
    h = 8.0
    while True:
        h += 4
        if stress(h) <= allowable:
            break
    lower, upper = (h - 4, h) if h > 12 else (0.0, h)
    dh = (upper - lower) / 2
    result = lower + dh
    s = stress(result)
    for _ in range(200):
        dh /= 2
        result = result + dh if s > allowable else result - dh
        s = stress(result)
        if abs(dh) <= 0.0001 or s == 0:
            break
    edge = stress(result)
    a = 0.15603 if coverages >= 5000 else 0.07058
    factor = 1 + a * (math.log(coverages / 5000) / LN10)
    return result * factor, edge


def main():
    # Wheels at (+-28, +-17), unedited. Main gear load 95 % of the weight over two gears; "F" by its letter with its spacings.
    print("DualTandemByLetter: %.2f in, %.2f psi" % design(
        standard("F", 34, 56, 95 * 400000 / 100 / 2, 200, 200), 650, 20000))
    # "N" is classified by its wheel count: dual 55 (wheels 1 to 4), tandem 114 / 2 = 57.
    print("SixWheelsByCount: %.2f in, %.2f psi" % design(
        standard("N", 55, 57, 95 * 660000 / 100 / 2, 215, 100), 700, 3000))
    # Edited, not symmetric: the sum of its single wheels.
    four = [(0, 0), (40, 0), (0, 30), (50, 35)]
    print("EditedFourWheelsBySuperposition: %.2f in, %.2f psi" % design(
        superposed(four, 95 * 200000 / 100 / 2 / 4, 190, 120), 700, 20000))


if __name__ == "__main__":
    main()
