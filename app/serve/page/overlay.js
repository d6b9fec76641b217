// @ts-check
// The selection drawn over the artboard: outlines of selected art, anchor points (filled when
// selected) and the marquee being dragged, as SVG in the viewport's screen coordinates, so that
// lines stay one pixel wide at any zoom. Touches only the #overlay element.

const NS = "http://www.w3.org/2000/svg";
const ANCHOR = 5; // screen pixels

/** @param {string} name @param {Record<string, string | number>} attributes */
function element(name, attributes) {
  const node = document.createElementNS(NS, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  return node;
}

export class Overlay {
  /** @param {SVGSVGElement} svg @param {import("./view.js").View} view */
  constructor(svg, view) {
    this.svg = svg;
    this.view = view;
    /** @type {{ outlines: number[][], anchors: [number, number, boolean][] }} */
    this.selection = { outlines: [], anchors: [] };
    /** @type {number[] | null} */ this.marquee = null; // [x0, y0, x1, y1] in SVG units
  }

  /** @param {{ outlines: number[][], anchors: [number, number, boolean][] }} selection */
  setSelection(selection) {
    this.selection = selection;
    this.draw();
  }

  /** @param {number[] | null} corners */
  setMarquee(corners) {
    this.marquee = corners;
    this.draw();
  }

  draw() {
    const v = this.view;
    const shapes = [];
    for (const [x, y, w, h] of this.selection.outlines) {
      const [sx, sy] = v.toScreen(x, y);
      shapes.push(element("rect", { x: sx, y: sy, width: w * v.zoom, height: h * v.zoom, class: "outline" }));
    }
    for (const [x, y, selected] of this.selection.anchors) {
      const [sx, sy] = v.toScreen(x, y);
      shapes.push(
        element("rect", {
          x: sx - ANCHOR / 2,
          y: sy - ANCHOR / 2,
          width: ANCHOR,
          height: ANCHOR,
          class: selected ? "anchor selected" : "anchor",
        }),
      );
    }
    if (this.marquee) {
      const [x0, y0, x1, y1] = this.marquee;
      const [ax, ay] = v.toScreen(Math.min(x0, x1), Math.min(y0, y1));
      shapes.push(
        element("rect", { x: ax, y: ay, width: Math.abs(x1 - x0) * v.zoom, height: Math.abs(y1 - y0) * v.zoom, class: "marquee" }),
      );
    }
    this.svg.replaceChildren(...shapes);
  }
}
