// Sizes, start-up and the menu's frame rate of the browser build, measured in Debian's Chromium
// (a benchmark, run by hand; its figures are in the README):
//   node tests/web/measure.js SITE_DIR [DESKTOP_PROGRAM OUT_DIR]
// With the desktop program it also writes pictures of the menu at three screen shapes and of
// the hub and three games, from the browser and from the desktop (headless), side by side in
// OUT_DIR, to be looked at.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { serve, launch, openGame, runScript, readGameFile, sleep, tmpProfile, HEARD } = require('./run');

const [siteDir, desktopProgram, outDir] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node measure.js SITE_DIR [DESKTOP_PROGRAM OUT_DIR]');
  process.exit(2);
}
const mb = (n) => (n / 1e6).toFixed(1) + ' MB';

function sizes() {
  let raw = 0, gz = 0;
  for (const f of fs.readdirSync(siteDir)) {
    const data = fs.readFileSync(path.join(siteDir, f));
    raw += data.length;
    gz += zlib.gzipSync(data, { level: 6 }).length;
    console.log(`  ${f.padEnd(16)} ${mb(data.length).padStart(8)}  (gzip ${mb(zlib.gzipSync(data, { level: 6 }).length)})`);
  }
  console.log(`site: ${mb(raw)}, ${mb(gz)} with gzip; all of it arrives before the menu (one content pack)`);
}

// CPU seconds of the browser's processes (all of them: renderer, GPU process with SwiftShader).
function cpuSeconds(rootPid) {
  const tick = 100;   // USER_HZ on Linux
  const all = fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d));
  const parent = new Map();
  const cpu = new Map();
  for (const pid of all) {
    try {
      const st = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const f = st.slice(st.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(pid), Number(f[1]));
      cpu.set(Number(pid), (Number(f[11]) + Number(f[12])) / tick);
    } catch (e) { /* gone */ }
  }
  let sum = 0;
  for (const [pid, c] of cpu) {
    for (let p = pid; p; p = parent.get(p)) if (p === rootPid) { sum += c; break; }
  }
  return sum;
}

// The menu's frames over 10 s and the CPU all of Chromium's processes take meanwhile.
async function menuRate(browser, page, what) {
  await sleep(5000);   // the menu settles
  const pid = browser.process().pid;
  const c0 = cpuSeconds(pid), t0 = Date.now();
  const frames = await page.evaluate(() => new Promise((resolve) => {
    let n = 0;
    const end = performance.now() + 10000;
    const count = () => { ++n; if (performance.now() < end) requestAnimationFrame(count); else resolve(n); };
    requestAnimationFrame(count);
  }));
  const wall = (Date.now() - t0) / 1000, used = cpuSeconds(pid) - c0;
  console.log(`menu, ${what}: ${(frames / 10).toFixed(1)} frames a second, ${(100 * used / wall).toFixed(0)} % of a core ` +
              '(all of Chromium\'s processes, SwiftShader GL)');
}

async function startup(base) {
  const profile = tmpProfile('measure');
  for (const visit of ['first', 'second']) {
    const browser = await launch(profile);
    try {
      const page = await openGame(browser, base);
      const t = await page.evaluate(() => window.Module.firstFrameAt);
      console.log(`${visit} visit: first complete menu frame ${(t / 1000).toFixed(2)} s after navigation`);
      if (visit === 'second') await menuRate(browser, page, 'the tests\' flags');
    } finally {
      await browser.close();
    }
  }
}

// With --disable-gpu the page's own main thread runs SwiftShader, and headless Chromium paces
// animation frames by an emulated display; with the GPU process and without that pacing the
// frame rate shows what the game and the GL take.
async function unpaced(base) {
  const browser = await launch(tmpProfile('unpaced'), ['--disable-gpu-vsync', '--disable-frame-rate-limit'], true);
  try {
    await menuRate(browser, await openGame(browser, base), 'GPU process, frames not paced by headless Chromium');
  } finally {
    await browser.close();
  }
}

async function pictures(base) {
  fs.mkdirSync(outDir, { recursive: true });
  const shots = [
    { name: 'menu-1280x720', w: 1280, h: 720, script: 'wait 3' },
    { name: 'menu-2048x1536', w: 2048, h: 1536, script: 'wait 3' },
    { name: 'menu-2400x1080', w: 2400, h: 1080, script: 'wait 3' },
    { name: 'hub', w: 1280, h: 720, script: 'wait 1\ndrag Pofito MARS 1.0\nwait-scene GezegenIci 10\nwait 4' },
    { name: 'fire-dodge', w: 1280, h: 720, script: 'set-planet MARS\nload-scene AtestenKacmaOyunu\nwait-scene AtestenKacmaOyunu 10\nwait 4' },
    { name: 'colouring', w: 1280, h: 720, script: 'set-planet AY\nload-scene BoyamaOyunuYonetim\nwait-scene BoyamaOyunuYonetim 10\nwait 3' },
    { name: 'memory', w: 1280, h: 720, script: 'set-planet MARS\nload-scene HafizaOyunuYonetim\nwait-scene HafizaOyunuYonetim 10\nwait 3' },
  ];
  for (const s of shots) {
    const script = `${HEARD}\n${s.script}\nscreenshot /tmp/shot.png\n`;
    const browser = await launch(tmpProfile('shot'));
    try {
      const page = await browser.newPage();
      await page.setViewport({ width: s.w, height: s.h, deviceScaleFactor: 1 });
      await page.goto(base + '?seed=1', { waitUntil: 'load', timeout: 120000 });
      await page.waitForFunction('Module.hasFirstFrame()', { timeout: 120000, polling: 100 });
      const rc = await runScript(page, script);
      if (rc === 0) fs.writeFileSync(path.join(outDir, `${s.name}-web.png`), await readGameFile(page, '/tmp/shot.png'));
      else console.log(`${s.name}: the browser's script ended with ${rc}`);
    } finally {
      await browser.close();
    }
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pofito-shot-'));
    fs.writeFileSync(path.join(dir, 's.txt'), script.replace('/tmp/shot.png', path.resolve(outDir, `${s.name}-desktop.png`)));
    execFileSync(desktopProgram, ['--headless', '--seed', '1', '--size', `${s.w}x${s.h}`, '--data-dir', dir,
      '--script', path.join(dir, 's.txt')], { stdio: 'inherit', timeout: 120000 });
    console.log(`${s.name}: ${outDir}/${s.name}-web.png and -desktop.png`);
  }
}

(async () => {
  sizes();
  const server = await serve(siteDir);
  const base = `http://127.0.0.1:${server.address().port}/`;
  await startup(base);
  await unpaced(base);
  if (desktopProgram && outDir) await pictures(base);
  server.close();
})().catch((e) => { console.error(e); process.exit(1); });
