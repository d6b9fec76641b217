// @ts-check
// The client of the host's API: one request at a time, in the order the page made them, each
// answer applied before the next request goes out. Every answer carries a version (docs/serve.md);
// an answer that does not follow the version the page holds, or a scene change the page cannot
// place, makes the page ask once for the whole state instead of drawing a wrong scene.
import { readAnswer, readScene, WireError } from "./wire.js";
import { SceneMismatch } from "./scene.js";

/** A request the server refused, with its reason. */
export class ApiError extends Error {}

/**
 * @typedef {(header: any, changes: import("./wire.js").SceneChanges) => void} Apply
 * Takes an answer in; throws SceneMismatch when its scene changes cannot be placed.
 */

export class Api {
  /** @param {Apply} apply @param {(alerts: any[]) => void} showAlerts */
  constructor(apply, showAlerts) {
    this.apply = apply;
    this.showAlerts = showAlerts;
    /** @type {number | null} */ this.version = null;
    this.queue = Promise.resolve();
    this.pending = 0; // requests sent or waiting
    /** @type {number | null} */ this.busySince = null; // when the oldest of them was made
    this.resyncs = 0; // how often the page found itself behind and fetched the whole state
    // The last answer's times in milliseconds: the host's work (the action, then making the
    // answer), the whole round trip with
    // reading the answer, and taking it into the scene and panels; its size in bytes.
    this.last = { host: 0, action: 0, answer: 0, roundTrip: 0, apply: 0, bytes: 0, items: 0 };
  }

  /**
   * Sends a request after the ones before it; resolves with the answer's header once applied.
   * @param {string} path @param {any} [body] @param {string} [type]
   * @returns {Promise<any>}
   */
  call(path, body, type = "application/json") {
    if (this.pending++ === 0) this.busySince = performance.now();
    const run = () =>
      this.send(path, body, type).finally(() => {
        if (--this.pending === 0) this.busySince = null;
      });
    const result = this.queue.then(run, run);
    this.queue = result.catch(() => {});
    return result;
  }

  /** The page is behind (another tab changed something): takes the whole state. */
  catchUp() {
    this.resyncs++;
    return this.call("/api/state");
  }

  /** @param {string} path @param {any} body @param {string} type @returns {Promise<any>} */
  async send(path, body, type) {
    const started = performance.now();
    const response = await fetch(path, {
      method: body === undefined ? "GET" : "POST",
      headers: body === undefined ? {} : { "Content-Type": type },
      body: body === undefined ? undefined : type === "application/json" ? JSON.stringify(body) : body,
    });
    if (!response.ok) {
      const answer = await response.json().catch(() => ({}));
      throw new ApiError(answer.error || `the server answered ${response.status}`);
    }
    const buffer = await response.arrayBuffer();
    const received = performance.now();
    const { header, sceneOffset } = readAnswer(buffer);
    const follows = header.version.from === undefined || header.version.from === this.version;
    if (follows) {
      try {
        const changes = readScene(buffer, sceneOffset);
        this.apply(header, changes);
        this.version = header.version.to;
        const timing = response.headers.get("Server-Timing") ?? "";
        const part = (/** @type {string} */ name) => Number(new RegExp(`${name};dur=([\\d.]+)`).exec(timing)?.[1] ?? 0);
        this.last = {
          host: part("host"),
          action: part("action"),
          answer: part("answer"),
          roundTrip: received - started,
          apply: performance.now() - received,
          bytes: buffer.byteLength,
          items: changes.items.length + changes.removed.length,
        };
        return header;
      } catch (error) {
        if (!(error instanceof SceneMismatch || error instanceof WireError)) throw error;
        if (header.version.from === undefined) {
          throw new ApiError(`the page cannot show the server's drawing: ${error.message}`);
        }
      }
    }
    // Another page changed the document, or this one lost track: start again from the whole.
    this.resyncs++;
    this.showAlerts(header.alerts ?? []);
    return this.send("/api/state", undefined, type);
  }
}
