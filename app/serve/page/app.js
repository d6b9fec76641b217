// The qvhost page: draws the host's state (the document, the toolbox, the current tool's
// options palette, the selection) and turns what a person does into calls of the host's API.
// Every answer of the API is the whole state, which the page draws again.

const $ = (id) => document.getElementById(id);

// Modifier bits the tools read, as the host reports the keys.
const SHIFT = 0x20;
const ALT = 0x40;
const CTRL = 0x200;
// Screen pixels the pointer may move before a click becomes a marquee.
const CLICK_SLOP = 3;

let state = null;
let tool = "objects"; // "objects", "points" or a plug-in tool's number
let zoom = 1;
let pan = { x: 24, y: 24 };
let shownSvg = "";
let shownUrl = "";
let shownPalette = "";
let shownLayout = "";

// For tests and curious people: what the page is doing, and how long each pointer move took to
// show its result (milliseconds, one per move, coalesced moves included).
const qv = { latencies: [], busy: 0, state: () => state };
window.qv = qv;

class ApiError extends Error {}

// Calls the API and draws the state it answers; resolves once the drawing is shown, or with
// `{ drawn }` (a promise of that) as soon as the answer is in when `wait` is false.
async function call(path, body, type = "application/json", wait = true) {
  qv.busy++;
  try {
    const response = await fetch(path, {
      method: body === undefined ? "GET" : "POST",
      headers: body === undefined ? {} : { "Content-Type": type },
      body: body === undefined ? undefined : type === "application/json" ? JSON.stringify(body) : body,
    });
    const answer = await response.json().catch(() => ({ error: `the server answered ${response.status}` }));
    if (!response.ok) throw new ApiError(answer.error || `the server answered ${response.status}`);
    const drawn = show(answer);
    if (!wait) return { drawn };
    await drawn;
    return answer;
  } finally {
    qv.busy--;
  }
}

// Runs an action; an error the server gives is shown as an alert, never lost.
async function act(action) {
  try {
    return await action();
  } catch (error) {
    alertBox({ kind: "error", plugin: "qvhost", title: "", text: error.message });
    return null;
  }
}

// ---- drawing the state ----------------------------------------------------------------------

async function show(next) {
  state = next;
  const doc = state.document;
  $("stage").style.width = `${doc.width}px`;
  $("stage").style.height = `${doc.height}px`;
  $("overlay").setAttribute("viewBox", `0 0 ${doc.width} ${doc.height}`);
  $("undo").disabled = doc.undo === 0 || doc.dragging;
  $("redo").disabled = doc.redo === 0 || doc.dragging;
  if (document.activeElement !== $("seed")) $("seed").value = state.seed;
  $("status-text").textContent =
    `${doc.objects} objects · ${doc.width} × ${doc.height} pt · undo ${doc.undo} · redo ${doc.redo}`;
  showToolbox();
  showPalette();
  showSelection();
  showAbout();
  for (const alert of state.alerts) alertBox(alert);
  await showArtwork(state.svg);
}

// The document as the SVG export draws it, shown as an image: the browser draws it exactly,
// and nothing in a drawing (scripts, links) can run or load. Resolves when it is on screen (a
// newer drawing that replaced it before then resolves it too).
async function showArtwork(svg) {
  if (svg === shownSvg) return;
  shownSvg = svg;
  qv.busy++;
  try {
    const url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    const image = $("artwork");
    image.src = url;
    try {
      await image.decode();
    } catch {
      // Replaced by a newer drawing, or one the browser cannot show (the image stays empty).
    }
    if (shownUrl) URL.revokeObjectURL(shownUrl);
    shownUrl = url;
    await new Promise((resolve) => requestAnimationFrame(() => resolve()));
  } finally {
    qv.busy--;
  }
}

function showToolbox() {
  const box = $("plugin-tools");
  const key = JSON.stringify(state.tools);
  if (box.dataset.key !== key) {
    box.dataset.key = key;
    box.replaceChildren(
      ...state.tools.map((t) => {
        const button = document.createElement("button");
        button.className = "tool";
        button.dataset.tool = String(t.number);
        button.title = t.tooltip || t.title;
        button.setAttribute("aria-label", t.title.trim());
        if (t.icon) {
          const icon = document.createElement("img");
          icon.src = `/api/tools/${t.number}/icon.png`;
          icon.alt = "";
          button.append(icon);
        } else {
          button.textContent = t.title.trim().slice(0, 2);
        }
        button.addEventListener("click", () => chooseTool(t.number));
        return button;
      }),
    );
  }
  for (const button of document.querySelectorAll(".tool")) {
    button.classList.toggle("active", button.dataset.tool === String(tool));
  }
}

function showPalette() {
  const pluginTool = typeof tool === "number";
  const palette = pluginTool ? state.palette : null;
  const key = JSON.stringify(palette);
  if (key === shownPalette) return;
  shownPalette = key;
  const panel = $("palette");
  if (!palette) {
    shownLayout = "";
    $("palette-title").textContent = pluginTool
      ? "This tool has no options"
      : tool === "objects"
        ? "Selection: click, Shift-click or drag a marquee"
        : "Direct selection: pick anchor points of selected paths";
    panel.replaceChildren();
    panel.style.height = "0";
    return;
  }
  // When only values and enabled states changed, the controls stay: a person may be typing in
  // one of them while the answer to another's change comes in.
  const layout = layoutOf(palette);
  if (layout === shownLayout) {
    for (const item of palette.items) {
      showItemState(panel.querySelector(`[data-slot="${item.id}"]`), item);
    }
    return;
  }
  shownLayout = layout;
  const focused = document.activeElement?.dataset?.item;
  $("palette-title").textContent = palette.title;
  const [left, top, right, bottom] = palette.bounds;
  panel.style.width = `${right - left}px`;
  panel.style.height = `${bottom - top}px`;
  panel.replaceChildren(...palette.items.map(paletteItem));
  if (focused) panel.querySelector(`[data-item="${focused}"]`)?.focus();
}

// Everything that decides which controls the palette has: all but the items' values and states.
function layoutOf(palette) {
  const items = palette.items.map(({ value, enabled, ...rest }) => rest);
  return JSON.stringify({ ...palette, items });
}

// Shows an item's enabled state and the host's value in its control. What a person has typed
// into a number and not yet committed stays; an unchanged value is not set again, which keeps
// their caret and selection.
function showItemState(wrap, item) {
  wrap.classList.toggle("disabled", !item.enabled);
  const control = wrap.querySelector("[data-item]");
  if (!control) return; // a label
  control.disabled = !item.enabled;
  switch (item.kind) {
    case "spin edit": {
      const text = item.value.toFixed(item.precision);
      const typing = control === document.activeElement && control.value !== control.dataset.sent;
      control.dataset.sent = text;
      if (!typing && control.value !== text) control.value = text;
      break;
    }
    case "popup":
      control.value = String(item.value);
      // The whole entry on hover: the width the dialog template gives a popup can cut it.
      control.title = control.selectedOptions[0]?.textContent ?? "";
      break;
    case "checkbox":
      control.checked = item.value;
      break;
  }
}

function paletteItem(item) {
  const [left, top, right, bottom] = item.rect;
  const wrap = document.createElement("div");
  wrap.className = "item";
  wrap.dataset.slot = String(item.id);
  wrap.style.left = `${left}px`;
  wrap.style.top = `${top}px`;
  wrap.style.width = `${right - left}px`;
  wrap.style.height = `${bottom - top}px`;
  const change = (value) => act(() => call("/api/control", { item: item.id, value }));
  let control = null;
  switch (item.kind) {
    case "label":
      wrap.classList.add("label");
      wrap.textContent = item.text;
      wrap.title = item.text;
      showItemState(wrap, item);
      return wrap;
    case "spin edit":
      control = document.createElement("input");
      control.type = "number";
      control.min = item.min;
      control.max = item.max;
      control.step = item.precision > 0 ? 10 ** -item.precision : 1;
      control.addEventListener("change", () => {
        // Committed: from now on the host's answer is what this control shows.
        control.dataset.sent = control.value;
        change(Number(control.value));
      });
      break;
    case "popup":
      control = document.createElement("select");
      for (const entry of item.entries) {
        const option = document.createElement("option");
        option.value = entry.id;
        option.textContent = entry.text;
        control.append(option);
      }
      control.addEventListener("change", () => change(Number(control.value)));
      break;
    case "checkbox": {
      const label = document.createElement("label");
      label.className = "checkbox";
      control = document.createElement("input");
      control.type = "checkbox";
      control.addEventListener("change", () => change(control.checked));
      label.append(control, item.text);
      wrap.append(label);
      break;
    }
    case "push button":
      control = document.createElement("button");
      control.textContent = item.text;
      control.addEventListener("click", () => change(null));
      break;
  }
  control.dataset.item = String(item.id);
  control.setAttribute("aria-label", item.label || item.text || `item ${item.id}`);
  if (item.kind !== "checkbox") wrap.append(control);
  showItemState(wrap, item);
  return wrap;
}

function showSelection() {
  const svg = $("overlay");
  const ns = "http://www.w3.org/2000/svg";
  const shapes = [];
  for (const [x, y, w, h] of state.selection.outlines) {
    const r = document.createElementNS(ns, "rect");
    Object.entries({ x, y, width: w, height: h, class: "outline" }).forEach(([k, v]) => r.setAttribute(k, v));
    shapes.push(r);
  }
  const size = 5 / zoom;
  for (const [x, y, selected] of state.selection.anchors) {
    const r = document.createElementNS(ns, "rect");
    Object.entries({ x: x - size / 2, y: y - size / 2, width: size, height: size }).forEach(([k, v]) =>
      r.setAttribute(k, v),
    );
    r.setAttribute("class", selected ? "anchor selected" : "anchor");
    shapes.push(r);
  }
  svg.replaceChildren(...shapes);
}

function showAbout() {
  const menu = $("about");
  const key = JSON.stringify(state.about);
  if (menu.dataset.key === key) return;
  menu.dataset.key = key;
  menu.replaceChildren(new Option("About…", ""));
  state.about.forEach((entry, index) => menu.append(new Option(entry.text, String(index))));
}

function alertBox(alert) {
  const box = document.createElement("div");
  box.className = `alert ${alert.kind}`;
  const close = document.createElement("button");
  close.textContent = "OK";
  close.addEventListener("click", () => box.remove());
  const heading = document.createElement("h3");
  heading.textContent = alert.title ? `${alert.plugin}: ${alert.title}` : alert.plugin;
  const text = document.createElement("div");
  text.textContent = alert.text;
  box.append(close, heading, text);
  $("alerts").append(box);
}

// ---- zoom and pan ---------------------------------------------------------------------------

function place() {
  $("stage").style.transform = `translate(${pan.x}px, ${pan.y}px) scale(${zoom})`;
  $("zoom-level").textContent = `${Math.round(zoom * 100)}%`;
  if (state) showSelection();
}

function zoomAt(factor, clientX, clientY) {
  const view = $("viewport").getBoundingClientRect();
  const next = Math.min(64, Math.max(0.05, zoom * factor));
  const x = clientX - view.left;
  const y = clientY - view.top;
  pan = { x: x - ((x - pan.x) * next) / zoom, y: y - ((y - pan.y) * next) / zoom };
  zoom = next;
  place();
}

function fit() {
  if (!state) return;
  const view = $("viewport").getBoundingClientRect();
  const { width, height } = state.document;
  zoom = Math.max(0.05, Math.min((view.width - 48) / width, (view.height - 48) / height));
  pan = { x: (view.width - width * zoom) / 2, y: (view.height - height * zoom) / 2 };
  place();
}

// A pointer position in SVG user units of the document (y down).
function documentPoint(event) {
  const stage = $("stage").getBoundingClientRect();
  return [
    ((event.clientX - stage.left) / stage.width) * state.document.width,
    ((event.clientY - stage.top) / stage.height) * state.document.height,
  ];
}

function modifiers(event) {
  return (event.shiftKey ? SHIFT : 0) | (event.altKey ? ALT : 0) | (event.ctrlKey || event.metaKey ? CTRL : 0);
}

function pressure(event) {
  return state.pressure ? Math.round(Math.min(1, Math.max(0, event.pressure)) * 255) : 0;
}

// ---- a drag with a plug-in tool ---------------------------------------------------------------

// Pointer events wait here while the host works on the one before; moves that pile up are sent
// as one (the latest position), so that the drag follows the pointer instead of falling behind.
const queue = [];
let sending = false;

function enqueue(phase, event) {
  const message = {
    body: { phase, point: documentPoint(event), modifiers: modifiers(event), pressure: pressure(event) },
    times: phase === "drag" ? [event.timeStamp] : [],
  };
  // Only moves with the same keys merge: a key held for one move still reaches the tool.
  const last = queue[queue.length - 1];
  if (phase === "drag" && last && last.body.phase === "drag" && last.body.modifiers === message.body.modifiers) {
    last.body = message.body;
    last.times.push(...message.times);
  } else {
    queue.push(message);
  }
  pump();
}

// The next event goes to the host as soon as the answer to the one before is in, while the
// page still draws that answer: the host works while the browser draws.
async function pump() {
  if (sending) return;
  sending = true;
  qv.busy++;
  while (queue.length > 0) {
    const message = queue.shift();
    const sent = await act(() => call("/api/mouse", message.body, "application/json", false));
    const times = message.times;
    (sent ? sent.drawn : Promise.resolve()).then(() => {
      const now = performance.now();
      for (const t of times) qv.latencies.push(now - t);
      if (times.length > 0) $("event-time").textContent = `last drag event shown after ${Math.round(now - times[0])} ms`;
    });
  }
  qv.busy--;
  sending = false;
}

// ---- the host's selection tools -------------------------------------------------------------

let press = null; // { start: [x, y], screen: [x, y], marquee: element or null }

function marqueeRect(a, b) {
  return { x: Math.min(a[0], b[0]), y: Math.min(a[1], b[1]), width: Math.abs(a[0] - b[0]), height: Math.abs(a[1] - b[1]) };
}

function selectionMove(event) {
  if (!press) return;
  const moved = Math.hypot(event.clientX - press.screen[0], event.clientY - press.screen[1]);
  if (!press.marquee && moved < CLICK_SLOP) return;
  if (!press.marquee) {
    press.marquee = document.createElementNS("http://www.w3.org/2000/svg", "rect");
    press.marquee.setAttribute("class", "marquee");
    $("overlay").append(press.marquee);
  }
  const r = marqueeRect(press.start, documentPoint(event));
  Object.entries(r).forEach(([k, v]) => press.marquee.setAttribute(k, v));
}

function selectionUp(event) {
  if (!press) return;
  const body = { tool, extend: event.shiftKey };
  if (press.marquee) {
    press.marquee.remove();
    Object.assign(body, { from: press.start, to: documentPoint(event) });
  } else {
    body.point = press.start;
  }
  press = null;
  act(() => call("/api/select", body));
}

// ---- wiring ---------------------------------------------------------------------------------

let panning = null;

function pointerDown(event) {
  if (!state) return;
  $("viewport").focus();
  if (event.button === 1 || (event.button === 0 && spaceHeld)) {
    panning = { x: event.clientX - pan.x, y: event.clientY - pan.y };
  } else if (event.button !== 0) {
    return;
  } else if (typeof tool === "number") {
    enqueue("down", event);
  } else {
    press = { start: documentPoint(event), screen: [event.clientX, event.clientY], marquee: null };
  }
  $("viewport").setPointerCapture(event.pointerId);
  event.preventDefault();
}

function pointerMove(event) {
  if (panning) {
    pan = { x: event.clientX - panning.x, y: event.clientY - panning.y };
    place();
  } else if (typeof tool === "number" && $("viewport").hasPointerCapture(event.pointerId)) {
    enqueue("drag", event);
  } else {
    selectionMove(event);
  }
}

function pointerUp(event) {
  if (!$("viewport").hasPointerCapture(event.pointerId)) return;
  $("viewport").releasePointerCapture(event.pointerId);
  if (panning) {
    panning = null;
  } else if (typeof tool === "number") {
    enqueue("up", event);
  } else {
    selectionUp(event);
  }
}

async function chooseTool(next) {
  if (typeof next === "number") {
    const done = await act(() => call("/api/tool", { number: next }));
    if (!done) return;
  }
  tool = next;
  if (state) {
    showToolbox();
    showPalette();
  }
}

async function openFile(file) {
  if (!file) return;
  qv.busy++;
  try {
    const opened = await act(async () => call("/api/open", await file.text(), "image/svg+xml"));
    if (opened) fit();
  } finally {
    qv.busy--;
  }
}

let spaceHeld = false;

function keyDown(event) {
  const typing = event.target.matches?.("input, select, textarea");
  if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "z") {
    event.preventDefault();
    act(() => call(event.shiftKey ? "/api/redo" : "/api/undo", {}));
  } else if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "y") {
    event.preventDefault();
    act(() => call("/api/redo", {}));
  } else if (typing) {
    return;
  } else if (event.key === " ") {
    spaceHeld = true;
  } else if (event.key === "v" || event.key === "V") {
    chooseTool("objects");
  } else if (event.key === "a" || event.key === "A") {
    chooseTool("points");
  }
}

function wire() {
  const viewport = $("viewport");
  viewport.addEventListener("pointerdown", pointerDown);
  viewport.addEventListener("pointermove", pointerMove);
  viewport.addEventListener("pointerup", pointerUp);
  viewport.addEventListener("pointercancel", pointerUp);
  viewport.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      if (event.ctrlKey || event.metaKey) {
        zoomAt(Math.exp(-event.deltaY / 300), event.clientX, event.clientY);
      } else {
        pan = { x: pan.x - event.deltaX, y: pan.y - event.deltaY };
        place();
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
    openFile(event.dataTransfer.files[0]);
  });
  for (const button of document.querySelectorAll("#toolbox > .tool")) {
    button.addEventListener("click", () => chooseTool(button.dataset.tool));
  }
  $("open-file").addEventListener("change", (event) => {
    openFile(event.target.files[0]);
    event.target.value = "";
  });
  $("undo").addEventListener("click", () => act(() => call("/api/undo", {})));
  $("redo").addEventListener("click", () => act(() => call("/api/redo", {})));
  $("zoom-in").addEventListener("click", () => {
    const view = $("viewport").getBoundingClientRect();
    zoomAt(1.25, view.left + view.width / 2, view.top + view.height / 2);
  });
  $("zoom-out").addEventListener("click", () => {
    const view = $("viewport").getBoundingClientRect();
    zoomAt(0.8, view.left + view.width / 2, view.top + view.height / 2);
  });
  $("zoom-fit").addEventListener("click", fit);
  $("seed").addEventListener("change", (event) => act(() => call("/api/seed", { seed: Number(event.target.value) })));
  $("about").addEventListener("change", (event) => {
    const index = event.target.value;
    event.target.value = "";
    if (index !== "") act(() => call("/api/about", { index: Number(index) }));
  });
  document.addEventListener("keydown", keyDown);
  document.addEventListener("keyup", (event) => {
    if (event.key === " ") spaceHeld = false;
  });
  window.addEventListener("resize", place);
}

wire();
act(async () => {
  await call("/api/state");
  fit();
  $("status-text").dataset.ready = "true";
});
