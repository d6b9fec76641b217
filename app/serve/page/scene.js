// @ts-check
// The page's copy of the drawing: layers of scene items in paint order, kept as a tree of
// linked lists and changed by the scene streams the server sends (wire.js). It knows where
// everything is and what each item covers; it draws nothing (renderer.js does).
import { ItemKind } from "./wire.js";

/** @typedef {import("./wire.js").Item} Item */
/** @typedef {import("./wire.js").Box} Box */
/** @typedef {import("./wire.js").SceneChanges} SceneChanges */

/**
 * A list of items: a layer's top level, or a group's children, bottom first.
 * @typedef {{ first: SceneNode | null, last: SceneNode | null }} Children
 */

export class SceneNode {
  /** @param {Item} item */
  constructor(item) {
    this.item = item;
    /** @type {SceneNode | null} */ this.parent = null;
    /** @type {Layer | null} */ this.layer = null;
    /** @type {SceneNode | null} */ this.below = null;
    /** @type {SceneNode | null} */ this.above = null;
    /** @type {SceneNode | null} */ this.first = null;
    /** @type {SceneNode | null} */ this.last = null;
    /** @type {Box | null} */ this.box = null; // what it covers, with strokes; null: not known yet
    this.linked = false;
    // Set by the renderer: which of its cached layers holds this item, and the last gesture
    // that changed it.
    this.cacheTag = 0;
    this.changedIn = 0;
  }
  get slot() {
    return this.item.slot;
  }
  /** The item at the top of its layer that holds this one. */
  top() {
    /** @type {SceneNode} */
    let node = this;
    while (node.parent) node = node.parent;
    return node;
  }
}

export class Layer {
  /** @param {number} id @param {boolean} visible */
  constructor(id, visible) {
    this.id = id;
    this.visible = visible;
    /** @type {SceneNode | null} */ this.first = null;
    /** @type {SceneNode | null} */ this.last = null;
  }
}

/** The scene does not match what the server changed: the page asks for the whole scene. */
export class SceneMismatch extends Error {}

/** @param {Box | null} a @param {Box | null} b @returns {Box | null} */
export function unionBox(a, b) {
  if (!a) return b;
  if (!b) return a;
  return {
    minX: Math.min(a.minX, b.minX),
    minY: Math.min(a.minY, b.minY),
    maxX: Math.max(a.maxX, b.maxX),
    maxY: Math.max(a.maxY, b.maxY),
  };
}

export class Scene {
  constructor() {
    /** @type {Layer[]} */ this.layers = [];
    /** @type {Map<number, SceneNode>} */ this.nodes = new Map();
    // Large shapes kept for instances, by the slot of the item that sent them, as the server
    // keeps them (app/serve/shape_cache.h).
    /** @type {Map<number, { generation: number, shape: import("./wire.js").Shape }>} */
    this.kept = new Map();
    /** @type {SceneNode[] | null} */ this.order = null; // top-level items in paint order
    // Set while a change is being applied and left set when it could not be: the scene is then
    // not fit to draw until the whole scene replaces it.
    this.broken = false;
  }

  /** How many items the page keeps. */
  get size() {
    return this.nodes.size;
  }

  /**
   * Applies a scene stream. Returns the top-level items it touched (as they were, removed ones
   * included, and as they are), for the renderer's caches. Throws SceneMismatch when the changes
   * name items the scene does not have; the scene must then be replaced whole.
   * @param {SceneChanges} changes
   * @returns {Set<SceneNode>}
   */
  apply(changes) {
    this.broken = true;
    /** @type {Set<SceneNode>} */
    const touched = new Set();
    if (changes.full) {
      this.layers = [];
      this.nodes = new Map();
      this.kept = new Map();
    }
    for (const slot of changes.removed) this.kept.delete(slot);
    // Kept shapes change in the order the server wrote them, and instances find theirs then.
    for (const item of changes.items) {
      const shape = item.shape;
      if (shape?.instance) {
        const { slot, generation } = shape.instance;
        const source = this.kept.get(slot);
        if (!source || source.generation !== generation) {
          throw new SceneMismatch(`scene item ${item.slot} draws shape ${slot}, which the page does not keep`);
        }
        shape.source = source.shape;
      } else if (shape?.kept) {
        this.kept.set(item.slot, { generation: item.generation, shape });
      } else {
        this.kept.delete(item.slot);
      }
    }
    if (changes.layers) this.setLayers(changes.layers, touched);
    const layerOf = new Map(this.layers.map((layer) => [layer.id, layer]));

    // Everything the changes name leaves its place first.
    /** @type {Map<number, Item>} */
    const bySlot = new Map();
    for (const item of changes.items) bySlot.set(item.slot, item);
    for (const slot of changes.removed) this.unlink(this.nodes.get(slot), touched);
    for (const item of changes.items) this.unlink(this.nodes.get(item.slot), touched);
    // Gone, or another art in the same slot: the old node goes with what is still inside it.
    for (const slot of changes.removed) {
      if (!bySlot.has(slot)) this.drop(this.nodes.get(slot));
    }
    for (const item of changes.items) {
      const node = this.nodes.get(item.slot);
      if (node && node.item.generation !== item.generation) this.drop(node);
      const kept = this.nodes.get(item.slot);
      if (kept) {
        kept.item = item;
        kept.box = null;
      } else {
        this.nodes.set(item.slot, new SceneNode(item));
      }
    }
    // Then each takes its new place, its parent and the item below it first.
    /** @param {Item} item */
    const link = (item) => {
      const node = /** @type {SceneNode} */ (this.nodes.get(item.slot));
      if (node.linked) return;
      const parent = item.parent ? this.nodes.get(item.parent - 1) : null;
      const below = item.below ? this.nodes.get(item.below - 1) : null;
      const layer = layerOf.get(item.layer);
      if ((item.parent && !parent) || (item.below && !below) || !layer) {
        throw new SceneMismatch(`scene item ${item.slot} names an item or layer the page does not have`);
      }
      if (parent && !parent.linked) link(bySlot.get(parent.slot) ?? mismatch(parent.slot));
      if (below && !below.linked) link(bySlot.get(below.slot) ?? mismatch(below.slot));
      this.insert(node, parent ?? null, layer, below ?? null);
      touched.add(node.top());
    };
    for (const item of changes.items) link(item);
    this.order = null;
    this.broken = false;
    return touched;
  }

  /** @param {{ id: number, visible: boolean }[]} list @param {Set<SceneNode>} touched */
  setLayers(list, touched) {
    const old = new Map(this.layers.map((layer) => [layer.id, layer]));
    this.layers = list.map(({ id, visible }) => {
      const layer = old.get(id) ?? new Layer(id, visible);
      layer.visible = visible;
      old.delete(id);
      return layer;
    });
    // A layer that went takes its items with it.
    for (const layer of old.values()) {
      for (let node = layer.first; node; node = node.above) {
        touched.add(node);
        this.drop(node);
      }
    }
  }

  /** Takes a node out of its list (its children stay with it). @param {SceneNode | undefined} node @param {Set<SceneNode>} touched */
  unlink(node, touched) {
    if (!node || !node.linked) return;
    touched.add(node.top());
    this.markChanged(node.parent);
    const list = node.parent ?? node.layer;
    if (list) {
      if (node.below) node.below.above = node.above;
      else list.first = node.above;
      if (node.above) node.above.below = node.below;
      else list.last = node.below;
    }
    node.parent = null;
    node.layer = null;
    node.below = node.above = null;
    node.linked = false;
  }

  /** Forgets a node and everything still inside it. @param {SceneNode | undefined} node */
  drop(node) {
    if (!node) return;
    for (let child = node.first; child; child = child.above) this.drop(child);
    if (this.nodes.get(node.slot) === node) this.nodes.delete(node.slot);
  }

  /**
   * @param {SceneNode} node @param {SceneNode | null} parent @param {Layer} layer
   * @param {SceneNode | null} below
   */
  insert(node, parent, layer, below) {
    const list = parent ?? layer;
    if (below && (below.parent !== parent || below.layer !== layer)) {
      throw new SceneMismatch(`scene item ${node.slot} is placed above an item of another list`);
    }
    const above = below ? below.above : list.first;
    node.below = below;
    node.above = above;
    if (below) below.above = node;
    else list.first = node;
    if (above) above.below = node;
    else list.last = node;
    node.parent = parent;
    node.layer = layer;
    node.linked = true;
    this.markChanged(parent);
  }

  /** What contains a changed item covers something else now. @param {SceneNode | null} node */
  markChanged(node) {
    for (let at = node; at; at = at.parent) at.box = null;
  }

  /** Top-level items of the visible layers, bottom first. @returns {SceneNode[]} */
  paintOrder() {
    if (!this.order) {
      /** @type {SceneNode[]} */
      const order = [];
      for (const layer of this.layers) {
        if (!layer.visible) continue;
        for (let node = layer.first; node; node = node.above) order.push(node);
      }
      this.order = order;
    }
    return this.order;
  }

  /** What every visible item covers together, or null. @returns {Box | null} */
  bounds() {
    /** @type {Box | null} */
    let box = null;
    for (const node of this.paintOrder()) box = unionBox(box, boxOf(node));
    return box;
  }
}

/** @param {number} slot @returns {never} */
function mismatch(slot) {
  throw new SceneMismatch(`scene item ${slot} is not linked`);
}

/** The box of a shape's own points; null when it has none. @param {import("./wire.js").Shape} shape @returns {Box | null} */
function geometryBox(shape) {
  if (shape.geometry) return shape.geometry;
  const c = shape.coords;
  let minX = Infinity;
  let minY = Infinity;
  let maxX = -Infinity;
  let maxY = -Infinity;
  for (let i = 0; i < c.length; i += 2) {
    const x = c[i];
    const y = c[i + 1];
    if (x < minX) minX = x;
    if (x > maxX) maxX = x;
    if (y < minY) minY = y;
    if (y > maxY) maxY = y;
  }
  if (!(minX <= maxX)) return null;
  shape.geometry = { minX, minY, maxX, maxY };
  return shape.geometry;
}

/** The box of a shape's points (an instance's: its source's under its matrix), with room for its stroke. @param {import("./wire.js").Shape} shape */
function shapeBox(shape) {
  if (shape.box) return shape.box;
  let points = shape.source ? geometryBox(shape.source) : geometryBox(shape);
  if (points && shape.source && shape.instance) {
    const [a, b, c, d, e, f] = shape.instance.matrix;
    const xs = [];
    const ys = [];
    for (const [x, y] of [[points.minX, points.minY], [points.maxX, points.minY], [points.minX, points.maxY], [points.maxX, points.maxY]]) {
      xs.push(a * x + c * y + e);
      ys.push(b * x + d * y + f);
    }
    points = { minX: Math.min(...xs), minY: Math.min(...ys), maxX: Math.max(...xs), maxY: Math.max(...ys) };
  }
  if (!points) {
    shape.box = { minX: 0, minY: 0, maxX: 0, maxY: 0 };
    return shape.box;
  }
  if (!shape.stroke) {
    shape.box = points;
    return points;
  }
  const half = Math.max(shape.width, 0) / 2;
  const margin = shape.join === "miter" ? half * Math.max(1, shape.miterLimit) : half * 1.5;
  shape.box = {
    minX: points.minX - margin,
    minY: points.minY - margin,
    maxX: points.maxX + margin,
    maxY: points.maxY + margin,
  };
  return shape.box;
}

/** Whether a shape draws anything. @param {import("./wire.js").Shape} shape */
const hasPoints = (shape) => (shape.source ?? shape).coords.length > 0;

/** What a node draws covers, children included; null for nothing. @param {SceneNode} node @returns {Box | null} */
export function boxOf(node) {
  if (node.box) return node.box;
  const item = node.item;
  /** @type {Box | null} */
  let box = null;
  if (item.kind === ItemKind.Path && item.shape) {
    box = hasPoints(item.shape) ? shapeBox(item.shape) : null;
  } else if (item.kind === ItemKind.Drawing && item.ops) {
    for (const op of item.ops) if (op.shape && hasPoints(op.shape)) box = unionBox(box, shapeBox(op.shape));
  } else if (item.kind === ItemKind.Picture && item.picture) {
    const p = item.picture;
    if (p.width > 0) box = { minX: p.x, minY: p.y, maxX: p.x + p.width, maxY: p.y + p.height };
  } else {
    for (let child = node.first; child; child = child.above) box = unionBox(box, boxOf(child));
  }
  node.box = box;
  return box;
}
