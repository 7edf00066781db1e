// The browser back end's calls out of the wasm, handed to the page
// (page/app.js, window.mcPage), which owns the canvas, the sound and the
// page's services.
mergeInto(LibraryManager.library, {
  mcjs_frame_begin: function (areas, count) {
    mcPage.frameBegin(count > 0 ? HEAP32.slice(areas >> 2, (areas >> 2) + 4 * count) : null);
  },
  mcjs_frame_end: function () { mcPage.frameEnd(); },
  mcjs_shot: function (name, length) { mcPage.shot(UTF8ToString(name, length)); },
  mcjs_sprite: function (sprite, sub, x, y, xs, ys, angle, colour, alpha, subtract) {
    mcPage.sprite(sprite, sub, x, y, xs, ys, angle, colour >>> 0, alpha, subtract);
  },
  mcjs_text: function (text, length, size, x, y, h, v, colour, alpha) {
    mcPage.text(UTF8ToString(text, length), size, x, y, h, v, colour >>> 0, alpha);
  },
  mcjs_circle: function (x, y, r, colour, alpha, subtract) { mcPage.circle(x, y, r, colour >>> 0, alpha, subtract); },
  mcjs_clear: function (colour, alpha) { mcPage.clear(colour >>> 0, alpha); },
  mcjs_canvas: function (serial, pixels, w, h, l, t, r, b) {
    mcPage.canvasPixels(serial, HEAPU8, pixels, w, h, l, t, r, b);
  },
  mcjs_draw_canvas: function (serial, x, y) { mcPage.drawCanvas(serial, x, y); },
  mcjs_sprite_def: function (id, name, nameLength, w, h, xo, yo, word, wordLength, colour, ink) {
    mcPage.spriteDef(id, UTF8ToString(name, nameLength), w, h, xo, yo, UTF8ToString(word, wordLength),
      colour >>> 0, ink >>> 0);
  },
  mcjs_audio_play: function (channel, sound, length, loop) {
    return mcPage.audio.play(channel, UTF8ToString(sound, length), loop !== 0) ? 1 : 0;
  },
  mcjs_audio_halt: function (channel) { mcPage.audio.halt(channel); },
  mcjs_audio_halt_all: function () { mcPage.audio.haltAll(); },
  mcjs_audio_playing: function (channel) { return mcPage.audio.playing(channel) ? 1 : 0; },
  mcjs_audio_has: function (sound, length) { return mcPage.audio.has(UTF8ToString(sound, length)) ? 1 : 0; },
  mcjs_open_url: function (url, length) { mcPage.openUrl(UTF8ToString(url, length)); },
  mcjs_share: function (text, length) { mcPage.share(UTF8ToString(text, length)); },
  mcjs_quit: function () { mcPage.quit(); },
  mcjs_log: function (line, length) { mcPage.log(UTF8ToString(line, length)); },
  mcjs_now_ms: function () { return performance.now(); },
});
