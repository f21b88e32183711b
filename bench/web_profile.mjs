// Where the page's main thread spends its frames: Chromium's sampling
// profiler (the DevTools protocol) over the page while the bot plays the
// busiest level, or with the game's command line given. Prints each
// function's own time and its time with what it calls, in milliseconds a
// frame (at 60 frames a second). The game's functions have their names in
// a web build linked with --profiling-funcs, e.g.
//   cmake --preset web -B build/webprof -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
//   cmake --build build/webprof -j6
//   node bench/web_profile.mjs build/webprof [SECONDS] [ARGS...]
// Exits 77 when Chromium or playwright-core (web/test, "npm ci") is missing.
import { existsSync } from "node:fs";
import { join, resolve } from "node:path";
import { withBrowser } from "./web_browser.mjs";

const LEAD_IN_MS = 5000;
const SAMPLE_US = 100;
const SHOWN = 40;

// Own and inclusive microseconds by function name (a function met twice on
// one stack counts once in its inclusive time).
function timesByName(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children ?? []) parent.set(c, n.id);
  const own = new Map();
  const inclusive = new Map();
  const name = (n) => n.callFrame.functionName || `(${n.callFrame.url.split("/").pop() || "native"})`;
  profile.samples.forEach((id, i) => {
    const us = profile.timeDeltas[i + 1] ?? 0;
    own.set(name(byId.get(id)), (own.get(name(byId.get(id))) ?? 0) + us);
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const n = name(byId.get(at));
      if (seen.has(n)) continue;
      seen.add(n);
      inclusive.set(n, (inclusive.get(n) ?? 0) + us);
    }
  });
  return { own, inclusive };
}

function printTop(title, times, frames) {
  console.log(`== ${title}, ms a frame`);
  const skip = new Set(["(root)", "(program)", "(idle)"]);
  [...times]
    .filter(([n]) => !skip.has(n))
    .sort((a, b) => b[1] - a[1])
    .slice(0, SHOWN)
    .forEach(([n, us]) => console.log(`${(us / 1000 / frames).toFixed(4).padStart(8)}  ${n.slice(0, 140)}`));
}

async function main() {
  const given = resolve(process.argv[2] || "build/web/app");
  const dir = existsSync(join(given, "index.html")) ? given : join(given, "app");
  const seconds = Number(process.argv[3] || 10);
  const args = process.argv.length > 4 ? process.argv.slice(4) : ["--autoplay", "--level", "64"];
  await withBrowser("web profile", dir, async (browser, url) => {
    const context = await browser.newContext({ viewport: { width: 480, height: 800 } });
    const page = await context.newPage();
    const query = args.map((arg) => `arg=${encodeURIComponent(arg)}`).join("&");
    await page.goto(`${url}?${query}`);
    await page.waitForFunction(() => window.Module && window.Module.brickfallIsReady === true, null, {
      timeout: 60000,
    });
    await page.waitForTimeout(LEAD_IN_MS);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: SAMPLE_US });
    await cdp.send("Profiler.start");
    await page.waitForTimeout(seconds * 1000);
    const { profile } = await cdp.send("Profiler.stop");
    const frames = ((profile.endTime - profile.startTime) / 1e6) * 60;
    const { own, inclusive } = timesByName(profile);
    printTop("own time", own, frames);
    printTop("with what it calls", inclusive, frames);
  });
}

main().catch((error) => {
  console.error(`web profile: ${error.message}`);
  process.exit(1);
});
