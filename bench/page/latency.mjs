// The page's latency from a pointer move to the frame that shows its result, measured in
// headless Chromium with real mouse moves (one every 16 ms, as a person drags), for:
//   - the copy tool's Grid over 10 selected squares, 10 x 10 each: 1,000 copies per event;
//   - the same over 100 squares: 10,000 copies per event;
//   - openclipart's bamboo_01.svg (6,342 objects), one leaf selected, Grid 3 x 3;
//   - openclipart's jacob_leisler_mo_01.svg (one compound path of 20,000 points), Drag with 3
//     copies;
// and the time to open each drawing. Prints p50 and p95 of each, the host's share (its work on
// the event) and the page's (the rest: the answer's way, reading it, drawing, the frame), the
// bytes an answer takes per changed item, and the server's memory after opening the large
// drawings and then a small one.
//   node bench/page/latency.mjs [events]      (after npm ci in tests/page; qvhost built)
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { idle, openPage, screenPoint, startBrowser, startServer } from "../../tests/page/harness.mjs";

const events = Number(process.argv[2] ?? 100);
const openclipart = "/usr/share/openclipart/svg";
const bamboo = `${openclipart}/plants/bamboo_01.svg`;
const leisler = `${openclipart}/recreation/games/cards/jacob_leisler_mo_01.svg`;
const folder = mkdtempSync(path.join(tmpdir(), "qvhost-latency-"));

function squares(count) {
  const file = path.join(folder, `squares-${count}.svg`);
  let rects = "";
  for (let i = 0; i < count; ++i) {
    rects += `<rect x="${20 + (i % 10) * 12}" y="${20 + Math.floor(i / 10) * 12}" width="8" height="8" fill="#c33"/>`;
  }
  writeFileSync(file, `<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">${rects}</svg>`);
  return file;
}

const at = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const median = (values) => at([...values].sort((a, b) => a - b), 0.5);

function rssMiB(pid) {
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  return Number(/VmRSS:\s+(\d+)/.exec(status)[1]) / 1024;
}

const server = await startServer();
const browser = await startBrowser();
const { page } = await openPage(browser.context, server.address);
const api = (route, body, type) =>
  page.evaluate(([r, b, t]) => window.qv.api.call(r, b, t).then(() => true), [route, body, type]);

// Opens a drawing through the page, as a drop would; milliseconds to the frame that shows it.
async function open(file) {
  const text = readFileSync(file, "utf8");
  return page.evaluate(async (svg) => {
    const started = performance.now();
    await window.qv.api.call("/api/open", svg, "image/svg+xml");
    window.qv.fit("artboard");
    const shown = await window.qv.shown();
    return { ms: shown - started, host: window.qv.api.last.host };
  }, text);
}

// A paced drag through `points` (SVG units); the page's figures for its moves.
async function drag(points) {
  await page.evaluate(() => {
    window.qv.latencies.length = 0;
    window.qv.events.length = 0;
  });
  const screen = [];
  for (const p of points) screen.push(await screenPoint(page, p));
  await page.mouse.move(screen[0].x, screen[0].y);
  await page.mouse.down();
  for (const s of screen.slice(1)) {
    await page.mouse.move(s.x, s.y);
    await page.waitForTimeout(16);
  }
  await page.mouse.up();
  await idle(page);
  return page.evaluate(() => ({ latencies: [...window.qv.latencies], events: [...window.qv.events] }));
}

function report(name, { latencies, events: shown }) {
  const sorted = [...latencies].sort((a, b) => a - b);
  const host = median(shown.map((e) => e.host));
  const bytesPerItem = median(shown.filter((e) => e.items > 0).map((e) => e.bytes / e.items));
  console.log(
    `${name}: ${sorted.length} moves, latency p50 ${at(sorted, 0.5).toFixed(1)} ms, p95 ${at(sorted, 0.95).toFixed(1)} ms, ` +
      `max ${sorted.at(-1).toFixed(1)} ms; host ${host.toFixed(1)} ms, page ${(at(sorted, 0.5) - host).toFixed(1)} ms of the median; ` +
      `(host: modules ${median(shown.map((e) => e.action)).toFixed(1)}, answer ${median(shown.map((e) => e.answer)).toFixed(1)}; round trip ${median(shown.map((e) => e.roundTrip)).toFixed(1)}, apply ${median(shown.map((e) => e.apply)).toFixed(1)}, draw ${median(shown.map((e) => e.draw)).toFixed(1)}); ` +
      `${median(shown.map((e) => e.items))} items and ${Math.round(median(shown.map((e) => e.bytes)) / 1024)} KiB per answer, ` +
      `${Math.round(bytesPerItem)} bytes per changed item`,
  );
}

const line = (from, to, n = events) => {
  const points = [from];
  for (let i = 1; i <= n; ++i) points.push([from[0] + ((to[0] - from[0]) * i) / n, from[1] + ((to[1] - from[1]) * i) / n]);
  return points;
};
const copyTool = () => page.locator('#plugin-tools .tool[aria-label="Tessaly1 Tool"]').click().then(() => idle(page));
const selectionTool = () => page.locator('#toolbox .tool[data-tool="objects"]').click();

try {
  const tool = await page.evaluate(() => window.qv.state().tools.find((t) => t.plugin === "QV17_Tessaly1").number);
  for (const [count, name] of [
    [10, "Grid 10 x 10 on 10 squares (1,000 copies per event)"],
    [100, "Grid 10 x 10 on 100 squares (10,000 copies per event)"],
  ]) {
    await open(squares(count));
    await selectionTool();
    await api("/api/select", { tool: "objects", from: [5, 5], to: [150, 150] });
    await copyTool();
    await api("/api/control", { item: 19, value: 0 });
    await api("/api/control", { item: 20, value: 10 });
    await api("/api/control", { item: 21, value: 10 });
    report(name, await drag(line([24, 24], [524, 424])));
    await api("/api/undo", {});
  }

  const opened = await open(bamboo);
  console.log(`open bamboo_01.svg: ${opened.ms.toFixed(0)} ms (host ${opened.host.toFixed(0)} ms)`);
  await selectionTool();
  // One small object near the top of the drawing: a leaf.
  const leaf = await page.evaluate(() => {
    const order = window.qv.scene.paintOrder();
    for (let i = order.length - 1; i >= 0; --i) {
      const b = window.qv.box(order[i]);
      if (b && b.maxX - b.minX < 60 && b.maxX - b.minX > 15) return [(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2];
    }
    return null;
  });
  await api("/api/select", { tool: "objects", point: leaf });
  const selected = await page.evaluate(() => window.qv.state().selection.outlines.length);
  await copyTool();
  await api("/api/control", { item: 19, value: 0 });
  await api("/api/control", { item: 20, value: 3 });
  await api("/api/control", { item: 21, value: 3 });
  report(`bamboo_01.svg, Grid 3 x 3 on ${selected} selected leaf`, await drag(line(leaf, [leaf[0] + 200, leaf[1] + 150])));

  const openedLeisler = await open(leisler);
  console.log(`open jacob_leisler_mo_01.svg: ${openedLeisler.ms.toFixed(0)} ms (host ${openedLeisler.host.toFixed(0)} ms)`);
  await selectionTool();
  await api("/api/select", { tool: "objects", from: [0, 0], to: [790, 1120] });
  await copyTool();
  await api("/api/control", { item: 19, value: 1 });
  await api("/api/control", { item: 38, value: 3 });
  report("jacob_leisler_mo_01.svg, Drag with 3 copies", await drag(line([400, 500], [600, 700])));

  const small = squares(10);
  await open(small);
  const before = rssMiB(server.pid);
  await open(bamboo);
  await open(leisler);
  const large = rssMiB(server.pid);
  await open(small);
  const after = rssMiB(server.pid);
  console.log(
    `server memory: ${before.toFixed(1)} MiB with the small drawing, ${large.toFixed(1)} MiB after the large ones, ` +
      `${after.toFixed(1)} MiB with the small one again (${(((after - before) / before) * 100).toFixed(1)}%)`,
  );
} finally {
  await browser.close();
  await server.stop();
}
