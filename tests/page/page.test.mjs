// The page as a person uses it: select, pick the copy tool, set its palette, drag with the
// mouse (Shift held for part of it), undo, direct-select points and drag them with the
// point-drag tool, download the SVG and open it again. Each step is checked in the document
// the server holds (through its API) and, for the drawing, in what the page shows.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { click, documentJson, drag, fixture, idle, openPage, startBrowser, startServer } from "./harness.mjs";

let server;
let browser;
let page;
let problems;

before(async () => {
  server = await startServer(["--open", fixture("shapes.svg")]);
  browser = await startBrowser();
  ({ page, problems } = await openPage(browser.context, server.address));
});

after(async () => {
  await browser?.close();
  assert.equal(await server?.stop(), 0, "the server stops cleanly on SIGTERM");
});

const artOf = (doc) => doc.layers.flatMap((layer) => layer.art);
const byId = (doc, id) => artOf(doc).find((art) => art.id === id);
const state = () => page.evaluate(() => window.qv.state());
const toolButton = (name) => page.locator(`#plugin-tools .tool[aria-label="${name}"]`);
const paletteControl = (item) => page.locator(`#palette [data-item="${item}"]`);

// The red square's corners in SVG units, and its anchors in document units (v up, height 300).
const RED_CENTER = [60, 60];

test("the toolbox shows each plug-in tool with its icon and tooltip", async () => {
  const buttons = page.locator("#plugin-tools .tool");
  assert.equal(await buttons.count(), 2);
  for (const name of ["Tessaly1 Tool", "Pivora"]) {
    const button = toolButton(name);
    assert.ok((await button.getAttribute("title")).length > 0);
    const loaded = await button.locator("img").evaluate(async (img) => {
      await img.decode();
      return img.naturalWidth > 0;
    });
    assert.ok(loaded, `${name} shows its icon`);
  }
});

test("a click selects the art under it, Shift-click adds, a click on nothing clears", async () => {
  await page.locator('#toolbox .tool[data-tool="objects"]').click();
  await click(page, RED_CENTER);
  assert.deepEqual(
    artOf(await documentJson(page)).filter((a) => a.selected).map((a) => a.id),
    ["red"],
  );
  await click(page, [230, 75], ["Shift"]);
  assert.equal((await state()).selection.outlines.length, 2);
  await click(page, [350, 250]);
  assert.equal((await state()).selection.outlines.length, 0);
  // A marquee over the red square and nothing else.
  await drag(page, [[20, 20], [50, 50], [90, 90]]);
  assert.deepEqual(
    artOf(await documentJson(page)).filter((a) => a.selected).map((a) => a.id),
    ["red"],
  );
});

test("a Grid drag with the copy tool makes the palette's copies, and undo takes them back", async () => {
  await toolButton("Tessaly1 Tool").click();
  await idle(page);
  assert.match(await page.locator("#palette-title").textContent(), /GRID/);
  // Another tool first, so that the palette's section switching shows, then Grid again.
  await paletteControl(19).selectOption({ label: " Tessaly1 - Spiral plug-in" });
  await idle(page);
  assert.match(await page.locator("#palette-title").textContent(), /SPIRAL/);
  assert.equal(await paletteControl(19).getAttribute("title"), " Tessaly1 - Spiral plug-in",
    "a popup's whole entry shows on hover");
  assert.equal(await paletteControl(20).count(), 0, "the Grid's counts are hidden for Spiral");
  await paletteControl(19).selectOption({ label: " Tessaly1 - Grid plug-in" });
  await idle(page);
  await paletteControl(20).fill("3");
  await paletteControl(20).press("Enter");
  await paletteControl(21).fill("2");
  await paletteControl(21).press("Enter");
  await idle(page);
  const palette = (await state()).palette.items;
  assert.equal(palette.find((i) => i.id === 20).value, 3);
  assert.equal(palette.find((i) => i.id === 21).value, 2);

  const before = await documentJson(page);
  const shotBefore = await page.locator("#stage").screenshot();
  // Shift held for one move adds a row (the tool's own key), so the grid ends 3 x 3.
  await drag(page, [RED_CENTER, [90, 80], [130, 100], [170, 120], [200, 140]], {
    keys: ["Shift"],
    keysFrom: 2,
    keysTo: 2,
  });
  const after = await documentJson(page);
  const copies = artOf(after).length - artOf(before).length;
  assert.equal(copies, 3 * 3 - 1, "a 3 x 3 grid from the original");
  // The copies are the red square's size, spread to the right of and below it (v down in SVG).
  const red = byId(before, "red");
  const added = artOf(after).filter((a) => a.id !== "red" && a.type === "path" && a.style.fill.color.red > 0.5);
  assert.equal(added.length, copies);
  for (const art of added) {
    const xs = art.segments.map((s) => s.p[0]);
    assert.ok(Math.abs(Math.max(...xs) - Math.min(...xs) - 40) < 0.01, "same width");
    assert.ok(Math.min(...xs) >= red.segments[0].p[0] - 0.01, "to the right");
  }
  assert.equal((await state()).document.undo, 1, "the whole drag is one undo step");
  const shotAfter = await page.locator("#stage").screenshot();
  assert.notDeepEqual(shotAfter, shotBefore, "the artboard shows the copies");

  await page.keyboard.press("Control+z");
  await idle(page);
  assert.deepEqual(await documentJson(page), before);
  await page.keyboard.press("Control+Shift+z");
  await idle(page);
  assert.deepEqual(await documentJson(page), after, "redo brings the copies back exactly");
  await page.locator("#undo").click();
  await idle(page);
  assert.deepEqual(await documentJson(page), before);
});

test("an option's text selected while the answer to another option's change comes in is replaced by what is typed", async () => {
  // Hold the answer to the first change until the second option's text is selected.
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.route("**/api/control", async (route) => {
    await held;
    await route.continue();
  });
  try {
    await paletteControl(20).fill("4");
    await paletteControl(20).press("Enter");
    await paletteControl(21).selectText();
    release();
    await idle(page);
    await page.keyboard.type("5");
    await page.keyboard.press("Enter");
    await idle(page);
    const values = (await state()).palette.items.filter((i) => i.id === 20 || i.id === 21).map((i) => i.value);
    assert.deepEqual(values, [4, 5]);
    // A value the host clamps shows as clamped once committed.
    await paletteControl(21).fill("100000");
    await paletteControl(21).press("Enter");
    await idle(page);
    const clamped = (await state()).palette.items.find((i) => i.id === 21);
    assert.ok(clamped.value < 100000, "the host clamps the count");
    assert.equal(await paletteControl(21).inputValue(), clamped.value.toFixed(clamped.precision));
  } finally {
    release();
    await page.unroute("**/api/control");
  }
});

test("two anchors picked with direct selection move with the point-drag tool", async () => {
  await page.locator('#toolbox .tool[data-tool="objects"]').click();
  await click(page, [100, 160]); // on the zigzag's line
  await page.keyboard.press("a");
  await click(page, [100, 160]);
  await click(page, [160, 200], ["Shift"]);
  const anchors = (await state()).selection.anchors;
  assert.deepEqual(anchors.map((a) => a[2]), [false, true, true, false]);

  const before = byId(await documentJson(page), "zigzag");
  await toolButton("Pivora").click();
  await idle(page);
  await paletteControl(12).selectOption({ label: " Anchor points add (cursor)" });
  await idle(page);
  await drag(page, [[130, 180], [140, 175], [150, 170]]);
  const after = byId(await documentJson(page), "zigzag");
  const moved = after.segments.map((s, i) => [s.p[0] - before.segments[i].p[0], s.p[1] - before.segments[i].p[1]]);
  for (const i of [0, 3]) assert.deepEqual(moved[i], [0, 0], `anchor ${i} stays`);
  // By the drag vector: (20, -10) in SVG units is (20, 10) with v up; the pointer's pixels
  // round it a little.
  for (const i of [1, 2]) {
    assert.ok(Math.hypot(moved[i][0] - 20, moved[i][1] - 10) < 1, `anchor ${i} moves by the drag: ${moved[i]}`);
  }
  assert.equal(problems.length, 0, problems.join("\n"));
});

test("the SVG downloaded from the page opens again as the same drawing", async () => {
  const folder = mkdtempSync(path.join(tmpdir(), "qvhost-download-"));
  const [download] = await Promise.all([page.waitForEvent("download"), page.locator("#download-svg").click()]);
  const file = path.join(folder, download.suggestedFilename());
  await download.saveAs(file);
  const svg = readFileSync(file, "utf8");
  assert.match(svg, /<svg /);
  const before = await documentJson(page);

  // Something else first, so that opening visibly replaces it.
  const other = path.join(folder, "other.svg");
  writeFileSync(other, '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="10" height="10"/></svg>');
  await page.locator("#open-file").setInputFiles(other);
  await idle(page);
  assert.equal((await state()).document.width, 100);

  await page.locator("#open-file").setInputFiles(file);
  await idle(page);
  const reopened = await documentJson(page);
  assert.equal(artOf(reopened).length, artOf(before).length);
  assert.deepEqual(byId(reopened, "zigzag").segments.map((s) => s.p), byId(before, "zigzag").segments.map((s) => s.p));
});

test("what the server refuses is shown as an alert and changes nothing", async () => {
  const before = await documentJson(page);
  const broken = path.join(mkdtempSync(path.join(tmpdir(), "qvhost-broken-")), "broken.svg");
  writeFileSync(broken, "<svg><rect></svg");
  await page.locator("#open-file").setInputFiles(broken);
  await idle(page);
  assert.match(await page.locator("#alerts .alert.error").last().textContent(), /line|XML|svg/i);
  assert.deepEqual(await documentJson(page), before);
  // The about box of a module, from the About menu.
  await page.locator("#about").selectOption({ index: 1 });
  await idle(page);
  assert.ok((await page.locator("#alerts .alert.about").count()) >= 1);
});
