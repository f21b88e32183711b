// Draws the app icons (web/icon-192.png, web/icon-512.png and the maskable
// web/icon-maskable-512.png): three rows of bricks, a ball and a paddle on the
// game's night-blue. Node only, no packages.
//   node web/tools/draw-icons.mjs [OUT_DIR]
import { writeFileSync } from "node:fs";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { deflateSync } from "node:zlib";

const SUPERSAMPLE = 4;
// A maskable icon may be cropped to the circle inside its middle 80 %.
const ICONS = [
  { name: "icon-192.png", size: 192, scale: 1 },
  { name: "icon-512.png", size: 512, scale: 1 },
  { name: "icon-maskable-512.png", size: 512, scale: 0.78 },
];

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

function drawIcon(size, scale) {
  const pixels = Buffer.alloc(size * size * 3);
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < SUPERSAMPLE; ++sy) {
        for (let sx = 0; sx < SUPERSAMPLE; ++sx) {
          const x = (px + (sx + 0.5) / SUPERSAMPLE) / size;
          const y = (py + (sy + 0.5) / SUPERSAMPLE) / size;
          const shape = shapeColourAt(0.5 + (x - 0.5) / scale, 0.5 + (y - 0.5) / scale);
          const colour = shape ?? backgroundAt(y);
          for (let i = 0; i < 3; ++i) sum[i] += colour[i];
        }
      }
      const offset = (py * size + px) * 3;
      for (let i = 0; i < 3; ++i) {
        pixels[offset + i] = Math.round(sum[i] / (SUPERSAMPLE * SUPERSAMPLE));
      }
    }
  }
  return encodePng(size, size, pixels);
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

function encodePng(width, height, rgb) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // truecolour RGB
  const rows = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; ++y) {
    rows[y * (width * 3 + 1)] = 0;  // no filter
    rgb.copy(rows, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const outDir = process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), "..");
for (const { name, size, scale } of ICONS) {
  const file = join(outDir, name);
  writeFileSync(file, drawIcon(size, scale));
  console.log(`wrote ${file}`);
}
