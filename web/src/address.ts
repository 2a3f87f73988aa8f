// The set in the page's address, #R=130&H=260&h=115&r=55, so that a set can
// be opened from a link and the address follows the set.
import type { Lengths } from './core';

// The address's fragment for `values`, each written by `text`.
export function fragmentOf(keys: string[], values: Lengths, text: (v: number) => string): string {
  return '#' + keys.map((key, k) => `${key}=${text(values[k])}`).join('&');
}

// The texts the fragment gives for each key (case counts: h is not H); a key
// it does not name is missing.
export function textsInFragment(fragment: string): Map<string, string> {
  const texts = new Map<string, string>();
  for (const pair of fragment.replace(/^#/, '').split('&')) {
    const at = pair.indexOf('=');
    if (at > 0) texts.set(decoded(pair.slice(0, at)), decoded(pair.slice(at + 1)));
  }
  return texts;
}

// A part of the address with its %-escapes decoded, or as it stands where
// they are broken (the core then refuses the text).
function decoded(part: string): string {
  try {
    return decodeURIComponent(part);
  } catch {
    return part;
  }
}
