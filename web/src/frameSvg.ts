// One drawing of the core's frame as SVG: its primitives in millimetres under
// a viewBox of the drawing's extent, so that it is sharp at every size, in
// the parts and the order the frame paints them (base, trace, top, the
// dotted movement lines, the markers, the crossing captions), styled as the
// desktop draws them (views.css: hairlines of one laid-out pixel, 2 mm, that
// grow with the drawing; the inks of the views' palette).
import { Dash, Shape, inkNames, primitiveStride, type FrameCaption, type FrameDrawing } from './coreViews';

const svgNamespace = 'http://www.w3.org/2000/svg';
const parts = ['base', 'trace', 'top', 'guides', 'markers'] as const;
type Part = (typeof parts)[number];

// The desktop's pixels cover the square right of and below their coordinate;
// SVG strokes are centred on theirs. Half a laid-out pixel (1 mm) across and
// down puts them where the desktop's are.
const pixelCentre = 'translate(1 1)';

function svgElement<K extends keyof SVGElementTagNameMap>(name: K): SVGElementTagNameMap[K] {
  return document.createElementNS(svgNamespace, name);
}

// The element of the primitive at `at` of `list`: a line, a circle, a point
// (a zero-length line with square caps, a laid-out pixel square) or a disc.
function primitiveElement(list: Float64Array, at: number): SVGElement {
  const shape = list[at] as Shape;
  const [x1, y1, x2, y2, radius] = list.subarray(at + 1, at + 6);
  const ink = `ink-${inkNames[list[at + 6]] ?? 'black'}`;
  let e: SVGElement;
  if (shape === Shape.Circle || shape === Shape.Disc) {
    e = svgElement('circle');
    e.setAttribute('cx', String(x1));
    e.setAttribute('cy', String(y1));
    e.setAttribute('r', String(radius));
  } else {
    e = svgElement('line');
    e.setAttribute('x1', String(x1));
    e.setAttribute('y1', String(y1));
    e.setAttribute('x2', String(shape === Shape.Point ? x1 : x2));
    e.setAttribute('y2', String(shape === Shape.Point ? y1 : y2));
  }
  const kind = shape === Shape.Point ? ' point' : shape === Shape.Disc ? ' disc' : '';
  const dotted = list[at + 7] === Dash.Dotted ? ' dotted' : '';
  e.setAttribute('class', ink + kind + dotted);
  return e;
}

function appendPrimitives(to: SVGGElement, list: Float64Array): void {
  const added = document.createDocumentFragment();
  for (let at = 0; at < list.length; at += primitiveStride) added.append(primitiveElement(list, at));
  to.append(added);
}

// The same primitives drawn as few elements: each run of lines, or of points,
// of one ink and dash one path of their segments in order ("M x1 y1L x2 y2"
// each, a point's of no length with square caps). A drawing's trace holds
// thousands of primitives, a tick adds a hundred.
function appendMerged(to: SVGGElement, list: Float64Array): void {
  const added = document.createDocumentFragment();
  for (let at = 0; at < list.length;) {
    const shape = list[at];
    if (shape !== Shape.Line && shape !== Shape.Point) {
      added.append(primitiveElement(list, at));
      at += primitiveStride;
      continue;
    }
    const ink = list[at + 6], dash = list[at + 7];
    const segments: string[] = [];
    for (; at < list.length && list[at] === shape && list[at + 6] === ink && list[at + 7] === dash;
      at += primitiveStride) {
      const x2 = shape === Shape.Point ? list[at + 1] : list[at + 3];
      const y2 = shape === Shape.Point ? list[at + 2] : list[at + 4];
      segments.push(`M${list[at + 1]} ${list[at + 2]}L${x2} ${y2}`);
    }
    const path = svgElement('path');
    path.setAttribute('d', segments.join(''));
    const kind = shape === Shape.Point ? ' point' : '';
    path.setAttribute('class', `ink-${inkNames[ink] ?? 'black'}${kind}${dash === Dash.Dotted ? ' dotted' : ''}`);
    added.append(path);
  }
  to.append(added);
}

function captionElement(c: FrameCaption): SVGGElement {
  const g = svgElement('g');
  g.setAttribute('class', `caption ink-${inkNames[c.ink] ?? 'red'}`);
  const box = svgElement('rect');
  box.setAttribute('x', String(c.left));
  box.setAttribute('y', String(c.top));
  box.setAttribute('width', String(c.width));
  box.setAttribute('height', String(c.height));
  if (!c.framed) box.setAttribute('class', 'unframed');
  const text = svgElement('text');
  text.setAttribute('x', String(c.left + c.width / 2));
  text.setAttribute('y', String(c.top + c.height / 2));
  text.textContent = c.text;
  g.append(box, text);
  return g;
}

export class FrameSvg {
  readonly svg: SVGSVGElement;
  private readonly title: SVGTitleElement;
  private readonly description: SVGDescElement;
  private readonly groups = {} as Record<Part | 'captions', SVGGElement>;

  constructor(container: HTMLElement, className: string) {
    this.svg = svgElement('svg');
    this.svg.setAttribute('class', `frame ${className}`);
    this.svg.setAttribute('role', 'img');
    this.svg.setAttribute('preserveAspectRatio', 'xMidYMid meet');
    this.title = svgElement('title');
    this.description = svgElement('desc');
    const paper = svgElement('rect');
    paper.setAttribute('class', 'paper');
    paper.setAttribute('width', '100%');
    paper.setAttribute('height', '100%');
    const drawn = svgElement('g');
    drawn.setAttribute('transform', pixelCentre);
    for (const part of parts) {
      const g = svgElement('g');
      g.setAttribute('class', part);
      drawn.append(g);
      this.groups[part] = g;
    }
    this.groups.captions = svgElement('g');
    this.groups.captions.setAttribute('class', 'captions');
    this.svg.append(this.title, this.description, paper, drawn, this.groups.captions);
    container.append(this.svg);
  }

  // The name and description a screen reader gives the drawing.
  setName(name: string, description: string): void {
    this.title.textContent = name;
    this.description.textContent = description;
    this.svg.setAttribute('aria-label', name);
  }

  // The whole drawing afresh, as a new scene or a step shows it.
  show(d: FrameDrawing): void {
    this.svg.setAttribute('viewBox', `0 0 ${d.width} ${d.height}`);
    for (const part of parts) {
      this.groups[part].replaceChildren();
      // The lines and markers a tick moves stay one element each.
      (part === 'guides' || part === 'markers' ? appendPrimitives : appendMerged)(this.groups[part], d[part]);
    }
    this.groups.captions.replaceChildren(...d.captions.map(captionElement));
  }

  // What a tick adds to the trace; with `restart` the trace begins afresh.
  addTrace(added: Float64Array, restart: boolean): void {
    if (restart) {
      // A trace of thousands of primitives goes in one step, not one by one.
      const fresh = this.groups.trace.cloneNode(false) as SVGGElement;
      this.groups.trace.replaceWith(fresh);
      this.groups.trace = fresh;
    }
    appendMerged(this.groups.trace, added);
  }

  // The movement lines or markers a tick moved; those with shape -1 stay.
  move(part: 'guides' | 'markers', moved: Float64Array): void {
    const g = this.groups[part];
    for (let at = 0, i = 0; at < moved.length; at += primitiveStride, ++i) {
      if (moved[at] === Shape.Untouched) continue;
      const old = g.children[i];
      if (old) old.replaceWith(primitiveElement(moved, at));
    }
  }
}
