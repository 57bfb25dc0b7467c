#!/usr/bin/env python3
"""Measures the real program beside a bare SDL window. Needs a display. Usage: side_by_side.py BUILD_FOLDER"""
import contextlib
import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
STARTS = 7
REST_SECONDS = 10
LOCAL_LOGGING = 1 << 29 | 1024


class Program:
    def __init__(self, *command):
        self.pictures = tempfile.NamedTemporaryFile("r")
        environment = {**os.environ, "LD_PRELOAD": str(BUILD / "bench/libpresent_probe.so")}
        self.start = time.monotonic()
        self.process = subprocess.Popen(command, env=environment, stdout=open(self.pictures.name, "w"),
                                        stderr=subprocess.DEVNULL)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()

    def picture_times(self):
        return [float(line) - self.start for line in Path(self.pictures.name).read_text().split()]

    def wait_for(self, condition):
        while not condition():
            if self.process.poll() is not None or time.monotonic() - self.start > 60:
                sys.exit(f"{self.process.args[0]} did not get there")
            time.sleep(0.002)
        return time.monotonic() - self.start

    def first_picture(self):
        self.wait_for(self.picture_times)
        return self.picture_times()[0]

    def megabytes(self):
        pages = int(Path(f"/proc/{self.process.pid}/statm").read_text().split()[1])
        return pages * os.sysconf("SC_PAGE_SIZE") / 2**20

    def processor_seconds(self):
        threads = Path(f"/proc/{self.process.pid}/task").iterdir()
        return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9

    def at_rest(self):
        used, pictures = self.processor_seconds(), len(self.picture_times())
        time.sleep(REST_SECONDS)
        share = (self.processor_seconds() - used) / REST_SECONDS
        return f"{share:.2%} of a core, {len(self.picture_times()) - pictures} pictures in {REST_SECONDS} s"


def bare_window():
    return Program(BUILD / "bare_window", BUILD / "resources/art/bg_main-0@36.png")


def game(folder):
    """From its second start on, it logs the scenes that it enters."""
    return Program(BUILD / "cardmere", "--data-dir", folder, "--set", "country=US", "--set", "language=en",
                   "--set", f"userLevel={LOCAL_LOGGING}")


def write_new_player(folder):
    """One who has agreed to the terms and gets no lesson: the first start goes straight to a quiet board."""
    with contextlib.closing(sqlite3.connect(folder / "prefs.sqlite")) as database, database:
        database.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
        database.executemany("INSERT INTO prefs VALUES(?, ?)", [("TOS_Agreed", "yes"), ("EDITOR_MODE", 1)])


def measure_a_level(folder, bare_megabytes):
    with game(folder) as program:
        time.sleep(8)
        print(f"memory in a level     {program.megabytes():.0f} MB, "
              f"{program.megabytes() - bare_megabytes:.0f} above the bare window's")
        print(f"a board at rest       {program.at_rest()}")
        subprocess.run(["xdotool", "search", "--name", "^Cardmere$", "windowunmap"], check=True)
        time.sleep(1)
        print(f"minimised             {program.at_rest()}")


def measure_starts(folder):
    bare, first, home = [], [], []
    log = folder / "cardmere.log"
    for _ in range(STARTS):
        with bare_window() as program:
            bare.append(program.first_picture())
        log.write_text("")
        with game(folder) as program:
            first.append(program.first_picture())
            home.append(program.wait_for(lambda: "[ MainScene ]" in log.read_text()))
    yardstick = statistics.median(bare)
    for name, times in (("bare window's picture", bare), ("first picture", first), ("main scene entered", home)):
        print(f"{name:21} {statistics.median(times) * 1000:.0f} ms, {statistics.median(times) / yardstick:.2f} times")


def main():
    with bare_window() as program:
        program.first_picture()
        time.sleep(1)
        bare_megabytes = program.megabytes()
    with tempfile.TemporaryDirectory() as name:
        write_new_player(Path(name))
        measure_a_level(Path(name), bare_megabytes)
        measure_starts(Path(name))


if __name__ == "__main__":
    main()
