#!/usr/bin/env python3
"""Turns the built-in aircraft data (CSV) into the C++ table compiled into the program.

Usage:
  tools/gen_builtin_table.py          rewrites src/library/builtin_aircraft_table.cpp from
                                      data/builtin_aircraft.csv
  tools/gen_builtin_table.py --check  exits with 1 when the committed table is not what the CSV
                                      gives (ctest runs this)
Both take the CSV and the table as optional arguments, in that order.

Run it again only when the data change; the output is committed. The script checks what the
build relies on: slots 1..206 in order, the group runs, the general-aviation columns and the
tire lists of the letters the gear generator has no rule for.
"""

import csv
import os
import sys
import tempfile
from decimal import Decimal

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_CSV = os.path.join(ROOT, "data", "builtin_aircraft.csv")
DEFAULT_TABLE = os.path.join(ROOT, "src", "library", "builtin_aircraft_table.cpp")

GENERATED = set("ABDFHJN")  # letters with a generator rule
GIVEN = set("EKMXYZ")  # letters whose tires the row gives
GENERAL_AVIATION = "General Aviation"
MAX_TIRES = 24


def fail(message):
    sys.exit("gen_builtin_table: " + message)


def single(text):
    """A 32-bit float literal. A fraction printed from 0.95 / n (such as 0.3166667) is held as
    the 32-bit value of that quotient, so it is written as the quotient itself."""
    text = text.strip() or "0"
    value = Decimal(text)
    digits = len(value.normalize().as_tuple().digits)
    for n in (3, 6, 7, 9):
        quotient = Decimal("0.95") / n
        if digits >= 7 and value == round(quotient, -value.as_tuple().exponent):
            return "static_cast<Single>(0.95 / %d)" % n
    return text + ("f" if "." in text else ".0f")


def double(text):
    text = text.strip() or "0"
    return text if "." in text else text + ".0"


def integer(text):
    return str(int(text.strip() or "0"))


def string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def wrap(fields, width=100):
    """One initializer, broken into lines of at most width columns."""
    lines, line = [], "    {"
    for i, field in enumerate(fields):
        piece = field + (", " if i + 1 < len(fields) else "},")
        if len(line) + len(piece.rstrip()) > width:
            lines.append(line.rstrip())
            line = "     "
        line += piece
    lines.append(line.rstrip())
    return "\n".join(lines)


def tires(row):
    letter = row["gear_letter"]
    if letter in GENERATED:
        return "0", ["{}"]
    pairs = [p for p in row["tires_tx_ty"].split(";") if p]
    if len(pairs) != int(row["n_tires"]) or not 1 <= len(pairs) <= MAX_TIRES:
        fail("%s: %s tires listed for a count of %s" % (row["name"], len(pairs), row["n_tires"]))
    body = ["{%s, %s}" % tuple(single(v) for v in p.split(":")) for p in pairs]
    body[0] = "{{" + body[0]
    body[-1] += "}}"
    return integer(row["n_tires"]), body


def aircraft_row(row):
    letter = row["gear_letter"]
    if letter not in GENERATED | GIVEN:
        fail("%s: unknown gear letter %r" % (row["name"], letter))
    count, tire_list = tires(row)
    given = letter in GIVEN
    fields = [
        string(row["name"]), single(row["gross_weight_lb"]), single(row["frac_acn"]),
        single(row["frac_design"]), single(row["tire_pressure_psi"]), string(letter),
        integer(row["gear_id"]), single(row["TT_in"]), single(row["TS_in"]),
        single(row["TG_in"]), single(row["B_in"]), single(row["tandem_front_in"]),
        single(row["tandem_rear_in"]),
        single(row["n_main_gears"] if given else ""),
        single(row["pcnt_main_1"] if given else ""),
        single(row["pcnt_main_2"] if given else ""),
        count, *tire_list, double(row["contact_area_in2"]),
    ]
    return wrap(fields)


def general_aviation_row(row):
    if row["frac_acn"] != row["frac_design"] or row["gear_letter"] not in "ABD":
        fail("%s: not a general-aviation row" % row["name"])
    if float(row["TG_in"] or 0) or float(row["B_in"] or 0) or row["contact_area_in2"]:
        fail("%s: general-aviation rows have no TG, B or area" % row["name"])
    fields = [
        string(row["name"]), single(row["gross_weight_lb"]), single(row["frac_acn"]),
        single(row["tire_pressure_psi"]), string(row["gear_letter"]), integer(row["gear_id"]),
        single(row["TT_in"]), single(row["TS_in"]),
    ]
    return wrap(fields)


def table_text(csv_path):
    with open(csv_path, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    if [int(r["slot"]) for r in rows] != list(range(1, len(rows) + 1)):
        fail("slots are not 1..n in order")

    groups = []
    for r in rows:
        if not groups or groups[-1][0] != r["group"]:
            if any(g[0] == r["group"] for g in groups):
                fail("group %s is not one run of slots" % r["group"])
            groups.append([r["group"], 0])
        groups[-1][1] += 1
    others = [r for r in rows if r["group"] != GENERAL_AVIATION]
    aviation = [r for r in rows if r["group"] == GENERAL_AVIATION]

    out = [
        "// Generated by tools/gen_builtin_table.py from data/builtin_aircraft.csv; do not edit.",
        '#include "library/builtin_aircraft.h"',
        "",
        "namespace torvel {",
        "",
        "// clang-format off",
        "const std::array<BuiltinGroup, kBuiltinGroupCount> kBuiltinGroups = {{",
    ]
    out += ["    {%s, %d}," % (string(name), count) for name, count in groups]
    out += [
        "}};",
        "",
        "const std::array<BuiltinAircraftRow, kBuiltinTableCount> kBuiltinAircraft = {{",
        "    // name, gross weight, fraction ACN, design, pressure, letter, ID, TT, TS, TG, B,",
        "    // front, rear, main gears, percent 1, 2, tires, (TX, TY)..., contact area",
    ]
    out += [aircraft_row(r) for r in others]
    out += [
        "}};",
        "",
        "const std::array<GeneralAviationRow, kGeneralAviationCount> kGeneralAviationAircraft = {{",
        "    // name, gross weight, fraction, pressure, letter, ID, TT, TS",
    ]
    out += [general_aviation_row(r) for r in aviation]
    out += ["}};", "// clang-format on", "", "}  // namespace torvel", ""]
    summary = "%d groups, %d rows, %d general aviation" % (len(groups), len(others), len(aviation))
    return "\n".join(out), summary


def write_replacing(path, text):
    """Through a temporary file beside the target, so a failed write leaves the old table."""
    handle, temporary = tempfile.mkstemp(dir=os.path.dirname(path) or ".", suffix=".tmp")
    try:
        with os.fdopen(handle, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    if len(args) > 2:
        fail("usage: gen_builtin_table.py [--check] [builtin_aircraft.csv [table.cpp]]")
    csv_path = args[0] if args else DEFAULT_CSV
    table_path = args[1] if len(args) > 1 else DEFAULT_TABLE
    text, summary = table_text(csv_path)
    if check:
        with open(table_path, encoding="utf-8", newline="") as f:
            if f.read() != text:
                fail("%s is not the table %s gives; run tools/gen_builtin_table.py"
                     % (table_path, csv_path))
        print("%s matches %s (%s)" % (table_path, csv_path, summary))
        return
    write_replacing(table_path, text)
    print("wrote %s (%s)" % (table_path, summary))


if __name__ == "__main__":
    main()
