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
async function touch(context, page, type, point) {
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
    const listen = (message) => lines.push({ type: message.type(), text: message.text() });
    page.on("console", listen);
    try {
      await page.reload();
      await page.waitForFunction(
        () => window.Module && window.Module.brickfallState().game?.screen === "room_intro",
        null,
        { timeout: READY_TIMEOUT_MS },
      );
    } finally {
      page.off("console", listen);
    }
    const saving = lines.find((line) => line.text.startsWith("Saving to"));
    if (!saving) throw new Error(`no "Saving to" line among ${JSON.stringify(lines)}`);
    if (saving.type !== "info") throw new Error(`"Saving to" came as console.${saving.type}`);
    // The browser's own notes on deprecated features are not the game's.
    const loud = lines.filter((line) => (line.type === "warning" || line.type === "error") &&
      !/deprecated/i.test(line.text));
    if (loud.length) throw new Error(`warnings or errors while starting: ${JSON.stringify(loud)}`);
  },
};
