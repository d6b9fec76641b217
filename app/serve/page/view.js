// @ts-check
// Where the document shows in the viewport: a zoom (screen pixels per SVG unit) and a pan (the
// screen position of the artboard's corner), the conversions between screen and document, and
// fitting a box into the viewport. Pure state; the caller draws.

const MIN_ZOOM = 0.01;
const MAX_ZOOM = 64;
const MARGIN = 24; // screen pixels around what Fit shows

export class View {
  constructor() {
    this.zoom = 1;
    this.panX = MARGIN;
    this.panY = MARGIN;
    this.docWidth = 1;
    this.docHeight = 1;
  }

  copy() {
    const v = new View();
    Object.assign(v, this);
    return v;
  }

  /** A text that changes whenever what the view shows changes. */
  key() {
    return `${this.zoom} ${this.panX} ${this.panY} ${this.docWidth} ${this.docHeight}`;
  }

  /** Screen offset (from the viewport's corner) of a document point. @param {number} x @param {number} y */
  toScreen(x, y) {
    return [this.panX + x * this.zoom, this.panY + y * this.zoom];
  }

  /** Document point (SVG units) under a screen offset. @param {number} x @param {number} y */
  toDocument(x, y) {
    return [(x - this.panX) / this.zoom, (y - this.panY) / this.zoom];
  }

  /** Zooms by `factor` keeping the point under screen offset (x, y) where it is. */
  zoomAt(/** @type {number} */ factor, /** @type {number} */ x, /** @type {number} */ y) {
    const next = Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, this.zoom * factor));
    this.panX = x - ((x - this.panX) * next) / this.zoom;
    this.panY = y - ((y - this.panY) * next) / this.zoom;
    this.zoom = next;
  }

  /**
   * Shows the box (SVG units) whole and centred in a viewport of the given size.
   * @param {{ minX: number, minY: number, maxX: number, maxY: number }} box
   * @param {number} width @param {number} height
   */
  fit(box, width, height) {
    const w = Math.max(box.maxX - box.minX, 1e-3);
    const h = Math.max(box.maxY - box.minY, 1e-3);
    this.zoom = Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, Math.min((width - 2 * MARGIN) / w, (height - 2 * MARGIN) / h)));
    this.panX = (width - w * this.zoom) / 2 - box.minX * this.zoom;
    this.panY = (height - h * this.zoom) / 2 - box.minY * this.zoom;
  }
}
