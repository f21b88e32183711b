// A tiny static file server for the browser test: serves the page's folder on
// 127.0.0.1 as a static host would, with the MIME types the page needs
// (application/wasm matters: without it the browser cannot stream-compile the
// game) and the folder's compressed copies. It can be stopped
// and started again on the same port, to play "offline".
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";

const MIME_TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ttf": "font/ttf",
  ".ogg": "audio/ogg",
  ".wav": "audio/wav",
  ".txt": "text/plain; charset=utf-8",
};

async function resolveFile(root, urlPath) {
  const relative = normalize(decodeURIComponent(urlPath)).replace(/^([/\\])+/, "");
  let file = join(root, relative);
  if (file !== root && !file.startsWith(root + sep)) return null;
  try {
    if ((await stat(file)).isDirectory()) file = join(file, "index.html");
    return file;
  } catch {
    return null;
  }
}

// A file's compressed copy beside it (FILE.br, FILE.gz), sent as a static
// host sends it when the browser accepts that encoding.
const ENCODINGS = [
  { name: "br", suffix: ".br" },
  { name: "gzip", suffix: ".gz" },
];

async function readWithEncoding(file, accepted) {
  for (const encoding of ENCODINGS) {
    if (!accepted.includes(encoding.name)) continue;
    try {
      return { body: await readFile(file + encoding.suffix), encoding: encoding.name };
    } catch {
      // no such copy: try the next one
    }
  }
  return { body: await readFile(file), encoding: null };
}

async function handle(root, request, response) {
  const url = new URL(request.url, "http://127.0.0.1");
  const file = await resolveFile(root, url.pathname);
  let found = null;
  try {
    found = file && (await readWithEncoding(file, request.headers["accept-encoding"] ?? ""));
  } catch {
    found = null;
  }
  if (!found) {
    response.writeHead(404, { "Content-Type": "text/plain" });
    response.end("not found\n");
    return;
  }
  const { body, encoding } = found;
  response.writeHead(200, {
    "Content-Type": MIME_TYPES[extname(file)] ?? "application/octet-stream",
    "Content-Length": body.length,
    "Cache-Control": "no-cache",
    Vary: "Accept-Encoding",
    ...(encoding ? { "Content-Encoding": encoding } : {}),
  });
  response.end(request.method === "HEAD" ? undefined : body);
}

export class StaticServer {
  constructor(root) {
    this.root = normalize(root).replace(/[/\\]+$/, "");
    this.port = 0;
    this.server = null;
  }

  get url() {
    return `http://127.0.0.1:${this.port}/`;
  }

  start() {
    this.server = createServer((request, response) => {
      handle(this.root, request, response).catch(() => {
        response.writeHead(500);
        response.end();
      });
    });
    return new Promise((resolve, reject) => {
      this.server.once("error", reject);
      this.server.listen(this.port, "127.0.0.1", () => {
        this.port = this.server.address().port;
        resolve();
      });
    });
  }

  stop() {
    if (!this.server) return Promise.resolve();
    const server = this.server;
    this.server = null;
    return new Promise((resolve) => {
      server.close(() => resolve());
      server.closeAllConnections();
    });
  }
}
