// V and S as the desktop's front view shows them, their parts in the tool
// tip, hidden while the cylinder sticks out of the cone's side.
import type { LabelText } from './core';

export function showLabel(element: HTMLElement, label: LabelText): void {
  element.textContent = label.caption;
  element.title = label.tooltip;
  element.hidden = !label.visible;
}
