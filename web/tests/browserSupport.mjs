// The page's site served on the loopback and Debian's chromium, headless,
// driven by playwright-core, for the tests in a real browser.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

// The browser: TOBRANE_CHROMIUM, else chromium on the path; null when there
// is none, with the reason told (the tests are then skipped).
export function findChromium() {
  if (process.env.TOBRANE_CHROMIUM) return process.env.TOBRANE_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  console.log('skipped: no chromium on the path (Debian\'s package chromium; or set TOBRANE_CHROMIUM)');
  return null;
}

// The site served (tools/serve.py on a free port) and the browser started:
// { address, browser, stop() }.
export async function startBrowser(site, chromiumPath) {
  const server = spawn('python3', [path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'tools', 'serve.py'), site, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.stdout.once('data', (line) => resolve(String(line).trim()));
  });
  // As root Chromium starts only without its sandbox; a user's keeps it.
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
  });
  return {
    address,
    browser,
    async stop() {
      await browser.close();
      server.kill();
    },
  };
}

export function fragmentOf(params) {
  return '#' + ['R', 'H', 'h', 'r'].map((key, k) => `${key}=${params[k]}`).join('&');
}

// The page opened afresh at `fragment` in a new context of `browser`, in a
// browser speaking `locale`; `init` runs in the page before its scripts. The
// page's errors are collected in `errors`.
export async function openPage(browser, address, fragment,
  { locale = 'ja-JP', viewport = { width: 1280, height: 800 }, init } = {}) {
  const context = await browser.newContext({ locale, viewport, acceptDownloads: true });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(address + fragment);
  await page.waitForSelector('body[data-ready]');
  return { page, context, errors };
}
