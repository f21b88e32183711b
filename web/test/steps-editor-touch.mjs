// Steps for the editor and My levels under a finger: a brick placed by
// touch lands where it was shown, above the finger; My levels' cards and
// their buttons. Coordinates are in the game's logical 960x1600 space.
import { touch } from "./steps-phone.mjs";
import { LOGICAL_HEIGHT, LOGICAL_WIDTH } from "./steps.mjs";

const BRICK_W = 80;
const BRICK_H = 40;
const FINGER_NUDGE = { x: 8, y: 6 };
const LAND_TIMEOUT_MS = 5000;

async function playArea(page) {
  return page.evaluate(() => window.Module.brickfallPlayArea());
}

async function toPage(page, x, y) {
  const rect = await playArea(page);
  return { x: rect.left + (x / LOGICAL_WIDTH) * rect.width, y: rect.top + (y / LOGICAL_HEIGHT) * rect.height };
}

async function gameState(page) {
  return (await page.evaluate(() => window.Module.brickfallState())).game;
}

function frames(page, count) {
  return page.evaluate(
    (n) =>
      new Promise((resolve) => {
        const next = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
        next(n);
      }),
    count,
  );
}

function cardOf(state, level) {
  const card = (state.myLevels ?? []).find((c) => c.level === level);
  if (!card) throw new Error(`no card for level ${level} in ${JSON.stringify(state.myLevels)}`);
  return card;
}

export const EDITOR_TOUCH_STEPS = {
  // {"do": "touch-place", "x": 500, "y": 700}: a finger goes down on the
  // grid, moves a little and lifts; one brick lands, above the finger and
  // centred on it, not under it.
  async "touch-place"({ page, context }, step) {
    const before = (await gameState(page)).editorBrickSpots.length;
    const finger = { x: step.x + FINGER_NUDGE.x, y: step.y + FINGER_NUDGE.y };
    await touch(context, page, "touchStart", await toPage(page, step.x, step.y));
    await frames(page, 2);
    await touch(context, page, "touchMove", await toPage(page, finger.x, finger.y));
    await frames(page, 2);
    await touch(context, page, "touchEnd", await toPage(page, finger.x, finger.y));
    const deadline = Date.now() + LAND_TIMEOUT_MS;
    let spots;
    do {
      await frames(page, 1);
      spots = (await gameState(page)).editorBrickSpots;
    } while (spots.length === before && Date.now() < deadline);
    if (spots.length !== before + 1) throw new Error(`${spots.length - before} bricks landed, not one`);
    const [x, y] = spots[spots.length - 1];
    const under = finger.x >= x && finger.x < x + BRICK_W && finger.y >= y && finger.y < y + BRICK_H;
    if (under) throw new Error(`the brick at ${x}, ${y} landed under the finger (${finger.x}, ${finger.y})`);
    if (!(y + BRICK_H < finger.y && Math.abs(x + BRICK_W / 2 - finger.x) <= BRICK_W / 2)) {
      throw new Error(`the brick at ${x}, ${y} is not above the finger at ${finger.x}, ${finger.y}`);
    }
  },

  // {"do": "expect-my-level-card", "level": 1, "bricks": 1, "sizePx": 44,
  // "apartPx": 8}: My levels shows the level's card, with its bricks, and
  // its buttons drawn at least that large and that far apart in CSS pixels.
  async "expect-my-level-card"({ page }, step) {
    const card = cardOf(await gameState(page), step.level);
    if ("bricks" in step && card.bricks !== step.bricks) {
      throw new Error(`the card's picture has ${card.bricks} bricks, not ${step.bricks}`);
    }
    const scale = (await playArea(page)).width / LOGICAL_WIDTH;
    const boxes = ["play", "edit", "share"].map((name) => {
      if (!card.buttons[name]) throw new Error(`the card has no "${name}" button`);
      return [name, card.buttons[name].map((v) => v * scale)];
    });
    for (const [name, [l, t, r, b]] of boxes) {
      if (r - l < step.sizePx || b - t < step.sizePx) {
        throw new Error(`"${name}" is ${(r - l).toFixed(1)}x${(b - t).toFixed(1)} px`);
      }
    }
    for (let i = 1; i < boxes.length; ++i) {
      const gap = boxes[i][1][0] - boxes[i - 1][1][2];
      if (gap < step.apartPx) throw new Error(`"${boxes[i - 1][0]}" and "${boxes[i][0]}" are ${gap.toFixed(1)} px apart`);
    }
  },

  // {"do": "tap-card-button", "level": 1, "button": "edit"}: a finger taps
  // that button of the level's card where it is drawn.
  async "tap-card-button"({ page }, step) {
    const [l, t, r, b] = cardOf(await gameState(page), step.level).buttons[step.button];
    const point = await toPage(page, (l + r) / 2, (t + b) / 2);
    await page.touchscreen.tap(point.x, point.y);
  },
};
