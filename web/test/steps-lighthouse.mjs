// An outside audit of the page: Lighthouse (pinned in package.json) with its
// phone settings, on the page as the static server hosts it, in Debian's
// chromium. Accessibility, best practices and SEO only (performance
// needs throttled runs that take minutes on two cores and says nothing about
// the page's own faults); each category must reach its floor.
import { mkdir, writeFile } from "node:fs/promises";
import { join } from "node:path";

export const LIGHTHOUSE_FLOORS = { accessibility: 0.95, "best-practices": 1, seo: 1 };

// Chromium on SwiftShader, with none of its own traffic: every run of it in
// the browser test starts with these.
export const QUIET_CHROMIUM_FLAGS = [
  "--enable-unsafe-swiftshader",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--disable-quic",
  "--no-first-run",
];

const LIGHTHOUSE_CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", ...QUIET_CHROMIUM_FLAGS];

// Returns the problems found: one line per category below its floor, with
// the audits that cost it points.
export async function auditWithLighthouse({ url, chromium, outputDir }) {
  const { default: lighthouse } = await import("lighthouse");
  const chromeLauncher = await import("chrome-launcher");
  const chrome = await chromeLauncher.launch({ chromePath: chromium, chromeFlags: LIGHTHOUSE_CHROMIUM_FLAGS });
  let result;
  try {
    result = await lighthouse(
      url,
      { port: chrome.port, output: "json", logLevel: "error" },
      {
        extends: "lighthouse:default",
        settings: {
          onlyCategories: Object.keys(LIGHTHOUSE_FLOORS),
          formFactor: "mobile",  // and the default config's phone screen and throttling
        },
      },
    );
  } finally {
    await chrome.kill();
  }
  await mkdir(outputDir, { recursive: true });
  await writeFile(join(outputDir, "lighthouse.json"), result.report);
  const { categories, audits } = result.lhr;
  const problems = [];
  for (const [id, floor] of Object.entries(LIGHTHOUSE_FLOORS)) {
    const category = categories[id];
    const score = category?.score ?? 0;
    console.log(`  [lighthouse] ${id}: ${score.toFixed(2)} (at least ${floor})`);
    if (score >= floor) continue;
    const lost = (category?.auditRefs ?? [])
      .filter((ref) => ref.weight > 0 && audits[ref.id]?.score !== null && audits[ref.id]?.score < 1)
      .map((ref) => `${ref.id}: ${audits[ref.id].title}`);
    problems.push(`${id} ${score.toFixed(2)} is below ${floor}: ${lost.join("; ") || "no audit named"}`);
  }
  return problems;
}
