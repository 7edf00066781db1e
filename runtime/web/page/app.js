// The page around the wasm: the canvas scaled to fit with bars, pointer
// events as the one pointer, Web Audio voices, pictures fetched before their
// screen opens, the frame loop at 60 a second, and window.mc for tests.
'use strict';
(function () {
  const W = 1920, H = 1080, STEP = 1000 / 60, CATCH_UP = 4, AREA_MARGIN = 2;
  // The screen's own colour under everything, and the bars' (as the desktop).
  const BACKGROUND = '#fbf4e6', BARS = '#000';
  const params = new URLSearchParams(location.search);
  const scriptUrl = params.get('script');
  const fast = params.get('fast') === '1';
  const canvas = document.getElementById('screen');
  const ctx = canvas.getContext('2d', { alpha: false });
  let index = { pictures: {}, voice: {}, frames: {}, screens: [] };

  const mc = (window.mc = {
    ready: false, done: false, error: null, offlineReady: false, quit: false,
    played: [], shots: {}, canvas,
    frame: () => 0, screen: () => '', framesDrawn: () => 0, redrawOwed: () => redrawOwed,
    // The scales the pictures of the last frame drawn are held at.
    pictureScales: () => [...onCanvas].map((n) => pictures.get(n)).filter((p) => p && p.ready).map((p) => p.bitmaps.k),
  });
  if (scriptUrl !== null) mc.trace = [];

  function log(line) { console.log('mirtlecove: ' + line); }
  // Pictures and clips are named by their content, so any version's offline
  // copy holds the same bytes: a page that runs on the offline copy reads
  // them there itself, and the service worker, with nothing to answer while
  // a child plays, is let stop.
  function assetFetch(url) {
    const kept = window.caches && navigator.serviceWorker && navigator.serviceWorker.controller;
    const hit = kept ? caches.match(new URL(url, location.href).href).catch(() => null) : Promise.resolve(null);
    return hit.then((r) => r || fetch(url));
  }
  function css(colour, alpha) {
    return 'rgba(' + (colour & 255) + ',' + ((colour >> 8) & 255) + ',' + ((colour >> 16) & 255) + ',' + alpha + ')';
  }

  // ---- the canvas: device pixels, the screen scaled to fit ----------------
  const view = { k: 1, left: 0, top: 0 };
  function resize() {
    const dpr = window.devicePixelRatio || 1;
    const r = canvas.getBoundingClientRect();
    const w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    view.k = Math.min(w / W, h / H);
    view.left = Math.floor(Math.max(0, (w - W * view.k) / 2));
    view.top = Math.floor(Math.max(0, (h - H * view.k) / 2));
    // A new size clears the canvas: the last frame is drawn again at once
    // (a finished script or a paused page runs no frame to do it).
    if (mc.ready && !stopped) Module._mc_show();
  }

  // ---- pictures ------------------------------------------------------------
  // Decoded pictures and their tinted copies are held up to a budget (as
  // the desktop's): past it the least recently drawn go, never one on the
  // canvas now or one the screen shown needs. A picture is decoded at the
  // canvas's scale (never above its own size), each frame of a strip apart
  // so that frames do not bleed into each other; the budget counts it at
  // its own size, so a smaller screen keeps the same pictures in less memory.
  const BUDGET = 48 * 1024 * 1024;
  const sprites = [];         // id -> row of the sprite table
  const pictures = new Map(); // sprite name -> { bitmaps, ready, failed, used, waited, bytes, tints }
  let held = 0;               // bytes of the decoded pictures and their tints, each at its own size
  const onCanvas = new Set(); // the pictures of the last frame drawn
  let redrawOwed = false;     // a picture came for the canvas since its last whole frame
  let frameCount = 0;
  function picture(name) {
    let p = pictures.get(name);
    if (p) return p;
    const file = index.pictures[name];
    p = { bitmaps: null, ready: false, failed: !file, used: frameCount, waited: false, bytes: 0, tints: new Map(),
      promise: Promise.resolve(), sharper: false };
    pictures.set(name, p);
    // A frame that drew nothing for it is drawn again, whole, when it is
    // there (or a card).
    const arrived = () => {
      if (!p.waited || !mc.ready) return;
      redrawOwed = true;
      Module._mc_invalidate();
    };
    if (file) {
      p.promise = decode(name).then((d) => {
        p.ready = true;
        hold(p, d);
        arrived();
      }, (e) => { p.failed = true; log('no picture ' + file + ': drawn as a card (' + e + ')'); arrived(); });
    }
    return p;
  }
  // ImageBitmaps: their pixels go the moment they are let go. Frame i is
  // list[i] (scaled) or the strip's i-th slice (at its own size).
  function decode(name) {
    const k = Math.min(1, view.k);
    const subimages = (index.frames && index.frames[name]) || 1;
    return assetFetch(index.pictures[name]).then((r) => { if (!r.ok) throw new Error('HTTP ' + r.status); return r.blob(); })
      .then((blob) => createImageBitmap(blob))
      .then((img) => {
        const n = img.width < subimages ? 1 : subimages;
        const fw = Math.floor(img.width / n), fh = img.height;
        const d = { k, n, fw, fh, strip: img, list: null, bytes: fw * n * fh * 4 };
        if (k >= 1) return d;
        const size = { resizeWidth: Math.max(1, Math.round(fw * k)), resizeHeight: Math.max(1, Math.round(fh * k)), resizeQuality: 'high' };
        const cuts = [];
        for (let i = 0; i < n; ++i) cuts.push(createImageBitmap(img, i * fw, 0, fw, fh, size));
        return Promise.all(cuts).then((list) => { img.close(); d.strip = null; d.list = list; return d; },
          (e) => { img.close(); throw e; });
      });
  }
  function frameOf(d, i) {
    if (d.list) return [d.list[i], 0, d.list[i].width, d.list[i].height];
    return [d.strip, i * d.fw, d.fw, d.fh];
  }
  function closeFrames(d) {
    if (d.strip) d.strip.close();
    if (d.list) for (const b of d.list) b.close();
  }
  function closeTints(p) {
    for (const t of p.tints.values()) { if (t.close) t.close(); else { t.width = 0; t.height = 0; } }
    p.tints.clear();
  }
  function hold(p, d) {
    p.bitmaps = d;
    p.bytes = d.bytes;
    held += p.bytes;
    keepToBudget();
  }
  function release(p) {
    held -= p.bytes;
    closeFrames(p.bitmaps);
    closeTints(p);
  }
  function letGo(name, p) {
    release(p);
    pictures.delete(name);
  }
  // The canvas grew past the scale a picture was decoded at: it is drawn as
  // it is until its sharper copy comes.
  function sharpen(name, p) {
    if (p.sharper || !p.ready || p.bitmaps.k >= Math.min(1, view.k)) return;
    p.sharper = true;
    decode(name).then((d) => {
      p.sharper = false;
      if (pictures.get(name) !== p) { closeFrames(d); return; }
      release(p);
      hold(p, d);
      if (mc.ready) { redrawOwed = true; Module._mc_invalidate(); }
    }, () => { p.sharper = false; });
  }
  // Every one of them fetched and decoded, or wait ms gone.
  function preload(names, wait) {
    const all = Promise.all(names.map((n) => picture(n).promise));
    return wait ? Promise.race([all, new Promise((r) => setTimeout(r, wait))]) : all;
  }
  function share(name) {
    return (index.screens && index.screens[name]) || { pictures: [], voice: [] };
  }
  // Before a screen opens: the screens a child reaches next lie near it in
  // screen order, and the menus are kept too. Over the budget, pictures no
  // screen near here shows go first. The clips of the screen shown and the
  // next are decoded before they open, and kept while they are there.
  let lastScreen = '';
  let near = new Set();
  let voiceNear = new Set();
  function screenOpened(name) {
    if (name === lastScreen) return;
    lastScreen = name;
    const order = index.order || [];
    const at = order.indexOf(name);
    const screens = [name, order[1]];
    for (const d of [1, -1, 2, 3]) if (at + d >= 0 && at + d < order.length) screens.push(order[at + d]);
    near = new Set();
    for (const s of screens) {
      if (!s) continue;
      for (const n of share(s).pictures) { near.add(n); picture(n); }
    }
    voiceNear = new Set(share(name).voice.concat(share(order[at + 1]).voice).filter((n) => page.audio.has(n)));
    for (const n of voiceNear) clip(n);
    keepClipsToBudget();
  }
  function keepToBudget() {
    if (held <= BUDGET) return;
    const shown = new Set(share(lastScreen).pictures);
    const spare = [];
    for (const [name, p] of pictures) if (p.ready && !shown.has(name) && !onCanvas.has(name)) spare.push([name, p]);
    spare.sort(([a, p], [b, q]) => near.has(a) - near.has(b) || p.used - q.used);
    for (const [name, p] of spare) {
      if (held <= BUDGET) break;
      letGo(name, p);
    }
  }
  // A tinted copy is an ImageBitmap where the browser can make one (no
  // canvas kept behind it), else a canvas.
  function tint([img, sx, fw, fh], colour) {
    const off = typeof OffscreenCanvas === 'function';
    const c = off ? new OffscreenCanvas(fw, fh) : document.createElement('canvas');
    c.width = fw; c.height = fh;
    const t = c.getContext('2d');
    t.drawImage(img, sx, 0, fw, fh, 0, 0, fw, fh);
    t.globalCompositeOperation = 'multiply';
    t.fillStyle = css(colour, 1);
    t.fillRect(0, 0, fw, fh);
    t.globalCompositeOperation = 'destination-in';
    t.drawImage(img, sx, 0, fw, fh, 0, 0, fw, fh);
    return off ? c.transferToImageBitmap() : c;
  }

  // ---- drawing surfaces (the pad) -----------------------------------------
  const surfaces = new Map(); // serial -> { canvas, ctx, data, shown }

  const page = (window.mcPage = {
    // A missing picture is a card of this word and these colours, made by the desktop's code.
    spriteDef(id, name, w, h, xo, yo, cardWord, cardColour, cardInk) {
      sprites[id] = { name, w, h, xo, yo, cardWord, cardColour, cardInk };
    },
    // areas: [left, top, right, bottom, ...] of the screen to draw again,
    // or null for all of it.
    frameBegin(areas) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.globalCompositeOperation = 'source-over';
      ctx.save();
      if (!areas) redrawOwed = false;
      if (areas) {
        // Whole rows of device pixels around each area, and a margin for
        // pictures drawn smaller, whose pixels blend in their neighbours'.
        // Whole rows: a picture drawn scaled is sampled along a row from
        // where the row's drawing starts, so part of a row can come out a
        // shade off the whole row. Then every pixel inside is drawn as a
        // whole redraw draws it.
        ctx.beginPath();
        for (let i = 0; i + 3 < areas.length; i += 4) {
          const t = Math.max(0, Math.floor(view.top + areas[i + 1] * view.k) - AREA_MARGIN);
          const b = Math.min(canvas.height, Math.ceil(view.top + areas[i + 3] * view.k) + AREA_MARGIN);
          if (b > t) ctx.rect(0, t, canvas.width, b - t);
        }
        ctx.clip();
      }
      ctx.fillStyle = BARS;
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      ctx.save();
      ctx.setTransform(view.k, 0, 0, view.k, view.left, view.top);
      ctx.beginPath();
      ctx.rect(0, 0, W, H);
      ctx.clip();
      ctx.fillStyle = BACKGROUND;
      ctx.fillRect(0, 0, W, H);
      for (const s of surfaces.values()) s.shown = false;
      onCanvas.clear();
    },
    frameEnd() {
      ctx.restore();
      ctx.restore();
      // A surface no longer drawn gives its pixels back now, not at the next collection.
      for (const [serial, s] of surfaces) {
        if (s.shown) continue;
        s.canvas.width = 0;
        s.canvas.height = 0;
        surfaces.delete(serial);
      }
    },
    sprite(id, sub, x, y, xs, ys, angle, colour, alpha, subtract) {
      const s = sprites[id];
      if (!s || !(s.w > 0 && s.h > 0) || xs === 0 || ys === 0 || !(alpha > 0)) return;
      const p = picture(s.name);
      p.used = frameCount;
      onCanvas.add(s.name);
      if (!p.ready && !p.failed) { p.waited = true; return; } // on its way: nothing rather than a card
      ctx.save();
      ctx.globalAlpha = Math.min(1, alpha);
      if (subtract) ctx.globalCompositeOperation = 'destination-out';
      ctx.translate(x, y);
      if (angle) ctx.rotate((-angle * Math.PI) / 180);
      ctx.scale(xs, ys);
      if (p.ready) {
        sharpen(s.name, p);
        const d = p.bitmaps;
        const i = ((sub % d.n) + d.n) % d.n;
        const frame = frameOf(d, i);
        colour &= 0xffffff;
        if (colour !== 0xffffff) {
          const key = i + '|' + colour;
          let t = p.tints.get(key);
          if (!t) {
            t = tint(frame, colour);
            p.tints.set(key, t);
            p.bytes += d.fw * d.fh * 4;
            held += d.fw * d.fh * 4;
          }
          ctx.drawImage(t, -s.xo, -s.yo, s.w, s.h);
        } else {
          ctx.drawImage(frame[0], frame[1], 0, frame[2], frame[3], -s.xo, -s.yo, s.w, s.h);
        }
      } else {
        // No picture: a rounded card with its word.
        const r = Math.min(s.w, s.h) * 0.12;
        ctx.fillStyle = css(s.cardColour, 1);
        ctx.beginPath();
        if (ctx.roundRect) ctx.roundRect(-s.xo, -s.yo, s.w, s.h, r); else ctx.rect(-s.xo, -s.yo, s.w, s.h);
        ctx.fill();
        const word = s.cardWord;
        let size = Math.min(s.h * 0.4, 120);
        ctx.font = size + 'px Andika, sans-serif';
        const wide = ctx.measureText(word).width;
        if (wide > s.w * 0.9) { size *= (s.w * 0.9) / wide; ctx.font = size + 'px Andika, sans-serif'; }
        ctx.fillStyle = css(s.cardInk, 1);
        ctx.textAlign = 'center';
        ctx.textBaseline = 'middle';
        ctx.fillText(word, -s.xo + s.w / 2, -s.yo + s.h / 2);
      }
      ctx.restore();
    },
    text(text, size, x, y, h, v, colour, alpha) {
      if (!text || !(alpha > 0)) return;
      ctx.globalAlpha = Math.min(1, alpha);
      ctx.font = Math.max(4, Math.min(1000, size)) + 'px Andika, sans-serif';
      ctx.textAlign = h === 0 ? 'left' : h === 1 ? 'center' : 'right';
      ctx.textBaseline = v === 0 ? 'top' : v === 1 ? 'middle' : 'bottom';
      ctx.fillStyle = css(colour, 1);
      ctx.fillText(text, x, y);
      ctx.globalAlpha = 1;
    },
    circle(x, y, r, colour, alpha, subtract) {
      if (!(r > 0)) return;
      ctx.save();
      if (subtract) ctx.globalCompositeOperation = 'destination-out';
      ctx.fillStyle = css(colour, Math.min(1, alpha));
      ctx.beginPath();
      ctx.arc(x, y, r, 0, 2 * Math.PI);
      ctx.fill();
      ctx.restore();
    },
    clear(colour) {
      ctx.save();
      ctx.globalAlpha = 1;
      ctx.fillStyle = css(colour, 1);
      ctx.fillRect(0, 0, W, H);
      ctx.restore();
    },
    canvasPixels(serial, heap, ptr, w, h, l, t, r, b) {
      let s = surfaces.get(serial);
      if (!s || s.canvas.width !== w || s.canvas.height !== h) {
        const c = document.createElement('canvas');
        c.width = w; c.height = h;
        s = { canvas: c, ctx: c.getContext('2d'), data: new ImageData(w, h), shown: true };
        surfaces.set(serial, s);
      }
      // 0xAARRGGBB words to the RGBA bytes of ImageData, in the changed rows.
      const src = new Uint32Array(heap.buffer, ptr, w * h);
      const dst = new Uint32Array(s.data.data.buffer);
      l = Math.max(0, l); t = Math.max(0, t); r = Math.min(w, r); b = Math.min(h, b);
      for (let yy = t; yy < b; ++yy) {
        for (let i = yy * w + l, e = yy * w + r; i < e; ++i) {
          const p = src[i];
          dst[i] = (p & 0xff00ff00) | ((p >>> 16) & 0xff) | ((p & 0xff) << 16);
        }
      }
      if (r > l && b > t) s.ctx.putImageData(s.data, 0, 0, l, t, r - l, b - t);
    },
    drawCanvas(serial, x, y) {
      const s = surfaces.get(serial);
      if (!s) return;
      s.shown = true;
      ctx.drawImage(s.canvas, x, y);
    },
    shot(name) {
      mc.shots[name] = canvas.toDataURL('image/png');
    },
    openUrl(url) {
      if (!/^https?:\/\//i.test(url)) { log('not a web address: ' + url); return; }
      window.open(url, '_blank', 'noopener,noreferrer');
    },
    share(text) {
      if (navigator.share) {
        navigator.share({ text }).catch((e) => log('not shared: ' + e));
      } else if (navigator.clipboard) {
        navigator.clipboard.writeText(text).then(() => log('shared: the text is on the clipboard'),
          (e) => log('cannot share: ' + e));
      } else {
        log('cannot share: no share sheet and no clipboard');
      }
    },
    quit() { quitting = true; },
    log,
  });

  // ---- sound: Web Audio, one voice a channel --------------------------------
  const AudioCtx = window.AudioContext || window.webkitAudioContext;
  const audio = { ctx: null, clips: new Map(), channels: [] };
  // The voice set's rate: a context at the device's would decode every clip
  // to twice as many samples or more.
  const VOICE_RATE = 22050;
  function audioContext() {
    if (!audio.ctx && AudioCtx) {
      try {
        audio.ctx = new AudioCtx({ latencyHint: 'interactive', sampleRate: VOICE_RATE });
      } catch (e) {
        try { audio.ctx = new AudioCtx({ latencyHint: 'interactive' }); } catch (e2) { log('no sound: ' + e2); }
      }
    }
    return audio.ctx;
  }
  // Decoded clips are held up to a budget (as the desktop mixer's): past it
  // the least recently played go, never one playing or one of the screen
  // shown or the next; one let go is fetched again (from the offline cache)
  // when a screen needs it.
  const CLIP_BUDGET = 16 * 1024 * 1024;
  let clipsHeld = 0, plays = 0;
  function clip(name) {
    let c = audio.clips.get(name);
    if (c) return c;
    c = { buffer: null, promise: null, bytes: 0, used: 0 };
    const ac = audioContext();
    c.promise = !ac ? Promise.resolve(null) : assetFetch(index.voice[name])
      .then((r) => { if (!r.ok) throw new Error(r.status); return r.arrayBuffer(); })
      .then((b) => new Promise((res, rej) => ac.decodeAudioData(b, res, rej)))
      .then((buf) => {
        c.buffer = buf;
        c.bytes = buf.length * buf.numberOfChannels * 4;
        clipsHeld += c.bytes;
        keepClipsToBudget();
        return buf;
      }, (e) => { log('no clip for ' + name + ': ' + e); return null; });
    audio.clips.set(name, c);
    return c;
  }
  function keepClipsToBudget() {
    if (clipsHeld <= CLIP_BUDGET) return;
    const playing = new Set();
    for (const v of audio.channels) if (v && v.playing) playing.add(v.clip);
    const spare = [];
    for (const [name, c] of audio.clips) if (c.buffer && !playing.has(c) && !voiceNear.has(name)) spare.push([name, c]);
    spare.sort(([, a], [, b]) => a.used - b.used);
    for (const [name, c] of spare) {
      if (clipsHeld <= CLIP_BUDGET) break;
      clipsHeld -= c.bytes;
      audio.clips.delete(name);
    }
  }
  function startOn(channel, voice) {
    const ac = audio.ctx;
    // Before the first touch the browser keeps the sound locked: what would
    // have played then is not kept for later.
    if (!ac || ac.state !== 'running' || !voice.clip.buffer) { voice.playing = false; return; }
    const src = ac.createBufferSource();
    src.buffer = voice.clip.buffer;
    src.loop = voice.loop;
    src.connect(ac.destination);
    src.onended = () => { if (audio.channels[channel] === voice) voice.playing = false; };
    src.start();
    voice.source = src;
  }
  page.audio = {
    has(name) { return Object.prototype.hasOwnProperty.call(index.voice, name); },
    play(channel, name, loop) {
      const voice = { clip: clip(name), loop, playing: true, source: null };
      voice.clip.used = ++plays;
      audio.channels[channel] = voice;
      mc.played.push(name);
      if (voice.clip.buffer) startOn(channel, voice);
      else voice.clip.promise.then(() => { if (audio.channels[channel] === voice) startOn(channel, voice); });
      return true;
    },
    halt(channel) {
      const v = audio.channels[channel];
      audio.channels[channel] = null;
      if (v && v.source) { try { v.source.stop(); } catch (e) { /* already ended */ } }
    },
    haltAll() { for (let i = 0; i < audio.channels.length; ++i) page.audio.halt(i); },
    playing(channel) { const v = audio.channels[channel]; return !!(v && v.playing); },
  };
  function unlockAudio() {
    const ac = audioContext();
    if (ac && ac.state === 'suspended' && !document.hidden) ac.resume();
    // Installed and full screen, the app keeps to landscape where it may.
    if (screen.orientation && screen.orientation.lock && document.fullscreenElement === null &&
        window.matchMedia && window.matchMedia('(display-mode: fullscreen)').matches)
      screen.orientation.lock('landscape').catch(() => {});
  }

  // ---- pointer: the first finger or the mouse -------------------------------
  let active = null;
  function send(kind, e) {
    if (!mc.ready || scriptUrl !== null) return;
    const r = canvas.getBoundingClientRect();
    Module._mc_pointer(kind, e.clientX - r.left, e.clientY - r.top, r.width, r.height);
  }
  canvas.addEventListener('pointerdown', (e) => {
    unlockAudio();
    if (quitting) { location.reload(); return; }
    if (active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
    active = e.pointerId;
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* not capturable */ }
    send(0, e);
    e.preventDefault();
  });
  canvas.addEventListener('pointermove', (e) => {
    if (e.pointerId === active || (active === null && e.pointerType === 'mouse')) send(1, e);
  });
  const lift = (e) => { if (e.pointerId === active) { active = null; send(2, e); } };
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick'])
    document.addEventListener(type, (e) => e.preventDefault());
  for (const type of ['touchstart', 'touchmove'])
    canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });

  // ---- frames: 60 a second from requestAnimationFrame ------------------------
  let last = null, behind = 0, quitting = false, stopped = false;
  function afterFrames() {
    frameCount = Module._mc_frame_number();
    screenOpened(mc.screen());
    keepToBudget();
    const order = index.order || [];
    if (scriptUrl === null && (lastScreen === order[0] || lastScreen === order[1])) offerUpdate();
  }
  function framesDue(t) {
    if (last === null) { last = t; return 1; }
    behind += t - last;
    last = t;
    let n = Math.floor(behind / STEP);
    if (n > CATCH_UP) { n = CATCH_UP; behind = 0; } else behind -= n * STEP;
    return n;
  }
  function tick(t) {
    if (stopped) return;
    requestAnimationFrame(tick);
    if (document.hidden) { last = null; return; }
    const n = framesDue(t);
    if (n > 0 && !Module._mc_frames(n)) quitting = true;
    afterFrames();
    if (quitting) quit();
  }
  function quit() {
    // A page cannot close a tab it did not open: the sound stops, the page
    // tries to close, and otherwise rests until a touch starts it again.
    stopped = true;
    mc.quit = true;
    page.audio.haltAll();
    if (audio.ctx) audio.ctx.suspend();
    window.close();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = 'rgba(0,0,0,0.6)';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
    const cx = canvas.width / 2, cy = canvas.height / 2, s = Math.min(canvas.width, canvas.height) / 6;
    ctx.fillStyle = '#fff';
    ctx.beginPath();
    ctx.moveTo(cx - s * 0.6, cy - s);
    ctx.lineTo(cx + s, cy);
    ctx.lineTo(cx - s * 0.6, cy + s);
    ctx.fill();
  }
  document.addEventListener('visibilitychange', () => {
    // Hidden: paused, and back without a burst of missed frames.
    last = null;
    behind = 0;
    if (!audio.ctx) return;
    if (document.hidden) audio.ctx.suspend(); else if (!quitting) audio.ctx.resume();
  });

  // ---- scripts ----------------------------------------------------------------
  function takeTrace() {
    const text = Module.UTF8ToString(Module._mc_take_trace());
    if (!text) return;
    const lines = text.split('\n');
    lines.pop();
    for (const l of lines) mc.trace.push(l);
  }
  function scriptLoop(t) {
    let state;
    if (fast) {
      // Frames as fast as they run, a slice at a time; the slice's last one is shown.
      Module._mc_set_drawing(0);
      const until = performance.now() + 12;
      do state = Module._mc_script_step(60); while (state === 0 && performance.now() < until);
      Module._mc_set_drawing(1);
      if (state === 0) state = Module._mc_script_step(1);
    } else {
      if (document.hidden) { last = null; requestAnimationFrame(scriptLoop); return; }
      state = Module._mc_script_step(framesDue(t));
    }
    takeTrace();
    afterFrames();
    if (state === 0) { requestAnimationFrame(scriptLoop); return; }
    if (state === 2) mc.error = Module.UTF8ToString(Module._mc_script_error());
    mc.done = true;
  }
  function playScript() {
    const url = new URL(scriptUrl, location.href);
    if (url.origin !== location.origin) return Promise.reject(new Error('a script comes from this site only'));
    return fetch(url).then((r) => { if (!r.ok) throw new Error('script ' + r.status); return r.text(); })
      .then((text) => {
        if (text.length > 1 << 20) throw new Error('a script of more than 1 MB');
        Module.ccall('mc_set_script', null, ['string'], [text]);
        // A script can move faster than pictures arrive: the first screens,
        // and the screens it opens by name, are fetched before it starts,
        // screen by screen while half the budget lasts.
        const order = index.order || [];
        const named = [order[0], order[1]];
        for (const m of text.matchAll(/^\s*goto\s+(\w+)/gm)) named.push(m[1]);
        let all = Promise.resolve();
        for (const n of named) if (n) all = all.then(() => (held < BUDGET / 2 ? preload(share(n).pictures) : null));
        return Promise.race([all, new Promise((r) => setTimeout(r, 10000))]).then(() => requestAnimationFrame(scriptLoop));
      });
  }

  // ---- offline: the service worker, a new version taken whole ----------------
  let waiting = null;
  function offerUpdate() {
    if (!waiting) return;
    const w = waiting;
    waiting = null;
    w.postMessage('take-over');
  }
  function registerWorker() {
    if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
    navigator.serviceWorker.register('sw.js').then((reg) => {
      const watch = (w) => w && w.addEventListener('statechange', () => {
        if (w.state === 'installed' && navigator.serviceWorker.controller) waiting = w;
      });
      if (reg.waiting && navigator.serviceWorker.controller) waiting = reg.waiting;
      watch(reg.installing);
      reg.addEventListener('updatefound', () => watch(reg.installing));
    }, (e) => log('no offline copy: ' + e));
    navigator.serviceWorker.ready.then(() => { mc.offlineReady = true; });
    let reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      // The new version's cache is whole: the page starts again on it, at a menu.
      if (hadController && !reloading) { reloading = true; location.reload(); }
    });
  }
  const hadController = !!(navigator.serviceWorker && navigator.serviceWorker.controller);

  // ---- start ----------------------------------------------------------------
  function start() {
    const seed = Number(params.get('seed') || 0);
    const os = params.get('os') || 'web';
    Module.ccall('mc_start', 'number', ['number', 'string', 'number'],
      [Number.isFinite(seed) && seed >= 0 ? seed : 0, /^[a-z]{1,16}$/.test(os) ? os : 'web', scriptUrl !== null ? 1 : 0]);
    mc.frame = () => Module._mc_frame_number();
    mc.screen = () => Module.UTF8ToString(Module._mc_screen_name());
    mc.framesDrawn = () => Module._mc_frames_drawn();
    // The first screens' pictures before the first frame (three seconds at most).
    const order = index.order || [];
    mc.ready = true;
    resize();
    if (scriptUrl !== null) {
      takeTrace();
      return playScript();
    }
    return preload(share(order[0]).pictures.concat(share(order[1]).pictures), 3000).then(() => {
      requestAnimationFrame(tick);
    });
  }

  window.Module = {
    print: log,
    printErr: log,
    onRuntimeInitialized() {
      const fonts = document.fonts ? document.fonts.load('48px Andika').catch(() => null) : Promise.resolve();
      const idx = fetch('assets/index.json').then((r) => r.json()).then((j) => { index = j; },
        (e) => log('no asset index: pictures are cards and sounds are silent (' + e + ')'));
      Promise.all([fonts, idx]).then(start).catch((e) => {
        mc.error = String(e);
        mc.done = true;
        log(String(e));
      });
    },
  };
  window.addEventListener('resize', resize);
  if (window.matchMedia) {
    const dprWatch = () => {
      const q = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      const once = () => { q.removeEventListener('change', once); resize(); dprWatch(); };
      q.addEventListener('change', once);
    };
    dprWatch();
  }
  resize();
  registerWorker();
})();
