// Plays the web build in Debian's chromium (headless) and checks it.
//   node web/test/browser-test.mjs BUILD_DIR [--scenario FILE] [--verbose]
// BUILD_DIR holds index.html and brickfall.js/.wasm/.data. The scenario
// (default: scenario.json beside this file) lists the viewports and the steps
// to run in each (see steps.mjs). Any console error or failed request fails
// the run. Screenshots and a report go to BUILD_DIR/test-output/.
// --verbose echoes the page's console. Exits 77 (for ctest's SKIP_RETURN_CODE)
// when chromium is not installed. BRICKFALL_CHROMIUM overrides its path.
import { existsSync } from "node:fs";
import { readFile, rm } from "node:fs/promises";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { StaticServer } from "./static-server.mjs";
import { STEPS, saveFailureShot, writeReport } from "./steps.mjs";

const CHROMIUM = process.env.BRICKFALL_CHROMIUM || "/usr/bin/chromium";
const SKIP_EXIT_CODE = 77;
const STEP_TIMEOUT_MS = 30000;
const CHROMIUM_FLAGS = [
  "--enable-unsafe-swiftshader",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--disable-quic",
  "--no-first-run",
  "--autoplay-policy=user-gesture-required",
];

function parseArguments(argv) {
  const here = dirname(fileURLToPath(import.meta.url));
  const options = { buildDir: null, scenario: join(here, "scenario.json"), verbose: false };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === "--scenario") options.scenario = resolve(argv[++i]);
    else if (argv[i] === "--verbose") options.verbose = true;
    else if (!options.buildDir) options.buildDir = resolve(argv[i]);
    else throw new Error(`unexpected argument ${argv[i]}`);
  }
  if (!options.buildDir) throw new Error("usage: browser-test.mjs BUILD_DIR [--scenario FILE]");
  for (const file of ["index.html", "brickfall.js", "brickfall.wasm"]) {
    if (!existsSync(join(options.buildDir, file))) {
      throw new Error(`${options.buildDir} has no ${file}: is it the web build's folder?`);
    }
  }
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
  page.on("requestfailed", (request) => {
    if (run.server.server) problems.push(`request failed: ${request.url()} (${request.failure()?.errorText})`);
  });
  page.on("response", (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  return problems;
}

async function runViewport(browser, run, viewport, steps) {
  const { name, ...contextOptions } = viewport;
  const context = await browser.newContext(contextOptions);
  context.setDefaultTimeout(STEP_TIMEOUT_MS);
  const page = await context.newPage();
  const problems = watchForProblems(page, run, name);
  const result = { viewport: name, steps: [], passed: true };
  try {
    for (const step of steps) {
      const action = STEPS[step.do];
      if (!action) throw new Error(`unknown step "${step.do}"`);
      const label = describeStep(step);
      try {
        await action({ page, viewport, run }, step);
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
  const scenario = JSON.parse(await readFile(options.scenario, "utf8"));
  const { chromium } = await loadPlaywright();

  const server = new StaticServer(options.buildDir);
  await server.start();
  const run = { server, outputDir: join(options.buildDir, "test-output"), verbose: options.verbose };
  await rm(run.outputDir, { recursive: true, force: true });
  const browser = await chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: CHROMIUM_FLAGS,
  });
  console.log(`browser test: ${options.buildDir} on ${server.url} (${options.scenario})`);
  const results = [];
  try {
    for (const viewport of scenario.viewports) {
      results.push(await runViewport(browser, run, viewport, scenario.steps));
    }
  } finally {
    await browser.close();
    await server.stop();
  }
  await writeReport(run, results);
  const failed = results.filter((result) => !result.passed).map((result) => result.viewport);
  console.log(failed.length ? `FAILED: ${failed.join(", ")}` : "PASSED");
  process.exit(failed.length ? 1 : 0);
}

main().catch((error) => {
  console.error(`browser test: ${error.message}`);
  process.exit(1);
});
