// The web build in headless Chromium (SwiftShader) while the bot plays the
// busiest level, and on the title with nothing pressed: the CPU of the
// page's renderer process and of the GPU process that draws for it, from
// /proc, and the main thread's time a frame in the game's code (its
// animation frame callbacks, timed in the page). Beside it, with FLOOR_DIR
// (the web build's bench/web_floor), the floor page: an SDL program built
// the same way that only clears its canvas and presents every frame.
//   node bench/web_cpu.mjs BUILD_DIR [SECONDS] [FLOOR_DIR]
// (BUILD_DIR: the page's folder, build/web/app, or the web build's, build/web)
// Prints "figure web/<name> <value>" lines; exits 77 when Chromium or
// playwright-core (web/test, "npm ci") is missing.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { withBrowser } from "./web_browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const LEAD_IN_MS = 5000;  // the start-up screen and the level's first second
const TICKS = 100;  // clock ticks a second, as Linux reports them

// Every process below `root`, with its parent and its CPU ticks so far.
function processesUnder(root) {
  const all = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const cmdline = readFileSync(`/proc/${name}/cmdline`, "utf8");
      const type = /--type=([a-z-]+)/.exec(cmdline)?.[1] ?? "browser";
      all.set(Number(name), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]), type });
    } catch {
      // gone meanwhile
    }
  }
  const under = new Map();
  const isUnder = (pid) => {
    for (let p = pid, hops = 0; p > 1 && hops < 16; p = all.get(p)?.parent ?? 0, ++hops)
      if (p === root) return true;
    return false;
  };
  for (const [pid, info] of all) if (isUnder(pid)) under.set(pid, info);
  return under;
}

// Every animation frame callback is timed: the page's own work a frame.
function timeFrames() {
  const request = window.requestAnimationFrame.bind(window);
  const work = (window.brickfallFrameWork = { ms: 0, frames: 0 });
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const from = performance.now();
      try {
        callback(time);
      } finally {
        work.ms += performance.now() - from;
        work.frames += 1;
      }
    });
}

const frameWork = (page) => page.evaluate(() => ({ ...window.brickfallFrameWork }));

// Chromium's CPU over `seconds`, in cores, by process type and in all, and
// the page's main thread's milliseconds a frame and frames a second.
async function coresDuring(page, seconds) {
  const root = process.pid;  // Chromium and its helpers are all below us
  const before = processesUnder(root);
  const workBefore = await frameWork(page);
  await page.waitForTimeout(seconds * 1000);
  const workAfter = await frameWork(page);
  const frames = workAfter.frames - workBefore.frames;
  // By process, so one that ended meanwhile (a closed page's) takes nothing away.
  const byType = {};
  for (const [pid, { type, ticks }] of processesUnder(root))
    byType[type] = (byType[type] ?? 0) + ticks - (before.get(pid)?.ticks ?? 0);
  const cores = (type) => (byType[type] ?? 0) / TICKS / seconds;
  const all = Object.keys(byType).reduce((sum, type) => sum + cores(type), 0);
  return {
    renderer: cores("renderer"),
    gpu: cores("gpu-process"),
    all,
    frameMs: frames > 0 ? (workAfter.ms - workBefore.ms) / frames : 0,
    fps: frames / seconds,
  };
}

function print(prefix, { renderer, gpu, all, frameMs, fps }) {
  console.log(`figure web/${prefix}_renderer_cores ${renderer.toFixed(3)}`);
  console.log(`figure web/${prefix}_gpu_cores ${gpu.toFixed(3)}`);
  console.log(`figure web/${prefix}_all_cores ${all.toFixed(3)}`);
  console.log(`figure web/${prefix}_frame_ms ${frameMs.toFixed(3)}`);
  console.log(`figure web/${prefix}_fps ${fps.toFixed(1)}`);
}

// Opens the page with the game's command line `args` and waits until it is
// on `screen`, LEAD_IN_MS after it is ready.
async function openOn(browser, url, args, screen) {
  const context = await browser.newContext({ viewport: { width: 480, height: 800 } });
  await context.addInitScript(timeFrames);
  const page = await context.newPage();
  const query = args.map((arg) => `arg=${encodeURIComponent(arg)}`).join("&");
  await page.goto(query ? `${url}?${query}` : url);
  await page.waitForFunction(() => window.Module && window.Module.brickfallIsReady === true, null, {
    timeout: 60000,
  });
  await page.waitForTimeout(LEAD_IN_MS);
  const now = await page.evaluate(() => window.Module.brickfallState().game?.screen);
  if (now !== screen) throw new Error(`the page is on ${now}, not ${screen}`);
  return context;
}

async function main() {
  // The page's folder, or the web build's (build/web), whose app/ holds it.
  const given = resolve(process.argv[2] || join(here, "..", "build", "web", "app"));
  const buildDir = existsSync(join(given, "index.html")) ? given : join(given, "app");
  const seconds = Number(process.argv[3] || 20);
  const floorDir = process.argv[4] ? resolve(process.argv[4]) : "";
  if (floorDir) {
    await withBrowser("web cpu bench (floor)", floorDir, async (browser, url) => {
      const floor = await openOn(browser, url, [], "floor");
      print("floor", await coresDuring(floor.pages()[0], seconds));
      await floor.close();
    });
  }
  await withBrowser("web cpu bench", buildDir, async (browser, url) => {
    // The title with nothing pressed: a still screen should cost next to nothing.
    const title = await openOn(browser, url, [], "room_intro");
    print("title", await coresDuring(title.pages()[0], seconds));
    await title.close();
    const play = await openOn(browser, url, ["--autoplay", "--level", "64"], "room_maingame");
    print("autoplay", await coresDuring(play.pages()[0], seconds));
    await play.close();
  });
}

main().catch((error) => {
  console.error(`web cpu bench: ${error.message}`);
  process.exit(1);
});
