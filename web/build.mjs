// Bundles the page's script and lays out the site: node build.mjs SITE GENERATED
// (SITE the folder to serve, GENERATED the folder with translations-en.json).
import * as esbuild from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';

const [site, generated] = process.argv.slice(2);
if (!site || !generated) {
  console.error('usage: node build.mjs SITE GENERATED');
  process.exit(2);
}
const here = path.dirname(new URL(import.meta.url).pathname);
await esbuild.build({
  entryPoints: [path.join(here, 'src', 'main.ts')],
  bundle: true,
  minify: true,
  format: 'esm',
  target: 'es2020',
  outfile: path.join(site, 'page.js'),
  external: ['./tobrane-core.mjs'],
  alias: { 'tobrane-translations': path.resolve(generated, 'translations-en.json') },
  logLevel: 'warning',
});
for (const file of ['index.html', 'style.css', 'views.css'])
  fs.copyFileSync(path.join(here, file), path.join(site, file));
