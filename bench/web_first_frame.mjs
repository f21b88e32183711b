// The web build in headless Chromium: how much the page loads and how soon
// its first frame is on screen after navigation.
//   node bench/web_first_frame.mjs BUILD_DIR [RUNS]
// BUILD_DIR holds index.html and brickfall.js/.wasm/.data (build/web/app).
// Each run is a fresh browser context (nothing cached). Prints
// "figure <name> <value>" lines like the other benchmark programs; exits 77
// when Chromium or playwright-core (web/test, "npm ci") is missing.
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { withBrowser } from "./web_browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const READY_TIMEOUT_MS = 60000;
const SETTLE_MS = 1000;  // requests the page still makes just after its first frame

// The page marks its body data-ready="true" once the game's first frame is
// shown; this notes the moment on the page's own clock (0 = navigation).
function watchForReady() {
  const note = () => {
    if (window.__firstFrameMs === undefined && document.body?.dataset.ready === "true")
      window.__firstFrameMs = performance.now();
  };
  new MutationObserver(note).observe(document, {
    attributes: true,
    subtree: true,
    attributeFilter: ["data-ready"],
  });
}

async function oneRun(browser, url) {
  const context = await browser.newContext({ viewport: { width: 480, height: 800 } });
  const page = await context.newPage();
  await page.addInitScript(watchForReady);
  const sizes = new Map();
  page.on("response", async (response) => {
    try {
      const body = await response.body();
      sizes.set(response.url(), body.length);
    } catch {
      // a redirect or an aborted request has no body
    }
  });
  await page.goto(url);
  await page.waitForFunction(() => window.__firstFrameMs !== undefined, null, {
    timeout: READY_TIMEOUT_MS,
  });
  const firstFrameMs = await page.evaluate(() => window.__firstFrameMs);
  await page.waitForTimeout(SETTLE_MS);
  await context.close();
  const bytes = [...sizes.values()].reduce((a, b) => a + b, 0);
  return { firstFrameMs, bytes, files: sizes.size };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor((sorted.length - 1) / 2)];
}

async function main() {
  const buildDir = resolve(process.argv[2] || join(here, "..", "build", "web", "app"));
  const runs = Number(process.argv[3] || 5);
  const results = [];
  await withBrowser("web bench", buildDir, async (browser, url) => {
    for (let i = 0; i < runs; ++i) results.push(await oneRun(browser, url));
  });
  const firstFrames = results.map((r) => r.firstFrameMs);
  console.log(`figure web/first_frame_median_ms ${median(firstFrames).toFixed(1)}`);
  console.log(`figure web/first_frame_max_ms ${Math.max(...firstFrames).toFixed(1)}`);
  console.log(`figure web/loaded_mb ${(Math.max(...results.map((r) => r.bytes)) / 1e6).toFixed(3)}`);
  console.log(`figure web/loaded_files ${Math.max(...results.map((r) => r.files))}`);
}

main().catch((error) => {
  console.error(`web bench: ${error.message}`);
  process.exit(1);
});
