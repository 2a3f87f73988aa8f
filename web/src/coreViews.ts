// The core's values for the views, the run, the graph, the quiz and the
// construction, as the page sees them: plain objects and typed arrays.
import type { LabelText } from './core';

// A drawing's primitives, eight numbers each: shape, x1, y1, x2, y2, radius,
// ink, dash (see Shape, Ink, Dash); in a tick's change a part left as it was
// has shape -1.
export const primitiveStride = 8;
export enum Shape { Untouched = -1, Line = 0, Circle = 1, Point = 2, Disc = 3 }
export const inkNames = ['black', 'blue', 'light-cyan', 'light-magenta', 'red', 'pale-blue'];
export enum Dash { Solid = 0, Dotted = 1 }

// A crossing label: its box in mm, its text and ink.
export interface FrameCaption {
  left: number;
  top: number;
  width: number;
  height: number;
  text: string;
  ink: number;
  framed: boolean;
}

// One drawing of a frame in mm, its parts in paint order.
export interface FrameDrawing {
  width: number;
  height: number;
  base: Float64Array;
  trace: Float64Array;
  top: Float64Array;
  guides: Float64Array;
  markers: Float64Array;
  captions: FrameCaption[];
}

export enum Phase { Insertion = 0, Extraction = 1 }

export interface Stepping {
  phase: Phase;
  shown: number;
  count: number;
}

// What the plan/side and the front view show at a cursor of a run.
export interface SceneFrame {
  planSide: FrameDrawing;
  front: FrameDrawing;
  readouts: string[];
  volume: LabelText;
  area: LabelText;
  stepping: Stepping;
}

export enum RunEvent { Continues = 0, InsertionEnded = 1, ExtractionEnded = 2 }

// What the tick at a cursor changes: the cursor after it, what it adds to
// the traces, the lines and markers it moves and the readouts it writes
// (empty where it leaves them).
export interface TickChange {
  event: RunEvent;
  phase: Phase;
  shown: number;
  planSideTrace: Float64Array;
  frontTrace: Float64Array;
  frontRestarted: boolean;
  planSideGuides: Float64Array;
  planSideMarkers: Float64Array;
  frontMarkers: Float64Array;
  readouts: string[];
}

export interface RunTable {
  count: number;
  contacts: Float64Array;
  analysis: Float64Array;
}

export interface GraphAxis {
  lowest: number;
  highest: number;
  step: number;
  tickStep: number;
  tickCount: number;
  captions: string[];
}

// The analysis graph: rows of angle, gap, inserted length and head point.
export interface GraphData {
  rows: Float64Array;
  gapMarker: number;
  fullContactMarker: number;
  topContactMarker: number;
  diameter: number;
  gapShift: number;
  angle: GraphAxis;
  length: GraphAxis;
}

export interface Question {
  index: number;
  lines: string[];
  conditionShown: boolean;
  condition: string;
  answerValue: number;
  optionLimit: number[];
  captions: string[];
  wholeVolumeAvailable: boolean;
}

export interface Judgement {
  right: boolean;
  solution: string;
}

export interface WholeVolumeTexts {
  caption: string;
  blackTip: string;
  ratioTip: string;
}

// A worksheet's variant opened by its code.
export interface Variant {
  code: string;
  params: [number, number, number, number];
  q6Fraction: number;
}

export interface ConstructionStep {
  step: number;
  lastStep: number;
  text: string;
  svg: string;
  planes: number;
  minPlanes: number;
  maxPlanes: number;
}

// The views' texts, by the keys of web/ViewTexts.cpp.
export type ViewTexts = Record<string, string>;

type Set4 = [R: number, H: number, h: number, r: number];

export interface ViewsCore {
  runTable(...set: Set4): RunTable | null;
  staticFrame(...args: [...Set4, language: string]): SceneFrame | null;
  runFrame(...args: [...Set4, q6Fraction: number, phase: Phase, shown: number, language: string]): SceneFrame | null;
  runTick(...args: [...Set4, q6Fraction: number, phase: Phase, shown: number]): TickChange | null;
  q6Fraction(u: number): number;
  runSpeeds(): number[];
  tickInterval(speed: number): number;
  startSpeed(kept: number): number;
  viewTexts(language: string): ViewTexts;
  graph(...set: Set4): GraphData | null;
  question(...args: [...Set4, q6Fraction: number, index: number, draws: number[], language: string]): Question | null;
  judge(...args: [...Set4, q6Fraction: number, index: number, answerValue: number,
    optionLimit: number[], option: number, language: string]): Judgement | null;
  wholeVolumeTexts(...args: [...Set4, q6Fraction: number, language: string]): WholeVolumeTexts | null;
  variant(code: string): Variant | null;
  variantQuestion(code: string, index: number, language: string): Question | null;
  constructionStep(...args: [...Set4, planes: number, step: number, language: string]): ConstructionStep | null;
  constructionFile(...args: [...Set4, planes: number, language: string]): string;
  solidStl(...set: Set4): Uint8Array<ArrayBuffer>;
  setFragment(...set: Set4): string;
  codeFragment(code: string): string;
}
