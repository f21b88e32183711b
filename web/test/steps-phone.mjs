// Steps for playing on a phone: strokes of a finger (a press held, a swipe),
// the browser's back leaving the page, and the console's levels. Coordinates
// are in the game's logical 960x1600 space, as in steps.mjs.
import { LOGICAL_HEIGHT, LOGICAL_WIDTH } from "./steps.mjs";

const READY_TIMEOUT_MS = 60000;
const MOVE_STEPS = 6;

async function toPage(page, x, y) {
  const rect = await page.evaluate(() => window.Module.brickfallPlayArea());
  return {
    x: rect.left + (x / LOGICAL_WIDTH) * rect.width,
    y: rect.top + (y / LOGICAL_HEIGHT) * rect.height,
  };
}

function nextFrame(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// One finger, through the DevTools protocol (Playwright's touchscreen only
// taps), in one session per page, which keeps the touch from its start.
const sessions = new WeakMap();
export async function touch(context, page, type, point) {
  if (!sessions.has(page)) sessions.set(page, await context.newCDPSession(page));
  await sessions.get(page).send("Input.dispatchTouchEvent", {
    type,
    touchPoints: type === "touchEnd" ? [] : [{ x: point.x, y: point.y }],
  });
}

export const PHONE_STEPS = {
  // {"do": "touch-down", "x": 377, "y": 685}: a finger goes down and stays.
  async "touch-down"({ page, context, memory }, step) {
    memory.finger = await toPage(page, step.x, step.y);
    await touch(context, page, "touchStart", memory.finger);
    await nextFrame(page);
  },

  // {"do": "touch-up"}: the finger down lifts where it is.
  async "touch-up"({ page, context, memory }) {
    await touch(context, page, "touchEnd", memory.finger);
    await nextFrame(page);
  },

  // {"do": "swipe", "x": 480, "y": 900, "dx": -400, "dy": 0}: a finger goes
  // down, moves over a few frames and lifts.
  async swipe({ page, context }, step) {
    const from = await toPage(page, step.x, step.y);
    const to = await toPage(page, step.x + step.dx, step.y + (step.dy ?? 0));
    await touch(context, page, "touchStart", from);
    await nextFrame(page);
    for (let i = 1; i <= MOVE_STEPS; ++i) {
      const point = { x: from.x + ((to.x - from.x) * i) / MOVE_STEPS, y: from.y + ((to.y - from.y) * i) / MOVE_STEPS };
      await touch(context, page, "touchMove", point);
      await nextFrame(page);
    }
    await touch(context, page, "touchEnd", to);
    await nextFrame(page);
  },

  // The browser's back on the title leaves the game's page (for the page
  // before it), and the game opens again afterwards.
  async "expect-back-leaves"({ page, run }) {
    const url = page.url();
    await page.evaluate(() => history.back());
    await page.waitForURL((now) => now.href !== url, { timeout: 10000 });
    await page.goto(run.server.url);
    await page.waitForFunction(() => window.Module && window.Module.brickfallIsReady === true, null, {
      timeout: READY_TIMEOUT_MS,
    });
  },

  // Reloads and reads the console until the title: the game's log lines
  // come at their levels, its "Saving to" line as information, and none of
  // them as a warning or an error on a start that goes well.
  async "expect-console-levels"({ page }) {
    const lines = [];
    // The game's own lines come from its code; the browser's own notes (on
    // deprecated features, its GL driver) are not the game's.
    const listen = (message) => {
      if (message.location().url.includes("brickfall.js")) lines.push({ type: message.type(), text: message.text() });
    };
    page.on("console", listen);
    try {
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.screen === "room_intro", null, {
        timeout: READY_TIMEOUT_MS,
      });
    } finally {
      page.off("console", listen);
    }
    const saving = lines.find((line) => line.text.startsWith("Saving to"));
    if (!saving) throw new Error(`no "Saving to" line among ${JSON.stringify(lines)}`);
    if (saving.type !== "info") throw new Error(`"Saving to" came as console.${saving.type}`);
    const loud = lines.filter((line) => (line.type === "warning" || line.type === "error") &&
      !/deprecated/i.test(line.text));
    if (loud.length) throw new Error(`warnings or errors while starting: ${JSON.stringify(loud)}`);
  },
};

// Records, at every animation frame of a fresh start, whether the page's
// loading screen covers the canvas, its bar, and the game's screen.
const LOADING_PROBE = `(() => {
  const samples = (window.brickfallLoadingSamples = []);
  const sample = () => {
    const loading = document.getElementById("loading");
    if (loading) {
      samples.push({
        at: performance.now(),
        shown: getComputedStyle(loading).display !== "none",
        bar: Number(loading.getAttribute("aria-valuenow")),
        screen: document.body.dataset.screen || "",
        frame: window.Module && window.Module.brickfallGame ? JSON.parse(window.Module.UTF8ToString(
          window.Module._brickfall_state_json(window.Module.brickfallGame))).frame : 0,
      });
    }
    if (!samples.length || samples.at(-1).shown || samples.length < 5) requestAnimationFrame(sample);
  };
  requestAnimationFrame(sample);
})();`;

Object.assign(PHONE_STEPS, {
  // One loading screen from the first byte to the title: it covers the page
  // at every frame until the title is there and goes within a few frames of
  // it, its bar never goes back, and the title comes a few game frames
  // after the game starts, not after a start-up of fixed length.
  async "expect-one-loading-screen"({ page }) {
    await page.addInitScript(LOADING_PROBE);
    await page.reload();
    await page.waitForFunction(
      () => (window.brickfallLoadingSamples || []).some((s) => !s.shown),
      null,
      { timeout: READY_TIMEOUT_MS },
    );
    const samples = await page.evaluate(() => window.brickfallLoadingSamples);
    const firstHidden = samples.findIndex((s) => !s.shown);
    const before = samples.slice(0, firstHidden);
    const uncovered = before.filter((s) => !s.shown);
    if (uncovered.length) throw new Error(`the loading screen was away before the title: ${JSON.stringify(uncovered[0])}`);
    if (samples[firstHidden].screen !== "room_intro") {
      throw new Error(`the loading screen went on ${JSON.stringify(samples[firstHidden].screen)}, not the title`);
    }
    const titleAt = samples.findIndex((s) => s.screen === "room_intro");
    if (firstHidden - titleAt > 4) throw new Error(`the loading screen stayed ${firstHidden - titleAt} frames over the title`);
    for (let i = 1; i < before.length; ++i) {
      if (before[i].bar < before[i - 1].bar) throw new Error(`the bar went back from ${before[i - 1].bar} to ${before[i].bar}`);
    }
    if (before[0].bar > 50) throw new Error(`the bar started at ${before[0].bar} %`);
    if (before.at(-1).bar !== 100) throw new Error(`the bar ended at ${before.at(-1).bar} %`);
    // A slow first frame may be followed by a few frames run to catch up.
    const gameFrames = samples[titleAt].frame;
    if (gameFrames > 30) throw new Error(`the title came after ${gameFrames} game frames`);
  },
});

// The page's own field for the game's prompts (see index.html).
function promptState(page) {
  return page.evaluate(() => {
    const form = document.getElementById("prompt");
    const text = document.getElementById("prompt-text");
    return {
      open: !form.hidden,
      focused: document.activeElement === text,
      value: text.value,
      whole: text.scrollHeight <= text.clientHeight + 2,
      readOnly: text.readOnly,
    };
  });
}

async function waitForPrompt(page, open) {
  await page.waitForFunction((wanted) => !document.getElementById("prompt").hidden === wanted, open, {
    timeout: 30000,
  });
}

Object.assign(PHONE_STEPS, {
  async "grant-clipboard"({ context, run }) {
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: run.server.url });
  },

  // {"do": "expect-prompt-field", "value": "c1"}: the game's prompt is the
  // page's text field, focused (the phone's keyboard comes up), offering it.
  async "expect-prompt-field"({ page }, step) {
    await waitForPrompt(page, true);
    const state = await promptState(page);
    if (!state.focused) throw new Error("the prompt's field does not have the focus");
    if (state.readOnly) throw new Error("the prompt's field cannot be typed into");
    if ("value" in step && state.value !== step.value) throw new Error(`the field offers ${JSON.stringify(state.value)}`);
  },

  // {"do": "prompt-type", "text": "c1"}: types over the field's text, then Enter.
  async "prompt-type"({ page }, step) {
    await page.fill("#prompt-text", "");
    await page.keyboard.type(step.text);
    await page.keyboard.press("Enter");
    await waitForPrompt(page, false);
  },

  // {"do": "prompt-button", "id": "prompt-paste"}: a finger on one of the
  // field's buttons.
  async "prompt-button"({ page }, step) {
    await page.locator(`#${step.id}`).tap();
  },

  // The share panel shows the whole code, read only; Copy puts it on the
  // browser's clipboard. The code is remembered for the steps after.
  async "expect-shared-code"({ page, memory }) {
    await waitForPrompt(page, true);
    const state = await promptState(page);
    if (!/^BF-[A-Za-z0-9_-]+$/.test(state.value)) throw new Error(`the panel shows ${JSON.stringify(state.value)}`);
    if (!state.whole) throw new Error("the code is not shown whole");
    if (!state.readOnly) throw new Error("the shown code can be edited");
    await page.locator("#prompt-copy").tap();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    if (copied !== state.value) throw new Error(`the clipboard holds ${JSON.stringify(copied)}`);
    memory.code = state.value;
    await page.locator("#prompt-ok").tap();
    await waitForPrompt(page, false);
  },

  // Paste reads the browser's clipboard into the field; OK hands it over.
  async "paste-code"({ page, memory }) {
    await page.evaluate((code) => navigator.clipboard.writeText(code), memory.code);
    await page.locator("#prompt-paste").tap();
    await page.waitForFunction((code) => document.getElementById("prompt-text").value === code, memory.code);
    await page.locator("#prompt-ok").tap();
    await waitForPrompt(page, false);
  },

  // Opens the page with the remembered code in its address.
  async "open-code-address"({ page, run, memory }) {
    await page.goto(`${run.server.url}#${memory.code}`);
    await page.waitForFunction(() => window.Module && window.Module.brickfallIsReady === true, null, {
      timeout: READY_TIMEOUT_MS,
    });
  },

  // The address no longer holds a code once the game took it.
  async "expect-address-clean"({ page }) {
    const hash = await page.evaluate(() => location.hash);
    if (hash) throw new Error(`the address still ends ${hash}`);
  },
});
