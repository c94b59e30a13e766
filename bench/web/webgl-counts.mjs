// The browser edition's WebGL work and pace, in headless Chromium at a phone's viewport (390x844
// at pixel ratio 2): a counting wrapper around every WebGL 2 call gives the calls, draws, program
// switches, uniform uploads and bytes uploaded per frame in the menu, the run and the shop (the
// same on any machine, since they depend on what the game draws alone), and frames per second in
// the menu and the run (which depend on the machine). Prints a table and, with --json FILE, the
// figures as JSON. Needs build/web/site (scripts/web) and tests/web's node modules.
//   node bench/web/webgl-counts.mjs [--frames N] [--seconds S] [--run-wait S] [--json FILE]
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve, launch, open, until, object, tap, tapUntil } from "../../tests/web/harness.mjs";

const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 ? argv[i + 1] : fallback;
};
const frames = Number(option("--frames", 120));
const seconds = Number(option("--seconds", 5));
const json = option("--json", "");
const runWait = Number(option("--run-wait", 20));  // seconds of the bot's run before it is counted

// Runs in the page before anything else: wraps every method of the WebGL 2 context's prototype
// and counts per animation frame.
function counter() {
  const tally = { frames: 0, calls: 0, draws: 0, programs: 0, uniforms: 0, bufferBytes: 0, textureBytes: 0,
    getError: 0, byName: {} };
  window.__glumoGl = tally;
  const bytesOf = (v) => (v && typeof v.byteLength === "number" ? v.byteLength : 0);
  // Bytes a pixel per format: RED, ALPHA, RGB, RGBA, LUMINANCE, LUMINANCE_ALPHA, RG.
  const channels = { 0x1903: 1, 0x1906: 1, 0x1907: 3, 0x1908: 4, 0x1909: 1, 0x190a: 2, 0x8227: 2 };
  const proto = WebGL2RenderingContext.prototype;
  for (const name of Object.getOwnPropertyNames(proto)) {
    const d = Object.getOwnPropertyDescriptor(proto, name);
    if (!d || typeof d.value !== "function" || name === "constructor") continue;
    const original = d.value;
    proto[name] = function (...args) {
      tally.calls++;
      tally.byName[name] = (tally.byName[name] || 0) + 1;
      if (name.startsWith("draw")) tally.draws++;
      else if (name === "useProgram") tally.programs++;
      else if (name.startsWith("uniform")) tally.uniforms++;
      else if (name === "getError") tally.getError++;
      else if (name === "bufferData") {
        tally.bufferBytes += typeof args[1] === "number" ? args[1] : args.length >= 5 && args[4] ? args[4] *
          (args[1].BYTES_PER_ELEMENT || 1) : bytesOf(args[1]);
      } else if (name === "bufferSubData") {
        tally.bufferBytes += args.length >= 5 && args[4] ? args[4] * (args[2].BYTES_PER_ELEMENT || 1) : bytesOf(args[2]);
      } else if ((name === "texImage2D" || name === "texSubImage2D") && args.length >= 9) {
        // Emscripten hands WebGL 2 the whole heap and an offset: the bytes are the rectangle's.
        const sub = name === "texSubImage2D";
        const [w, h, format, type, pixels] = sub ? [args[4], args[5], args[6], args[7], args[8]]
          : [args[3], args[4], args[6], args[7], args[8]];
        if (pixels) tally.textureBytes += w * h * (channels[format] || 4) * (type === 0x1406 ? 4 : type === 0x140b ? 2 : 1);
      }
      return original.apply(this, args);
    };
  }
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((t) => { tally.frames++; callback(t); });
}

async function snapshot(page) {
  return page.evaluate(() => JSON.parse(JSON.stringify(window.__glumoGl)));
}

// The counts per frame over the next `n` frames.
async function perFrame(page, n) {
  const a = await snapshot(page);
  await page.waitForFunction((target) => window.__glumoGl.frames >= target, a.frames + n, { timeout: 600000, polling: 50 });
  const b = await snapshot(page);
  const f = b.frames - a.frames;
  const per = (k) => (b[k] - a[k]) / f;
  const names = Object.entries(b.byName).map(([k, v]) => [k, (v - (a.byName[k] || 0)) / f])
    .filter(([, v]) => v > 0).sort((x, y) => y[1] - x[1]).slice(0, 8);
  return { frames: f, calls: per("calls"), draws: per("draws"), programs: per("programs"), uniforms: per("uniforms"),
    bufferBytes: per("bufferBytes"), textureBytes: per("textureBytes"), getError: per("getError"),
    top: Object.fromEntries(names) };
}

// Animation frames a second over `s` seconds of the page's own loop.
async function fps(page, s) {
  const a = await snapshot(page);
  const t0 = Date.now();
  await page.waitForTimeout(s * 1000);
  const b = await snapshot(page);
  return (b.frames - a.frames) / ((Date.now() - t0) / 1000);
}

const server = await serve();
const profile = await mkdtemp(join(tmpdir(), "glumo-bench-"));
const results = {};
try {
  const { context, page } = await launch(profile);
  await page.addInitScript(counter);
  await open(page, server.url);
  await until(page, (s) => s.scene === "ANAMENU" && object(s, "btn"), "the menu");
  await page.waitForTimeout(1000);
  results.menu = { ...(await perFrame(page, frames)), fps: await fps(page, seconds) };

  await tap(page, "btn");
  await until(page, (s) => object(s, "mustvotetiklandi"), "the rating prompt");
  await tap(page, "mustvotetiklandi");
  await until(page, (s) => !object(s, "mustvotetiklandi"), "the prompt to close");
  await tap(page, "btn");
  await until(page, (s) => s.scene === "OYUN" && s.components.KarakterHARAKET, "the run");
  await page.waitForTimeout(500);
  // The run's counts from its first seconds, before the ball can meet an obstacle.
  results.run = { ...(await perFrame(page, Math.min(frames, 60))), fps: await fps(page, Math.min(seconds, 3)) };

  await until(page, (s) => object(s, "backtomenuobejct"), "the game-over panel", 300000);
  await tapUntil(page, "backtomenuobejct", (s) => s.scene === "ANAMENU" && object(s, "marketbtn"), "the menu");
  await tapUntil(page, "marketbtn", (s) => s.scene === "Market" && object(s, "gembtn"), "the shop");
  await page.waitForTimeout(1000);
  results.shop = await perFrame(page, frames);

  // A long run: the bot plays (?bot), and the run is counted again once it is well on its way,
  // when more of the road and its props have been built.
  await open(page, server.url + "?bot&seed=7");
  await until(page, (s) => s.scene === "OYUN" && s.components.KarakterHARAKET, "the bot's run", 60000);
  await page.waitForTimeout(runWait * 1000);
  results.longRun = { ...(await perFrame(page, frames)), fps: await fps(page, seconds) };
  await context.close();
} finally {
  await server.close();
  await rm(profile, { recursive: true, force: true });
}

const kb = (b) => (b / 1024).toFixed(1);
console.log("webgl per frame at 390x844 @2x (headless Chromium, software WebGL):");
console.log("scene  frames  calls  draws  programs  uniforms  buffer KB  texture KB  getError   fps");
for (const [scene, r] of Object.entries(results)) {
  console.log(`${scene.padEnd(6)} ${String(r.frames).padStart(6)} ${r.calls.toFixed(0).padStart(6)} ` +
    `${r.draws.toFixed(0).padStart(6)} ${r.programs.toFixed(0).padStart(9)} ${r.uniforms.toFixed(0).padStart(9)} ` +
    `${kb(r.bufferBytes).padStart(10)} ${kb(r.textureBytes).padStart(11)} ${r.getError.toFixed(1).padStart(9)} ` +
    `${r.fps === undefined ? "     -" : r.fps.toFixed(1).padStart(5)}`);
}
for (const [scene, r] of Object.entries(results)) console.log(`${scene} top calls: ${JSON.stringify(r.top)}`);
if (json) await writeFile(json, JSON.stringify(results, null, 2));
