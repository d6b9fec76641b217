// What the page draws itself: the canvas agrees with the host's PNG export on every demo panel
// and on a fixed sample of real drawings; copies dragged past the artboard show on the
// pasteboard; a page that missed an answer takes the whole scene again instead of drawing a
// wrong one.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { drag, idle, openPage, qvhost, startBrowser, startServer } from "./harness.mjs";

// A pixel differs when one of its channels differs by more than this (of 255): anti-aliasing
// of the two renderers (Skia's and cairo's) stays within it inside shapes and along most edges.
const TOLERANCE = 24;
// At most this share of a drawing's pixels may differ: the edges that the two renderers
// anti-alias differently. A feature drawn wrongly differs over its whole area.
const MAX_SHARE = 0.02;

const resvg = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../../../shared/testdata/resvg");
const openclipart = "/usr/share/openclipart/svg";
// Real files nobody here wrote, one for each thing the page draws: fill rules, strokes with
// joins, caps, dashes and miter limits, opacity, blend modes, transforms, and what the host
// draws for it (gradients, patterns, images, clips, masks, text).
const SAMPLE = [
  `${resvg}/painting/fill-rule/evenodd.svg`,
  `${resvg}/painting/fill-rule/nonzero.svg`,
  `${resvg}/painting/stroke-linejoin/miter-clip.svg`,
  `${resvg}/painting/stroke-linejoin/round.svg`,
  `${resvg}/painting/stroke-linejoin/bevel.svg`,
  `${resvg}/painting/stroke-linecap/round.svg`,
  `${resvg}/painting/stroke-linecap/square.svg`,
  `${resvg}/painting/stroke-dasharray/on-a-circle.svg`,
  `${resvg}/painting/stroke-dasharray/negative-values.svg`,
  `${resvg}/painting/stroke-dasharray/odd-count.svg`,
  `${resvg}/painting/stroke-miterlimit/valid-value.svg`,
  `${resvg}/painting/opacity/50percent.svg`,
  `${resvg}/painting/mix-blend-mode/multiply.svg`,
  `${resvg}/painting/mix-blend-mode/darken.svg`,
  `${resvg}/painting/mix-blend-mode/opacity-on-element.svg`,
  `${resvg}/shapes/path/A.svg`,
  `${resvg}/shapes/path/M-Q.svg`,
  `${resvg}/shapes/rect/rx-attribute-resolving.svg`,
  `${resvg}/structure/transform/rotate.svg`,
  `${resvg}/structure/style/important.svg`,
  `${resvg}/structure/image/preserveAspectRatio=none.svg`,
  `${resvg}/paint-servers/linearGradient/gradientTransform-and-transform.svg`,
  `${resvg}/paint-servers/radialGradient/spreadMethod=pad.svg`,
  `${resvg}/paint-servers/pattern/transform-and-patternTransform.svg`,
  `${resvg}/masking/clipPath/nested-clip-path.svg`,
  `${resvg}/masking/mask/with-opacity-1.svg`,
  `${openclipart}/plants/bamboo_01.svg`,
  `${openclipart}/recreation/games/cards/jacob_leisler_mo_01.svg`,
  `${openclipart}/shapes/stars/star_95pt17step.svg`,
  `${openclipart}/transportation/vehicles/parking_romus_01.svg`,
];

let server;
let browser;
let page;
let problems;

before(async () => {
  server = await startServer();
  browser = await startBrowser();
  ({ page, problems } = await openPage(browser.context, server.address));
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

// Opens SVG text as a drop would, and waits until it is drawn, pictures included.
async function show(svg) {
  await page.evaluate((text) => window.qv.api.call("/api/open", text, "image/svg+xml"), svg);
  await idle(page);
}

test("the canvas draws what the PNG export draws: every demo panel and a sample of real drawings", async () => {
  const gallery = mkdtempSync(path.join(tmpdir(), "qvhost-gallery-"));
  execFileSync(qvhost, ["demo", "--out", gallery], { stdio: "ignore" });
  const panels = readdirSync(gallery)
    .filter((name) => name.endsWith(".svg"))
    .map((name) => path.join(gallery, name));
  assert.ok(panels.length >= 15, `the gallery has its panels (${panels.length})`);
  const rows = [];
  for (const file of [...panels, ...SAMPLE]) {
    await show(readFileSync(file, "utf8"));
    const result = await page.evaluate((tolerance) => window.qv.compareWithExport(tolerance), TOLERANCE);
    rows.push({ file: path.relative(path.dirname(path.dirname(file)), file), ...result });
  }
  // The share per file, for the record (the figure the issue asks for).
  for (const row of rows) console.log(`# ${(row.share * 100).toFixed(2)}% of pixels differ: ${row.file}`);
  const worse = rows.filter((row) => !(row.share <= MAX_SHARE));
  assert.deepEqual(worse.map((row) => `${row.file}: ${(row.share * 100).toFixed(2)}%`), []);
  assert.equal(problems.length, 0, problems.join("\n"));
});

// Connected areas of strong red on the page's canvas, and which of them lie off the artboard.
async function redBlobs() {
  return page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const { width, height } = canvas;
    const data = canvas.getContext("2d").getImageData(0, 0, width, height).data;
    const red = (i) => data[i * 4] > 180 && data[i * 4 + 1] < 90 && data[i * 4 + 2] < 90;
    const seen = new Uint8Array(width * height);
    const ratio = window.devicePixelRatio || 1;
    const v = window.qv.view;
    const blobs = [];
    for (let start = 0; start < width * height; ++start) {
      if (seen[start] || !red(start)) continue;
      let count = 0;
      let sx = 0;
      let sy = 0;
      const stack = [start];
      seen[start] = 1;
      while (stack.length) {
        const at = stack.pop();
        const x = at % width;
        const y = (at - x) / width;
        count++;
        sx += x;
        sy += y;
        for (const next of [at - 1, at + 1, at - width, at + width]) {
          if (next >= 0 && next < width * height && !seen[next] && red(next)) {
            seen[next] = 1;
            stack.push(next);
          }
        }
      }
      const [dx, dy] = v.toDocument(sx / count / ratio, sy / count / ratio);
      blobs.push({ count, outside: dx < 0 || dy < 0 || dx > v.docWidth || dy > v.docHeight });
    }
    return blobs.filter((b) => b.count >= 4);
  });
}

test("a drag toward a corner shows every copy, those on the pasteboard too", async () => {
  await show(
    '<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200"><rect id="r" x="20" y="20" width="10" height="10" fill="#e00"/></svg>',
  );
  await page.evaluate(async () => {
    const { api, state } = window.qv;
    await api.call("/api/select", { tool: "objects", point: [25, 25] });
    const tool = state().tools.find((t) => t.plugin === "QV17_Tessaly1").number;
    await api.call("/api/tool", { number: tool });
    await api.call("/api/control", { item: 19, value: 1 }); // the Drag tool: a row of copies
    await api.call("/api/control", { item: 38, value: 10 });
  });
  await page.locator('#plugin-tools .tool[aria-label="Tessaly1 Tool"]').click();
  await idle(page);
  // Zoomed out first, so that the pointer can go far past the artboard's corner.
  await page.locator("#zoom-out").click();
  await page.locator("#zoom-out").click();
  await idle(page);
  await drag(page, [[25, 25], [200, 140], [420, 300], [600, 420]]);
  const objects = await page.evaluate(() => window.qv.state().document.objects);
  assert.equal(objects, 10, "a row of ten: the square and nine copies");
  await page.locator("#zoom-fit-all").click();
  await idle(page);
  const blobs = await redBlobs();
  assert.equal(blobs.length, 10, `every copy is drawn: ${JSON.stringify(blobs)}`);
  assert.ok(blobs.filter((b) => b.outside).length >= 3, "copies past the artboard show on the pasteboard");
  // Fit shows the artboard alone again: the copies past it are out of view.
  await page.locator("#zoom-fit").click();
  await idle(page);
  assert.ok((await redBlobs()).length < 10);
});

test("a page that missed an answer takes the whole scene again and draws what the host holds", async () => {
  await show(
    '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><rect x="20" y="20" width="40" height="40" fill="#e00"/></svg>',
  );
  const resyncs = await page.evaluate(() => window.qv.api.resyncs);
  // Another tab changes the document: this page misses those answers.
  const other = await browser.context.newPage();
  await other.goto(`${server.address}/`);
  await other.waitForSelector("#status-text[data-ready]");
  await other.evaluate(async () => {
    const { api } = window.qv;
    await api.call(
      "/api/open",
      '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><circle cx="100" cy="100" r="50" fill="#00e"/><rect x="0" y="0" width="30" height="30" fill="#0a0"/></svg>',
      "image/svg+xml",
    );
  });
  await other.close();
  // Its next request's answer does not follow the version it holds.
  await page.evaluate(() => window.qv.api.call("/api/seed", { seed: 5 }));
  await idle(page);
  assert.equal(await page.evaluate(() => window.qv.api.resyncs), resyncs + 1);
  assert.equal(await page.evaluate(() => window.qv.scene.size), 2);
  const { share } = await page.evaluate((t) => window.qv.compareWithExport(t), TOLERANCE);
  assert.ok(share <= MAX_SHARE, `the page draws the host's drawing (${share})`);
});

// Rewrites the next answer to `route` with `change(header, scene)`, as a lost or damaged
// answer would look to the page.
async function damageNextAnswer(route, change) {
  let done = false;
  await page.route(`**${route}`, async (intercepted) => {
    if (done) return intercepted.continue();
    done = true;
    const response = await intercepted.fetch();
    const body = await response.body();
    const length = body.readUInt32LE(4);
    const header = JSON.parse(body.subarray(8, 8 + length).toString());
    const changed = change(header, body.subarray(8 + length));
    let text = JSON.stringify(changed.header);
    text += " ".repeat((4 - (text.length % 4)) % 4);
    const head = Buffer.alloc(8);
    head.write("QVA1");
    head.writeUInt32LE(text.length, 4);
    await intercepted.fulfill({ response, body: Buffer.concat([head, Buffer.from(text), changed.scene]) });
  });
  return () => page.unroute(`**${route}`);
}

test("an answer after a missed version, or one cut short, makes the page take the whole scene", async () => {
  await show(
    '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200"><rect x="20" y="20" width="40" height="40" fill="#e00"/><rect x="100" y="100" width="40" height="40" fill="#00e"/></svg>',
  );
  const cases = [
    ["a version the page never had", (header, scene) => ({ header: { ...header, version: { from: header.version.from + 7, to: header.version.to } }, scene })],
    ["a scene stream cut short", (header, scene) => ({ header, scene: scene.subarray(0, Math.max(0, scene.length - 12)) })],
  ];
  for (const [what, change] of cases) {
    const before = await page.evaluate(() => window.qv.api.resyncs);
    const restore = await damageNextAnswer("/api/select", change);
    await page.evaluate(() => window.qv.api.call("/api/select", { tool: "objects", from: [0, 0], to: [200, 200] }));
    await idle(page);
    await restore();
    assert.equal(await page.evaluate(() => window.qv.api.resyncs), before + 1, what);
    assert.equal(await page.evaluate(() => window.qv.scene.size), 2, what);
    assert.equal(await page.evaluate(() => window.qv.state().selection.outlines.length), 2, what);
    const { share } = await page.evaluate((t) => window.qv.compareWithExport(t), TOLERANCE);
    assert.ok(share <= MAX_SHARE, `${what}: the page draws the host's drawing (${share})`);
  }
});
