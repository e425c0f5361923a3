// The browser build's films and songs, in Debian's Chromium through the DevTools protocol:
//   node tests/web/film.js SITE_DIR OUT_DIR
// A planet's fifth star, won by dressing the astronaut with the finger, plays the medal film
// in a <video> element over the canvas to its end and the menu comes back with the medal;
// offline it comes from the service worker's cache; a film the server does not have is given
// up and the medal still reaches the menu. A song plays in the song panel where the game draws
// its picture, with the panel's close button working over it; with the network off a song says
// so, and a song its server does not have says it cannot be played, each within 10 s. Every wait is bounded; screenshots (a
// film frame among them) and the console go to OUT_DIR. POFITO_FILM_ONLY=TEXT runs only the
// tests whose name holds TEXT.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const web = require('./run');
const { decodePng } = require('./png');
const { execFileSync } = require('child_process');

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
  console.error('usage: node film.js SITE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

// --- the site, with files that can be made to go missing ---
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png', '.webm': 'video/webm',
  '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
};
function startSite(dir) {
  const site = { dir: path.resolve(dir), missing: new Set(), asked: [] };
  site.server = http.createServer((req, res) => {
    const wanted = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    site.asked.push(wanted);
    const file = path.join(site.dir, wanted === '/' ? 'index.html' : wanted);
    if (site.missing.has(wanted) || !file.startsWith(site.dir + path.sep)) { res.writeHead(404); res.end(); return; }
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
      res.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    site.server.once('error', reject);
    site.server.listen(0, '127.0.0.1', () => {
      site.base = `http://127.0.0.1:${site.server.address().port}/`;
      resolve(site);
    });
  });
}

// The songs' video server, over HTTPS as the songs' addresses are (a certificate of its own,
// which the browser is told to accept): the first song is a short video, the second is not
// there.
function startVideoServer(dir, film) {
  const tls = fs.mkdtempSync(path.join(require('os').tmpdir(), 'pofito-web-tls-'));
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=video.pofito.example',
    '-keyout', path.join(tls, 'key.pem'), '-out', path.join(tls, 'cert.pem')], { stdio: 'ignore' });
  const server = require('https').createServer({
    key: fs.readFileSync(path.join(tls, 'key.pem')), cert: fs.readFileSync(path.join(tls, 'cert.pem')),
  }, (req, res) => {
    const wanted = new URL(req.url, 'https://x').pathname;
    if (wanted !== '/gezegenler-sarkisi') { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': 'video/webm' });
    res.end(fs.readFileSync(path.join(dir, film)));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const consoleLines = [];
async function openGame(browser, base, beforeLoad) {
  const page = await browser.newPage();
  if (beforeLoad) await beforeLoad(page);
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => consoleLines.push('pageerror: ' + e.message));
  await page.goto(base + '?seed=1', { waitUntil: 'load', timeout: 90000 });
  await page.waitForFunction('window.Module && Module.hasFirstFrame && Module.hasFirstFrame()',
    { timeout: 90000, polling: 100 });
  return page;
}
async function expectScript(page, text, what) {
  const rc = await web.runScript(page, text);
  if (rc !== 0) throw new Error(`${what}: the script ended with ${rc}\n${consoleLines.slice(-10).join('\n')}`);
}
async function sceneOf(page) {
  const rc = await web.runScript(page, 'dump-scene /tmp/sahne.json');
  if (rc !== 0) throw new Error('dump-scene ended with ' + rc);
  return JSON.parse((await web.readGameFile(page, '/tmp/sahne.json')).toString('utf8'));
}
const videos = (page) => page.evaluate(() => window.PofitoVideo.describe());

// Saturn with four stars and every narration heard; the dress-up game is its fifth.
const FOUR_STARS = [web.HEARD, 'set-pref GiydirmeOyunuAnlatım string Anlatıldı', 'set-pref SATÜRN int 4'].join('\n');
const PIECES = ['kask', 'giysi', 'eldivenSol', 'eldivenSag', 'botSol', 'botSag'];

// Into the dress-up game on Saturn and through it with the finger; back on the hub the fifth
// star arrives and the medal is awarded.
async function winFifthStar(page) {
  await expectScript(page, [FOUR_STARS, 'wait 1', 'expect-scene Menu', 'set-planet SATÜRN',
    'load-scene GiydirmeOyunYonetimi', 'wait-scene GiydirmeOyunYonetimi 10', 'wait-pref GeriTuşuBilgi Oyun 20'].join('\n'),
  'to the dress-up game');
  for (const p of PIECES) await expectScript(page, `drag ${p} ${p}Alani 0.4\nwait 0.3`, `dressing with ${p}`);
  await expectScript(page, ['wait-pref GeriTuşuBilgi BitişEkranı 10', 'wait-active Evet 5', 'wait 0.6', 'click Evet',
    'wait-scene GezegenIci 10'].join('\n'), 'back to the hub');
}

// Polls the game (its scene dump) and the page (the element) until the menu is back, noting
// what the hub's film player said on the way.
async function watchFilm(page, limitMs, onPlaying) {
  const seen = { playing: false, prepared: false, cannotPlay: false, elementPlaying: false, menu: false, history: [] };
  const t0 = Date.now();
  while (Date.now() - t0 < limitMs) {
    const objs = await sceneOf(page);
    const player = objs.find((o) => o.name === 'player' && o.components.includes('VideoPlayer'));
    if (player) {
      if (player.videoPlaying && player.videoPrepared) seen.playing = true;
      if (player.videoPrepared) seen.prepared = true;
      if (player.videoCannotPlay) seen.cannotPlay = true;
    }
    const all = await videos(page);
    if (seen.id === undefined) seen.id = (all.find((x) => x.src.includes('film/')) || {}).id;
    const v = all.find((x) => x.id === seen.id);
    if (v) seen.history = v.history;
    if (v && v.state === 3 && v.shown && !seen.elementPlaying && v.currentTime > 1.0) {
      seen.elementPlaying = true;
      if (onPlaying) await onPlaying(v);
    }
    if (objs.some((o) => o.scene === 'Menu') && !objs.some((o) => o.scene === 'GezegenIci')) {
      seen.menu = true;
      break;
    }
    await web.sleep(150);
  }
  seen.seconds = (Date.now() - t0) / 1000;
  return seen;
}

// The share of pixels in the middle of a picture that are neither the hub's dark film panel nor
// black: a frame of the film is bright and colourful there.
function brightShare(png) {
  const img = decodePng(png);
  let bright = 0, n = 0;
  for (let y = Math.floor(img.height * 0.2); y < img.height * 0.8; y += 4) {
    for (let x = Math.floor(img.width * 0.2); x < img.width * 0.8; x += 4) {
      const i = (y * img.width + x) * 3;
      const [r, g, b] = [img.rgb[i], img.rgb[i + 1], img.rgb[i + 2]];
      if (Math.max(r, g, b) > 90) ++bright;
      ++n;
    }
  }
  return bright / n;
}

const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test('the fifth star plays the medal film to its end over the canvas, and the menu comes back', async (site) => {
  const browser = await web.launch(web.tmpProfile('film'));
  try {
    const page = await openGame(browser, site.base);
    await winFifthStar(page);
    let frame = null;
    const followed = [];
    const seen = await watchFilm(page, 40000, async (v) => {
      frame = Buffer.from(await page.screenshot({ type: "png" }));
      fs.writeFileSync(path.join(outDir, 'film-frame.png'), frame);
      console.log(`  film frame at ${v.currentTime.toFixed(1)} s of ${v.duration.toFixed(1)} s, element at ${v.place}` +
        (v.muted ? ' (muted: the browser refused the sound)' : ''));
      const under = await page.evaluate(() => document.elementFromPoint(640, 360).id);
      if (under !== 'canvas') throw new Error('the film takes the touches (' + under + ' is under the finger)');
      // The window changes shape (a tablet turned, a phone's bar gone): the film follows the
      // canvas, over the whole screen as the game draws it.
      for (const size of [{ width: 2400, height: 1080 }, { width: 2048, height: 1536 }]) {
        await page.setViewport({ ...size, deviceScaleFactor: 1 });
        const want = `0 0 ${size.width} ${size.height}`;
        const t1 = Date.now();
        let now = null;
        while (Date.now() - t1 < 3000) {
          now = (await videos(page)).find((x) => x.id === v.id);
          if (!now || now.state !== 3 || now.place === want) break;
          await web.sleep(50);
        }
        if (now && now.state === 3 && now.place !== want) {
          throw new Error(`at ${size.width}x${size.height} the film lies at ${now.place}, not over the canvas (${want})`);
        }
        if (now && now.place === want) followed.push(`${size.width}x${size.height}`);
        fs.writeFileSync(path.join(outDir, `film-frame-${size.width}x${size.height}.png`), await page.screenshot({ type: 'png' }));
      }
      await page.setViewport({ ...web.SIZE, deviceScaleFactor: 1 });
    });
    if (!seen.playing) throw new Error('the hub\'s player never reported playing: ' + JSON.stringify(seen));
    if (!seen.elementPlaying || !frame) throw new Error('no <video> element played the film over the canvas: ' + JSON.stringify(seen));
    if (!seen.menu) throw new Error('the menu did not come back after the film: ' + JSON.stringify(seen));
    // Software GL draws the big screens slowly: the film may end before the last size is seen.
    if (!followed.length) throw new Error('the film ended before it could be seen following a new window size');
    console.log(`  the film followed the window to ${followed.join(', ')}`);
    // What the element went through, as last seen before the hub (and its player) went.
    const history = seen.history;
    // loading, prepared (paused on its first picture), playing, ended
    const order = [1, 2, 3, 4].map((s) => history.indexOf(s));
    if (order.some((i) => i < 0) || order.some((i, k) => k > 0 && i < order[k - 1])) {
      throw new Error('the film did not go loading, prepared, playing, ended: ' + JSON.stringify(history));
    }
    const share = brightShare(frame);
    console.log(`  the film played to its end; menu back ${seen.seconds.toFixed(1)} s after the hub; ` +
      `${(share * 100).toFixed(0)} % of the frame's middle is bright`);
    if (share < 0.05) throw new Error('the screenshot during the film shows no film (the middle is dark)');
    const askedFor = site.asked.filter((a) => a.startsWith('/content/film/'));
    if (!askedFor.includes('/content/film/madalya_saturn.webm')) {
      throw new Error('Saturn\'s film was not fetched from the site: ' + JSON.stringify(askedFor));
    }
    await expectScript(page, ['expect-scene Menu', 'expect-pref SATÜRN 5', 'expect-pref SATÜRNMadalyon 0'].join('\n'),
      'the medal after the film');
    if ((await videos(page)).some((x) => x.shown)) throw new Error('a video element still shows on the menu');
  } finally {
    await browser.close();
  }
});

test('offline, the film comes from the service worker\'s cache and plays to its end', async (site) => {
  const browser = await web.launch(web.tmpProfile('film-offline'));
  try {
    const page = await openGame(browser, site.base);
    const t0 = Date.now();
    while (!(await page.evaluate(() => !!(navigator.serviceWorker && navigator.serviceWorker.controller)))) {
      if (Date.now() - t0 > 60000) throw new Error('the service worker did not take the page within 60 s');
      await web.sleep(200);
    }
    const cdp = await page.target().createCDPSession();
    await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const before = site.asked.length;
    // What a <video> element asks the worker for: parts of the film, by byte range.
    const parts = await page.evaluate(async () => {
      const ask = async (range) => {
        const r = await fetch('content/film/madalya_mars.webm', { headers: { Range: range } });
        return { status: r.status, range: r.headers.get('Content-Range'), bytes: (await r.arrayBuffer()).byteLength };
      };
      return [await ask('bytes=100-199'), await ask('bytes=0-'), await ask('bytes=-10'), await ask('bytes=99999999-')];
    });
    const size = fs.statSync(path.join(siteDir, 'content/film/madalya_mars.webm')).size;
    const wantedParts = [
      { status: 206, range: `bytes 100-199/${size}`, bytes: 100 },
      { status: 206, range: `bytes 0-${size - 1}/${size}`, bytes: size },
      { status: 206, range: `bytes ${size - 10}-${size - 1}/${size}`, bytes: 10 },
      { status: 416, range: `bytes */${size}`, bytes: 0 },
    ];
    if (JSON.stringify(parts) !== JSON.stringify(wantedParts)) {
      throw new Error('the worker cut the cached film wrongly:\n' + JSON.stringify(parts) + '\nnot\n' + JSON.stringify(wantedParts));
    }
    await winFifthStar(page);
    const seen = await watchFilm(page, 40000);
    if (!seen.playing || !seen.elementPlaying) throw new Error('the film did not play offline: ' + JSON.stringify(seen));
    if (!seen.history.includes(4)) throw new Error('the film did not reach its end offline: ' + JSON.stringify(seen.history));
    if (!seen.menu) throw new Error('the menu did not come back after the film');
    if (site.asked.length !== before) throw new Error('the server was asked while offline: ' + site.asked.slice(before).join(', '));
    console.log(`  offline film from the cache; menu back ${seen.seconds.toFixed(1)} s after the hub`);
  } finally {
    await browser.close();
  }
});

test('refused sound, the film plays muted; the back key during it skips it and the menu comes at once', async (site) => {
  const browser = await web.launch(web.tmpProfile('film-skip'));
  try {
    // A browser that refuses to play sound (as Safari does outside a touch): every play() with
    // sound is turned down the way browsers turn it down. (DevTools' own calls count as a
    // touch, so the browser's real rule cannot be met here.)
    const page = await openGame(browser, site.base, async (p) => p.evaluateOnNewDocument(() => {
      const play = HTMLMediaElement.prototype.play;
      HTMLMediaElement.prototype.play = function () {
        if (!this.muted) return Promise.reject(new DOMException('sound needs a touch', 'NotAllowedError'));
        return play.call(this);
      };
    }));
    await winFifthStar(page);
    let pressedAt = 0;
    let muted = null;
    const seen = await watchFilm(page, 30000, async (v) => {
      muted = v.muted;
      await page.keyboard.press('Escape');   // the device's back key on a keyboard
      pressedAt = Date.now();
    });
    if (!pressedAt) throw new Error('the film never played: ' + JSON.stringify(seen));
    if (muted !== true) throw new Error('with its sound refused the film did not play muted');
    if (!seen.menu) throw new Error('the menu did not come after the back key');
    const after = (Date.now() - pressedAt) / 1000;
    if (seen.history.includes(4)) throw new Error('the film played to its end although skipped: ' + JSON.stringify(seen.history));
    if ((await videos(page)).some((x) => x.shown)) throw new Error('the skipped film still shows on the menu');
    await expectScript(page, 'expect-pref SATÜRNMadalyon 0', 'the medal after a skipped film');
    console.log(`  skipped: the menu ${after.toFixed(1)} s after the back key`);
  } finally {
    await browser.close();
  }
});

test('a film the site does not have is given up and the medal still reaches the menu', async (site) => {
  site.missing.add('/content/film/madalya_saturn.webm');
  const browser = await web.launch(web.tmpProfile('film-missing'));
  try {
    const page = await openGame(browser, site.base);
    await winFifthStar(page);
    const seen = await watchFilm(page, 30000);
    if (!seen.cannotPlay) throw new Error('the hub\'s player did not say the film cannot come: ' + JSON.stringify(seen));
    if (seen.playing) throw new Error('a missing film was reported playing');
    if (!seen.menu) throw new Error('the hub did not go on to the menu: ' + JSON.stringify(seen));
    await expectScript(page, ['expect-pref SATÜRN 5', 'expect-pref SATÜRNMadalyon 0'].join('\n'), 'the medal without its film');
    console.log(`  no film; menu back ${seen.seconds.toFixed(1)} s after the hub`);
  } finally {
    site.missing.clear();
    await browser.close();
  }
});

async function openSongs(page) {
  await expectScript(page, [web.HEARD, 'wait 1', 'expect-scene Menu', 'click GezegenlerSarkisiMenusunuAcKapat',
    'wait-active Izle 5', 'wait 0.6'].join('\n'), 'the songs drop-down');
}

test('with the network off a song says so within 10 s', async (site) => {
  const browser = await web.launch(web.tmpProfile('song-offline'));
  try {
    const page = await openGame(browser, site.base);
    await openSongs(page);
    const cdp = await page.target().createCDPSession();
    await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const t0 = Date.now();
    await expectScript(page, ['click Izle', 'wait-pref GeriTuşuBilgi InternetPanel 10', 'wait-active internetPanel 2',
      'screenshot /tmp/sarki.png'].join('\n'), 'offline song');
    fs.writeFileSync(path.join(outDir, 'song-offline.png'), await web.readGameFile(page, '/tmp/sarki.png'));
    console.log(`  offline: the no-internet notice after ${((Date.now() - t0) / 1000).toFixed(1)} s`);
  } finally {
    await browser.close();
  }
});

test('a song plays in the song panel, its close button works over it, and a song not there says so within 10 s', async (site) => {
  const videoServer = await startVideoServer(siteDir, 'content/film/madalya_jupiter.webm');
  const host = `127.0.0.1:${videoServer.address().port}`;
  const browser = await web.launch(web.tmpProfile('song'),
    [`--host-resolver-rules=MAP video.pofito.example ${host}`, '--ignore-certificate-errors']);
  try {
    const page = await openGame(browser, site.base);
    await openSongs(page);
    await expectScript(page, ['click Izle', 'expect-pref GeriTuşuBilgi GezegenlerSarkisi'].join('\n'), 'the first song');
    const t1 = Date.now();
    while (!(await videos(page)).some((v) => v.state === 3 && v.shown && v.currentTime > 0.5)) {
      if (Date.now() - t1 > 10000) throw new Error('the song did not play within 10 s: ' + JSON.stringify(await videos(page)));
      await web.sleep(100);
    }
    await expectScript(page, 'expect-inactive yukleniyor', 'the spinner gone once the song plays');
    // Playing, where the game draws the song's picture.
    const objs = await sceneOf(page);
    const raw = objs.find((o) => o.name === 'video' && o.scene === 'Menu');
    const song = (await videos(page)).find((x) => x.src.includes('gezegenler-sarkisi'));
    if (!song || song.state !== 3 || !song.shown) throw new Error('the song is not playing in a shown element: ' + JSON.stringify(song));
    const [x, y, w, h] = song.place.split(' ').map(Number);
    const r = raw && raw.screenRect;
    if (!r || Math.abs(x - r.x) > 1 || Math.abs(y - r.y) > 1 || Math.abs(w - r.w) > 1 || Math.abs(h - r.h) > 1) {
      throw new Error(`the song lies at ${song.place}, the game draws its picture at ${JSON.stringify(r)}`);
    }
    fs.writeFileSync(path.join(outDir, 'song-playing.png'), await page.screenshot({ type: 'png' }));
    // A finger on the video reaches the game, not the element.
    const under = await page.evaluate(([cx, cy]) => document.elementFromPoint(cx, cy).id, [x + w / 2, y + h / 2]);
    if (under !== 'canvas') throw new Error('the video element takes the touches (' + under + ' is under the finger)');
    // The panel's close button, pressed with the mouse as a finger would.
    const close = (await sceneOf(page)).find((o) => o.name === 'VideoKapatTiklandi');
    if (!close || !close.hitRect) throw new Error('no close button on the song panel');
    await page.mouse.click(close.hitRect.x + close.hitRect.w / 2, close.hitRect.y + close.hitRect.h / 2);
    await expectScript(page, ['wait-pref GeriTuşuBilgi AnaEkran 5', 'expect-inactive videoPanel'].join('\n'), 'the song closed');
    if ((await videos(page)).some((v) => v.shown)) throw new Error('the song still shows after its panel closed');

    // The second song's video is not on the server: the panel says it cannot be played.
    const t0 = Date.now();
    await expectScript(page, ['wait 0.5', 'click Soyle', 'expect-pref GeriTuşuBilgi GezegenlerSarkisi',
      'wait-active videoHataMesaji 10', 'screenshot /tmp/sarki.png'].join('\n'), 'the missing song');
    const said = (Date.now() - t0) / 1000;
    fs.writeFileSync(path.join(outDir, 'song-missing.png'), await web.readGameFile(page, '/tmp/sarki.png'));
    await expectScript(page, ['wait-pref GeriTuşuBilgi AnaEkran 10', 'expect-inactive videoPanel'].join('\n'), 'the panel closing');
    console.log(`  a song played at ${song.place}; a missing one said so after ${said.toFixed(1)} s, then the panel closed`);
    if ((await videos(page)).some((v) => v.shown)) throw new Error('a video element still shows on the menu');
  } finally {
    await browser.close();
    videoServer.close();
  }
});

(async () => {
  const site = await startSite(siteDir);
  let failed = 0;
  const chosen = tests.filter((x) => !process.env.POFITO_FILM_ONLY || x.name.includes(process.env.POFITO_FILM_ONLY));
  for (const t of chosen) {
    const start = Date.now();
    try {
      await t.fn(site);
      console.log(`ok   ${t.name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
    } catch (e) {
      ++failed;
      console.log(`FAIL ${t.name} (${((Date.now() - start) / 1000).toFixed(1)} s)\n  ${String(e.stack || e).split('\n').join('\n  ')}`);
    }
  }
  fs.writeFileSync(path.join(outDir, 'console.txt'), consoleLines.join('\n') + '\n');
  site.server.close();
  console.log(failed ? `${failed} of ${chosen.length} film tests failed` : `all ${chosen.length} film tests passed`);
  process.exit(failed ? 1 : 0);
})();
