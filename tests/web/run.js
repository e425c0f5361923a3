// The browser build's tests, in Debian's Chromium through the DevTools protocol:
//   node tests/web/run.js SITE_DIR DESKTOP_PROGRAM OUT_DIR
// SITE_DIR is the site folder of the browser build, DESKTOP_PROGRAM the desktop build's pofito
// (for the reference picture), OUT_DIR where screenshots and logs go.
// POFITO_WEB_KILLS sets how many times the page is closed during a tour (default 20);
// CHROMIUM the browser (default: chromium on PATH).
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { decodePng, differingShare } = require('./png');

const [siteDir, desktopProgram, outDir] = process.argv.slice(2);
if (require.main === module && (!siteDir || !desktopProgram || !outDir)) {
  console.error('usage: node run.js SITE_DIR DESKTOP_PROGRAM OUT_DIR');
  process.exit(2);
}
if (outDir) fs.mkdirSync(outDir, { recursive: true });
const KILLS = Number(process.env.POFITO_WEB_KILLS || 20);
const SIZE = { width: 1280, height: 720 };

// --- a static server for the site folder, on a free port of 127.0.0.1 ---
const MIME = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.data': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8', '.png': 'image/png', '.json': 'application/json',
};
function serve(dir) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, url === '/' ? 'index.html' : url);
    if (!file.startsWith(root + path.sep)) { res.writeHead(403); res.end(); return; }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) { res.writeHead(404); res.end(); return; }
      // As a plain static server does: the browser keeps what it fetched and asks again cheaply.
      const modified = st.mtime.toUTCString();
      const headers = { 'Content-Type': MIME[path.extname(file)] || 'application/octet-stream',
        'Last-Modified': modified, 'Cache-Control': 'no-cache' };
      if (req.headers['if-modified-since'] === modified) { res.writeHead(304, headers); res.end(); return; }
      res.writeHead(200, headers);
      fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

// --- the browser ---
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const p = path.join(dir, 'chromium');
    if (fs.existsSync(p)) return p;
  }
  throw new Error('chromium is not on PATH (set CHROMIUM to the browser)');
}
// withGpuProcess: SwiftShader in Chromium's GPU process instead of the page's own process
// (measurements only; the tests keep to the flags known to work here).
async function launch(profile, extraArgs = [], withGpuProcess = false) {
  const args = [
    '--headless=new', ...(withGpuProcess ? [] : ['--disable-gpu']), '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    withGpuProcess ? '--use-angle=swiftshader' : '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required',
    // A test page in a background window must keep its animation frames.
    '--disable-renderer-backgrounding', '--disable-background-timer-throttling',
  ];
  args.push(...extraArgs);
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');   // Chromium refuses root otherwise
  return puppeteer.launch({
    executablePath: chromiumPath(), args, userDataDir: profile,
    defaultViewport: { ...SIZE, deviceScaleFactor: 1 }, protocolTimeout: 240000,
  });
}

const consoleLines = [];
async function openGame(browser, base, query = '?seed=1') {
  const page = await browser.newPage();
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => consoleLines.push('pageerror: ' + e.message));
  await page.goto(base + query, { waitUntil: 'load', timeout: 120000 });
  await page.waitForFunction('window.Module && Module.hasFirstFrame && Module.hasFirstFrame()',
    { timeout: 120000, polling: 100 });
  return page;
}
async function runScript(page, text) {
  return page.evaluate((t) => window.Module.runScript(t), text);
}
async function readGameFile(page, file) {
  const b64 = await page.evaluate((f) => {
    const bytes = window.Module.FS.readFile(f);
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }, file);
  return Buffer.from(b64, 'base64');
}
async function scene(page) {
  const rc = await runScript(page, 'dump-scene /tmp/sahne.json');
  if (rc !== 0) throw new Error('dump-scene ended with ' + rc);
  return JSON.parse((await readGameFile(page, '/tmp/sahne.json')).toString('utf8'));
}
async function prefsOf(page) {
  const rc = await runScript(page, 'dump-prefs /tmp/tercihler.json');
  if (rc !== 0) throw new Error('dump-prefs ended with ' + rc);
  return JSON.parse((await readGameFile(page, '/tmp/tercihler.json')).toString('utf8'));
}
async function expectScript(page, text, what) {
  const rc = await runScript(page, text);
  if (rc !== 0) throw new Error(`${what}: the script ended with ${rc}\n${consoleLines.slice(-8).join('\n')}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const tmpProfile = (name) => fs.mkdtempSync(path.join(os.tmpdir(), `pofito-web-${name}-`));

// Narrations heard on an earlier day, so the tests play rather than listen.
const HEARD = [
  'set-pref GezegenİçiAnlatım string Anlatıldı',
  'set-pref AtestenKacmaOyunuAnlatım string Anlatıldı',
  'set-pref giriselyardim int 1',
].join('\n');

// --- the tests ---
const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test('the menu draws as on the desktop', async ({ base }) => {
  const script = 'wait 3\nscreenshot /tmp/menu.png\n';
  const desktopDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pofito-web-desktop-'));
  const scriptFile = path.join(desktopDir, 'menu.txt');
  const desktopPng = path.join(outDir, 'menu-desktop.png');
  fs.writeFileSync(scriptFile, script.replace('/tmp/menu.png', desktopPng));
  execFileSync(desktopProgram, ['--headless', '--seed', '1', '--size', `${SIZE.width}x${SIZE.height}`,
    '--data-dir', desktopDir, '--script', scriptFile], { stdio: 'inherit', timeout: 120000 });
  const browser = await launch(tmpProfile('menu'));
  try {
    const page = await openGame(browser, base);
    await expectScript(page, script, 'menu screenshot');
    const webPng = await readGameFile(page, '/tmp/menu.png');
    fs.writeFileSync(path.join(outDir, 'menu-web.png'), webPng);
    const a = decodePng(webPng), b = decodePng(fs.readFileSync(desktopPng));
    // The two draw with different renderers (WebGL, software) and the menu moves with real
    // time in the browser: most pixels match closely, the moving hand and planets do not.
    const share = differingShare(a, b, 40);
    console.log(`  menu: ${(share * 100).toFixed(2)} % of the pixels differ by more than 40 of 255`);
    if (a.width !== SIZE.width || a.height !== SIZE.height) throw new Error(`web picture is ${a.width}x${a.height}`);
    if (share > 0.08) throw new Error(`the browser's menu differs from the desktop's in ${(share * 100).toFixed(1)} % of its pixels`);
  } finally {
    await browser.close();
  }
});

// One profile for the star and the reload: the star won in the first must be there in the second.
const starProfile = tmpProfile('star');

test('fire-dodge is won through touch and the star appears on Mars\'s hub', async ({ base }) => {
  const browser = await launch(starProfile);
  try {
    const page = await openGame(browser, base);
    await expectScript(page, [HEARD, 'wait 1', 'expect-scene Menu', 'drag Pofito MARS 1.0',
      // The hub's entrance (its fade and the planet's arrival) takes a moment of real time.
      'wait-scene GezegenIci 10', 'wait-pref GeriTuşuBilgi GezegenEkran 10', 'wait 3',
      'wait-active OyunlarPaneliniAc 10', 'click OyunlarPaneliniAc',
      'wait-active OyunuAc:AtestenKacmaOyunu 10', 'wait 0.6', 'click OyunuAc:AtestenKacmaOyunu',
      'wait-scene AtestenKacmaOyunu 10', 'wait-pref GeriTuşuBilgi Oyun 30'].join('\n'), 'to the game');
    // Steer with a finger as a child does: a touch on the upper half climbs, on the lower half
    // sinks. Away from the nearest fire coming at the ship, else back towards the middle.
    const t0 = Date.now();
    let held = null;
    const hold = async (where) => {
      if (held === where) return;
      if (held) await page.touchscreen.touchEnd();
      held = where;
      if (where) await page.touchscreen.touchStart(SIZE.width * 0.5, SIZE.height * (where === 'up' ? 0.25 : 0.75));
    };
    for (;;) {
      if (Date.now() - t0 > 240000) throw new Error('fire-dodge was not won within 4 minutes');
      const objs = await scene(page);
      const state = (await prefsOf(page))['GeriTuşuBilgi'];
      if (state === 'BitişEkranı') break;
      const ship = objs.find((o) => o.active && o.components.includes('UzayGemisi'));
      if (!ship) { await sleep(100); continue; }
      const [sx, sy] = ship.position;
      let danger = null;
      for (const o of objs) {
        if (!o.active || !(o.components.includes('Ates') || o.components.includes('Firtina'))) continue;
        const [x, y] = o.position;
        if (x < sx - 0.5 || x > sx + 7 || Math.abs(y - sy) > 1.6) continue;
        if (!danger || x < danger.position[0]) danger = o;
      }
      if (danger) await hold(danger.position[1] > sy ? 'down' : 'up');
      else if (sy > 1) await hold('down');
      else if (sy < -1) await hold('up');
      else await hold(null);
    }
    await hold(null);
    console.log(`  fire-dodge won after ${((Date.now() - t0) / 1000).toFixed(0)} s of play`);
    await expectScript(page, ['expect-pref MARS 1', 'wait-active Evet 5', 'wait 0.5', 'click Evet',
      'wait-scene GezegenIci 10', 'wait 4', 'screenshot /tmp/hub.png'].join('\n'), 'back to the hub');
    fs.writeFileSync(path.join(outDir, 'hub-web.png'), await readGameFile(page, '/tmp/hub.png'));
    const slot = (await scene(page)).find((o) => o.name === 'yildiz_0');
    if (!slot || slot.sprite !== 'art/ui/yildiz_dolu.svg') {
      throw new Error('the first star slot of Mars\'s hub does not show a star: ' + JSON.stringify(slot));
    }
    await page.evaluate(() => window.Module.whenSaved());
  } finally {
    await browser.close();
  }
});

test('the star is still there after the page is opened again', async ({ base }) => {
  const browser = await launch(starProfile);
  try {
    const page = await openGame(browser, base);
    await expectScript(page, ['expect-pref MARS 1', 'wait 1', 'drag Pofito MARS 1.0',
      'wait-scene GezegenIci 10', 'wait 3'].join('\n'), 'to Mars again');
    const slot = (await scene(page)).find((o) => o.name === 'yildiz_0');
    if (!slot || slot.sprite !== 'art/ui/yildiz_dolu.svg') throw new Error('the star is gone: ' + JSON.stringify(slot));
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction('Module.hasFirstFrame()', { timeout: 120000, polling: 100 });
    await expectScript(page, 'expect-pref MARS 1', 'after a reload');
  } finally {
    await browser.close();
  }
});

test(`the page closed ${KILLS} times during a tour loses nothing committed`, async ({ base }) => {
  const profile = tmpProfile('kills');
  // A tour of the menu, Mars's hub, its games panel and fire-dodge, one step a script; before
  // each step a counter is committed, and once the step is over the page waits until the
  // counter is safe in IndexedDB: from then on it must survive anything.
  const steps = [
    'wait 0.3', 'drag Pofito MARS 1.0\nwait-scene GezegenIci 10\nwait 3',
    'wait-active OyunlarPaneliniAc 10\nclick OyunlarPaneliniAc\nwait-active OyunuAc:AtestenKacmaOyunu 10\nwait 0.6',
    'click OyunuAc:AtestenKacmaOyunu\nwait-scene AtestenKacmaOyunu 10', 'wait 1.5', 'back\nwait-active CikisTiklandi 5',
    'click CikisTiklandi\nwait-scene GezegenIci 10', 'back\nwait-scene Menu 10',
  ];
  let durable = 0, counter = 0, seed = 12345;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  for (let cycle = 0; cycle < KILLS; ++cycle) {
    const browser = await launch(profile);
    let page;
    try {
      page = await openGame(browser, base);
      const prefs = await prefsOf(page);
      const kept = prefs.kayit === undefined ? 0 : prefs.kayit;
      if (kept < durable) throw new Error(`cycle ${cycle}: the store holds ${kept}, but ${durable} had been saved`);
      if (cycle === 0) await expectScript(page, HEARD, 'narrations heard');
      counter = Math.max(counter, kept);
      // Close at a random moment of the tour: while a step runs or while a save is on its way.
      const closeAfter = 300 + random() * 5000;
      const started = Date.now();
      let step = 0;
      const tour = (async () => {
        for (;;) {
          const n = ++counter;
          const rc = await runScript(page, `set-pref kayit int ${n}\n` + steps[step++ % steps.length]);
          if (rc === 1) await runScript(page, 'load-scene Menu\nwait-scene Menu 10');   // lost its way: start over
          await page.evaluate(() => window.Module.whenSaved());
          durable = Math.max(durable, n);
        }
      })().catch(() => {});   // ends when the page goes
      while (Date.now() - started < closeAfter) await sleep(20);
      // Half of the time the page is closed, half of the time the whole browser is killed.
      if (cycle % 2 === 0) await page.close({ runBeforeUnload: false });
      else browser.process().kill('SIGKILL');
      await tour;
    } finally {
      try { await browser.close(); } catch (e) { /* killed */ }
    }
  }
  // And once more, to check the last cycle's saves.
  const browser = await launch(profile);
  try {
    const page = await openGame(browser, base);
    const kept = (await prefsOf(page)).kayit;
    if (!(kept >= durable)) throw new Error(`the store holds ${kept}, but ${durable} had been saved`);
    console.log(`  ${KILLS} closes: the last saved counter ${durable}, the store holds ${kept}`);
    const storeTrouble = consoleLines.filter((l) => /^(pofito: )?preferences: |^storage: /.test(l));
    if (storeTrouble.length) {
      throw new Error('the store was damaged or could not be used:\n' + storeTrouble.join('\n'));
    }
  } finally {
    await browser.close();
  }
});

// Runs the tests one after another with `args`, saying of each whether it passed and how long
// it took (a failure with its stack); returns how many failed.
async function runTests(list, args) {
  let failed = 0;
  for (const t of list) {
    const start = Date.now();
    const took = () => ((Date.now() - start) / 1000).toFixed(1);
    try {
      await t.fn(args);
      console.log(`ok   ${t.name} (${took()} s)`);
    } catch (e) {
      ++failed;
      console.log(`FAIL ${t.name} (${took()} s)\n  ${String(e.stack || e).split('\n').join('\n  ')}`);
    }
  }
  return failed;
}

module.exports = { serve, launch, openGame, runScript, readGameFile, sleep, tmpProfile, runTests, SIZE, HEARD };

if (require.main === module) (async () => {
  const server = await serve(siteDir);
  const base = `http://127.0.0.1:${server.address().port}/`;
  let failed = 0;
  failed += await runTests(tests, { base });
  fs.writeFileSync(path.join(outDir, 'console.txt'), consoleLines.join('\n') + '\n');
  server.close();
  console.log(failed ? `${failed} of ${tests.length} browser tests failed` : `all ${tests.length} browser tests passed`);
  process.exit(failed ? 1 : 0);
})();
