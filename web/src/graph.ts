// "graph": the analysis graph of a finished run, as the desktop's graph window
// draws it from the core's data and axes: the gap (shifted a quarter turn),
// the inserted length and the head point against the face angle, upright
// lines at the three characteristic angles, a level line at the face's
// diameter, the axes' ticks and captions; the legend below. Drawn as SVG in
// units of half a laid-out pixel, like the views.
import type { Lengths, TobraneCore } from './core';
import type { GraphData, ViewTexts } from './coreViews';

const svgNamespace = 'http://www.w3.org/2000/svg';
// The drawing and its plot as laid out, in half pixels.
const width = 706;
const height = 434;
const plot = { left: 48, top: 32, right: 648, bottom: 392 };
const tick = 4;
const rowStride = 4;

type Curve = 'gap' | 'inserted' | 'head';
const curves: Curve[] = ['gap', 'inserted', 'head'];
const legendKeys: Record<Curve, [string, string]> = {
  gap: ['gapLegend', 'gapMarkerTip'],
  inserted: ['insertedLegend', 'insertedMarkerTip'],
  head: ['headLegend', 'headMarkerTip'],
};

function svgElement(name: string, attributes: Record<string, string | number>): SVGElement {
  const e = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, String(value));
  return e;
}

export class GraphDialog {
  private readonly dialog: HTMLDialogElement;
  private readonly heading: HTMLHeadingElement;
  private readonly drawing: HTMLDivElement;
  private readonly legend: HTMLUListElement;
  private readonly close: HTMLButtonElement;
  private texts: ViewTexts = {};
  private data: GraphData | null = null;

  constructor(private readonly core: TobraneCore) {
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'graph';
    this.dialog.id = 'graph-dialog';
    this.heading = document.createElement('h2');
    this.heading.id = 'graph-heading';
    this.dialog.setAttribute('aria-labelledby', this.heading.id);
    this.drawing = document.createElement('div');
    this.drawing.className = 'graph-drawing';
    this.legend = document.createElement('ul');
    this.legend.className = 'legend';
    this.close = document.createElement('button');
    this.close.type = 'button';
    this.close.addEventListener('click', () => this.dialog.close());
    const buttons = document.createElement('div');
    buttons.className = 'dialog-buttons';
    buttons.append(this.close);
    this.dialog.append(this.heading, this.drawing, this.legend, buttons);
    document.body.append(this.dialog);
  }

  // The graph of a finished run of `lengths`.
  open(lengths: Lengths): void {
    this.data = this.core.graph(...lengths);
    if (!this.data) return;
    this.draw();
    this.dialog.showModal();
    this.close.focus();
  }

  shut(): void {
    this.dialog.close();
  }

  retranslate(texts: ViewTexts): void {
    this.texts = texts;
    this.heading.textContent = texts.graphName;
    this.close.textContent = texts.graphClose;
    this.legend.replaceChildren(...curves.map((curve) => {
      const [name, tip] = legendKeys[curve];
      const item = document.createElement('li');
      item.className = `legend-${curve}`;
      item.title = texts[tip];
      const sample = document.createElement('span');
      sample.className = 'sample';
      sample.setAttribute('aria-hidden', 'true');
      item.append(sample, texts[name]);
      return item;
    }));
    if (this.data && this.dialog.open) this.draw();
  }

  private draw(): void {
    const data = this.data as GraphData;
    const { angle, length } = data;
    const x = (degrees: number) =>
      plot.left + (degrees - angle.lowest) * (plot.right - plot.left) / (angle.highest - angle.lowest);
    const y = (mm: number) =>
      plot.bottom - (mm - length.lowest) * (plot.bottom - plot.top) / (length.highest - length.lowest);
    const svg = svgElement('svg', { viewBox: `0 0 ${width} ${height}`, role: 'img',
      class: 'graph-plot', 'aria-label': this.texts.graphName });
    const title = svgElement('title', {});
    title.textContent = this.texts.graphDrawingTip;
    const desc = svgElement('desc', {});
    desc.textContent = this.texts.graphDescription;
    svg.append(title, desc, svgElement('rect', { class: 'paper', width, height }));
    const line = (x1: number, y1: number, x2: number, y2: number, ink: string) =>
      svg.append(svgElement('line', { x1, y1, x2, y2, class: ink }));
    line(plot.left, plot.bottom, plot.right, plot.bottom, 'axis');
    line(plot.left, plot.top, plot.left, plot.bottom, 'axis');
    for (let i = 0; i < angle.tickCount; ++i) {
      const at = x(angle.lowest + i * angle.tickStep);
      line(at, plot.bottom - tick, at, plot.bottom + tick, 'axis');
    }
    for (let i = 0; i < length.tickCount; ++i) {
      const at = y(length.lowest + i * length.tickStep);
      line(plot.left - tick, at, plot.left + tick, at, 'axis');
    }
    const points: Record<Curve, string[]> = { gap: [], inserted: [], head: [] };
    const add = (curve: Curve, degrees: number, mm: number) => {
      if (Number.isFinite(degrees) && Number.isFinite(mm)) points[curve].push(`${x(degrees)},${y(mm)}`);
    };
    for (let at = 0; at < data.rows.length; at += rowStride) {
      const [degrees, gap, inserted, head] = data.rows.subarray(at, at + rowStride);
      add('inserted', degrees, inserted);
      add('head', degrees, head);
      if (degrees <= data.gapShift) add('gap', degrees + data.gapShift, gap);
    }
    for (const curve of curves)
      svg.append(svgElement('polyline', { points: points[curve].join(' '), class: `curve ${curve}` }));
    const upright = (degrees: number, curve: Curve) => {
      if (Number.isFinite(degrees)) line(x(degrees), plot.top, x(degrees), plot.bottom, `marker ${curve}`);
    };
    upright(data.gapMarker, 'gap');
    upright(data.fullContactMarker, 'inserted');
    upright(data.topContactMarker, 'head');
    if (Number.isFinite(data.diameter)) line(plot.left, y(data.diameter), plot.right, y(data.diameter), 'marker head');
    const text = (content: string, attributes: Record<string, string | number>) => {
      const e = svgElement('text', attributes);
      e.textContent = content;
      svg.append(e);
    };
    for (let i = 0; i < angle.captions.length; ++i) {
      text(angle.captions[i], { x: plot.left + (plot.right - plot.left) / 6 * i, y: plot.bottom + 8,
        class: 'caption angle-caption' });
      text(length.captions[i], { x: 42, y: plot.bottom - (plot.bottom - plot.top) / 6 * i,
        class: 'caption length-caption' });
    }
    text(this.texts.angleAxis, { x: plot.right, y: 381, class: 'caption axis-title end' });
    text(this.texts.lengthAxis, { x: 56, y: 17, class: 'caption axis-title' });
    this.drawing.replaceChildren(svg);
  }
}
