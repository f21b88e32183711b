// Steps for the minutes around the ball: how lit the window's margins are,
// to see that a panel's veil reaches past the play area.
const MARGIN_INSET_PX = 4;

// The mean brightness (0-255) of the band of the page above the play area,
// read from a screenshot as steps.mjs reads light.
async function marginLight(page) {
  const area = await page.evaluate(() => window.Module.brickfallPlayArea());
  if (area.top < 2 * MARGIN_INSET_PX + 1) throw new Error(`no margin above the play area (top ${area.top})`);
  const png = await page.screenshot();
  return page.evaluate(
    async ({ base64, top, inset }) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      const scale = bitmap.width / window.innerWidth;
      const from = Math.round(inset * scale);
      const to = Math.floor((top - inset) * scale);
      const { data } = context.getImageData(0, from, bitmap.width, to - from);
      let sum = 0;
      for (let i = 0; i < data.length; i += 4) sum += (data[i] + data[i + 1] + data[i + 2]) / 3;
      return sum / (data.length / 4);
    },
    { base64: png.toString("base64"), top: area.top, inset: MARGIN_INSET_PX },
  );
}

function readNumber(state, path) {
  return String(path).split(".").reduce((value, key) => (value == null ? undefined : value[key]), state);
}

export const LEVEL_END_STEPS = {
  // {"do": "expect-near-remembered", "path": "game.batX", "as": "batX",
  // "tolerance": 2}: within that much of what was remembered. (A bat
  // resting on a pointer between two whole units steps across it a unit at
  // a time, frame after frame.)
  async "expect-near-remembered"({ page, memory }, step) {
    if (!(step.as in memory)) throw new Error(`nothing remembered as "${step.as}"`);
    const value = readNumber(await page.evaluate(() => window.Module.brickfallState()), step.path);
    const tolerance = step.tolerance ?? 2;
    if (!(typeof value === "number" && Math.abs(value - memory[step.as]) <= tolerance)) {
      throw new Error(`${step.path} is ${value}, not within ${tolerance} of ${memory[step.as]}`);
    }
  },

  // {"do": "remember-margin-light", "as": "lit"}
  async "remember-margin-light"({ page, memory }, step) {
    memory[step.as] = await marginLight(page);
  },

  // {"do": "expect-margin-dimmed", "than": "lit", "below": 0.7}: the margin
  // above the play area is now at most that share as bright as remembered.
  async "expect-margin-dimmed"({ page, memory }, step) {
    if (!(step.than in memory)) throw new Error(`nothing remembered as "${step.than}"`);
    const before = memory[step.than];
    const now = await marginLight(page);
    const share = step.below ?? 0.7;
    if (!(before > 8)) throw new Error(`the margin was dark already (${before.toFixed(1)})`);
    if (!(now <= before * share)) {
      throw new Error(`the margin went from ${before.toFixed(1)} to ${now.toFixed(1)}, not below ${share} of it`);
    }
  },
};
