// "question": the quiz after a run, as the desktop's question menu and
// question window ask it. Six questions (Q4 where the face has a top contact,
// Q5 and Q6 where the cylinder stays inside the cone's side); each set up by
// the core from the run's Q6 boundary and the page's own uniform draws, or,
// for a worksheet's variant opened by its code, as its sheet asks it; four
// options, "answer" judged by the core with the desktop's texts, and for Q6
// the whole inserted volume on request.
import type { Language, Lengths, TobraneCore } from './core';
import type { Question, ViewTexts } from './coreViews';

// What the quiz asks about: the run's set and Q6 boundary, the variant's
// code where one is open, and which questions have an answer.
export interface QuizRun {
  lengths: Lengths;
  q6Fraction: number;
  code: string | null;
  hasTopContact: boolean;
  sticksOut: boolean;
}

const questionCount = 6;

function element<K extends keyof HTMLElementTagNameMap>(name: K, className = ''): HTMLElementTagNameMap[K] {
  const e = document.createElement(name);
  if (className) e.className = className;
  return e;
}

// The question's lines each on one line, as the desktop's question window
// keeps them: its face made smaller until the longest fits the box, or down
// to 9 pixels.
function fitLines(box: HTMLElement): void {
  box.style.fontSize = '';
  let size = parseFloat(getComputedStyle(box).fontSize);
  while (box.scrollWidth > box.clientWidth && size > 9) {
    size -= 0.5;
    box.style.fontSize = `${size}px`;
  }
}

export class QuizDialog {
  private readonly dialog = element('dialog', 'quiz');
  private readonly heading = element('h2');
  private readonly menu = element('div', 'question-menu');
  private readonly questionButtons: HTMLButtonElement[] = [];
  private readonly menuClose = element('button');
  private readonly form = element('form', 'question');
  private readonly questionText = element('p', 'question-text');
  private readonly condition = element('p', 'condition');
  private readonly options = element('fieldset', 'options');
  private readonly optionsLegend = element('legend');
  private readonly optionLabels: HTMLLabelElement[] = [];
  private readonly wholeVolume = element('label', 'whole-volume');
  private readonly wholeVolumeCheck = element('input');
  private readonly wholeVolumeValue = element('output', 'whole-volume-value');
  private readonly solution = element('p', 'solution');
  private readonly notice = element('p', 'quiz-notice');
  private readonly answerButton = element('button');
  private readonly questionClose = element('button');
  private texts: ViewTexts = {};
  private language: Language = 'ja';
  private run: QuizRun | null = null;
  private index = -1;
  private draws: number[] = [];
  private question: Question | null = null;
  private judged = false;

  constructor(private readonly core: TobraneCore) {
    this.heading.id = 'quiz-heading';
    this.dialog.id = 'quiz-dialog';
    this.dialog.setAttribute('aria-labelledby', this.heading.id);
    for (let i = 0; i < questionCount; ++i) {
      const button = element('button');
      button.type = 'button';
      button.textContent = `Q${i + 1}`;
      button.addEventListener('click', () => this.choose(i));
      this.questionButtons.push(button);
    }
    this.menuClose.type = 'button';
    this.menuClose.addEventListener('click', () => this.dialog.close());
    const menuButtons = element('div', 'dialog-buttons');
    menuButtons.append(this.menuClose);
    const grid = element('div', 'question-buttons');
    grid.append(...this.questionButtons);
    this.menu.append(grid, menuButtons);

    this.condition.id = 'quiz-condition';
    this.options.append(this.optionsLegend);
    for (let i = 0; i < 4; ++i) {
      const label = element('label');
      const radio = element('input');
      radio.type = 'radio';
      radio.name = 'option';
      radio.value = String(i);
      label.append(radio, element('span'));
      this.options.append(label);
      this.optionLabels.push(label);
    }
    this.wholeVolumeCheck.type = 'checkbox';
    this.wholeVolume.append(this.wholeVolumeCheck, element('span'));
    this.wholeVolumeCheck.addEventListener('change', () => {
      if (this.judged) this.showWholeVolume();
    });
    this.solution.setAttribute('role', 'status');
    this.notice.setAttribute('role', 'status');
    this.answerButton.type = 'submit';
    this.questionClose.type = 'button';
    this.questionClose.addEventListener('click', () => this.dialog.close());
    const questionButtons = element('div', 'dialog-buttons');
    questionButtons.append(this.answerButton, this.questionClose);
    this.form.append(this.questionText, this.condition, this.options, this.wholeVolume,
      this.wholeVolumeValue, this.solution, this.notice, questionButtons);
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.answer();
    });
    this.dialog.append(this.heading, this.menu, this.form);
    document.body.append(this.dialog);
  }

  // The question menu for a finished run.
  open(run: QuizRun): void {
    this.run = run;
    this.index = -1;
    this.showMenu();
    this.dialog.showModal();
    this.questionButtons[0].focus();
  }

  shut(): void {
    this.dialog.close();
  }

  retranslate(texts: ViewTexts, language: Language): void {
    this.texts = texts;
    this.language = language;
    this.menuClose.textContent = texts.quizClose;
    this.optionsLegend.textContent = texts.options;
    (this.wholeVolume.lastChild as HTMLElement).textContent = texts.wholeVolume;
    this.wholeVolume.title = texts.wholeVolumeTip;
    this.answerButton.textContent = texts.answer;
    this.answerButton.title = texts.answerTip;
    this.questionClose.textContent = texts.questionClose;
    this.questionText.setAttribute('aria-label', texts.questionText);
    this.solution.setAttribute('aria-label', texts.solution);
    if (this.index < 0) {
      this.heading.textContent = texts.quizName;
    } else if (this.run) {
      // The same question, with the same numbers, in the new language.
      this.ask();
      if (this.judged) this.answer();
    }
  }

  private showMenu(): void {
    const run = this.run as QuizRun;
    this.heading.textContent = this.texts.quizName;
    this.menu.hidden = false;
    this.form.hidden = true;
    this.questionButtons[3].disabled = !run.hasTopContact;
    this.questionButtons[4].disabled = run.sticksOut;
    this.questionButtons[5].disabled = run.sticksOut;
  }

  // Question `index` set up afresh: Q1 draws its point and its options, Q2
  // to Q5 their options, Q6 nothing.
  private choose(index: number): void {
    this.index = index;
    const draws = index === 0 ? 2 : index < questionCount - 1 ? 1 : 0;
    this.draws = Array.from({ length: draws }, () => Math.fround(Math.random()));
    this.menu.hidden = true;
    this.form.hidden = false;
    this.form.reset();
    this.judged = false;
    this.ask();
    this.optionLabels[0].querySelector('input')?.focus();
  }

  private ask(): void {
    const run = this.run as QuizRun;
    this.question = run.code
      ? this.core.variantQuestion(run.code, this.index, this.language)
      : this.core.question(...run.lengths, run.q6Fraction, this.index, this.draws, this.language);
    const q = this.question;
    if (!q) return;
    this.heading.textContent = this.texts.questionName.replace('%1', String(this.index + 1));
    this.questionText.textContent = q.lines.join('\n');
    fitLines(this.questionText);
    this.condition.textContent = q.condition;
    this.condition.hidden = !q.conditionShown;
    q.captions.forEach((caption, i) => {
      (this.optionLabels[i].lastChild as HTMLElement).textContent = caption;
    });
    const q6 = this.index === questionCount - 1;
    this.wholeVolume.hidden = !q6;
    this.wholeVolumeCheck.disabled = !q.wholeVolumeAvailable;
    this.wholeVolumeValue.hidden = true;
    this.solution.hidden = !this.judged;
    this.notice.textContent = '';
  }

  // "answer": the choice judged, with the verdict and the solution.
  private answer(): void {
    const run = this.run as QuizRun;
    const q = this.question;
    const chosen = this.form.querySelector<HTMLInputElement>('input[name=option]:checked');
    if (!q) return;
    if (!chosen) {
      this.notice.textContent = this.texts.chooseAnswer;
      return;
    }
    this.notice.textContent = '';
    const judgement = this.core.judge(...run.lengths, run.q6Fraction, this.index, q.answerValue,
      q.optionLimit, Number(chosen.value), this.language);
    if (!judgement) return;
    this.judged = true;
    this.solution.textContent = judgement.solution.replace(/\r\n/g, '\n');
    this.solution.hidden = false;
    if (this.index === questionCount - 1) this.showWholeVolume();
  }

  private showWholeVolume(): void {
    const run = this.run as QuizRun;
    if (!this.wholeVolumeCheck.checked || this.wholeVolumeCheck.disabled) {
      this.wholeVolumeValue.hidden = true;
      this.solution.title = '';
      return;
    }
    const whole = this.core.wholeVolumeTexts(...run.lengths, run.q6Fraction, this.language);
    if (!whole) return;
    this.wholeVolumeValue.textContent = whole.caption;
    this.wholeVolumeValue.title = whole.blackTip;
    this.solution.title = whole.ratioTip;
    this.wholeVolumeValue.hidden = false;
  }
}
