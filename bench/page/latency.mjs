// The page's latency from a pointer move to the page showing its result, measured in the
// browser: a 100-event drag with the copy tool's Grid making 1,000 copies per event (10
// selected squares, 10 x 10 each). Prints p50 and p95 over every move (moves that arrive while
// the host is busy are coalesced; each counts until the result that includes it is shown).
//   node bench/page/latency.mjs [events]      (after npm ci in tests/page; qvhost built)
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { drag, idle, openPage, startBrowser, startServer } from "../../tests/page/harness.mjs";

const events = Number(process.argv[2] ?? 100);
const folder = mkdtempSync(path.join(tmpdir(), "qvhost-latency-"));
const drawing = path.join(folder, "squares.svg");
let squares = "";
for (let i = 0; i < 10; ++i) squares += `<rect x="${20 + i * 12}" y="20" width="8" height="8" fill="#c33"/>`;
writeFileSync(drawing, `<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">${squares}</svg>`);

const server = await startServer(["--open", drawing]);
const browser = await startBrowser();
try {
  const { page } = await openPage(browser.context, server.address);
  await drag(page, [[5, 5], [200, 40]]); // a marquee over the ten squares
  await page.locator('#plugin-tools .tool[aria-label="Tessaly1 Tool"]').click();
  await idle(page);
  const points = [[24, 24]];
  for (let i = 1; i <= events; ++i) points.push([24 + (i * 500) / events, 24 + (i * 400) / events]);
  await page.evaluate(() => (window.qv.latencies.length = 0));
  const started = Date.now();
  await drag(page, points);
  const seconds = (Date.now() - started) / 1000;
  const latencies = (await page.evaluate(() => window.qv.latencies)).sort((a, b) => a - b);
  const { objects } = await page.evaluate(() => window.qv.state().document);
  const at = (q) => latencies[Math.min(latencies.length - 1, Math.floor(q * latencies.length))];
  console.log(`${latencies.length} moves, ${objects} objects at the end, ${seconds.toFixed(1)} s in all`);
  console.log(`latency p50 ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms, max ${latencies.at(-1).toFixed(1)} ms`);
} finally {
  await browser.close();
  await server.stop();
}
