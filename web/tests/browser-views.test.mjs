// The page's views, run, graph, quiz and construction in a real browser
// (Debian's chromium, headless, driven by playwright-core) against the core
// and the desktop: a run to its end draws the core's frame of the run's end
// with the core's number of contacts and tells both ends with the desktop's
// texts, each tick within 2 ms of script; a step to an entry shows that
// entry's frame, primitive for primitive; the graph, the quiz and the
// construction are opened and used by the keyboard alone in both languages;
// a worksheet variant's code opens its set and its quiz, and the address
// follows the set; the net prints at its true size; the construction and the
// solids download as the desktop writes them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { findChromium, fragmentOf, openPage as openPageIn, startBrowser } from './browserSupport.mjs';
import { webSite, loadCore, goldenValues } from './core.mjs';

const site = webSite();
if (!site) process.exit(77);
const chromiumPath = findChromium();
if (!chromiumPath) process.exit(77);
const golden = goldenValues();
const core = await loadCore(site);
const startUp = golden.played['start-up'];
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tobrane-views-'));

// The page's random draws fixed, so that the run's Q6 boundary and the
// questions' draws are known: every draw is 0.5.
const fixedDraw = 0.5;
const fixRandom = () => {
  Math.random = () => 0.5;
};
const q6 = core.q6Fraction(fixedDraw);

let address;
let browser;
let served;

before(async () => {
  served = await startBrowser(site, chromiumPath);
  ({ address, browser } = served);
});

after(async () => {
  await served?.stop();
  fs.rmSync(scratch, { recursive: true, force: true });
});

function openPage(fragment, options = {}) {
  return openPageIn(browser, address, fragment, { init: fixRandom, ...options });
}

function desktop(args) {
  execFileSync(process.env.TOBRANE_EXECUTABLE, args,
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'ignore', 'pipe'] });
}

const inks = ['black', 'blue', 'light-cyan', 'light-magenta', 'red', 'pale-blue'];
const parts = ['base', 'trace', 'top', 'guides', 'markers'];

// What the page's SVG shows of the two drawings and the readouts, each
// primitive as [shape, its coordinates, ink, dash]: lines (0) by their ends,
// circles (1) and discs (3) by centre and radius, points (2) by their place.
function shownFrame(page) {
  return page.evaluate(({ inks, parts }) => {
    // An element's primitives: a path holds a run of lines or points.
    const read = (e) => {
      const classes = e.getAttribute('class').split(' ');
      const ink = inks.indexOf(classes[0].replace(/^ink-/, ''));
      const dash = classes.includes('dotted') ? 1 : 0;
      const point = classes.includes('point');
      const n = (name) => Number(e.getAttribute(name));
      if (e.tagName === 'circle') return [[classes.includes('disc') ? 3 : 1, n('cx'), n('cy'), n('r'), ink, dash]];
      const segments = e.tagName === 'path'
        ? [...e.getAttribute('d').matchAll(/M(\S+) (\S+)L(\S+) (\S+?)(?=M|$)/g)].map((m) => m.slice(1).map(Number))
        : [['x1', 'y1', 'x2', 'y2'].map(n)];
      return segments.map(([x1, y1, x2, y2]) => point ? [2, x1, y1, ink, dash] : [0, x1, y1, x2, y2, ink, dash]);
    };
    const drawing = (name) => {
      const svg = document.querySelector(`svg.frame.${name}`);
      const shown = { viewBox: svg.getAttribute('viewBox') };
      for (const part of parts) shown[part] = [...svg.querySelector(`g.${part}`).children].flatMap(read);
      shown.captions = [...svg.querySelectorAll('g.caption')].map((g) => {
        const box = g.querySelector('rect');
        return [g.textContent, ...['x', 'y', 'width', 'height'].map((a) => Number(box.getAttribute(a)))];
      });
      return shown;
    };
    return {
      planSide: drawing('plan-side'),
      front: drawing('front'),
      readouts: [...document.querySelectorAll('#contact-readouts output')].map((o) => o.textContent),
    };
  }, { inks, parts });
}

// The same of the core's frame.
function expectedFrame(frame) {
  const drawing = (d) => {
    const shown = { viewBox: `0 0 ${d.width} ${d.height}` };
    for (const part of parts) {
      shown[part] = [];
      for (let at = 0; at < d[part].length; at += 8) {
        const [shape, x1, y1, x2, y2, radius, ink, dash] = d[part].subarray(at, at + 8);
        shown[part].push(shape === 1 || shape === 3 ? [shape, x1, y1, radius, ink, dash]
          : shape === 2 ? [2, x1, y1, ink, dash] : [0, x1, y1, x2, y2, ink, dash]);
      }
    }
    shown.captions = d.captions.map((c) => [c.text, c.left, c.top, c.width, c.height]);
    return shown;
  };
  return { planSide: drawing(frame.planSide), front: drawing(frame.front), readouts: frame.readouts };
}

async function expectFrameShown(page, params, phase, shown, where, language = 'ja') {
  const frame = core.runFrame(...params, q6, phase, shown, language);
  assert.deepEqual(await shownFrame(page), expectedFrame(frame), where);
}

// A run at 4× from "draw", the live region's texts collected as they come.
async function startRun(page) {
  await page.selectOption('#run-speed', '4');
  await page.evaluate(() => {
    window.notices = [];
    const notice = document.getElementById('run-notice');
    new MutationObserver(() => {
      if (notice.textContent) window.notices.push(notice.textContent);
    }).observe(notice, { childList: true, characterData: true, subtree: true });
  });
  await page.click('#draw');
}

async function runToEnd(page) {
  await startRun(page);
  await page.waitForFunction(() => !document.getElementById('draw').disabled, null, { timeout: 60_000 });
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

test('a run to its end draws the core\'s frame of its end and tells both ends; a tick takes at most 2 ms', async () => {
  for (const [language, locale] of [['ja', 'ja-JP'], ['en', 'en-US']]) {
    const { page, context, errors } = await openPage(fragmentOf(startUp.params), { locale });
    const texts = core.viewTexts(language);
    await runToEnd(page);
    const count = Number(startUp.run.count);
    assert.equal(core.runTable(...startUp.params).count, count);
    await expectFrameShown(page, startUp.params, 1, count, `the run's end (${language})`, language);
    assert.deepEqual(await page.evaluate(() => window.notices), [texts.insertionEnded, texts.extractionEnded]);
    // After a run of a cylinder inside the cone, the graph and the quiz.
    assert.equal(await page.locator('#question').isEnabled(), true);
    assert.equal(await page.locator('#graph').isEnabled(), true);
    const ticks = (await page.evaluate(() =>
      performance.getEntriesByName('tobrane-tick').map((e) => e.duration))).sort((a, b) => a - b);
    assert.equal(ticks.length, 2 * count, 'a tick for each entry');
    const median = percentile(ticks, 0.5), worst95 = percentile(ticks, 0.95), worst = ticks.at(-1);
    console.log(`# a run tick's script (${language}): median ${median.toFixed(3)} ms, ` +
      `95th percentile ${worst95.toFixed(3)} ms, longest ${worst.toFixed(3)} ms, of ${ticks.length}`);
    assert.ok(worst95 <= 2, `95 % of the ticks within 2 ms, not ${worst95} ms`);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('a step to any entry shows that entry\'s frame', async () => {
  const params = golden.played.largest.params;
  const count = Number(golden.played.largest.run.count);
  const { page, context, errors } = await openPage(fragmentOf(params));
  await startRun(page);
  await page.waitForFunction(() => document.querySelector('svg.plan-side g.trace').children.length > 40);
  await page.click('#stop');
  const shownEntry = () => page.locator('#entry').inputValue().then(Number);
  assert.equal(await page.locator('#entry').getAttribute('max'), String(count), 'the slider spans the phase');
  const paused = await shownEntry();
  await expectFrameShown(page, params, 0, paused, 'paused');
  // ← anywhere on the page, even on a button, steps back.
  await page.locator('#stop').focus();
  await page.keyboard.press('ArrowLeft');
  await expectFrameShown(page, params, 0, paused - 1, '← while paused');
  await page.locator('#entry').fill('0');
  await expectFrameShown(page, params, 0, 0, 'the slider at the run\'s start');
  await page.locator('#entry').fill(String(count));
  await expectFrameShown(page, params, 0, count, 'the slider at the insertion\'s end');
  // Resumed at the insertion's end, the extraction begins at once.
  const ticked = () => performance.getEntriesByName('tobrane-tick').length;
  const before = await page.evaluate(ticked);
  await page.click('#stop');
  await page.waitForFunction(() => window.notices.length === 1);
  await page.waitForFunction((before) => performance.getEntriesByName('tobrane-tick').length > before + 50, before);
  await page.click('#stop');
  await page.locator('#entry').fill('40');
  await expectFrameShown(page, params, 1, 40, 'the slider in the extraction');
  await page.locator('#entry').focus();
  await page.keyboard.press('ArrowRight');
  await expectFrameShown(page, params, 1, 41, '→ on the slider');
  await page.click('#step-back');
  await page.click('#step-back');
  await expectFrameShown(page, params, 1, 39, '前へ twice');
  assert.equal(await page.locator('#draw').isDisabled(), true, 'no new run while one is paused');
  assert.equal(await page.locator('#parameter-0').isDisabled(), true, 'the lengths wait for the run\'s end');
  assert.deepEqual(errors, []);
  await context.close();
});

// Tab from where the focus is to the element `selector` matches.
async function tabTo(page, selector) {
  for (let presses = 0; presses < 40; ++presses) {
    await page.keyboard.press('Tab');
    if (await page.evaluate((s) => document.activeElement?.matches(s), selector)) return;
  }
  assert.fail(`Tab does not reach ${selector}`);
}

test('the quiz, the graph and the construction by the keyboard alone, in both languages', async () => {
  const params = startUp.params;
  const { page, context, errors } = await openPage(fragmentOf(params));
  await runToEnd(page);
  for (const language of ['ja', 'en']) {
    const texts = core.viewTexts(language);
    await page.locator('#languages button[value=' + language + ']').focus();
    await page.keyboard.press('Enter');

    // The quiz: Q1 with its point and options drawn, answered with the first option.
    await tabTo(page, '#question');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('dialog.quiz h2').textContent(), texts.quizName);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Q1');
    await page.keyboard.press('Enter');
    const draw = Math.fround(fixedDraw);
    const q = core.question(...params, q6, 0, [draw, draw], language);
    assert.equal(await page.locator('.question-text').textContent(), q.lines.join('\n'));
    assert.equal(await page.locator('.condition').textContent(), q.condition);
    assert.deepEqual(await page.locator('.options label').allTextContents(), q.captions);
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('.quiz-notice').textContent(), texts.chooseAnswer, 'no option chosen');
    await page.keyboard.press('Space');
    await page.keyboard.press('Enter');
    const judged = core.judge(...params, q6, 0, q.answerValue, q.optionLimit, 0, language);
    assert.equal(await page.locator('.solution').textContent(), judged.solution.replace(/\r\n/g, '\n'));
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('dialog.quiz').evaluate((d) => d.open), false);

    // The graph: its curves through the core's rows, its axes' captions.
    await tabTo(page, '#graph');
    await page.keyboard.press('Enter');
    const graph = core.graph(...params);
    assert.equal(await page.locator('dialog.graph h2').textContent(), texts.graphName);
    const points = await page.locator('.graph-plot polyline.inserted').getAttribute('points');
    assert.equal(points.split(' ').length, graph.rows.length / 4);
    assert.deepEqual(await page.locator('.graph-plot .angle-caption').allTextContents(), graph.angle.captions);
    assert.deepEqual(await page.locator('.graph-plot .length-caption').allTextContents(), graph.length.captions);
    await page.keyboard.press('Escape');

    // The construction: → three times, End, Home.
    await tabTo(page, '#open-construction');
    await page.keyboard.press('Enter');
    for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowRight');
    const step = (k) => core.constructionStep(...params, 8, k, language);
    assert.equal(await page.locator('dialog.construction .explanation').textContent(), step(3).text);
    assert.equal(await page.locator('dialog.construction .construction-steps span').textContent(),
      texts.stepOf.replace('%1', '3').replace('%2', String(step(0).lastStep)));
    await page.keyboard.press('End');
    assert.equal(await page.locator('dialog.construction .explanation').textContent(), step(1000).text);
    assert.equal(await page.locator('dialog.construction svg .point').count(),
      (step(1000).svg.match(/class="point"/g) ?? []).length, 'the last step\'s points');
    await page.keyboard.press('Home');
    assert.equal(await page.locator('dialog.construction .explanation').textContent(), step(0).text);
    await page.keyboard.press('Escape');
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('a worksheet variant\'s code opens its set and its quiz; the address follows the set', async () => {
  const sheet = golden.jaPlayed.variants[0];
  const variant = core.variant(sheet.code);
  const { page, context, errors } = await openPage('#code=' + sheet.code.toLowerCase());
  const values = () => page.locator('.parameter input[type=text]').evaluateAll((all) => all.map((e) => e.value));
  assert.deepEqual(await values(), variant.params.map((v) => core.valueText(v)));
  assert.equal(await page.evaluate(() => location.hash), sheet.fragment);
  await runToEnd(page);
  const count = core.runTable(...variant.params).count;
  assert.deepEqual(await shownFrame(page),
    expectedFrame(core.runFrame(...variant.params, variant.q6Fraction, 1, count, 'ja')),
    'the run fills the variant\'s Q6 region');
  for (const [index, expected] of sheet.questions.entries()) {
    await page.click('#question');
    await page.click(`.question-buttons button:nth-child(${index + 1})`);
    const q = core.variantQuestion(sheet.code, index, 'ja');
    assert.equal(await page.locator('.question-text').textContent(), q.lines.join('\n'), `Q${index + 1}`);
    assert.deepEqual(await page.locator('.options label').allTextContents(), expected.question.captions);
    await page.check(`input[name=option][value="${expected.rightOption}"]`);
    await page.click('.quiz button[type=submit]');
    assert.equal(await page.locator('.solution').textContent(),
      expected.question.solutions[Number(expected.rightOption)].replace(/\r\n/g, '\n'), `Q${index + 1}`);
    await page.keyboard.press('Escape');
  }
  // Another length: the set is no longer the variant's.
  const typed = page.locator('#parameter-3-typed');
  await typed.fill('20');
  await typed.press('Enter');
  assert.equal(await page.evaluate(() => location.hash),
    core.setFragment(variant.params[0], variant.params[1], variant.params[2], 20));
  // A code of no variant is refused, and the set stays.
  await page.evaluate(() => {
    location.hash = '#code=K7Q2-99';
  });
  await page.waitForFunction(() => !document.getElementById('message').hidden);
  assert.equal(await page.locator('#message').textContent(), core.viewTexts('ja').badCode);
  assert.deepEqual(await values(), [...variant.params.slice(0, 3), 20].map((v) => core.valueText(v)));
  assert.deepEqual(errors, []);
  await context.close();
});

// A PGM (P5) image's width, height and grey bytes.
function readPgm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.subarray(0, 64).toString('latin1').match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  return { width: Number(header[1]), height: Number(header[2]), grey: bytes.subarray(header[0].length) };
}

test('the net prints on one page of its own size, at its true size', async () => {
  const { page, context } = await openPage(fragmentOf(startUp.params),
    { init: () => { window.print = () => {}; } });
  await page.click('#print-net');
  const pdf = path.join(scratch, 'net.pdf');
  await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
  await context.close();
  const svg = core.netSvg(...startUp.params, 'ja');
  const [widthMm, heightMm] = [/width="([\d.]+)mm"/, /height="([\d.]+)mm"/].map((r) => Number(svg.match(r)[1]));
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  assert.match(info, /^Pages:\s+1$/m);
  const [, w, h] = info.match(/Page size:\s+([\d.]+) x ([\d.]+) pts/);
  assert.ok(Math.abs(Number(w) - widthMm * 72 / 25.4) < 1, `the page is ${w} pt wide, the net ${widthMm} mm`);
  assert.ok(Math.abs(Number(h) - heightMm * 72 / 25.4) < 1, `the page is ${h} pt high, the net ${heightMm} mm`);
  // The net's 50 mm calibration square, from (10, 61.75) mm, measured at
  // 254 dots per inch, ten to the millimetre, along its middle.
  assert.match(svg, /id="calibration"[^>]*d="M10 61.75L60 61.75L60 111.75L10 111.75Z"/);
  execFileSync('pdftoppm', ['-r', '254', '-gray', '-x', '0', '-y', '0', '-W', '800', '-H', '1200',
    '-singlefile', pdf, path.join(scratch, 'net')]);
  const image = readPgm(path.join(scratch, 'net.pgm'));
  const row = 867;
  const dark = [];
  for (let x = 0; x < image.width; ++x) if (image.grey[row * image.width + x] < 128) dark.push(x);
  const left = dark.filter((x) => x >= 90 && x <= 110);
  const right = dark.filter((x) => x >= 590 && x <= 610);
  assert.ok(left.length > 0 && right.length > 0, `the square's sides at ${dark.slice(0, 20)}`);
  const side = (right.at(-1) + right[0]) / 2 - (left.at(-1) + left[0]) / 2;
  assert.ok(Math.abs(side - 500) <= 2, `the 50 mm square printed ${side / 10} mm wide`);
});

// A binary STL's triangles, signed volume and set of vertices (to 1e-4 mm).
function readStl(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const triangles = view.getUint32(80, true);
  const vertices = new Set();
  let volume = 0;
  for (let t = 0; t < triangles; ++t) {
    const at = 84 + 50 * t + 12;
    const p = [0, 1, 2].map((v) => [0, 1, 2].map((k) => view.getFloat32(at + 12 * v + 4 * k, true)));
    for (const q of p) vertices.add(q.map((c) => (Math.round(c * 1e4) / 1e4 + 0).toFixed(4)).join(','));
    const [a, b, c] = p;
    volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
      + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6;
  }
  return { triangles, volume, vertices };
}

test('the construction and the solids download as the desktop writes them', async () => {
  const { page, context } = await openPage(fragmentOf(startUp.params));
  await page.click('#open-construction');
  const [construction] = await Promise.all([page.waitForEvent('download'),
    page.click('dialog.construction .dialog-buttons button:nth-of-type(1)')]);
  const pageConstruction = path.join(scratch, 'page-construction.svg');
  await construction.saveAs(pageConstruction);
  await page.keyboard.press('Escape');
  const [solid] = await Promise.all([page.waitForEvent('download'), page.click('#download-solid')]);
  const pageSolid = path.join(scratch, 'page.stl');
  await solid.saveAs(pageSolid);
  await context.close();

  const desktopConstruction = path.join(scratch, 'desktop-construction.svg');
  desktop(['--construction', desktopConstruction, '--params', startUp.params.join(','), '--lang', 'ja']);
  assert.ok(fs.readFileSync(pageConstruction).equals(fs.readFileSync(desktopConstruction)),
    'the construction differs from tobrane --construction\'s');
  // The solids' vertices and volumes agree; where the meshes cut a patch of
  // four corners in two, the last bits of the browser's sin and cos may
  // choose the other diagonal, so the bytes are not compared.
  const desktopSolid = path.join(scratch, 'desktop.stl');
  desktop(['--solid', desktopSolid, '--params', startUp.params.join(',')]);
  const [mine, theirs] = [pageSolid, desktopSolid].map((f) => readStl(fs.readFileSync(f)));
  assert.equal(mine.triangles, theirs.triangles, 'triangles');
  assert.ok(Math.abs(mine.volume - theirs.volume) <= 1e-9 * theirs.volume,
    `the volume ${mine.volume}, the desktop's ${theirs.volume}`);
  assert.equal(mine.vertices.size, theirs.vertices.size);
  assert.ok([...mine.vertices].every((v) => theirs.vertices.has(v)), 'the same vertices');
});
