// The WebAssembly core under node, with the English table the page bundles.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

// The web build's folder of the site, or null (with the reason told) when
// there is none: the tests that need it are then skipped.
export function webSite() {
  const site = process.env.TOBRANE_WEB_SITE;
  if (!site || !fs.existsSync(path.join(site, 'tobrane-core.wasm'))) {
    console.log(`skipped: no web build at ${site ?? '(TOBRANE_WEB_SITE unset)'}; scripts/setup.sh makes it`);
    return null;
  }
  return site;
}

export async function loadCore(site) {
  const { default: createTobraneCore } = await import(
    pathToFileURL(path.join(site, 'tobrane-core.mjs')).href);
  const core = await createTobraneCore({
    wasmBinary: fs.readFileSync(path.join(site, 'tobrane-core.wasm')),
  });
  const table = JSON.parse(
    fs.readFileSync(path.join(site, '..', 'generated', 'translations-en.json'), 'utf8'));
  core.setTranslations('en', table);
  return core;
}

// A double from the 16 hex digits of its bits.
export function fromBits(hex) {
  const view = new DataView(new ArrayBuffer(8));
  view.setBigUint64(0, BigInt('0x' + hex));
  return view.getFloat64(0);
}

// A number of the golden JSON, where the values JSON has no number for are strings.
export function goldenNumber(v) {
  return typeof v === 'string' ? Number(v) : v;
}

// The desktop core's values and texts for the table of sets, from web_golden
// (TOBRANE_GOLDEN).
export function goldenValues() {
  return JSON.parse(execFileSync(process.env.TOBRANE_GOLDEN, {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    stdio: ['ignore', 'pipe', 'pipe'],
    maxBuffer: 64 << 20,
    encoding: 'utf8',
  }));
}
