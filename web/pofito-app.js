// Pofito Gezegenler as a tablet app (web/index.html loads this after pofito-page.js, which
// made Module):
//   - the service worker (pofito-sw.js) keeps the whole build for offline play;
//   - a hidden page, a page being put away (pagehide, freeze) or a tablet held upright pauses
//     the game as a lost focus does on the desktop, stops the sound and writes the store back
//     to IndexedDB; back in view (and the right way round) the game goes on;
//   - the first touch asks for full screen and a landscape lock, where the browser allows;
//     held upright anyway, a picture asks to turn the device (#cevir) while the game waits.
(function () {
  'use strict';

  var Module = window.Module;
  var turnPicture = document.getElementById('cevir');

  // --- offline ---
  // Service workers need a secure page (HTTPS, or localhost for testing); elsewhere the game
  // simply plays online.
  Module.serviceWorkerReady = null;
  if ('serviceWorker' in navigator && window.isSecureContext) {
    Module.serviceWorkerReady = navigator.serviceWorker.register('pofito-sw.js')
      .then(function () { return navigator.serviceWorker.ready; })
      .catch(function (e) {
        console.warn('offline: the service worker could not be installed; the game needs the network', e);
        return null;
      });
  }

  // Ask that the kept build and the progress in IndexedDB are not evicted when the device is
  // short of space (granted to an installed app; a refusal changes nothing).
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});

  // --- away and back ---
  var reasons = { hidden: false, upright: false };
  var away = false;
  var soundStopped = false;

  function gameRunning() { return Module.hasFirstFrame && Module.hasFirstFrame(); }

  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

  function stopSound() {
    var ctx = audioContext();
    if (ctx && ctx.state === 'running') {
      soundStopped = true;
      ctx.suspend().catch(function () {});
    }
  }
  function resumeSound() {
    var ctx = audioContext();
    // Only what we stopped: before the first touch the browser keeps it silent, and its own
    // first-touch rule starts it.
    if (ctx && soundStopped) {
      ctx.resume().then(function () { soundStopped = false; }).catch(function () {});
    }
  }

  // Some browsers (iOS Safari) resume sound only within a touch: a touch after coming back
  // brings back what resuming on its own could not.
  window.addEventListener('pointerdown', function () {
    var ctx = audioContext();
    if (ctx && !away && ctx.state === 'suspended' && soundStopped) {
      ctx.resume().then(function () { soundStopped = false; }).catch(function () {});
    }
  }, true);

  function apply() {
    var nowAway = reasons.hidden || reasons.upright;
    turnPicture.classList.toggle('goster', reasons.upright && !reasons.hidden);
    if (!gameRunning() || nowAway === away) return;
    away = nowAway;
    if (away) {
      Module.ccall('pofito_page_away', null, ['number'], [1]);
      stopSound();
      // What the pause committed, and anything before it, is written out while we still may.
      if (Module.whenSaved) Module.whenSaved();
    } else {
      resumeSound();
      Module.ccall('pofito_page_away', null, ['number'], [0]);
    }
  }
  Module.pageAway = function () { return away; };
  Module.frameTime = function () { return Module.ccall('pofito_frame_time', 'number', [], []); };

  function onVisibility() {
    reasons.hidden = document.visibilityState === 'hidden';
    apply();
  }
  document.addEventListener('visibilitychange', onVisibility);
  // Put away for good or into the back/forward cache: the page may be discarded after this.
  window.addEventListener('pagehide', function () { reasons.hidden = true; apply(); });
  window.addEventListener('pageshow', onVisibility);
  document.addEventListener('freeze', function () { reasons.hidden = true; apply(); });
  document.addEventListener('resume', onVisibility);

  // --- upright and sideways ---
  // Only a touch device is asked to turn: a narrow window on a computer just shows the game
  // with bands around it, as the desktop program does.
  var upright = window.matchMedia('(orientation: portrait)');
  function touchDevice() {
    return navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;
  }
  function onShape() {
    reasons.upright = upright.matches && touchDevice();
    apply();
  }
  if (upright.addEventListener) upright.addEventListener('change', onShape);
  else if (upright.addListener) upright.addListener(onShape);
  window.addEventListener('resize', onShape);
  onShape();

  // The page may have been put away while the game was still loading.
  (function waitForGame() {
    if (gameRunning()) onVisibility();
    else setTimeout(waitForGame, 100);
  })();

  // --- full screen and landscape, at the first touch ---
  function goFullScreen() {
    var root = document.documentElement;
    var ask = root.requestFullscreen || root.webkitRequestFullscreen;
    var inFullScreen = document.fullscreenElement || document.webkitFullscreenElement;
    var whenFull = Promise.resolve();
    if (ask && !inFullScreen) {
      try {
        whenFull = Promise.resolve(ask.call(root, { navigationUI: 'hide' }));
      } catch (e) {
        whenFull = Promise.reject(e);
      }
    }
    whenFull.then(function () {
      // Most browsers lock the orientation only in full screen (or an installed app).
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {
      // Not allowed here (a desktop browser, iOS): the turn picture covers the upright case.
    });
  }
  function onFirstTouch(e) {
    if (e.pointerType !== 'touch') return;
    window.removeEventListener('pointerdown', onFirstTouch, true);
    goFullScreen();
  }
  window.addEventListener('pointerdown', onFirstTouch, true);
})();
