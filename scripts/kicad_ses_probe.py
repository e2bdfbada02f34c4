# A pcbnew start-up plug-in used by scripts/kicad_check.py. It does nothing unless KI_OUT is set.
# Then it waits for pcbnew to load the board named on its command line, records the board,
# reads the session KI_SES into it with pcbnew's own session import (which works only inside
# the editor window), records the board again, writes both to the JSON file KI_OUT and quits.
# pcbnew reports a session it cannot read in a modal GTK message box, which wx does not list
# among its windows: a timer finds it through GTK, copies its texts to the result and closes
# it, so that the import call returns (needs Debian's gir1.2-gtk-3.0).
import json
import os
import traceback

import gi
import pcbnew
import wx

gi.require_version('Gtk', '3.0')
from gi.repository import Gtk  # noqa: E402  pcbnew's message boxes are GTK's own

OUT = os.environ.get('KI_OUT')
result = {}


def stats(board):
    board.BuildConnectivity()
    items = list(board.GetTracks())
    vias = [t for t in items if t.GetClass() == 'PCB_VIA']
    return {
        'tracks': len(items) - len(vias),
        'vias': len(vias),
        'unconnected': board.GetConnectivity().GetUnconnectedCount(),
        'netless': sum(1 for t in items if t.GetNetCode() == 0),
        'footprints': sorted([f.GetReference(), f.GetPosition().x, f.GetPosition().y,
                              f.GetOrientationDegrees(), f.IsFlipped()]
                             for f in board.GetFootprints()),
    }


def close_error_boxes():
    """Copies the texts of pcbnew's open message boxes to the result and closes them."""
    for window in Gtk.Window.list_toplevels():
        if isinstance(window, Gtk.MessageDialog) and window.get_visible():
            # the box's detail line names what pcbnew choked on
            result.setdefault('message', []).append(
                window.get_property('secondary-text') or window.get_property('text'))
            window.response(Gtk.ResponseType.OK)
    wx.CallLater(300, close_error_boxes)


def finish():
    with open(OUT, 'w') as f:
        json.dump(result, f)
    os._exit(0)


def run():
    try:
        result['before'] = stats(pcbnew.GetBoard())
        wx.CallLater(300, close_error_boxes)
        result['imported'] = bool(pcbnew.ImportSpecctraSES(os.environ['KI_SES']))
        result['after'] = stats(pcbnew.GetBoard())
    except Exception:
        result['error'] = traceback.format_exc()
    finish()


def wait_for_board(tries=600):
    """Runs run() once the editor holds the board it was started with."""
    board = pcbnew.GetBoard()
    loaded = board is not None and board.GetFileName() and len(board.GetFootprints()) > 0
    if loaded or tries == 0:
        wx.CallLater(500, run)
    else:
        wx.CallLater(100, wait_for_board, tries - 1)


if OUT:
    wx.CallLater(500, wait_for_board)
