#!/usr/bin/env python3
"""Our sessions read back by KiCad 6 into the demo boards they came from.

For each of KiCad's demo boards (Debian package kicad-demos), in a copy of its folder:
KiCad writes the board as a Specctra design (`pcbnew.ExportSpecctraDSN`), `pcbhost import`
reads the design, `pcbhost export-session` writes its session, and pcbnew reads that session
back into the board with its own session import. That import works only inside the editor
window, so pcbnew runs under a virtual X server with scripts/kicad_ses_probe.py as a start-up
plug-in, which records the board before and after the import and closes the message box
pcbnew shows for a session it refuses.

pcbnew replaces all tracks and vias of the board with the session's and moves the footprints
to the session's places, so a faithful session leaves the board as it was: the same tracks,
vias, unconnected pads and netless tracks, and every footprint at its place (within the
design's resolution), on its side, at its rotation. Each row gives these before/after; a
board "came back exact" when they all match.

Needs Debian's kicad, kicad-demos, xvfb and gir1.2-gtk-3.0 (missing ones are installed), and
KiCad's python module, which only Debian's own /usr/bin/python3 has. KiCad runs with its own
settings in the work folder, so the user's KiCad settings are neither read nor changed.

Usage: scripts/kicad_check.py [--pcbhost PATH] [--work DIR] [--keep] [--timeout S] [BOARD ...]
BOARD picks the demo boards whose name contains it (any case); without one, all are checked.
"""
import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROBE = os.path.join(REPO, "scripts", "kicad_ses_probe.py")
PACKAGES = ["kicad", "kicad-demos", "xvfb", "gir1.2-gtk-3.0"]
DEMOS = ["/usr/share/kicad/demos", "/usr/local/share/kicad/demos"]
KICAD_PYTHON = "/usr/bin/python3"
# KiCad writes the board argv[1] as the Specctra design argv[2].
EXPORT = """import sys, pcbnew
if not pcbnew.ExportSpecctraDSN(pcbnew.LoadBoard(sys.argv[1]), sys.argv[2]):
    sys.exit("pcbnew.ExportSpecctraDSN failed (it gives no reason)")"""
NM_PER_UNIT = {"inch": 25.4e6, "mil": 25.4e3, "cm": 1e7, "mm": 1e6, "um": 1e3}
COLUMNS = ("tracks", "vias", "unconnected", "netless")
ROW = "{:<30} {:<8} {:>13} {:>9} {:>11} {:>9}  {}"


def install_missing():
    missing = [p for p in PACKAGES if subprocess.run(
        ["dpkg-query", "-W", "-f=${Status}", p], capture_output=True, text=True
    ).stdout != "install ok installed"]
    if missing:
        print("installing " + " ".join(missing), file=sys.stderr)
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=env)
        subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"]
                       + missing, check=True, env=env, stdout=subprocess.DEVNULL)


def demo_boards(filters):
    folder = next((d for d in DEMOS if os.path.isdir(d)), None)
    if folder is None:
        sys.exit("no KiCad demo boards found in " + " or ".join(DEMOS))
    boards = sorted(glob.glob(os.path.join(folder, "**", "*.kicad_pcb"), recursive=True),
                    key=lambda p: board_name(p).lower())
    wanted = [f.lower() for f in filters]
    return [b for b in boards if not wanted or any(w in board_name(b).lower() for w in wanted)]


def board_name(path):
    return os.path.splitext(os.path.basename(path))[0]


def kicad_home(work):
    """KiCad settings for the check: first start done, empty library tables, the probe plug-in."""
    home = os.path.join(work, "home")
    config = os.path.join(home, ".config", "kicad", "6.0")
    plugins = os.path.join(home, ".local", "share", "kicad", "6.0", "scripting", "plugins")
    os.makedirs(config, exist_ok=True)
    os.makedirs(plugins, exist_ok=True)
    # Without these pcbnew opens a welcome dialog and asks for library tables, and waits.
    for name, text in (("kicad_common.json", "{}\n"), ("fp-lib-table", "(fp_lib_table\n)\n"),
                       ("sym-lib-table", "(sym_lib_table\n)\n")):
        with open(os.path.join(config, name), "w") as f:
            f.write(text)
    shutil.copy(PROBE, plugins)
    return home


def start_xvfb():
    """Starts a virtual X server on a free display; returns it and its display name."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1000x24"],
                              pass_fds=[write], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, ":" + number


def kicad_env(home, display):
    env = {k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "KICAD"))}
    env.update(HOME=home, DISPLAY=display, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    return env


def copy_board(board, work):
    """Copies the board with its project files (net classes live there) to its own folder."""
    folder = os.path.join(work, board_name(board).replace(" ", "_"))
    os.makedirs(folder, exist_ok=True)
    stem = os.path.splitext(board)[0]
    for ext in (".kicad_pcb", ".kicad_pro", ".kicad_prl"):
        if os.path.exists(stem + ext):
            shutil.copy(stem + ext, os.path.join(folder, "board" + ext))
    return folder


def run(command, env=None, timeout=None):
    """Runs command; returns None when it succeeded, else the last line it printed."""
    try:
        done = subprocess.run(command, capture_output=True, text=True, env=env, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "timed out after %d s" % timeout
    lines = (done.stderr + done.stdout).strip().splitlines()
    return None if done.returncode == 0 else (lines[-1] if lines else "exit %d" % done.returncode)


def design_resolution_nm(design):
    """The length of one design unit in nm, from the design's (resolution UNIT N)."""
    with open(design, errors="replace") as f:
        words = f.read(4096).replace("(", " ( ").replace(")", " ) ").split()
    at = words.index("resolution") if "resolution" in words else -1
    if at < 0:
        return 1.0
    return NM_PER_UNIT.get(words[at + 1].lower(), 1.0) / float(words[at + 2])


def session_round_trip(folder, pcbhost, env, timeout):
    """Writes the design and its session; returns (stage that failed, its message) or None."""
    board, design = [os.path.join(folder, "board" + e) for e in (".kicad_pcb", ".dsn")]
    document, session = [os.path.join(folder, "board" + e) for e in (".pcbdoc", ".ses")]
    steps = (("no design", [KICAD_PYTHON, "-c", EXPORT, board, design]),
             ("import failed", [pcbhost, "import", design, "--out", document, "--force",
                                "--quiet"]),
             ("no session", [pcbhost, "export-session", document, "--out", session,
                             "--quiet"]))
    for stage, command in steps:
        failed = run(command, env, timeout)
        if failed is not None:
            return stage, failed
    return None


def kicad_reads_session(folder, env, timeout):
    """pcbnew reads the session into the board; returns what the probe recorded."""
    out = os.path.join(folder, "kicad.json")
    env = dict(env, KI_OUT=out, KI_SES=os.path.join(folder, "board.ses"))
    failed = run(["pcbnew", os.path.join(folder, "board.kicad_pcb")], env, timeout)
    if not os.path.exists(out):
        return {"error": failed or "pcbnew ended without a result"}
    with open(out) as f:
        return json.load(f)


def footprints_moved(before, after, tolerance_nm):
    """How many footprints did not come back at their place, on their side, at their rotation
    (footprints listed as [reference, x, y, degrees, flipped], sorted); None when the two
    boards do not hold the same footprints."""
    if [f[0] for f in before] != [f[0] for f in after]:
        return None
    moved = 0
    for (_, x, y, angle, flipped), (_, x2, y2, angle2, flipped2) in zip(before, after):
        turn = abs(angle - angle2) % 360
        moved += (flipped != flipped2 or min(turn, 360 - turn) > 1e-3
                  or max(abs(x - x2), abs(y - y2)) > tolerance_nm + 1)
    return moved


def check(board, pcbhost, home, display, timeout):
    """Checks one board; returns its row, a message (or None) and its outcome: "exact",
    "differs", or the stage that failed."""
    name = board_name(board)
    folder = copy_board(board, os.path.dirname(home))
    env = kicad_env(home, display)
    failed = session_round_trip(folder, pcbhost, env, timeout)
    if failed:
        return ROW.format(name, failed[0], "", "", "", "", "").rstrip(), failed[1], failed[0]
    result = kicad_reads_session(folder, env, timeout)
    if "after" not in result:
        return ROW.format(name, "no run", "", "", "", "", "").rstrip(), result["error"], "no run"
    return compared(name, result, design_resolution_nm(os.path.join(folder, "board.dsn")))


def compared(name, result, tolerance_nm):
    """The row of a board pcbnew read the session into, its message and its outcome."""
    before, after = result["before"], result["after"]
    moved = footprints_moved(sorted(before["footprints"]), sorted(after["footprints"]),
                             tolerance_nm)
    loaded = bool(result.get("imported"))
    exact = loaded and moved == 0 and all(before[c] == after[c] for c in COLUMNS)
    placement = "differ" if moved is None else "%d moved" % moved if moved else "same"
    row = ROW.format(name, "yes" if loaded else "refused",
                     *["%d/%d" % (before[c], after[c]) for c in COLUMNS], placement)
    message = " ".join(result.get("message", [])) or result.get("error")
    return row, message, "exact" if exact else "differs"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("boards", nargs="*", help="check only demo boards whose name holds this")
    parser.add_argument("--pcbhost", default=os.path.join(REPO, "build", "default", "bin",
                                                          "pcbhost"))
    parser.add_argument("--work", metavar="DIR", help="make the temp folder of work files in DIR")
    parser.add_argument("--keep", action="store_true", help="keep the work files")
    parser.add_argument("--timeout", type=int, default=300, help="seconds per step and board")
    args = parser.parse_args()
    pcbhost = os.path.abspath(args.pcbhost)
    if not os.access(pcbhost, os.X_OK):
        sys.exit("no pcbhost at " + pcbhost)
    install_missing()
    boards = demo_boards(args.boards)
    if not boards:
        sys.exit("no demo board's name holds " + " or ".join(args.boards))
    if args.work:
        os.makedirs(args.work, exist_ok=True)
    work = tempfile.mkdtemp(prefix="kicad_check.", dir=args.work)
    xvfb, display = start_xvfb()
    try:
        check_all(boards, pcbhost, kicad_home(work), display, args.timeout)
    finally:
        xvfb.terminate()
        xvfb.wait()
        if args.keep:
            print("work files kept in " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)


def check_all(boards, pcbhost, home, display, timeout):
    print(ROW.format("board", "session", "tracks b/a", "vias b/a", "unconn b/a", "netless",
                     "placement"))
    outcomes = {}
    for board in boards:
        row, message, outcome = check(board, pcbhost, home, display, timeout)
        print(row + ("\n    " + message.replace("\n", " ") if message else ""), flush=True)
        outcomes[board_name(board)] = outcome
    # A board KiCad cannot write as a design is no test of our sessions.
    not_exported = [name for name, outcome in outcomes.items() if outcome == "no design"]
    note = " (KiCad wrote no design for %s)" % ", ".join(not_exported) if not_exported else ""
    print("%d of %d boards came back exact%s" % (list(outcomes.values()).count("exact"),
                                                  len(outcomes) - len(not_exported), note))


if __name__ == "__main__":
    main()
