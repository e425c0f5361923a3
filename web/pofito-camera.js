// The tablet's cameras for the photo booth (web/index.html loads this after pofito-page.js,
// which made Module; the program reaches it through Module.pofitoCamera,
// engine/platform/web/DeviceCameraWeb.cpp and PermissionsWeb.cpp):
//   - the list of cameras (enumerateDevices), kept fresh when one comes or goes, each with a
//     name unique in the list and whether it faces the child;
//   - live pictures (getUserMedia into a hidden video element): each frame the program asks
//     for the newest picture, drawn into a small canvas no larger than 640x480 and copied
//     into the program's memory;
//   - the camera permission as the browser knows it: granted, refused for good, or the
//     question closed without an answer (may be asked again).
(function () {
  'use strict';

  var Module = window.Module;
  var media = navigator.mediaDevices;
  var MAX_W = 640, MAX_H = 480;

  // Answers the program understands (engine::PermissionAnswer).
  var GRANTED = 0, DENIED = 1, ASK_AGAIN = 2;
  // What a live picture is doing.
  var OPENING = 0, OPEN = 1, CANNOT_OPEN = -1, DISCONNECTED = -2;

  // --- the list ---
  var cameras = [];   // { id, name, front }

  // A label tells the facing where the capabilities do not ("Back Camera", "camera2 0, facing
  // back"); a camera that says nothing faces the child, as a computer's camera does.
  function faces(info) {
    try {
      var caps = info.getCapabilities && info.getCapabilities();
      var modes = caps && caps.facingMode;
      if (modes && modes.length) return modes.indexOf('environment') < 0;
    } catch (e) { /* not offered here */ }
    return !/back|rear|environment|arka/i.test(info.label || '');
  }

  function refreshList() {
    if (!media || !media.enumerateDevices) return Promise.resolve(cameras);
    return media.enumerateDevices().then(function (all) {
      var seen = {};
      var list = [];
      all.forEach(function (d) {
        if (d.kind !== 'videoinput') return;
        // Before the permission a browser hides names (and may hide ids): number them.
        var base = d.label || ('Kamera ' + (list.length + 1));
        seen[base] = (seen[base] || 0) + 1;
        var name = seen[base] > 1 ? base + ' (' + seen[base] + ')' : base;
        list.push({ id: d.deviceId || '', name: name, front: faces(d) });
      });
      cameras = list;
      return cameras;
    }).catch(function (e) {
      console.warn('camera: the cameras cannot be listed', e);
      return cameras;
    });
  }
  if (media && media.addEventListener) media.addEventListener('devicechange', refreshList);
  refreshList();

  function byName(name) {
    for (var i = 0; i < cameras.length; i++) if (cameras[i].name === name) return cameras[i];
    return null;
  }

  // --- the permission ---
  function permissionState() {
    if (!navigator.permissions || !navigator.permissions.query) return Promise.resolve(null);
    return navigator.permissions.query({ name: 'camera' })
      .then(function (s) { return s.state; })
      .catch(function () { return null; });   // Firefox before 126: not a permission it can name
  }

  function stopStream(stream) {
    if (stream) stream.getTracks().forEach(function (t) { t.stop(); });
  }

  // A stream the permission question opened, kept a moment for the live picture that follows,
  // so a browser that asks every time (or remembers only while a camera runs) asks once.
  var spare = null;
  function keepSpare(stream) {
    dropSpare();
    spare = { stream: stream, timer: setTimeout(dropSpare, 10000) };
  }
  function dropSpare() {
    if (!spare) return;
    clearTimeout(spare.timer);
    stopStream(spare.stream);
    spare = null;
  }
  function takeSpare(deviceId) {
    if (!spare) return null;
    var track = spare.stream.getVideoTracks()[0];
    var settings = track && track.getSettings ? track.getSettings() : {};
    if (track && track.readyState === 'live' && (!deviceId || settings.deviceId === deviceId)) {
      var s = spare.stream;
      clearTimeout(spare.timer);
      spare = null;
      return s;
    }
    dropSpare();
    return null;
  }

  var answers = {};   // request id -> answer, until the program has read it
  var nextRequest = 1;

  function requestCamera() {
    var id = nextRequest++;
    function answer(a) { answers[id] = a; }
    if (!media || !media.getUserMedia) {
      // An insecure page or an old browser has no cameras at all: the booth says so, as on a
      // device without one.
      answer(GRANTED);
      return id;
    }
    permissionState().then(function (state) {
      if (state === 'granted') return refreshList().then(function () { answer(GRANTED); });
      if (state === 'denied') return answer(DENIED);   // the browser will not ask again
      return media.getUserMedia({ video: true, audio: false }).then(function (stream) {
        keepSpare(stream);
        return refreshList().then(function () { answer(GRANTED); });
      }, function (e) {
        if (e && (e.name === 'NotAllowedError' || e.name === 'SecurityError')) {
          // Refused, or the question closed unanswered: only the permission's state after it
          // tells the two apart. A browser that cannot say counts it as a refusal.
          return permissionState().then(function (after) { answer(after === 'prompt' ? ASK_AGAIN : DENIED); });
        }
        // No camera, or one held by another app: not the permission's doing. The booth finds
        // out for itself and says so.
        return refreshList().then(function () { answer(GRANTED); });
      });
    }).catch(function (e) {
      console.warn('camera: the permission question failed', e);
      answer(ASK_AGAIN);
    });
    return id;
  }

  function takeAnswer(id) {
    if (!(id in answers)) return -1;
    var a = answers[id];
    delete answers[id];
    return a;
  }

  // --- live pictures ---
  var sessions = {};
  var nextSession = 1;

  function open(name) {
    var id = nextSession++;
    var s = sessions[id] = { state: OPENING, why: '', video: null, stream: null, canvas: null, ctx: null,
      fresh: false, lastTime: -1, w: 0, h: 0, pixels: null };
    function fail(state, why) {
      if (s.state === CANNOT_OPEN || s.state === DISCONNECTED) return;
      s.state = state;
      s.why = why;
      release(s);
    }
    if (!media || !media.getUserMedia) {
      fail(CANNOT_OPEN, 'this page has no camera access');
      return id;
    }
    var cam = byName(name);
    var video = { width: { ideal: MAX_W }, height: { ideal: MAX_H } };
    if (cam && cam.id) video.deviceId = { exact: cam.id };
    else video.facingMode = cam && !cam.front ? 'environment' : 'user';
    var ready = takeSpare(cam && cam.id);
    (ready ? Promise.resolve(ready) : media.getUserMedia({ video: video, audio: false })).then(function (stream) {
      if (s.closed) { stopStream(stream); return; }
      s.stream = stream;
      var track = stream.getVideoTracks()[0];
      if (!track) return fail(CANNOT_OPEN, 'camera "' + name + '" gave no picture');
      track.addEventListener('ended', function () { fail(DISCONNECTED, 'camera "' + name + '" went away'); });
      // Out of sight but in the page: some browsers deliver no frames to a detached video.
      var v = s.video = document.createElement('video');
      v.muted = true;
      v.playsInline = true;
      v.setAttribute('playsinline', '');
      v.setAttribute('aria-hidden', 'true');
      v.style.cssText = 'position:fixed;left:0;top:0;width:2px;height:2px;opacity:0;pointer-events:none;';
      document.body.appendChild(v);
      v.srcObject = stream;
      if (v.requestVideoFrameCallback) {
        var onFrame = function () {
          if (s.closed) return;
          s.fresh = true;
          v.requestVideoFrameCallback(onFrame);
        };
        v.requestVideoFrameCallback(onFrame);
      }
      var played = v.play();
      if (played && played.catch) played.catch(function (e) { fail(CANNOT_OPEN, 'camera "' + name + '" does not play: ' + e); });
      s.state = OPEN;
    }, function (e) {
      fail(CANNOT_OPEN, 'camera "' + name + '" cannot be opened: ' + (e && e.name ? e.name : e));
    });
    return id;
  }

  function release(s) {
    stopStream(s.stream);
    s.stream = null;
    if (s.video) {
      s.video.srcObject = null;
      if (s.video.parentNode) s.video.parentNode.removeChild(s.video);
      s.video = null;
    }
  }

  function close(id) {
    var s = sessions[id];
    if (!s) return;
    s.closed = true;
    release(s);
    delete sessions[id];
  }

  // Draws the newest picture, when there is one the program has not had yet, and returns its
  // size as width * 65536 + height; 0 when there is nothing new.
  function frame(id) {
    var s = sessions[id];
    if (!s || s.state !== OPEN || !s.video) return 0;
    var v = s.video;
    if (v.readyState < 2 || !v.videoWidth || !v.videoHeight) return 0;
    if (v.requestVideoFrameCallback) {
      if (!s.fresh) return 0;
      s.fresh = false;
    } else {
      if (v.currentTime === s.lastTime) return 0;
      s.lastTime = v.currentTime;
    }
    var k = Math.min(1, MAX_W / v.videoWidth, MAX_H / v.videoHeight);
    var w = Math.max(1, Math.round(v.videoWidth * k)), h = Math.max(1, Math.round(v.videoHeight * k));
    if (!s.canvas) s.canvas = document.createElement('canvas');
    if (s.canvas.width !== w || s.canvas.height !== h) {
      s.canvas.width = w;
      s.canvas.height = h;
      s.ctx = null;
    }
    if (!s.ctx) s.ctx = s.canvas.getContext('2d', { willReadFrequently: true, alpha: false });
    s.ctx.drawImage(v, 0, 0, w, h);
    s.pixels = s.ctx.getImageData(0, 0, w, h).data;
    s.w = w;
    s.h = h;
    return w * 65536 + h;
  }

  // The picture frame() drew, as RGBA rows top to bottom, into the program's memory.
  function copy(id, heap, address) {
    var s = sessions[id];
    if (!s || !s.pixels) return 0;
    heap.set(s.pixels, address);
    s.pixels = null;
    return 1;
  }

  function state(id) { var s = sessions[id]; return s ? s.state : CANNOT_OPEN; }
  function why(id) { var s = sessions[id]; return s ? s.why : 'no such camera'; }

  Module.pofitoCamera = {
    list: function () { return cameras; },
    // For the program: one camera a line, "1<tab>name" faces the child, "0<tab>name" does not.
    listText: function () {
      return cameras.map(function (c) { return (c.front ? '1' : '0') + '\t' + c.name.replace(/[\t\n]/g, ' '); }).join('\n');
    },
    refreshList: refreshList,
    requestPermission: requestCamera,
    takeAnswer: takeAnswer,
    open: open,
    close: close,
    frame: frame,
    copy: copy,
    state: state,
    why: why,
    openCount: function () { return Object.keys(sessions).length; },
  };
})();
