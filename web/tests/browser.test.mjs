// The page in a real browser (Debian's chromium, headless, driven by
// playwright-core) against the desktop: for the table of sets of web_golden
// the page's V, S, their tool tips, refusals and warnings are the desktop
// core's texts, in the browser's language and after the switch; the net it
// downloads is the file `tobrane --net` writes, byte for byte; the four
// lengths are reached and changed by the keyboard alone, under the desktop's
// names for screen readers; the page fits every screen from a phone's to a
// 4K one without sideways scrolling (screenshots in TOBRANE_SCREENSHOTS).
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
const screenshots = process.env.TOBRANE_SCREENSHOTS ?? fs.mkdtempSync(path.join(os.tmpdir(), 'tobrane-page-'));
const startUp = golden.sets[0];

let address;
let browser;
let served;

before(async () => {
  served = await startBrowser(site, chromiumPath);
  ({ address, browser } = served);
});

after(async () => {
  await served?.stop();
});

// The page opened afresh at `fragment`, in a browser speaking `locale`.
function openPage(fragment, options) {
  return openPageIn(browser, address, fragment, options);
}

// What the page shows: V and S, the message, the warning, the typed values
// and the address.
function shown(page) {
  return page.evaluate(() => {
    const label = (id) => {
      const e = document.getElementById(id);
      return { caption: e.textContent, tooltip: e.title, visible: !e.hidden };
    };
    const text = (id) => {
      const e = document.getElementById(id);
      return e.hidden ? '' : e.textContent;
    };
    return {
      volume: label('volume'),
      area: label('area'),
      message: text('message'),
      warning: text('warning'),
      values: [...document.querySelectorAll('.parameter input[type=text]')].map((e) => e.value),
      hash: location.hash,
    };
  });
}

function expectScene(actual, scene, set, where) {
  assert.deepEqual(actual.volume, scene.volume, `${where}: V`);
  assert.deepEqual(actual.area, scene.area, `${where}: S`);
  assert.equal(actual.warning, scene.warning, `${where}: the warning`);
  assert.deepEqual(actual.values, set.valueTexts, `${where}: the typed values`);
  assert.equal(actual.hash, fragmentOf(set.params), `${where}: the address`);
}

for (const [language, locale] of [['ja', 'ja-JP'], ['en', 'en-US']]) {
  test(`the table of sets opened from the address (${language}, the browser's language)`, async () => {
    const { page, context, errors } = await openPage('', { locale });
    for (const [i, set] of golden.sets.entries()) {
      await page.goto('about:blank');
      await page.goto(address + fragmentOf(set.params));
      await page.waitForSelector('body[data-ready]');
      const expected = golden[language][i].scene;
      const actual = await shown(page);
      const where = `${set.name} (${language})`;
      if (expected.refusal === 0) {
        assert.equal(actual.message, '', `${where}: no refusal`);
        expectScene(actual, expected, set, where);
      } else {
        // Refused: told, and the start-up set stays.
        assert.equal(actual.message, expected.refusalText, `${where}: the refusal`);
        expectScene(actual, golden[language][0].scene, startUp, where);
      }
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('the language switch, kept for the next visit', async () => {
  const sticking = golden.sets.findIndex((set) => set.name === 'sticking out');
  const set = golden.sets[sticking];
  const { page, context } = await openPage(fragmentOf(set.params), { locale: 'ja-JP' });
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
  await page.getByRole('button', { name: 'English' }).click();
  assert.equal((await shown(page)).warning, golden.en[sticking].scene.warning);
  assert.equal(await page.getByRole('button', { name: 'English' }).getAttribute('aria-pressed'), 'true');
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal((await shown(page)).warning, golden.en[sticking].scene.warning);
  await page.getByRole('button', { name: '日本語' }).click();
  assert.equal((await shown(page)).warning, golden.ja[sticking].scene.warning);
  await context.close();
});

test('the names a screen reader hears are the desktop panel\'s', async () => {
  for (const [language, locale] of [['ja', 'ja-JP'], ['en', 'en-US']]) {
    const { page, context } = await openPage('', { locale });
    const names = golden[`${language}Names`];
    await assertCount(page.getByRole('region', { name: names.panel, exact: true }), 1, names.panel);
    for (const name of names.parameters) {
      await assertCount(page.getByRole('slider', { name, exact: true }), 1, name);
      await assertCount(page.getByRole('textbox', { name, exact: true }), 1, name);
    }
    await context.close();
  }
});

async function assertCount(locator, count, what) {
  assert.equal(await locator.count(), count, what);
}

test('the four lengths reached and changed by the keyboard alone', async () => {
  const { page, context } = await openPage('', { locale: 'ja-JP' });
  const names = golden.jaNames.parameters;
  const focusedName = () => page.evaluate(() => {
    const e = document.activeElement;
    return e?.labels?.[0]?.textContent ?? e?.getAttribute('aria-label') ?? '';
  });
  const focusedKind = () => page.evaluate(() => document.activeElement?.type ?? '');
  // Tab from the top of the page to parameter k's slider.
  const tabTo = async (k) => {
    for (let presses = 0; presses < 20; ++presses) {
      await page.keyboard.press('Tab');
      if (await focusedName() === names[k] && await focusedKind() === 'range') return;
    }
    assert.fail(`Tab does not reach the slider of ${names[k]}`);
  };
  const values = async () => (await shown(page)).values;

  await tabTo(0);
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('PageDown');
  assert.deepEqual(await values(), ['121.0', '260.0', '115.0', '55.0']);
  // Its typed value, next in the Tab order.
  await page.keyboard.press('Tab');
  assert.equal(await focusedKind(), 'text');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('120.46');
  await page.keyboard.press('Enter');
  assert.deepEqual(await values(), ['120.5', '260.0', '115.0', '55.0']);

  await tabTo(1);
  await page.keyboard.press('End');
  await tabTo(2);
  await page.keyboard.press('PageUp');
  assert.deepEqual(await values(), ['120.5', '300.0', '125.0', '55.0']);
  assert.equal((await shown(page)).hash, '#R=120.5&H=300&h=125&r=55');

  // End asks for a cylinder too thick for the cone at its axis: refused,
  // with the desktop's text, and the set stays.
  await tabTo(3);
  await page.keyboard.press('End');
  const refused = await shown(page);
  assert.equal(refused.message, core.scene(120.5, 300, 125, 100, 'ja').refusalText);
  assert.deepEqual(refused.values, ['120.5', '300.0', '125.0', '55.0']);
  await page.keyboard.press('Home');
  assert.deepEqual(await values(), ['120.5', '300.0', '125.0', '10.0']);
  assert.equal((await shown(page)).message, '');
  assert.equal(await page.getByRole('slider', { name: names[3], exact: true })
    .getAttribute('aria-valuetext'), '10.0');
  await context.close();
});

test('a typed value that is no number is refused with the desktop\'s text', async () => {
  for (const [language, locale] of [['ja', 'ja-JP'], ['en', 'en-US']]) {
    const { page, context } = await openPage('', { locale });
    const name = golden[`${language}Names`].parameters[0];
    for (const entry of golden[`${language}Entries`].filter((e) => !e.accepted)) {
      const typed = page.getByRole('textbox', { name, exact: true });
      await typed.fill(entry.text);
      await typed.press('Enter');
      const now = await shown(page);
      assert.equal(now.message, entry.problem, `"${entry.text}" (${language})`);
      assert.deepEqual(now.values, startUp.valueTexts);
    }
    await context.close();
  }
});

test('the net downloaded is the file tobrane --net writes', async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tobrane-net-'));
  for (const name of ['start-up', 'sticking out']) {
    const set = golden.sets.find((s) => s.name === name);
    for (const [language, locale] of [['ja', 'ja-JP'], ['en', 'en-US']]) {
      const desktopFile = path.join(folder, `desktop-${language}.svg`);
      execFileSync(process.env.TOBRANE_EXECUTABLE, ['--net', desktopFile, '--params',
        set.params.join(','), '--lang', language], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
      const { page, context } = await openPage(fragmentOf(set.params), { locale });
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.locator('#download-net').click(),
      ]);
      const pageFile = path.join(folder, `page-${language}.svg`);
      await download.saveAs(pageFile);
      assert.ok(fs.readFileSync(pageFile).equals(fs.readFileSync(desktopFile)),
        `${name} (${language}): the page's net differs from tobrane --net's`);
      await context.close();
    }
  }
  fs.rmSync(folder, { recursive: true });
});

test('every screen from a phone to 4K, without sideways scrolling', async () => {
  const sticking = golden.sets.find((set) => set.name === 'sticking out');
  for (const [width, height, locale] of [[360, 640, 'ja-JP'], [1280, 800, 'en-US'], [3840, 2160, 'ja-JP']]) {
    const { page, context } = await openPage(fragmentOf(sticking.params),
      { locale, viewport: { width, height } });
    const sideways = await page.evaluate(() =>
      document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(sideways, 0, `${width}×${height} scrolls sideways`);
    await page.screenshot({ path: path.join(screenshots, `page-${width}x${height}.png`), fullPage: true });
    await context.close();
  }
  console.log(`# screenshots in ${screenshots}`);
});
