// What the web benchmarks share: the built page served on loopback and a
// headless Chromium (SwiftShader) to load it. Exits 77, the benchmarks' "not
// measured", when the build, Chromium or playwright-core (web/test, "npm ci")
// is missing.
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const webTest = join(dirname(fileURLToPath(import.meta.url)), "..", "web", "test");
const CHROMIUM = process.env.BRICKFALL_CHROMIUM || "/usr/bin/chromium";
const SKIP = 77;

function skip(name, why) {
  console.error(`${name}: ${why}`);
  process.exit(SKIP);
}

// Serves buildDir, starts Chromium, runs use(browser, url) and closes both.
export async function withBrowser(name, buildDir, use) {
  if (!existsSync(join(buildDir, "index.html"))) skip(name, `no web build in ${buildDir}`);
  if (!existsSync(CHROMIUM)) skip(name, `chromium not installed (${CHROMIUM})`);
  let chromium;
  let StaticServer;
  try {
    ({ chromium } = await import(join(webTest, "node_modules", "playwright-core", "index.mjs")));
    ({ StaticServer } = await import(join(webTest, "static-server.mjs")));
  } catch (error) {
    skip(name, `playwright-core is missing (npm ci in web/test): ${error.message}`);
  }
  const server = new StaticServer(buildDir);
  await server.start();
  const browser = await chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ["--enable-unsafe-swiftshader", "--disable-background-networking", "--no-first-run"],
  });
  try {
    return await use(browser, server.url);
  } finally {
    await browser.close();
    await server.stop();
  }
}
