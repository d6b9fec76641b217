// A page a person can trust: a drag is never left open (a tool key, the window losing the
// focus, a reload), Escape takes a drag back, keys typed in a field stay there, a drag that
// makes nothing and a drawing opened with warnings say so, notices fade, and a lost server is
// one notice that goes once it answers again. Each checked in the document the server holds.
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { click, documentJson, fixture, idle, openPage, screenPoint, startBrowser, startServer } from "./harness.mjs";

let server;
let browser;
let page;

before(async () => {
  server = await startServer(["--open", fixture("shapes.svg")]);
  browser = await startBrowser();
  ({ page } = await openPage(browser.context, server.address));
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

const RED_CENTER = [60, 60];
const state = () => page.evaluate(() => window.qv.state());
const objects = async () => (await state()).document.objects;

// The fixture drawing opened again, whatever an earlier test left.
async function openShapes() {
  await page.locator("#open-file").setInputFiles(fixture("shapes.svg"));
  await idle(page);
}

// The copy tool chosen with the red square selected.
async function copyToolOnRed() {
  await page.locator('#toolbox .tool[data-tool="objects"]').click();
  await click(page, RED_CENTER);
  await page.locator('#plugin-tools .tool[aria-label="Tessaly1 Tool"]').click();
  await idle(page);
}

// Presses on the red square and moves away with the button held; the drag is left open.
async function pressAndMove() {
  const from = await screenPoint(page, RED_CENTER);
  const to = await screenPoint(page, [200, 200]);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move((from.x + to.x) / 2, (from.y + to.y) / 2);
  await page.mouse.move(to.x, to.y);
  await idle(page);
}

test("a drag left open by a tool key, the window losing the focus or a reload is ended and kept", async () => {
  // Each ends the drag while the button is still held (its release never reaches the page).
  const ends = {
    "the V key": () => page.keyboard.press("v"),
    "the window losing the focus": () => page.evaluate(() => window.dispatchEvent(new Event("blur"))),
    "a reload": async () => {
      await page.reload();
      await page.waitForSelector("#status-text[data-ready]");
    },
  };
  for (const [how, end] of Object.entries(ends)) {
    await copyToolOnRed();
    const before = await state();
    await pressAndMove();
    assert.ok((await objects()) > before.document.objects, `${how}: the drag made copies`);
    await end();
    await idle(page);
    const after = await state();
    await page.mouse.up();
    await idle(page);
    assert.equal(after.document.dragging, false, `${how}: no drag is left open`);
    assert.equal(after.document.undo, before.document.undo + 1, `${how}: the drag is one undo step`);
    // The page acts again: undo takes the copies back.
    await page.locator("#undo").click();
    await idle(page);
    assert.equal(await objects(), before.document.objects, `${how}: undo works after it`);
  }
});

test("Escape takes a drag back: the document as it was and no undo step", async () => {
  await copyToolOnRed();
  const before = await documentJson(page);
  const { undo } = (await state()).document;
  await pressAndMove();
  await page.keyboard.press("Escape");
  await page.mouse.up();
  await idle(page);
  assert.deepEqual(await documentJson(page), before);
  assert.equal((await state()).document.undo, undo);
  assert.equal((await state()).document.dragging, false);
});

test("keys typed in a field stay in the field, and greyed-out commands do nothing", async () => {
  await copyToolOnRed();
  await pressAndMove();
  await page.mouse.up();
  await idle(page);
  const { undo, objects: count } = (await state()).document;
  assert.ok(undo > 0);
  const seed = page.locator("#seed");
  await seed.click();
  await seed.press("End");
  await seed.type("7");
  await seed.press("Control+z");
  await idle(page);
  assert.equal((await state()).document.undo, undo, "Ctrl+Z in a field does not undo the drawing");
  assert.equal(await objects(), count);
  await seed.press("Escape");
  await page.locator("#viewport").focus();
  const alerts = await page.locator("#alerts .alert").count();
  assert.equal((await state()).document.redo, 0);
  await page.keyboard.press("Control+Shift+z");
  await idle(page);
  assert.equal(await page.locator("#alerts .alert").count(), alerts, "no 'nothing to redo' alert");
  await page.keyboard.press("Control+a");
  const selected = await page.evaluate(() => String(window.getSelection()));
  assert.equal(selected, "", "Ctrl+A does not select the page's own text");
});

test("a drag that makes nothing and a drawing opened with warnings say so, and notices fade", async () => {
  await page.locator('#toolbox .tool[data-tool="objects"]').click();
  await click(page, [350, 250]); // nothing selected
  await page.locator('#plugin-tools .tool[aria-label="Tessaly1 Tool"]').click();
  await idle(page);
  await pressAndMove();
  await page.mouse.up();
  await idle(page);
  const notice = page.locator("#alerts .alert.notice", { hasText: "nothing is selected" });
  assert.equal(await notice.count(), 1);

  const file = path.join(mkdtempSync(path.join(tmpdir(), "qvhost-warned-")), "warned.svg");
  writeFileSync(file, `<svg xmlns="http://www.w3.org/2000/svg" width="400.123456" height="300">
    <rect width="0" height="10"/><rect id="kept" width="10" height="10"/></svg>`);
  await page.locator("#open-file").setInputFiles(file);
  await idle(page);
  assert.equal(await page.locator("#alerts .alert.notice", { hasText: "opened with 1 warning" }).count(), 1);
  assert.match(await page.locator("#status-text").textContent(), /400\.12 × 300 pt/);
  // Notices go by themselves (after some seconds, not at once).
  await page.waitForFunction(() => !document.querySelector("#alerts .alert.notice"), null, { timeout: 20000 });
});

test("a lost server is one notice, not an alert per event, and it goes when the server is back", async () => {
  let own = await startServer(["--open", fixture("shapes.svg")]);
  const port = new URL(own.address).port;
  const context = browser.context;
  const second = await context.newPage();
  await second.goto(`${own.address}/`);
  await second.waitForSelector("#status-text[data-ready]");
  await own.stop();
  const box = await second.locator("#stage").boundingBox();
  await second.mouse.click(box.x + 10, box.y + 10);
  await second.mouse.click(box.x + 20, box.y + 20);
  await second.locator("#undo").click({ force: true }).catch(() => {});
  await second.waitForSelector("#alerts .alert.connection");
  assert.equal(await second.locator("#alerts .alert.connection").count(), 1);
  assert.equal(await second.locator("#alerts .alert.error").count(), 0, "no 'Failed to fetch' pile");
  own = await startServer(["--open", fixture("shapes.svg")], port);
  await second.waitForSelector("#alerts .alert.connection", { state: "detached", timeout: 15000 });
  await second.close();
  await own.stop();
});

test("downloads take the drawing's name, other files are refused by name, and the artboard stays a drawing surface", async () => {
  const folder = mkdtempSync(path.join(tmpdir(), "qvhost-named-"));
  const drawing = path.join(folder, "Garden plan.svg");
  writeFileSync(drawing, `<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><rect width="10" height="10"/></svg>`);
  await page.locator("#open-file").setInputFiles(drawing);
  await idle(page);
  assert.equal(await page.locator("#download-svg").getAttribute("download"), "Garden plan.svg");
  const disposition = await page.evaluate(async () => (await fetch("/api/document.png")).headers.get("Content-Disposition"));
  assert.equal(disposition, 'attachment; filename="Garden plan.png"');

  const before = await documentJson(page);
  const notes = path.join(folder, "notes.txt");
  writeFileSync(notes, "not a drawing");
  await page.locator("#open-file").setInputFiles(notes);
  await idle(page);
  assert.equal(await page.locator("#alerts .alert.notice", { hasText: "notes.txt is not an SVG file" }).count(), 1);
  assert.deepEqual(await documentJson(page), before);

  const prevented = await page.locator("#viewport").evaluate((viewport) => {
    const event = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    viewport.dispatchEvent(event);
    return event.defaultPrevented;
  });
  assert.ok(prevented, "no browser image menu on the artboard");

  // A fitted artboard stays fitted when the window changes size.
  await page.locator("#zoom-fit").click();
  const zoom = await page.locator("#zoom-level").textContent();
  await page.setViewportSize({ width: 900, height: 600 });
  await page.waitForFunction((old) => document.getElementById("zoom-level").textContent !== old, zoom);
  await page.setViewportSize({ width: 1280, height: 860 });

  // Every palette control has a name a screen reader can say.
  await page.locator('#plugin-tools .tool[aria-label="Tessaly1 Tool"]').click();
  await idle(page);
  const names = await page.locator("#palette [data-item]").evaluateAll((controls) => controls.map((c) => c.getAttribute("aria-label")));
  assert.ok(names.length > 0);
  assert.deepEqual(names.filter((name) => !name || /^(item|option) \d+$/.test(name)), []);
});

test("two tabs on one drawing: what one does, the other shows within a second or two", async () => {
  await openShapes();
  const other = await browser.context.newPage();
  await other.goto(`${server.address}/`);
  await other.waitForSelector("#status-text[data-ready]");
  await copyToolOnRed();
  await page.locator('#palette [data-item="19"]').selectOption({ label: " Tessaly1 - Spiral plug-in" });
  await idle(page);
  // The other tab shows the Spiral section without acting.
  await other.waitForFunction(() => window.qv.state().palette?.title?.includes("SPIRAL"), null, { timeout: 10000 });
  await pressAndMove();
  await page.mouse.up();
  await idle(page);
  const count = await objects();
  await other.waitForFunction((n) => window.qv.state().document.objects === n, count, { timeout: 10000 });
  await other.close();
});

test("a drag event that makes 90,000 copies shows the busy state, and Escape takes it back", async () => {
  await openShapes();
  await copyToolOnRed();
  const before = await documentJson(page);
  const { undo, objects: count } = (await state()).document;
  await page.locator('#palette [data-item="19"]').selectOption({ label: " Tessaly1 - Grid plug-in" });
  await idle(page);
  for (const item of [20, 21]) {
    await page.locator(`#palette [data-item="${item}"]`).fill("300");
    await page.locator(`#palette [data-item="${item}"]`).press("Enter");
  }
  await idle(page);
  const busySeen = page.waitForFunction(() => document.body.classList.contains("busy"), null, { timeout: 60000 });
  await pressAndMove();
  await busySeen;
  await idle(page);
  assert.equal(await objects(), count - 1 + 300 * 300, "the red square and its copies");
  await page.keyboard.press("Escape");
  await page.mouse.up();
  await idle(page);
  assert.deepEqual(await documentJson(page), before);
  assert.equal((await state()).document.undo, undo);
  assert.equal(await page.evaluate(() => document.body.classList.contains("busy")), false);
});
