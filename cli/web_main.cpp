// mirtlecove in a browser page: the functions the page's script calls. The
// page's frame loop runs the app (or a script) and shows what it draws.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "runtime/web/web_app.h"

namespace {

std::unique_ptr<mc::web::WebApp> app;
std::string text;  // the last text handed to the page

const char* hand(std::string s) {
    text = std::move(s);
    return text.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int mc_start(double seed, const char* os, int script) {
    mc::web::WebApp::Options o;
    o.seed = seed >= 0 ? static_cast<uint64_t>(seed) : 0;
    if (os && *os) o.os = os;
    o.script = script != 0;
    app = std::make_unique<mc::web::WebApp>(mc::content::app(), o);
    return 1;
}

EMSCRIPTEN_KEEPALIVE void mc_pointer(int kind, double x, double y, double w, double h) {
    if (app && kind >= 0 && kind <= 2) app->pointer(static_cast<mc::web::PagePointer>(kind), x, y, w, h);
}

EMSCRIPTEN_KEEPALIVE void mc_invalidate() {
    if (app) app->invalidate();
}

// Draws the last frame again now (the page changed size while no frame runs).
EMSCRIPTEN_KEEPALIVE void mc_show() {
    if (app) app->show();
}

EMSCRIPTEN_KEEPALIVE void mc_set_drawing(int on) {
    if (app) app->setDrawing(on != 0);
}

// Runs up to n frames; 0 once the app has quit.
EMSCRIPTEN_KEEPALIVE int mc_frames(int n) { return app && app->frames(n) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void mc_set_script(const char* script) {
    if (app) app->setScript(script ? script : "");
}

// 0 running, 1 done, 2 failed (mc_script_error says why).
EMSCRIPTEN_KEEPALIVE int mc_script_step(int n) { return app ? static_cast<int>(app->scriptStep(n)) : 2; }

EMSCRIPTEN_KEEPALIVE const char* mc_script_error() { return hand(app ? app->scriptError() : "not started"); }
EMSCRIPTEN_KEEPALIVE const char* mc_take_trace() { return hand(app ? app->takeTrace() : ""); }
EMSCRIPTEN_KEEPALIVE double mc_frame_number() { return app ? static_cast<double>(app->world().frameNumber()) : 0; }
EMSCRIPTEN_KEEPALIVE double mc_frames_drawn() { return app ? static_cast<double>(app->renderer().drawn()) : 0; }
EMSCRIPTEN_KEEPALIVE const char* mc_screen_name() { return hand(app ? app->world().screenName() : ""); }
EMSCRIPTEN_KEEPALIVE int mc_screen_index() { return app ? app->world().screenIndex() : -1; }
EMSCRIPTEN_KEEPALIVE int mc_screen_count() { return static_cast<int>(mc::content::app().screens.size()); }

}  // extern "C"

int main() { return 0; }
