// The page's pixels against the headless reference pictures
// (tests/visual/reference, kept by test_visual's look test): the page is
// started with the headless runner's seed and start-up (`--seed`), stopped at
// the frame the picture shows (`--frames`), and its play area held to the
// picture with the tolerance the desktop window is held to
// (tests/visual/picture_match.hpp; the numbers below are those):
//  - both pictures brought to the smaller of their sizes by averaging;
//  - a pixel differs when the other picture has no pixel at most a pixel
//    from it within CHANNEL_LEVELS in every channel (either way); at most
//    MOST_DIFFERING of them may;
//  - every SQUARE x SQUARE square (every SQUARE_STEP pixels) has each
//    channel's mean within SQUARE_LEVELS: a word cut short or a missing
//    button shows there.
// title_open is the title 60 frames after it opens (frame 181 of a fresh
// run); serve_hint the showcase level (fixtures/showcase-level.dat as
// campaign-1.dat, seed 3) in its fourth frame, the pointer at (480, 1300).
import { mkdir, readFile, writeFile } from "node:fs/promises";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const REFERENCES = join(dirname(fileURLToPath(import.meta.url)), "../../tests/visual/reference");
const TOLERANCE = { CHANNEL_LEVELS: 48, MOST_DIFFERING: 0.025, SQUARE: 16, SQUARE_STEP: 4, SQUARE_LEVELS: 32 };
const RUN_TIMEOUT_MS = 60000;

// Runs in the page: decodes both PNGs and matches them as described above;
// with `cover` ([left, top, right, bottom] in logical units), the shown
// picture has that part painted over first in the colour beside it.
async function matchInPage({ shownPng, referencePng, t, cover }) {
  const decode = async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }), {
      colorSpaceConversion: "none",
      premultiplyAlpha: "none",
    });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    return { width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
  };
  // Each pixel the mean of the area it covers: across first, then down.
  const scaled = (image, width, height) => {
    if (image.width === width && image.height === height) return image;
    const sx = image.width / width, sy = image.height / height;
    const across = new Float64Array(width * image.height * 3);
    for (let x = 0; x < width; ++x) {
      const first = Math.floor(x * sx), last = Math.min(image.width, Math.ceil((x + 1) * sx));
      for (let u = first; u < last; ++u) {
        const w = (Math.min(u + 1, (x + 1) * sx) - Math.max(u, x * sx)) / sx;
        for (let y = 0; y < image.height; ++y)
          for (let c = 0; c < 3; ++c) across[(y * width + x) * 3 + c] += w * image.data[(y * image.width + u) * 4 + c];
      }
    }
    const data = new Uint8ClampedArray(width * height * 4);
    for (let y = 0; y < height; ++y) {
      const first = Math.floor(y * sy), last = Math.min(image.height, Math.ceil((y + 1) * sy));
      for (let x = 0; x < width; ++x)
        for (let c = 0; c < 3; ++c) {
          let sum = 0;
          for (let v = first; v < last; ++v) {
            const w = (Math.min(v + 1, (y + 1) * sy) - Math.max(v, y * sy)) / sy;
            sum += w * across[(v * width + x) * 3 + c];
          }
          data[(y * width + x) * 4 + c] = Math.round(sum);
        }
    }
    return { width, height, data };
  };
  const shownFull = await decode(shownPng), referenceFull = await decode(referencePng);
  if (cover) {
    const sx = shownFull.width / 960, sy = shownFull.height / 1600;
    const [left, top, right, bottom] = cover.map((v, i) => Math.round(v * (i % 2 ? sy : sx)));
    const beside = ((top * shownFull.width) + left - 2) * 4;
    for (let y = top; y < bottom; ++y)
      for (let x = left; x < right; ++x)
        for (let c = 0; c < 3; ++c) shownFull.data[(y * shownFull.width + x) * 4 + c] = shownFull.data[beside + c];
  }
  const width = Math.min(shownFull.width, referenceFull.width);
  const height = Math.min(shownFull.height, referenceFull.height);
  const a = scaled(shownFull, width, height), b = scaled(referenceFull, width, height);
  const unmatched = (p, q) => {
    const out = new Uint8Array(width * height);
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x) {
        const i = (y * width + x) * 4;
        let matched = false;
        for (let v = Math.max(0, y - 1); v <= Math.min(height - 1, y + 1) && !matched; ++v)
          for (let u = Math.max(0, x - 1); u <= Math.min(width - 1, x + 1) && !matched; ++u) {
            const j = (v * width + u) * 4;
            matched = Math.abs(p.data[i] - q.data[j]) <= t.CHANNEL_LEVELS &&
              Math.abs(p.data[i + 1] - q.data[j + 1]) <= t.CHANNEL_LEVELS &&
              Math.abs(p.data[i + 2] - q.data[j + 2]) <= t.CHANNEL_LEVELS;
          }
        out[y * width + x] = matched ? 0 : 1;
      }
    return out;
  };
  const lost = unmatched(b, a), added = unmatched(a, b);
  let differing = 0;
  for (let i = 0; i < lost.length; ++i) differing += lost[i] | added[i];
  const summed = (image) => {
    const w = width + 1, sums = new Float64Array(w * (height + 1) * 3);
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x)
        for (let c = 0; c < 3; ++c)
          sums[((y + 1) * w + x + 1) * 3 + c] = image.data[(y * width + x) * 4 + c] +
            sums[((y + 1) * w + x) * 3 + c] + sums[(y * w + x + 1) * 3 + c] - sums[(y * w + x) * 3 + c];
    return sums;
  };
  const sa = summed(a), sb = summed(b), n = t.SQUARE;
  const mean = (sums, x, y, c) => {
    const s = (u, v) => sums[(v * (width + 1) + u) * 3 + c];
    return (s(x + n, y + n) - s(x, y + n) - s(x + n, y) + s(x, y)) / (n * n);
  };
  let worstSquare = 0, squareX = 0, squareY = 0;
  for (let y = 0; y + n <= height; y += t.SQUARE_STEP)
    for (let x = 0; x + n <= width; x += t.SQUARE_STEP)
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(mean(sa, x, y, c) - mean(sb, x, y, c));
        if (d > worstSquare) [worstSquare, squareX, squareY] = [d, x, y];
      }
  return { width, height, differing: differing / lost.length, worstSquare, squareX, squareY };
}

function describeMatch(m) {
  const t = TOLERANCE;
  return `at ${m.width}x${m.height} ${(m.differing * 100).toFixed(2)}% of the pixels differ ` +
    `(at most ${(t.MOST_DIFFERING * 100).toFixed(1)}%); the ${t.SQUARE}x${t.SQUARE} square at ` +
    `(${m.squareX}, ${m.squareY}) differs by ${m.worstSquare.toFixed(1)} levels (at most ${t.SQUARE_LEVELS})`;
}

function alike(m) {
  return m.differing <= TOLERANCE.MOST_DIFFERING && m.worstSquare <= TOLERANCE.SQUARE_LEVELS;
}

function frameOf(page) {
  return page.evaluate(() => window.Module?.brickfallGame ? window.Module.brickfallState().game.frame : -1);
}

export const PIXEL_STEPS = {
  // {"do": "expect-pixels", "reference": "title_open", "args": ["--seed", "1",
  // "--frames", "241"], "frame": 241, "pointer": [480, 1300]}: opens the page
  // with that command line (the pointer, in logical units, put there before
  // the game's first screen), waits for the run to stop at `frame`, and holds
  // its play area to tests/visual/reference/<reference>.png. "mustCatch":
  // [{"what": "...", "cover": [left, top, right, bottom]}] lists parts that,
  // painted over, must fail the comparison.
  async "expect-pixels"({ page, viewport, run }, step) {
    const query = step.args.map((arg) => `arg=${encodeURIComponent(arg)}`).join("&");
    await page.goto(`${run.server.url}?${query}`);
    await page.waitForFunction(() => window.Module && window.Module.brickfallGame, null, { timeout: RUN_TIMEOUT_MS });
    if (step.pointer) {
      const area = await page.evaluate(() => window.Module.brickfallPlayArea());
      const [x, y] = step.pointer;
      await page.mouse.move(area.left + (x / 960) * area.width, area.top + (y / 1600) * area.height);
    }
    await page.waitForFunction((frame) => window.Module.brickfallState().game.frame >= frame, step.frame, {
      timeout: RUN_TIMEOUT_MS,
      polling: 50,
    });
    const frame = await frameOf(page);
    if (frame !== step.frame) throw new Error(`the run went on to frame ${frame}, past ${step.frame}`);
    // The last frame's present reaches the screen with the next paint.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const area = await page.evaluate(() => window.Module.brickfallPlayArea());
    const shown = await page.screenshot({ clip: { x: area.left, y: area.top, width: area.width, height: area.height } });
    const reference = await readFile(join(REFERENCES, `${step.reference}.png`));
    const pictures = { shownPng: shown.toString("base64"), referencePng: reference.toString("base64"), t: TOLERANCE };
    const match = await page.evaluate(matchInPage, pictures);
    console.log(`    (${viewport.name}) ${step.reference}: ${describeMatch(match)}`);
    await mkdir(run.outputDir, { recursive: true });
    const path = join(run.outputDir, `${viewport.name}-${step.reference}.png`);
    await writeFile(path, shown);
    if (!alike(match)) {
      throw new Error(`the page's ${step.reference} is not the reference's: ${describeMatch(match)}; see ${path}`);
    }
    // And the comparison is no blanket: the same picture with a part
    // painted over (a word, a button) fails it.
    for (const fault of step.mustCatch ?? []) {
      const faulty = await page.evaluate(matchInPage, { ...pictures, cover: fault.cover });
      console.log(`    (${viewport.name}) ${fault.what}: ${describeMatch(faulty)}`);
      if (alike(faulty)) throw new Error(`${fault.what} passes: ${describeMatch(faulty)}`);
    }
  },
};
