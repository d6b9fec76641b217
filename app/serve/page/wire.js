// @ts-check
// Reads the server's answer message: a JSON header and the scene stream after it
// (docs/serve.md). Coordinates stay in the answer's buffer as Float32Array views; nothing here
// touches the page.

export const ItemKind = { Group: 1, Path: 2, Drawing: 3, Picture: 4 };
export const DrawOp = { Push: 1, Pop: 2, Path: 3 };
export const Command = { Move: 0, Line: 1, Cubic: 2, Close: 3 };

/**
 * A path's style and geometry, in SVG units of the document (y down).
 * @typedef {{
 *   fill: string | null, stroke: string | null, evenodd: boolean,
 *   cap: CanvasLineCap, join: CanvasLineJoin, width: number, miterLimit: number,
 *   dashes: number[], dashOffset: number,
 *   commands: Uint8Array, coords: Float32Array, kept: boolean,
 *   instance: { slot: number, generation: number, matrix: number[] } | null,
 *   source?: Shape, path2d?: Path2D, geometry?: Box, box?: Box
 * }} Shape
 * A shape is drawn from its own commands and coordinates, or (`instance`) from those of a
 * kept shape (`source`, which the scene finds) under a matrix.
 */
/** @typedef {{ op: number, hidden: boolean, blend: number, opacity: number, shape: Shape | null }} Op */
/** Where the host's drawing of art the page cannot draw shows (renderer.js fetches it). @typedef {{ x: number, y: number, width: number, height: number }} Picture */
/**
 * One scene item as the server sent it: where it is (slot ids, 0 for none, are the slot plus
 * one for parent and below) and what it draws.
 * @typedef {{
 *   slot: number, generation: number, parent: number, layer: number, below: number,
 *   kind: number, hidden: boolean, blend: number, opacity: number,
 *   shape: Shape | null, ops: Op[] | null, picture: Picture | null
 * }} Item
 */
/**
 * @typedef {{
 *   full: boolean, layers: { id: number, visible: boolean }[] | null,
 *   removed: Uint32Array, items: Item[]
 * }} SceneChanges
 */
/** @typedef {{ minX: number, minY: number, maxX: number, maxY: number }} Box */

const CAPS = /** @type {CanvasLineCap[]} */ (["butt", "round", "square"]);
const JOINS = /** @type {CanvasLineJoin[]} */ (["miter", "round", "bevel"]);
const LAYERS_UNCHANGED = 0xffffffff;

export class WireError extends Error {}

/**
 * Splits an answer into its JSON header and the scene bytes that follow.
 * @param {ArrayBuffer} buffer
 * @returns {{ header: any, sceneOffset: number }}
 */
export function readAnswer(buffer) {
  const bytes = new Uint8Array(buffer);
  if (bytes.length < 8 || String.fromCharCode(...bytes.subarray(0, 4)) !== "QVA1") {
    throw new WireError("the server's answer is not a qvhost answer");
  }
  const length = new DataView(buffer).getUint32(4, true);
  const header = JSON.parse(new TextDecoder().decode(bytes.subarray(8, 8 + length)));
  return { header, sceneOffset: 8 + length };
}

/** Reads little-endian words from a buffer, in order. */
class Reader {
  /** @param {ArrayBuffer} buffer @param {number} offset @param {number} end */
  constructor(buffer, offset, end) {
    this.buffer = buffer;
    this.view = new DataView(buffer);
    this.at = offset;
    this.end = end;
  }
  /** @param {number} bytes */
  need(bytes) {
    if (this.at + bytes > this.end) throw new WireError("the scene stream ends early");
  }
  u8() {
    this.need(1);
    return this.view.getUint8(this.at++);
  }
  u32() {
    this.need(4);
    const v = this.view.getUint32(this.at, true);
    this.at += 4;
    return v;
  }
  f32() {
    this.need(4);
    const v = this.view.getFloat32(this.at, true);
    this.at += 4;
    return v;
  }
  pad() {
    this.at = (this.at + 3) & ~3;
  }
  /** @param {number} count */
  bytes(count) {
    this.need(count);
    const v = new Uint8Array(this.buffer, this.at, count);
    this.at += count;
    return v;
  }
  /** @param {number} count */
  floats(count) {
    this.need(count * 4);
    const v = new Float32Array(this.buffer, this.at, count);
    this.at += count * 4;
    return v;
  }
}

// CSS colours by their bytes, made once: a drag event's copies mostly share a few.
/** @type {Map<number, string>} */
const colours = new Map();
/** @param {number} rgba the four bytes as one little-endian word */
function css(rgba) {
  const key = rgba & 0xffffff;
  let text = colours.get(key);
  if (text === undefined) {
    text = `rgb(${key & 255},${(key >> 8) & 255},${(key >> 16) & 255})`;
    if (colours.size < 65536) colours.set(key, text);
  }
  return text;
}

/** @type {number[]} */
const NO_DASHES = [];

/** @param {Reader} r @returns {Shape} */
function readShape(r) {
  const paint = r.u8();
  const cap = CAPS[r.u8()] ?? "butt";
  const join = JOINS[r.u8()] ?? "miter";
  r.u8();
  const fill = r.u32();
  const stroke = r.u32();
  const width = r.f32();
  const miterLimit = r.f32();
  const dashOffset = r.f32();
  const dashCount = r.u32();
  const dashes = dashCount > 0 ? Array.from(r.floats(dashCount)) : NO_DASHES;
  let commands = new Uint8Array(0);
  let coords = new Float32Array(0);
  let instance = null;
  if (paint & 8) {
    instance = { slot: r.u32(), generation: r.u32(), matrix: Array.from(r.floats(6)) };
  } else {
    const commandCount = r.u32();
    const coordCount = r.u32();
    commands = r.bytes(commandCount);
    r.pad();
    coords = r.floats(coordCount);
  }
  return {
    fill: paint & 1 ? css(fill) : null,
    stroke: paint & 2 ? css(stroke) : null,
    evenodd: (paint & 4) !== 0,
    cap,
    join,
    width,
    miterLimit,
    dashes,
    dashOffset,
    commands,
    coords,
    kept: (paint & 16) !== 0,
    instance,
  };
}

/** @param {Reader} r @returns {Op[]} */
function readOps(r) {
  const count = r.u32();
  /** @type {Op[]} */
  const ops = [];
  for (let i = 0; i < count; ++i) {
    const op = r.u8();
    const hidden = r.u8() !== 0;
    const blend = r.u8();
    r.u8();
    const opacity = op === DrawOp.Push ? r.f32() : 1;
    const shape = op === DrawOp.Path ? readShape(r) : null;
    ops.push({ op, hidden, blend, opacity, shape });
  }
  return ops;
}

/** @param {Reader} r @returns {Picture} */
function readPicture(r) {
  const [x, y, width, height] = [r.f32(), r.f32(), r.f32(), r.f32()];
  return { x, y, width, height };
}

/**
 * Reads the scene stream that starts at `offset`.
 * @param {ArrayBuffer} buffer @param {number} offset
 * @returns {SceneChanges}
 */
export function readScene(buffer, offset) {
  const r = new Reader(buffer, offset, buffer.byteLength);
  const full = (r.u32() & 1) !== 0;
  const layerCount = r.u32();
  let layers = null;
  if (layerCount !== LAYERS_UNCHANGED) {
    layers = [];
    for (let i = 0; i < layerCount; ++i) layers.push({ id: r.u32(), visible: r.u32() !== 0 });
  }
  const removedCount = r.u32();
  r.need(removedCount * 4);
  const removed = new Uint32Array(buffer, r.at, removedCount);
  r.at += removedCount * 4;
  const itemCount = r.u32();
  /** @type {Item[]} */
  const items = [];
  for (let i = 0; i < itemCount; ++i) {
    const slot = r.u32();
    const generation = r.u32();
    const parent = r.u32();
    const layer = r.u32();
    const below = r.u32();
    const kind = r.u8();
    const hidden = r.u8() !== 0;
    const blend = r.u8();
    r.u8();
    const opacity = r.f32();
    const length = r.u32();
    const end = r.at + length;
    /** @type {Item} */
    const item = { slot, generation, parent, layer, below, kind, hidden, blend, opacity, shape: null, ops: null, picture: null };
    if (kind === ItemKind.Path) item.shape = readShape(r);
    else if (kind === ItemKind.Drawing) item.ops = readOps(r);
    else if (kind === ItemKind.Picture) item.picture = readPicture(r);
    if (r.at !== end) throw new WireError(`scene item ${slot} is not the length it says`);
    items.push(item);
  }
  return { full, layers, removed, items };
}
