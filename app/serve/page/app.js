// @ts-check
// The qvhost page: joins the API client, the scene and its renderer, the view, the pointer
// tools and the panels. Each answer of the host changes the state it names and the scene by
// what the event changed; the canvas is drawn again right after, while the next request is on
// its way.
import { Api, ApiError } from "./api.js";
import { Scene, boxOf, unionBox } from "./scene.js";
import { Renderer } from "./renderer.js";
import { View } from "./view.js";
import { Overlay } from "./overlay.js";
import { PointerTools } from "./tools.js";
import { Palette, alertBox, showAbout, showStatus, showToolbox } from "./panels.js";

/** @param {string} id */
const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/** @type {import("./panels.js").State} */
const state = /** @type {any} */ ({});
let tool = /** @type {number | string} */ ("objects"); // "objects", "points" or a plug-in tool's number
let opening = 0;

const scene = new Scene();
const view = new View();
const renderer = new Renderer(/** @type {HTMLCanvasElement} */ ($("canvas")), scene, view, () => scheduleDraw());
const overlay = new Overlay(/** @type {SVGSVGElement} */ (/** @type {unknown} */ ($("overlay"))), view);
const palette = new Palette((item, value) => act(() => api.call("/api/control", { item, value })));
const api = new Api(applyAnswer, (alerts) => alerts.forEach(alertBox));

// ---- answers --------------------------------------------------------------------------------

/** @param {any} header @param {import("./wire.js").SceneChanges} changes */
function applyAnswer(header, changes) {
  const touched = scene.apply(changes);
  for (const key of ["document", "selection", "tools", "tool", "palette", "about", "seed", "pressure"]) {
    if (key in header) /** @type {any} */ (state)[key] = header[key];
  }
  if (changes.full) renderer.dropCaches();
  renderer.noteChanges(touched);
  if ("document" in header) {
    view.docWidth = state.document.width;
    view.docHeight = state.document.height;
    showStatus(state);
    for (const format of ["svg", "png", "json"]) $(`download-${format}`).setAttribute("download", `${state.document.name}.${format}`);
  }
  if ("selection" in header) overlay.setSelection(state.selection);
  if ("tools" in header || "tool" in header) showToolbox(state, tool, chooseTool);
  if ("palette" in header) palette.show(state.palette, tool);
  if ("about" in header) showAbout(state);
  for (const alert of header.alerts ?? []) alertBox(alert);
  if (changes.full || changes.items.length > 0 || changes.removed.length > 0 || changes.layers) scheduleDraw();
}

/** Runs an action; an error the server gives is shown as an alert, never lost. @param {() => Promise<any>} action */
async function act(action) {
  try {
    return await action();
  } catch (error) {
    if (error instanceof TypeError) {
      // fetch itself failed: the server is gone or unreachable.
      connectionLost();
      return null;
    }
    const text = error instanceof ApiError ? error.message : `the page failed: ${/** @type {Error} */ (error).message}`;
    alertBox({ kind: "error", plugin: "qvhost", title: "", text });
    return null;
  }
}

// ---- the connection -------------------------------------------------------------------------

/** @type {HTMLElement | null} */
let lostNotice = null;

// One notice while the server cannot be reached, however many requests fail; the page asks
// again every two seconds and takes the whole state back once it answers.
function connectionLost() {
  if (lostNotice) return;
  lostNotice = alertBox({ kind: "connection", plugin: "qvhost", title: "", text: "The connection to qvhost is lost. Trying again…" });
  const retry = async () => {
    try {
      const response = await fetch("/api/state");
      if (!response.ok) throw new Error(String(response.status));
    } catch {
      setTimeout(retry, 2000);
      return;
    }
    lostNotice?.remove();
    lostNotice = null;
    act(() => api.call("/api/state"));
  };
  setTimeout(retry, 2000);
}

// ---- other tabs ----------------------------------------------------------------------------

// Every second while the page waits for nothing, it asks the server's version: another tab
// (or another window) that changed the drawing, the tool or its palette makes it newer, and
// the page then takes the whole state.
setInterval(async () => {
  if (api.pending > 0 || pointer.dragging() || lostNotice || api.version === null) return;
  const held = api.version;
  try {
    const response = await fetch("/api/version");
    if (!response.ok) return;
    const { version } = await response.json();
    // An answer that came in meanwhile may already be newer than what the server said.
    if (version !== held && api.version === held && api.pending === 0) act(() => api.catchUp());
  } catch {
    // A server that is gone shows itself at the next action.
  }
}, 1000);

// ---- work in progress -----------------------------------------------------------------------

// A request that takes longer than a frame shows the busy cursor; past half a second the
// status bar counts the seconds and says how to take a drag back.
setInterval(() => {
  const since = api.busySince;
  const waited = since === null ? 0 : performance.now() - since;
  document.body.classList.toggle("busy", waited > 50);
  const status = $("event-time");
  if (waited > 500) {
    status.dataset.busy = "true";
    status.textContent = `Working… ${Math.floor(waited / 1000)} s${pointer.dragging() ? " (Esc takes the drag back)" : ""}`;
  } else if (status.dataset.busy) {
    delete status.dataset.busy;
    status.textContent = "";
  }
}, 100);

// ---- frames ---------------------------------------------------------------------------------

let drawPending = false;
/** @type {((at: number) => void)[]} */
let waitingForFrame = [];

// A task of its own, without the clamping timers get.
const drawChannel = new MessageChannel();
drawChannel.port1.onmessage = () => drawNow();

// Draws once the current task is done (so the next request is already on its way), then
// tells those waiting the time of the frame that shows it.
function scheduleDraw() {
  if (drawPending) return;
  drawPending = true;
  drawChannel.port2.postMessage(null);
}

function drawNow() {
  drawPending = false;
  renderer.draw();
  placeStage();
  const waiting = waitingForFrame;
  waitingForFrame = [];
  requestAnimationFrame(() => {
    const at = performance.now();
    for (const resolve of waiting) resolve(at);
  });
}

/** Resolves with the time of the frame that shows the next draw. @returns {Promise<number>} */
function shown() {
  return new Promise((resolve) => {
    waitingForFrame.push(resolve);
    scheduleDraw();
  });
}

let refine = 0;
// The view moved: the last frame moved along at once, the scene drawn again once it rests.
function viewMoved() {
  renderer.dropCaches();
  renderer.drawFromSnapshot();
  placeStage();
  overlay.draw();
  clearTimeout(refine);
  refine = setTimeout(() => scheduleDraw(), renderer.lastDraw < 12 ? 0 : 120);
}

// The artboard's place on screen, for the zoom level shown and for anything that points at it.
function placeStage() {
  const stage = $("stage");
  stage.style.left = `${view.panX}px`;
  stage.style.top = `${view.panY}px`;
  stage.style.width = `${view.docWidth * view.zoom}px`;
  stage.style.height = `${view.docHeight * view.zoom}px`;
  $("zoom-level").textContent = `${Math.round(view.zoom * 100)}%`;
}

// What the last Fit fitted, while the person has not zoomed or panned since: a resized window
// fits it again.
/** @type {"artboard" | "all" | null} */
let fitted = null;

/** @param {"artboard" | "all"} what */
function fit(what) {
  fitted = what;
  const box = $("viewport").getBoundingClientRect();
  const artboard = { minX: 0, minY: 0, maxX: view.docWidth, maxY: view.docHeight };
  view.fit(what === "all" ? unionBox(artboard, scene.bounds()) ?? artboard : artboard, box.width, box.height);
  viewMoved();
}

/** @param {number} factor @param {number} clientX @param {number} clientY */
function zoomAt(factor, clientX, clientY) {
  fitted = null;
  const box = $("viewport").getBoundingClientRect();
  view.zoomAt(factor, clientX - box.left, clientY - box.top);
  viewMoved();
}

function zoomCentre(/** @type {number} */ factor) {
  const box = $("viewport").getBoundingClientRect();
  zoomAt(factor, box.left + box.width / 2, box.top + box.height / 2);
}

// ---- actions --------------------------------------------------------------------------------

/** @param {number | string} next */
async function chooseTool(next) {
  if (typeof next === "number") {
    const done = await act(() => api.call("/api/tool", { number: next }));
    if (!done) return;
  }
  tool = next;
  if (state.tools) {
    showToolbox(state, tool, chooseTool);
    palette.show(state.palette, tool);
  }
}

/** @param {File | undefined} file */
async function openFile(file) {
  if (!file) return;
  if (!/\.svgz?$/i.test(file.name) && file.type !== "image/svg+xml") {
    alertBox({ kind: "notice", plugin: "qvhost", title: "", text: `${file.name} is not an SVG file: the page opens SVG drawings.` });
    return;
  }
  opening++;
  try {
    const path = `/api/open?name=${encodeURIComponent(file.name)}`;
    const opened = await act(async () => api.call(path, await file.text(), "image/svg+xml"));
    if (opened) fit("artboard");
  } finally {
    opening--;
  }
}

const pointer = new PointerTools({
  api,
  view,
  overlay,
  viewport: $("viewport"),
  tool: () => tool,
  pressure: () => state.pressure,
  act,
  gesture: (on) => (on ? renderer.beginGesture() : renderer.endGesture()),
  shown,
  moved: viewMoved,
  panned: () => (fitted = null),
  lastDraw: () => renderer.lastDraw,
});
pointer.onLatency = (/** @type {number} */ ms) => ($("event-time").textContent = `last drag event shown after ${Math.round(ms)} ms`);

/** @param {"undo" | "redo"} which */
function undoOrRedo(which) {
  // Greyed out means there is nothing to take back or do again: the key does nothing either.
  if (/** @type {HTMLButtonElement} */ ($(which)).disabled) return;
  act(() => api.call(`/api/${which}`, {}));
}

/** @param {KeyboardEvent} event */
function keyDown(event) {
  const target = /** @type {HTMLElement} */ (event.target);
  const command = event.ctrlKey || event.metaKey;
  const key = event.key.toLowerCase();
  if (event.key === "Escape" && pointer.cancelDrag()) {
    event.preventDefault();
  } else if (target.matches?.("input, select, textarea")) {
    // A field that has the focus keeps its keys: Ctrl+Z undoes the typing, not the drawing.
    return;
  } else if (command && key === "z") {
    event.preventDefault();
    undoOrRedo(event.shiftKey ? "redo" : "undo");
  } else if (command && key === "y") {
    event.preventDefault();
    undoOrRedo("redo");
  } else if (command && key === "a") {
    event.preventDefault(); // not the page's own text
  } else if (event.key === " ") {
    pointer.spaceHeld = true;
  } else if (!command && key === "v") {
    pointer.finishDrag();
    chooseTool("objects");
  } else if (!command && key === "a") {
    pointer.finishDrag();
    chooseTool("points");
  }
}

function wire() {
  const viewport = $("viewport");
  viewport.addEventListener("pointerdown", (e) => state.document && pointer.down(e));
  // Moves of a drag with a plug-in tool are taken as they arrive (pointerrawupdate), not at
  // the next frame as the browser hands out pointermove: the host's answer can then be drawn
  // in time for that frame. Everything else takes pointermove.
  const raw = "onpointerrawupdate" in window;
  viewport.addEventListener("pointermove", (e) => (!raw || !pointer.dragging()) && pointer.move(e));
  if (raw) {
    viewport.addEventListener(/** @type {any} */ ("pointerrawupdate"), (/** @type {PointerEvent} */ e) => pointer.dragging() && pointer.move(e));
  }
  viewport.addEventListener("pointerup", (e) => pointer.up(e));
  viewport.addEventListener("pointercancel", (e) => pointer.up(e));
  viewport.addEventListener("lostpointercapture", (e) => pointer.lost(e));
  // A drag ends when the window loses the focus, and the server is told when the page goes.
  window.addEventListener("blur", () => pointer.finishDrag());
  window.addEventListener("pagehide", () => {
    if (!pointer.dragging()) return;
    fetch("/api/end-drag", { method: "POST", keepalive: true, headers: { "Content-Type": "application/json" }, body: "{}" });
  });
  viewport.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      if (event.ctrlKey || event.metaKey) {
        zoomAt(Math.exp(-event.deltaY / 300), event.clientX, event.clientY);
      } else {
        fitted = null;
        view.panX -= event.deltaX;
        view.panY -= event.deltaY;
        viewMoved();
      }
    },
    { passive: false },
  );
  viewport.addEventListener("dragover", (event) => {
    event.preventDefault();
    viewport.classList.add("dropping");
  });
  viewport.addEventListener("dragleave", () => viewport.classList.remove("dropping"));
  viewport.addEventListener("drop", (event) => {
    event.preventDefault();
    viewport.classList.remove("dropping");
    openFile(event.dataTransfer?.files[0]);
  });
  for (const button of /** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll("#toolbox > .tool"))) {
    button.addEventListener("click", () => chooseTool(button.dataset.tool ?? "objects"));
  }
  $("open-file").addEventListener("change", (event) => {
    const input = /** @type {HTMLInputElement} */ (event.target);
    openFile(input.files?.[0]);
    input.value = "";
  });
  $("undo").addEventListener("click", () => act(() => api.call("/api/undo", {})));
  $("redo").addEventListener("click", () => act(() => api.call("/api/redo", {})));
  $("zoom-in").addEventListener("click", () => zoomCentre(1.25));
  $("zoom-out").addEventListener("click", () => zoomCentre(0.8));
  $("zoom-fit").addEventListener("click", () => fit("artboard"));
  $("zoom-fit-all").addEventListener("click", () => fit("all"));
  $("seed").addEventListener("change", (event) => {
    const field = /** @type {HTMLInputElement} */ (event.target);
    const seed = Number(field.value);
    if (field.value.trim() === "" || !Number.isInteger(seed) || seed < 0 || seed > 2147483647) {
      alertBox({ kind: "notice", plugin: "qvhost", title: "", text: "The seed is a whole number from 0 to 2147483647; it stays " + state.seed + "." });
      field.value = String(state.seed);
      return;
    }
    act(() => api.call("/api/seed", { seed }));
  });
  $("about").addEventListener("change", (event) => {
    const menu = /** @type {HTMLSelectElement} */ (event.target);
    const index = menu.value;
    menu.value = "";
    if (index !== "") act(() => api.call("/api/about", { index: Number(index) }));
  });
  document.addEventListener("keydown", keyDown);
  document.addEventListener("keyup", (event) => {
    if (event.key === " ") pointer.spaceHeld = false;
  });
  window.addEventListener("resize", () => (fitted ? fit(fitted) : viewMoved()));
  // The artboard is a drawing surface, not an image to save.
  viewport.addEventListener("contextmenu", (event) => event.preventDefault());
}

// For tests and curious people: what the page is doing, how long each pointer move took to
// show its result, and the page's own drawing of the artboard beside the host's.
const qv = {
  latencies: pointer.latencies,
  events: pointer.events,
  shown,
  box: boxOf,
  get busy() {
    return api.pending + (drawPending ? 1 : 0) + renderer.picturesLoading + opening;
  },
  state: () => state,
  scene,
  view,
  renderer,
  api,
  fit,
  /**
   * Draws the artboard with the page's renderer and with the host's PNG export, and counts the
   * pixels whose colours differ by more than `tolerance` (0-255) in any channel.
   * @param {number} tolerance
   */
  async compareWithExport(tolerance) {
    const response = await fetch("/api/document.png");
    if (!response.ok) throw new Error(`no PNG: ${response.status}`);
    const bitmap = await createImageBitmap(await response.blob());
    const host = new OffscreenCanvas(bitmap.width, bitmap.height);
    const hostCtx = /** @type {OffscreenCanvasRenderingContext2D} */ (host.getContext("2d"));
    hostCtx.drawImage(bitmap, 0, 0);
    const reference = hostCtx.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const page = renderer.artboardImage(1);
    if (page.width !== bitmap.width || page.height !== bitmap.height) {
      return { share: 1, differing: -1, pixels: 0, size: [page.width, page.height, bitmap.width, bitmap.height] };
    }
    let differing = 0;
    for (let i = 0; i < reference.length; i += 4) {
      for (let k = 0; k < 3; ++k) {
        if (Math.abs(reference[i + k] - page.data[i + k]) > tolerance) {
          differing++;
          break;
        }
      }
    }
    const pixels = reference.length / 4;
    return { share: differing / pixels, differing, pixels, size: [page.width, page.height] };
  },
};
/** @type {any} */ (window).qv = qv;

wire();
act(async () => {
  await api.call("/api/state");
  // A drag another page (or this one, before a reload) left open ends here.
  if (state.document.dragging) await api.call("/api/end-drag", {});
  fit("artboard");
  $("status-text").dataset.ready = "true";
});
