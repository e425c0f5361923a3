// Photos leaving the game for the family (web/index.html loads this after pofito-page.js, which
// made Module). The program has already kept the JPEG in its storage folder, which the page
// keeps in IndexedDB (engine/platform/web/PhotoSaverWeb.cpp); here it is offered:
//   - through the system's share sheet with the file, where the browser can share files (a
//     tablet: save to the photos, send to a grown-up);
//   - else as a download of the file.
// Module.pofitoPhoto.offered lists what was offered and how, for the page's tests.
(function () {
  'use strict';

  var Module = window.Module;
  var offered = [];

  function download(blob, name) {
    var url = URL.createObjectURL(blob);
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.rel = 'noopener';
    a.style.display = 'none';
    document.body.appendChild(a);
    a.click();
    // The browser has taken the file long before this; a revoked address frees the bytes.
    setTimeout(function () {
      URL.revokeObjectURL(url);
      if (a.parentNode) a.parentNode.removeChild(a);
    }, 60000);
  }

  function offer(path) {
    var bytes;
    try {
      bytes = Module.FS.readFile(path);
    } catch (e) {
      console.warn('photo: the saved file cannot be read back: ' + path, e);
      return;
    }
    var name = path.split('/').pop();
    var blob = new Blob([bytes], { type: 'image/jpeg' });
    var file = null;
    try { file = new File([blob], name, { type: 'image/jpeg' }); } catch (e) { /* an old browser */ }
    var entry = { name: name, path: path, bytes: bytes.length, via: 'download' };
    offered.push(entry);
    if (file && navigator.share && navigator.canShare && navigator.canShare({ files: [file] })) {
      entry.via = 'share';
      navigator.share({ files: [file], title: 'Pofito Gezegenler' }).catch(function (e) {
        // Closed by the family: the photo stays in the game. Refused by the browser (no touch
        // just before, a share sheet already open): the download instead.
        if (e && e.name === 'AbortError') return;
        console.warn('photo: sharing failed, downloading instead', e);
        entry.via = 'download';
        download(blob, name);
      });
      return;
    }
    download(blob, name);
  }

  Module.pofitoPhoto = { offer: offer, offered: offered };
})();
