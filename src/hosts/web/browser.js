// The platform calls that browser.h declares, and nothing more.
mergeInto(LibraryManager.library, {
  $web: { contexts: {}, opened: 0, tracing: null, audio: null, tune: null, source: null },
  $cssColour: function (rgba) { return '#' + (rgba >>> 0).toString(16).padStart(8, '0'); },

  page_listen__deps: ['$web', '$cssColour'],
  page_listen: function (host) {
    const canvas = document.getElementById('stage');
    const pass = (handler) => (event) => {
      if (!event.isPrimary || event.button !== 0) return;
      handler(host, event.clientX * devicePixelRatio, event.clientY * devicePixelRatio);
    };
    canvas.addEventListener('pointerdown', pass(_host_press));
    canvas.addEventListener('pointerup', pass(_host_release));
    // Some browsers zoom on a double tap whatever the style sheet says.
    canvas.addEventListener('touchend', (event) => event.preventDefault());
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    const reportVisibility = () => _host_show(host, !document.hidden);
    document.addEventListener('visibilitychange', reportVisibility);
    reportVisibility();
    requestAnimationFrame(function frame(milliseconds) {
      _host_frame(host, milliseconds);
      requestAnimationFrame(frame);
    });
    document.getElementById('status').hidden = true;
  },
  page_width: function () { return Math.round(document.body.clientWidth * devicePixelRatio); },
  page_height: function () { return Math.round(document.body.clientHeight * devicePixelRatio); },
  page_log: function (line) { console.log(UTF8ToString(line)); },

  canvas_open: function (width, height, onPage) {
    const canvas = onPage ? document.getElementById('stage') : document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    web.contexts[++web.opened] = canvas.getContext('2d');
    return web.opened;
  },
  canvas_close: function (canvas) {
    web.contexts[canvas].canvas.width = 0;  // Frees the pixels now rather than at the next collection.
    delete web.contexts[canvas];
  },
  canvas_begin: function (canvas, a, b, c, d, e, f) {
    web.tracing = web.contexts[canvas];
    web.tracing.setTransform(a, b, c, d, e, f);
    web.tracing.beginPath();
  },
  path_move: function (x, y) { web.tracing.moveTo(x, y); },
  path_line: function (x, y) { web.tracing.lineTo(x, y); },
  path_curve: function (x1, y1, x2, y2, x, y) { web.tracing.bezierCurveTo(x1, y1, x2, y2, x, y); },
  path_close: function () { web.tracing.closePath(); },
  path_box: function (left, top, width, height, erase) {
    if (erase) web.tracing.clearRect(left, top, width, height);
    web.tracing.rect(left, top, width, height);
  },
  path_fill: function (rgba, evenOdd) {
    web.tracing.fillStyle = cssColour(rgba);
    web.tracing.fill(evenOdd ? 'evenodd' : 'nonzero');
  },
  path_stroke: function (rgba, width, cap, join, mitre, dash, gap) {
    const context = web.tracing;
    context.strokeStyle = cssColour(rgba);
    context.lineWidth = width;
    context.lineCap = ['butt', 'round', 'square'][cap];
    context.lineJoin = ['miter', 'round', 'bevel'][join];
    context.miterLimit = mitre;
    context.setLineDash(gap > 0 ? [dash, gap] : []);
    context.stroke();
  },
  path_clip: function (evenOdd) {
    web.tracing.save();
    web.tracing.clip(evenOdd ? 'evenodd' : 'nonzero');
  },
  canvas_unclip: function (canvas) { web.contexts[canvas].restore(); },
  canvas_draw: function (canvas, layer, left, top) {
    web.contexts[canvas].resetTransform();
    web.contexts[canvas].drawImage(web.contexts[layer].canvas, left, top);
  },

  download_possible: function () {
    return 'download' in HTMLAnchorElement.prototype && !!HTMLCanvasElement.prototype.toBlob;
  },
  download_start: function (canvas, name, ticket) {
    const KEEP_URL_MILLISECONDS = 60000;
    const link = document.createElement('a');
    link.download = UTF8ToString(name);
    new Promise((resolve) => web.contexts[canvas].canvas.toBlob(resolve, 'image/png'))
      .then((blob) => {
        if (!blob) throw new Error('the browser could not encode the picture');
        link.href = URL.createObjectURL(blob);
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), KEEP_URL_MILLISECONDS);
      })
      .then(() => _download_ended(ticket, 0),
            (error) => ccall('download_ended', null, ['number', 'string'], [ticket, String(error)]));
  },

  audio_load: function (samples, count, rate) {
    try {
      web.audio = web.audio || new AudioContext();
      web.tune = web.audio.createBuffer(1, count, rate);
      web.tune.getChannelData(0).set(new Float32Array(HEAPF32.buffer, samples, count));
    } catch (noAudio) {
      web.tune = null;
    }
  },
  audio_loop: function () {
    if (!web.tune) return;
    web.source = web.audio.createBufferSource();
    web.source.buffer = web.tune;
    web.source.loop = true;
    web.source.connect(web.audio.destination);
    web.source.start();
    web.audio.resume();
  },
  audio_stop: function () {
    if (web.source) web.source.stop();
    web.source = null;
  },
});
