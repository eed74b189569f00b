"""The journey that both hosts are driven through, as avatar-replay makes it."""

import json
import pathlib
import subprocess
import tempfile
import time

STAGE_WIDTH, STAGE_HEIGHT = 640, 1180

# The glasses are a toggle, so a touch that counted twice would show. Scene 9 stands still.
TAPS = """Title_Page Face chin_4 Tone_9 Eye eye_3 Pupile_Color_3 Hair Hair_7 Tone_9 Extras Glasses_1
          Shirt Shirt_7 Tone_8 Background BG_type_9 BG_Tone_1 Arrow_Forward Arrow_Forward""".split()


def rehearse():
    """Returns the stage position of each tap, and the bytes of the picture that they save."""
    commands = "".join(f"state\ntap {name}\nstep 1\n" for name in TAPS)
    with tempfile.TemporaryDirectory() as home:
        states = subprocess.run("build/bin/avatar-replay", input=commands, env={"HOME": home},
                                stdout=subprocess.PIPE, text=True, check=True).stdout.splitlines()
        (picture,) = pathlib.Path(home, "Pictures").iterdir()
        boxes = [json.loads(state)["offered"][name]["box"] for state, name in zip(states, TAPS)]
        return [(x + w / 2, y + h / 2) for x, y, w, h in boxes], picture.read_bytes()


def on_screen(point, width, height):
    """Where a stage position lies in a window of that size."""
    scale = min(width / STAGE_WIDTH, height / STAGE_HEIGHT)
    return (round(width / 2 + (point[0] - STAGE_WIDTH / 2) * scale),
            round(height / 2 + (point[1] - STAGE_HEIGHT / 2) * scale))


def wait_for(what, probe, seconds=30):
    """Returns the probe's first true value."""
    deadline = time.monotonic() + seconds
    while not (value := probe()):
        assert time.monotonic() < deadline, f"gave up waiting for {what}"
        time.sleep(0.05)
    return value
