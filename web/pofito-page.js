// Pofito Gezegenler in the browser: the page's side of the program (web/index.html loads it
// before the content pack's loader, content.js, and the program, pofito.js).
//
// What it does:
//   - shows the loading picture and a progress bar while the program and content arrive, and
//     hides them when the game has drawn its first frame;
//   - keeps the data folder (the preference store) in IndexedDB: mounted and loaded before the
//     program starts, written back after every commit (Module.pofitoSave, called by the
//     program), one write at a time;
//   - passes options from the address to the program: ?seed=N&scene=NAME;
//   - lets the page, or a test, drive the game with the automation script language of
//     --script: Module.runScript(text) resolves with the exit status (0 ran to its end,
//     1 an expectation failed, 2 a bad line); ?script=FILE fetches a script served beside the
//     page and runs it once the game has started (its status lands in Module.scriptStatus).
//
// The program's sound starts at the first touch or key (the browser's autoplay rule); nothing
// is lost before then, the music simply starts with it.
(function () {
  'use strict';

  var DATA_ROOT = '/libsdl';          // SDL_GetPrefPath's folder in the program's file system
  var params = new URLSearchParams(window.location.search);
  var overlay = document.getElementById('yukleniyor');
  var bar = document.getElementById('ilerleme-dolu');
  var statusLine = document.getElementById('durum');

  // --- progress ---
  function showProgress(fraction) {
    var pct = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    bar.style.width = pct + '%';
    overlay.setAttribute('aria-valuenow', String(pct));
  }
  function hideOverlay() {
    showProgress(1);
    overlay.classList.add('bitti');
  }
  function showProblem(text) {
    statusLine.textContent = text;
    overlay.classList.remove('bitti');
  }

  // --- storage ---
  // commits: how many times the program has committed; durable: how many of those are known
  // to have reached IndexedDB.
  var storage = { ok: true, busy: false, again: false, pending: [], commits: 0, durable: 0 };

  // The program's file system (exported on Module, and a global of the program's script).
  function fileSystem() { return Module.FS || window.FS; }

  function mountStorage() {
    var FS = fileSystem();
    var IDBFS = Module.IDBFS || window.IDBFS;
    try {
      FS.mkdir(DATA_ROOT);
    } catch (e) { /* already there */ }
    try {
      FS.mount(IDBFS, {}, DATA_ROOT);
    } catch (e) {
      storage.ok = false;
      console.warn('storage: IndexedDB cannot be mounted; progress lives in memory for this visit', e);
      return;
    }
    Module.addRunDependency('pofito-storage');
    FS.syncfs(true, function (err) {
      if (err) {
        storage.ok = false;
        console.warn('storage: IndexedDB cannot be read; progress lives in memory for this visit', err);
      }
      Module.removeRunDependency('pofito-storage');
    });
  }

  // Writes the data folder back to IndexedDB. A commit that comes while a write is on its way
  // is written right after it; the promise resolves once what was committed before the call
  // has reached IndexedDB.
  function save() {
    var upTo = storage.commits;
    return new Promise(function (resolve) {
      if (!storage.ok) { resolve(false); return; }
      storage.pending.push(function (ok) {
        if (ok) storage.durable = Math.max(storage.durable, upTo);
        resolve(ok);
      });
      if (storage.busy) { storage.again = true; return; }
      writeNow();
    });
  }
  function writeNow() {
    storage.busy = true;
    storage.again = false;
    var waiting = storage.pending;
    storage.pending = [];
    fileSystem().syncfs(false, function (err) {
      if (err) console.warn('storage: IndexedDB cannot be written; will try again at the next change', err);
      waiting.forEach(function (r) { r(!err); });
      storage.busy = false;
      if (storage.again || storage.pending.length) writeNow();
    });
  }

  // --- scripts ---
  var scriptWaiters = [];
  function runScript(text) {
    return new Promise(function (resolve) {
      scriptWaiters.push(resolve);
      var started = Module.ccall('pofito_run_script', 'number', ['string'], [String(text)]);
      // A bad line or a script already running: the program has said so (onScriptEnded for a
      // bad line); a refused start with no answer resolves here.
      if (started !== 0 && scriptWaiters.indexOf(resolve) >= 0) {
        scriptWaiters.splice(scriptWaiters.indexOf(resolve), 1);
        resolve(started);
      }
    });
  }
  function scriptEnded(status) {
    Module.scriptStatus = status;
    var r = scriptWaiters.shift();
    if (r) r(status);
  }

  // --- the program's arguments, from the address ---
  function programArguments() {
    var args = [];
    if (/^\d+$/.test(params.get('seed') || '')) args.push('--seed', params.get('seed'));
    if (/^[A-Za-z0-9_]+$/.test(params.get('scene') || '')) args.push('--scene', params.get('scene'));
    // The window starts at the canvas's size; the program follows it from then on.
    args.push('--size', Math.max(64, window.innerWidth) + 'x' + Math.max(64, window.innerHeight));
    return args;
  }

  function startScriptFromAddress() {
    var file = params.get('script');
    if (!file) return;
    // Only a script served beside the page, by a plain relative name.
    if (!/^[A-Za-z0-9_.\-\/]+$/.test(file) || file.indexOf('..') >= 0 || file.charAt(0) === '/') {
      console.error('script: refused address ' + file);
      Module.scriptStatus = 2;
      return;
    }
    fetch(file).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.text();
    }).then(runScript).catch(function (e) {
      console.error('script: cannot fetch ' + file + ': ' + e);
      Module.scriptStatus = 2;
    });
  }

  var firstFrameSeen = false;
  function watchFirstFrame() {
    // The first animation frame after main has started has drawn the first picture.
    window.requestAnimationFrame(function () {
      window.requestAnimationFrame(function () {
        firstFrameSeen = true;
        Module.firstFrameAt = performance.now();
        hideOverlay();
        startScriptFromAddress();
      });
    });
  }

  var Module = window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: programArguments(),
    preRun: [mountStorage],
    postRun: [watchFirstFrame],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // Emscripten's loaders report "Downloading data... (12345/67890)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) showProgress(Number(m[1]) / Number(m[2]));
    },
    onAbort: function (what) {
      showProblem('Bir sorun çıktı. Sayfayı yenileyip yeniden deneyelim.');
      console.error('program stopped: ' + what);
    },
    // The program calls this after every commit of the store; the page may call it to learn
    // when what has been committed so far is safe.
    pofitoSave: function () { storage.commits++; return save(); },
    whenSaved: save,
    durableCommits: function () { return storage.durable; },
    runScript: runScript,
    onScriptEnded: scriptEnded,
    scriptStatus: null,
    firstFrameAt: null,
    storageWorks: function () { return storage.ok; },
    hasFirstFrame: function () { return firstFrameSeen; },
  };

  // A tap anywhere gives the canvas the keyboard too.
  Module.canvas.addEventListener('pointerdown', function () { Module.canvas.focus(); });
})();
