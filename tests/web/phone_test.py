#!/usr/bin/env python3
"""The game's page in Debian's chromium, headless, as a phone (390 x 844 CSS pixels at a device
pixel ratio of 3, touch): the start panel, a tap on 开始 and one on an enemy, a web rope on the
screen, the stop's enemies one fewer, progress that survives a reload, the bot's run of four
levels in the page, and remote values fetched over HTTP from the test's server. Prints the budgets: the download, the time to the first frame, the frame time.

    python3 tests/web/phone_test.py [PAGE_FOLDER [SCREENSHOT_FOLDER]] [--only taps|bot|closed|fetch]

With the desktop build in build/ it also times the same bot run in a desktop window of the same
pixels (SDL's offscreen driver, the fixed clock and medium quality, as the page's bot keeps).
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, BrowserError  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BOT_LEVELS = 4
# The bot's run draws one canvas pixel per CSS pixel: the same play on the fixed clock, in a
# ninth of the software rasterizer's time.
BOT_PIXEL_RATIO = 1
FIRST_FRAME_BUDGET_MS = 3000
DOWNLOAD_BUDGET_BYTES = 15 * 1024 * 1024


def decode_png(data):
    """Width, height and rows of RGB(A) bytes of an 8-bit, non-interlaced PNG (as chromium
    writes them)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and interlace == 0 and colour in (2, 6), f"unexpected PNG {header}"
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                estimate = left + up - corner
                pa, pb, pc = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(row)
        previous = row
    return width, height, channels, rows


def changed_along(before, after, start, end, half_width=6, threshold=60):
    """The share of the pixels within `half_width` of the segment from `start` to `end` (image
    pixels) whose colour moved by more than `threshold` in any channel."""
    width, height, channels, rows_before = before
    rows_after = after[3]
    steps = int(max(abs(end[0] - start[0]), abs(end[1] - start[1]))) or 1
    changed = total = 0
    for step in range(0, steps + 1, 2):
        cx = start[0] + (end[0] - start[0]) * step / steps
        cy = start[1] + (end[1] - start[1]) * step / steps
        for dx in range(-half_width, half_width + 1, 3):
            x, y = int(cx + dx), int(cy)
            if not (0 <= x < width and 0 <= y < height):
                continue
            i = x * channels
            a, b = rows_before[y], rows_after[y]
            total += 1
            if max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2])) > threshold:
                changed += 1
    return changed / max(total, 1)


class Page:
    """The game's page in the browser, seen through its `webhero.dump()`."""

    def __init__(self, browser):
        self.browser = browser

    def dump(self):
        return self.browser.evaluate("window.webhero && webhero.dump()")

    def css_point(self, point):
        """A screen point of the game (pixels, origin at the bottom left) in CSS pixels."""
        box = self.browser.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")
        screen = self.dump()["screen"]
        return (box[0] + point[0] / screen[0] * box[2],
                box[1] + (screen[1] - point[1]) / screen[1] * box[3])

    def tap(self, point):
        """A finger on the game's screen point, held over two of the game's frames, so a slow
        browser cannot press and lift it within one."""
        frames = self.dump()["frames"]
        self.browser.touch("touchStart", *self.css_point(point))
        self.wait(lambda d: d["frames"] >= frames + 2, 10, "two frames under the finger")
        self.browser.touch("touchEnd")

    def steady_head(self, timeout):
        """The dump once the next enemy's head holds still on the screen (the camera has settled)
        for a few frames."""
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            dump = self.dump()
            head = dump.get("enemyHead")
            if head and last and dump["frames"] > last["frames"] and \
                    abs(head[0] - last["enemyHead"][0]) + abs(head[1] - last["enemyHead"][1]) < 3:
                return dump
            last = dump if head else None
            self.browser.pump(0.15)
        raise BrowserError(f"timed out after {timeout} s waiting for an enemy's head to hold still")

    def close_popups(self, timeout=10):
        """Taps away the popups over the game (the login calendar, the daily challenges, a
        guide's panel, the rating prompt) with the button a person would use; the dump after."""
        dump = self.dump()
        while dump.get("popupButton"):
            shown = dump["popupButton"]
            self.tap(shown)
            dump = self.wait(lambda d: d.get("popupButton") != shown, timeout,
                             f"the popup closed by its button at {shown}")
        return dump

    def wait(self, test, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            dump = self.dump()
            if dump and test(dump):
                return dump
            self.browser.pump(0.1)
        raise BrowserError(f"timed out after {timeout} s waiting for {what}")


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print(f"  ok: {message}")


def download_sizes(page_folder):
    """Each part of the page as a browser downloads it, compressed (gzip -9 as a host would)."""
    sizes = {}
    for name in ("index.html", "webhero.js", "webhero.wasm"):
        with open(os.path.join(page_folder, name), "rb") as file:
            sizes[name] = len(zlib.compress(file.read(), 9))
    sizes["webhero.data.gz"] = os.path.getsize(os.path.join(page_folder, "webhero.data.gz"))
    return sizes


def play_taps(browser, address, shots):
    """A fresh page: the start panel, 开始, a tap on an enemy's head."""
    page = Page(browser)
    # On the fixed clock the game waits for the test as a person's reflexes would not need it
    # to: a slow machine draws fewer frames, not a longer fight.
    browser.navigate(address + "?fullscreen=0&fixed-clock=1")
    dump = page.wait(lambda d: (d.get("startButton") or d.get("consentButton")) and
                     not d["loading"], 60, "the start panel")
    if dump.get("consentButton"):
        # A first start asks for consent to personalised adverts over the start panel.
        browser.screenshot(os.path.join(shots, "consent.png"))
        page.tap(dump["consentButton"])
        dump = page.wait(lambda d: d.get("startButton") and not d.get("consentButton"), 10,
                         "the start panel after the consent")
    first_frame = browser.evaluate(
        "performance.getEntriesByName('webhero-first-frame')[0].startTime")
    print(f"budget: first frame {first_frame:.0f} ms after navigation (at most "
          f"{FIRST_FRAME_BUDGET_MS} ms)")
    check(not dump["objects"]["GameManager"]["start"], "the start panel waits for 开始")

    # The login calendar opens over the start menu a moment after it shows: a person closes it
    # before playing.
    menu_frame = dump["frames"]
    dump = page.wait(lambda d: d.get("popupButton") or d["frames"] > menu_frame + 60, 10,
                     "a second of the start menu")
    if dump.get("popupButton"):
        browser.screenshot(os.path.join(shots, "popup.png"))
    dump = page.close_popups()
    check(dump.get("startButton") is not None, "the start panel shows 开始 once the popups are closed")
    browser.screenshot(os.path.join(shots, "start.png"))
    page.tap(dump["startButton"])
    dump = page.wait(lambda d: d["objects"]["GameManager"]["start"], 10, "the level to start")
    check(True, "a tap on 开始 starts the level")
    # The camera settles on the first stop; the enemy there fights back within seconds, so the
    # pictures without a tap (how much the picture moves by itself) are taken at once and decoded
    # after the tap.
    page.steady_head(20)
    before = browser.screenshot(css_pixels=True)
    still = browser.screenshot(css_pixels=True)
    dump = page.dump()
    standing = dump["enemiesStanding"]
    head = page.css_point(dump["enemyHead"])
    page.tap(dump["enemyHead"])
    roped = page.wait(lambda d: d["objects"]["Player"]["_webRope"] or
                      d["objects"]["Player"]["_hookRope"], 10, "a rope from the hands")
    browser.pump(0.1)
    after = browser.screenshot(css_pixels=True)
    browser.screenshot(os.path.join(shots, "rope.png"))
    before, still, after = decode_png(before), decode_png(still), decode_png(after)
    rope = roped["objects"]["Player"]["_webRope"] or roped["objects"]["Player"]["_hookRope"]
    # The rope runs from one of the hands, low in the screen's corners, to the enemy.
    width, height = before[0], before[1]
    hands = [(0.08 * width, 0.79 * height), (0.92 * width, 0.79 * height)]
    drawn = max(changed_along(before, after, hand, head) for hand in hands)
    noise = max(changed_along(before, still, hand, head) for hand in hands)
    check(drawn > 0.3 and drawn > 3 * noise,
          f"the rope {rope} is drawn: {drawn:.0%} of the pixels between a hand and the enemy "
          f"changed ({noise:.0%} between two frames without a tap)")
    page.wait(lambda d: d["enemiesStanding"] < standing, 10, "the enemy to go down")
    check(True, f"the stop's enemies shrink from {standing}")


def desktop_run(frames, window):
    """The bot's four levels in the desktop build's window of the page's pixels: its milliseconds
    a frame and its lines per level; None without a desktop build in build/."""
    program = os.path.join(ROOT, "build", "src", "webhero")
    if not os.path.exists(program):
        return None
    data = tempfile.mkdtemp(prefix="webhero-desktop-")
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    # A screenshot run keeps the fixed clock and medium quality, as the page's bot does; the bot
    # ends the run before its picture, which is not wanted here.
    began = time.monotonic()
    run = subprocess.run([program, "--data-dir", data, "--bot", "--levels", str(BOT_LEVELS),
                          "--window", "x".join(map(str, window)), "--frames", str(frames * 2), "--screenshot",
                          os.path.join(data, "last.png")], env=environment, capture_output=True,
                         text=True)
    wall = time.monotonic() - began
    shutil.rmtree(data, ignore_errors=True)
    played = re.search(r"webhero: ran (\d+) frames", run.stdout)
    if not played:
        return None
    return 1000 * wall / int(played.group(1)), level_frames(run.stdout.splitlines())


def level_frames(lines):
    """Frames of each level the bot won, from its lines."""
    return [int(m.group(1)) for m in (re.match(r"bot: .* won frames (\d+)", line) for line in lines)
            if m]


def play_bot(browser, address, shots):
    """The bot plays four levels in the page; the progress it made survives a reload."""
    page = Page(browser)
    browser.console.clear()
    browser.emulate(BOT_PIXEL_RATIO)
    browser.navigate(f"{address}?fullscreen=0&bot=1&levels={BOT_LEVELS}")
    started = time.monotonic()
    frames_at, seconds_at = None, None
    deadline = started + BOT_LEVELS * 300
    shown = 0
    while time.monotonic() < deadline:
        browser.pump(0.5)
        # The bot's lines as they come, so a slow or stuck run shows where it is.
        for line in browser.console[shown:]:
            if line.startswith(("bot:", "webhero:")):
                print("  page: " + line, flush=True)
        shown = len(browser.console)
        lost = [line for line in browser.console if re.match(r"bot: .* lost ", line)]
        if lost:
            raise AssertionError(f"the bot lost a level: {lost[0]}")
        if frames_at is None and (dump := page.dump()) and dump["frames"] > 0:
            frames_at, seconds_at = dump["frames"], time.monotonic()
        if any(line.startswith("webhero: exit code") for line in browser.console):
            break
    won = [line for line in browser.console if re.match(r"bot: .* won ", line)]
    # The page keeps showing the last frame: the last level's win panel.
    browser.screenshot(os.path.join(shots, "win.png"))
    check(len(won) == BOT_LEVELS, f"the bot wins {BOT_LEVELS} levels in the page")
    check("webhero: exit code 0" in browser.console, "the page's run ends with exit code 0")
    ended = page.dump()
    wall = time.monotonic() - seconds_at
    print(f"budget: {ended['frames'] - frames_at} frames in {wall:.1f} s of the page, "
          f"{1000 * wall / max(1, ended['frames'] - frames_at):.1f} ms a frame by the wall clock")
    desktop = desktop_run(ended["frames"], ended["screen"])
    if desktop is not None:
        print(f"budget: the same run in the desktop build's window of {ended['screen'][0]} x "
              f"{ended['screen'][1]} pixels: "
              f"{desktop[0]:.1f} ms a frame by the wall clock")
        page_frames = level_frames(browser.console)
        print(f"  frames per level: page {page_frames}, desktop {desktop[1]}")
        # The same play on the fixed clock; WebAssembly's scalar floating point (Bullet without
        # SSE, another maths library) lets a level's physics drift by a few frames.
        check(len(page_frames) == len(desktop[1]) and
              all(abs(p - d) <= 0.05 * d for p, d in zip(page_frames, desktop[1])),
              "each level takes the desktop's frames, within 5 %")

    # The page copies the data folder after each commit; a reload finds the progress.
    saved = ended["store"]
    browser.wait_for("!Module.webheroCopying", 10, "the last copy of the data folder")
    browser.reload()
    restored = page.wait(lambda d: d.get("frames", 0) > 0, 60, "the reloaded page")["store"]
    for key in ("World", "Level"):
        if key in saved:
            check(restored.get(key) == saved[key],
                  f"the store's \"{key}\" = {saved[key]} survives the reload")
    check(saved.get("Level", 1) > 1 or saved.get("World", 1) > 1,
          f"the bot's progress was saved ({saved})")
    return [line for line in browser.console if line.startswith("bot:")]


# Run in the page before its scripts: each copy of the data folder to IndexedDB is cut off after
# its first write, as a tab closed during the copy leaves it (the browser aborts the transaction).
CUT_COPIES = """
window.webheroCutCopies = 0;
const write = IDBObjectStore.prototype.put;
IDBObjectStore.prototype.put = function (...args) {
  const request = write.apply(this, args);
  if (this.transaction.mode === 'readwrite' && !this.transaction.webheroCut) {
    this.transaction.webheroCut = true;
    this.transaction.abort();
    window.webheroCutCopies += 1;
  }
  return request;
};
"""


def play_closed_mid_save(browser, address, shots):
    """A page whose copy of the data folder is cut off mid-way, as by a tab closed during the
    save, leaves the copy before it whole: the next start finds the last saved progress."""
    page = Page(browser)
    browser.emulate(BOT_PIXEL_RATIO)
    menu = f"{address}?fullscreen=0&fixed-clock=1"

    def started():
        # Each start counts itself in the store ("SessionNumber") and so saves the data folder.
        shown = page.wait(lambda d: not d["loading"] and (d.get("startButton") or
                                                          d.get("popupButton") or
                                                          d.get("consentButton")), 60,
                          "the start menu")
        browser.wait_for("!Module.webheroCopying && Module.webheroSavedCopies", 10,
                         "the start's copy of the data folder")
        return shown["store"]

    browser.navigate(menu)
    saved = started()
    script = browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": CUT_COPIES})
    browser.navigate(menu)
    cut = started()
    browser.call("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
    check(browser.evaluate("window.webheroCutCopies") > 0 and
          cut["SessionNumber"] == saved["SessionNumber"] + 1,
          f"a start counted as session {cut['SessionNumber']} (after {saved['SessionNumber']}) has its copy cut off")
    browser.console.clear()
    browser.navigate(menu)
    reopened = started()
    errors = [line for line in browser.console if "could not be read" in line]
    check(reopened["SessionNumber"] == cut["SessionNumber"] and not errors,
          f"the next start finds the copy before it: session {saved['SessionNumber']} saved, so "
          f"this one counts as {reopened['SessionNumber']}")
    for key in ("World", "Level", "Coin"):
        check(reopened.get(key) == saved.get(key),
              f"the store's \"{key}\" = {saved.get(key)} is the one saved last")


# A remote value the page fetches from the test's own server over HTTP, against the default.
FETCHED_KEY, FETCHED_VALUE = "BossRedesign", 1


def play_fetch(browser, address, shots):
    """The remote values come over HTTP (emscripten's fetch) from the URL the player's settings
    name, here the test's server, and win over the defaults."""
    page = Page(browser)
    browser.emulate(BOT_PIXEL_RATIO)
    browser.navigate(f"{address}?fullscreen=0&fixed-clock=1")
    page.wait(lambda d: d.get("frames", 0) > 0, 60, "the page")
    # The settings file in the data folder, as a player's settings would name the URL.
    browser.wait_for("!Module.webheroCopying", 10, "the data folder's last copy")
    browser.evaluate(f"""(() => {{
        const path = '/webhero/settings.json';
        const settings = FS.analyzePath(path).exists ? JSON.parse(FS.readFile(path,
            {{encoding: 'utf8'}})) : {{}};
        settings.remoteValuesUrl = '{address}/remote-values.json';
        FS.writeFile(path, JSON.stringify(settings));
        Module.webheroSyncDataFolder();
    }})()""")
    browser.wait_for("!Module.webheroCopying", 10, "the settings' copy")
    browser.console.clear()
    browser.reload()
    loaded = f"RemoteConfigueManager [Loaded] : {FETCHED_KEY} : "
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline and not any(loaded in line for line in browser.console):
        browser.pump(0.2)
    values = [line.split(loaded, 1)[1] for line in browser.console if loaded in line]
    failed = [line for line in browser.console if "Remote values:" in line]
    check(values == [str(FETCHED_VALUE)] and not failed,
          f"the remote value {FETCHED_KEY} = {FETCHED_VALUE} arrives over HTTP "
          f"(loaded {values}; {failed or 'no fetch errors'})")


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("page", nargs="?", default=os.path.join(ROOT, "build-web", "page"))
    options.add_argument("screenshots", nargs="?", help="default: screenshots/ beside the page")
    options.add_argument("--only", choices=("taps", "bot", "closed", "fetch"), help="play one part only")
    arguments = options.parse_args()
    page_folder = os.path.abspath(arguments.page)
    shots = os.path.abspath(arguments.screenshots or
                            os.path.join(os.path.dirname(page_folder), "screenshots"))
    os.makedirs(shots, exist_ok=True)
    sizes = download_sizes(page_folder)
    total = sum(sizes.values())
    print("budget: download " + ", ".join(f"{name} {size // 1024} KiB" for name, size in
                                          sizes.items()) +
          f"; together {total / 1048576:.1f} MiB compressed (at most 15 MiB)")
    check(total <= DOWNLOAD_BUDGET_BYTES, "the page downloads in 15 MiB or less")

    # The page's folder as served, with the remote values the page fetches beside it.
    served = tempfile.mkdtemp(prefix="webhero-served-")
    for name in os.listdir(page_folder):
        os.symlink(os.path.join(page_folder, name), os.path.join(served, name))
    with open(os.path.join(served, "remote-values.json"), "w") as remote:
        remote.write(f'{{"{FETCHED_KEY}": {FETCHED_VALUE}}}')
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "web-serve"),
                               served, "127.0.0.1", "0"], stdout=subprocess.PIPE, text=True)
    browser = None
    failures = 0
    phases = []
    try:
        address = re.search(r"(http://\S+)", server.stdout.readline()).group(1)
        browser = Browser()
        phases = [(name, phase) for name, phase in (("taps", play_taps), ("bot", play_bot),
                                                  ("closed", play_closed_mid_save),
                                                  ("fetch", play_fetch))
                  if arguments.only in (None, name)]
        for name, phase in phases:
            print(f"== {name}")
            try:
                phase(browser, address, shots)
            except (AssertionError, BrowserError) as error:
                failures += 1
                print(f"  FAILED: {error}")
                for line in browser.console[-30:]:
                    print("  page: " + line)
        print(f"screenshots in {shots}")
    finally:
        if browser:
            browser.close()
        server.terminate()
        server.wait()
        shutil.rmtree(served, ignore_errors=True)
    print(f"{len(phases) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
