// Steps that measure what a finger has to hit: every button the game draws
// on the screen as it stands (the game lists them, in its 960x1600 units)
// and the page's own prompt buttons, in CSS pixels of the page. Each must be
// at least 44 pixels each way and 8 pixels from the next.
import { LOGICAL_HEIGHT, LOGICAL_WIDTH } from "./steps.mjs";

const LEAST_PX = 44;
const APART_PX = 8;
// Rounding the play area to whole device pixels moves an edge by less.
const SLACK_PX = 0.01;

async function targetsOnPage(page) {
  return page.evaluate(
    ({ width, height }) => {
      const area = window.Module.brickfallPlayArea();
      const state = window.Module.brickfallState();
      const boxes = (state.game?.targets ?? []).map(([l, t, r, b]) => ({
        what: `game [${l}, ${t}, ${r}, ${b}]`,
        left: area.left + (l / width) * area.width,
        top: area.top + (t / height) * area.height,
        right: area.left + (r / width) * area.width,
        bottom: area.top + (b / height) * area.height,
      }));
      for (const button of document.querySelectorAll("#prompt:not([hidden]) button")) {
        const r = button.getBoundingClientRect();
        if (r.width > 0 && r.height > 0) {
          boxes.push({ what: `page "${button.textContent}"`, left: r.left, top: r.top, right: r.right, bottom: r.bottom });
        }
      }
      return { screen: state.game?.screen, boxes };
    },
    { width: LOGICAL_WIDTH, height: LOGICAL_HEIGHT },
  );
}

function gap(a, b) {
  const across = Math.max(0, b.left - a.right, a.left - b.right);
  const down = Math.max(0, b.top - a.bottom, a.top - b.bottom);
  return Math.max(across, down);
}

const px = (value) => value.toFixed(1);

// What is wrong with the boxes, in words.
export function targetFaults(boxes) {
  const faults = [];
  boxes.forEach((a, i) => {
    const w = a.right - a.left, h = a.bottom - a.top;
    if (w + SLACK_PX < LEAST_PX || h + SLACK_PX < LEAST_PX) faults.push(`${a.what} is ${px(w)} x ${px(h)} px`);
    for (const b of boxes.slice(i + 1)) {
      const g = gap(a, b);
      if (g + SLACK_PX < APART_PX) faults.push(`${a.what} and ${b.what} are ${px(g)} px apart`);
    }
  });
  return faults;
}

export const TARGET_STEPS = {
  // {"do": "expect-finger-targets", "screen": "room_intro"}: the screen's
  // buttons (at least one) are all a finger's size and apart. The report
  // keeps the smallest side and gap measured.
  async "expect-finger-targets"({ page, memory }, step) {
    const { screen, boxes } = await targetsOnPage(page);
    if (step.screen && screen !== step.screen) throw new Error(`on ${screen}, not ${step.screen}`);
    if (!boxes.length) throw new Error(`no buttons listed on ${screen}`);
    const faults = targetFaults(boxes);
    if (faults.length) throw new Error(faults.join("; "));
    const sides = boxes.flatMap((b) => [b.right - b.left, b.bottom - b.top]);
    const gaps = boxes.flatMap((a, i) => boxes.slice(i + 1).map((b) => gap(a, b)));
    memory.targetsMeasured = { screen, smallestSide: Math.min(...sides), smallestGap: Math.min(...gaps, Infinity) };
    console.log(`      ${boxes.length} buttons on ${screen}: smallest ${px(memory.targetsMeasured.smallestSide)} px, ` +
      `closest ${px(memory.targetsMeasured.smallestGap)} px apart`);
  },
};
