// The WebAssembly core's views, run, graph, quiz, worksheet variants and
// construction against the desktop core's, for the played sets of web_golden:
// the number of contacts, the frames at five cursors of a run and the static
// frame, the graph's rows and axes, the six questions with every option's
// solution, the variants opened by their codes, each construction step's
// explanation and sheet, and the address's fragment. And the core's own
// oracle for the page: the frame built up tick by tick from what runTick
// hands over is the frame runFrame computes, at every cursor of whole runs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { webSite, loadCore, goldenNumber, goldenValues } from './core.mjs';

const site = webSite();
if (!site) process.exit(77);
const core = await loadCore(site);
const golden = goldenValues();
const played = Object.entries(golden.played);

// The drawings' coordinates are sums and products of the contact table's
// values, which take sin, cos and acos: the browser's C library differs from
// glibc's in their last place, so the millimetres agree to 1e-9 mm (a
// drawing is under 1000 mm across); the shapes, inks, dashes and the count
// of every part agree exactly.
const millimetres = 1e-9;
const stride = 8;
const coordinates = [1, 2, 3, 4, 5];

function expectPrimitives(actual, expected, where) {
  assert.equal(actual.length, expected.length, `${where}: the number of primitives`);
  for (let i = 0; i < expected.length; ++i) {
    const e = goldenNumber(expected[i]);
    if (coordinates.includes(i % stride))
      assert.ok(Math.abs(actual[i] - e) <= millimetres,
        `${where}: primitive ${Math.floor(i / stride)}, number ${i % stride}: ${actual[i]}, the desktop's ${e}`);
    else
      assert.equal(actual[i], e, `${where}: primitive ${Math.floor(i / stride)}, number ${i % stride}`);
  }
}

function expectDrawing(actual, expected, where) {
  assert.equal(actual.width, expected.width, where);
  assert.equal(actual.height, expected.height, where);
  for (const part of ['base', 'trace', 'top', 'guides', 'markers'])
    expectPrimitives(actual[part], expected[part], `${where}, ${part}`);
  assert.equal(actual.captions.length, expected.captions.length, `${where}: captions`);
  actual.captions.forEach((caption, i) => {
    const e = expected.captions[i];
    assert.equal(caption.text, e.text, `${where}: caption ${i}`);
    for (const key of ['left', 'top', 'width', 'height', 'ink', 'framed'])
      assert.equal(caption[key], e[key], `${where}: caption ${i}, ${key}`);
  });
}

function expectFrame(actual, expected, where) {
  expectDrawing(actual.planSide, expected.planSide, `${where}, plan/side`);
  expectDrawing(actual.front, expected.front, `${where}, front`);
  assert.deepEqual(actual.readouts, expected.readouts, `${where}: the readouts`);
  const s = actual.stepping;
  assert.deepEqual([s.phase, s.shown, s.count], expected.stepping.map(Number), `${where}: stepping`);
}

for (const [name, set] of played) {
  test(`the run of ${name}: its contacts and its frames`, () => {
    const expected = set.run;
    const table = core.runTable(...set.params);
    assert.equal(table.count, Number(expected.count));
    assert.equal(table.analysis.length / 7, Number(expected.analysisRows));
    assert.equal(core.q6Fraction(0.5), goldenNumber(expected.q6Fraction));
    expectFrame(core.staticFrame(...set.params, 'ja'), expected.staticFrame, `${name}, static`);
    for (const at of expected.frames) {
      const frame = core.runFrame(...set.params, goldenNumber(expected.q6Fraction),
        Number(at.phase), Number(at.shown), 'ja');
      expectFrame(frame, at.frame, `${name} at (${at.phase}, ${at.shown})`);
    }
    assert.equal(core.setFragment(...set.params), set.fragment);
  });

  test(`the graph of ${name}`, () => {
    const expected = set.graph;
    const graph = core.graph(...set.params);
    assert.equal(graph.rows.length, expected.rows.length);
    graph.rows.forEach((v, i) => {
      const e = goldenNumber(expected.rows[i]);
      assert.ok(Object.is(v, e) || Math.abs(v - e) <= 1e-9 * Math.max(1, Math.abs(e)),
        `row ${Math.floor(i / 4)}, value ${i % 4}: ${v}, the desktop's ${e}`);
    });
    for (const marker of ['gapMarker', 'fullContactMarker', 'topContactMarker', 'diameter'])
      assert.ok(Math.abs(graph[marker] - goldenNumber(expected[marker])) <= 1e-12, marker);
    for (const axis of ['angle', 'length'])
      assert.deepEqual(graph[axis], expected[axis], axis);
  });
}

// The frame of a run built up from the start frame by the ticks' changes, as
// the page's run clock builds it.
function applyChange(frame, change) {
  const append = (to, added) => {
    const joined = new Float64Array(to.length + added.length);
    joined.set(to);
    joined.set(added, to.length);
    return joined;
  };
  const place = (parts, moved) => {
    const out = Float64Array.from(parts);
    for (let i = 0; i < moved.length; i += stride)
      if (moved[i] !== -1) out.set(moved.subarray(i, i + stride), i);
    return out;
  };
  frame.planSide.trace = append(frame.planSide.trace, change.planSideTrace);
  frame.front.trace = change.frontRestarted ? change.frontTrace
    : append(frame.front.trace, change.frontTrace);
  frame.planSide.guides = place(frame.planSide.guides, change.planSideGuides);
  frame.planSide.markers = place(frame.planSide.markers, change.planSideMarkers);
  frame.front.markers = place(frame.front.markers, change.frontMarkers);
  frame.readouts = frame.readouts.map((text, i) => change.readouts[i] || text);
  frame.stepping = { ...frame.stepping, phase: change.phase, shown: change.shown };
}

const sameArray = (a, b) => a.length === b.length && a.every((v, i) => Object.is(v, b[i]));

for (const name of ['start-up', 'touching', 'largest']) {
  test(`the ticks of a whole run of ${name} build the frames runFrame computes`, () => {
    const params = golden.played[name].params;
    const q6 = core.q6Fraction(0.25);
    const frame = core.runFrame(...params, q6, 0, 0, 'ja');
    const ends = [];
    for (let ticks = 0; ; ++ticks) {
      const change = core.runTick(...params, q6, frame.stepping.phase, frame.stepping.shown);
      applyChange(frame, change);
      const direct = core.runFrame(...params, q6, change.phase, change.shown, 'ja');
      const where = `tick ${ticks} to (${change.phase}, ${change.shown})`;
      for (const view of ['planSide', 'front'])
        for (const part of ['trace', 'guides', 'markers'])
          assert.ok(sameArray(frame[view][part], direct[view][part]), `${where}: ${view} ${part}`);
      assert.deepEqual(frame.readouts, direct.readouts, `${where}: readouts`);
      if (change.event !== 0) ends.push(change.event);
      if (change.event === 2) break;
    }
    assert.deepEqual(ends, [1, 2], 'the insertion ends, then the extraction');
  });
}

for (const language of ['ja', 'en']) {
  const expected = golden[`${language}Played`];

  test(`the quiz (${language})`, () => {
    for (const [name, set] of played) {
      const quiz = expected[name].quiz;
      const q6 = core.q6Fraction(0.5);
      quiz.questions.forEach((e, index) => {
        const q = core.question(...set.params, q6, index, [0.25, 0.75], language);
        expectQuestion(q, e, set.params, q6, `${name}, Q${index + 1} (${language})`, language);
      });
      if (quiz.wholeVolume)
        assert.deepEqual(core.wholeVolumeTexts(...set.params, q6, language), quiz.wholeVolume, name);
    }
  });

  test(`worksheet variants opened by their codes (${language})`, () => {
    for (const e of expected.variants) {
      const v = core.variant(e.code.toLowerCase());
      assert.equal(v.code, e.code);
      assert.deepEqual(v.params, e.params.map(goldenNumber), e.code);
      assert.equal(v.q6Fraction, goldenNumber(e.q6Fraction), e.code);
      assert.equal(core.codeFragment(v.code), e.fragment);
      e.questions.forEach((sheet, index) => {
        const q = core.variantQuestion(e.code, index, language);
        const where = `${e.code}, Q${index + 1} (${language})`;
        expectQuestion(q, sheet.question, v.params, v.q6Fraction, where, language);
        assert.equal(core.judge(...v.params, v.q6Fraction, index, q.answerValue, q.optionLimit,
          Number(sheet.rightOption), language).right, true, `${where}: the sheet's right option`);
      });
    }
    assert.equal(core.variant('K7Q2-99'), null);
    assert.equal(core.variant('R=130'), null);
  });

  test(`the construction step by step (${language})`, () => {
    for (const [name, set] of played) {
      const c = expected[name].construction;
      const first = core.constructionStep(...set.params, 8, 0, language);
      assert.equal(first.lastStep, c.steps.length - 1, name);
      c.steps.forEach((text, step) =>
        assert.equal(core.constructionStep(...set.params, 8, step, language).text, text,
          `${name}, step ${step}`));
      for (const sheet of c.sheets)
        assert.ok(core.constructionStep(...set.params, 8, Number(sheet.step), language).svg === sheet.svg,
          `${name}, step ${sheet.step}: the sheet's SVG differs from the desktop's`);
    }
  });
}

function expectQuestion(q, e, params, q6, where, language) {
  assert.deepEqual(q.lines, e.lines, `${where}: the text`);
  assert.equal(q.conditionShown, e.conditionShown, where);
  assert.equal(q.condition, e.condition, `${where}: the condition`);
  const answer = goldenNumber(e.answerValue);
  assert.ok(Object.is(q.answerValue, answer) || Math.abs(q.answerValue - answer) <= 1e-12 * Math.abs(answer),
    `${where}: the answer ${q.answerValue}, the desktop's ${answer}`);
  assert.deepEqual(q.optionLimit, e.optionLimit.map(goldenNumber), `${where}: the limits`);
  assert.deepEqual(q.captions, e.captions, `${where}: the options`);
  e.solutions.forEach((solution, option) =>
    assert.equal(core.judge(...params, q6, q.index, q.answerValue, q.optionLimit, option, language)
      .solution, solution, `${where}: option ${option}`));
}
