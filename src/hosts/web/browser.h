#pragma once

#include <cstdint>

// The browser's side of the host, written in browser.js. Canvases are known by number.
extern "C" {

/// Passes the page's frames, pointer and visibility to the `host_` functions of main.cpp.
void page_listen(void* host);
/// The size of the viewport in device pixels.
int page_width();
int page_height();
void page_log(const char* line);

/// Makes the page's own canvas that size, or else a new one off screen.
int canvas_open(int width, int height, bool onPage);
void canvas_close(int canvas);
/// Starts a path, which the `path_` calls go on to trace and use.
void canvas_begin(int canvas, float a, float b, float c, float d, float e, float f);
void path_move(float x, float y);
void path_line(float x, float y);
void path_curve(float x1, float y1, float x2, float y2, float x, float y);
void path_close();
void path_box(int left, int top, int width, int height, bool erase);
void path_fill(std::uint32_t rgba, bool evenOdd);
void path_stroke(std::uint32_t rgba, float width, int cap, int join, float mitre, float dash,
                 float gap);
void path_clip(bool evenOdd);
void canvas_unclip(int canvas);
void canvas_draw(int canvas, int layer, int left, int top);

bool download_possible();
/// Offers the canvas as a PNG file, then calls `download_ended` with the ticket.
void download_start(int canvas, const char* name, void* ticket);

/// Keeps the samples for `audio_loop`.
void audio_load(const float* samples, int count, int rate);
void audio_loop();
void audio_stop();
}
