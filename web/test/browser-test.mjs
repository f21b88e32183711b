// Plays the web build in Debian's chromium (headless) and checks it.
//   node web/test/browser-test.mjs BUILD_DIR [--output DIR] [--scenario FILE] [--verbose]
// BUILD_DIR holds index.html and brickfall.js/.wasm/.data. The scenario
// (default: scenario.json, scenario-phone.json, scenario-level-end.json,
// scenario-pixels.json, scenario-editor-touch.json, then
// scenario-targets.json, beside this file) lists the viewports and the steps
// to run in each (see steps.mjs). Any console error or failed request fails
// the run. Screenshots and a report go to --output (default
// BUILD_DIR/test-output). --verbose echoes the page's console. Exits 77 (for
// ctest's SKIP_RETURN_CODE) when chromium is not installed.
// BRICKFALL_CHROMIUM overrides its path.
import { existsSync } from "node:fs";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { StaticServer } from "./static-server.mjs";
import { STEPS as COMMON_STEPS, saveFailureShot, writeReport } from "./steps.mjs";
import { PHONE_STEPS } from "./steps-phone.mjs";
import { LEVEL_END_STEPS } from "./steps-level-end.mjs";
import { TWO_TAB_STEPS } from "./steps-two-tabs.mjs";
import { PIXEL_STEPS } from "./steps-pixels.mjs";
import { EDITOR_TOUCH_STEPS } from "./steps-editor-touch.mjs";
import { TARGET_STEPS } from "./steps-targets.mjs";
import { QUIET_CHROMIUM_FLAGS, auditWithLighthouse } from "./steps-lighthouse.mjs";

const STEPS = {
  ...COMMON_STEPS, ...PHONE_STEPS, ...LEVEL_END_STEPS, ...TWO_TAB_STEPS, ...PIXEL_STEPS, ...EDITOR_TOUCH_STEPS,
  ...TARGET_STEPS,
};
// Without --scenario, each of these in turn.
const DEFAULT_SCENARIOS = [
  "scenario.json",
  "scenario-phone.json",
  "scenario-level-end.json",
  "scenario-pixels.json",
  "scenario-editor-touch.json",
  "scenario-targets.json",
];

const CHROMIUM = process.env.BRICKFALL_CHROMIUM || "/usr/bin/chromium";
const SKIP_EXIT_CODE = 77;
const STEP_TIMEOUT_MS = 30000;
const CHROMIUM_FLAGS = [...QUIET_CHROMIUM_FLAGS, "--autoplay-policy=user-gesture-required"];
// Playwright turns the popup blocker off; the store page must open with it on.
const DEFAULT_ARGS_LEFT_OUT = ["--disable-popup-blocking"];

// Headless chromium starts every AudioContext whatever the autoplay policy
// says, and under automation counts the page as touched from the start. This
// makes it behave as a browser on a phone does: a context made before any
// gesture starts suspended, and resume() only works for a few seconds after
// one. The gestures are those that browsers count: a key other than Escape,
// a mouse press, the end of a touch; not the start of one.
const AUTOPLAY_POLICY_SCRIPT = `(() => {
  const Native = window.AudioContext;
  if (!Native) return;
  const GESTURE_LIFETIME_MS = 5000;
  let lastGesture = -Infinity;
  const noteGesture = (event) => {
    if (event.isTrusted) lastGesture = performance.now();
  };
  window.addEventListener("keydown", (e) => e.key !== "Escape" && noteGesture(e), true);
  window.addEventListener("mousedown", noteGesture, true);
  window.addEventListener("touchend", noteGesture, true);
  window.addEventListener("pointerup", (e) => e.pointerType !== "mouse" && noteGesture(e), true);
  const gestureIsFresh = () => performance.now() - lastGesture < GESTURE_LIFETIME_MS;
  class GestureGatedAudioContext extends Native {
    constructor(...args) {
      super(...args);
      if (!gestureIsFresh()) super.suspend();
    }
    resume() {
      return gestureIsFresh() ? super.resume() : Promise.resolve();
    }
  }
  window.AudioContext = GestureGatedAudioContext;
  window.webkitAudioContext = GestureGatedAudioContext;
})();`;

// A hidden tab gets no animation frames, not even those asked for before it
// was hidden; the "visibility" step only pretends to hide the tab, so every
// frame passes through here and waits while the document says it is hidden.
const HIDDEN_TAB_SCRIPT = `(() => {
  const native = window.requestAnimationFrame.bind(window);
  const held = [];
  window.requestAnimationFrame = (callback) =>
    native((time) => (document.hidden ? held.push(callback) : callback(time)));
  document.addEventListener("visibilitychange", () => {
    if (!document.hidden) for (const callback of held.splice(0)) native(callback);
  });
})();`;

function parseArguments(argv) {
  const here = dirname(fileURLToPath(import.meta.url));
  const options = { buildDir: null, outputDir: null, scenarios: DEFAULT_SCENARIOS.map((name) => join(here, name)), verbose: false };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === "--scenario") options.scenarios = [resolve(argv[++i])];
    else if (argv[i] === "--output") options.outputDir = resolve(argv[++i]);
    else if (argv[i] === "--verbose") options.verbose = true;
    else if (!options.buildDir) options.buildDir = resolve(argv[i]);
    else throw new Error(`unexpected argument ${argv[i]}`);
  }
  if (!options.buildDir) throw new Error("usage: browser-test.mjs BUILD_DIR [--output DIR] [--scenario FILE]");
  for (const file of ["index.html", "brickfall.js", "brickfall.wasm", "brickfall.data"]) {
    if (!existsSync(join(options.buildDir, file))) {
      throw new Error(`${options.buildDir} has no ${file}: is it the web build's folder?`);
    }
  }
  options.outputDir ??= join(options.buildDir, "test-output");
  return options;
}

function describeStep(step) {
  const { do: name, ...args } = step;
  const shown = Object.entries(args).map(([key, value]) => `${key}=${JSON.stringify(value)}`);
  return [name, ...shown].join(" ");
}

// Console errors, uncaught exceptions and failed requests, as they happen.
function watchForProblems(page, run, name) {
  const problems = [];
  page.on("console", (message) => {
    if (run.verbose) console.log(`    (${name} console.${message.type()}) ${message.text()}`);
    if (message.type() === "error") problems.push(`console error: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
  // A reload or a closed tab cuts short what the old page still fetched (the
  // browser's own icon fetch can outlast the load event): that is no fault.
  let navigations = 0;
  const startedAt = new WeakMap();
  page.on("request", (request) => {
    if (request.isNavigationRequest() && request.frame() === page.mainFrame()) navigations += 1;
    startedAt.set(request, navigations);
  });
  page.on("requestfailed", (request) => {
    const error = request.failure()?.errorText;
    const cutByNavigation = error === "net::ERR_ABORTED" && (page.isClosed() || startedAt.get(request) !== navigations);
    if (run.server.server && !cutByNavigation) problems.push(`request failed: ${request.url()} (${error})`);
  });
  page.on("response", (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  return problems;
}

// Nothing leaves 127.0.0.1: other addresses (the store page) get a stub page.
async function keepTrafficLocal(context, run) {
  await context.route(
    (url) => url.hostname !== "127.0.0.1",
    (route) => {
      run.outsideRequests.push(route.request().url());
      return route.fulfill({ status: 200, contentType: "text/html", body: "<title>outside</title>" });
    },
  );
}

// Each viewport gets a browser profile of its own, so storage starts empty,
// and a persistent one, so chromium judges installability as it would for a
// visitor (it refuses in incognito contexts).
async function runViewport(playwright, run, scenario, viewport) {
  const { name, ...contextOptions } = viewport;
  const profile = await mkdtemp(join(tmpdir(), "brickfall-browser-test-"));
  const context = await playwright.chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: CHROMIUM_FLAGS,
    ignoreDefaultArgs: DEFAULT_ARGS_LEFT_OUT,
    ...contextOptions,
  });
  context.setDefaultTimeout(STEP_TIMEOUT_MS);
  await context.addInitScript(HIDDEN_TAB_SCRIPT);
  if (scenario.emulateAutoplayPolicy) await context.addInitScript(AUTOPLAY_POLICY_SCRIPT);
  await keepTrafficLocal(context, run);
  const page = context.pages()[0] ?? (await context.newPage());
  const problems = watchForProblems(page, run, name);
  const result = { viewport: name, steps: [], passed: true };
  const memory = {};
  try {
    for (const step of scenario.steps) {
      const action = STEPS[step.do];
      if (!action) throw new Error(`unknown step "${step.do}"`);
      const label = describeStep(step);
      try {
        await action({ page, context, viewport, run, memory }, step);
        if (problems.length) throw new Error(problems.join("\n      "));
        console.log(`  [${name}] ${label}: ok`);
        result.steps.push({ step: label, ok: true });
      } catch (error) {
        console.log(`  [${name}] ${label}: FAILED\n      ${error.message}`);
        result.steps.push({ step: label, ok: false, error: error.message });
        result.passed = false;
        const shot = await saveFailureShot(page, run, viewport);
        if (shot) console.log(`      screenshot: ${shot}`);
        break;
      }
    }
  } finally {
    if (!run.server.server) await run.server.start();
    await context.close();
    await rm(profile, { recursive: true, force: true });
  }
  return result;
}

// The outside audit, reported as a viewport of its own.
async function lighthouseAudit(run) {
  const result = { viewport: "lighthouse", steps: [], passed: true };
  try {
    const problems = await auditWithLighthouse({ url: run.server.url, chromium: CHROMIUM, outputDir: run.outputDir });
    result.steps.push({ step: "lighthouse", ok: problems.length === 0, error: problems.join("\n") || undefined });
    result.passed = problems.length === 0;
    for (const problem of problems) console.log(`  [lighthouse] FAILED ${problem}`);
  } catch (error) {
    console.log(`  [lighthouse] FAILED ${error.message}`);
    result.steps.push({ step: "lighthouse", ok: false, error: error.message });
    result.passed = false;
  }
  return result;
}

// Imported late, so a machine without chromium need not have run npm ci.
async function loadPlaywright() {
  try {
    return await import("playwright-core");
  } catch (error) {
    throw new Error(`playwright-core is missing: run "npm ci" in web/test (${error.message})`);
  }
}

async function main() {
  if (!existsSync(CHROMIUM)) {
    console.log(`SKIPPED: chromium not installed (${CHROMIUM}; apt-get install chromium)`);
    process.exit(SKIP_EXIT_CODE);
  }
  const options = parseArguments(process.argv.slice(2));
  const playwright = await loadPlaywright();

  const server = new StaticServer(options.buildDir);
  await server.start();
  const run = {
    server,
    outputDir: options.outputDir,
    scenarioDir: dirname(options.scenarios[0]),
    verbose: options.verbose,
    outsideRequests: [],
  };
  await rm(run.outputDir, { recursive: true, force: true });
  console.log(`browser test: ${options.buildDir} on ${server.url} (${options.scenarios.join(", ")})`);
  const results = [];
  try {
    for (const file of options.scenarios) {
      const scenario = JSON.parse(await readFile(file, "utf8"));
      for (const viewport of scenario.viewports) {
        results.push(await runViewport(playwright, run, scenario, viewport));
      }
    }
    results.push(await lighthouseAudit(run));
  } finally {
    await server.stop();
  }
  await writeReport(run, results);
  const failed = results.filter((result) => !result.passed).map((result) => result.viewport);
  console.log(failed.length ? `FAILED: ${failed.join(", ")}` : `PASSED (screenshots in ${run.outputDir})`);
  process.exit(failed.length ? 1 : 0);
}

main().catch((error) => {
  console.error(`browser test: ${error.message}`);
  process.exit(1);
});
