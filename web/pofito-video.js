// The page's side of the game's video players (engine/platform/web/VideoPlayerWeb.cpp): one
// HTML <video> element per player, laid over the canvas where the game draws that player's
// picture. The browser decodes and shows the film itself; the game only asks for it, places
// it, and reads back how far it has come, once a frame.
//
// The element never takes a touch (pointer-events: none): every finger still reaches the
// canvas, so the game's own controls and its back key keep working while a film plays.
//
// States (the numbers the program reads):
//   0 idle, 1 loading, 2 prepared (the first picture is there, paused), 3 playing, 4 ended,
//   5 failed (no file, a file the browser cannot play, no network for it).
//
// Sound: the film follows a child's touch, which lets a page play sound. A browser that still
// refuses (play() rejected with NotAllowedError) gets the film muted rather than no film.
(function () {
  'use strict';

  var IDLE = 0, LOADING = 1, PREPARED = 2, PLAYING = 3, ENDED = 4, FAILED = 5;
  var players = {};
  var nextId = 1;
  var mutedWarned = false;

  function canvas() { return document.getElementById('canvas'); }

  function setState(p, s) {
    p.state = s;
    p.history.push(s);
    if (p.history.length > 32) p.history.shift();
  }

  // Safari (iPad, iPhone) lets an element play with sound only once it has been started
  // inside a touch; the film starts a moment after the touch, from the game's frame. So the
  // page's first touch readies two elements (a film and a song are never more), and players
  // take those first.
  var readied = [];
  function readyOnTouch() {
    document.removeEventListener('pointerdown', readyOnTouch, true);
    document.removeEventListener('keydown', readyOnTouch, true);
    while (readied.length < 2) {
      var el = document.createElement('video');
      el.setAttribute('playsinline', '');
      el.muted = true;
      var attempt = el.play();   // no source: refused at once, but the element is now blessed
      if (attempt && attempt.catch) attempt.catch(function () {});
      el.pause();                // and waits, so a source given later does not start by itself
      readied.push(el);
    }
  }
  document.addEventListener('pointerdown', readyOnTouch, true);
  document.addEventListener('keydown', readyOnTouch, true);

  function open() {
    var el = readied.length ? readied.shift() : document.createElement('video');
    el.muted = false;
    el.className = 'pofito-video';
    el.setAttribute('playsinline', '');        // iOS: in the page, not in its own full-screen player
    el.setAttribute('webkit-playsinline', '');
    el.setAttribute('disablepictureinpicture', '');
    el.setAttribute('disableremoteplayback', '');
    el.setAttribute('aria-hidden', 'true');
    el.preload = 'auto';
    el.controls = false;
    // Over the canvas, under the page's own pictures (the turn-your-device one); never a target.
    var s = el.style;
    s.position = 'fixed';
    s.pointerEvents = 'none';
    s.objectFit = 'contain';
    s.background = 'transparent';
    s.zIndex = '1';
    s.margin = '0';
    s.display = 'none';
    var p = { id: nextId++, el: el, state: IDLE, history: [], wantPlay: false, muted: false,
              awayPaused: false, place: '', error: '' };
    el.addEventListener('loadeddata', function () {
      if (p.state !== LOADING) return;
      if (p.wantPlay) start(p);
      else setState(p, PREPARED);
    });
    el.addEventListener('playing', function () {
      if (p.state === LOADING || p.state === PREPARED) setState(p, PLAYING);
    });
    el.addEventListener('ended', function () {
      if (p.state === PLAYING || p.state === LOADING) setState(p, ENDED);
      el.style.display = 'none';
    });
    el.addEventListener('error', function () {
      // A stopped element (src removed) reports an error too; only a wanted video fails.
      if (p.state !== LOADING && p.state !== PREPARED && p.state !== PLAYING) return;
      var e = el.error;
      p.error = e ? ('code ' + e.code + (e.message ? ': ' + e.message : '')) : 'unknown';
      setState(p, FAILED);
      el.style.display = 'none';
    });
    (document.body || document.documentElement).appendChild(el);
    players[p.id] = p;
    return p.id;
  }

  function start(p) {
    p.wantPlay = false;
    var attempt = p.el.play();
    if (!attempt || !attempt.catch) return;
    attempt.catch(function (err) {
      if (p.state !== LOADING && p.state !== PREPARED) return;   // stopped meanwhile
      if (err && err.name === 'NotAllowedError' && !p.el.muted) {
        // No sound allowed yet: the film without its sound is better than none.
        p.el.muted = true;
        p.muted = true;
        if (!mutedWarned) console.warn('video: the browser refused the sound; the film plays muted');
        mutedWarned = true;
        start(p);
        return;
      }
      if (err && err.name === 'AbortError') return;   // a new source or a stop came first
      p.error = String(err && err.name || err);
      setState(p, FAILED);
      p.el.style.display = 'none';
    });
  }

  function load(id, url) {
    var p = players[id];
    if (!p) return;
    p.wantPlay = false;
    p.error = '';
    p.el.muted = false;
    setState(p, LOADING);
    p.el.src = url;
    p.el.load();
  }

  function play(id) {
    var p = players[id];
    if (!p) return;
    if (p.state === PREPARED) start(p);
    else if (p.state === LOADING) p.wantPlay = true;
  }

  // Loads and plays at once (a song: it shows as soon as it can).
  function stream(id, url) {
    load(id, url);
    var p = players[id];
    if (p) p.wantPlay = true;
  }

  function stop(id) {
    var p = players[id];
    if (!p) return;
    var wasActive = p.state !== IDLE;
    p.wantPlay = false;
    setState(p, IDLE);
    p.el.style.display = 'none';
    p.place = '';
    if (!wasActive) return;
    p.el.pause();
    p.el.removeAttribute('src');
    p.el.load();   // lets go of the file and the decoder
  }

  function close(id) {
    var p = players[id];
    if (!p) return;
    stop(id);
    if (p.el.parentNode) p.el.parentNode.removeChild(p.el);
    delete players[id];
  }

  // x, y, w, h in the game's screen pixels (of a screen screenW by screenH), which the canvas
  // shows stretched over its CSS box; shown false hides the element.
  function place(id, shown, x, y, w, h, screenW, screenH) {
    var p = players[id];
    if (!p) return;
    var c = canvas();
    if (!shown || !c || screenW <= 0 || screenH <= 0 || w <= 0 || h <= 0 ||
        (p.state !== PLAYING && p.state !== PREPARED)) {
      if (p.el.style.display !== 'none') p.el.style.display = 'none';
      p.place = '';
      return;
    }
    var box = c.getBoundingClientRect();
    var sx = box.width / screenW, sy = box.height / screenH;
    // Whole pixels: a video layer at a fraction of a pixel is drawn blurred (or, by some
    // compositors, a line off).
    var left = Math.round(box.left + x * sx), top = Math.round(box.top + y * sy);
    var css = [left, top, Math.round(box.left + (x + w) * sx) - left, Math.round(box.top + (y + h) * sy) - top];
    var key = css.join(' ');
    if (key === p.place && p.el.style.display !== 'none') return;
    p.place = key;
    var s = p.el.style;
    s.left = css[0] + 'px';
    s.top = css[1] + 'px';
    s.width = css[2] + 'px';
    s.height = css[3] + 'px';
    s.display = 'block';
  }

  function state(id) { var p = players[id]; return p ? p.state : IDLE; }
  function duration(id) {
    var p = players[id];
    return p && isFinite(p.el.duration) ? p.el.duration : 0;
  }
  function videoWidth(id) { var p = players[id]; return p ? p.el.videoWidth : 0; }
  function videoHeight(id) { var p = players[id]; return p ? p.el.videoHeight : 0; }
  function failure(id) { var p = players[id]; return p ? p.error : ''; }

  // A hidden page pauses the game; its films wait with it and go on when it is back.
  document.addEventListener('visibilitychange', function () {
    Object.keys(players).forEach(function (k) {
      var p = players[k];
      if (document.hidden) {
        if (p.state === PLAYING && !p.el.paused) {
          p.awayPaused = true;
          p.el.pause();
        }
      } else if (p.awayPaused) {
        p.awayPaused = false;
        if (p.state === PLAYING) start(p);
      }
    });
  });

  // Online: the browser's own idea (the song panel asks before it tries).
  function online() { return typeof navigator === 'undefined' || navigator.onLine !== false; }

  // What the page and its tests may read: every player's state and what it went through.
  function describe() {
    return Object.keys(players).map(function (k) {
      var p = players[k];
      return { id: p.id, state: p.state, history: p.history.slice(), src: p.el.getAttribute('src') || '',
               muted: p.muted, shown: p.el.style.display !== 'none', place: p.place, error: p.error,
               currentTime: p.el.currentTime, duration: duration(p.id) };
    });
  }

  window.PofitoVideo = {
    open: open, load: load, play: play, stream: stream, stop: stop, close: close, place: place,
    state: state, duration: duration, videoWidth: videoWidth, videoHeight: videoHeight,
    failure: failure, online: online, describe: describe,
  };
})();
