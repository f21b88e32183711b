// The scenario steps the browser test knows. Each step in a scenario file is
// an object whose "do" names one of these; the other fields are its arguments.
// Coordinates are in the game's logical 960x1600 space.
import { mkdir, readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";

export const LOGICAL_WIDTH = 960;
export const LOGICAL_HEIGHT = 1600;
const READY_TIMEOUT_MS = 60000;
// Generous: on a two-core machine a phone-sized canvas draws in software at a
// third of the game's speed.
const WAIT_STATE_TIMEOUT_MS = 120000;
const POLL_MS = 50;

function waitForReady(page, timeout = READY_TIMEOUT_MS) {
  return page.waitForFunction(() => window.Module && window.Module.brickfallIsReady === true, null, {
    timeout,
  });
}

function waitFrames(page, count) {
  return page.evaluate(
    (frames) =>
      new Promise((resolve) => {
        let seen = 0;
        const tick = () => (++seen >= frames ? resolve() : requestAnimationFrame(tick));
        requestAnimationFrame(tick);
      }),
    count,
  );
}

// The play area sits in the middle of the canvas, which fills the page.
async function logicalToPage(page, x, y) {
  const rect = await page.evaluate(() => window.Module.brickfallPlayArea());
  return {
    x: rect.left + (x / LOGICAL_WIDTH) * rect.width,
    y: rect.top + (y / LOGICAL_HEIGHT) * rect.height,
  };
}

function readState(page) {
  return page.evaluate(() => window.Module.brickfallState());
}

// "a.b.c" or ["files", "name.json", "key"].
function lookUp(state, path) {
  const keys = Array.isArray(path) ? path : String(path).split(".");
  return keys.reduce((value, key) => (value == null ? undefined : value[key]), state);
}

function describe(value) {
  return JSON.stringify(value) ?? "undefined";
}

// Numbers, or arrays of numbers, each within tolerance: taps land on whole
// CSS pixels, so a logical point comes back up to a few units off.
function isNear(value, target, tolerance) {
  if (Array.isArray(target)) {
    return Array.isArray(value) && value.length === target.length &&
      target.every((t, i) => isNear(value[i], t, tolerance));
  }
  return typeof value === "number" && Math.abs(value - target) <= tolerance;
}

// Throws unless the state meets the step's expectations; `memory` holds
// what "remember" steps kept, for "equalsRemembered" (plus "plus").
export function checkExpectation(state, step, memory = {}) {
  const value = lookUp(state, step.path);
  const where = `${describe(step.path)} is ${describe(value)}`;
  if ("equals" in step && describe(value) !== describe(step.equals)) {
    throw new Error(`${where}, expected ${describe(step.equals)}`);
  }
  if ("equalsRemembered" in step) {
    if (!(step.equalsRemembered in memory)) throw new Error(`nothing remembered as "${step.equalsRemembered}"`);
    const expected = memory[step.equalsRemembered] + (step.plus ?? 0);
    if (value !== expected) {
      throw new Error(`${where}, expected ${describe(expected)} ("${step.equalsRemembered}" + ${step.plus ?? 0})`);
    }
  }
  if ("atLeast" in step && !(value >= step.atLeast)) {
    throw new Error(`${where}, expected at least ${step.atLeast}`);
  }
  if ("oneOf" in step && !step.oneOf.some((v) => describe(v) === describe(value))) {
    throw new Error(`${where}, expected one of ${describe(step.oneOf)}`);
  }
  if ("belowRemembered" in step && !(value < memory[step.belowRemembered])) {
    throw new Error(`${where}, expected below "${step.belowRemembered}" (${describe(memory[step.belowRemembered])})`);
  }
  if ("near" in step && !isNear(value, step.near, step.tolerance ?? 3)) {
    throw new Error(`${where}, expected within ${step.tolerance ?? 3} of ${describe(step.near)}`);
  }
  if ("contains" in step && !(value != null && value.includes && value.includes(step.contains))) {
    throw new Error(`${where}, expected it to contain ${describe(step.contains)}`);
  }
  if ("exists" in step && (value !== undefined) !== step.exists) {
    throw new Error(`${where}, expected it ${step.exists ? "to exist" : "not to exist"}`);
  }
}

// How lit a screenshot is: the share of its pixels that are not (nearly)
// black, and the rows in which every pixel is. Read from a screenshot because
// a WebGL canvas cannot be read back between frames.
async function lightOf(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    let lit = 0;
    const blackRows = [];
    for (let y = 0; y < bitmap.height; ++y) {
      let rowLit = false;
      for (let x = 0; x < bitmap.width; ++x) {
        const i = (y * bitmap.width + x) * 4;
        if (Math.max(data[i], data[i + 1], data[i + 2]) > 16) {
          ++lit;
          rowLit = true;
        }
      }
      if (!rowLit) blackRows.push(y);
    }
    return { litShare: lit / (bitmap.width * bitmap.height), blackRows };
  }, png.toString("base64"));
}

async function measureCanvas(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const r = canvas.getBoundingClientRect();
    return {
      left: r.left, top: r.top, width: r.width, height: r.height,
      backingWidth: canvas.width, backingHeight: canvas.height,
      viewWidth: document.documentElement.clientWidth,
      viewHeight: document.documentElement.clientHeight,
      dpr: window.devicePixelRatio,
      playArea: window.Module.brickfallPlayArea(),
    };
  });
}

function near(a, b, tolerance) {
  return Math.abs(a - b) <= tolerance;
}

// The canvas fills the viewport, backed by CSS size x devicePixelRatio
// pixels; the play area in it is 960:1600, centred, touching the viewport on
// one axis.
export function checkCanvasFit(m) {
  const problems = [];
  const onePixel = 1 / m.dpr + 0.01;
  if (!near(m.width, m.viewWidth, onePixel) || !near(m.height, m.viewHeight, onePixel)) {
    problems.push(`canvas ${m.width}x${m.height} does not fill ${m.viewWidth}x${m.viewHeight}`);
  }
  const a = m.playArea;
  if (!near(a.width / a.height, LOGICAL_WIDTH / LOGICAL_HEIGHT, 0.01)) {
    problems.push(`play area aspect ${(a.width / a.height).toFixed(4)} is not 0.6`);
  }
  if (!near(a.width, m.viewWidth, onePixel) && !near(a.height, m.viewHeight, onePixel)) {
    problems.push(`play area ${a.width}x${a.height} fills neither side of ${m.viewWidth}x${m.viewHeight}`);
  }
  if (!near(a.left * 2 + a.width, m.viewWidth, 1) || !near(a.top * 2 + a.height, m.viewHeight, 1)) {
    problems.push(`play area not centred: at ${a.left},${a.top}`);
  }
  if (!near(m.backingWidth, m.width * m.dpr, 1) || !near(m.backingHeight, m.height * m.dpr, 1)) {
    problems.push(
      `backing ${m.backingWidth}x${m.backingHeight} is not CSS ${m.width}x${m.height} x ${m.dpr}`,
    );
  }
  if (problems.length) throw new Error(problems.join("; "));
}

// Reads the state until it meets the step's expectations or time runs out;
// the last reason it did not is the error.
async function waitForState(page, step, memory) {
  const deadline = Date.now() + (step.timeout ?? WAIT_STATE_TIMEOUT_MS);
  for (;;) {
    try {
      checkExpectation(await readState(page), step, memory);
      return;
    } catch (error) {
      if (Date.now() > deadline) throw new Error(`still, after ${step.timeout ?? WAIT_STATE_TIMEOUT_MS} ms: ${error.message}`);
    }
    await page.waitForTimeout(POLL_MS);
  }
}

async function pointAt(page, viewport, x, y) {
  const point = await logicalToPage(page, x, y);
  if (viewport.hasTouch) await page.touchscreen.tap(point.x, point.y);
  else await page.mouse.click(point.x, point.y);
}

export const STEPS = {
  // Opens the page and waits for the game's first frame.
  async load({ page, run }) {
    await page.goto(run.server.url);
    await waitForReady(page);
  },

  async reload({ page }) {
    await page.reload();
    await waitForReady(page);
  },

  // {"do": "tap", "x": 480, "y": 800}: a touch on touch viewports, else a
  // click (press and release).
  async tap({ page, viewport }, step) {
    await pointAt(page, viewport, step.x, step.y);
  },

  // {"do": "click", "x": 480, "y": 800}: always the mouse.
  async click({ page }, step) {
    const point = await logicalToPage(page, step.x, step.y);
    await page.mouse.click(point.x, point.y);
  },

  // {"do": "key", "key": "Escape"}
  async key({ page }, step) {
    await page.keyboard.press(step.key);
  },

  // The browser's back button (or the back gesture).
  async "history-back"({ page }) {
    await page.evaluate(() => history.back());
  },

  // {"do": "wait", "ms": 500}
  async wait({ page }, step) {
    await page.waitForTimeout(step.ms);
  },

  // {"do": "frames", "count": 3}: lets the game run that many frames.
  async frames({ page }, step) {
    await waitFrames(page, step.count ?? 2);
  },

  // {"do": "screenshot", "name": "title"} -> test-output/<viewport>-title.png
  async screenshot({ page, viewport, run }, step) {
    await mkdir(run.outputDir, { recursive: true });
    await page.screenshot({ path: join(run.outputDir, `${viewport.name}-${step.name}.png`) });
  },

  // {"do": "expect-not-blank", "minShare": 0.02}
  async "expect-not-blank"({ page }, step) {
    const share = (await lightOf(page, await page.locator("#canvas").screenshot())).litShare;
    const minShare = step.minShare ?? 0.02;
    if (share < minShare) {
      throw new Error(`only ${(share * 100).toFixed(2)}% of the canvas is lit (want ${minShare * 100}%)`);
    }
  },

  async "expect-canvas-fit"({ page }) {
    checkCanvasFit(await measureCanvas(page));
  },

  // No row of the page's screenshot is plain black: the world's backdrop
  // and frame reach every edge of a screen of any shape.
  async "expect-no-black-rows"({ page }) {
    const rows = (await lightOf(page, await page.screenshot())).blackRows;
    if (rows.length) {
      throw new Error(`${rows.length} rows are plain black (first ${rows[0]}, last ${rows.at(-1)})`);
    }
  },

  // {"do": "expect-state", "path": "game.level", "equals": 3}; also "atLeast",
  // "contains", "exists", and "near" (a number or list of numbers) with
  // "tolerance" (default 3). The state is Module.brickfallState(): {ready, saved,
  // files: {<name under /data>: parsed JSON or text}, game: <the game's JSON>}.
  async "expect-state"({ page, memory }, step) {
    checkExpectation(await readState(page), step, memory);
  },

  // {"do": "wait-state", "path": "game.screen", "equals": "room_intro",
  // "timeout": 30000}: as "expect-state", once it holds.
  async "wait-state"({ page, memory }, step) {
    await waitForState(page, step, memory);
  },

  // {"do": "remember", "path": "game.rateMeCount", "as": "visits"}
  async remember({ page, memory }, step) {
    memory[step.as] = lookUp(await readState(page), step.path);
  },

  // {"do": "expect-still", "path": "game.frame", "ms": 500}: the value does
  // not change in that time; "expect-changes" wants it to.
  async "expect-still"({ page }, step) {
    const before = lookUp(await readState(page), step.path);
    await page.waitForTimeout(step.ms ?? 500);
    const after = lookUp(await readState(page), step.path);
    if (describe(before) !== describe(after)) {
      throw new Error(`${describe(step.path)} went from ${describe(before)} to ${describe(after)}`);
    }
  },

  async "expect-changes"({ page }, step) {
    const before = lookUp(await readState(page), step.path);
    await page.waitForTimeout(step.ms ?? 500);
    const after = lookUp(await readState(page), step.path);
    if (describe(before) === describe(after)) {
      throw new Error(`${describe(step.path)} stayed ${describe(before)} for ${step.ms ?? 500} ms`);
    }
  },

  // Waits until every save has been written through to IndexedDB.
  async "wait-saved"({ page }) {
    await page.waitForFunction(() => window.Module.brickfallSyncing === false, null, {
      timeout: WAIT_STATE_TIMEOUT_MS,
    });
  },

  // {"do": "expect-popup", "x": 680, "y": 935, "contains": "id=..."}: a tap
  // there opens a new tab whose address contains that text.
  async "expect-popup"({ page, context, viewport }, step) {
    const opened = context.waitForEvent("page", { timeout: WAIT_STATE_TIMEOUT_MS });
    await pointAt(page, viewport, step.x, step.y);
    const popup = await opened;
    await popup.waitForLoadState();
    const url = popup.url();
    await popup.close();
    if (!url.includes(step.contains)) throw new Error(`the new tab shows ${url}, not ${step.contains}`);
  },

  // Chromium's own verdict on the page as an app to install (manifest,
  // icons, service worker), and the manifest's portrait orientation.
  async "expect-installable"({ page, context }) {
    const session = await context.newCDPSession(page);
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    const manifest = await session.send("Page.getAppManifest");
    await session.detach();
    const problems = installabilityErrors.map((e) => `${e.errorId} ${e.errorArguments.map((a) => a.value).join(" ")}`);
    problems.push(...manifest.errors.map((e) => `manifest: ${e.message}`));
    const parsed = JSON.parse(manifest.data || "{}");
    if (parsed.orientation !== "portrait") problems.push(`orientation is ${parsed.orientation}`);
    if (problems.length) throw new Error(`not installable: ${problems.join("; ")}`);
  },

  // {"do": "write-data", "file": "x.json", "json": {...}}, or "text": "...",
  // or "from": a file beside the scenario: writes a file under /data the way
  // the game does and syncs it to IndexedDB.
  async "write-data"({ page, run }, step) {
    const text = "from" in step ? await readFile(join(run.scenarioDir, step.from), "utf8")
      : "text" in step ? step.text : JSON.stringify(step.json);
    await page.evaluate(
      ({ file, text }) => {
        const Module = window.Module;
        Module.FS.writeFile(`${Module.brickfallDataDir}/${file}`, text);
        const before = Module.brickfallSaved;
        Module.brickfallSave();
        return new Promise((resolve) => {
          const poll = () => (Module.brickfallSaved > before ? resolve() : setTimeout(poll, 20));
          poll();
        });
      },
      { file: step.file, text },
    );
  },

  // The canvas takes every touch: no pinch-zoom, double-tap zoom, text
  // selection, pull-to-refresh or long-press menu.
  async "expect-touch-guards"({ page }) {
    const found = await page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      const style = getComputedStyle(canvas);
      const body = getComputedStyle(document.body);
      const prevented = (type) => {
        const event = new Event(type, { bubbles: true, cancelable: true });
        canvas.dispatchEvent(event);
        return event.defaultPrevented;
      };
      const viewport = document.querySelector('meta[name="viewport"]').content;
      return {
        touchAction: style.touchAction,
        userSelect: style.userSelect || style.webkitUserSelect,
        overscroll: body.overscrollBehaviorY,
        // Zoom stays allowed to the page (an audit's rule); the canvas's
        // touch-action keeps pinches and double taps from zooming it.
        zoomAllowed: !/user-scalable=no|maximum-scale/.test(viewport),
        contextmenu: prevented("contextmenu"),
        selectstart: prevented("selectstart"),
        dblclick: prevented("dblclick"),
      };
    });
    const wanted = { touchAction: "none", userSelect: "none", overscroll: "none", zoomAllowed: true,
      contextmenu: true, selectstart: true, dblclick: true };
    for (const [key, value] of Object.entries(wanted)) {
      if (found[key] !== value) throw new Error(`${key} is ${describe(found[key])}, expected ${describe(value)}`);
    }
  },

  // {"do": "visibility", "hidden": true}: as if the tab were switched away
  // (the runner's HIDDEN_TAB_SCRIPT holds animation frames meanwhile).
  async visibility({ page }, step) {
    await page.evaluate((hidden) => {
      Object.defineProperty(document, "visibilityState", {
        configurable: true,
        get: () => (hidden ? "hidden" : "visible"),
      });
      Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
      document.dispatchEvent(new Event("visibilitychange"));
    }, step.hidden);
  },

  // {"do": "resize", "width": 844, "height": 390}; {"do": "resize", "back": true}
  // returns to the viewport's own size.
  async resize({ page, viewport }, step) {
    await page.setViewportSize(step.back ? viewport.viewport : { width: step.width, height: step.height });
    await waitFrames(page, 3);
  },

  // Turns the viewport a quarter (swaps its sides); twice puts it back.
  async rotate({ page }) {
    const { width, height } = page.viewportSize();
    await page.setViewportSize({ width: height, height: width });
    await waitFrames(page, 3);
  },

  // Waits until the service worker controls the page, so it can play offline.
  async "wait-service-worker"({ page }) {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {
      timeout: 30000,
    });
  },

  // Stops the web server; "online" starts it again.
  async offline({ run }) {
    await run.server.stop();
  },

  async online({ run }) {
    await run.server.start();
  },
};

export async function saveFailureShot(page, run, viewport) {
  try {
    await mkdir(run.outputDir, { recursive: true });
    const path = join(run.outputDir, `${viewport.name}-failure.png`);
    await page.screenshot({ path });
    return path;
  } catch {
    return null;
  }
}

export async function writeReport(run, results) {
  await mkdir(run.outputDir, { recursive: true });
  await writeFile(join(run.outputDir, "browser-test.json"), JSON.stringify(results, null, 2) + "\n");
}
