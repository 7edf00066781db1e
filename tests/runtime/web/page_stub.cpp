/*
 * Defines the C functions that the browser back end calls on its page, so its tests run without a
 * browser. Calls the tests look at are written to one shared record, reached through page(); the
 * others do nothing or give a fixed answer. Starting a frame resets the sprite count and replaces
 * the areas, while uploads, sounds and texts pile up until a test assigns an empty record.
 */
#include "tests/runtime/web/page_stub.h"

#include <string>

#include "runtime/web/page.h"

namespace mc::test {
PageRecord& page() {
    static PageRecord r;
    return r;
}
}  // namespace mc::test

using mc::test::page;

extern "C" {
void mcjs_frame_begin(const int32_t* areas, int count) {
    ++page().framesDrawn;
    page().sprites = 0;
    // Four numbers an area. A count of zero leaves the list empty, which stands for a whole frame.
    page().areas.assign(areas, areas + 4 * count);
}
void mcjs_frame_end() {}
// The length comes with the text, so nothing here relies on a terminating zero.
void mcjs_shot(const char* name, int length) { page().shots.emplace_back(name, static_cast<size_t>(length)); }
void mcjs_sprite(int, int, double, double, double, double, double, uint32_t, double, int) { ++page().sprites; }
void mcjs_text(const char*, int, int, double, double, int, int, uint32_t, double) {}
void mcjs_circle(double, double, double, uint32_t, double, int) {}
void mcjs_clear(uint32_t, double) {}
void mcjs_canvas(double serial, const uint32_t*, int, int, int left, int top, int right, int bottom) {
    page().uploads.push_back({serial, left, top, right, bottom});
}
void mcjs_draw_canvas(double, double, double) {}
void mcjs_sprite_def(int, const char*, int, double, double, double, double, const char*, int, uint32_t, uint32_t) {}
int mcjs_audio_play(int, const char* sound, int length, int) {
    page().played.emplace_back(sound, static_cast<size_t>(length));
    return 1;
}
void mcjs_audio_halt(int) {}
void mcjs_audio_halt_all() {}
// A sound counts as over as soon as it is started.
int mcjs_audio_playing(int) { return 0; }
int mcjs_audio_has(const char*, int) { return 1; }
void mcjs_open_url(const char* url, int length) { page().urls.emplace_back(url, static_cast<size_t>(length)); }
void mcjs_share(const char* text, int length) { page().shared.emplace_back(text, static_cast<size_t>(length)); }
void mcjs_quit() { ++page().quits; }
void mcjs_log(const char* line, int length) { page().logs.emplace_back(line, static_cast<size_t>(length)); }
// Time stands still unless a test moves it.
double mcjs_now_ms() { return page().nowMs; }
}
