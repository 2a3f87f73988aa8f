// The WebAssembly core as the page sees it: plain values, every number and
// text as the desktop's core makes it.
import createTobraneCore from './tobrane-core.mjs';
import type { ViewsCore } from './coreViews';

export type Language = 'ja' | 'en';
export type Lengths = [number, number, number, number];

// One of the four lengths: its key in the address, its name, its range and
// its start-up value.
export interface ParameterInfo {
  key: string;
  name: string;
  min: number;
  max: number;
  start: number;
}

// A parameter's value after a key; `changes` false when it stays.
export interface NewValue {
  changes: boolean;
  value: number;
}

// A typed value read, or the refusal's text.
export interface Entry {
  accepted: boolean;
  value: number;
  problem: string;
}

export interface LabelText {
  caption: string;
  tooltip: string;
  visible: boolean;
}

// The scene of a set before a run: its refusal (0 for none) with its text,
// or V and S and the warning of a cylinder that sticks out.
export interface Scene {
  refusal: number;
  refusalText: string;
  characteristics: { hasTopContact: boolean; sticksOut: boolean };
  volume: LabelText;
  area: LabelText;
  warning: string;
}

export interface PageTexts {
  settings: string;
  language: string;
  downloadNet: string;
  printNet: string;
  downloadSolid: string;
}

export interface TobraneCore extends ViewsCore {
  setTranslations(language: string, table: string[][]): void;
  parameters(language: Language): ParameterInfo[];
  keyedValue(key: string, value: number, index: number): NewValue;
  readEntry(text: string, index: number, language: Language): Entry;
  scene(R: number, H: number, h: number, r: number, language: Language): Scene;
  netSvg(R: number, H: number, h: number, r: number, language: Language): string;
  pageTexts(language: Language): PageTexts;
  pageLanguage(kept: string, browserLanguage: string): Language;
  valueText(v: number): string;
  plainText(v: number): string;
}

// The core, with the English texts handed over.
export async function loadCore(english: string[][]): Promise<TobraneCore> {
  const core = (await createTobraneCore()) as TobraneCore;
  core.setTranslations('en', english);
  return core;
}
