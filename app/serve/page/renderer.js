// @ts-check
// Draws the scene on the artboard's canvas as the SVG export would show it: fills with their
// rule, strokes with width, joins, caps and dashes, opacity and the sixteen blend modes (art
// with both fill and stroke, and groups, composited as one), envelopes as their warped paths,
// and pictures: the host's own drawing of art the page cannot draw itself, fetched at the
// resolution the view needs.
// While a gesture runs, the art it has not changed is drawn once into two cached layers
// (everything beneath the changing art, everything above it), so an event redraws only what
// changed. Touches the canvas it is given and nothing else.
import { ItemKind, DrawOp, Command } from "./wire.js";
import { boxOf } from "./scene.js";

/** @typedef {import("./scene.js").Scene} Scene */
/** @typedef {import("./scene.js").SceneNode} SceneNode */
/** @typedef {import("./wire.js").Shape} Shape */
/** @typedef {import("./wire.js").Box} Box */
/** @typedef {import("./view.js").View} View */
/** @typedef {CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D} Context */

export const BLEND_MODES = /** @type {GlobalCompositeOperation[]} */ ([
  "source-over", "multiply", "screen", "overlay", "darken", "lighten", "color-dodge",
  "color-burn", "hard-light", "soft-light", "difference", "exclusion", "hue", "saturation",
  "color", "luminosity",
]);
const PASTEBOARD = "#d8d8d8";
const ARTBOARD = "#ffffff";

/**
 * Traces a shape as the context's current path. Straight from the typed arrays: in Chromium a
 * path traced on the context costs a third of building a Path2D for it, and a cached Path2D
 * costs more to fill than a path traced anew.
 * @param {Context} ctx @param {Shape} shape
 */
function tracePath(ctx, shape) {
  ctx.beginPath();
  const c = shape.coords;
  let k = 0;
  for (const command of shape.commands) {
    switch (command) {
      case Command.Move:
        ctx.moveTo(c[k], c[k + 1]);
        k += 2;
        break;
      case Command.Line:
        ctx.lineTo(c[k], c[k + 1]);
        k += 2;
        break;
      case Command.Cubic:
        ctx.bezierCurveTo(c[k], c[k + 1], c[k + 2], c[k + 3], c[k + 4], c[k + 5]);
        k += 6;
        break;
      case Command.Close:
        ctx.closePath();
        break;
    }
  }
}

/**
 * The path of a kept shape, made once: its instances and its own redraws fill it without
 * tracing every point again.
 * @param {Shape} shape
 */
function keptPath(shape) {
  if (shape.path2d) return shape.path2d;
  const path = new Path2D();
  const c = shape.coords;
  let k = 0;
  for (const command of shape.commands) {
    if (command === Command.Move) path.moveTo(c[k++], c[k++]);
    else if (command === Command.Line) path.lineTo(c[k++], c[k++]);
    else if (command === Command.Cubic) path.bezierCurveTo(c[k++], c[k++], c[k++], c[k++], c[k++], c[k++]);
    else path.closePath();
  }
  shape.path2d = path;
  return path;
}

/** Fills and strokes a shape in the context's current compositing. @param {Context} ctx @param {Shape} shape */
function paintShape(ctx, shape) {
  // An SVG stroke width below zero is an error, which leaves the initial width of 1.
  const width = shape.width < 0 ? 1 : shape.width;
  const stroke = shape.stroke !== null && width > 0;
  if (!shape.fill && !stroke) return;
  const source = shape.source ?? (shape.kept ? shape : null);
  /** @type {Path2D | null} */
  let path = null;
  if (source) {
    path = keptPath(source);
    if (shape.source && shape.instance) {
      ctx.save();
      const [a, b, c, d, e, f] = shape.instance.matrix;
      ctx.transform(a, b, c, d, e, f);
    }
  } else {
    tracePath(ctx, shape);
  }
  const rule = shape.evenodd ? "evenodd" : "nonzero";
  if (shape.fill) {
    ctx.fillStyle = shape.fill;
    if (path) ctx.fill(path, rule);
    else ctx.fill(rule);
  }
  if (stroke) {
    ctx.strokeStyle = /** @type {string} */ (shape.stroke);
    ctx.lineWidth = width;
    ctx.lineCap = shape.cap;
    ctx.lineJoin = shape.join;
    ctx.miterLimit = shape.miterLimit >= 1 ? shape.miterLimit : 4;
    const dashes = shape.dashes;
    const valid = dashes.length > 0 && dashes.every((d) => d >= 0 && Number.isFinite(d)) && dashes.some((d) => d > 0);
    ctx.setLineDash(valid ? dashes : []);
    ctx.lineDashOffset = valid ? shape.dashOffset : 0;
    if (path) ctx.stroke(path);
    else ctx.stroke();
  }
  if (shape.source) ctx.restore();
}

/** Whether drawing fill and stroke one after the other would differ from drawing them as one. @param {Shape} shape */
const paintsTwice = (shape) => shape.fill !== null && shape.stroke !== null;

export class Renderer {
  /**
   * @param {HTMLCanvasElement} canvas
   * @param {Scene} scene
   * @param {View} view
   * @param {() => void} onPictureLoaded called when a picture that was still loading is ready
   */
  constructor(canvas, scene, view, onPictureLoaded) {
    this.canvas = canvas;
    this.ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d"));
    this.scene = scene;
    this.view = view;
    this.onPictureLoaded = onPictureLoaded;
    // The host's drawings of picture items, by the item they show, with their resolution.
    /** @type {WeakMap<import("./wire.js").Item, { image: HTMLImageElement | null, scale: number, loading: boolean }>} */
    this.pictures = new WeakMap();
    this.picturesLoading = 0;
    this.pictureRequests = 0;
    /** @type {OffscreenCanvas[]} */ this.scratch = []; // one per depth of isolation
    this.gesture = 0; // the gesture under way, 0 for none
    this.nextGesture = 1;
    this.changedInGesture = false; // whether the gesture has changed any art yet
    this.below = this.emptyCache();
    this.above = this.emptyCache();
    this.nextTag = 1;
    this.lastDraw = 0; // milliseconds the last whole frame took
    /** @type {OffscreenCanvas | null} */ this.snapshot = null; // a frame, while the view moves
    this.snapshotView = this.view.copy();
    this.snapshotFresh = false; // whether the snapshot holds the last frame drawn
    this.drawnView = this.view.copy(); // the view the last frame was drawn for
    // The transform of the frame being drawn (setScale).
    this.scale = 1;
    this.originX = 0;
    this.originY = 0;
  }

  emptyCache() {
    return { canvas: /** @type {OffscreenCanvas | null} */ (null), count: 0, edge: /** @type {SceneNode | null} */ (null), tag: 0, key: "" };
  }

  /** Sizes the canvas to its box on the page, in device pixels. */
  resize() {
    const ratio = window.devicePixelRatio || 1;
    const box = this.canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width * ratio));
    const height = Math.max(1, Math.round(box.height * ratio));
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
  }

  /** A drag starts: from now on, art it changes is drawn live and the rest from the caches. */
  beginGesture() {
    this.gesture = this.nextGesture++;
    this.changedInGesture = false;
    this.dropCaches();
  }

  endGesture() {
    this.gesture = 0;
    this.dropCaches();
  }

  dropCaches() {
    this.below = this.emptyCache();
    this.above = this.emptyCache();
  }

  /** Top-level items a scene change touched. @param {Set<SceneNode>} touched */
  noteChanges(touched) {
    if (!this.gesture) return this.dropCaches();
    for (const node of touched) {
      if (node.cacheTag === this.below.tag) this.below = this.emptyCache();
      if (node.cacheTag === this.above.tag) this.above = this.emptyCache();
      node.changedIn = this.gesture;
    }
    if (touched.size > 0) this.changedInGesture = true;
  }

  // ---- frames --------------------------------------------------------------------------------

  /** Draws the scene now; a scene that could not take a change keeps the last frame. */
  draw() {
    if (this.scene.broken) return;
    const started = performance.now();
    this.resize();
    const order = this.scene.paintOrder();
    const { width, height } = this.canvas;
    const ctx = this.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = "source-over";
    if (!this.gesture || !this.changedInGesture) {
      this.background(ctx);
      this.drawRange(ctx, order, 0, order.length);
    } else {
      let lo = order.length;
      let hi = -1;
      for (let i = 0; i < order.length; ++i) {
        if (order[i].changedIn === this.gesture) {
          if (i < lo) lo = i;
          hi = i;
        }
      }
      if (hi < 0) lo = hi = order.length;
      const key = `${width}x${height} ${this.view.key()}`;
      const below = this.belowCache(order, lo, key);
      ctx.drawImage(/** @type {OffscreenCanvas} */ (below.canvas), 0, 0);
      const aboveStart = this.aboveCache(order, hi + 1, key);
      this.drawRange(ctx, order, below.count, aboveStart);
      if (aboveStart < order.length) ctx.drawImage(/** @type {OffscreenCanvas} */ (this.above.canvas), 0, 0);
    }
    this.snapshotFresh = false;
    this.drawnView = this.view.copy();
    this.lastDraw = performance.now() - started;
  }

  /** The cache of everything beneath `lo`, made again only when it no longer holds that. */
  belowCache(/** @type {SceneNode[]} */ order, /** @type {number} */ lo, /** @type {string} */ key) {
    const c = this.below;
    const holds = c.canvas && c.key === key && c.count <= lo && (c.count === 0 || order[c.count - 1] === c.edge);
    if (holds) return c;
    const canvas = this.cacheCanvas(c.canvas);
    const ctx = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext("2d"));
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    this.background(ctx);
    this.drawRange(ctx, order, 0, lo);
    const tag = this.nextTag++;
    for (let i = 0; i < lo; ++i) order[i].cacheTag = tag;
    this.below = { canvas, count: lo, edge: lo > 0 ? order[lo - 1] : null, tag, key };
    return this.below;
  }

  /** The cache of everything from `from` up; where it starts (the end when there is none). */
  aboveCache(/** @type {SceneNode[]} */ order, /** @type {number} */ from, /** @type {string} */ key) {
    const c = this.above;
    const start = order.length - c.count;
    if (c.canvas && c.key === key && c.count > 0 && start >= from && order[start] === c.edge) return start;
    if (from >= order.length) return order.length;
    // Blend modes mix with what lies beneath them, so art that blends is never cached above.
    for (let i = from; i < order.length; ++i) if (blends(order[i])) return order.length;
    const canvas = this.cacheCanvas(c.canvas);
    const ctx = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext("2d"));
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    this.drawRange(ctx, order, from, order.length);
    const tag = this.nextTag++;
    for (let i = from; i < order.length; ++i) order[i].cacheTag = tag;
    this.above = { canvas, count: order.length - from, edge: order[from], tag, key };
    return from;
  }

  /** @param {OffscreenCanvas | null} reuse */
  cacheCanvas(reuse) {
    const { width, height } = this.canvas;
    if (reuse && reuse.width === width && reuse.height === height) return reuse;
    return new OffscreenCanvas(width, height);
  }

  /** The pasteboard, and the artboard on it. @param {Context} ctx */
  background(ctx) {
    const { width, height } = this.canvas;
    ctx.fillStyle = PASTEBOARD;
    ctx.fillRect(0, 0, width, height);
    this.setView(ctx);
    // The artboard, with its edge drawn beneath the art.
    ctx.shadowColor = "rgba(0, 0, 0, 0.35)";
    ctx.shadowBlur = 6;
    ctx.fillStyle = ARTBOARD;
    ctx.fillRect(0, 0, this.view.docWidth, this.view.docHeight);
    ctx.shadowColor = "transparent";
    ctx.shadowBlur = 0;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
  }

  /** @param {Context} ctx */
  setView(ctx) {
    const ratio = window.devicePixelRatio || 1;
    const v = this.view;
    this.setScale(ctx, v.zoom * ratio, v.panX * ratio, v.panY * ratio);
  }

  /**
   * Draws in SVG units at `scale` device pixels per unit, the origin at (x, y); every layer
   * of the frame shares this transform, which the visibility test reads.
   * @param {Context} ctx @param {number} scale @param {number} x @param {number} y
   */
  setScale(ctx, scale, x, y) {
    ctx.setTransform(scale, 0, 0, scale, x, y);
    this.scale = scale;
    this.originX = x;
    this.originY = y;
  }

  /** @param {Context} ctx @param {SceneNode[]} order @param {number} from @param {number} to */
  drawRange(ctx, order, from, to) {
    this.setView(ctx);
    for (let i = from; i < to; ++i) this.drawNode(ctx, order[i], 0);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
  }

  /**
   * Keeps the frame on the canvas and the view it was drawn for, to show at once while the
   * view moves; taken when the view starts to move, not at every frame.
   */
  keepSnapshot() {
    const { width, height } = this.canvas;
    if (!this.snapshot || this.snapshot.width !== width || this.snapshot.height !== height) {
      this.snapshot = new OffscreenCanvas(width, height);
    }
    const ctx = /** @type {OffscreenCanvasRenderingContext2D} */ (this.snapshot.getContext("2d"));
    ctx.clearRect(0, 0, width, height);
    ctx.drawImage(this.canvas, 0, 0);
    this.snapshotView = this.drawnView;
    this.snapshotFresh = true;
  }

  /** The last frame moved and scaled to the current view, until the next draw refines it. */
  drawFromSnapshot() {
    if (this.scene.broken) return;
    if (!this.snapshotFresh) this.keepSnapshot();
    if (!this.snapshot) return;
    this.resize();
    const ctx = this.ctx;
    const was = this.snapshotView;
    const now = this.view;
    const scale = now.zoom / was.zoom;
    const ratio = window.devicePixelRatio || 1;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = PASTEBOARD;
    ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    ctx.setTransform(scale, 0, 0, scale, (now.panX - was.panX * scale) * ratio, (now.panY - was.panY * scale) * ratio);
    ctx.drawImage(this.snapshot, 0, 0);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
  }

  // ---- items ---------------------------------------------------------------------------------

  /** @param {Context} ctx @param {SceneNode} node @param {number} depth */
  drawNode(ctx, node, depth) {
    const item = node.item;
    if (item.hidden) return;
    const box = boxOf(node);
    if (!box || !this.visible(ctx, box)) return;
    const blend = BLEND_MODES[item.blend] ?? "source-over";
    const opacity = item.opacity;
    if (opacity <= 0) return;
    switch (item.kind) {
      case ItemKind.Group:
        if (opacity < 1 || item.blend) {
          this.isolated(ctx, box, opacity, blend, depth, (inner) => {
            for (let child = node.first; child; child = child.above) this.drawNode(inner, child, depth + 1);
          });
        } else {
          for (let child = node.first; child; child = child.above) this.drawNode(ctx, child, depth);
        }
        break;
      case ItemKind.Path: {
        const shape = /** @type {Shape} */ (item.shape);
        if ((opacity < 1 || item.blend) && paintsTwice(shape)) {
          this.isolated(ctx, box, opacity, blend, depth, (inner) => paintShape(inner, shape));
        } else if (opacity < 1 || item.blend) {
          ctx.globalAlpha = opacity;
          ctx.globalCompositeOperation = blend;
          paintShape(ctx, shape);
          ctx.globalAlpha = 1;
          ctx.globalCompositeOperation = "source-over";
        } else {
          paintShape(ctx, shape);
        }
        break;
      }
      case ItemKind.Drawing:
        if (opacity < 1 || item.blend) {
          this.isolated(ctx, box, opacity, blend, depth, (inner) => this.drawOps(inner, item.ops ?? [], depth + 1, box));
        } else {
          this.drawOps(ctx, item.ops ?? [], depth, box);
        }
        break;
      case ItemKind.Picture: {
        const picture = /** @type {import("./wire.js").Picture} */ (item.picture);
        const image = this.picture(item, this.scale);
        if (!image) break;
        ctx.globalAlpha = opacity;
        ctx.globalCompositeOperation = blend;
        ctx.drawImage(image, picture.x, picture.y, picture.width, picture.height);
        ctx.globalAlpha = 1;
        ctx.globalCompositeOperation = "source-over";
        break;
      }
    }
  }

  /**
   * An envelope's member: its paths, with groups that composite as one.
   * @param {Context} ctx @param {import("./wire.js").Op[]} ops @param {number} depth @param {Box} box
   */
  drawOps(ctx, ops, depth, box) {
    let skip = 0; // inside a hidden group
    /** @type {{ ctx: Context, opacity: number, blend: GlobalCompositeOperation }[]} */
    const stack = [];
    let at = ctx;
    for (const op of ops) {
      if (op.op === DrawOp.Push) {
        if (skip || op.hidden || op.opacity <= 0) {
          skip++;
          continue;
        }
        stack.push({ ctx: at, opacity: op.opacity, blend: BLEND_MODES[op.blend] ?? "source-over" });
        at = this.beginLayer(at, depth + stack.length, box);
      } else if (op.op === DrawOp.Pop) {
        if (skip) {
          skip--;
          continue;
        }
        const layer = stack.pop();
        if (!layer) continue;
        this.endLayer(layer.ctx, at, layer.opacity, layer.blend);
        at = layer.ctx;
      } else if (op.shape && !skip) {
        paintShape(at, op.shape);
      }
    }
  }

  /** Whether a box (SVG units) can show on the canvas. @param {Context} ctx @param {Box} box */
  visible(ctx, box) {
    const s = this.scale;
    return (
      s * box.maxX + this.originX >= -1 &&
      s * box.maxY + this.originY >= -1 &&
      s * box.minX + this.originX <= ctx.canvas.width + 1 &&
      s * box.minY + this.originY <= ctx.canvas.height + 1
    );
  }

  /**
   * Draws into a layer of its own over the box, then composites it with opacity and blend.
   * @param {Context} ctx @param {Box} box @param {number} opacity @param {GlobalCompositeOperation} blend
   * @param {number} depth @param {(inner: Context) => void} draw
   */
  isolated(ctx, box, opacity, blend, depth, draw) {
    const inner = this.beginLayer(ctx, depth, box);
    draw(inner);
    this.endLayer(ctx, inner, opacity, blend);
  }

  /**
   * A cleared scratch layer with the context's transform, for depth `depth`.
   * @param {Context} ctx @param {number} depth @param {Box} [box] the part that will be drawn
   */
  beginLayer(ctx, depth, box) {
    const { width, height } = ctx.canvas;
    let layer = this.scratch[depth];
    if (!layer || layer.width !== width || layer.height !== height) {
      layer = this.scratch[depth] = new OffscreenCanvas(width, height);
    }
    const inner = /** @type {OffscreenCanvasRenderingContext2D} */ (layer.getContext("2d"));
    const [s, ox, oy] = [this.scale, this.originX, this.originY];
    // Only the box's pixels are cleared and later composited.
    let area = { x: 0, y: 0, w: width, h: height };
    if (box) {
      const x0 = Math.max(0, Math.floor(s * box.minX + ox) - 2);
      const y0 = Math.max(0, Math.floor(s * box.minY + oy) - 2);
      const x1 = Math.min(width, Math.ceil(s * box.maxX + ox) + 2);
      const y1 = Math.min(height, Math.ceil(s * box.maxY + oy) + 2);
      area = { x: x0, y: y0, w: Math.max(0, x1 - x0), h: Math.max(0, y1 - y0) };
    }
    inner.setTransform(1, 0, 0, 1, 0, 0);
    inner.clearRect(area.x, area.y, area.w, area.h);
    inner.setTransform(s, 0, 0, s, ox, oy);
    inner.globalAlpha = 1;
    inner.globalCompositeOperation = "source-over";
    areas.set(inner, area);
    return inner;
  }

  /** @param {Context} ctx @param {Context} inner @param {number} opacity @param {GlobalCompositeOperation} blend */
  endLayer(ctx, inner, opacity, blend) {
    const area = areas.get(inner) ?? { x: 0, y: 0, w: inner.canvas.width, h: inner.canvas.height };
    if (area.w <= 0 || area.h <= 0) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = opacity;
    ctx.globalCompositeOperation = blend;
    ctx.drawImage(inner.canvas, area.x, area.y, area.w, area.h, area.x, area.y, area.w, area.h);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = "source-over";
    ctx.setTransform(this.scale, 0, 0, this.scale, this.originX, this.originY);
  }

  /**
   * The host's drawing of a picture item, the best loaded so far (null before the first);
   * asks for a sharper one when the view needs more pixels than it has.
   * @param {import("./wire.js").Item} item @param {number} scale device pixels per unit
   */
  picture(item, scale) {
    let known = this.pictures.get(item);
    if (!known) {
      known = { image: null, scale: 0, loading: false };
      this.pictures.set(item, known);
    }
    // Powers of two, so that zooming asks again only at each doubling.
    const wanted = 2 ** Math.ceil(Math.log2(Math.max(scale, 1 / 64)));
    if (!known.loading && known.scale < wanted) {
      const entry = known;
      entry.loading = true;
      this.picturesLoading++;
      const image = new Image();
      image.src = `/api/picture/${item.slot}/${item.generation}.png?scale=${wanted}&n=${++this.pictureRequests}`;
      image
        .decode()
        .then(() => {
          entry.image = image;
          entry.scale = wanted;
        })
        .catch(() => {
          entry.scale = Infinity; // gone or not drawable: not asked again
        })
        .finally(() => {
          entry.loading = false;
          this.picturesLoading--;
          this.onPictureLoaded();
        });
    }
    return known.image;
  }

  /**
   * The artboard alone, drawn by this renderer at `scale` pixels per unit on white, as the PNG
   * export draws it: for comparing the two.
   * @param {number} scale
   */
  artboardImage(scale) {
    const width = Math.ceil(this.view.docWidth * scale);
    const height = Math.ceil(this.view.docHeight * scale);
    const canvas = new OffscreenCanvas(width, height);
    const ctx = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext("2d"));
    ctx.fillStyle = ARTBOARD;
    ctx.fillRect(0, 0, width, height);
    this.setScale(ctx, scale, 0, 0);
    for (const node of this.scene.paintOrder()) this.drawNode(ctx, node, 0);
    return ctx.getImageData(0, 0, width, height);
  }
}

/** Where each scratch layer was cleared, to composite only that. @type {WeakMap<Context, { x: number, y: number, w: number, h: number }>} */
const areas = new WeakMap();

/** Whether anything in a top-level item blends with what lies beneath. @param {SceneNode} node @returns {boolean} */
function blends(node) {
  if (node.item.blend) return true;
  if (node.item.ops?.some((op) => op.blend !== 0)) return true;
  for (let child = node.first; child; child = child.above) if (blends(child)) return true;
  return false;
}
