// The browser edition's page in headless Chromium with a phone's screen and touch, served on
// 127.0.0.1 by the test: the WebGL 2 canvas opens without a console error, the menu is drawn (and
// looks like the native game's menu), taps reach its buttons, a swipe changes lane in a run, a run
// ends on the game-over panel, the gems the shop's advert pays are there after a reload, offline
// (the service worker's copy) and in a new browser process on the same profile; without WebGL 2
// the page says so; on a desktop browser the mouse taps and the keys steer, and a hidden page
// pauses the run. Run by
// scripts/web-test after scripts/web.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtemp, rm, readFile, mkdir, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { root, serve, launch, open, state, object, until, tap, tapUntil, swipe, whereIs, pictureStats, gridDifference }
  from "./harness.mjs";

const shots = process.env.GLUMO_WEB_SHOTS;  // a folder to keep the screenshots in, when set
let server;
let profile;

before(async () => {
  server = await serve();
  profile = await mkdtemp(join(tmpdir(), "glumo-page-"));
  if (shots) await mkdir(shots, { recursive: true });
});

after(async () => {
  await server.close();
  await rm(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
});

async function keep(page, name) {
  const png = await page.screenshot({ scale: "css" });  // 390x844, as the phone shows it
  if (shots) await writeFile(join(shots, name + ".png"), png);
  return png;
}

// Console errors and uncaught exceptions; the browser's own notes about the GPU are not ours.
function errors(messages) {
  return messages.filter((m) => m.type === "error" || m.type === "pageerror").map((m) => m.text);
}

const gems = (s) => (s.settings.GEM ? s.settings.GEM.value : 0);
const lane = (s) => s.components.KarakterHARAKET.durum;
const inRun = (s) => s.scene === "OYUN" && s.components.KarakterHARAKET;
const gameOver = (s) => inRun(s) && Boolean(object(s, "bittiscreen"));

test("the page plays on a phone's screen and keeps the gems", { timeout: 600000 }, async (t) => {
  let counted;
  const first = await launch(profile);
  try {
    const { context, page, messages } = first;
    await open(page, server.url);

    await t.test("the WebGL 2 canvas opens at the device's pixels, without a console error", async () => {
      assert.ok(messages.some((m) => /page: WebGL 2 canvas of 780x1688 pixels/.test(m.text)),
        "no WebGL 2 canvas of 780x1688 pixels in the log");
      assert.deepEqual(errors(messages), []);
    });

    await t.test("the menu is drawn, and looks like the native menu", async (t) => {
      const menu = await until(page, (s) => s.scene === "ANAMENU" && object(s, "btn"), "the menu");
      assert.ok(!object(menu, "quitButton"), "a page offers no quit button: its tab closes it");
      await page.waitForTimeout(1500);  // the title's tweens settle
      const drawn = await pictureStats(page, await keep(page, "menu"));
      assert.ok(drawn.colours > 40, `the menu shows ${drawn.colours} colours: blank`);
      // The native gallery's menu (docs/menu.png, 540x960): the same sky, road and buttons.
      const native = await pictureStats(page, await readFile(join(root, "docs/menu.png")));
      const difference = gridDifference(drawn.grid, native.grid);
      t.diagnostic(`the menu differs from the native one by ${difference.toFixed(1)} of 255`);
      assert.ok(difference < 45, `the menu differs from the native one by ${difference.toFixed(1)} of 255`);
    });

    await t.test("taps reach the menu's buttons: the rating prompt, then play", async () => {
      await tap(page, "btn");
      // A fresh save asks for a rating before the first play.
      await until(page, (s) => object(s, "mustvotetiklandi"), "the rating prompt");
      await tap(page, "mustvotetiklandi");
      await until(page, (s) => !object(s, "mustvotetiklandi"), "the prompt to close");
      await tap(page, "btn");
      await until(page, inRun, "the run");
    });

    await t.test("a swipe changes lane in the run", async () => {
      const cdp = await context.newCDPSession(page);
      await page.waitForTimeout(1000);
      const before = lane(await state(page));
      const way = before === 0 ? "right" : "left";
      await swipe(page, way, cdp);
      const moved = await until(page, (s) => lane(s) !== before, "the lane to change", 5000);
      assert.equal(lane(moved), before + (way === "right" ? 1 : -1));
      await keep(page, "run");
    });

    await t.test("a run ends on the game-over panel", async () => {
      // Left alone the ball meets an obstacle; the continues offered are left untouched.
      await until(page, gameOver, "the game-over panel", 240000);
      await keep(page, "gameover");
      assert.deepEqual(errors(messages), []);
    });

    await t.test("the shop's advert earns gems, by taps alone", async () => {
      const start = gems(await state(page));
      await tapUntil(page, "backtomenuobejct", (s) => s.scene === "ANAMENU" && object(s, "marketbtn"), "the menu");
      await tapUntil(page, "marketbtn", (s) => s.scene === "Market" && object(s, "gembtn"), "the shop");
      await page.waitForTimeout(1000);
      await keep(page, "shop");
      await tapUntil(page, "gembtn", (s) => object(s, "ShowRewardedAd"), "the gem panel");
      // The simulated advert plays for five seconds, then pays; a tap before it has loaded does
      // nothing, so the button is tapped again until it pays.
      const end = Date.now() + 60000;
      let now = start;
      while (now <= start && Date.now() < end) {
        if (object(await state(page), "ShowRewardedAd")) await tap(page, "ShowRewardedAd");
        await page.waitForTimeout(2000);
        now = gems(await state(page));
      }
      assert.ok(now > start, `the advert paid nothing (${start} gems before, ${now} after)`);
      counted = now;
      assert.deepEqual(errors(messages), []);
    });

    await t.test("the gems survive a reload", async () => {
      await page.waitForTimeout(1500);  // written back within a second
      await page.reload();
      await open(page, server.url);
      const s = await until(page, (x) => x.scene === "ANAMENU", "the menu after the reload");
      assert.equal(gems(s), counted);
    });

    await t.test("it starts offline once it has been opened", async () => {
      // The worker has kept the files (it is ready) before the network goes.
      const ready = await page.evaluate(() => Promise.race([navigator.serviceWorker.ready.then(() => true),
        new Promise((done) => setTimeout(() => done(false), 20000))]));
      assert.ok(ready, "no service worker is ready after 20 s");
      await context.setOffline(true);
      try {
        await page.reload();
        await open(page, server.url);
        const s = await until(page, (x) => x.scene === "ANAMENU", "the menu offline");
        assert.equal(gems(s), counted);
      } finally {
        await context.setOffline(false);
      }
    });
  } finally {
    await first.context.close();
  }

  await t.test("without WebGL 2 the page says so", async () => {
    const { context, page, messages } = await launch(profile);
    try {
      // A browser without WebGL 2: its canvases give no such context.
      await page.addInitScript(() => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === "webgl2" ? null : getContext.call(this, kind, ...rest);
        };
      });
      await page.goto(server.url);
      await page.waitForSelector("#problem:not([hidden])", { timeout: 20000 });
      assert.match(await page.textContent("#problem"), /no WebGL 2/);
      assert.deepEqual(errors(messages), []);
    } finally {
      await context.close();
    }
  });

  await t.test("on a desktop browser the mouse is the finger, the keys steer, hiding pauses", async () => {
    const { context, page, messages } = await launch(profile,
      { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false });
    try {
      await open(page, server.url);
      await until(page, (s) => s.scene === "ANAMENU" && object(s, "btn"), "the menu");
      const { x, y } = await whereIs(page, "btn");
      await page.mouse.click(x, y);
      await until(page, inRun, "the run");
      await page.waitForTimeout(500);
      const before = lane(await state(page));
      await page.keyboard.press(before === 0 ? "ArrowRight" : "ArrowLeft");
      await until(page, (s) => lane(s) !== before, "the lane to change by a key", 5000);
      // The page hidden (another tab, the phone's home screen) is a focus loss: the run pauses.
      await page.evaluate(() => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
        document.dispatchEvent(new Event("visibilitychange"));
      });
      const paused = await until(page, (s) => s.timeScale === 0, "the run to pause", 5000);
      assert.ok(object(paused, "pausedpanel"), "no pause panel after the page was hidden");
      assert.deepEqual(errors(messages), []);
    } finally {
      await context.close();
    }
  });

  await t.test("the gems are there in a new browser process", async () => {
    const { context, page, messages } = await launch(profile);
    try {
      await open(page, server.url);
      const s = await until(page, (x) => x.scene === "ANAMENU", "the menu in a new browser");
      assert.equal(gems(s), counted);
      assert.deepEqual(errors(messages), []);
    } finally {
      await context.close();
    }
  });
});
