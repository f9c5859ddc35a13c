(function () {
  var w = window;
  if (w.SVApp && typeof w.SVApp.postMessage === 'function' && typeof w.appQuit !== 'function') {
    w.appQuit = function () { w.SVApp.postMessage('quit'); };
  }
  try {
    if (w.matchMedia('(pointer: coarse)').matches && Math.min(w.screen.width, w.screen.height) < 800) {
      var m = document.querySelector('meta[name="viewport"]');
      if (m) m.setAttribute('content', 'width=1360,user-scalable=no');
    }
  } catch (e) { /* an old engine without matchMedia keeps the default viewport */ }
})();
