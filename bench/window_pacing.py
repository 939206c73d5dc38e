#!/usr/bin/env python3
"""CPU of the windowed game per page, beside a bare clear-and-present loop, under a virtual
display.

Runs Xvfb (apt-get install -y xvfb xdotool), the game with dummy audio, and bench/present_loop
(the bare loop), and drives the game with xdotool. The game starts from a save past the
tutorial (a new game keeps the Village and the Map behind the tutorial's locks): the game itself
makes it first (bench/past_tutorial_save: a new game, its tutorial skipped as the developer
panel does, the game's own save), and each run plays a fresh copy of that data folder. The
script clicks Continue on the title page, then each tab of the bottom bar for the first time,
then hides (unmaps) and unfocuses the window. For each state it samples the process's CPU time
from /proc over --seconds of real time. Each tab's first opening is checked for frames over
50 ms (the game logs "[App] slow frame" with the time of each; faster frames are not logged, so
the longest frame of an opening under that reads "< 50"). With --new-game the runs start a new
game instead, reading its intro story first. A second game run measures the battle alone and reports how many draw calls its frames
replay over how many canvas pixels; the bare loop then draws as many pictures over as much area,
which is the battle's reference: once all from one picture (the renderer batches them into one
draw) and once each from its own, as the game's sprites and texts are.

    cmake --build build --target ashvale present_loop past_tutorial_save
    python3 bench/window_pacing.py [--build build] [--seconds 6] [--new-game]

Figures are percent of one core; they depend on the machine's load, so compare the rows of one
run with each other.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")
# Window coordinates of a 540 x 960 window (the canvas at half size). The title page's first
# choice: New Game without a save, Continue with one.
NEW_GAME = (270, 577)
CONTINUE = NEW_GAME
TABS = [("Status", 135), ("Grow", 224), ("Village", 313), ("Map", 402), ("Book", 491)]
BATTLE_TAB = 46
TAB_Y = 930
# The story panel's Continue button: a new game opens on the intro story, which pauses the
# battle until it is read.
STORY_CONTINUE = (270, 811)
STORY_PAGES = 3


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def measure(pid, seconds):
    """Percent of one core the process used over the next `seconds`."""
    c0, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - c0) / (time.monotonic() - t0)


def xdo(*args, env):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout


def window_of(name, env, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        out = xdo("search", "--name", f"^{name}$", env=env).split()
        if out:
            return out[0]
        time.sleep(0.2)
    sys.exit(f"window_pacing: no '{name}' window appeared")


def read_intro(window, env):
    for _ in range(STORY_PAGES):
        click(window, *STORY_CONTINUE, env=env)
        time.sleep(1.5)


def click(window, x, y, env):
    xdo("mousemove", "--window", window, str(x), str(y), env=env)
    time.sleep(0.2)
    xdo("mousedown", "1", env=env)
    time.sleep(0.05)
    xdo("mouseup", "1", env=env)


def past_tutorial_folder(build):
    """A data folder whose save is past the tutorial, written by the game itself."""
    folder = tempfile.mkdtemp(prefix="ashvale-pacing-save-")
    tool = os.path.join(build, "bench", "past_tutorial_save")
    if not os.path.exists(tool):
        sys.exit(f"window_pacing: {tool} is missing (cmake --build {build} --target "
                 "past_tutorial_save)")
    subprocess.run([tool, folder], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return folder


class Game:
    def __init__(self, build, env, save=None):
        self.data = tempfile.mkdtemp(prefix="ashvale-pacing-")
        if save:
            shutil.copytree(save, self.data, dirs_exist_ok=True)
        self.log = open(os.path.join(self.data, "stderr.log"), "w+")
        self.proc = subprocess.Popen(
            [os.path.join(build, "ashvale"), "--offline", "--data-dir", self.data],
            env=env, stdout=subprocess.DEVNULL, stderr=self.log)
        self.window = window_of("Ashvale", env)

    def lines(self):
        self.log.flush()
        with open(self.log.name, errors="replace") as f:
            return f.read().splitlines()

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        self.proc.wait(timeout=20)
        lines = self.lines()
        shutil.rmtree(self.data, ignore_errors=True)
        return lines


def slow_frames(lines):
    return [float(m.group(1)) for l in lines if (m := re.search(r"slow frame: ([\d.]+) ms", l))]


def bare_loop(build, env, seconds, sprites=0, area=0, textures=1):
    proc = subprocess.Popen(
        [os.path.join(build, "bench", "present_loop"), "--seconds", str(seconds + 2),
         "--sprites", str(sprites), "--area", str(area), "--textures", str(textures)],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    cpu = measure(proc.pid, seconds)
    proc.wait(timeout=30)
    return cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--seconds", type=float, default=6)
    parser.add_argument("--display", default=":" + str(90 + os.getpid() % 100))
    parser.add_argument("--new-game", action="store_true",
                        help="start a new game (the tutorial's locks cover Village and Map)")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"window_pacing: {tool} is missing (apt-get install -y xvfb xdotool)")
    xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x1024x24", "-nolisten",
                             "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=args.display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    time.sleep(1)
    rows, first_open = [], []
    save = None if args.new_game else past_tutorial_folder(args.build)

    def enter(game):
        if save:
            click(game.window, *CONTINUE, env=env)
            time.sleep(4)
        else:
            click(game.window, *NEW_GAME, env=env)
            time.sleep(4)
            read_intro(game.window, env)

    try:
        s = args.seconds
        rows.append(("bare loop: clear and present", bare_loop(args.build, env, s)))

        game = Game(args.build, env, save)
        time.sleep(3)
        rows.append(("title page", measure(game.proc.pid, s)))
        enter(game)
        rows.append(("battle", measure(game.proc.pid, s)))
        for name, x in TABS:
            before = len(game.lines())
            click(game.window, x, TAB_Y, env=env)
            time.sleep(2)
            worst = max(slow_frames(game.lines()[before:]), default=0)
            first_open.append((name, worst))
            rows.append((f"{name} page", measure(game.proc.pid, s)))
        click(game.window, BATTLE_TAB, TAB_Y, env=env)
        time.sleep(1)
        xdo("windowunmap", game.window, env=env)
        time.sleep(1)
        rows.append(("hidden window (battle running)", measure(game.proc.pid, s)))
        xdo("windowmap", game.window, env=env)
        xdo("windowfocus", game.window, env=env)
        time.sleep(1)
        # Another window takes the focus (without a window manager nothing else does).
        sink = subprocess.Popen([os.path.join(args.build, "bench", "present_loop"), "--seconds",
                                 str(s + 10)], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        xdo("windowfocus", window_of("present_loop", env), env=env)
        time.sleep(1)
        rows.append(("unfocused window (battle running)", measure(game.proc.pid, s)))
        sink.kill()
        sink.wait()
        game.stop()

        # The battle alone: how much its frames draw, for a bare loop drawing as much.
        game = Game(args.build, env, save)
        time.sleep(2)
        enter(game)
        battle = measure(game.proc.pid, s)
        stats = [l for l in game.stop() if "[App] frames:" in l]
        m = re.search(r"per presented frame (\d+) draw calls over (\d+) canvas pixels",
                      stats[-1] if stats else "")
        calls, area = (int(m.group(1)), int(m.group(2))) if m else (0, 0)
        rows.append(("battle (second run)", battle))
        rows.append((f"bare loop: {calls} sprites, one picture, {area} px",
                     bare_loop(args.build, env, s, calls, area)))
        rows.append((f"bare loop: {calls} sprites, each its own picture",
                     bare_loop(args.build, env, s, calls, area, calls)))
    finally:
        xvfb.terminate()
        xvfb.wait()
        if save:
            shutil.rmtree(save, ignore_errors=True)

    print(f"{'state':<48} {'CPU % of a core':>16}")
    for name, cpu in rows:
        print(f"{name:<48} {cpu:>16.1f}")
    print()
    print(f"{'first opening (' + ('new game' if args.new_game else 'past the tutorial') + ')':<48}"
          f" {'slowest frame ms':>16}")
    for name, worst in first_open:
        print(f"{name:<48} {worst if worst else '< 50':>16}")


if __name__ == "__main__":
    main()
