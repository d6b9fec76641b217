// Starts `qvhost serve` on a free port and Debian's Chromium, headless, for the page's tests;
// and small helpers that act on the page as a person would (points are the document's SVG
// units, turned into screen positions through the artboard's place on the page).
import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

const here = path.dirname(new URL(import.meta.url).pathname);
export const qvhost = process.env.QVHOST ?? path.resolve(here, "../../build/default/bin/qvhost");
export const fixture = (name) => path.join(here, "fixtures", name);

export async function startServer(args = [], port = "0") {
  const child = spawn(qvhost, ["serve", "--port", port, ...args], { stdio: ["ignore", "pipe", "pipe"] });
  let output = "";
  let errors = "";
  child.stderr.on("data", (chunk) => (errors += chunk));
  const address = await new Promise((resolve, reject) => {
    child.stdout.on("data", (chunk) => {
      output += chunk;
      const found = output.match(/http:\/\/127\.0\.0\.1:\d+/);
      if (found) resolve(found[0]);
    });
    child.on("exit", (code) => reject(new Error(`qvhost serve exited with ${code}: ${errors}`)));
  });
  return {
    address,
    pid: child.pid,
    errors: () => errors,
    async stop() {
      child.kill("SIGTERM");
      const [code] = await once(child, "exit");
      return code;
    },
  };
}

export async function startBrowser() {
  const profile = mkdtempSync(path.join(tmpdir(), "qvhost-page-"));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    viewport: { width: 1280, height: 860 },
    acceptDownloads: true,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
  return {
    context: browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page, loaded and showing the document.
export async function openPage(context, address) {
  const page = context.pages()[0] ?? (await context.newPage());
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("console", (message) => message.type() === "error" && problems.push(message.text()));
  await page.goto(`${address}/`);
  await page.waitForSelector("#status-text[data-ready]");
  return { page, problems };
}

// Until every request the page sent has been answered and drawn.
export async function idle(page) {
  await page.waitForFunction(() => window.qv.busy === 0);
}

export async function screenPoint(page, [x, y]) {
  const { width, height } = await page.evaluate(() => window.qv.state().document);
  const box = await page.locator("#stage").boundingBox();
  return { x: box.x + (x / width) * box.width, y: box.y + (y / height) * box.height };
}

export async function click(page, point, keys = []) {
  const at = await screenPoint(page, point);
  for (const key of keys) await page.keyboard.down(key);
  await page.mouse.click(at.x, at.y);
  for (const key of keys) await page.keyboard.up(key);
  await idle(page);
}

// A drag through `points`, with `keys` held from move `keysFrom` to move `keysTo`.
export async function drag(page, points, { keys = [], keysFrom = 0, keysTo = 0 } = {}) {
  const screen = [];
  for (const p of points) screen.push(await screenPoint(page, p));
  await page.mouse.move(screen[0].x, screen[0].y);
  await page.mouse.down();
  for (let i = 1; i < screen.length; ++i) {
    if (i === keysFrom) for (const key of keys) await page.keyboard.down(key);
    await page.mouse.move(screen[i].x, screen[i].y);
    if (i === keysTo) for (const key of keys) await page.keyboard.up(key);
  }
  await page.mouse.up();
  await idle(page);
}

// The server's view of the document, read through its API as the page reads it.
export async function documentJson(page) {
  return page.evaluate(async () => (await fetch("/api/document.json")).json());
}
