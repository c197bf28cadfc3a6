#!/usr/bin/env python3
"""The rigid interior-stress method worked step by step in double precision, apart from the
program.

It gives the expected figures of the whole rigid runs of tests/engine/rigid_engine_test.cpp
(WholeRigidRun): the reference wheel, then for each subgrade row the thickness, the ACN, the
stress in MPa and the wheel marks of the report (last wheel removed / last wheel clipped by the
cutoff, each twice its number). Run it with no arguments:

    python3 tools/rigid_check.py

The interior moment of every wheel is integrated ray by ray over its contact ellipse (in units
of the radius of relative stiffness l), the stress point and the moment's direction move until
the moment is largest, and the thickness moves by false position until the stress is the
target: 2.75 MPa for the ACN, the PCA allowable stress for a thickness design.
"""

import math

PI = 3.1415926535898
PSI_PER_MPA = 145.0377438
STANDARD_K = [73.679, 147.36, 294.72, 552.58]
DSWL = [
    [-3.67886361, -35.8015782, 246.548051, 5.37926926, -0.141694493, 0.0019040826],
    [-0.899203216, -41.4577103, 263.831975, 6.66320153, -0.18048103, 0.00256828585],
    [2.34293179, -52.9601013, 286.217274, 8.03398385, -0.209875377, 0.00305236166],
    [13.9960077, -88.4754059, 319.839693, 8.25962325, -0.150019427, 0.00160530363],
]


def reference_wheel(xs, ys):
    """The wheel nearest the centroid among those of the closest pairs."""
    n = len(xs)
    if n < 2:
        return 1
    def d2(i, j):
        return (xs[i] - xs[j]) ** 2 + (ys[i] - ys[j]) ** 2
    dmin = min(d2(i, j) for i in range(n) for j in range(n) if i != j)
    m = math.floor(10 * dmin)
    candidates = []
    for i in range(n):
        for j in range(n):
            if i != j and 1.1 * m > math.floor(10 * d2(i, j)):
                candidates += [i, j]
    cx, cy = sum(xs) / n, sum(ys) / n
    best = None
    for c in candidates:
        dist = (xs[c] - cx) ** 2 + (ys[c] - cy) ** 2
        if best is None or dist < best[0]:
            best = (dist, c)
    return best[1] + 1


class Run:
    def __init__(self, cutoff, nw):
        self.cutoff = cutoff
        self.cut = 0
        self.clip = nw

    def wheel_moment(self, number, rx, ry, l, a_axis, b_axis, direction):
        """Moment of one wheel at the origin, per unit pressure [in^2]."""
        A, B = a_axis, b_axis
        x, y = abs(rx) / l, abs(ry) / l
        sign = -1.0 if rx * ry < 0 else 1.0
        D = (x * B) ** 2 + (y * A) ** 2 - (A * B) ** 2
        if D > 0:
            S, rays = 1.0, 20
            if A - x != 0:
                t1 = (-x * y - math.sqrt(D)) / (A * A - x * x)
                t2 = (math.sqrt(D) - x * y) / (A * A - x * x)
                if t2 < t1:
                    t1, t2 = t2, t1
                phi1 = math.atan(t2)
                phi0 = PI - math.atan(abs(t1)) if x == 0 or t2 < y / x else math.atan(t1)
            else:
                t1 = (y * y - B * B) / (2 * x * y)
                phi1, phi0 = PI / 2, math.atan(t1)
            dphi = (phi1 - phi0) / 20
            phi = phi0 + dphi / 2
        else:
            S, rays = -1.0, 44
            dphi = 2 * PI / 88
            phi = 0.0
        total = 0.0
        for _ in range(rays):
            if phi != PI / 2 and phi != 3 * PI / 2:
                t = math.sin(phi) / math.cos(phi)
                q2 = (t * A) ** 2 + B * B
                q1 = -(B * B * 2 * x + A * A * 2 * y * t)
                q0 = (x * B) ** 2 + (y * A) ** 2 - (B * A) ** 2
                disc = max(0.0, q1 * q1 - 4 * q2 * q0)
                r1 = ((-q1 - math.sqrt(disc)) / (2 * q2)) / math.cos(phi)
                r2 = ((math.sqrt(disc) - q1) / (2 * q2)) / math.cos(phi)
            else:
                w = max(0.0, A * A - x * x)
                r1 = y - (B / A) * math.sqrt(w)
                r2 = (B / A) * math.sqrt(w) + y
            if r2 < r1:
                r1, r2 = r2, r1
            if r2 >= self.cutoff:
                if r1 > self.cutoff:
                    self.cut = 2 * number
                    return 0.0
                r2 = self.cutoff
                self.clip = 2 * number
            p = [(r2 / 3) ** k for k in range(2, 15, 2)]  # k = 2, 4, ..., 14
            q = [(r1 / 3) ** k for k in range(2, 15, 2)]
            lf = (2 / PI) * math.log(abs(r2 / 2)) if r2 else 0.0
            ln = (2 / PI) * math.log(abs(r1 / 2)) if r1 else 0.0
            E = {2 * (j + 1): p[j] - S * q[j] for j in range(7)}
            G = {2 * (j + 1): lf * p[j] - S * ln * q[j] for j in range(7)}
            U = (-0.222121 * E[2] + 2.53125 * E[4] - 1.31648 * E[6] - 0.177944 * E[8]
                 + 0.0401 * E[10] + 0.001429 * E[12] - 4.5 * G[2] + 1.89846 * G[6]
                 - 0.0399 * G[10] + 0.000099 * G[14])
            V = (-0.6056 * E[2] - 0.63281 * E[4] + 0.253 * E[6] + 0.022224 * E[8]
                 - 0.00428 * E[10] - 0.000105 * E[12] + 2.25 * G[2] - 0.31639 * G[6]
                 + 0.003944 * G[10] + 0.5 - 0.5 * S)
            total += (l * l / 8) * (abs(dphi) * 1.15 * U + (U / 2 + V - 0.5 + 0.5 * S)
                                    * math.cos(2 * (sign * direction + phi))
                                    * math.sin(abs(dphi)) * 1.7)
            phi += dphi
        return total

    def largest_moment(self, rx, ry, l, A, B):
        """The nine-pass search; rx and ry (lists) move and come back with wheel 1 at 0."""
        n = len(rx)
        def total(directions):
            return sum(self.wheel_moment(i + 1, rx[i], ry[i], l, A, B, directions[i])
                       for i in range(n))
        theta = []
        for i in range(n):
            if rx[i] * ry[i] != 0:
                theta.append(math.atan(ry[i] / rx[i]))
            else:
                theta.append(PI / 2 if ry[i] != 0 else 0.0)
        m1 = [self.wheel_moment(i + 1, rx[i], ry[i], l, A, B, -theta[i]) for i in range(n)]
        m2 = [self.wheel_moment(i + 1, rx[i], ry[i], l, A, B, PI / 2 - theta[i])
              for i in range(n)]
        ss = cc = 0.0
        for i in range(n):
            delta = abs(m1[i] - m2[i])
            sn, cs = math.sin(2 * theta[i]), math.cos(2 * theta[i])
            sn = 0.0 if abs(sn) < 0.0001 else sn
            cs = 0.0 if abs(cs) < 0.0001 else cs
            ss -= delta * sn
            cc += delta * cs
        sgn = lambda v: (v > 0) - (v < 0)
        if ss != 0 and cc != 0:
            alpha = (sgn(cc) + 1) * PI / 4 + math.atan(ss / cc) / 2
        elif ss != 0:
            alpha = (0.5 * sgn(ss) + 1) * PI / 2
        else:
            alpha = (sgn(cc) + 1) * PI / 4
        d = l / 20
        offsets = {}
        mp = {}
        for k, coords in ((3, ry), (6, rx)):
            step = k
            extra = 0
            while step <= k + 2:
                mp[step] = total([alpha] * n)
                if step == k:
                    coords[:] = [c - d for c in coords]
                elif step == k + 1:
                    shift = -d if mp[k + 1] >= mp[k] else 2 * d
                    coords[:] = [c + shift for c in coords]
                else:
                    first = coords[0]
                    out = None
                    if first < 0:
                        if 2 * mp[k + 1] - mp[k] - mp[k + 2] > 0:
                            out = vertex(mp[k], mp[k + 2], mp[k + 1], first, 1, l)
                        else:
                            mp[k], mp[k + 1] = mp[k + 1], mp[k + 2]
                            step -= 1
                            coords[:] = [c - d for c in coords]
                    else:
                        if 2 * mp[k] - mp[k + 1] - mp[k + 2] > 0:
                            out = vertex(mp[k + 2], mp[k + 1], mp[k], first, -1, l)
                        else:
                            coords[:] = [c + d for c in coords]
                            mp[k + 1], mp[k] = mp[k], mp[k + 2]
                            step -= 1
                    if out is not None:
                        offsets[k] = out
                        coords[:] = [c + (out - first) for c in coords]
                    else:
                        extra += 1
                        assert extra < 10000, "the line search does not end"
                step += 1
        moment = total([alpha] * n)
        ry[:] = [c - offsets[3] for c in ry]
        rx[:] = [c - offsets[6] for c in rx]
        return moment


def vertex(m_minus, m_plus, m0, x0, direction, l):
    return ((m_minus - m_plus) / (2 * m0 - m_minus - m_plus) + 2 * direction) * 0.025 * l + x0


def rigid_run(wheels, gross_lb, pcnt, main_gears, pressure_psi, cutoff, k=0,
              strength=650, coverages=10000):
    """wheels: (longitudinal, lateral) in; k 0: the four standard subgrades (ACN)."""
    xs = [w[0] for w in wheels]
    ys = [w[1] for w in wheels]
    nw = len(wheels)
    ref = reference_wheel(xs, ys)
    x0, y0 = xs[ref - 1], ys[ref - 1]
    xs = [x - x0 for x in xs]
    ys = [y - y0 for y in ys]
    order = [(i + ref - 2) % nw for i in range(1, nw + 1)]
    rx = [xs[o] * 2.54 / 2.54 for o in order]
    ry = [ys[o] * 2.54 / 2.54 for o in order]

    mass_kg = gross_lb / 2.2046225
    load_kn = mass_kg * 9.815 / 1000 * pcnt / 100 / main_gears / nw
    kpa = pressure_psi / PSI_PER_MPA * 1000
    area = load_kn * 10000 / kpa / 6.4516
    psi = kpa / 1000 * PSI_PER_MPA

    rows = []
    h = 60.0
    for n, kvalue in enumerate(STANDARD_K if k == 0 else [k]):
        run = Run(cutoff, nw)
        count = 0
        bracket = None
        while True:
            run.clip = nw
            h = max(h, 0.0)
            l = 24.1652 * (h ** 3 / kvalue) ** 0.25 or 20.0
            A = math.sqrt(area / 2.0908) / l
            B = A * 2.0908 / PI
            stress = 6 * psi * run.largest_moment(rx, ry, l, A, B) / (h * h + 1e-20)
            wheel_load = psi * area
            allowed = 398.85 if k == 0 else strength * (0.9725 - 0.03585 * math.log(coverages))
            value = wheel_load * allowed / stress
            # False position on the thickness, the value growing with it.
            if count == 0:
                count = 1
                bracket = [0.0, 0.0, h, value]  # thin thickness, value; thick ones
            else:
                count += 1
                if count > 20 or abs(value - wheel_load) / wheel_load < 0.0001:
                    break
                if value > wheel_load:
                    bracket[2:4] = [h, value]
                else:
                    bracket[0:2] = [h, value]
            thin, thin_v, thick, thick_v = bracket
            h = thin + (thick - thin) * (wheel_load - thin_v) / (thick_v - thin_v)
        row = n if k == 0 else None
        acn = 0.0
        if row is not None:
            c = DSWL[row]
            acn = 2 * sum(c[j] * h ** j for j in range(6)) / 1000 / 2.20462
        rows.append((h, acn, stress / PSI_PER_MPA, "%d/%d" % (run.cut, run.clip)))
    return ref, rows


def show(name, result):
    ref, rows = result
    print("%s: reference wheel %d" % (name, ref))
    for h, acn, mpa, marks in rows:
        print("  thickness %.2f  ACN %.2f  stress %.2f MPa  wheels %s" % (h, acn, mpa, marks))


def main():
    dual_tandem = [(-27.5, -17), (-27.5, 17), (27.5, -17), (27.5, 17)]
    show("dual tandem", rigid_run(dual_tandem, 400000, 95, 2, 200, 3))
    show("six wheels", rigid_run([(-57, -27.5), (-57, 27.5), (0, -27.5), (0, 27.5),
                                  (57, -27.5), (57, 27.5)], 660000, 95, 2, 215, 3))
    show("three wheels, short cutoff",
         rigid_run([(0, 0), (10, 30), (60, -5)], 150000, 90, 2, 180, 2))
    show("dual tandem, PCA thickness at k 150", rigid_run(dual_tandem, 400000, 95, 2, 200, 3, 150))


if __name__ == "__main__":
    main()
