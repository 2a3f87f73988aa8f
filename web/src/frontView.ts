// The front view drawn from the core's frames, with the six readouts of the
// contact under it (x, y, z, θ, λ and κ, as the core writes them).
import type { SceneFrame, TickChange, ViewTexts } from './coreViews';
import { FrameSvg } from './frameSvg';

const readoutTips = ['readoutX', 'readoutY', 'readoutZ', 'readoutTheta', 'readoutLambda', 'readoutKappa'];

export class FrontView {
  private readonly drawing: FrameSvg;
  private readonly readouts: HTMLOutputElement[];

  // `readouts`: where the six readouts go.
  constructor(container: HTMLElement, readouts: HTMLElement) {
    this.drawing = new FrameSvg(container, 'front');
    this.readouts = readoutTips.map(() => {
      const output = document.createElement('output');
      output.className = 'readout contact';
      readouts.append(output);
      return output;
    });
  }

  retranslate(texts: ViewTexts): void {
    this.drawing.setName(texts.frontName, texts.frontDescription);
    this.readouts.forEach((output, i) => {
      output.title = texts[readoutTips[i]];
      output.setAttribute('aria-label', texts[readoutTips[i]]);
    });
  }

  show(frame: SceneFrame): void {
    this.drawing.show(frame.front);
    frame.readouts.forEach((text, i) => {
      this.readouts[i].textContent = text;
    });
  }

  tick(change: TickChange): void {
    this.drawing.addTrace(change.frontTrace, change.frontRestarted);
    this.drawing.move('markers', change.frontMarkers);
    change.readouts.forEach((text, i) => {
      if (text !== '') this.readouts[i].textContent = text;
    });
  }
}
