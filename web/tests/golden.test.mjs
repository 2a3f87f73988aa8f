// The WebAssembly core against the desktop core: for the table of sets of
// web_golden, every characteristic quantity (bit for bit or to the precision
// below), every text (V, S,
// their tool tips, refusals, the warning, typed values' refusals) and the
// net's SVG byte for byte, in both languages; the number texts and readings
// of a few hundred doubles of every kind.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { webSite, loadCore, fromBits, goldenNumber, goldenValues } from './core.mjs';

const site = webSite();
if (!site) process.exit(77);
const core = await loadCore(site);
const golden = goldenValues();

// Whether two doubles are the same double (NaN is NaN, -0 is not 0).
function sameDouble(a, b) {
  return Object.is(a, b);
}

// How closely each characteristic quantity must agree. Arithmetic and square
// roots are IEEE operations and agree bit for bit; so do the decisions built
// on them (the refusals, whether the cylinder sticks out). The library
// functions (atan, acos, sin, cos, pow) of the browser's C library (musl)
// differ from glibc's in the last place for a few inputs in a hundred, so the
// angles agree to a few units of the last place, and the integrals of V and S,
// sums over hundreds of such values, to 1e-10 of their value: far below the
// three decimals of their texts, which agree exactly.
const exact = 0;
const angle = 1e-15;
const integral = 1e-10;
const precision = {
  hasTopContact: exact, sticksOut: exact,
  minGap: angle, halfApexAngle: angle, fullContactAngle: angle, maxRadius: angle,
  topContactAngle: angle,
  insertedVolume: integral, enclosedArea: integral, volumeParts: integral, areaParts: integral,
};

// The worst relative difference seen of each quantity, told at the end.
const worst = {};

function expectClose(actual, expected, name, where) {
  const relative = sameDouble(actual, expected) ? 0
    : Math.abs(actual - expected) / Math.abs(expected);
  worst[name] = Math.max(worst[name] ?? 0, relative);
  assert.ok(relative <= precision[name],
    `${where}: ${name} is ${actual}, the desktop's ${expected} (allowed ${precision[name]})`);
}

function expectSameNumbers(actual, expected, where) {
  assert.deepEqual(Object.keys(actual).sort(), Object.keys(precision).sort(), where);
  for (const [name, value] of Object.entries(expected)) {
    if (Array.isArray(value))
      value.forEach((v, i) => expectClose(actual[name][i], goldenNumber(v), name, where));
    else
      expectClose(actual[name], goldenNumber(value), name, where);
  }
}

for (const language of ['ja', 'en']) {
  golden.sets.forEach((set, i) => {
    test(`${set.name} (${language})`, () => {
      const expected = golden[language][i];
      const scene = core.scene(...set.params, language);
      const where = `${set.name}, ${language}`;
      assert.equal(scene.refusal, expected.scene.refusal, where);
      assert.equal(scene.refusalText, expected.scene.refusalText, where);
      if (expected.scene.refusal === 0) {
        expectSameNumbers(scene.characteristics, expected.scene.characteristics, where);
        assert.deepEqual(scene.volume, expected.scene.volume, where);
        assert.deepEqual(scene.area, expected.scene.area, where);
        assert.equal(scene.warning, expected.scene.warning, where);
      }
      const svg = core.netSvg(...set.params, language);
      assert.ok(svg === expected.netSvg, `${where}: the net's SVG differs from the desktop's`);
    });
  });

  test(`typed values (${language})`, () => {
    for (const entry of golden[`${language}Entries`]) {
      const read = core.readEntry(entry.text, 0, language);
      assert.equal(read.accepted, entry.accepted, entry.text);
      assert.equal(read.problem, entry.problem, entry.text);
      if (entry.accepted) assert.ok(sameDouble(read.value, entry.value), entry.text);
    }
  });
}

test('number texts of every kind of double', () => {
  for (const expected of golden.numbers) {
    const v = fromBits(expected.bits);
    const { bits, ...texts } = expected;
    assert.deepEqual(core.numberTexts(v), texts, `the double with bits ${bits}`);
  }
});

test('decimals read', () => {
  for (const expected of golden.readings) {
    const read = core.readDecimal(expected.text);
    assert.equal(read.ok, expected.ok, expected.text);
    if (expected.ok) assert.ok(sameDouble(read.value, fromBits(expected.bits)), expected.text);
  }
});

after(() => {
  const same = Object.keys(worst).filter((name) => worst[name] === 0);
  const close = Object.keys(worst).filter((name) => worst[name] > 0)
    .map((name) => `${name} ${worst[name].toExponential(1)}`);
  console.log(`# bit for bit: ${same.join(', ')}`);
  console.log(`# within tolerance (worst relative difference): ${close.join(', ')}`);
});
