#!/usr/bin/env python3
"""Plays hours of game time through the console with a fixed seed.

Random taps, presses of whatever takes a press, every bindable operation with
plausible and implausible texts, pauses, saves, loads and restarts on the same
store file. At the end the game must still answer, a fresh title tap must
start play and the popup gate must clear once nothing is open. Resident
memory is read from /proc at every hour of game time.

Exit status: 0 when everything held, 1 with the findings printed otherwise.
"""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import time

# Texts sent to operations: some a button would send, most it never would.
ARGS = ["", "0", "1", "2", "3", "9", "-1", "46", "47", "100", "2147483647", "2147483648",
        "-2147483649", "99999999999999999999999999", "1.5", "-0.0", "nan", "inf", "1e9",
        "abc", "한글", "true", "false", "{}", "[1,2]", "0x10", " ", "a/b", "../x",
        "9" * 300, "x" * 2000, "\\n", "%s%n"]

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer")

FRAME = 1.0 / 60.0

# The daily check asks a closed port on this machine, never the public server.
LOCAL_DATE_SERVER = "date_server_url=http://127.0.0.1:9/"


def quoted(text):
    if text == "" or any(c in text for c in ' \t"\\'):
        return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'
    return text


class Game:
    """One console process; every command gets its one JSON answer."""

    def __init__(self, binary, prefs, seed, log_dir, index):
        self.stderr_path = os.path.join(log_dir, "stderr-%d.txt" % index)
        self.stderr = open(self.stderr_path, "w")
        self.proc = subprocess.Popen([binary, "--console", "--prefs", prefs, "--seed", str(seed),
                                      "--setting", LOCAL_DATE_SERVER],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.stderr, text=True, encoding="utf-8",
                                     errors="replace", bufsize=1)
        self.commands = 0

    def ask(self, line):
        """The answer, or None when the process ended instead of answering."""
        self.commands += 1
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            return None
        out = self.proc.stdout.readline()
        if not out:
            return None
        return json.loads(out)

    def memory_kb(self):
        found = {}
        try:
            with open("/proc/%d/status" % self.proc.pid) as f:
                for row in f:
                    key, _, rest = row.partition(":")
                    if key in ("VmRSS", "VmHWM"):
                        found[key] = int(rest.split()[0])
        except OSError:
            pass
        return found

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            code = self.proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            code = self.proc.wait()
        self.stderr.close()
        return code

    def sanitizer_report(self):
        with open(self.stderr_path, errors="replace") as f:
            text = f.read()
        for mark in SANITIZER_MARKS:
            at = text.find(mark)
            if at >= 0:
                return text[max(0, at - 200):at + 1500]
        return None


class Soak:
    def __init__(self, opts):
        self.opts = opts
        self.rng = random.Random(opts.seed)
        self.log_dir = opts.log_dir or tempfile.mkdtemp(prefix="toseong-soak-")
        os.makedirs(self.log_dir, exist_ok=True)
        self.prefs = opts.prefs or os.path.join(self.log_dir, "prefs.sqlite3")
        if not opts.prefs and os.path.exists(self.prefs):
            os.remove(self.prefs)
        self.findings = []
        self.notes = []
        self.history = []
        self.trace = open(opts.trace, "w") if opts.trace else None
        self.game_seconds = 0.0
        self.commands = 0
        self.restarts = 0
        self.processes = 0
        self.hours = []  # (hour, VmRSS kB, VmHWM kB, process number)
        self.pressables = []
        self.operations = []
        self.last_line = ""
        self.game = None
        self.restart_at = sorted(self.rng.uniform(0.05, 0.95) * opts.seconds
                                 for _ in range(opts.restarts))

    # --- processes -------------------------------------------------------

    def start(self):
        self.processes += 1
        self.game = Game(self.opts.binary, self.prefs, self.opts.seed + self.processes,
                         self.log_dir, self.processes)
        self.pressables = []

    def finish(self, expected_end):
        code = self.game.close()
        report = self.game.sanitizer_report()
        if report:
            self.findings.append("sanitizer report after '%s':\n%s" % (self.last_line, report))
        if code != 0 and not (expected_end and code == 0):
            self.findings.append("process %d ended with status %d after '%s' (stderr %s)" %
                                 (self.processes, code, self.last_line, self.game.stderr_path))
        self.game = None

    def ask(self, line, advances=0.0):
        """Sends one line; restarts (and notes why) when the game stopped answering."""
        self.last_line = line
        self.history = (self.history + [line])[-3:]
        self.commands += 1
        answer = self.game.ask(line)
        if self.trace:
            self.trace.write("%d> %s\n%s\n" % (self.processes, line, json.dumps(answer, ensure_ascii=False)[:400]))
        self.game_seconds += advances
        if answer is None:
            # `app quit` or a quit button may end the game: that is a restart,
            # anything else a finding (finish() reads the status).
            self.notes.append("the game ended (status %s) at '%s'; started again" %
                              (self.game.proc.poll(), "' / '".join(l[:60] for l in self.history)))
            self.finish(expected_end=True)
            self.start()
            self.restarts += 1
            return None
        if not isinstance(answer, dict) or "ok" not in answer:
            self.findings.append("malformed answer to '%s': %r" % (line, answer))
        return answer

    def restart(self):
        self.ask("save")
        self.last_line = "quit"
        self.commands += 1
        self.game.ask("quit")
        self.finish(expected_end=True)
        self.start()
        self.restarts += 1
        self.ask("wait 2", 2)

    # --- what the player does -------------------------------------------

    def refresh_lists(self):
        a = self.ask("pressables")
        if a and a.get("ok"):
            self.pressables = a["value"]
        if not self.operations:
            a = self.ask("operations")
            if a and a.get("ok"):
                self.operations = a["value"]

    def step(self):
        r = self.rng.random()
        if r < 0.30:
            n = self.rng.randint(1, 60)
            self.ask("tap %d" % n, n * FRAME)
        elif r < 0.50:
            s = self.rng.choice([0.1, 0.2, 0.5, 1, 1, 2, 3, 5, 10, 30])
            self.ask("wait %g" % s, s)
        elif r < 0.65:
            if not self.pressables or self.rng.random() < 0.1:
                self.refresh_lists()
            if self.pressables:
                p = self.rng.choice(self.pressables)
                if self.opts.restarts == 0 and "exit" in (p["path"] + p["on_press"]).lower():
                    return
                if self.rng.random() < 0.5:
                    self.ask("press %s" % quoted(p["path"]), 2 * FRAME)
                elif 0 <= p["x"] <= 640 and 0 <= p["y"] <= 960:
                    self.ask("touch %g %g" % (p["x"], p["y"]), 2 * FRAME)
                self.pressables = []  # the press may have changed the scene
        elif r < 0.70:
            self.ask("touch %d %d" % (self.rng.randint(0, 640), self.rng.randint(0, 960)), 2 * FRAME)
        elif r < 0.82:
            if not self.operations:
                self.refresh_lists()
            if self.operations:
                target, op = self.rng.choice(self.operations)
                if self.opts.restarts == 0 and ("exit" in op.lower() or "quit" in op.lower()):
                    return  # one process throughout, for the memory figures
                arg = self.rng.choice(ARGS) if self.rng.random() < 0.7 else ""
                line = "send %s %s" % (quoted(target), quoted(op))
                if arg or self.rng.random() < 0.5:
                    line += " " + quoted(arg)
                self.ask(line)
                if self.rng.random() < 0.05:
                    self.operations = []  # a new scene may bring new objects
        elif r < 0.86:
            if self.opts.restarts != 0:  # twice on the title quits
                self.ask("key back", FRAME)
        elif r < 0.90:
            self.ask(self.rng.choice(["app pause", "app resume", "app focus 0", "app focus 1",
                                      "app resume", "app focus 1"]))
        elif r < 0.93:
            self.ask(self.rng.choice(["save", "load"]))
        elif r < 0.97:
            self.ask(self.rng.choice(["messages", "sounds", "dialog", "get POP_UP", "get COIN",
                                      "get cur_meter", "get KIM_STOP"]))
        else:
            # Reads what a dialogue says and presses on, as a player does.
            d = self.ask("dialog")
            if d and d.get("ok") and d["value"].get("shown") and d["value"].get("advance"):
                self.ask("press ConPop/bg/ok", 2 * FRAME)

    def record_hour(self, hour):
        mem = self.game.memory_kb()
        self.hours.append((hour, mem.get("VmRSS", 0), mem.get("VmHWM", 0), self.processes))
        if self.opts.verbose:
            print("hour %d: VmRSS %d kB, VmHWM %d kB (process %d), %d commands" %
                  (hour, mem.get("VmRSS", 0), mem.get("VmHWM", 0), self.processes, self.commands),
                  flush=True)

    # --- the end --------------------------------------------------------

    def close_everything(self):
        """Closes whatever is on show, as a player would, until nothing is left."""
        closers = ("close_btn", "/close", "/enter_b", "btn_close", "/story_ok", "/exit_no", "/redig")
        self.ask("app resume")
        self.ask("app focus 1")
        # GameManager.Pause stops every timer and no button undoes it: a
        # player never reaches it, so the soak takes back its own.
        self.ask("send GameManager UnPause")
        for _ in range(200):
            a = self.ask("pressables")
            if not a or not a.get("ok"):
                return
            hits = [p for p in a["value"] if p["path"].endswith(closers)]
            # The last in tree order is usually on top; a press that lands on
            # something covering it tries the next one.
            pressed = False
            for p in reversed(hits):
                got = self.ask("press %s" % quoted(p["path"]), 2 * FRAME)
                if got and got.get("hit") == p["path"].split("/")[-1]:
                    pressed = True
                    break
            if pressed:
                self.ask("wait 0.5", 0.5)
                continue
            d = self.ask("dialog")
            if not (d and d.get("ok") and d["value"].get("shown")):
                return
            if d["value"].get("advance"):
                self.ask("press ConPop/bg/ok", 2 * FRAME)
            self.ask("wait 1", 1)

    def gate_clears(self, label):
        """POP_UP must clear once nothing is open. A scripted moment (an
        ending, a landing) may hold it and open the next page itself, so the
        pages are answered as they come, for up to two minutes."""
        for _ in range(240):
            self.close_everything()
            self.ask("wait 0.5", 0.5)
            a = self.ask("get POP_UP")
            if a and a.get("ok") and a["value"] is False:
                return True
        d = self.ask("dialog")
        p = self.ask("pressables")
        self.findings.append("%s: POP_UP still set two minutes after everything was closed; dialog %s, "
                             "pressables %s" % (label, d, [x["path"] for x in (p or {}).get("value", [])]))
        return False

    def final_checks(self):
        a = self.ask("get COIN")
        if not a or not a.get("ok"):
            self.findings.append("the game no longer answers: %r" % a)
        self.gate_clears("after the soak")
        # A fresh start on the same store: the title tap starts play.
        self.restart()
        title = self.ask("node TitleObj")
        self.ask("press title_bg", 2 * FRAME)
        self.ask("wait 2", 2)
        self.gate_clears("after a fresh title tap")
        after = self.ask("node TitleObj")
        if not (title and title.get("shown") is True):
            self.findings.append("no title shown at a fresh start: %r" % title)
        if not (after and after.get("shown") is False):
            self.findings.append("the title tap did not start play: %r" % after)
        # A first game lands the rocket, tells the opening, and digs once
        # the tombstone beside the rocket has been read.
        for _ in range(4):
            self.ask("wait 3", 3)
            self.gate_clears("during the opening")
            seen = self.ask("get STORY_SEE")
            if seen and seen.get("value") is False:
                self.ask("press FrontManager/bisuk_front", 2 * FRAME)
                self.ask("wait 2", 2)
                self.gate_clears("reading the first tombstone")
            before = self.ask("get COIN")
            self.ask("tap 30", 30 * FRAME)
            got = self.ask("get COIN")
            if not (before and got and before.get("value") == got.get("value")):
                break
        if before and got and before.get("value") == got.get("value"):
            # Tired or out of oxygen may stop earning; say so but let the reader judge.
            seen = self.ask("get STORY_SEE")
            self.notes.append("30 taps after the fresh start earned nothing (COIN %s, STORY_SEE %s)" %
                              (got.get("value"), (seen or {}).get("value")))

    def memory_check(self):
        if len(self.hours) < 2:
            return
        first = next((h for h in self.hours if h[0] == 1), None)
        last = self.hours[-1]
        if first and first[3] == last[3] and last[2] > first[2] * 1.05:
            self.findings.append("peak memory grew from %d kB after hour 1 to %d kB after hour %d" %
                                 (first[2], last[2], last[0]))

    def run(self):
        started = time.time()
        self.start()
        self.ask("wait 2", 2)
        self.ask("press title_bg", 2 * FRAME)
        next_hour = 3600.0
        hour = 0
        while self.game_seconds < self.opts.seconds:
            self.step()
            while self.restart_at and self.game_seconds >= self.restart_at[0]:
                self.restart_at.pop(0)
                self.restart()
            while self.game_seconds >= next_hour:
                hour += 1
                next_hour += 3600.0
                self.record_hour(hour)
            if self.opts.verbose and self.commands % 20000 == 0:
                print("%.0f s of game time, %d commands" % (self.game_seconds, self.commands), flush=True)
        self.final_checks()
        self.memory_check()
        self.ask("quit")
        self.finish(expected_end=True)
        wall = time.time() - started
        print("soak: %.2f h of game time in %.0f s wall, %d commands, %d processes (%d restarts), "
              "seed %d, logs in %s" % (self.game_seconds / 3600, wall, self.commands, self.processes,
                                       self.restarts, self.opts.seed, self.log_dir))
        for h, rss, hwm, proc in self.hours:
            print("  hour %2d: VmRSS %7d kB  VmHWM %7d kB  (process %d)" % (h, rss, hwm, proc))
        for n in self.notes:
            print("note: " + n)
        for f in self.findings:
            print("FINDING: " + f)
        return 1 if self.findings else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("hours", type=float, help="hours of game time")
    ap.add_argument("--binary", default="build/toseong")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--prefs", help="store file (default: a fresh one in the log folder)")
    ap.add_argument("--restarts", type=int, default=None,
                    help="restarts from the saved store at random moments (default: one per 2 hours, "
                         "at least one)")
    ap.add_argument("--log-dir")
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--trace", help="write every line sent, and its answer, to this file")
    opts = ap.parse_args()
    if opts.hours <= 0:
        ap.error("hours must be positive")
    opts.seconds = opts.hours * 3600.0
    if opts.restarts is None:
        opts.restarts = max(1, int(opts.hours / 2))
    sys.exit(Soak(opts).run())


if __name__ == "__main__":
    main()
