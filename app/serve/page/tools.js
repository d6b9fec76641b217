// @ts-check
// What the pointer does on the artboard: drags with a plug-in tool (mouse down, one drag event
// per move, mouse up, with the keys and pen pressure of each event), clicks and marquees with
// the host's selection tools, and panning with the middle button or Space. Sends through the
// API client; draws only the marquee (through the overlay).

// Modifier bits the tools read, as the host reports the keys.
export const SHIFT = 0x20;
export const ALT = 0x40;
export const CTRL = 0x200;
// Screen pixels the pointer may move before a click becomes a marquee.
const CLICK_SLOP = 3;

/** @param {PointerEvent | MouseEvent} event */
export function modifiers(event) {
  return (event.shiftKey ? SHIFT : 0) | (event.altKey ? ALT : 0) | (event.ctrlKey || event.metaKey ? CTRL : 0);
}

/**
 * @typedef {{
 *   api: import("./api.js").Api,
 *   view: import("./view.js").View,
 *   overlay: import("./overlay.js").Overlay,
 *   viewport: HTMLElement,
 *   tool: () => number | string,
 *   pressure: () => boolean,
 *   act: (action: () => Promise<any>) => Promise<any>,
 *   gesture: (on: boolean) => void,
 *   shown: () => Promise<number>,
 *   moved: () => void,
 *   panned: () => void,
 *   lastDraw: () => number,
 * }} PointerContext
 */

export class PointerTools {
  /** @param {PointerContext} context */
  constructor(context) {
    this.c = context;
    /** @type {{ body: any, times: number[] }[]} */ this.queue = [];
    this.sending = false;
    this.spaceHeld = false;
    /** @type {{ start: number[], screen: number[], marquee: boolean } | null} */ this.press = null;
    /** @type {{ x: number, y: number } | null} */ this.panning = null;
    /** @type {number | null} */ this.dragPointer = null; // the pointer dragging a plug-in tool
    // The last event of the drag under way, where an ended or cancelled drag ends.
    /** @type {any} */ this.lastDrag = null;
    // Milliseconds from each pointer move to the frame that showed its result.
    /** @type {number[]} */ this.latencies = [];
    // For each drag event shown: its latency, the host's part of it, the answer's size and
    // how many items it changed.
    /** @type {{ latency: number, host: number, action: number, answer: number, roundTrip: number, apply: number, draw: number, bytes: number, items: number }[]} */
    this.events = [];
    this.onLatency = (/** @type {number} */ _ms) => {};
  }

  /** A pointer position in SVG units of the document (y down). @param {PointerEvent | MouseEvent} event */
  documentPoint(event) {
    const box = this.c.viewport.getBoundingClientRect();
    return this.c.view.toDocument(event.clientX - box.left, event.clientY - box.top);
  }

  /** @param {PointerEvent} event */
  pressureOf(event) {
    return this.c.pressure() ? Math.round(Math.min(1, Math.max(0, event.pressure)) * 255) : 0;
  }

  /** @param {"down" | "drag" | "up"} phase @param {PointerEvent} event */
  enqueue(phase, event) {
    const message = {
      body: { phase, point: this.documentPoint(event), modifiers: modifiers(event), pressure: this.pressureOf(event) },
      times: phase === "drag" ? [event.timeStamp] : [],
    };
    this.lastDrag = message.body;
    // Moves that pile up while the host works are sent as one (the latest position), so the
    // drag follows the pointer instead of falling behind; only moves with the same keys merge,
    // so a key held for one move still reaches the tool.
    const last = this.queue[this.queue.length - 1];
    if (phase === "drag" && last && last.body.phase === "drag" && last.body.modifiers === message.body.modifiers) {
      last.body = message.body;
      last.times.push(...message.times);
    } else {
      this.queue.push(message);
    }
    this.pump();
  }

  // The next event goes to the host as soon as the answer to the one before is in, while the
  // page draws that answer: the host works while the browser draws.
  async pump() {
    if (this.sending) return;
    this.sending = true;
    while (this.queue.length > 0) {
      const message = /** @type {{ body: any, times: number[] }} */ (this.queue.shift());
      if (message.body.phase === "down") this.c.gesture(true);
      const sent = await this.c.act(() => this.c.api.call("/api/mouse", message.body));
      if (message.body.phase === "up" || message.body.phase === "cancel") this.c.gesture(false);
      if (sent && message.times.length > 0) {
        const times = message.times;
        const { host, action, answer, roundTrip, apply, bytes, items } = this.c.api.last;
        this.c.shown().then((at) => {
          for (const t of times) this.latencies.push(at - t);
          this.events.push({ latency: at - times[0], host, action, answer, roundTrip, apply, draw: this.c.lastDraw(), bytes, items });
          this.onLatency(at - times[0]);
        });
      }
    }
    this.sending = false;
  }

  /** @param {PointerEvent} event */
  down(event) {
    this.c.viewport.focus();
    const tool = this.c.tool();
    if (event.button === 1 || (event.button === 0 && this.spaceHeld)) {
      this.panning = { x: event.clientX, y: event.clientY };
    } else if (event.button !== 0) {
      return;
    } else if (typeof tool === "number") {
      this.dragPointer = event.pointerId;
      this.enqueue("down", event);
    } else {
      this.press = { start: this.documentPoint(event), screen: [event.clientX, event.clientY], marquee: false };
    }
    this.c.viewport.setPointerCapture(event.pointerId);
    event.preventDefault();
  }

  /**
   * Ends the drag under way where it last was: the pointer was lost, the window lost the
   * focus, or a key chose another tool. A drag is never left open on the server.
   */
  finishDrag() {
    this.stopDrag("up");
  }

  /** Takes the drag under way back (Escape): moves still waiting are dropped. @returns {boolean} */
  cancelDrag() {
    if (this.dragPointer === null) return false;
    this.queue = this.queue.filter((message) => message.body.phase !== "drag");
    this.stopDrag("cancel");
    return true;
  }

  /** @param {"up" | "cancel"} phase */
  stopDrag(phase) {
    const pointerId = this.dragPointer;
    if (pointerId === null || !this.lastDrag) return;
    this.dragPointer = null;
    // Its own pointer up then finds no capture and is passed over.
    if (this.c.viewport.hasPointerCapture(pointerId)) this.c.viewport.releasePointerCapture(pointerId);
    this.queue.push({ body: { ...this.lastDrag, phase }, times: [] });
    this.pump();
  }

  /** @param {PointerEvent} event */
  lost(event) {
    if (event.pointerId === this.dragPointer) this.finishDrag();
  }

  /** Whether a drag with a plug-in tool is under way. */
  dragging() {
    return typeof this.c.tool() === "number" && this.dragPointer !== null;
  }

  /** @param {PointerEvent} event */
  move(event) {
    if (this.panning) {
      this.c.panned();
      this.c.view.panX += event.clientX - this.panning.x;
      this.c.view.panY += event.clientY - this.panning.y;
      this.panning = { x: event.clientX, y: event.clientY };
      this.c.moved();
    } else if (typeof this.c.tool() === "number" && this.c.viewport.hasPointerCapture(event.pointerId)) {
      this.enqueue("drag", event);
    } else if (this.press) {
      const moved = Math.hypot(event.clientX - this.press.screen[0], event.clientY - this.press.screen[1]);
      if (!this.press.marquee && moved < CLICK_SLOP) return;
      this.press.marquee = true;
      this.c.overlay.setMarquee([...this.press.start, ...this.documentPoint(event)]);
    }
  }

  /** @param {PointerEvent} event */
  up(event) {
    if (!this.c.viewport.hasPointerCapture(event.pointerId)) return;
    this.c.viewport.releasePointerCapture(event.pointerId);
    if (this.panning) {
      this.panning = null;
    } else if (typeof this.c.tool() === "number") {
      this.dragPointer = null;
      this.enqueue("up", event);
    } else if (this.press) {
      const body = { tool: this.c.tool(), extend: event.shiftKey };
      if (this.press.marquee) {
        this.c.overlay.setMarquee(null);
        Object.assign(body, { from: this.press.start, to: this.documentPoint(event) });
      } else {
        Object.assign(body, { point: this.press.start });
      }
      this.press = null;
      this.c.act(() => this.c.api.call("/api/select", body));
    }
  }
}
