// Draws the app icons: the page's (web/icon-192.png, web/icon-512.png and the
// maskable web/icon-maskable-512.png), full squares, and the desktop's
// (packaging/icons/NxN.png, the sizes of the hicolor theme), rounded squares
// on a clear ground: three rows of bricks, a ball and a paddle on the game's
// night-blue. Node only, no packages.
//   node web/tools/draw-icons.mjs [WEB_DIR [DESKTOP_DIR]]
import { mkdirSync, writeFileSync } from "node:fs";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { deflateSync } from "node:zlib";

const SUPERSAMPLE = 4;
// A maskable icon may be cropped to the circle inside its middle 80 %.
const WEB_ICONS = [
  { name: "icon-192.png", size: 192, scale: 1 },
  { name: "icon-512.png", size: 512, scale: 1 },
  { name: "icon-maskable-512.png", size: 512, scale: 0.78 },
];
const DESKTOP_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512];
const DESKTOP_ICONS = DESKTOP_SIZES.map((size) => ({
  name: `${size}x${size}.png`,
  size,
  scale: 1,
  // Small icons keep more of their square: a round corner of a pixel or two
  // reads as a blur.
  corner: size <= 24 ? 0.12 : 0.2,
}));

// Shapes in a 0..1 square; colours are [r, g, b].
const BRICK_ROWS = [
  { y: 0.2, colour: [232, 72, 92] },
  { y: 0.29, colour: [255, 170, 64] },
  { y: 0.38, colour: [80, 200, 140] },
];
const BRICK = { width: 0.17, height: 0.07, gap: 0.02, radius: 0.015, columns: 4 };
const BALL = { x: 0.58, y: 0.6, radius: 0.055, colour: [255, 215, 94] };
const PADDLE = { x: 0.5, y: 0.78, width: 0.34, height: 0.05, colour: [120, 180, 255] };

function roundedRectCoverage(px, py, left, top, width, height, radius) {
  const cx = Math.min(Math.max(px, left + radius), left + width - radius);
  const cy = Math.min(Math.max(py, top + radius), top + height - radius);
  return (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius &&
    px >= left && px <= left + width && py >= top && py <= top + height;
}

function shapeColourAt(x, y) {
  const rowWidth = BRICK.columns * BRICK.width + (BRICK.columns - 1) * BRICK.gap;
  for (const row of BRICK_ROWS) {
    for (let column = 0; column < BRICK.columns; ++column) {
      const left = 0.5 - rowWidth / 2 + column * (BRICK.width + BRICK.gap);
      if (roundedRectCoverage(x, y, left, row.y, BRICK.width, BRICK.height, BRICK.radius)) {
        return row.colour;
      }
    }
  }
  const ballDistance = Math.hypot(x - BALL.x, y - BALL.y);
  if (ballDistance <= BALL.radius) {
    const shine = Math.hypot(x - (BALL.x - 0.02), y - (BALL.y - 0.02)) < BALL.radius * 0.35;
    return shine ? [255, 250, 220] : BALL.colour;
  }
  const paddleLeft = PADDLE.x - PADDLE.width / 2;
  if (roundedRectCoverage(x, y, paddleLeft, PADDLE.y, PADDLE.width, PADDLE.height, PADDLE.height / 2)) {
    return PADDLE.colour;
  }
  return null;
}

function backgroundAt(y) {
  const top = [16, 20, 42];
  const bottom = [34, 24, 72];
  return top.map((channel, i) => channel + (bottom[i] - channel) * y);
}

// An icon with a `corner` radius is a rounded square on a clear ground (RGBA);
// one without fills its square (RGB).
function drawIcon({ size, scale, corner }) {
  const channels = corner ? 4 : 3;
  const pixels = Buffer.alloc(size * size * channels);
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0];
      let covered = 0;
      for (let sy = 0; sy < SUPERSAMPLE; ++sy) {
        for (let sx = 0; sx < SUPERSAMPLE; ++sx) {
          const x = (px + (sx + 0.5) / SUPERSAMPLE) / size;
          const y = (py + (sy + 0.5) / SUPERSAMPLE) / size;
          if (corner && !roundedRectCoverage(x, y, 0, 0, 1, 1, corner)) continue;
          const shape = shapeColourAt(0.5 + (x - 0.5) / scale, 0.5 + (y - 0.5) / scale);
          const colour = shape ?? backgroundAt(y);
          for (let i = 0; i < 3; ++i) sum[i] += colour[i];
          ++covered;
        }
      }
      const offset = (py * size + px) * channels;
      for (let i = 0; i < 3; ++i) {
        pixels[offset + i] = covered ? Math.round(sum[i] / covered) : 0;
      }
      if (corner) pixels[offset + 3] = Math.round((255 * covered) / (SUPERSAMPLE * SUPERSAMPLE));
    }
  }
  return encodePng(size, size, pixels, channels);
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const typeAndData = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(typeAndData));
  return Buffer.concat([length, typeAndData, crc]);
}

function encodePng(width, height, pixels, channels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;  // bits per channel
  header[9] = channels === 4 ? 6 : 2;  // truecolour RGBA or RGB
  const stride = width * channels;
  const rows = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; ++y) {
    rows[y * (stride + 1)] = 0;  // no filter
    pixels.copy(rows, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const webDir = process.argv[2] ?? join(root, "web");
const desktopDir = process.argv[3] ?? join(root, "packaging", "icons");
for (const [dir, icons] of [[webDir, WEB_ICONS], [desktopDir, DESKTOP_ICONS]]) {
  mkdirSync(dir, { recursive: true });
  for (const icon of icons) {
    const file = join(dir, icon.name);
    writeFileSync(file, drawIcon(icon));
    console.log(`wrote ${file}`);
  }
}
