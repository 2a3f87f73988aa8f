// The page: the parameters and the language are its state, the address holds
// the parameters, and every number and text comes from the core.
import english from 'tobrane-translations';
import { fragmentOf, textsInFragment } from './address';
import { loadCore, type Language, type Lengths, type TobraneCore } from './core';
import { downloadSvg } from './netDownload';
import { ParameterPanel } from './parameters';
import { showLabel } from './readouts';

const keptLanguageKey = 'tobrane.language';

class Page {
  private language: Language;
  private values: Lengths;
  private readonly keys: string[];
  private readonly panel: ParameterPanel;

  constructor(private readonly core: TobraneCore) {
    this.language = core.pageLanguage(keptLanguage(), navigator.language);
    const infos = core.parameters(this.language);
    this.keys = infos.map((info) => info.key);
    this.values = infos.map((info) => info.start) as Lengths;
    this.panel = new ParameterPanel(element('parameters'), {
      keyed: (k, key) => {
        const next = this.core.keyedValue(key, this.values[k], k);
        if (next.changes) this.change(k, next.value);
      },
      slid: (k, value) => this.change(k, value),
      entered: (k, text) => this.enter(k, text),
    }, (v) => core.valueText(v));
    for (const button of document.querySelectorAll<HTMLButtonElement>('#languages button'))
      button.addEventListener('click', () => this.setLanguage(button.value as Language));
    element('download-net').addEventListener('click', () => this.downloadNet());
    window.addEventListener('hashchange', () => this.open(location.hash));
    const opening = location.hash;
    this.retranslate();
    this.apply(this.values);
    this.open(opening);
  }

  // Parameter k takes `value`, or the set stays as it is when that is refused.
  private change(k: number, value: number): void {
    const next = [...this.values] as Lengths;
    next[k] = value;
    this.apply(next);
  }

  private enter(k: number, text: string): void {
    const entry = this.core.readEntry(text, k, this.language);
    if (!entry.accepted) {
      this.showValues();
      this.tell(entry.problem);
      return;
    }
    if (entry.value !== this.values[k]) this.change(k, entry.value);
    else this.showValues();
  }

  // The set `next` in force, or its refusal told and the set kept as it was.
  private apply(next: Lengths): void {
    const scene = this.core.scene(...next, this.language);
    if (scene.refusal !== 0) {
      this.refuse(scene.refusalText);
      return;
    }
    this.values = next;
    this.tell('');
    this.showValues();
    showLabel(element('volume'), scene.volume);
    showLabel(element('area'), scene.area);
    const warning = element('warning');
    warning.textContent = scene.warning;
    warning.hidden = scene.warning === '';
    this.followInAddress();
  }

  // The set in force stays, shown again, with the reason told.
  private refuse(reason: string): void {
    this.showValues();
    this.tell(reason);
    this.followInAddress();
  }

  // The set an address names, each length read as a typed value; a length it
  // leaves out keeps its value.
  private open(fragment: string): void {
    const texts = textsInFragment(fragment);
    if (!this.keys.some((key) => texts.has(key))) return;
    const next = [...this.values] as Lengths;
    for (const [k, key] of this.keys.entries()) {
      const text = texts.get(key);
      if (text === undefined) continue;
      const entry = this.core.readEntry(text, k, this.language);
      if (!entry.accepted) {
        this.refuse(entry.problem);
        return;
      }
      next[k] = entry.value;
    }
    this.apply(next);
  }

  private followInAddress(): void {
    const fragment = fragmentOf(this.keys, this.values, (v) => this.core.plainText(v));
    if (location.hash !== fragment) history.replaceState(null, '', fragment);
  }

  private setLanguage(language: Language): void {
    this.language = language;
    try {
      localStorage.setItem(keptLanguageKey, language);
    } catch {
      // A browser that keeps nothing still switches.
    }
    this.retranslate();
    this.apply(this.values);
  }

  private retranslate(): void {
    const texts = this.core.pageTexts(this.language);
    document.documentElement.lang = this.language;
    element('panel').setAttribute('aria-label', texts.settings);
    element('languages').setAttribute('aria-label', texts.language);
    element('download-net').textContent = texts.downloadNet;
    for (const button of document.querySelectorAll<HTMLButtonElement>('#languages button'))
      button.setAttribute('aria-pressed', String(button.value === this.language));
    this.panel.setParameters(this.core.parameters(this.language));
  }

  private showValues(): void {
    this.panel.show(this.values, this.values.map((v) => this.core.valueText(v)));
  }

  // A refusal or a typed value's problem, where the desktop shows a box.
  private tell(text: string): void {
    const message = element('message');
    message.textContent = text;
    message.hidden = text === '';
  }

  private downloadNet(): void {
    downloadSvg(this.core.netSvg(...this.values, this.language), 'tobrane-net.svg');
  }
}

function element(id: string): HTMLElement {
  const found = document.getElementById(id);
  if (!found) throw new Error(`the page has no #${id}`);
  return found;
}

function keptLanguage(): string {
  try {
    return localStorage.getItem(keptLanguageKey) ?? '';
  } catch {
    return '';
  }
}

loadCore(english).then((core) => {
  new Page(core);
  document.body.dataset.ready = 'true';
});
