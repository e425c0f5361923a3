// The browser build as a tablet app, in Debian's Chromium through the DevTools protocol:
//   node tests/web/app.js SITE_DIR OUT_DIR
// the manifest and the service worker install, the game reloads and plays with the network
// gone, a new build replaces the old one's cache whole, a hidden page stops the game's clock
// and its sound and a shown one goes on, a game loses its focus as on the desktop, and a
// tablet held upright sees the turn-the-device picture while the game waits.
// Every wait is bounded; screenshots and the console go to OUT_DIR.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
  console.error('usage: node app.js SITE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
const LANDSCAPE = { width: 1280, height: 720, deviceScaleFactor: 1 };
const UPRIGHT = { width: 720, height: 1280, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

// --- a static server whose folder can be swapped (a new build) and which can go away (offline) ---
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
};
function startSite(dir) {
  const site = { dir: path.resolve(dir), requests: 0 };
  site.server = http.createServer((req, res) => {
    ++site.requests;
    const wanted = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(site.dir, wanted === '/' ? 'index.html' : wanted);
    if (!file.startsWith(site.dir + path.sep)) { res.writeHead(403); res.end(); return; }
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      // As a plain static host would: the worker, not HTTP caching, keeps the files.
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
      res.end(data);
    });
  });
  site.stop = () => new Promise((resolve) => {
    site.server.close(() => resolve());
    site.server.closeAllConnections();
  });
  return new Promise((resolve, reject) => {
    site.server.once('error', reject);
    site.server.listen(0, '127.0.0.1', () => {
      site.base = `http://127.0.0.1:${site.server.address().port}/`;
      resolve(site);
    });
  });
}

// --- the browser: launched as the other browser tests launch it ---
const web = require('./run');
const profiles = [];
function launch() {
  const profile = web.tmpProfile('app');
  profiles.push(profile);
  return web.launch(profile);
}
const consoleLines = [];
async function newPage(browser, viewport = LANDSCAPE) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => consoleLines.push('pageerror: ' + e.message));
  return page;
}
async function waitForGame(page) {
  await page.waitForFunction('window.Module && Module.hasFirstFrame && Module.hasFirstFrame()',
    { timeout: 90000, polling: 100 });
}
async function openGame(browser, base, query = '?seed=1', viewport = LANDSCAPE) {
  const page = await newPage(browser, viewport);
  await page.goto(base + query, { waitUntil: 'load', timeout: 90000 });
  await waitForGame(page);
  return page;
}
async function play(page, text, what) {
  const rc = await page.evaluate((t) => window.Module.runScript(t), text);
  if (rc !== 0) throw new Error(`${what}: the script ended with ${rc}\n${consoleLines.slice(-8).join('\n')}`);
}
const sleep = web.sleep;
const frameTime = (page) => page.evaluate(() => window.Module.frameTime());
// Frames run again: a few tenths of a second of frame time pass (a slow machine gets a while).
async function goesOn(page, what) {
  const from = await frameTime(page);
  await until(what, 15000, async () => (await frameTime(page)) - from >= 0.3);
}
async function until(what, ms, check) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await check();
    if (v) return v;
    if (Date.now() > end) throw new Error(`${what}: not within ${ms / 1000} s`);
    await sleep(100);
  }
}

// The worker as the build wrote it: its cache name and its file list.
function workerOf(dir) {
  const text = fs.readFileSync(path.join(dir, 'pofito-sw.js'), 'utf8');
  const build = /const BUILD = '([0-9a-f]+)'/.exec(text);
  const files = /const FILES = (\[[^\]]*\]);/.exec(text);
  if (!build || !files) throw new Error('pofito-sw.js has no build name or file list');
  return { cache: 'pofito-' + build[1], files: JSON.parse(files[1].replace(/'/g, '"').replace(/,\s*\]/, ']')) };
}
function filesOf(dir, under = '') {
  return fs.readdirSync(path.join(dir, under), { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? filesOf(dir, path.join(under, e.name)) : [path.join(under, e.name)]);
}
// What the page's origin keeps: cache name -> the paths it holds.
function cachedFiles(page) {
  return page.evaluate(async () => {
    const out = {};
    for (const name of await caches.keys()) {
      const keys = await (await caches.open(name)).keys();
      out[name] = keys.map((r) => new URL(r.url).pathname.slice(1) || './');
    }
    return out;
  });
}
const controlled = (page) => page.evaluate(() => !!navigator.serviceWorker.controller);
function pngSize(file) {
  const b = fs.readFileSync(file);
  if (b.readUInt32BE(0) !== 0x89504e47) throw new Error(file + ' is not a PNG');
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}

const HEARD = web.HEARD;   // narrations heard on an earlier day, so the tests play rather than listen

// --- the tests ---
const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test('the manifest makes the game installable with icons from its art', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, 'manifest.webmanifest'), 'utf8'));
  const want = { name: 'Pofito Gezegenler', display: 'fullscreen', orientation: 'landscape' };
  for (const [k, v] of Object.entries(want)) if (manifest[k] !== v) throw new Error(`manifest ${k} is ${manifest[k]}, not ${v}`);
  if (!manifest.short_name || !manifest.theme_color || !manifest.background_color) throw new Error('manifest lacks a short name or colours');
  const sizes = new Set();
  for (const icon of manifest.icons) {
    const [w, h] = pngSize(path.join(siteDir, icon.src));
    if (icon.sizes !== `${w}x${h}`) throw new Error(`${icon.src} is ${w}x${h}, the manifest says ${icon.sizes}`);
    sizes.add(`${icon.purpose}:${w}`);
  }
  for (const s of ['any:192', 'any:512', 'maskable:512']) if (!sizes.has(s)) throw new Error('no icon ' + s);
  // And the browser's own verdict, once the worker is in place.
  const site = await startSite(siteDir);
  const browser = await launch();
  try {
    const page = await openGame(browser, site.base);
    await page.evaluate(() => window.Module.serviceWorkerReady);
    const cdp = await page.createCDPSession();
    const parsed = await cdp.send('Page.getAppManifest');
    if (parsed.errors.length) throw new Error('the browser finds faults in the manifest: ' + JSON.stringify(parsed.errors));
    await until('the worker controlling the page', 20000, () => controlled(page));
    let errors = [];
    await until('the browser finding it installable', 15000, async () => {
      errors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
      return errors.length === 0;
    }).catch(() => { throw new Error('the browser would not install it: ' + JSON.stringify(errors)); });
  } finally {
    await browser.close();
    await site.stop();
  }
});

test('the worker keeps the whole build, and the game reloads and plays offline', async () => {
  const { cache, files } = workerOf(siteDir);
  const onDisk = filesOf(siteDir).filter((f) => f !== 'pofito-sw.js');
  const missing = onDisk.filter((f) => !files.includes(f));
  if (missing.length) throw new Error('the worker does not list ' + missing.join(', '));
  const site = await startSite(siteDir);
  const browser = await launch();
  try {
    const page = await openGame(browser, site.base);
    if (!(await page.evaluate(() => window.Module.serviceWorkerReady))) throw new Error('the service worker did not install');
    await until('the worker controlling the page', 20000, () => controlled(page));
    const kept = await cachedFiles(page);
    if (Object.keys(kept).join() !== cache) throw new Error(`caches ${Object.keys(kept)}, not only ${cache}`);
    const notKept = files.filter((f) => !kept[cache].includes(f === './' ? './' : f));
    if (notKept.length) throw new Error('not in the cache: ' + notKept.join(', '));

    // The network goes: DevTools says so, and the server is gone too.
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await site.stop();
    const before = site.requests;
    await page.reload({ waitUntil: 'load', timeout: 60000 });
    await waitForGame(page);
    await play(page, [HEARD, 'wait 1', 'expect-scene Menu', 'screenshot /tmp/menu.png', 'drag Pofito MARS 1.0',
      'wait-scene GezegenIci 10', 'wait 3', 'screenshot /tmp/hub.png'].join('\n'), 'offline play');
    for (const shot of ['menu', 'hub']) {
      fs.writeFileSync(path.join(outDir, `offline-${shot}.png`), await web.readGameFile(page, `/tmp/${shot}.png`));
    }
    if (site.requests !== before) throw new Error('the server was asked while offline');
    if (await page.evaluate(() => navigator.onLine)) throw new Error('the page thinks it is online');
  } finally {
    await browser.close();
  }
});

test('a new build replaces the old one\'s cache whole, once no page of it is open', async () => {
  // Two builds in a scratch folder: the second differs in one file and so in its worker.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pofito-app-site-'));
  fs.cpSync(siteDir, dir, { recursive: true });
  const site = await startSite(dir);
  const browser = await launch();
  try {
    const old = workerOf(dir);
    let page = await openGame(browser, site.base);
    await page.evaluate(() => window.Module.serviceWorkerReady);
    await until('the old build controlling the page', 20000, () => controlled(page));
    fs.appendFileSync(path.join(dir, 'pofito.css'), '\n/* ikinci */\n');
    const sw = fs.readFileSync(path.join(dir, 'pofito-sw.js'), 'utf8');
    fs.writeFileSync(path.join(dir, 'pofito-sw.js'), sw.replace(/const BUILD = '[0-9a-f]+'/, "const BUILD = '00000000ikinci'"));
    const next = 'pofito-00000000ikinci';
    await page.close();

    // Opened again: the old build still serves this page while the new one arrives beside it.
    page = await openGame(browser, site.base);
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await until('the new build waiting', 30000, () => page.evaluate(() =>
      navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)));
    const both = await cachedFiles(page);
    if (!both[old.cache] || !both[next]) throw new Error('while waiting, caches are ' + Object.keys(both));
    const cssNow = await page.evaluate(() => fetch('pofito.css').then((r) => r.text()));
    if (cssNow.includes('ikinci')) throw new Error('a page of the old build got a file of the new one');
    await page.close();

    // Every page of the old build closed: the next one is the new build's, and the old cache is gone.
    // The waiting worker takes over once the old page has really gone; a page opened before
    // that is still the old build's and keeps it waiting, so such a page is closed and the next
    // one tried, a bounded number of times.
    let onlyNew = false;
    for (let attempt = 0; attempt < 6 && !onlyNew; ++attempt) {
      if (attempt > 0) { await page.close(); await sleep(2000); }
      page = await openGame(browser, site.base);
      onlyNew = await until('only the new cache left', 10000,
        async () => Object.keys(await cachedFiles(page)).join() === next).then(() => true, () => false);
    }
    if (!onlyNew) throw new Error('only the new cache left: not after 6 pages; caches are ' + Object.keys(await cachedFiles(page)));
    const cssNew = await page.evaluate(() => fetch('pofito.css').then((r) => r.text()));
    if (!cssNew.includes('ikinci')) throw new Error('the new build does not serve its own files');
    await play(page, 'wait 0.5\nexpect-scene Menu', 'the new build plays');
  } finally {
    await browser.close();
    await site.stop();
  }
});

test('a hidden page stops the game and its sound, saves, and goes on when shown', async () => {
  const site = await startSite(siteDir);
  const browser = await launch();
  try {
    const page = await openGame(browser, site.base);
    // The page's visibility as the browser reports it when a tab goes to the background.
    const setVisibility = (state) => page.evaluate((s) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => s === 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await play(page, [HEARD, 'wait 1', 'drag Pofito MARS 1.0', 'wait-scene GezegenIci 10',
      'wait-pref GeriTuşuBilgi GezegenEkran 10', 'wait 3', 'wait-active OyunlarPaneliniAc 10', 'click OyunlarPaneliniAc',
      'wait-active OyunuAc:AtestenKacmaOyunu 10', 'wait 0.6', 'click OyunuAc:AtestenKacmaOyunu',
      'wait-scene AtestenKacmaOyunu 10', 'wait-pref GeriTuşuBilgi Oyun 30', 'set-pref gizlenmeden int 7'].join('\n'), 'to fire-dodge');
    const sound = () => page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext && window.Module.SDL2.audioContext.state);
    if (await sound() !== 'running') throw new Error('the sound was not playing before: ' + await sound());

    await page.evaluate(() => window.Module.whenSaved());
    const savedBefore = await page.evaluate(() => window.Module.durableCommits());
    await setVisibility('hidden');
    const hiddenAt = await frameTime(page);
    await sleep(1500);
    const hiddenLater = await frameTime(page);
    if (hiddenLater - hiddenAt > 0.001) throw new Error(`game time ran on while hidden: ${hiddenAt} -> ${hiddenLater}`);
    await until('the sound suspended', 5000, async () => (await sound()) === 'suspended');
    // What the pause committed has reached IndexedDB without anyone asking.
    await until('the store written back', 10000, () => page.evaluate((n) => window.Module.durableCommits() > n, savedBefore));

    await setVisibility('visible');
    await until('the sound back', 5000, async () => (await sound()) === 'running');
    const shownAt = await frameTime(page);
    if (shownAt - hiddenLater > 0.2) throw new Error(`the time away counted as game time: ${hiddenLater} -> ${shownAt}`);
    await goesOn(page, 'frames once shown');
    // As after a lost focus on the desktop: the game waits on its pause screen.
    await play(page, 'expect-pref GeriTuşuBilgi OyunPauseEkran\nexpect-pref gizlenmeden 7', 'paused after hiding');
  } finally {
    await browser.close();
    await site.stop();
  }
});

test('held upright, a picture asks to turn the tablet and the game waits', async () => {
  const site = await startSite(siteDir);
  const browser = await launch();
  try {
    const page = await openGame(browser, site.base, '?seed=1', UPRIGHT);
    const shown = () => page.evaluate(() => getComputedStyle(document.getElementById('cevir')).display !== 'none');
    await until('the turn picture', 5000, shown);
    await sleep(800);   // its animation under way
    await page.screenshot({ path: path.join(outDir, 'turn-upright.png') });
    if (!(await page.evaluate(() => window.Module.pageAway()))) throw new Error('the game runs on while upright');
    const t0 = await frameTime(page);
    await sleep(1000);
    if ((await frameTime(page)) - t0 > 0.001) throw new Error('game time runs while upright');

    // The first touch asks for full screen (the landscape lock needs a real device).
    await page.touchscreen.tap(360, 640);
    await until('full screen after the first touch', 5000, () => page.evaluate(() => !!document.fullscreenElement));

    await page.setViewport({ ...UPRIGHT, width: 1280, height: 720 });
    await until('the picture gone once sideways', 5000, async () => !(await shown()));
    await goesOn(page, 'frames once sideways');
    await page.screenshot({ path: path.join(outDir, 'turn-sideways.png') });
  } finally {
    await browser.close();
    await site.stop();
  }
});

(async () => {
  let failed = 0;
  // POFITO_APP_ONLY=words runs only the tests whose names hold them.
  const chosen = tests.filter((x) => x.name.includes(process.env.POFITO_APP_ONLY || ''));
  failed += await web.runTests(chosen);
  fs.writeFileSync(path.join(outDir, 'app-console.txt'), consoleLines.join('\n') + '\n');
  for (const p of profiles) fs.rmSync(p, { recursive: true, force: true });
  console.log(failed ? `${failed} of ${chosen.length} app tests failed` : `all ${chosen.length} app tests passed`);
  process.exit(failed ? 1 : 0);
})();
