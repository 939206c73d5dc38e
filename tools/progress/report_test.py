#!/usr/bin/env python3
"""The progression report's reading and arithmetic on small progress files: area and stage
times, per-stage currency flows, waits, runs that stopped early, refused files, and the
intended curve of docs/balance.md."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import report  # noqa: E402

AREAS = [("Forest", "Misty Forest", ["Forest_1", "Forest_2", "Forest_3"]),
         ("Relic", "Ancient Relics", ["Relic_1", "Relic_2"])]
HEADER = ",".join(report.COLUMNS)


def row(kind, seconds, stage="Forest_1", level=1, power=10, deaths=0, rebirths=0,
        gold=(0, 0), crystal=(0, 0), soul=(0, 0)):
    area = stage.split("_")[0]
    return (f"{kind},{seconds:.1f},{stage},{area},{level},{power},{deaths},{rebirths},"
            f"{gold[0] - gold[1]},{crystal[0] - crystal[1]},{soul[0] - soul[1]},"
            f"{gold[0]},{gold[1]},{crystal[0]},{crystal[1]},{soul[0]},{soul[1]}")


# A run: three forest stages, a death, an exception stage, a second clear of a stage, a wait
# in the relics, a rebirth, then the first relic stage.
RUN = [
    row("sample", 60, gold=(100, 0)),
    row("clear", 300, "Forest_1", level=5, gold=(400, 50), soul=(10, 0)),
    row("death", 420, "Forest_2", level=6, deaths=1, gold=(500, 50)),
    row("clear", 480, "Forest_2", level=7, deaths=1, gold=(700, 150), crystal=(5, 0)),
    row("clear", 500, "Forest_Ex", level=7, deaths=1, gold=(720, 150)),
    row("clear", 500, "Forest_2", level=7, deaths=1, gold=(720, 150)),
    row("clear", 1200, "Forest_3", level=9, power=40, deaths=1, gold=(1500, 900)),
    row("wait", 1800, "Relic_1", level=11, deaths=1, gold=(2000, 900)),
    row("rebirth", 2000, "Relic_1", level=2, deaths=1, rebirths=1, gold=(2100, 900),
        soul=(60, 0)),
    row("clear", 2700, "Relic_1", level=8, deaths=1, rebirths=1, gold=(3000, 1000),
        soul=(60, 40)),
    row("wait", 3300, "Relic_2", level=9, deaths=1, rebirths=1, gold=(3500, 1000)),
    row("end", 3600, "Relic_2", level=9, deaths=1, rebirths=1, gold=(3600, 1000)),
]


class ProgressReportTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, lines, name="run.csv", end="\n"):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + end)
        return path

    def summary(self, lines):
        return report.summarize(report.read_progress(self.write([HEADER] + lines)), AREAS)

    def test_areas_and_stages_time_from_the_clear_before(self):
        s = self.summary(RUN)
        self.assertTrue(s["ended"])
        # First clears of map stages only: neither the exception stage nor the second clear.
        self.assertEqual([r["stage"] for r, _ in s["clears"]],
                         ["Forest_1", "Forest_2", "Forest_3", "Relic_1"])
        forest, relic = s["areas"]
        self.assertEqual((forest["at"], forest["minutes"]), (1200, 20))
        self.assertEqual((relic["at"], relic["minutes"], relic["cleared"]), (None, None, 1))
        # Each stage's time and flows run from the stage before (or the start).
        times = [r["seconds"] - before["seconds"] for r, before in s["clears"]]
        self.assertEqual(times, [300, 180, 720, 1500])
        r, before = s["clears"][2]  # Forest_3
        self.assertEqual(report.flow(r, before, "gold"), "+800 / −750")
        r, before = s["clears"][3]  # Relic_1, after the rebirth
        self.assertEqual(report.flow(r, before, "soul"), "+60 / −40")
        self.assertEqual((r["rebirths"], r["deaths"]), (1, 1))

    def test_a_wait_runs_from_the_last_clear_to_the_next_or_the_end(self):
        s = self.summary(RUN)
        waits = [(w["from"], w["to"], w["stage"], w["open"], w["done"]) for w in s["waits"]]
        self.assertEqual(waits, [(1200, 2700, "Relic_1", False, False),
                                 (2700, 3600, "Relic_2", True, False)])
        # A wait before any clear starts at the start.
        s = self.summary([row("wait", 600), row("clear", 900)])
        self.assertEqual((s["waits"][0]["from"], s["waits"][0]["to"]), (0, 900))
        # Once every stage has fallen there is nothing left to wait for.
        every = [row("clear", 60 * (i + 1), stage) for i, (_, _, stages) in enumerate(AREAS)
                 for stage in stages]
        s = self.summary(every + [row("wait", 1000, "Relic_2"), row("end", 1200, "Relic_2")])
        self.assertTrue(s["waits"][0]["done"])

    def test_the_plot_lines(self):
        xs, ys = report.stage_curve(self.summary(RUN))
        self.assertEqual(ys, [0, 1, 2, 3, 4, 4])
        self.assertAlmostEqual(xs[-1], 1.0)
        xs, ys = report.intended_curve(AREAS, {"Forest": 15, "Relic": 30})
        self.assertEqual((xs, ys), ([0.0, 0.25, 0.75], [0, 3, 5]))
        # The curve stops at the first area the table lacks.
        self.assertEqual(report.intended_curve(AREAS, {"Relic": 30}), ([0.0], [0]))

    def test_a_run_that_stopped_early_is_read_as_far_as_it_got(self):
        cut = RUN[:7] + [RUN[7][:20]]  # killed while writing a row
        path = self.write([HEADER] + cut, end="")
        s = report.summarize(report.read_progress(path), AREAS)
        self.assertFalse(s["ended"])
        self.assertEqual(s["last"]["stage"], "Forest_3")
        self.assertEqual(report.summarize([], AREAS)["clears"], [])

    def test_files_that_are_no_progress_files_are_refused_with_their_line(self):
        cases = [
            (["kind,seconds"] + RUN, "not a progress file"),
            ([HEADER, RUN[0][:20]] + RUN[1:], ":2: 3 columns"),
            ([HEADER, RUN[0], RUN[1].replace("clear", "party", 1)], ":3: unknown kind"),
            ([HEADER, RUN[0].replace(",1,10,", ",one,10,", 1)], ":2: "),
        ]
        for lines, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(report.ReportError) as e:
                    report.read_progress(self.write(lines))
                self.assertIn(message, str(e.exception))

    def test_the_markdown_shows_each_area_against_its_intended_minutes(self):
        md = os.path.join(self.dir.name, "play-report.md")
        s = self.summary(RUN)
        report.write_markdown(md, {"idle": s, "active": s}, {"idle": "a.csv", "active": "b.csv"},
                              AREAS, {"Forest": 15, "Relic": 30}, "report.py --csv ...")
        with open(md, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("| Misty Forest | 15 min (0:15) | 20 min (0:20) | 20 min (0:20) |", text)
        self.assertIn("| Ancient Relics | 30 min (0:45) | 1/2 stages | 1/2 stages |", text)
        self.assertIn("| Forest_3 | 0:20 | 12:00 | 9 | 40 | 1 | 0 | +800 / −750 |", text)
        self.assertIn("| 0:20 | 0:45 | 25:00 | Relic_1 | 11 |", text)
        self.assertIn("### Misty Forest: 20 min, cleared at 0:20, intended 15 min", text)

    def test_the_intended_curve_of_the_balance_note(self):
        balance = os.path.join(report.ROOT, "docs", "balance.md")
        intended = report.read_intended(balance)
        areas = report.read_areas(os.path.join(report.ROOT, "assets"))
        self.assertEqual(list(intended), [key for key, _, _ in areas])
        minutes = list(intended.values())
        self.assertTrue(10 <= minutes[0] <= 20, minutes[0])
        for before, after in zip(minutes, minutes[1:]):
            self.assertGreater(after, before)
            self.assertLess(abs(after / before - 1.15), 0.05, (before, after))
        # A note without the table, or without its columns, is refused.
        for text in ("no table here", report.CURVE_BEGIN + "\n| key | x |\n|---|---|\n| a | 1 |\n"
                     + report.CURVE_END):
            path = self.write([text], name="balance.md")
            with self.assertRaises(report.ReportError):
                report.read_intended(path)


if __name__ == "__main__":
    unittest.main()
