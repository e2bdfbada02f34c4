#!/usr/bin/python3
"""Writes the small Specctra designs of tests/fixtures/kicad/ as KiCad 6 exports them.

Run from the repository with Debian's own python3, which has KiCad's python module `pcbnew`
(Debian package kicad): `/usr/bin/python3 scripts/make_kicad_fixtures.py`. It builds each board
with pcbnew's API and writes it with `pcbnew.ExportSpecctraDSN`, replacing the fixtures.

  two_layer.dsn   F.Cu and B.Cu; J1 (through-hole) and R1 on the front, C1 on the back,
                  turned 90 degrees; nets /vin, Net-(C1-Pad1) and /gnd, all routed:
                  6 wires and 1 via.
  four_layer.dsn  F.Cu, In1.Cu, In2.Cu (a power plane) and B.Cu; U1 turned 45 degrees and
                  R2 turned 180 on the front, D1 on the back turned 270; nets /clk (routed over
                  In1.Cu between two vias), Net-(D1-Pad2) and /spare (not routed):
                  5 wires and 3 vias.
"""
import os
import sys

import pcbnew

FIXTURES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        "tests", "fixtures", "kicad")
MM = pcbnew.FromMM


def point(x, y):
    return pcbnew.wxPoint(MM(x), MM(y))


def outline(board, x1, y1, x2, y2):
    corners = [(x1, y1), (x2, y1), (x2, y2), (x1, y2)]
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        edge = pcbnew.PCB_SHAPE(board)
        edge.SetShape(pcbnew.SHAPE_T_SEGMENT)
        edge.SetLayer(pcbnew.Edge_Cuts)
        edge.SetWidth(MM(0.1))
        edge.SetStart(point(ax, ay))
        edge.SetEnd(point(bx, by))
        board.Add(edge)


def nets(board, *names):
    found = {}
    for name in names:
        found[name] = pcbnew.NETINFO_ITEM(board, name)
        board.Add(found[name])
    return found


def pad(footprint, number, x, y, smd):
    """A pad at (x, y) mm from the footprint's origin: SMD rectangle or round through-hole."""
    p = pcbnew.PAD(footprint)
    p.SetNumber(number)
    if smd:
        p.SetShape(pcbnew.PAD_SHAPE_RECT)
        p.SetAttribute(pcbnew.PAD_ATTRIB_SMD)
        p.SetLayerSet(p.SMDMask())
        p.SetSize(pcbnew.wxSize(MM(1.0), MM(1.3)))
    else:
        p.SetShape(pcbnew.PAD_SHAPE_CIRCLE)
        p.SetAttribute(pcbnew.PAD_ATTRIB_PTH)
        p.SetLayerSet(p.PTHMask())
        p.SetSize(pcbnew.wxSize(MM(1.7), MM(1.7)))
        p.SetDrillSize(pcbnew.wxSize(MM(1.0), MM(1.0)))
    p.SetPos0(point(x, y))
    p.SetPosition(point(x, y))
    footprint.Add(p)
    return p


def footprint(board, name, reference, pads, at, degrees=0, back=False, smd=True):
    """Places a footprint with pads [(number, x, y, net)] at `at` (mm), turned and flipped."""
    fp = pcbnew.FOOTPRINT(board)
    fp.SetFPID(pcbnew.LIB_ID("fixture", name))
    fp.SetReference(reference)
    fp.SetValue(name)
    for number, x, y, net in pads:
        made = pad(fp, number, x, y, smd)
        if net:
            made.SetNet(net)
    board.Add(fp)
    fp.SetPosition(point(*at))
    fp.SetOrientationDegrees(degrees)
    if back:
        fp.Flip(fp.GetPosition(), False)
    return fp


def pad_at(fp, number):
    return next(p for p in fp.Pads() if p.GetNumber() == number).GetPosition()


def track(board, net, layer, *points):
    """Straight tracks 0.25 mm wide along points (wxPoint or (x, y) mm)."""
    at = [p if isinstance(p, pcbnew.wxPoint) else point(*p) for p in points]
    for start, end in zip(at, at[1:]):
        t = pcbnew.PCB_TRACK(board)
        t.SetStart(start)
        t.SetEnd(end)
        t.SetWidth(MM(0.25))
        t.SetLayer(layer)
        t.SetNet(net)
        board.Add(t)


def via(board, net, x, y):
    v = pcbnew.PCB_VIA(board)
    v.SetPosition(point(x, y))
    v.SetWidth(MM(0.8))
    v.SetDrill(MM(0.4))
    v.SetLayerPair(pcbnew.F_Cu, pcbnew.B_Cu)
    v.SetNet(net)
    board.Add(v)
    return point(x, y)


def two_layer():
    board = pcbnew.BOARD()
    outline(board, 100, 100, 130, 120)
    n = nets(board, "/vin", "Net-(C1-Pad1)", "/gnd")
    j1 = footprint(board, "PinHeader_1x02", "J1", [("1", 0, 0, n["/vin"]),
                   ("2", 0, 2.54, n["/gnd"])], (105, 110), smd=False)
    r1 = footprint(board, "R_0805", "R1", [("1", -0.95, 0, n["/vin"]),
                   ("2", 0.95, 0, n["Net-(C1-Pad1)"])], (115, 105))
    c1 = footprint(board, "C_0805", "C1", [("1", -0.95, 0, n["Net-(C1-Pad1)"]),
                   ("2", 0.95, 0, n["/gnd"])], (122, 112), degrees=90, back=True)
    track(board, n["/vin"], pcbnew.F_Cu, pad_at(j1, "1"), (105, 105), pad_at(r1, "1"))
    c1_net = n["Net-(C1-Pad1)"]
    track(board, c1_net, pcbnew.F_Cu, pad_at(r1, "2"), via(board, c1_net, 122, 105))
    track(board, c1_net, pcbnew.B_Cu, (122, 105), pad_at(c1, "1"))
    gnd = pad_at(c1, "2")
    track(board, n["/gnd"], pcbnew.B_Cu, pad_at(j1, "2"), pcbnew.wxPoint(MM(110), gnd.y), gnd)
    return board


def four_layer():
    board = pcbnew.BOARD()
    board.SetCopperLayerCount(4)
    board.SetLayerType(pcbnew.In2_Cu, pcbnew.LT_POWER)
    outline(board, 50, 50, 80, 70)
    n = nets(board, "/clk", "Net-(D1-Pad2)", "/spare")
    u1 = footprint(board, "SOT-23", "U1", [("1", -0.95, 1.1, n["/clk"]), ("2", 0.95, 1.1, None),
                   ("3", 0, -1.1, n["/spare"])], (57, 57), degrees=45)
    d1 = footprint(board, "D_0805", "D1", [("1", -0.95, 0, n["/clk"]),
                   ("2", 0.95, 0, n["Net-(D1-Pad2)"])], (72, 60), degrees=270, back=True)
    r2 = footprint(board, "R_0805", "R2", [("1", -0.95, 0, n["Net-(D1-Pad2)"]),
                   ("2", 0.95, 0, n["/spare"])], (72, 66), degrees=180)
    track(board, n["/clk"], pcbnew.F_Cu, pad_at(u1, "1"), via(board, n["/clk"], 60, 62))
    track(board, n["/clk"], pcbnew.In1_Cu, (60, 62), via(board, n["/clk"], 68, 62))
    track(board, n["/clk"], pcbnew.B_Cu, (68, 62), pad_at(d1, "1"))
    track(board, n["Net-(D1-Pad2)"], pcbnew.B_Cu, pad_at(d1, "2"),
          via(board, n["Net-(D1-Pad2)"], 75, 62))
    track(board, n["Net-(D1-Pad2)"], pcbnew.F_Cu, (75, 62), pad_at(r2, "1"))
    return board


def main():
    os.makedirs(FIXTURES, exist_ok=True)
    os.chdir(FIXTURES)  # KiCad names the design by the path it was given: keep it short
    for name, make in (("two_layer", two_layer), ("four_layer", four_layer)):
        if not pcbnew.ExportSpecctraDSN(make(), name + ".dsn"):
            sys.exit("KiCad could not write %s.dsn" % name)
        print("written: " + os.path.join(FIXTURES, name + ".dsn"))


if __name__ == "__main__":
    main()
