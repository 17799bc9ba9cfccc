// Debian's Firefox ESR driven through its built-in WebDriver BiDi by puppeteer-core (Debian has
// no geckodriver). It runs in a window of the X server in DISPLAY: headless Firefox on Linux
// finds no GL driver ("Exhausted GL driver options", Mozilla's bug 1375585), and the lesson
// draws with WebGL.
"use strict";
const puppeteer = require("puppeteer-core");

async function open(viewport) {
  const browser = await puppeteer.launch({
    browser: "firefox",
    protocol: "webDriverBiDi",
    executablePath: process.env.LESSON_FIREFOX || "/usr/bin/firefox-esr",
    headless: false,
    extraPrefsFirefox: {
      // Nothing but the page on 127.0.0.1 is fetched.
      "app.update.enabled": false,
      "browser.safebrowsing.malware.enabled": false,
      "browser.safebrowsing.phishing.enabled": false,
      "network.captive-portal-service.enabled": false,
      "network.connectivity-service.enabled": false,
      "services.settings.server": "",
    },
  });
  const [page] = await browser.pages();
  await page.setViewport(viewport);
  return {
    version: (await browser.version()).replace("firefox/", "Firefox ESR "),
    open: (url) => page.goto(url, { waitUntil: "load" }),
    screenshot: () => page.screenshot({ type: "png" }),
    click: (x, y) => page.mouse.click(x, y),
    drag: async ([x0, y0], [x1, y1]) => {
      await page.mouse.move(x0, y0);
      await page.mouse.down();
      await page.mouse.move(x1, y1, { steps: 10 });
      await page.mouse.up();
    },
    swipe: async ([x0, y0], [x1, y1]) => {
      await page.touchscreen.touchStart(x0, y0);
      for (let k = 1; k <= 10; ++k)
        await page.touchscreen.touchMove(x0 + (x1 - x0) * k / 10, y0 + (y1 - y0) * k / 10);
      await page.touchscreen.touchEnd();
    },
    press: (key) => page.keyboard.press(key),
    evaluate: (body) => page.evaluate(new Function(body)),
    close: () => browser.close(),
  };
}

module.exports = { open };
