// Debian's WebKitGTK driven through its WebDriver (webkit2gtk-driver) over the W3C protocol,
// with the MiniBrowser of libwebkit2gtk-4.1 in a window of the X server in DISPLAY: the GTK
// MiniBrowser has no headless mode.
"use strict";
const { spawn } = require("child_process");
const net = require("net");

const miniBrowser = process.env.LESSON_MINIBROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const freePort = () => new Promise((resolve) => {
  const probe = net.createServer().listen(0, "127.0.0.1", () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

async function open(viewport) {
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: ["ignore", "ignore", "inherit"] });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, { method, headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body) });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  // The driver listens a moment after it starts.
  const capabilities = { alwaysMatch: { "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] } } };
  let session;
  for (let tries = 0; !session; ++tries) {
    try {
      session = await call("POST", "/session", { capabilities });
    } catch (error) {
      if (tries > 100 || !/ECONNREFUSED/.test(String(error.cause))) {
        driver.kill();
        throw error;
      }
      await sleep(100);
    }
  }
  const at = `/session/${session.sessionId}`;
  // The window's size less its toolbar is the page's: size it until the page has the size asked.
  let size = { ...viewport };
  for (let tries = 0; tries < 3; ++tries) {
    await call("POST", `${at}/window/rect`, size);
    const [width, height] = await call("POST", `${at}/execute/sync`, { script: "return [innerWidth, innerHeight]", args: [] });
    if (width === viewport.width && height === viewport.height) break;
    size = { width: size.width + viewport.width - width, height: size.height + viewport.height - height };
  }
  const mouse = (actions) => call("POST", `${at}/actions`,
    { actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }] });
  const move = (x, y, duration = 0) => ({ type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport", duration });
  const keys = { Escape: "\uE00C" };
  return {
    version: `WebKitGTK ${session.capabilities.browserVersion}`,
    open: (url) => call("POST", `${at}/url`, { url }),
    screenshot: async () => Buffer.from(await call("GET", `${at}/screenshot`), "base64"),
    click: (x, y) => mouse([move(x, y), { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }]),
    drag: ([x0, y0], [x1, y1]) => mouse([move(x0, y0), { type: "pointerDown", button: 0 },
      ...Array.from({ length: 10 }, (_, k) => move(x0 + (x1 - x0) * (k + 1) / 10, y0 + (y1 - y0) * (k + 1) / 10, 10)),
      { type: "pointerUp", button: 0 }]),
    press: (key) => call("POST", `${at}/actions`, { actions: [{ type: "key", id: "keyboard",
      actions: [{ type: "keyDown", value: keys[key] || key }, { type: "keyUp", value: keys[key] || key }] }] }),
    evaluate: (body) => call("POST", `${at}/execute/sync`, { script: body, args: [] }),
    close: async () => {
      await call("DELETE", at).catch(() => {});
      driver.kill();
    },
  };
}

module.exports = { open };
