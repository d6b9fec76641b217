// @ts-check
// The page's panels around the artboard: the toolbox's plug-in tools, the current tool's
// options palette as the module built it, the About menu, the status bar and the alerts. Each
// is drawn from the host's state; a person's changes go to the callbacks it is given.

/** @param {string} id */
const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/**
 * @typedef {{
 *   document: { width: number, height: number, objects: number, undo: number, redo: number, dragging: boolean, name: string },
 *   selection: { outlines: number[][], anchors: [number, number, boolean][] },
 *   tools: { number: number, name: string, title: string, tooltip: string, plugin: string, icon: boolean }[],
 *   tool: number | null, palette: any, about: { text: string, plugin: string }[],
 *   seed: number, pressure: boolean
 * }} State
 */

// Alerts shown at once; an older one makes room for a newer one.
const MAX_ALERTS = 4;
// Seconds a notice and an error stay before they fade (while the pointer is not on them); an
// About box stays until it is closed.
const SHOWN_SECONDS = { notice: 8, error: 12 };

/**
 * A dismissable box in the corner of the artboard: a module's alert or About box, a refusal, a
 * notice. Notices and errors fade by themselves.
 * @param {{ kind: string, plugin: string, title: string, text: string }} alert
 * @returns {HTMLElement}
 */
export function alertBox(alert) {
  const box = document.createElement("div");
  box.className = `alert ${alert.kind}`;
  box.setAttribute("role", alert.kind === "notice" ? "status" : "alert");
  const close = document.createElement("button");
  close.textContent = "OK";
  close.addEventListener("click", () => box.remove());
  const heading = document.createElement("h3");
  heading.textContent = alert.title ? `${alert.plugin}: ${alert.title}` : alert.plugin;
  const text = document.createElement("div");
  text.textContent = alert.text;
  box.append(close, heading, text);
  const alerts = $("alerts");
  alerts.append(box);
  while (alerts.children.length > MAX_ALERTS) alerts.firstElementChild?.remove();
  const seconds = /** @type {Record<string, number>} */ (SHOWN_SECONDS)[alert.kind];
  if (seconds) fadeLater(box, seconds);
  return box;
}

/** @param {HTMLElement} box @param {number} seconds */
function fadeLater(box, seconds) {
  setTimeout(() => {
    if (box.matches(":hover")) return fadeLater(box, 2);
    box.classList.add("fading");
    setTimeout(() => box.remove(), 600);
  }, seconds * 1000);
}

/** A length in points as a person reads it: at most two decimals. @param {number} value */
const points = (value) => String(Math.round(value * 100) / 100);

/** The menu bar's state: undo and redo, the seed, the status line. @param {State} state */
export function showStatus(state) {
  const doc = state.document;
  /** @type {HTMLButtonElement} */ ($("undo")).disabled = doc.undo === 0 || doc.dragging;
  /** @type {HTMLButtonElement} */ ($("redo")).disabled = doc.redo === 0 || doc.dragging;
  const seed = /** @type {HTMLInputElement} */ ($("seed"));
  if (document.activeElement !== seed) seed.value = String(state.seed);
  $("status-text").textContent =
    `${doc.objects} objects · ${points(doc.width)} × ${points(doc.height)} pt · undo ${doc.undo} · redo ${doc.redo}`;
}

/**
 * The plug-in tools as buttons, and which tool is active.
 * @param {State} state @param {number | string} tool @param {(n: number) => void} choose
 */
export function showToolbox(state, tool, choose) {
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
        button.addEventListener("click", () => choose(t.number));
        return button;
      }),
    );
  }
  for (const button of /** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll(".tool"))) {
    button.classList.toggle("active", button.dataset.tool === String(tool));
  }
}

/** @param {State} state */
export function showAbout(state) {
  const menu = /** @type {HTMLSelectElement} */ ($("about"));
  const key = JSON.stringify(state.about);
  if (menu.dataset.key === key) return;
  menu.dataset.key = key;
  menu.replaceChildren(new Option("About…", ""));
  state.about.forEach((entry, index) => menu.append(new Option(entry.text, String(index))));
}

/** The options palette: built again only when its controls change, values updated in place. */
export class Palette {
  /** @param {(item: number, value: number | boolean | null) => void} change */
  constructor(change) {
    this.change = change;
    this.shown = "";
    this.layout = "";
  }

  /** @param {any} palette the host's palette, or null @param {number | string} tool */
  show(palette, tool) {
    const pluginTool = typeof tool === "number";
    if (!pluginTool) palette = null;
    const key = JSON.stringify(palette);
    if (key === this.shown) return;
    this.shown = key;
    const panel = $("palette");
    if (!palette) {
      this.layout = "";
      $("palette-title").textContent = pluginTool
        ? "This tool has no options"
        : tool === "objects"
          ? "Selection: click, Shift-click or drag a marquee"
          : "Direct selection: pick anchor points of selected paths";
      panel.replaceChildren();
      panel.style.height = "0";
      return;
    }
    // When only values and enabled states changed, the controls stay: a person may be typing
    // in one of them while the answer to another's change comes in.
    const layout = layoutOf(palette);
    if (layout === this.layout) {
      for (const item of palette.items) {
        showItemState(/** @type {HTMLElement} */ (panel.querySelector(`[data-slot="${item.id}"]`)), item);
      }
      return;
    }
    this.layout = layout;
    const focused = /** @type {HTMLElement | null} */ (document.activeElement)?.dataset?.item;
    $("palette-title").textContent = palette.title;
    const [left, top, right, bottom] = palette.bounds;
    panel.style.width = `${right - left}px`;
    panel.style.height = `${bottom - top}px`;
    panel.replaceChildren(...palette.items.map((/** @type {any} */ item) => this.item(item, palette.items)));
    if (focused) /** @type {HTMLElement | null} */ (panel.querySelector(`[data-item="${focused}"]`))?.focus();
  }

  /** @param {any} item @param {any[]} items */
  item(item, items) {
    const [left, top, right, bottom] = item.rect;
    const wrap = document.createElement("div");
    wrap.className = "item";
    wrap.dataset.slot = String(item.id);
    wrap.style.left = `${left}px`;
    wrap.style.top = `${top}px`;
    wrap.style.width = `${right - left}px`;
    wrap.style.height = `${bottom - top}px`;
    /** @type {HTMLInputElement | HTMLSelectElement | HTMLButtonElement | null} */
    let control = null;
    switch (item.kind) {
      case "label":
        wrap.classList.add("label");
        wrap.textContent = item.text;
        wrap.title = item.text;
        showItemState(wrap, item);
        return wrap;
      case "spin edit": {
        const input = document.createElement("input");
        input.type = "number";
        input.min = item.min;
        input.max = item.max;
        input.step = String(item.precision > 0 ? 10 ** -item.precision : 1);
        input.addEventListener("change", () => {
          // Committed: from now on the host's answer is what this control shows.
          input.dataset.sent = input.value;
          this.change(item.id, Number(input.value));
        });
        control = input;
        break;
      }
      case "popup": {
        const select = document.createElement("select");
        for (const entry of item.entries) select.append(new Option(entry.text, String(entry.id)));
        select.addEventListener("change", () => this.change(item.id, Number(select.value)));
        control = select;
        break;
      }
      case "checkbox": {
        const label = document.createElement("label");
        label.className = "checkbox";
        const box = document.createElement("input");
        box.type = "checkbox";
        box.addEventListener("change", () => this.change(item.id, box.checked));
        label.append(box, item.text);
        label.title = item.text;
        wrap.append(label);
        control = box;
        break;
      }
      case "push button": {
        const button = document.createElement("button");
        button.textContent = item.text;
        button.addEventListener("click", () => this.change(item.id, null));
        control = button;
        break;
      }
    }
    if (!control) return wrap;
    control.dataset.item = String(item.id);
    // A popup without a label is named by its first entry, which says what it chooses
    // (" Ignore checkerboard", " Default horizontal apply").
    const name = item.label || item.text || labelBeside(item, items) || item.entries?.[0]?.text.trim();
    control.setAttribute("aria-label", name || `option ${item.id}`);
    if (item.kind !== "checkbox") wrap.append(control);
    showItemState(wrap, item);
    return wrap;
  }
}

/**
 * The text of the label nearest to the left of a control on its row: what a person reads as
 * its name.
 * @param {any} item @param {any[]} items @returns {string}
 */
function labelBeside(item, items) {
  const [left, top, , bottom] = item.rect;
  // The row's items to its left, nearest first.
  const row = items
    .filter((other) => {
      const middle = (other.rect[1] + other.rect[3]) / 2;
      return other !== item && middle >= top && middle <= bottom && other.rect[2] <= left + 2;
    })
    .sort((a, b) => b.rect[2] - a.rect[2]);
  const namer = row.find((other) => (other.kind === "label" && other.text) || other.kind === "popup");
  if (!namer) return "";
  const name = namer.kind === "label" ? namer.text.trim() : `${namer.entries?.[0]?.text.trim() ?? "popup"} value`;
  // A second value on the row (a spin edit between it and its name).
  return row.indexOf(namer) > 0 ? `${name} (second value)` : name;
}

/** Everything that decides which controls the palette has: all but the items' values and states. @param {any} palette */
function layoutOf(palette) {
  const items = palette.items.map((/** @type {any} */ { value, enabled, ...rest }) => rest);
  return JSON.stringify({ ...palette, items });
}

/**
 * Shows an item's enabled state and the host's value in its control. What a person has typed
 * into a number and not yet committed stays; an unchanged value is not set again, which keeps
 * their caret and selection.
 * @param {HTMLElement} wrap @param {any} item
 */
function showItemState(wrap, item) {
  wrap.classList.toggle("disabled", !item.enabled);
  const control = /** @type {HTMLInputElement | HTMLSelectElement | null} */ (wrap.querySelector("[data-item]"));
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
    case "popup": {
      const select = /** @type {HTMLSelectElement} */ (control);
      select.value = String(item.value);
      // The whole entry on hover: the width the dialog template gives a popup can cut it.
      select.title = select.selectedOptions[0]?.textContent ?? "";
      break;
    }
    case "checkbox":
      /** @type {HTMLInputElement} */ (control).checked = item.value;
      break;
  }
}
