// The four lengths, each a slider and a typed value, named as the desktop's
// panel names them. The keys the desktop's value labels take (arrows, Page
// Up and Down, Home and End) step the slider as they step the panel.
import type { ParameterInfo } from './core';

export interface ParameterEvents {
  // A key pressed on parameter k's slider (KeyboardEvent.key).
  keyed(k: number, key: string): void;
  // Parameter k's slider let go at `value`.
  slid(k: number, value: number): void;
  // A text typed for parameter k and entered.
  entered(k: number, text: string): void;
}

const steppingKeys = new Set(['ArrowUp', 'ArrowRight', 'ArrowDown', 'ArrowLeft',
  'PageUp', 'PageDown', 'Home', 'End']);

interface Row {
  name: HTMLLabelElement;
  slider: HTMLInputElement;
  typed: HTMLInputElement;
}

export class ParameterPanel {
  private readonly rows: Row[] = [];
  private valueTexts: string[] = [];

  // `valueText` writes a value as the panel shows it (the core's 130.0).
  constructor(container: HTMLElement, private readonly events: ParameterEvents,
    private readonly valueText: (v: number) => string) {
    for (let k = 0; k < 4; ++k) this.rows.push(this.makeRow(container, k));
  }

  // The names and ranges, in the page's language.
  setParameters(infos: ParameterInfo[]): void {
    infos.forEach((info, k) => {
      const row = this.rows[k];
      row.name.textContent = info.name;
      row.typed.setAttribute('aria-label', info.name);
      row.slider.min = String(info.min);
      row.slider.max = String(info.max);
    });
  }

  // The values in force, with their texts as the panel shows them (130.0).
  show(values: number[], texts: string[]): void {
    this.valueTexts = texts;
    values.forEach((v, k) => {
      const row = this.rows[k];
      row.slider.value = String(v);
      row.slider.setAttribute('aria-valuetext', texts[k]);
      row.typed.value = texts[k];
    });
  }

  // The lengths take no change while a run is in progress.
  setEnabled(enabled: boolean): void {
    for (const row of this.rows) row.slider.disabled = row.typed.disabled = !enabled;
  }

  private makeRow(container: HTMLElement, k: number): Row {
    const row = document.createElement('div');
    row.className = 'parameter';
    const name = document.createElement('label');
    const slider = document.createElement('input');
    const typed = document.createElement('input');
    slider.type = 'range';
    slider.step = '0.1';
    slider.id = name.htmlFor = `parameter-${k}`;
    typed.type = 'text';
    typed.inputMode = 'decimal';
    typed.id = `parameter-${k}-typed`;
    typed.autocomplete = 'off';
    typed.spellcheck = false;
    slider.addEventListener('keydown', (event) => {
      if (!steppingKeys.has(event.key) || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      this.events.keyed(k, event.key);
    });
    // While dragging the typed value shows where the slider stands.
    slider.addEventListener('input', () => {
      typed.value = this.valueText(slider.valueAsNumber);
    });
    slider.addEventListener('change', () => this.events.slid(k, slider.valueAsNumber));
    typed.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.events.entered(k, typed.value);
      } else if (event.key === 'Escape') {
        typed.value = this.valueTexts[k] ?? typed.value;
      }
    });
    typed.addEventListener('change', () => this.events.entered(k, typed.value));
    row.append(name, slider, typed);
    container.append(row);
    return { name, slider, typed };
  }
}
