"""Clicks through the real window, resized on the way, from the title page to a saved file."""

import os
import pathlib
import subprocess
import tempfile
import time

from journey import on_screen, rehearse, wait_for

APP = "build/bin/avatar-maker"
WIDTH, HEIGHT = 900, 1000
PAUSE_SECONDS = 0.4


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True).stdout.strip()


def test_without_a_display():
    run = subprocess.run(APP, env={}, capture_output=True, text=True, timeout=30)
    assert run.returncode == 1 and run.stderr.count("\n") == 1 and "display" in run.stderr, run


def test_saving_a_picture(home):
    points, expected = rehearse()
    display = {name: os.environ[name] for name in ("DISPLAY", "XAUTHORITY")}
    app = subprocess.Popen(APP, env={**display, "HOME": home, "SDL_AUDIODRIVER": "none"})
    try:
        window = wait_for("the window", lambda: xdotool("search", "--onlyvisible", "--name", "Avatar Maker"))
        for size in ((1, 1), (WIDTH, HEIGHT)):
            xdotool("windowsize", "--sync", window, *size, "windowmove", window, 0, 0)
            time.sleep(PAUSE_SECONDS)
        for point in points:
            xdotool("mousemove", "--window", window, *on_screen(point, WIDTH, HEIGHT), "click", 1)
            time.sleep(PAUSE_SECONDS)
        (picture,) = wait_for("the picture", lambda: list(pathlib.Path(home).glob("Pictures/*.png")))
        assert picture.read_bytes() == expected, "the window saved another picture"
        app.terminate()
        assert app.wait(30) == 0
    finally:
        app.kill()


test_without_a_display()
with tempfile.TemporaryDirectory() as folder:
    test_saving_a_picture(folder)
