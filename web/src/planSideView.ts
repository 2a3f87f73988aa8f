// The plan and side view (the plan view above, the side view below) drawn
// from the core's frames: the whole frame for a new scene or a step, and
// what each tick of a run adds and moves.
import type { SceneFrame, TickChange, ViewTexts } from './coreViews';
import { FrameSvg } from './frameSvg';

export class PlanSideView {
  private readonly drawing: FrameSvg;

  constructor(container: HTMLElement) {
    this.drawing = new FrameSvg(container, 'plan-side');
  }

  retranslate(texts: ViewTexts): void {
    this.drawing.setName(texts.planSideName, texts.planSideDescription + texts.planSideTip);
    this.drawing.svg.parentElement?.setAttribute('title', texts.planSideTip);
  }

  show(frame: SceneFrame): void {
    this.drawing.show(frame.planSide);
  }

  tick(change: TickChange): void {
    this.drawing.addTrace(change.planSideTrace, false);
    this.drawing.move('guides', change.planSideGuides);
    this.drawing.move('markers', change.planSideMarkers);
  }
}
