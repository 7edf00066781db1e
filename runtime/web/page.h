// What the page's JavaScript (library.js) does for the browser back end:
// draw on the canvas, play clips with Web Audio, and the page's outside
// services. Strings are UTF-8 with their length; colours are 24-bit, red low.
#pragma once

#include <cstdint>

extern "C" {
// Drawing, in screen pixels; the page scales the 1920 x 1080 screen to fit.
// A frame needs drawing only inside its areas (count rectangles of left, top,
// right, bottom, right and bottom one past; the page may draw more); with
// none it draws the whole canvas.
void mcjs_frame_begin(const int32_t* areas, int count);
void mcjs_frame_end();
// Keeps the canvas as it stands, as the picture a script's shot names.
void mcjs_shot(const char* name, int length);
void mcjs_sprite(int sprite, int subimage, double x, double y, double xscale, double yscale, double angle,
                 uint32_t colour, double alpha, int subtract);
void mcjs_text(const char* text, int length, int size, double x, double y, int halign, int valign, uint32_t colour,
               double alpha);
void mcjs_circle(double x, double y, double radius, uint32_t colour, double alpha, int subtract);
void mcjs_clear(uint32_t colour, double alpha);
// A canvas's pixels (0xAARRGGBB words) where they changed since its last upload.
void mcjs_canvas(double serial, const uint32_t* pixels, int width, int height, int left, int top, int right,
                 int bottom);
void mcjs_draw_canvas(double serial, double x, double y);
// A sprite's place on the screen, told once before it is first drawn, with
// the word and colours of its card should its picture be missing. (A strip's
// frames come with the pictures, from the asset index.)
void mcjs_sprite_def(int sprite, const char* name, int nameLength, double width, double height, double xorigin,
                     double yorigin, const char* cardWord, int cardWordLength, uint32_t cardColour, uint32_t cardInk);

// Sound on voice channels; the clip is named by the sound.
int mcjs_audio_play(int channel, const char* sound, int length, int loop);
void mcjs_audio_halt(int channel);
void mcjs_audio_halt_all();
int mcjs_audio_playing(int channel);
// 0: the sound has no clip; otherwise its clip is (or is being) loaded.
int mcjs_audio_has(const char* sound, int length);

// Outside the app.
void mcjs_open_url(const char* url, int length);
void mcjs_share(const char* text, int length);
void mcjs_quit();
void mcjs_log(const char* line, int length);
double mcjs_now_ms();
}
