// The browser build in the engines besides Chromium: Firefox (through its WebDriver BiDi) and
// WebKitGTK (through its WebDriver), each in a real window of an X server. In each: a failure
// shows its sentence in Japanese, the lesson appears, a run moves, a manual run waits at its
// pause for "次", the pen writes with the mouse (and a finger where the driver has one), and Esc
// twice leaves the lesson filling the page.
//
//   node smoke-engines.js firefox|webkit FOLDER REFERENCE.png REFERENCE.json
//
// FOLDER (the browser build) is served on 127.0.0.1, compressed as the README advises.
// REFERENCE.* come from the desktop build (browser_reference): the window as it opens and the
// places to look at. Prints the measured figures; exits non-zero on the first failed check.
"use strict";
const fs = require("fs");
const path = require("path");
const { serve, decodePng, near, centre, markerTop, closeAll, runTest } = require("./page-kit.js");

const [engine, folder, referencePng, referenceJson] = process.argv.slice(2);
const places = JSON.parse(fs.readFileSync(referenceJson, "utf8"));
const drivers = { firefox: "./firefox-driver.js", webkit: "./webkit-driver.js" };
if (!drivers[engine]) {
  console.error("smoke-engines: the engine is firefox or webkit");
  process.exit(2);
}
// What an engine's driver cannot do, and so is not tried there.
const leftOut = {
  // WebKit's automation turns a touch pointer into the mouse on a desktop (only iOS has touch
  // there): the page would see a mouse stroke again.
  webkit: ["a finger stroke"],
};
const tried = (what) => !(leftOut[engine] || []).includes(what);
// The size the lesson is designed for: the page shows it at scale 1 there.
const viewport = { width: 1024, height: 687 };

function check(condition, what) {
  if (!condition) throw new Error(`FAILED (${engine}): ${what}`);
  console.log(`ok - ${engine}: ${what}`);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// A marker's top as found in a picture: its outline is the first row, its fill the next.
const at = (top, expected) => Math.abs(top - expected) <= 2;

runTest(async () => {
  const started = Date.now();
  const reference = decodePng(fs.readFileSync(referencePng));
  const server = await serve(folder);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await require(drivers[engine]).open(viewport);
  console.log(`figure - ${engine}: ${browser.version}`);
  try {
    const shot = async () => decodePng(await browser.screenshot());
    const click = (box) => browser.click(...centre(box));
    const pTop = (picture) => markerTop(places, picture, places.p, [255, 255, 0]);
    const waitFor = async (what, test, limit) => {
      const start = Date.now();
      for (;;) {
        if (await test(await shot())) {
          console.log(`ok - ${engine}: ${what}`);
          return Date.now() - start;
        }
        if (Date.now() - start > limit) throw new Error(`FAILED (${engine}): ${what} (not within ${limit} ms)`);
        await sleep(50);
      }
    };
    // The failures come first: once the lesson has run, the page keeps its files for offline
    // use and a missing one would come from that copy.
    const failure = async (what, address, id, sentence) => {
      await browser.open(address);
      const start = Date.now();
      let shown;
      while (!(shown = await browser.evaluate(`const e = document.getElementById(${JSON.stringify(id)});
          return e && !e.hidden && e.offsetParent !== null &&
            getComputedStyle(document.getElementById("lesson")).display === "none" ? e.textContent : null;`)) &&
        Date.now() - start < 30000)
        await sleep(100);
      check(shown === sentence, `${what}: 「${sentence}」`);
    };
    server.firstScript = "delete globalThis.WebAssembly;";
    await failure("a browser without WebAssembly", url, "failed-engine",
      "このブラウザでは動きません。新しいブラウザで開いてください。");
    server.firstScript = undefined;
    server.missing = "proportion-lesson.wasm";
    await failure("a program file the server does not have", url, "failed-load",
      "必要なファイルを読み込めなかったので、通信を確かめてページを開き直してください。");
    server.missing = undefined;
    await failure("the page opened from a disk", "file://" + path.join(path.resolve(folder), "index.html"),
      "failed-disk", "ファイルから直接は開けないので、Webサーバーに置いて開いてください。");

    // The page shows the lesson.
    const loadStart = Date.now();
    await browser.open(url);
    const markersShown = (picture) => near(picture.at(...centre(places.p)), reference.at(...centre(places.p)), 8) &&
      near(picture.at(...centre(places.q)), reference.at(...centre(places.q)), 8);
    await waitFor("the lesson shows its markers", markersShown, 60000);
    console.log(`figure - ${engine}: first frame ${Date.now() - loadStart} ms after the page was asked for`);
    const graphPoint = [places.graph[0] + 95, places.graph[1] + 175];
    const picture = await shot();
    check(near(picture.at(...graphPoint), reference.at(...graphPoint), 8), "the graph area has the desktop's colour");

    // A run moves on between two looks with no input between them; Esc ends it.
    await click(places.buttons.autoPQ);
    await sleep(1000);
    const first = await shot();
    await sleep(500);
    const second = await shot();
    console.log(`figure - ${engine}: P's marker top ${pTop(first)} then ${pTop(second)} 500 ms later`);
    check(pTop(second) < pTop(first) && pTop(first) < places.tops.start, "P's marker climbs while nobody touches the page");
    await browser.press("Escape");
    await click(places.buttons.initial);
    await waitFor("\"初期画面\" after Esc puts P back at the start", (p) => at(pTop(p), places.tops.start), 5000);

    // A manual run stops at 5.0 and goes on with "次" to the next pause.
    await click(places.buttons.manualP);
    await waitFor("the manual run stops at 5.0", (p) => at(pTop(p), places.tops.firstPause), 10000);
    await sleep(600);
    check(at(pTop(await shot()), places.tops.firstPause), "the manual run stays at 5.0");
    await click(places.buttons.next);
    await waitFor("\"次\" takes the run on to 10.0", (p) => at(pTop(p), places.tops.firstPause - 50), 10000);

    // The pen writes with the mouse and with a finger (red, thin: the pen's colour at the start).
    await browser.press("Escape");
    await click(places.buttons.initial);
    const stroke = (y) => [[places.graph[0] + 150, places.graph[1] + y], [places.graph[0] + 350, places.graph[1] + y]];
    const redAlong = (p, y) => {
      let count = 0;
      for (let x = places.graph[0] + 160; x < places.graph[0] + 340; ++x)
        for (let dy = -1; dy <= 1; ++dy) {
          const [r, g, b] = p.at(x, places.graph[1] + y + dy);
          if (r > 200 && g < 90 && b < 90) {
            ++count;
            break;
          }
        }
      return count;
    };
    await browser.drag(...stroke(300));
    await waitFor("a mouse stroke lands on the graph area", (p) => redAlong(p, 300) > 150, 3000);
    if (tried("a finger stroke")) {
      await browser.swipe(...stroke(350));
      await waitFor("a finger stroke lands on the graph area", (p) => redAlong(p, 350) > 150, 3000);
    }

    // Esc ends every run, the manual one waiting at its pause too; a second Esc, with no run
    // going, leaves the lesson filling the page (no window of the designed size in a frame).
    await click(places.buttons.manualP);
    await waitFor("a second manual run stops at 5.0", (p) => at(pTop(p), places.tops.firstPause), 10000);
    await browser.press("Escape");
    await browser.press("Escape");
    await sleep(300);
    const filled = await browser.evaluate(`const r = document.getElementById("lesson").getBoundingClientRect();
      return [r.x, r.y, r.width, r.height, innerWidth, innerHeight];`);
    check(JSON.stringify(filled) === JSON.stringify([0, 0, viewport.width, viewport.height, viewport.width, viewport.height]),
      "the canvas still fills the page after Esc twice " + JSON.stringify(filled));
    await click(places.buttons.initial);
    // A frame's title bar would push the whole lesson down.
    await waitFor("after Esc twice the lesson still fills the page, with no frame",
      (p) => markersShown(p) && at(pTop(p), places.tops.start), 3000);
    console.log(`figure - ${engine}: all checks in ${Date.now() - started} ms`);
  } finally {
    await closeAll(browser, server);
  }
});
