// What the browser smoke tests of every engine share: the browser folder served on 127.0.0.1,
// PNG screenshots read back as pixels, and the lesson's markers found in them.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

// A static server of the folder, as a web server set up as the README says sends it: each file's
// compressed copy beside it (brotli when the browser takes it, else gzip), named by its type.
// `missing` names a file to answer 404 for; `firstScript` is put before the page's own scripts.
function serve(root) {
  const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript",
    ".wasm": "application/wasm", ".ttf": "font/ttf", ".txt": "text/plain; charset=utf-8",
    ".webmanifest": "application/manifest+json", ".png": "image/png" };
  const server = http.createServer((request, response) => {
    const name = path.basename(decodeURIComponent(new URL(request.url, "http://x").pathname)) || "index.html";
    const file = path.join(root, name);
    if (!fs.existsSync(file) || server.missing === name) {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache" };
    if (name === "index.html" && server.firstScript) {
      const page = fs.readFileSync(file, "utf8").replace("<head>", "<head><script>" + server.firstScript + "</script>");
      response.writeHead(200, headers);
      response.end(page);
      return;
    }
    const accepted = request.headers["accept-encoding"] || "";
    const encoding = [["br", ".br"], ["gzip", ".gz"]].find(([e, suffix]) =>
      accepted.includes(e) && fs.existsSync(file + suffix));
    if (encoding) headers["Content-Encoding"] = encoding[0];
    response.writeHead(200, headers);
    response.end(fs.readFileSync(encoding ? file + encoding[1] : file));
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// A PNG as RGBA rows (8-bit RGB or RGBA, not interlaced: what the browsers and Qt write).
function decodePng(buffer) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const type = buffer.toString("latin1", pos + 4, pos + 8);
    const data = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === "IHDR") {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0) throw new Error("unsupported PNG");
      channels = { 2: 3, 6: 4 }[data[9]];
      if (!channels) throw new Error("unsupported PNG colour type " + data[9]);
    } else if (type === "IDAT") {
      idat.push(data);
    }
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + add) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k) out[(y * width + x) * 4 + k] = line[x * channels + k];
      out[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    previous = line;
  }
  // A pixel by window coordinates; a fraction (a box's centre) falls to the pixel it lies in.
  const at = (x, y) => {
    const k = (Math.floor(y) * width + Math.floor(x)) * 4;
    return [out[k], out[k + 1], out[k + 2]];
  };
  return { width, height, at };
}

const near = (a, b, tolerance = 24) => a.every((v, k) => Math.abs(v - b[k]) <= tolerance);
const centre = ([left, top, width, height]) => [left + width / 2, top + height / 2];

// The topmost row of a marker's fill colour in its column: the marker's top on the map.
function markerTop(places, picture, marker, fill) {
  const x = marker[0] + marker[2] / 2;
  for (let y = places.tops.lakeP - 10; y < places.tops.start + marker[3]; ++y)
    if (near(picture.at(x, y), fill, 8)) return y;
  return -1;
}

// Ends a test's browser and then its server with the connections the browser kept alive, which
// Node would otherwise wait on until they time out.
async function closeAll(browser, server) {
  await browser.close();
  server.close();
  server.closeAllConnections();
}

// Runs a test's body; a failure prints its message and ends the process with status 1.
function runTest(body) {
  body().catch((error) => {
    console.error(error.message);
    process.exit(1);
  });
}

module.exports = { serve, decodePng, near, centre, markerTop, closeAll, runTest };
