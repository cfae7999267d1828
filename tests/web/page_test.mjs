// The web page in headless Chromium on a phone's screen, with touch: it loads, its loading screen
// gives way, the game fills the screen and takes the browser's safe-area insets, the promotion panel's document comes from another (https) origin and its clip plays
// through a video element, a tap starts a level, a drag moves the Railvex lever, what shows is not
// blank, hiding the page pauses the game; progress
// survives a reload; with the server stopped, a reload still starts and plays a level from the
// service worker's cache; a new build served afterwards replaces that cache on the next visit. Prints
// the first download's compressed size and the time to the first frame. The browser must find the
// page installable.
// Usage: node tests/web/page_test.mjs PAGE_FOLDER SHOTS_FOLDER
import { chromium } from "playwright-core";
import { spawn, execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:https";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { strict as assert } from "node:assert";

const [pageFolder, shots] = process.argv.slice(2);
let port = 0; // any free one at first; the same again after a stop, so the page keeps its origin
let address;
const phone = { width: 390, height: 844 }; // CSS pixels of a portrait phone
const Phase = { Waiting: 1, Playing: 2 };
mkdirSync(shots, { recursive: true });

const source = (path) => new URL("../../" + path, import.meta.url).pathname;
const scratch = mkdtempSync(join(tmpdir(), "recess-web-"));
const profile = join(scratch, "profile");
const served = join(scratch, "page"); // a copy, so that a new build can be made of it
cpSync(pageFolder, served, { recursive: true });

// The promotion document, from an https origin of its own (a certificate made here), naming a
// shipped clip; the page's settings file points there.
execFileSync("openssl", ["req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                         "-days", "1", "-subj", "/CN=localhost", "-keyout", join(scratch, "key.pem"),
                         "-out", join(scratch, "cert.pem")], { stdio: "ignore" });
const promotion = JSON.stringify({ PlayNow: ["Play!"], Colors: ["FF8800"], gameData: [
  { gameName: "Lane Runner", bundleID: "com.quillo.lanes", index: 1, available: true, availableOnAndroid: true,
    clickTrackerURL: "https://t.example/c?app={0}&l={1}",
    VideoContent: [{ name: "promo_lanes", available: true, link: "" }] }] });
const promotionServer = createServer({ key: readFileSync(join(scratch, "key.pem")), cert: readFileSync(join(scratch, "cert.pem")) },
  (request, response) => response.writeHead(200, { "Content-Type": "application/json", "Access-Control-Allow-Origin": "*",
                                                   "Cross-Origin-Resource-Policy": "cross-origin" }).end(promotion))
  .listen(0, "127.0.0.1");
await new Promise((listening) => promotionServer.once("listening", listening));
const settingsFile = join(served, "config", "settings.json");
const settings = JSON.parse(readFileSync(settingsFile, "utf8"));
settings.crossPromoUrl = `https://localhost:${promotionServer.address().port}/games.json`;
writeFileSync(settingsFile, JSON.stringify(settings));

function startServer() {
  const server = spawn("node", [source("scripts/web_serve.mjs"), String(port), served],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((ready, fail) => {
    server.once("exit", () => fail(new Error(`the page's server did not start on port ${port}`)));
    server.stdout.once("data", (line) => {
      port = Number(/localhost:(\d+)/.exec(line.toString())[1]);
      address = `http://localhost:${port}/`;
      ready(server);
    });
  });
}

const status = (page) => page.evaluate(() => JSON.parse(UTF8ToString(Module._recessStatus())));

async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const drawn = await page.evaluate(() => typeof Module !== "undefined" && Module.recessFirstFrameAt !== undefined);
    const now = drawn ? await status(page) : {};
    if (drawn && test(now)) {
      return now;
    }
    assert.ok(Date.now() < end, `${what} within ${seconds} s (last status ${JSON.stringify(now)})`);
    await page.waitForTimeout(100);
  }
}

// A point of the game's screen, the whole page, in fractions from its top left, as CSS pixels.
const at = (x, y) => ({ x: x * phone.width, y: y * phone.height });

// A notched phone's insets, given as the browser's env(safe-area-inset-*): the canvas fills the
// screen and the game's screen carries them, in pixels.
async function safeArea(page) {
  const notch = { top: 47, right: 0, bottom: 34, left: 0 };
  const scale = 2; // the context's device scale factor
  await (await page.context().newCDPSession(page)).send("Emulation.setSafeAreaInsetsOverride", { insets: notch });
  const pixels = [notch.top, notch.right, notch.bottom, notch.left].map((inset) => inset * scale);
  const fitted = await waitFor(page, "the game takes the safe-area insets",
                               (s) => JSON.stringify(s.insets) === JSON.stringify(pixels), 10);
  assert.deepEqual(fitted.screen, [phone.width * scale, phone.height * scale], "the game's screen is the whole page");
  const canvas = await page.locator("#canvas").boundingBox();
  assert.deepEqual(canvas, { x: 0, y: 0, ...phone }, "the canvas fills the page");
}

async function drag(page, from, to, steps) {
  const touch = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const p = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await touch.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(p) });
    await page.waitForTimeout(16);
  }
  await page.waitForTimeout(100);
  await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// How many distinct colours the screenshot holds, counted by the page itself (no network needed).
async function colours(page, name) {
  const png = await page.screenshot({ path: join(shots, name) });
  return page.evaluate(async (data) => {
    const picture = new Image();
    picture.src = "data:image/png;base64," + data;
    await picture.decode();
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    const pixels = context.getImageData(0, 0, picture.width, picture.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) {
      seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    }
    return seen.size;
  }, png.toString("base64"));
}

// Starts a level with a tap on the waiting screen ("Tap to play").
async function startLevel(page) {
  await waitFor(page, "the level waits for its start", (s) => s.loaded && s.phase === Phase.Waiting, 60);
  await page.waitForTimeout(1000);
  const tap = at(0.5, 0.55);
  await page.touchscreen.tap(tap.x, tap.y);
  return waitFor(page, "a tap starts the level", (s) => s.phase === Phase.Playing, 10);
}

// What a new build of the page is to the browser: one changed file, so a new service worker.
function newBuild() {
  appendFileSync(join(served, "index.html"), "<!-- a new build -->\n");
  execFileSync("cmake", [`-DPAGE=${served}`, `-DSOURCE=${source("platform/web/page/sw.js.in")}`,
                         "-P", source("cmake/WebServiceWorker.cmake")]);
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

const chromiumPath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
// Only the test's own certificate is taken on trust.
const spki = execFileSync("sh", ["-c", `openssl x509 -in '${join(scratch, "cert.pem")}' -pubkey -noout | openssl pkey -pubin -outform der | openssl dgst -sha256 -binary | base64`]).toString().trim();
let server = await startServer();
const context = await chromium.launchPersistentContext(profile, {
  executablePath: chromiumPath,
  headless: true,
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", `--ignore-certificate-errors-spki-list=${spki}`,
         ...(process.getuid() === 0 ? ["--no-sandbox"] : [])],
  viewport: phone, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
});
try {
  const page = context.pages()[0] ?? (await context.newPage());
  page.on("pageerror", (error) => console.log("page error:", error.message));

  // First visit: load, first frame, the waiting level, a tap, the lever.
  await page.goto(address);
  await waitFor(page, "the first frame", () => true, 60);
  const first = await page.evaluate(() => {
    const before = performance.getEntriesByType("resource").filter((r) => r.responseEnd <= Module.recessFirstFrameAt);
    const navigation = performance.getEntriesByType("navigation")[0];
    return {
      ms: Module.recessFirstFrameAt,
      bytes: navigation.encodedBodySize + before.reduce((sum, r) => sum + r.encodedBodySize, 0),
      files: before.map((r) => r.name.replace(location.origin + "/", "")),
    };
  });
  assert.equal(await page.locator("#loading").count(), 0, "the page's loading screen gives way");
  await safeArea(page);
  await waitFor(page, "the promotion panel's clip plays", (s) => s.promotionSeconds > 1.0, 60);
  assert.ok((await colours(page, "promotion.png")) > 50, "the waiting screen shows the game and its panel");
  await startLevel(page);
  assert.equal(await page.evaluate(() => Module.recessAudio.context.state), "running", "the first tap starts the sound");
  const lever = await drag(page, at(0.5, 0.635), at(0.5, 0.535), 12).then(() => status(page));
  // Tilt 40° at rest, -70° at full force: under 18° is a force above 0.2.
  assert.ok(lever.leverTilt < 18, `a drag moves the Railvex lever (tilt ${lever.leverTilt}°)`);
  assert.ok((await colours(page, "playing.png")) > 50, "the screen shows the game, not a blank");
  // Headless Chromium never hides a tab, so the page is told it is hidden, then shown again.
  const sight = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await sight(true);
  assert.equal((await status(page)).timeScale, 0, "a hidden page pauses the game");
  await sight(false);
  assert.equal((await status(page)).timeScale, lever.timeScale, "a page shown again resumes the game");

  // Progress: the bot wins a level; its counter and coins are there after a reload.
  await page.goto(address + "?bot");
  const won = await waitFor(page, "the bot wins a level", (s) => s.level >= 1 && s.coins > 0, 240);
  // Without the page going away, every file of the store reaches IndexedDB as it is in memory.
  const persisted = () => page.evaluate(() => new Promise((done) => {
    const open = indexedDB.open("/data");
    open.onsuccess = () => {
      const files = open.result.transaction("FILE_DATA").objectStore("FILE_DATA");
      const paths = files.getAllKeys();
      const entries = files.getAll();
      entries.onsuccess = () => {
        const saved = new Map(paths.result.map((path, i) => [path, entries.result[i].timestamp.getTime()]));
        const store = FS.readdir("/data").filter((name) => name.startsWith("settings.db"));
        done(store.length > 0 && store.every((name) => saved.get("/data/" + name) === FS.stat("/data/" + name).mtime.getTime()));
      };
    };
  }));
  for (const end = Date.now() + 10000; !(await persisted()); await page.waitForTimeout(200)) {
    assert.ok(Date.now() < end, "every change of the store reaches IndexedDB while the page stays");
  }
  const events = () => page.evaluate(() => FS.readFile("/data/events.jsonl", { encoding: "utf8" }).split("\n").length);
  const eventsBefore = await events();
  await page.goto(address); // at once: whatever the win wrote must already be on its way to IndexedDB
  const kept = await waitFor(page, "the game loads again", (s) => s.loaded, 60);
  assert.ok(kept.level >= won.level && kept.coins >= won.coins,
            `a reload keeps the level counter and coins (${JSON.stringify(won)} then ${JSON.stringify(kept)})`);
  assert.ok((await events()) >= eventsBefore, "the events are kept in the browser's storage");

  // Offline: the service worker controls the page; with the server gone a reload plays on.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  const { installabilityErrors } = await (await page.context().newCDPSession(page)).send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, [], "the browser offers to install the page");
  server.kill();
  server = null;
  await page.reload();
  const offline = await startLevel(page);
  assert.ok(offline.level >= won.level, "offline, the kept progress is there");
  assert.ok((await colours(page, "offline.png")) > 50, "offline, the screen shows the game");

  // Update: a new build on the server; the next visit's worker replaces the old cache with its own.
  const [oldCache] = await cacheNames(page);
  newBuild();
  server = await startServer();
  await page.reload();
  const end = Date.now() + 60000;
  while ((await cacheNames(page)).includes(oldCache)) {
    assert.ok(Date.now() < end, "a new build replaces the cache on the next visit");
    await page.waitForTimeout(250);
  }
  const cachedPage = await page.evaluate(async () => (await caches.match("index.html")).text());
  assert.ok(cachedPage.includes("a new build"), "the new cache holds the new build's files");

  console.log(`first frame after ${first.ms.toFixed(0)} ms; first download ${(first.bytes / 1e6).toFixed(2)} MB compressed`
              + ` (${first.files.join(", ")})`);
  console.log("web page test passed");
} finally {
  await context.close();
  server?.kill();
  promotionServer.close();
  rmSync(scratch, { recursive: true, force: true });
}
