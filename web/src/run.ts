// The page's run clock over the core's cursor: "draw" starts a run of the set
// in force, a timer ticks it at the chosen speed (the desktop's laid-out pace
// of 100 ms a tick, 0.25× to 4×), each tick asks the core what it changes of
// the frame; "stop" pauses and "resume" goes on; while paused 前へ / 次へ, ←
// / → and the slider step to any entry of the phase shown, which asks the
// core for that entry's frame. The ends of the insertion and of the run are
// told in a live region with the desktop's texts. Each tick's script is
// measured as "tobrane-tick" (the Performance API).
import type { Language, Lengths, TobraneCore } from './core';
import { Phase, RunEvent, type ViewTexts } from './coreViews';
import type { FrontView } from './frontView';
import type { PlanSideView } from './planSideView';

export type RunMode = 'none' | 'ticking' | 'paused' | 'ended';

export interface RunHost {
  // The set in force, the language and the draw of Q6's boundary a run
  // starts with (random, or a worksheet variant's).
  lengths(): Lengths;
  language(): Language;
  q6Draw(): number;
  // A run began, paused, went on or ended, or the run was forgotten.
  modeChanged(mode: RunMode): void;
}

export interface RunControls {
  draw: HTMLButtonElement;
  stop: HTMLButtonElement;
  stepBack: HTMLButtonElement;
  entry: HTMLInputElement;
  stepForward: HTMLButtonElement;
  speed: HTMLSelectElement;
  speedLabel: HTMLElement;
  notice: HTMLElement;
}

export const tickMeasure = 'tobrane-tick';
const keptSpeedKey = 'tobrane.speed';

export class RunClock {
  private mode: RunMode = 'none';
  private q6 = 0;
  private count = 0;
  private phase = Phase.Insertion;
  private shown = 0;
  private speed: number;
  private timer: number | undefined;
  private texts: ViewTexts = {};

  constructor(private readonly core: TobraneCore, private readonly planSide: PlanSideView,
    private readonly front: FrontView, private readonly controls: RunControls,
    private readonly host: RunHost) {
    this.speed = core.startSpeed(keptSpeed());
    for (const speed of core.runSpeeds()) {
      const option = document.createElement('option');
      option.value = String(speed);
      option.textContent = `${core.plainText(speed)}×`;
      option.selected = speed === this.speed;
      controls.speed.append(option);
    }
    controls.draw.addEventListener('click', () => this.start());
    controls.stop.addEventListener('click', () => this.stopOrResume());
    controls.stepBack.addEventListener('click', () => this.step(-1));
    controls.stepForward.addEventListener('click', () => this.step(1));
    controls.entry.addEventListener('input', () => this.showEntry(controls.entry.valueAsNumber));
    controls.speed.addEventListener('change', () => this.setSpeed(Number(controls.speed.value)));
    document.addEventListener('keydown', (event) => this.stepKey(event));
    this.showControls();
  }

  // Q6's boundary the last run drew, which its quiz asks about.
  get q6Fraction(): number {
    return this.q6;
  }

  get state(): RunMode {
    return this.mode;
  }

  // The static scene of the set in force; a run there was is forgotten.
  showStatic(): void {
    this.stopTimer();
    this.mode = 'none';
    const frame = this.core.staticFrame(...this.host.lengths(), this.host.language());
    if (frame) {
      this.planSide.show(frame);
      this.front.show(frame);
    }
    this.tell('');
    this.showControls();
    this.host.modeChanged(this.mode);
  }

  // "draw": a run of the set in force from its start.
  start(): void {
    if (this.mode === 'ticking' || this.mode === 'paused') return;
    const table = this.core.runTable(...this.host.lengths());
    if (!table) return;
    this.q6 = this.host.q6Draw();
    this.count = table.count;
    this.phase = Phase.Insertion;
    this.shown = 0;
    this.showFrame();
    this.mode = 'ticking';
    this.tell('');
    performance.clearMeasures(tickMeasure);
    this.showControls();
    this.host.modeChanged(this.mode);
    this.schedule();
  }

  // "stop" pauses a ticking run, "resume" goes on with a paused one; at the
  // end of a phase stepped to, that end comes at once.
  stopOrResume(): void {
    if (this.mode === 'ticking') {
      this.stopTimer();
      this.mode = 'paused';
    } else if (this.mode === 'paused') {
      this.mode = 'ticking';
      if (this.shown >= this.count) this.tick();
      else this.schedule();
    } else {
      return;
    }
    this.showControls();
    this.host.modeChanged(this.mode);
  }

  // While paused: `delta` entries on, or back, within the phase shown.
  step(delta: number): void {
    if (this.mode === 'paused') this.showEntry(this.shown + delta);
  }

  // While paused: the frame after `shown` entries of the phase shown.
  showEntry(shown: number): void {
    if (this.mode !== 'paused') return;
    const chosen = Math.min(Math.max(Math.round(shown), 0), this.count);
    if (chosen !== this.shown) {
      this.shown = chosen;
      this.showFrame();
    }
    this.showControls();
  }

  setSpeed(speed: number): void {
    this.speed = speed;
    try {
      localStorage.setItem(keptSpeedKey, String(speed));
    } catch {
      // A browser that keeps nothing still takes the speed.
    }
    if (this.mode === 'ticking') {
      this.stopTimer();
      this.schedule();
    }
  }

  retranslate(texts: ViewTexts): void {
    this.texts = texts;
    const c = this.controls;
    c.draw.textContent = texts.draw;
    c.draw.title = texts.drawTip;
    c.stop.title = texts.stopTip;
    c.stepBack.textContent = texts.stepBack;
    c.stepBack.setAttribute('aria-label', texts.stepBackName);
    c.stepBack.title = texts.stepBackTip;
    c.stepForward.textContent = texts.stepForward;
    c.stepForward.setAttribute('aria-label', texts.stepForwardName);
    c.stepForward.title = texts.stepForwardTip;
    c.entry.setAttribute('aria-label', texts.entrySlider);
    c.entry.title = texts.entrySliderTip;
    c.speedLabel.textContent = texts.speed;
    this.showControls();
  }

  private tick(): void {
    this.timer = undefined;
    const start = performance.now();
    const change = this.core.runTick(...this.host.lengths(), this.q6, this.phase, this.shown);
    if (!change) return;
    this.planSide.tick(change);
    this.front.tick(change);
    this.phase = change.phase;
    this.shown = change.shown;
    if (change.event === RunEvent.InsertionEnded) this.tell(this.texts.insertionEnded);
    if (change.event === RunEvent.ExtractionEnded) {
      this.tell(this.texts.extractionEnded);
      this.mode = 'ended';
      this.showControls();
      this.host.modeChanged(this.mode);
    } else {
      this.schedule();
    }
    performance.measure(tickMeasure, { start });
  }

  private schedule(): void {
    if (this.timer === undefined)
      this.timer = window.setTimeout(() => this.tick(), this.core.tickInterval(this.speed));
  }

  private stopTimer(): void {
    if (this.timer !== undefined) window.clearTimeout(this.timer);
    this.timer = undefined;
  }

  private showFrame(): void {
    const frame = this.core.runFrame(...this.host.lengths(), this.q6, this.phase, this.shown,
      this.host.language());
    if (!frame) return;
    this.planSide.show(frame);
    this.front.show(frame);
  }

  // ← and → step anywhere on the page while paused, but where a control or
  // an open dialog takes the arrows itself.
  private stepKey(event: KeyboardEvent): void {
    if (this.mode !== 'paused' || event.altKey || event.ctrlKey || event.metaKey) return;
    const delta = event.key === 'ArrowLeft' ? -1 : event.key === 'ArrowRight' ? 1 : 0;
    const target = event.target as HTMLElement | null;
    if (delta === 0 || event.defaultPrevented || document.querySelector('dialog[open]') ||
      target?.closest('input, select, textarea')) return;
    event.preventDefault();
    this.step(delta);
  }

  private tell(text: string): void {
    this.controls.notice.textContent = text;
  }

  private showControls(): void {
    const c = this.controls;
    const running = this.mode === 'ticking' || this.mode === 'paused';
    const paused = this.mode === 'paused';
    c.draw.disabled = running;
    c.stop.disabled = !running;
    c.stop.textContent = paused ? this.texts.resume ?? '' : this.texts.stop ?? '';
    c.entry.disabled = !paused;
    c.entry.max = String(paused ? this.count : 0);
    c.entry.value = String(paused ? this.shown : 0);
    c.stepBack.disabled = !paused || this.shown <= 0;
    c.stepForward.disabled = !paused || this.shown >= this.count;
  }
}

function keptSpeed(): number {
  try {
    return Number(localStorage.getItem(keptSpeedKey) ?? 0) || 0;
  } catch {
    return 0;
  }
}
