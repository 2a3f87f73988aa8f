// The page: the parameters, the language and the run's cursor are its state,
// the address holds the set (or the worksheet variant's code), and every
// number, text and frame comes from the core.
import english from 'tobrane-translations';
import { textsInFragment } from './address';
import { loadCore, type Language, type Lengths, type Scene, type TobraneCore } from './core';
import type { Variant, ViewTexts } from './coreViews';
import { ConstructionDialog } from './construction';
import { FrontView } from './frontView';
import { GraphDialog } from './graph';
import { downloadFile, downloadSvg } from './netDownload';
import { printNet } from './netPrint';
import { ParameterPanel } from './parameters';
import { PlanSideView } from './planSideView';
import { QuizDialog } from './quiz';
import { showLabel } from './readouts';
import { RunClock, type RunMode } from './run';

const keptLanguageKey = 'tobrane.language';

class Page {
  private language: Language;
  private values: Lengths;
  private scene: Scene | null = null;
  // The worksheet's variant opened by its code, while its set is in force.
  private variant: Variant | null = null;
  private texts: ViewTexts = {};
  private readonly keys: string[];
  private readonly panel: ParameterPanel;
  private readonly planSide: PlanSideView;
  private readonly front: FrontView;
  private readonly run: RunClock;
  private readonly graph: GraphDialog;
  private readonly quiz: QuizDialog;
  private readonly construction: ConstructionDialog;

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
    this.planSide = new PlanSideView(element('plan-side-drawing'));
    this.front = new FrontView(element('front-drawing'), element('contact-readouts'));
    this.run = new RunClock(core, this.planSide, this.front, {
      draw: element('draw') as HTMLButtonElement,
      stop: element('stop') as HTMLButtonElement,
      stepBack: element('step-back') as HTMLButtonElement,
      entry: element('entry') as HTMLInputElement,
      stepForward: element('step-forward') as HTMLButtonElement,
      speed: element('run-speed') as HTMLSelectElement,
      speedLabel: element('run-speed-label'),
      notice: element('run-notice'),
    }, {
      lengths: () => this.values,
      language: () => this.language,
      q6Draw: () => this.variant?.q6Fraction ?? core.q6Fraction(Math.fround(Math.random())),
      modeChanged: (mode) => this.runModeChanged(mode),
    });
    this.graph = new GraphDialog(core);
    this.quiz = new QuizDialog(core);
    this.construction = new ConstructionDialog(core);
    for (const button of document.querySelectorAll<HTMLButtonElement>('#languages button'))
      button.addEventListener('click', () => this.setLanguage(button.value as Language));
    element('download-net').addEventListener('click', () => this.downloadNet());
    element('print-net').addEventListener('click', () =>
      printNet(this.core.netSvg(...this.values, this.language)));
    element('download-solid').addEventListener('click', () =>
      downloadFile(this.core.solidStl(...this.values), 'model/stl', 'tobrane.stl'));
    element('open-construction').addEventListener('click', () => this.construction.open(this.values));
    element('question').addEventListener('click', () => this.openQuiz());
    element('graph').addEventListener('click', () => this.graph.open(this.values));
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

  // The set `next` in force, with the variant whose set it is, or its
  // refusal told and the set kept as it was. A run there was is forgotten
  // and the windows of its analysis close.
  private apply(next: Lengths, variant: Variant | null = null): void {
    const scene = this.core.scene(...next, this.language);
    if (scene.refusal !== 0) {
      this.refuse(scene.refusalText);
      return;
    }
    this.values = next;
    this.variant = variant;
    this.scene = scene;
    this.tell('');
    this.showValues();
    this.showScene();
    this.graph.shut();
    this.quiz.shut();
    this.run.showStatic();
    this.followInAddress();
  }

  private showScene(): void {
    const scene = this.scene;
    if (!scene) return;
    showLabel(element('volume'), scene.volume);
    showLabel(element('area'), scene.area);
    const warning = element('warning');
    warning.textContent = scene.warning;
    warning.hidden = scene.warning === '';
  }

  // The set in force stays, shown again, with the reason told.
  private refuse(reason: string): void {
    this.showValues();
    this.tell(reason);
    this.followInAddress();
  }

  // The set an address names, each length read as a typed value (a length it
  // leaves out keeps its value), or the worksheet variant of its code.
  private open(fragment: string): void {
    const texts = textsInFragment(fragment);
    const code = texts.get('code');
    if (code !== undefined) {
      const variant = this.core.variant(code);
      if (variant) this.apply(variant.params, variant);
      else this.refuse(this.texts.badCode);
      return;
    }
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
    const fragment = this.variant ? this.core.codeFragment(this.variant.code)
      : this.core.setFragment(...this.values);
    if (location.hash !== fragment) history.replaceState(null, '', fragment);
  }

  // The lengths take no change from "draw" to the run's end; "question" and
  // "graph" follow a finished run of a cylinder inside the cone's side.
  private runModeChanged(mode: RunMode): void {
    this.panel.setEnabled(mode !== 'ticking' && mode !== 'paused');
    const analysed = mode === 'ended' && !this.scene?.characteristics.sticksOut;
    (element('question') as HTMLButtonElement).disabled = !analysed;
    (element('graph') as HTMLButtonElement).disabled = !analysed;
  }

  private openQuiz(): void {
    const c = this.scene?.characteristics;
    if (!c) return;
    this.quiz.open({ lengths: this.values, q6Fraction: this.run.q6Fraction,
      code: this.variant?.code ?? null, hasTopContact: c.hasTopContact, sticksOut: c.sticksOut });
  }

  private setLanguage(language: Language): void {
    this.language = language;
    try {
      localStorage.setItem(keptLanguageKey, language);
    } catch {
      // A browser that keeps nothing still switches.
    }
    this.retranslate();
    this.scene = this.core.scene(...this.values, this.language);
    this.showScene();
  }

  private retranslate(): void {
    const texts = this.core.pageTexts(this.language);
    this.texts = this.core.viewTexts(this.language);
    const t = this.texts;
    document.documentElement.lang = this.language;
    element('panel').setAttribute('aria-label', texts.settings);
    element('languages').setAttribute('aria-label', texts.language);
    element('download-net').textContent = texts.downloadNet;
    element('print-net').textContent = texts.printNet;
    element('download-solid').textContent = texts.downloadSolid;
    element('open-construction').textContent = t.construction;
    element('question').textContent = t.question;
    element('question').title = t.questionTip;
    element('graph').textContent = t.graph;
    element('graph').title = t.graphTip;
    element('plan-side-view').setAttribute('aria-label', t.planSideName);
    element('front-view').setAttribute('aria-label', t.frontName);
    for (const button of document.querySelectorAll<HTMLButtonElement>('#languages button'))
      button.setAttribute('aria-pressed', String(button.value === this.language));
    this.panel.setParameters(this.core.parameters(this.language));
    this.planSide.retranslate(t);
    this.front.retranslate(t);
    this.run.retranslate(t);
    this.graph.retranslate(t);
    this.quiz.retranslate(t, this.language);
    this.construction.retranslate(t, this.language);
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
