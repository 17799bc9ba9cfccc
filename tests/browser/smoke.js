// The browser build in a real Chromium: the page shows the lesson, runs move and nest, the manual
// pause waits for "次" without using the processor, the pen writes with a mouse and a finger,
// and "終了" leaves a closing screen that starts the lesson again.
//
//   node smoke.js FOLDER REFERENCE.png REFERENCE.json
//
// FOLDER (the browser build) is served on 127.0.0.1, compressed with gzip -9 as the README
// advises.
// REFERENCE.* come from the desktop build (browser_reference): the window as it opens and the
// places to look at. Prints the measured figures; exits non-zero on the first failed check.
"use strict";
const fs = require("fs");
const path = require("path");
const { chromium } = require("playwright-core");
const kit = require("./page-kit.js");
const { serve, decodePng, near, centre } = kit;

const [folder, referencePng, referenceJson] = process.argv.slice(2);
const places = JSON.parse(fs.readFileSync(referenceJson, "utf8"));

function check(condition, what) {
  if (!condition) throw new Error("FAILED: " + what);
  console.log("ok - " + what);
}
// A marker's top as found in a picture: its outline is the first row, its fill the next.
const at = (top, expected) => Math.abs(top - expected) <= 2;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The topmost row of a marker's fill colour in its column: the marker's top on the map.
const markerTop = (picture, marker, fill) => kit.markerTop(places, picture, marker, fill);

// Ink of a caption: how far each pixel is from the caption's back colour, in 4 x 4 blocks, so
// that a pixel's shift between two renderers counts little and an empty box counts a lot.
function inkBlocks(picture, [left, top, width, height], back) {
  const blocks = [];
  for (let by = top; by + 4 <= top + height; by += 4)
    for (let bx = left; bx + 4 <= left + width; bx += 4) {
      let ink = 0;
      for (let y = by; y < by + 4; ++y)
        for (let x = bx; x < bx + 4; ++x) {
          const p = picture.at(x, y);
          ink += Math.max(...p.map((v, k) => Math.abs(v - back[k]))) / 255;
        }
      blocks.push(ink / 16);
    }
  return blocks;
}

kit.runTest(async () => {
  const reference = decodePng(fs.readFileSync(referencePng));
  const server = await serve(folder);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-quic"];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.geteuid() === 0) args.push("--no-sandbox");
  const executablePath = process.env.PATH.split(":").map((d) => path.join(d, "chromium")).find((f) => fs.existsSync(f));
  const browser = await chromium.launch({ executablePath, headless: true, args });
  const processes = await browser.newBrowserCDPSession();
  // At the lesson's designed size the page shows it at scale 1, so the places hold as they are.
  const context = await browser.newContext({ viewport: { width: 1024, height: 687 }, hasTouch: true });
  const page = await context.newPage();
  const messages = [];
  const noise = [];
  page.on("console", (m) => {
    messages.push(m.text());
    if (m.type() === "error" || m.type() === "warning") noise.push(m.type() + ": " + m.text());
  });
  page.on("pageerror", (e) => messages.push("page error: " + e.message));
  let origin = [0, 0];

  const shot = async () => decodePng(await page.screenshot({
    clip: { x: origin[0], y: origin[1], width: 1024, height: 687 } }));
  const click = async (box) => {
    const [x, y] = centre(box);
    await page.mouse.click(origin[0] + x, origin[1] + y);
  };
  const pTop = (picture) => markerTop(picture, places.p, [255, 255, 0]);
  const qTop = (picture) => markerTop(picture, places.q, [255, 192, 192]);
  const waitFor = async (what, test, limit = 30000) => {
    const start = Date.now();
    for (;;) {
      const picture = await shot();
      if (test(picture)) {
        console.log("ok - " + what);
        return Date.now() - start;
      }
      if (Date.now() - start > limit) {
        console.log(messages.join("\n"));
        throw new Error("FAILED: " + what + " (not within " + limit + " ms)");
      }
      await sleep(20);
    }
  };
  const setSpeed = async (text) => {
    const [x, y] = centre(places.speed);
    await page.mouse.click(origin[0] + x - 8, origin[1] + y, { clickCount: 3 });
    await page.keyboard.press("End");
    for (let k = 0; k < 4; ++k) await page.keyboard.press("Backspace");
    await page.keyboard.type(text);
  };
  const rendererCpu = async () => {
    const { processInfo } = await processes.send("SystemInfo.getProcessInfo");
    const sum = (type) => processInfo.filter((p) => p.type === type).reduce((s, p) => s + p.cpuTime, 0);
    return { renderer: sum("renderer"), gpu: sum("gpu") + sum("browser") };
  };
  const cpuOver = async (ms) => {
    const before = await rendererCpu();
    await sleep(ms);
    const after = await rendererCpu();
    return { renderer: (after.renderer - before.renderer) / (ms / 1000),
             gpu: (after.gpu - before.gpu) / (ms / 1000) };
  };
  const percent = (v) => (100 * v).toFixed(1) + " %";

  // The page shows the lesson.
  const loadStart = Date.now();
  await page.goto(url);
  const box = await page.locator("#lesson").boundingBox();
  origin = [box.x, box.y];
  const markersShown = (picture) => near(picture.at(...centre(places.p)), reference.at(...centre(places.p)), 8) &&
    near(picture.at(...centre(places.q)), reference.at(...centre(places.q)), 8);
  await waitFor("the lesson shows its markers", markersShown);
  console.log(`figure - first frame ${Date.now() - loadStart} ms after the page was asked for`);
  check(await page.locator("#lesson").evaluate((c) => getComputedStyle(c).touchAction) === "none",
    "finger strokes on the lesson neither scroll nor zoom the page");

  let picture = await shot();
  const graphPoint = [places.graph[0] + 95, places.graph[1] + 175];
  for (const [what, at] of [["P's marker", centre(places.p)], ["Q's marker", centre(places.q)],
    ["the graph area", graphPoint], ["the start line", [places.p[0] + places.p[2] + 3, places.tops.start]]])
    check(near(picture.at(...at), reference.at(...at), 8), `${what} has the desktop's colour`);
  const back = reference.at(places.title[0] + 1, places.title[1] + 1);
  const browserInk = inkBlocks(picture, places.title, back);
  const desktopInk = inkBlocks(reference, places.title, back);
  const difference = browserInk.reduce((s, v, k) => s + Math.abs(v - desktopInk[k]), 0) / browserInk.length;
  const inkTotal = desktopInk.reduce((s, v) => s + v, 0) / desktopInk.length;
  console.log(`figure - title caption: mean ink ${inkTotal.toFixed(3)}, difference from the desktop ${difference.toFixed(3)}`);
  check(inkTotal > 0.1 && difference < inkTotal / 3, "the Japanese title looks as on the desktop");

  // The page's accessibility tree, as a screen reader gets it: the lesson's controls, labels and
  // pictures with the desktop's names, roles and states, in the desktop's order.
  const axSession = await context.newCDPSession(page);
  await axSession.send("Accessibility.enable");
  const axNodes = async () => {
    const { nodes } = await axSession.send("Accessibility.getFullAXTree");
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const order = [];
    const visit = (n) => {
      order.push(n);
      for (const id of n.childIds || []) if (byId.has(id)) visit(byId.get(id));
    };
    visit(nodes.find((n) => !n.parentId));
    return order.filter((n) => !n.ignored);
  };
  const property = (n, name) => ((n.properties || []).find((p) => p.name === name) || {}).value;
  const described = (n) => `${n.role.value} "${(n.name || {}).value || ""}"` +
    (property(n, "checked") && property(n, "checked").value === "true" ? " checked" : "") +
    (property(n, "disabled") && property(n, "disabled").value ? " disabled" : "");
  // The desktop's "text" is a label, which the page reads as static text; Chromium names the
  // "img" role "image".
  const pageRole = { text: "StaticText", img: "image" };
  const wanted = places.controls.map((c) => `${pageRole[c.role] || c.role} "${c.name}"` +
    (c.checked ? " checked" : "") + (c.disabled ? " disabled" : ""));
  let found = [];
  const axStart = Date.now();
  for (;;) {
    const nodes = await axNodes();
    const inMirror = [];
    // A label's text and its line boxes are one thing to a listener.
    for (const n of nodes)
      if (!["InlineTextBox", "generic"].includes(n.role.value)) inMirror.push(described(n));
    found = inMirror.filter((d) => wanted.includes(d));
    if (JSON.stringify(found) === JSON.stringify(wanted) || Date.now() - axStart > 5000) {
      console.log("figure - the page's accessibility tree: " + inMirror.length + " nodes: " +
        inMirror.join(", "));
      break;
    }
    await sleep(100);
  }
  check(JSON.stringify(found) === JSON.stringify(wanted),
    `the accessibility tree holds the desktop's ${wanted.length} controls, labels and pictures in its order` +
    (JSON.stringify(found) === JSON.stringify(wanted) ? "" : ": missing or out of order " +
      wanted.filter((w, k) => found[k] !== w).slice(0, 5).join(", ")));
  // Each stands over its control, and none takes the mouse from the canvas.
  const mirrorBox = async (name) => page.locator(`#mirror [aria-label="${name}"]`).evaluate((e) => {
    const r = e.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  });
  check(JSON.stringify(await mirrorBox("次")) === JSON.stringify(places.buttons.next),
    "the mirror's 次 stands where the lesson draws 次");
  const [nx, ny] = centre(places.buttons.next);
  check(await page.evaluate(([x, y]) => document.elementFromPoint(x, y).id, [origin[0] + nx, origin[1] + ny]) ===
    "lesson", "the mouse at 次 reaches the canvas, not the mirror");
  const withMirror = await page.screenshot();
  await page.locator("#mirror").evaluate((e) => { e.style.visibility = "hidden"; });
  const withoutMirror = await page.screenshot();
  await page.locator("#mirror").evaluate((e) => { e.style.visibility = ""; });
  check(withMirror.equals(withoutMirror), "the mirror changes nothing that is seen");

  // A screen reader's press on the mirror presses the lesson's button: the manual run of P stops
  // at 5.0, and the live region says the desktop's sentence; the mirror's 次 goes on.
  const said = () => page.locator("#said").textContent();
  const pressMirror = (name) => page.locator(`#mirror [aria-label="${name}"]`).evaluate((e) => e.click());
  check(await page.locator("#said").getAttribute("aria-live") === "polite", "the live region is polite");
  await pressMirror("Ｐさん（手動）");
  await waitFor("the mirror's press starts the manual run, which stops at 5.0",
    (p) => at(pTop(p), places.tops.firstPause), 10000);
  const saidStart = Date.now();
  while ((await said()) !== "5.0分：Ｐさん 400 m" && Date.now() - saidStart < 3000) await sleep(50);
  check((await said()) === "5.0分：Ｐさん 400 m", "the live region says 「5.0分：Ｐさん 400 m」 at the pause");
  check((await axNodes()).some((n) => n.role.value === "StaticText" && n.name.value === "5.0分：Ｐさん 400 m"),
    "the sentence is in the accessibility tree");
  // The words said at the pause bring the mirror up to date with them: 次 is enabled.
  check((await axNodes()).some((n) => described(n) === 'button "次"'), "the mirror's 次 is enabled at the pause");
  await pressMirror("次");
  await waitFor("the mirror's 次 takes the run on to 10.0", (p) => at(pTop(p), places.tops.firstPause - 50), 10000);
  while ((await said()) !== "10.0分：Ｐさん 800 m" && Date.now() - saidStart < 10000) await sleep(50);
  check((await said()) === "10.0分：Ｐさん 800 m", "the live region says 「10.0分：Ｐさん 800 m」 at the next pause");
  // With a screen reader's focus on a mirror element, the lesson's keys still reach the lesson:
  // F2 says the sentence again, Esc stops the run.
  await page.locator('#mirror [aria-label="次"]').focus();
  await page.locator("#said").evaluate((e) => e.replaceChildren());
  await page.keyboard.press("F2");
  while ((await said()) !== "10.0分：Ｐさん 800 m" && Date.now() - saidStart < 15000) await sleep(50);
  check((await said()) === "10.0分：Ｐさん 800 m", "F2 in the mirror says the sentence again");
  await page.keyboard.press("Escape");
  while ((await said()) !== "止めました。10.0分：Ｐさん 800 m" && Date.now() - saidStart < 20000) await sleep(50);
  check((await said()) === "止めました。10.0分：Ｐさん 800 m", "Esc in the mirror stops the run, which says so");
  check(await page.evaluate(() => document.activeElement.getAttribute("aria-label")) === "グラフ画面",
    "the focus in the mirror follows the lesson's to the graph area");
  // The keyboard back on the canvas, as for a teacher who never used the mirror.
  await page.locator("#lesson").focus();
  await click(places.buttons.initial);
  await waitFor("初期画面 after the mirror's run", markersShown, 5000);

  // At speed "20" a run moves on between two looks with no input between them.
  await click(places.buttons.autoPQ);
  const runStart = Date.now();
  await sleep(1000);
  const first = await shot();
  await sleep(500);
  const second = await shot();
  console.log(`figure - P's marker top ${pTop(first)} then ${pTop(second)} 500 ms later`);
  check(pTop(second) < pTop(first) && pTop(first) < places.tops.start, "P's marker climbs while nobody touches the page");
  const timeBox = places.time;
  let changed = false;
  for (let y = timeBox[1]; y < timeBox[1] + timeBox[3] && !changed; ++y)
    for (let x = timeBox[0]; x < timeBox[0] + timeBox[2] && !changed; ++x)
      changed = !near(first.at(x, y), second.at(x, y), 0);
  check(changed, "the time box shows another time");
  const runCpu = await cpuOver(3000);
  console.log(`figure - CPU during a run at "20": renderer ${percent(runCpu.renderer)}, browser and GPU processes ${percent(runCpu.gpu)}`);
  await waitFor("the run at \"20\" ends with both walkers at the lake",
    (p) => at(pTop(p), places.tops.lakeP) && at(qTop(p), places.tops.lakeQ), 20000);
  console.log(`figure - a run of 501 steps at "20" took about ${Date.now() - runStart} ms (10020 ms of delays)`);

  // A run pressed during another nests: P alone starts afresh (Q back at the start), and when
  // it ends the first run carries on and brings Q to the lake too.
  await setSpeed("5");
  await click(places.buttons.autoPQ);
  await sleep(700);
  await click(places.buttons.autoP);
  await waitFor("the nested run of P alone puts Q back at the start",
    (p) => at(qTop(p), places.tops.start) && pTop(p) < places.tops.start, 5000);
  await waitFor("the nested run and then the first one end with both at the lake",
    (p) => at(pTop(p), places.tops.lakeP) && at(qTop(p), places.tops.lakeQ), 30000);

  // At speed "0" a run does not wait at all and ends with both walkers at the lake.
  await click(places.buttons.initial);
  await setSpeed("0");
  await click(places.buttons.autoPQ);
  await waitFor("a run at \"0\" ends with both walkers at the lake",
    (p) => at(pTop(p), places.tops.lakeP) && at(qTop(p), places.tops.lakeQ), 5000);
  await setSpeed("5");

  // A manual run stops at 5.0 and goes on with "次" to the next pause.
  await click(places.buttons.manualP);
  await waitFor("the manual run stops at 5.0", (p) => at(pTop(p), places.tops.firstPause), 10000);
  await sleep(600);
  check(at(pTop(await shot()), places.tops.firstPause), "the manual run stays at 5.0");
  const pauseCpu = await cpuOver(3000);
  console.log(`figure - CPU at a pause: renderer ${percent(pauseCpu.renderer)}, browser and GPU processes ${percent(pauseCpu.gpu)}`);
  check(pauseCpu.renderer < 0.1, "the page's process rests at a pause");
  await click(places.buttons.next);
  await waitFor("\"次\" takes the run on to 10.0", (p) => at(pTop(p), places.tops.firstPause - 50), 10000);

  // The pen writes with the mouse and with a finger (red, thin: the pen's colour at the start).
  await click(places.buttons.initial);
  const stroke = async (y, move) => {
    const from = [origin[0] + places.graph[0] + 150, origin[1] + places.graph[1] + y];
    await move(from, [from[0] + 200, from[1]]);
  };
  await stroke(300, async ([x0, y0], [x1, y1]) => {
    await page.mouse.move(x0, y0);
    await page.mouse.down();
    await page.mouse.move(x1, y1, { steps: 10 });
    await page.mouse.up();
  });
  const touches = await context.newCDPSession(page);
  await stroke(350, async ([x0, y0], [x1, y1]) => {
    await touches.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: x0, y: y0 }] });
    for (let k = 1; k <= 10; ++k)
      await touches.send("Input.dispatchTouchEvent",
        { type: "touchMove", touchPoints: [{ x: x0 + (x1 - x0) * k / 10, y: y0 }] });
    await touches.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  });
  await sleep(300);
  picture = await shot();
  const red = (y) => {
    let count = 0;
    for (let x = places.graph[0] + 160; x < places.graph[0] + 340; ++x)
      for (let dy = -1; dy <= 1; ++dy) {
        const [r, g, b] = picture.at(x, places.graph[1] + y + dy);
        if (r > 200 && g < 90 && b < 90) { ++count; break; }
      }
    return count;
  };
  check(red(300) > 150, "a mouse stroke lands on the graph area");
  check(red(350) > 150, "a finger stroke lands on the graph area");

  // Esc ends every run, the manual one waiting at its pause too; a second Esc, with no run
  // going, and Ctrl+0 leave the lesson filling the page (no window of the designed size in a
  // frame at the top left).
  await page.keyboard.press("Escape");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Control+0");
  await sleep(300);
  check(JSON.stringify(await page.locator("#lesson").boundingBox()) ===
    JSON.stringify({ x: 0, y: 0, width: 1024, height: 687 }), "the canvas still fills the page after Esc twice");
  await click(places.buttons.initial);
  await waitFor("after Esc twice the lesson still fills the page", markersShown, 3000);

  // An auto-clicker for a minute: every press nests one more run (the page has no system
  // beep, so a refused press says so on the console); the runs then unwind at speed "0" and a
  // new run still moves.
  await setSpeed("20");
  await click(places.buttons.initial);
  const pressStart = Date.now();
  let presses = 0;
  const [ax, ay] = centre(places.buttons.autoPQ);
  while (Date.now() - pressStart < 60000 && presses < 5000) {
    await page.mouse.click(origin[0] + ax, origin[1] + ay);
    ++presses;
  }
  console.log(`figure - ${presses} presses nested in ${Date.now() - pressStart} ms`);
  check(presses >= 2000, "at least 2,000 presses in a minute");
  await sleep(1000);
  check(!messages.some((m) => m.includes("lesson: press refused")), "no press refused below the limit");
  await setSpeed("0");
  await waitFor("thousands of nested runs unwind and end with both walkers at the lake",
    (p) => at(pTop(p), places.tops.lakeP) && at(qTop(p), places.tops.lakeQ), 120000);
  await setSpeed("5");
  await click(places.buttons.autoP);
  await waitFor("a run started afterwards moves", (p) => pTop(p) < places.tops.start - 20 &&
    pTop(p) > places.tops.lakeP + 20, 5000);
  const failures = messages.filter((m) => m.startsWith("page error"));
  check(failures.length === 0 && await page.locator("#failed").isHidden(),
    "the page kept running through the deep nesting " + failures.slice(0, 2).join(" "));

  // A Chromebook's page (1366 x 768 less the browser's bars) shows the whole lesson, reduced
  // and centred as the window does it.
  await page.keyboard.press("Escape");
  await click(places.buttons.initial);
  await page.setViewportSize({ width: 1366, height: 657 });
  const factor = Math.min(1366 / 1024, 657 / 687);
  const left = Math.floor((1366 - Math.round(1024 * factor)) / 2);
  const top = Math.floor((657 - Math.round(687 * factor)) / 2);
  const scaled = ([x, y]) => [Math.round(left + x * factor), Math.round(top + y * factor)];
  const chromebook = async () => decodePng(await page.screenshot());
  const start = Date.now();
  for (;;) {
    const p = await chromebook();
    if (near(p.at(...scaled(centre(places.p))), reference.at(...centre(places.p)), 16) &&
        near(p.at(...scaled(centre(places.q))), reference.at(...centre(places.q)), 16)) break;
    if (Date.now() - start > 10000) throw new Error("FAILED: the lesson fits a Chromebook's page " + JSON.stringify([p.width, p.height, scaled(centre(places.p)), p.at(...scaled(centre(places.p))), p.at(...scaled(centre(places.q)))]));
    await sleep(50);
  }
  console.log("ok - the lesson fits a Chromebook's page, reduced and centred");
  await page.setViewportSize({ width: 1024, height: 687 });
  await waitFor("the lesson takes its designed size again", markersShown);

  // F8 opens the side panel beside the lesson: the page is the window's whole screen, so the
  // lesson and the panel (1221 x 687 together) are reduced to fit it, and the table stands white
  // on the panel's back colour. F8 again gives the lesson its page back.
  await page.keyboard.press("F8");
  const shared = Math.min(1024 / places.shownWidth, 1);
  const shareTop = Math.floor((687 - Math.round(687 * shared)) / 2);
  const inPanel = ([x, y]) => [Math.round(x * shared), Math.round(shareTop + y * shared)];
  const table = places.panelTable;
  const margin = inPanel([places.panel[0] + 2, table[1] + table[3] / 2]);
  const cell = inPanel([table[0] + table[2] - 10, table[1] + table[3] - 10]);
  await waitFor("F8 opens the side panel, the lesson and panel reduced to fit the page",
    (p) => near(p.at(...margin), [192, 255, 192], 8) && near(p.at(...cell), [255, 255, 255], 8) &&
      near(p.at(...inPanel(centre(places.p))), reference.at(...centre(places.p)), 16));
  // The panel's 保存 downloads the graph area as a PNG picture named after the time.
  const saveAt = inPanel(centre(places.panelSave));
  const [download] = await Promise.all([
    page.waitForEvent("download", { timeout: 10000 }),
    page.mouse.click(saveAt[0], saveAt[1]),
  ]);
  check(/^グラフ-\d{4}-\d\d-\d\d-\d{4}\.png$/.test(download.suggestedFilename()),
    "保存 downloads " + download.suggestedFilename());
  const saved = await download.path();
  const head = fs.readFileSync(saved).subarray(0, 8);
  check(head.equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])),
    "the download is a PNG picture");
  await page.keyboard.press("F8");
  await waitFor("F8 closes it again", markersShown);
  // F9 steps the display scheme: P's position line under "位置" takes the colour-vision-friendly
  // colour, and two more presses (the board scheme, then the designed one) give its colour back.
  const scheme = places.scheme;
  await page.keyboard.press("F9");
  await waitFor("F9 shows the colour-vision-friendly scheme",
    (p) => near(p.at(...scheme.at), scheme.colourSafe, 8));
  await page.keyboard.press("F9");
  await page.keyboard.press("F9");
  await waitFor("two more presses of F9 bring back the designed colours",
    (p) => near(p.at(...scheme.at), scheme.standard, 8));
  // The service worker keeps the files: with the network cut, a reload starts the lesson.
  const offlineReady = await page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active));
  check(offlineReady, "the service worker is active after the first visit");
  await context.setOffline(true);
  await page.reload();
  await waitFor("with the network cut, a reload starts the lesson from the service worker's copy", markersShown);
  await context.setOffline(false);
  check(noise.length === 0, "no error or warning on the console in use " + noise.slice(0, 3).join(" | "));

  // "終了" leaves the closing screen, whose button starts the lesson again.
  await click(places.buttons.end);
  await page.locator("#ended").waitFor({ state: "visible", timeout: 5000 });
  check(await page.locator("#lesson").isHidden(), "\"終了\" leaves the page's closing screen");
  await page.locator("#again").click();
  await page.waitForLoadState("load");
  await waitFor("the lesson starts again", markersShown);
  console.log("ok - the closing screen starts the lesson again");

  check(!messages.some((m) => m.includes("ExitStatus")) && noise.length === 0,
    "\"終了\" leaves nothing on the console " + noise.slice(0, 3).join(" | "));

  // Each failure shows one plain sentence in Japanese, the detail going to the console.
  const failure = async (what, prepare, id, sentence, address = url) => {
    const failing = await browser.newContext({ viewport: { width: 1024, height: 687 }, serviceWorkers: "block" });
    const failed = await failing.newPage();
    await prepare(failed);
    await failed.goto(address);
    await failed.locator("#" + id).waitFor({ state: "visible", timeout: 30000 });
    check((await failed.locator("#" + id).textContent()) === sentence && await failed.locator("#lesson").isHidden(),
      what + ": 「" + sentence + "」");
    await failing.close();
  };
  await failure("a browser without WebAssembly", (p) => p.addInitScript(() => { delete globalThis.WebAssembly; }),
    "failed-engine", "このブラウザでは動きません。新しいブラウザで開いてください。");
  server.missing = "proportion-lesson.wasm";
  await failure("a program file the server does not have", async () => {}, "failed-load",
    "必要なファイルを読み込めなかったので、通信を確かめてページを開き直してください。");
  server.missing = undefined;
  await failure("the page opened from a disk", async () => {}, "failed-disk",
    "ファイルから直接は開けないので、Webサーバーに置いて開いてください。", "file://" + path.join(folder, "index.html"));

  // On a slow connection ("Fast 3G" of Chromium's DevTools) the page shows how much has come.
  const slow = await browser.newContext({ viewport: { width: 1024, height: 687 }, serviceWorkers: "block" });
  const slowPage = await slow.newPage();
  const network = await slow.newCDPSession(slowPage);
  await network.send("Network.enable");
  await network.send("Network.emulateNetworkConditions", { offline: false, latency: 562.5,
    downloadThroughput: 180000, uploadThroughput: 84375 });
  const slowStart = Date.now();
  await slowPage.goto(url);
  const seen = new Set();
  while (!(await slowPage.locator("#loading").isHidden()) && Date.now() - slowStart < 120000) {
    seen.add(await slowPage.locator("#progress").evaluate((bar) => bar.value));
    await sleep(250);
  }
  const between = [...seen].filter((v) => v > 0 && v < 100);
  console.log(`figure - on "Fast 3G" the bar showed ${between.length} values between 0 and 100 %, the last ${Math.max(...seen)} %`);
  check(between.length >= 3, "the progress bar climbs while the files arrive");
  const slowShot = async () => decodePng(await slowPage.screenshot());
  for (;;) {
    const p = await slowShot();
    if (markersShown(p)) break;
    if (Date.now() - slowStart > 150000) throw new Error("FAILED: the lesson appears on a slow connection");
    await sleep(100);
  }
  console.log(`figure - first frame on "Fast 3G" ${Date.now() - slowStart} ms after the page was asked for`);
  await slow.close();

  await kit.closeAll(browser, server);
});
