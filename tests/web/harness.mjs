// What the page's test and the browser benchmark share: a static server for build/web/site on
// 127.0.0.1, Debian's Chromium through playwright-core with a phone's screen and touch, and the
// game's own state read through the page (Module.ccall("glumo_web_state")).
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { existsSync } from "node:fs";
import { join, extname, normalize, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

export const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const site = process.env.GLUMO_WEB_SITE || join(root, "build/web/site");
// A phone: 390x844 CSS pixels at twice the density, touch, a mobile browser.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".data": "application/octet-stream",
};

// Serves the folder on 127.0.0.1 at a free port, as any plain static server would.
export async function serve(folder = site) {
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
      let file = normalize(join(folder, path));
      if (!file.startsWith(folder)) throw new Error("outside");
      if ((await stat(file)).isDirectory()) file = join(file, "index.html");
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream",
        "Content-Length": body.length });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((done) => server.close(done)) };
}

// Debian's chromium, or the one named by CHROMIUM.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const candidate of ["/usr/bin/chromium", "/usr/bin/chromium-browser"]) {
    if (existsSync(candidate)) return candidate;
  }
  try {
    return execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  } catch {
    throw new Error("no chromium found: install Debian's chromium package or set CHROMIUM");
  }
}

// A browser process on its own profile folder (the page's storage lives there, so a second
// process on the same folder finds the save), with the page's console collected.
export async function launch(profile, options = {}) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    ...phone,
    ...options,
    // No calls to the outside world from the browser itself; the software WebGL it has.
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
      "--disable-quic", "--enable-unsafe-swiftshader", ...(options.args || [])],
  });
  const page = context.pages()[0] || (await context.newPage());
  const messages = [];
  page.on("console", (m) => messages.push({ type: m.type(), text: m.text() }));
  page.on("pageerror", (e) => messages.push({ type: "pageerror", text: String(e) }));
  return { context, page, messages };
}

// Opens the page and waits until the game's loop runs.
export async function open(page, url, timeout = 90000) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.calledRun && document.getElementById("loading").hidden &&
    Module.ccall("glumo_web_frames", "number", [], []) > 2, null, { timeout });
}

export async function state(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall("glumo_web_state", "string", [], [])));
}

export function object(s, name) {
  return s.objects.find((o) => o.name === name && o.activeInHierarchy);
}

// Waits until a test on the game's state holds; returns that state.
export async function until(page, test, what, timeout = 30000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}; scene ${last && last.scene}`);
}

// A widget's middle in CSS pixels: the game's UI positions are canvas pixels with y up.
export async function whereIs(page, name) {
  const s = await state(page);
  const o = object(s, name);
  if (!o) throw new Error(`no active object ${name} in ${s.scene}`);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    const r = c.getBoundingClientRect();
    return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, left: r.left, top: r.top };
  });
  return {
    x: canvas.left + (o.position[0] / canvas.w) * canvas.cssW,
    y: canvas.top + (1 - o.position[1] / canvas.h) * canvas.cssH,
  };
}

// A finger's tap on the named widget, as a phone's touch screen sends it.
export async function tap(page, name) {
  const { x, y } = await whereIs(page, name);
  await page.touchscreen.tap(x, y);
}

// Taps the widget until the game's state shows the tap was taken (a panel still sliding in may
// not take the first), for at most `timeout` ms.
export async function tapUntil(page, name, test, what, timeout = 20000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const s = await state(page);
    if (test(s)) return s;
    if (object(s, name)) await tap(page, name);
    await page.waitForTimeout(1000);
  }
  throw new Error(`tapping ${name} did not bring ${what}`);
}

// A quick flick of one finger across the middle of the screen, over a few frames.
export async function swipe(page, direction, cdp) {
  const { width, height } = page.viewportSize();
  const from = { x: width / 2, y: height * 0.6 };
  const d = { left: [-1, 0], right: [1, 0], up: [0, -1], down: [0, 1] }[direction];
  const steps = 5;
  const length = 160;
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: from.x, y: from.y, id: 1 }] });
  for (let i = 1; i <= steps; i++) {
    await page.waitForTimeout(16);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove",
      touchPoints: [{ x: from.x + (d[0] * length * i) / steps, y: from.y + (d[1] * length * i) / steps, id: 1 }] });
  }
  await page.waitForTimeout(16);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// The share of a screenshot's pixels, and how many colours, drawn: a blank canvas has one.
export async function pictureStats(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const c = document.createElement("canvas");
    c.width = 36; c.height = 64;
    const g = c.getContext("2d");
    g.drawImage(image, 0, 0, c.width, c.height);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    for (let i = 0; i < px.length; i += 4) colours.add((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | px[i + 2] >> 4);
    return { colours: colours.size, grid: Array.from(px) };
  }, png.toString("base64"));
}

// The mean difference (0..255) of two pictures brought to one small grid.
export function gridDifference(a, b) {
  let sum = 0;
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    for (let k = 0; k < 3; k++) sum += Math.abs(a[i + k] - b[i + k]);
    count += 3;
  }
  return sum / count;
}
