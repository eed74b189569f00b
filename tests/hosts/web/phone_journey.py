"""Touches through the site on an emulated phone, turned on the way, from the title page to a download."""

import base64
import functools
import gzip
import http.server
import json
import pathlib
import tempfile
import threading

from chromium import Chromium
from journey import on_screen, rehearse, wait_for

PHONE = (390, 844)
MOST_GZIPPED_BYTES = 600_000
# The two renderers shade edges a little differently; anything else would differ by far more.
MOST_DIFFERING_PIXELS = 200

COUNT_CALLS = """
    window.calls = {start: 0, stop: 0, drawImage: 0};
    for (const [type, name] of [[AudioBufferSourceNode, 'start'], [AudioScheduledSourceNode, 'stop'],
                                [CanvasRenderingContext2D, 'drawImage']]) {
      const original = type.prototype[name];
      type.prototype[name] = function (...values) { ++calls[name]; return original.apply(this, values); };
    }"""

COUNT_DIFFERING_PIXELS = """(async (files) => {
    const [a, b] = await Promise.all(files.map(async (file) => {
      const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + file)).blob());
      if (image.width != 640 || image.height != 760) throw new Error('wrong size');
      const context = new OffscreenCanvas(640, 760).getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, 640, 760).data;
    }));
    let count = 0;
    for (let i = 0; i < a.length; i += 4) count += [0, 1, 2, 3].some((c) => Math.abs(a[i + c] - b[i + c]) > 64);
    return count;
})"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


def serve_site():
    """Serves the site from a folder below the root, and returns its address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory="build"))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_port}/site/"


def status(browser):
    return browser.evaluate("(e => e && (e.hidden ? 'running' : e.textContent))(document.getElementById('status'))") or ""


def set_hidden(browser, hidden):
    browser.evaluate(f"""Object.defineProperty(document, 'hidden', {{value: {json.dumps(hidden)}, configurable: true}});
                         document.dispatchEvent(new Event('visibilitychange'))""")


def test_size():
    size = sum(len(gzip.compress(file.read_bytes())) for file in pathlib.Path("build/site").iterdir())
    assert size <= MOST_GZIPPED_BYTES, size


def test_download(browser, downloads, points, expected):
    for index, point in enumerate(points):
        size = PHONE[::-1] if 5 <= index < 10 else PHONE
        browser.become_phone(*size)
        browser.settle()
        assert browser.evaluate("document.getElementById('stage').width") == size[0] * 3
        browser.touch(*on_screen(point, *size))
    (picture,) = wait_for("the download", lambda: list(downloads.glob("*.png")))
    files = [base64.b64encode(data).decode() for data in (picture.read_bytes(), expected)]
    differing = browser.evaluate(f"{COUNT_DIFFERING_PIXELS}({json.dumps(files)})")
    assert differing <= MOST_DIFFERING_PIXELS, differing


def test_failed_download(browser, save_point):
    browser.evaluate("HTMLCanvasElement.prototype.toBlob = (done) => done(null); null")
    browser.touch(*on_screen(save_point, *PHONE))
    lines = [e["params"]["args"][0]["value"] for e in browser.events if e["method"] == "Runtime.consoleAPICalled"]
    assert len(lines) == 1 and "could not encode" in lines[0], lines


def test_hiding(browser):
    set_hidden(browser, True)
    hidden = browser.evaluate("calls")
    browser.settle()
    assert (hidden["start"], hidden["stop"]) == (1, 1) and browser.evaluate("calls") == hidden, hidden
    set_hidden(browser, False)
    browser.settle()
    shown = browser.evaluate("calls")
    assert shown["start"] == 2 and shown["drawImage"] > hidden["drawImage"], shown


def test_failing_to_load(browser, address):
    browser.call("Network.enable")
    browser.call("Network.setBlockedURLs", urls=["*.wasm"])
    browser.call("Page.navigate", url=address)
    wait_for("the message", lambda: "could not load" in status(browser))


def main(folder):
    points, expected = rehearse()
    address = serve_site()
    with Chromium(folder / "profile") as browser:
        browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=str(folder))
        browser.call("Runtime.enable")
        browser.become_phone(*PHONE)
        browser.call("Page.navigate", url=address)
        wait_for("the program", lambda: status(browser) == "running")
        browser.evaluate(COUNT_CALLS)
        test_download(browser, folder, points, expected)
        test_failed_download(browser, points[-1])
        test_hiding(browser)
        assert not [e for e in browser.events if e["method"] == "Runtime.exceptionThrown"]
        test_failing_to_load(browser, address)


if __name__ == "__main__":
    test_size()
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as scratch:
        main(pathlib.Path(scratch))
