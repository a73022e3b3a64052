"""Debian's chromium, headless, driven over the DevTools protocol through a pipe (Python's
standard library only): a phone's screen, touch events, screenshots, the console."""
import base64
import json
import os
import select
import shutil
import subprocess
import tempfile
import time


class BrowserError(RuntimeError):
    pass


class Browser:
    """One headless chromium with one page. Console lines are kept in `console` as they come."""

    def __init__(self, width=390, height=844, scale=3, chromium=None):
        self.profile = tempfile.mkdtemp(prefix="webhero-chromium-")
        chromium = chromium or shutil.which("chromium") or "/usr/bin/chromium"
        # The browser reads commands from its fd 3 and writes answers to its fd 4.
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        arguments = [
            chromium, "--headless=new", "--remote-debugging-pipe", "--no-first-run",
            "--no-default-browser-check", "--disable-gpu-sandbox", "--no-sandbox",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
            "--autoplay-policy=no-user-gesture-required", "--disable-background-timer-throttling",
            "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows",
            f"--user-data-dir={self.profile}", f"--window-size={width},{height}", "about:blank",
        ]

        # Inheritable even where dup2 finds a pipe already at 3 or 4 and leaves it as it is.
        os.set_inheritable(to_browser_read, True)
        os.set_inheritable(from_browser_write, True)

        def wire_pipes():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        self.process = subprocess.Popen(
            arguments, preexec_fn=wire_pipes,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, close_fds=False)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 1
        self._events = []
        self.console = []
        self.session = None
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": target, "flatten": True})["sessionId"]
        for domain in ("Page", "Runtime"):
            self.call(f"{domain}.enable")
        self.width, self.height = width, height
        self.emulate(scale)
        self.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def emulate(self, scale):
        """The phone's screen at a device pixel ratio of `scale`, from the next page loaded."""
        self.call("Emulation.setDeviceMetricsOverride", {
            "width": self.width, "height": self.height, "deviceScaleFactor": scale,
            "mobile": True, "screenOrientation": {"type": "portraitPrimary", "angle": 0}})
        self.scale = scale

    def close(self):
        try:
            self.call("Browser.close", session=False, timeout=5)
        except BrowserError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        shutil.rmtree(self.profile, ignore_errors=True)

    # The protocol: one JSON message per NUL-terminated chunk each way.
    def _send(self, message):
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")

    def _receive(self, timeout):
        while b"\0" not in self._buffer:
            ready, _, _ = select.select([self._from_browser], [], [], timeout)
            if not ready:
                return None
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise BrowserError("chromium closed its end of the pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def _take(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(argument.get("value", argument.get("description", "")))
                            for argument in message["params"]["args"])
            self.console.append(text)
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get(
                "description", details.get("text", "")))
        elif "method" in message:
            self._events.append(message)

    def call(self, method, params=None, session=True, timeout=60):
        call_id = self._next_id
        self._next_id += 1
        message = {"id": call_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        self._send(message)
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            answer = self._receive(max(left, 0)) if left > 0 else None
            if answer is None:
                raise BrowserError(f"{method}: no answer in {timeout} s")
            if answer.get("id") == call_id:
                if "error" in answer:
                    raise BrowserError(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})
            self._take(answer)

    def pump(self, seconds):
        """Takes the browser's events (console lines) for `seconds`."""
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            message = self._receive(left)
            if message is None:
                return
            self._take(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def navigate(self, url):
        self.call("Page.navigate", {"url": url})

    def reload(self):
        self.call("Page.reload", {"ignoreCache": True})

    def wait_for(self, expression, timeout, what):
        """Polls `expression` in the page until it is truthy; its value."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except BrowserError:
                value = None
            if value:
                return value
            self.pump(0.1)
        raise BrowserError(f"timed out after {timeout} s waiting for {what}")

    def touch(self, kind, x=None, y=None):
        """One finger's touchStart or touchMove at CSS pixel (x, y), or its touchEnd."""
        points = [] if kind == "touchEnd" else [
            {"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def screenshot(self, path=None, css_pixels=False):
        """A PNG of the page as shown, at the device's pixels (or one pixel per CSS pixel); its
        bytes, also written to `path` if given."""
        params = {"format": "png"}
        if css_pixels:
            params["clip"] = {"x": 0, "y": 0, "width": self.width, "height": self.height,
                              "scale": 1 / self.scale}
        data = base64.b64decode(self.call("Page.captureScreenshot", params)["data"])
        if path:
            with open(path, "wb") as file:
                file.write(data)
        return data
