#!/usr/bin/env python3
"""The progression report: how far each play style gets, and how fast, against the intended
curve of docs/balance.md.

    python3 tools/progress/report.py --build build

runs the developer build (cmake -DASHVALE_DEVELOPER=ON) once per style, in parallel, for 8
simulated hours each (a fresh data folder, --offline --seed 1, --play STYLE, --progress
FILE), printing where each run stands as they go, then writes docs/play-report.md (the
tables) and docs/play-report.png (stages cleared against simulated hours, one line per style,
the intended curve beside them).

    python3 tools/progress/report.py --csv idle=runs/idle.csv --csv active=runs/active.csv

reads progress files written earlier (a file without an end row is a run that stopped early:
it is reported as far as it got).

The progress file is the recorder's CSV (src/devtools/progress_recorder.h): a header line,
then rows of kind sample (every simulated minute), clear (a stage's first clear), death,
rebirth, wait (ten simulated minutes without a new map stage, once per stretch) and end.
"""
import argparse
import csv
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

STYLES = ["idle", "active", "spender", "offers"]
COLUMNS = ["kind", "seconds", "stage", "area", "level", "power", "deaths", "rebirths", "gold",
           "crystal", "soul", "gold_earned", "gold_spent", "crystal_earned", "crystal_spent",
           "soul_earned", "soul_spent"]
NUMBERS = COLUMNS[4:]
KINDS = {"sample", "clear", "death", "rebirth", "wait", "end"}
CURRENCIES = ["gold", "crystal", "soul"]
# The recorder's wait: this long without a new map stage.
WAIT_SECONDS = 600
# The table of intended minutes per area in docs/balance.md stands between these lines.
CURVE_BEGIN = "<!-- intended curve: begin -->"
CURVE_END = "<!-- intended curve: end -->"


class ReportError(Exception):
    pass


# ---- reading ------------------------------------------------------------------------------

def read_progress(path):
    """The rows of a progress file, numbers as numbers. Refuses a file that is not one."""
    with open(path, newline="", encoding="utf-8") as f:
        reader = csv.reader(f)
        header = next(reader, None)
        if header != COLUMNS:
            raise ReportError(f"{path}: not a progress file (its header is {header})")
        rows = []
        for line, cells in enumerate(reader, start=2):
            if not cells:
                continue
            if len(cells) != len(COLUMNS):
                # A run killed in the middle of a row leaves it cut short: the last one only.
                if line == _line_count(path):
                    break
                raise ReportError(f"{path}:{line}: {len(cells)} columns, not {len(COLUMNS)}")
            row = dict(zip(COLUMNS, cells))
            if row["kind"] not in KINDS:
                raise ReportError(f"{path}:{line}: unknown kind {row['kind']!r}")
            try:
                row["seconds"] = float(row["seconds"])
                for c in NUMBERS:
                    row[c] = int(row[c])
            except ValueError as e:
                raise ReportError(f"{path}:{line}: {e}") from None
            rows.append(row)
    return rows


def _line_count(path):
    with open(path, encoding="utf-8") as f:
        return sum(1 for _ in f)


def read_areas(assets):
    """The map's areas in order: (key, English name, [stage ids])."""
    path = os.path.join(assets, "config", "Area.tsv")
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    return [(r["key"], r["nameEn"], [s for s in r["stages"].split(",") if s]) for r in rows]


def read_intended(balance_md):
    """The intended minutes of the idle style per area, from the table in docs/balance.md."""
    with open(balance_md, encoding="utf-8") as f:
        text = f.read()
    if CURVE_BEGIN not in text or CURVE_END not in text:
        raise ReportError(f"{balance_md}: no intended curve between {CURVE_BEGIN!r} and "
                          f"{CURVE_END!r}")
    block = text.split(CURVE_BEGIN, 1)[1].split(CURVE_END, 1)[0]
    lines = [l.strip() for l in block.splitlines() if l.strip().startswith("|")]
    if len(lines) < 3:
        raise ReportError(f"{balance_md}: the intended curve has no rows")
    names = [c.strip().lower() for c in lines[0].strip("|").split("|")]
    try:
        key_at, minutes_at = names.index("area"), names.index("minutes")
    except ValueError:
        raise ReportError(f"{balance_md}: the intended curve needs the columns area and "
                          f"minutes (it has {names})") from None
    intended = {}
    for l in lines[2:]:
        cells = [c.strip().strip("`") for c in l.strip("|").split("|")]
        try:
            intended[cells[key_at]] = float(cells[minutes_at])
        except (IndexError, ValueError):
            raise ReportError(f"{balance_md}: bad intended-curve row {l!r}") from None
    return intended


# ---- what a run shows ---------------------------------------------------------------------

def summarize(rows, areas):
    """The stages' first clears, the areas' clear times, the waits and the end of one run."""
    map_stages = {s for _, _, stages in areas for s in stages}
    start = {c: 0 for c in NUMBERS}
    start["seconds"] = 0.0
    clears = []  # (row, previous clear or the start)
    seen = set()
    previous = start
    for row in rows:
        if row["kind"] == "clear" and row["stage"] in map_stages and row["stage"] not in seen:
            seen.add(row["stage"])
            clears.append((row, previous))
            previous = row
    clear_at = {row["stage"]: row for row, _ in clears}

    last = rows[-1] if rows else start
    ended = bool(rows) and rows[-1]["kind"] == "end"

    area_rows = []
    done_before = 0.0
    for key, name, stages in areas:
        cleared = [clear_at[s] for s in stages if s in clear_at]
        if stages and len(cleared) == len(stages):
            at = max(r["seconds"] for r in cleared)
            area_rows.append({"key": key, "name": name, "stages": len(stages),
                              "cleared": len(cleared), "at": at,
                              "minutes": (at - done_before) / 60})
            done_before = at
        else:
            area_rows.append({"key": key, "name": name, "stages": len(stages),
                              "cleared": len(cleared), "at": None, "minutes": None})

    waits = []
    clear_times = [row["seconds"] for row, _ in clears]
    for row in rows:
        if row["kind"] != "wait":
            continue
        before = [t for t in clear_times if t <= row["seconds"]]
        after = [t for t in clear_times if t > row["seconds"]]
        begin = before[-1] if before else 0.0
        end = after[0] if after else last["seconds"]
        waits.append({"from": begin, "to": end, "stage": row["stage"], "level": row["level"],
                      "power": row["power"], "open": not after,
                      "done": len(before) == len(map_stages)})
    return {"clears": clears, "areas": area_rows, "waits": waits, "last": last,
            "ended": ended, "rows": rows}


def stage_curve(summary):
    """(hours, stages cleared) steps from the start to the last row."""
    xs, ys = [0.0], [0]
    for i, (row, _) in enumerate(summary["clears"], start=1):
        xs.append(row["seconds"] / 3600)
        ys.append(i)
    xs.append(summary["last"]["seconds"] / 3600)
    ys.append(len(summary["clears"]))
    return xs, ys


def intended_curve(areas, intended):
    """(hours, stages) of the intended curve: each area's stages spread over its minutes."""
    xs, ys = [0.0], [0]
    minutes = 0.0
    for key, _, stages in areas:
        if key not in intended:
            break
        minutes += intended[key]
        xs.append(minutes / 60)
        ys.append(ys[-1] + len(stages))
    return xs, ys


# ---- writing ------------------------------------------------------------------------------

def hm(seconds):
    minutes = int(round(seconds / 60))
    return f"{minutes // 60}:{minutes % 60:02d}"


def ms(seconds):
    s = int(round(seconds))
    return f"{s // 60}:{s % 60:02d}" if s < 3600 else f"{s // 3600}:{s % 3600 // 60:02d}:{s % 60:02d}"


def compact(n):
    n = int(n)
    for limit, suffix in ((1_000_000_000, "G"), (1_000_000, "M"), (1_000, "k")):
        if abs(n) >= limit * 10:
            return f"{n / limit:.0f}{suffix}"
        if abs(n) >= limit:
            return f"{n / limit:.1f}{suffix}"
    return str(n)


def flow(row, before, currency):
    earned = row[f"{currency}_earned"] - before[f"{currency}_earned"]
    spent = row[f"{currency}_spent"] - before[f"{currency}_spent"]
    return f"+{compact(earned)} / −{compact(spent)}"


def shown_path(path):
    """A path as the report names it: from the repository's root when it lies inside."""
    full = os.path.abspath(path)
    return os.path.relpath(full, ROOT) if full.startswith(ROOT + os.sep) else path


def write_markdown(path, summaries, sources, areas, intended, command):
    styles = list(summaries)
    out = []
    w = out.append
    w("# Progression report")
    w("")
    w(f"Made by `{command}` (see docs/balance.md for the intended curve and how to tune "
      "the tables). Times are simulated play time; an absence the player simulates does not "
      "count.")
    w("")
    for style in styles:
        s = summaries[style]
        how = "" if s["ended"] else " (stopped early: no end row)"
        w(f"- {style}: `{shown_path(sources[style])}`, {s['last']['seconds'] / 3600:.2f} "
          f"simulated hours{how}")
    w("")
    w("![stages cleared against simulated hours](play-report.png)")
    w("")

    w("## Areas against the intended curve")
    w("")
    w("Minutes to clear each area (from the clear of the area before), and in brackets the "
      "simulated time (h:mm) at which its last stage fell. The intended minutes are those of "
      "the idle style.")
    w("")
    w("| area | intended | " + " | ".join(styles) + " |")
    w("|---|---|" + "---|" * len(styles))
    total = 0.0
    for i, (key, name, stages) in enumerate(areas):
        if key in intended:
            total += intended[key]
            cell = f"{intended[key]:.0f} min ({hm(total * 60)})"
        else:
            cell = "—"
        cells = []
        for style in styles:
            a = summaries[style]["areas"][i]
            if a["at"] is not None:
                cells.append(f"{a['minutes']:.0f} min ({hm(a['at'])})")
            elif a["cleared"]:
                cells.append(f"{a['cleared']}/{a['stages']} stages")
            else:
                cells.append("—")
        w(f"| {name} | {cell} | " + " | ".join(cells) + " |")
    w("")

    w("## Where each run ended")
    w("")
    w("| style | hours | stages | last stage cleared | level | power | deaths | rebirths | "
      "gold | crystals | soul | waits |")
    w("|---|---|---|---|---|---|---|---|---|---|---|---|")
    zero = {c: 0 for c in NUMBERS}
    for style in styles:
        s = summaries[style]
        last = s["last"]
        stage = s["clears"][-1][0]["stage"] if s["clears"] else "—"
        waited = sum(x["to"] - x["from"] for x in s["waits"])
        w(f"| {style} | {last['seconds'] / 3600:.2f} | {len(s['clears'])} | {stage} | "
          f"{last['level']} | {compact(last['power'])} | {last['deaths']} | "
          f"{last['rebirths']} | " + " | ".join(flow(last, zero, c) for c in CURRENCIES) +
          f" | {len(s['waits'])} ({hm(waited)}) |")
    w("")
    w("Currencies are shown as earned / spent (+in / −out of the wallet).")
    w("")

    for style in styles:
        s = summaries[style]
        w(f"## {style}")
        w("")
        if s["waits"]:
            w("Waits (ten minutes or more without a new stage):")
            w("")
            w("| from | to | length | fighting in | level | power |")
            w("|---|---|---|---|---|---|")
            for x in s["waits"]:
                to = f"{hm(x['to'])} (end)" if x["open"] else hm(x["to"])
                where = f"{x['stage']} (every stage cleared)" if x["done"] else x["stage"]
                w(f"| {hm(x['from'])} | {to} | {ms(x['to'] - x['from'])} | {where} | "
                  f"{x['level']} | {compact(x['power'])} |")
            w("")
        else:
            w("No waits: a new stage fell at least every ten minutes.")
            w("")
        by_stage = {row["stage"]: (row, before) for row, before in s["clears"]}
        for i, (key, name, stages) in enumerate(areas):
            a = s["areas"][i]
            if not a["cleared"]:
                continue
            if a["at"] is not None:
                goal = f", intended {intended[key]:.0f} min" if key in intended else ""
                w(f"### {name}: {a['minutes']:.0f} min, cleared at {hm(a['at'])}{goal}")
            else:
                w(f"### {name}: {a['cleared']} of {a['stages']} stages")
            w("")
            w("| stage | cleared at | time | level | power | deaths | rebirths | gold | "
              "crystals | soul |")
            w("|---|---|---|---|---|---|---|---|---|---|")
            for stage in stages:
                if stage not in by_stage:
                    continue
                row, before = by_stage[stage]
                w(f"| {stage} | {hm(row['seconds'])} | {ms(row['seconds'] - before['seconds'])} "
                  f"| {row['level']} | {compact(row['power'])} | {row['deaths']} | "
                  f"{row['rebirths']} | " +
                  " | ".join(flow(row, before, c) for c in CURRENCIES) + " |")
            w("")
    w("Per stage: the simulated time of its first clear, the time since the stage before "
      "fell, the hero's level, power, deaths and rebirths so far at the clear, and the "
      "currencies earned and spent while it was fought.")
    w("")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out))


def plot(path, summaries, areas, intended, hours):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, ax = plt.subplots(figsize=(11, 6.5), dpi=100)
    boundary = 0
    for key, name, stages in areas:
        boundary += len(stages)
        ax.axhline(boundary, color="#dddddd", linewidth=0.8, zorder=0)
        ax.text(1.005, boundary - len(stages) / 2, name, transform=ax.get_yaxis_transform(),
                va="center", ha="left", fontsize=8, color="#555555")
    xs, ys = intended_curve(areas, intended)
    if len(xs) > 1:
        ax.plot(xs, ys, color="black", linestyle="--", linewidth=1.6,
                label="intended (idle)", zorder=2)
    colours = {"idle": "#1f77b4", "active": "#2ca02c", "spender": "#d62728",
               "offers": "#9467bd"}
    # Each later line thinner than the one before, so lines that coincide stay visible.
    for i, (style, s) in enumerate(summaries.items()):
        xs, ys = stage_curve(s)
        ax.step(xs, ys, where="post", linewidth=max(1.2, 5.5 - 1.3 * i), label=style,
                color=colours.get(style), zorder=3 + i)
    last = max([hours] + [s["last"]["seconds"] / 3600 for s in summaries.values()])
    ax.set_xlim(0, last)
    ax.set_ylim(0, boundary + 1)
    ax.set_xlabel("simulated hours")
    ax.set_ylabel("stages cleared")
    ax.set_title("Stages cleared against simulated play time")
    ax.grid(axis="x", color="#eeeeee")
    ax.legend(loc="upper left")
    fig.subplots_adjust(right=0.85)
    fig.savefig(path)
    plt.close(fig)


# ---- running ------------------------------------------------------------------------------

def last_row(path):
    """The last whole row of a progress file being written, or None."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = [l for l in f.read().splitlines() if l]
    except FileNotFoundError:
        return None
    for line in reversed(lines[1:]):
        cells = line.split(",")
        if len(cells) == len(COLUMNS):
            return dict(zip(COLUMNS, cells))
    return None


def run_styles(program, styles, hours, runs_dir, seed, jobs):
    """Runs the styles, `jobs` at a time (all at once by default); returns {style: csv path}
    and the runs that failed. Prints where each run stands every ten seconds."""
    os.makedirs(runs_dir, exist_ok=True)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    waiting = list(styles)
    runs = {}  # style: (process, csv, data folder, stdout file, stderr file)

    def start(style):
        data = tempfile.mkdtemp(prefix=f"ashvale-{style}-")
        out = os.path.join(runs_dir, f"{style}.csv")
        stdout = open(os.path.join(runs_dir, f"{style}.out"), "w", encoding="utf-8")
        stderr = open(os.path.join(runs_dir, f"{style}.log"), "w", encoding="utf-8")
        args = [program, "--headless", "--seconds", str(int(hours * 3600)), "--offline",
                "--seed", str(seed), "--play", style, "--progress", out, "--data-dir", data]
        print("running:", " ".join(args), flush=True)
        runs[style] = (subprocess.Popen(args, stdout=stdout, stderr=stderr, env=env), out, data,
                       stdout, stderr)

    def running():
        return [s for s, r in runs.items() if r[0].poll() is None]

    while waiting or running():
        while waiting and len(running()) < (jobs or len(styles)):
            start(waiting.pop(0))
        time.sleep(10)
        states = []
        for style in styles:
            if style not in runs:
                states.append(f"{style}: waiting")
                continue
            row = last_row(runs[style][1])
            where = (f"{float(row['seconds']) / 3600:.2f} h {row['stage']} lv {row['level']}"
                     if row else "starting")
            states.append(f"{style}: {where}" + ("" if style in running() else " (done)"))
        print("  " + " | ".join(states), flush=True)
    failed = []
    for style, (p, out, data, stdout, stderr) in runs.items():
        stdout.close()
        stderr.close()
        shutil.rmtree(data, ignore_errors=True)
        with open(stdout.name, encoding="utf-8") as f:
            lines = f.read().splitlines()
        print(f"{style}: {lines[-1] if lines else '(no output)'}", flush=True)
        if p.returncode != 0:
            failed.append(f"{style} (exit {p.returncode}, see {stderr.name})")
    return {style: runs[style][1] for style in styles}, failed


def find_program(build):
    program = os.path.join(build, "ashvale")
    if not os.path.isfile(program):
        raise ReportError(f"no program at {program}: build it first "
                          "(cmake -DASHVALE_DEVELOPER=ON)")
    helped = subprocess.run([program, "--help"], capture_output=True, text=True).stdout
    for flag in ("--progress", "--play"):
        if flag not in helped:
            raise ReportError(f"{program} has no {flag} flag: it needs a developer build "
                              "(cmake -DASHVALE_DEVELOPER=ON) with the scripted player; "
                              "or pass progress files with --csv")
    return program


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--build", help="the build folder whose ashvale runs the styles")
    p.add_argument("--csv", action="append", default=[], metavar="STYLE=FILE",
                   help="read a progress file instead of running (STYLE= defaults to the "
                        "file's name); may be repeated")
    p.add_argument("--styles", default=",".join(STYLES),
                   help="the styles to run (default %(default)s)")
    p.add_argument("--hours", type=float, default=8, help="simulated hours per run")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--jobs", type=int, default=0,
                   help="runs at a time (default: every style at once)")
    p.add_argument("--runs", help="where the runs' progress files and logs go "
                                  "(default BUILD/progress)")
    p.add_argument("--out", default=os.path.join(ROOT, "docs"),
                   help="folder for play-report.md and play-report.png (default docs/)")
    p.add_argument("--balance", default=os.path.join(ROOT, "docs", "balance.md"))
    p.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    a = p.parse_args(argv)
    try:
        if bool(a.build) == bool(a.csv):
            raise ReportError("give either --build or --csv")
        areas = read_areas(a.assets)
        intended = read_intended(a.balance)
        if a.build:
            styles = [s for s in a.styles.split(",") if s]
            unknown = [s for s in styles if s not in STYLES]
            if unknown:
                raise ReportError(f"unknown styles {unknown}; the styles are {STYLES}")
            program = find_program(a.build)
            sources, failed = run_styles(program, styles, a.hours,
                                         a.runs or os.path.join(a.build, "progress"), a.seed,
                                         a.jobs)
            command = f"python3 tools/progress/report.py --build {a.build}"
            if a.hours != 8:
                command += f" --hours {a.hours:g}"
        else:
            failed = []
            sources = {}
            for item in a.csv:
                style, _, path = item.rpartition("=")
                sources[style or os.path.splitext(os.path.basename(path))[0]] = path
            command = "python3 tools/progress/report.py " + " ".join(
                f"--csv {k}={v}" for k, v in sources.items())
        summaries = {style: summarize(read_progress(path), areas)
                     for style, path in sources.items()}
        os.makedirs(a.out, exist_ok=True)
        md = os.path.join(a.out, "play-report.md")
        png = os.path.join(a.out, "play-report.png")
        write_markdown(md, summaries, sources, areas, intended, command)
        plot(png, summaries, areas, intended, a.hours)
        if failed:
            # The report shows how far they got; the command still fails.
            raise ReportError(f"wrote {md} and {png}, but runs failed: " + ", ".join(failed))
    except (ReportError, OSError) as e:
        print(f"report: {e}", file=sys.stderr)
        return 1
    print(f"wrote {md} and {png}")
    return 0


def _with_matplotlib():
    """Re-runs under the system's Python when this one lacks matplotlib (Debian's
    python3-matplotlib serves /usr/bin/python3)."""
    try:
        import matplotlib  # noqa: F401
        return
    except ImportError:
        pass
    system = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(system) and os.path.exists(system):
        os.execv(system, [system, os.path.abspath(__file__)] + sys.argv[1:])
    sys.exit("report: matplotlib is missing (apt-get install python3-matplotlib)")


if __name__ == "__main__":
    _with_matplotlib()
    sys.exit(main())
