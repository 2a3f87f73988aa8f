// The set in the page's address, #R=130&H=260&h=115&r=55 (or a worksheet
// variant's #code=K7Q2-05), so that a set can be opened from a link; the
// core writes the fragment that follows the set.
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
