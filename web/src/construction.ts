// "作図…": the meeting curve constructed by horizontal cutting planes, step by
// step, as the desktop's construction window shows it: the core's sheet up to
// the step (its own SVG, the one the desktop writes), the step's explanation,
// 最初から / 前へ / 次へ / 全部 (Home, ←, →, End), the number of evenly spaced
// planes, and the whole construction saved as the desktop saves it.
import type { Language, Lengths, TobraneCore } from './core';
import type { ConstructionStep, ViewTexts } from './coreViews';
import { downloadFile } from './netDownload';

function button(): HTMLButtonElement {
  const b = document.createElement('button');
  b.type = 'button';
  return b;
}

export class ConstructionDialog {
  private readonly dialog = document.createElement('dialog');
  private readonly heading = document.createElement('h2');
  private readonly sheet = document.createElement('div');
  private readonly explanation = document.createElement('p');
  private readonly stepLabel = document.createElement('span');
  private readonly first = button();
  private readonly back = button();
  private readonly next = button();
  private readonly all = button();
  private readonly planesLabel = document.createElement('label');
  private readonly planes = document.createElement('input');
  private readonly save = button();
  private readonly close = button();
  private texts: ViewTexts = {};
  private language: Language = 'ja';
  private lengths: Lengths | null = null;
  private step = 0;
  private shown: ConstructionStep | null = null;

  constructor(private readonly core: TobraneCore) {
    this.dialog.className = 'construction';
    this.dialog.id = 'construction-dialog';
    this.heading.id = 'construction-heading';
    this.dialog.setAttribute('aria-labelledby', this.heading.id);
    this.sheet.className = 'construction-sheet';
    this.sheet.setAttribute('role', 'img');
    this.explanation.className = 'explanation';
    this.explanation.setAttribute('aria-live', 'polite');
    this.planes.type = 'number';
    this.planes.id = 'construction-planes';
    this.planes.value = '8';
    this.planesLabel.htmlFor = this.planes.id;
    this.first.addEventListener('click', () => this.show(0));
    this.back.addEventListener('click', () => this.show(this.step - 1));
    this.next.addEventListener('click', () => this.show(this.step + 1));
    this.all.addEventListener('click', () => this.show(Number.MAX_SAFE_INTEGER));
    this.planes.addEventListener('change', () => this.show(this.step));
    this.save.addEventListener('click', () => this.saveSvg());
    this.close.addEventListener('click', () => this.dialog.close());
    document.addEventListener('keydown', (event) => {
      if (this.dialog.open) this.key(event);
    });
    const steps = document.createElement('div');
    steps.className = 'construction-steps';
    steps.append(this.first, this.back, this.next, this.all, this.stepLabel);
    const options = document.createElement('div');
    options.className = 'dialog-buttons';
    options.append(this.planesLabel, this.planes, this.save, this.close);
    this.dialog.append(this.heading, this.sheet, this.explanation, steps, options);
    document.body.append(this.dialog);
  }

  // The construction of `lengths` from its first step.
  open(lengths: Lengths): void {
    this.lengths = lengths;
    this.step = 0;
    this.show(0);
    this.dialog.showModal();
    this.next.focus();
  }

  shut(): void {
    this.dialog.close();
  }

  retranslate(texts: ViewTexts, language: Language): void {
    this.texts = texts;
    this.language = language;
    this.heading.textContent = texts.constructionName;
    this.sheet.setAttribute('aria-label', texts.constructionDescription);
    const captions: [HTMLButtonElement, string, string][] = [
      [this.first, texts.firstStep, texts.firstStepTip], [this.back, texts.previousStep, texts.previousStepTip],
      [this.next, texts.nextStep, texts.nextStepTip], [this.all, texts.allSteps, texts.allStepsTip]];
    for (const [b, caption, tip] of captions) {
      b.textContent = caption;
      b.title = tip;
    }
    this.planesLabel.textContent = texts.planes;
    this.save.textContent = texts.saveSvg;
    this.close.textContent = texts.constructionClose;
    if (this.lengths && this.dialog.open) this.show(this.step);
  }

  private show(step: number): void {
    if (!this.lengths) return;
    const shown = this.core.constructionStep(...this.lengths, this.planeCount(), Math.max(0, step),
      this.language);
    if (!shown) return;
    this.shown = shown;
    this.step = shown.step;
    this.planes.min = String(shown.minPlanes);
    this.planes.max = String(shown.maxPlanes);
    this.planes.value = String(shown.planes);
    const parsed = new DOMParser().parseFromString(shown.svg, 'image/svg+xml').documentElement;
    // Sized by its box on the page, its viewBox keeping the millimetres.
    parsed.removeAttribute('width');
    parsed.removeAttribute('height');
    parsed.setAttribute('aria-hidden', 'true');
    this.sheet.replaceChildren(document.importNode(parsed, true));
    this.explanation.textContent = shown.text;
    this.stepLabel.textContent = this.texts.stepOf.replace('%1', String(shown.step))
      .replace('%2', String(shown.lastStep));
    this.first.disabled = this.back.disabled = shown.step === 0;
    this.next.disabled = this.all.disabled = shown.step >= shown.lastStep;
    // A step button that has just been disabled hands the focus on.
    const focused = document.activeElement as HTMLButtonElement | null;
    if (this.dialog.open && (!focused || focused.disabled || !this.dialog.contains(focused)))
      (this.next.disabled ? this.back : this.next).focus();
  }

  private planeCount(): number {
    return Math.round(Number(this.planes.value)) || 8;
  }

  // Home, ←, → and End step through the construction, but in the number of
  // planes, which takes its own keys.
  private key(event: KeyboardEvent): void {
    if (event.altKey || event.ctrlKey || event.metaKey || event.target === this.planes) return;
    const last = this.shown?.lastStep ?? 0;
    const to: Record<string, number> = { Home: 0, ArrowLeft: this.step - 1, ArrowRight: this.step + 1, End: last };
    if (!(event.key in to)) return;
    event.preventDefault();
    this.show(to[event.key]);
  }

  private saveSvg(): void {
    if (!this.lengths) return;
    downloadFile(this.core.constructionFile(...this.lengths, this.planeCount(), this.language),
      'image/svg+xml', 'tobrane-construction.svg');
  }
}
