// The photo booth in Debian's Chromium with its fake camera (--use-fake-device-for-media-stream):
//   node tests/web/camera.js SITE_DIR OUT_DIR
// the live view shows the camera's moving picture; a photo is saved, downloaded as a JPEG of the
// screen's size, offered to a share sheet where the browser has one, and still in the game's
// storage after a reload; the camera question answered yes, refused (DevTools' permission
// setting) and closed without an answer each store what the desktop stores under
// "KameraBilgi"; a camera whose track ends closes the booth with the desktop's message.
// Every wait is bounded; screenshots and the console go to OUT_DIR.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const web = require('./run');
const { decodePng } = require('./png');

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
  console.error('usage: node camera.js SITE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const FAKE_CAMERA = '--use-fake-device-for-media-stream';
const ANSWER_YES = '--use-fake-ui-for-media-stream';

// The booth's texts, as the game shows them.
const FIRST = 'KAMERAYI KULLANMAK İÇİN ŞİMDİ SENDEN İZİN İSTEYECEĞİM.';
const SECOND = 'KAMERAYI KULLANMAK İÇİN DAHA ÖNCE İZİN İSTEMİŞTİM, AMA SEN İZİN VERMEMİŞTİN.ŞİMDİ SENDEN TEKRAR İZİN İSTEYECEĞİM.';
const SETTINGS = 'KAMERAYI KULLANMAK İÇİN İZİN VERMEDİN. ARTIK İZİN VEREBİLMEK İÇİN CİHAZIN AYARLAR MENÜSÜNÜ KULLANMALISIN.';
const CAMERA_GONE = 'KAMERANIN BAĞLANTISI KESİLDİ!';
const SAVED = 'KAYDEDİLDİ.';

const profiles = [];
const consoleLines = [];
async function launch(extra) {
  const profile = web.tmpProfile('camera');
  profiles.push(profile);
  return web.launch(profile, extra);
}
async function openGame(browser, base) {
  const page = await browser.newPage();
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => consoleLines.push('pageerror: ' + e.message));
  await page.goto(base + '?seed=1', { waitUntil: 'load', timeout: 90000 });
  await page.waitForFunction('window.Module && Module.hasFirstFrame && Module.hasFirstFrame()', { timeout: 90000, polling: 100 });
  await play(page, web.HEARD + '\nwait 0.5', 'the menu');
  return page;
}
async function play(page, text, what) {
  const rc = await web.runScript(page, text);
  if (rc !== 0) throw new Error(`${what}: the script ended with ${rc}\n${consoleLines.slice(-8).join('\n')}`);
}
async function prefs(page) {
  await play(page, 'dump-prefs /tmp/tercihler.json', 'dump-prefs');
  return JSON.parse((await web.readGameFile(page, '/tmp/tercihler.json')).toString('utf8'));
}
async function objects(page) {
  await play(page, 'dump-scene /tmp/sahne.json', 'dump-scene');
  const dump = JSON.parse((await web.readGameFile(page, '/tmp/sahne.json')).toString('utf8'));
  const byName = {};
  for (const o of dump) if (o.name && !(o.name in byName)) byName[o.name] = o;
  return byName;
}
function expectEqual(what, got, want) {
  if (JSON.stringify(got) !== JSON.stringify(want)) throw new Error(`${what}: ${JSON.stringify(got)}, not ${JSON.stringify(want)}`);
}
async function until(what, ms, check) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await check();
    if (v) return v;
    if (Date.now() > end) throw new Error(`${what}: not within ${ms / 1000} s\n${consoleLines.slice(-8).join('\n')}`);
    await web.sleep(100);
  }
}
// The grown-ups' gate that stands before a saved photo leaves the app: its question read from
// the scene ("Yedi çarpı dört kaç eder?") and answered on its number keys, as a grown-up would.
const DIGITS = ['sıfır', 'bir', 'iki', 'üç', 'dört', 'beş', 'altı', 'yedi', 'sekiz', 'dokuz'];
async function passGate(page) {
  await play(page, 'wait-active ebeveynKapisi 10', 'the grown-ups\' gate');
  await play(page, 'dump-scene /tmp/kapi.json', 'dump-scene');
  const dump = JSON.parse((await web.readGameFile(page, '/tmp/kapi.json')).toString('utf8'));
  const asked = dump.find((o) => o.name === 'soruYazi' && o.active !== false && o.text);
  const question = asked ? asked.text : '';
  const words = question.toLocaleLowerCase('tr').split(' ');
  const a = DIGITS.indexOf(words[0]), b = DIGITS.indexOf(words[2]);
  if (a < 0 || b < 0) throw new Error('the gate asks ' + JSON.stringify(question));
  const answer = String(a * b);
  await play(page, [...answer].map((d) => `tap RakamTiklandi:${d}`).join('\n') + '\nwait 0.2\nexpect-inactive ebeveynKapisi', 'answering the gate');
}

const cameraKey = async (page) => {
  const p = await prefs(page);
  return 'KameraBilgi' in p ? p.KameraBilgi : 'absent';
};

// A folder the browser downloads into, and the photos that have arrived there whole.
async function downloadsOf(browser) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pofito-camera-dl-'));
  profiles.push(dir);   // removed with the profiles at the end
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir, eventsEnabled: true });
  return dir;
}
const downloaded = (dir) => fs.readdirSync(dir).filter((f) => f.endsWith('.jpg')).map((f) => path.join(dir, f));

// A JPEG's start and end markers and the size in its frame header.
function jpegSize(bytes) {
  if (bytes.length < 4 || bytes[0] !== 0xff || bytes[1] !== 0xd8) throw new Error('no JPEG start marker');
  if (bytes[bytes.length - 2] !== 0xff || bytes[bytes.length - 1] !== 0xd9) throw new Error('no JPEG end marker');
  let at = 2;
  while (at + 9 < bytes.length) {
    if (bytes[at] !== 0xff) throw new Error('JPEG segments out of step at ' + at);
    const marker = bytes[at + 1];
    const length = bytes.readUInt16BE(at + 2);
    if (marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc) {
      return { width: bytes.readUInt16BE(at + 7), height: bytes.readUInt16BE(at + 5) };
    }
    at += 2 + length;
  }
  throw new Error('no JPEG frame header');
}

// The live picture's part of the screen, in the game's own screenshot.
async function liveRegion(page, file) {
  await play(page, `screenshot ${file}`, 'screenshot');
  const png = decodePng(await web.readGameFile(page, file));
  return png;
}
function regionStats(a, b, rect) {
  const x0 = Math.max(0, Math.round(rect.x)), y0 = Math.max(0, Math.round(rect.y));
  const x1 = Math.min(a.width, Math.round(rect.x + rect.w)), y1 = Math.min(a.height, Math.round(rect.y + rect.h));
  let changed = 0, n = 0, min = 255, max = 0;
  for (let y = y0; y < y1; y += 3) {
    for (let x = x0; x < x1; x += 3) {
      const i = (y * a.width + x) * 3;
      let d = 0;
      for (let c = 0; c < 3; c++) {
        d = Math.max(d, Math.abs(a.rgb[i + c] - b.rgb[i + c]));
        min = Math.min(min, a.rgb[i + c]);
        max = Math.max(max, a.rgb[i + c]);
      }
      if (d > 24) changed++;
      n++;
    }
  }
  return { changedShare: n ? changed / n : 0, spread: max - min, samples: n };
}

// --- the tests ---
const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test('the booth shows the camera live; a photo is downloaded or shared as a JPEG of the screen and kept', async ({ base }) => {
  const browser = await launch([FAKE_CAMERA, ANSWER_YES]);
  try {
    const downloads = await downloadsOf(browser);
    const page = await openGame(browser, base);
    await play(page, 'tap KameraAcKapat\nwait 0.5', 'the camera button');
    expectEqual('KameraBilgi at the first explanation', await cameraKey(page), 0);
    expectEqual('the explanation', (await objects(page)).fotocekmesajyazi.text, FIRST);
    await play(page, 'tap AnladimTiklandi\nwait-pref KameraBilgi -1 15\nwait-active fotoPanel 5', 'going on');
    const p = await prefs(page);
    expectEqual('KameraNo', p.KameraNo, 0);
    expectEqual('scaleX', p.scaleX, 1);
    expectEqual('screen state', p['GeriTuşuBilgi'], 'KameraEkran');
    await until('the camera\'s first pictures', 15000, () => page.evaluate(() => window.Module.pofitoCamera.openCount() === 1));

    // Live: the picture's part of the screen has the fake camera's moving drawing, not one flat
    // colour, and it moves from one moment to the next.
    const rect = (await objects(page)).goruntu.screenRect;
    if (!rect || rect.w < 100 || rect.h < 100) throw new Error('the live image is not on the screen: ' + JSON.stringify(rect));
    let stats = null;
    await until('a moving camera picture', 15000, async () => {
      const a = await liveRegion(page, '/tmp/canli1.png');
      await web.sleep(400);
      const b = await liveRegion(page, '/tmp/canli2.png');
      stats = regionStats(a, b, rect);
      return stats.spread > 60 && stats.changedShare > 0.002;
    }).catch((e) => { throw new Error(e.message + '\n  last look: ' + JSON.stringify(stats)); });
    console.log(`  live view: ${(stats.changedShare * 100).toFixed(1)} % of its pixels moved in 0.4 s`);
    await page.screenshot({ path: path.join(outDir, 'booth-fake-camera.png') });

    // A photo, saved: the storage explanation once, then, once a grown-up has answered the gate,
    // the file goes out as a download. Nothing leaves before.
    await play(page, ['tap FotoCek', 'wait-active FotoKaydet 5', 'wait 0.6', 'tap FotoKaydet', 'wait 0.6',
      'tap AnladimTiklandi', 'wait-pref FotoKaydetmeBilgi -1 10', 'wait 0.2', `expect-text mesajYazi ${SAVED}`].join('\n'), 'the first save');
    await play(page, 'wait-active ebeveynKapisi 10\nexpect-state EbeveynKapısı\nwait 1', 'the gate');
    await page.screenshot({ path: path.join(outDir, 'booth-gate.png') });
    if (downloaded(downloads).length !== 0) throw new Error('the photo left before the gate was answered');
    await passGate(page);
    const file = await until('the download', 20000, () => downloaded(downloads)[0]);
    const photo = fs.readFileSync(file);
    expectEqual('the downloaded photo\'s size', jpegSize(photo), { width: web.SIZE.width, height: web.SIZE.height });
    if (!/^\d+\.png\.jpg$/.test(path.basename(file))) throw new Error('the download is named ' + path.basename(file));

    // The next photo, where the browser can share files: the share sheet gets the JPEG.
    await page.evaluate(() => {
      window.sharedPhotos = [];
      navigator.canShare = (data) => !!(data && data.files && data.files.length);
      navigator.share = async (data) => {
        const f = data.files[0];
        const bytes = new Uint8Array(await f.arrayBuffer());
        let s = '';
        for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        window.sharedPhotos.push({ name: f.name, type: f.type, b64: btoa(s) });
      };
    });
    await play(page, ['wait-active FotoCek 5', 'wait 0.6', 'tap FotoCek', 'wait-active FotoKaydet 5', 'wait 0.6', 'tap FotoKaydet', 'wait 0.3',
      'expect-inactive kameraIzinPanel'].join('\n'), 'the second save');
    await passGate(page);
    const shared = await until('the share sheet', 10000, () => page.evaluate(() => window.sharedPhotos[0]));
    expectEqual('the shared file\'s type', shared.type, 'image/jpeg');
    expectEqual('the shared photo\'s size', jpegSize(Buffer.from(shared.b64, 'base64')), { width: web.SIZE.width, height: web.SIZE.height });
    if (downloaded(downloads).length !== 1) throw new Error('the shared photo was downloaded too');

    // Both are in the game's own storage, and still there on the next visit.
    const keptPaths = await page.evaluate(() => window.Module.pofitoPhoto.offered.map((o) => o.path));
    expectEqual('photos offered', keptPaths.length, 2);
    await page.evaluate(() => window.Module.whenSaved());
    await page.reload({ waitUntil: 'load', timeout: 90000 });
    await page.waitForFunction('window.Module && Module.hasFirstFrame && Module.hasFirstFrame()', { timeout: 90000, polling: 100 });
    for (const kept of keptPaths) {
      const bytes = await web.readGameFile(page, kept);
      expectEqual(`${kept} after a reload`, jpegSize(bytes), { width: web.SIZE.width, height: web.SIZE.height });
    }
  } finally {
    await browser.close();
  }
});

test('the colouring game\'s saved drawing goes out the same way', async ({ base }) => {
  const browser = await launch([]);
  try {
    const downloads = await downloadsOf(browser);
    const page = await openGame(browser, base);
    await play(page, ['set-pref BoyamaOyunuAnlatım string Anlatıldı', 'set-planet AY', 'load-scene BoyamaOyunuYonetim',
      'wait-scene BoyamaOyunuYonetim 10', 'wait-pref GeriTuşuBilgi Oyun 20', 'wait 2', 'tap FotoKaydet', 'wait 0.6', 'screenshot /tmp/boyama.png',
      'tap AnladimTiklandi', 'wait-pref FotoKaydetmeBilgi -1 10', 'wait 0.2', `expect-text mesajYazi ${SAVED}`].join('\n'), 'saving the drawing').catch(async (e) => {
      fs.writeFileSync(path.join(outDir, 'boyama.png'), await web.readGameFile(page, '/tmp/boyama.png'));
      throw e;
    });
    await passGate(page);
    const file = await until('the download', 20000, () => downloaded(downloads)[0]);
    // The drawing area: most of the screen's height, less than its width.
    const size = jpegSize(fs.readFileSync(file));
    if (!(size.width > 300 && size.width < web.SIZE.width && size.height > 300 && size.height <= web.SIZE.height)) {
      throw new Error('the drawing\'s photo is ' + JSON.stringify(size));
    }
  } finally {
    await browser.close();
  }
});

test('on a tablet-sized screen the booth fills it with the camera', async ({ base }) => {
  const browser = await launch([FAKE_CAMERA, ANSWER_YES]);
  try {
    const page = await openGame(browser, base);
    await play(page, 'set-pref KameraBilgi int -1', 'granted before');
    for (const [w, h] of [[2048, 1536], [2400, 1080]]) {
      await page.setViewport({ width: w / 2, height: h / 2, deviceScaleFactor: 2 });
      await play(page, 'wait 0.5\ntap KameraAcKapat\nwait-active fotoPanel 10\nwait 1.5', 'the booth');
      await page.screenshot({ path: path.join(outDir, `booth-${w}x${h}.png`) });
      await play(page, `screenshot /tmp/kabin.png`, 'screenshot');
      const png = decodePng(await web.readGameFile(page, '/tmp/kabin.png'));
      expectEqual('the game\'s picture size', [png.width, png.height], [w, h]);
      await play(page, 'tap KameraAcKapat:Kapat\nwait 0.3\nexpect-inactive fotoPanel', 'closing the booth');
      await until('the camera let go', 5000, () => page.evaluate(() => window.Module.pofitoCamera.openCount() === 0));
    }
  } finally {
    await browser.close();
  }
});

test('two cameras: the last one opens, switching opens the other mirrored, the flip button turns it back', async ({ base }) => {
  const browser = await launch([FAKE_CAMERA + '=device-count=2', ANSWER_YES]);
  try {
    const page = await openGame(browser, base);
    // The camera in use, as the browser sees it, and the list the game was given.
    const inUse = () => page.evaluate(() => {
      const videos = document.querySelectorAll('video');
      if (videos.length !== 1 || !videos[0].srcObject) return null;
      const id = videos[0].srcObject.getVideoTracks()[0].getSettings().deviceId;
      return window.Module.pofitoCamera.list().findIndex((c) => c.id === id);
    });
    await play(page, 'set-pref KameraBilgi int -1\ntap KameraAcKapat\nwait-active fotoPanel 10', 'the booth');
    expectEqual('cameras listed', await page.evaluate(() => window.Module.pofitoCamera.list().length), 2);
    await until('the last camera in use', 10000, async () => (await inUse()) === 1);
    let p = await prefs(page);
    expectEqual('KameraNo, scaleX at the first opening', [p.KameraNo, p.scaleX], [1, 1]);
    await play(page, 'tap KamerayiDgistir\nwait 0.5', 'switching');
    await until('the first camera in use', 10000, async () => (await inUse()) === 0);
    p = await prefs(page);
    // Chromium's fake cameras say nothing of their facing: both count as facing the child.
    expectEqual('KameraNo, scaleX after switching to a camera facing the child', [p.KameraNo, p.scaleX], [0, -1]);
    expectEqual('the live image\'s scale', (await objects(page)).goruntu.scale[0], -1);
    await play(page, 'tap KameraAcisiniDegistir\nwait 0.2', 'flipping');
    expectEqual('scaleX after the flip', (await prefs(page)).scaleX, 1);
    expectEqual('the live image\'s scale after the flip', (await objects(page)).goruntu.scale[0], 1);
    await play(page, 'tap KamerayiDgistir\nwait 0.5', 'switching on round');
    await until('the last camera in use again', 10000, async () => (await inUse()) === 1);
    expectEqual('KameraNo after wrapping round', (await prefs(page)).KameraNo, 1);
  } finally {
    await browser.close();
  }
});

test('refused in the browser: the second explanation, then refused for good and the settings message', async ({ base }) => {
  const browser = await launch([FAKE_CAMERA]);
  try {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setPermission', { origin: base.replace(/\/$/, ''), permission: { name: 'camera' }, setting: 'denied' });
    const page = await openGame(browser, base);
    await play(page, 'tap KameraAcKapat\nwait 0.5\ntap AnladimTiklandi\nwait 1.5\nexpect-inactive fotoPanel', 'first refusal');
    expectEqual('KameraBilgi after the first refusal', await cameraKey(page), 0);
    await play(page, 'tap KameraAcKapat\nwait 0.5', 'asking again');
    expectEqual('KameraBilgi at the second explanation', await cameraKey(page), 1);
    expectEqual('the second explanation', (await objects(page)).fotocekmesajyazi.text, SECOND);
    await play(page, 'tap AnladimTiklandi\nwait-pref KameraBilgi 2 10\nexpect-inactive fotoPanel', 'refused for good');
    await play(page, 'tap KameraAcKapat\nwait 1\nexpect-active kameraIzinPanel', 'asked silently');
    expectEqual('the settings message', (await objects(page)).fotocekmesajyazi.text, SETTINGS);
    expectEqual('KameraBilgi after the silent refusal', await cameraKey(page), 2);
    await play(page, 'tap IptalTiklandi\nwait 0.3\nexpect-state AnaEkran', 'cancel');
    expectEqual('the camera', await page.evaluate(() => window.Module.pofitoCamera.openCount()), 0);

    // Allowed again in the browser's settings: the next press opens the camera without a word.
    await cdp.send('Browser.setPermission', { origin: base.replace(/\/$/, ''), permission: { name: 'camera' }, setting: 'granted' });
    await play(page, 'tap KameraAcKapat\nwait-pref KameraBilgi -1 10\nwait-active fotoPanel 10', 'allowed in the settings');
  } finally {
    await browser.close();
  }
});

test('the question closed without an answer: asked again, as often as it is closed', async ({ base }) => {
  const browser = await launch([FAKE_CAMERA]);
  try {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.resetPermissions');
    const page = await openGame(browser, base);
    // The browser's question, dismissed: a refusal that leaves the permission undecided.
    await page.evaluate(() => {
      window.questionsAsked = 0;
      navigator.mediaDevices.getUserMedia = () => {
        window.questionsAsked++;
        return Promise.reject(new DOMException('Permission dismissed', 'NotAllowedError'));
      };
    });
    expectEqual('the permission before', await page.evaluate(() => navigator.permissions.query({ name: 'camera' }).then((s) => s.state)), 'prompt');
    await play(page, 'tap KameraAcKapat\nwait 0.5\ntap AnladimTiklandi\nwait 1\nexpect-inactive fotoPanel', 'first dismissal');
    expectEqual('KameraBilgi after the first dismissal', await cameraKey(page), 0);
    for (let i = 0; i < 2; i++) {
      await play(page, 'tap KameraAcKapat\nwait 0.5', 'asking again');
      expectEqual('the explanation', (await objects(page)).fotocekmesajyazi.text, SECOND);
      await play(page, 'tap AnladimTiklandi\nwait 1\nexpect-inactive fotoPanel', 'dismissed again');
      expectEqual(`KameraBilgi after dismissal ${i + 2}`, await cameraKey(page), 1);
    }
    expectEqual('questions the browser was asked', await page.evaluate(() => window.questionsAsked), 3);
  } finally {
    await browser.close();
  }
});

test('a hidden page lets go of the camera; a camera that goes away closes the booth with the desktop\'s message', async ({ base }) => {
  const browser = await launch([FAKE_CAMERA, ANSWER_YES]);
  try {
    const page = await openGame(browser, base);
    await play(page, 'set-pref KameraBilgi int -1\ntap KameraAcKapat\nwait-active fotoPanel 10', 'the booth');
    await until('the camera open', 10000, () => page.evaluate(() => window.Module.pofitoCamera.openCount() === 1));
    await until('its track live', 10000, () => page.evaluate(() => {
      const v = document.querySelector('video');
      return v && v.srcObject && v.srcObject.getVideoTracks()[0].readyState === 'live';
    }));
    // A hidden page lets go of the camera (its light goes out) and takes it again when shown.
    const setVisibility = (state) => page.evaluate((v) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => v });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => v === 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await setVisibility('hidden');
    await until('the camera let go while hidden', 5000, () => page.evaluate(() =>
      window.Module.pofitoCamera.openCount() === 0 && !document.querySelector('video')));
    await setVisibility('visible');
    await until('the camera taken again when shown', 10000, () => page.evaluate(() => {
      const v = document.querySelector('video');
      return window.Module.pofitoCamera.openCount() === 1 && v && v.srcObject && v.srcObject.getVideoTracks()[0].readyState === 'live';
    }));
    // What the browser does when a camera is unplugged: the track ends.
    await page.evaluate(() => {
      const track = document.querySelector('video').srcObject.getVideoTracks()[0];
      track.stop();
      track.dispatchEvent(new Event('ended'));
    });
    await play(page, `wait 0.3\nexpect-inactive fotoPanel\nexpect-text mesajYazi ${CAMERA_GONE}\nexpect-state AnaEkran`, 'the camera gone');
    expectEqual('cameras open', await page.evaluate(() => window.Module.pofitoCamera.openCount()), 0);
    expectEqual('KameraBilgi', await cameraKey(page), -1);
  } finally {
    await browser.close();
  }
});

(async () => {
  const server = await web.serve(siteDir);
  const base = `http://127.0.0.1:${server.address().port}/`;
  let failed = 0;
  // POFITO_CAMERA_ONLY=words runs only the tests whose names hold them.
  const chosen = tests.filter((x) => x.name.includes(process.env.POFITO_CAMERA_ONLY || ''));
  for (const t of chosen) {
    const start = Date.now();
    try {
      await t.fn({ base });
      console.log(`ok   ${t.name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
    } catch (e) {
      ++failed;
      console.log(`FAIL ${t.name} (${((Date.now() - start) / 1000).toFixed(1)} s)\n  ${String(e.stack || e).split('\n').join('\n  ')}`);
    }
  }
  fs.writeFileSync(path.join(outDir, 'camera-console.txt'), consoleLines.join('\n') + '\n');
  for (const p of profiles) fs.rmSync(p, { recursive: true, force: true });
  server.close();
  console.log(failed ? `${failed} of ${chosen.length} camera tests failed` : `all ${chosen.length} camera tests passed`);
  process.exit(failed ? 1 : 0);
})();
