// "DIGITS": glowing seven-segment digits, each in a 16 x 22 cell on black;
// the rest of the picture, with the band the ticker writes into, is black.
#include <cmath>

#include "resources/canvas.h"
#include "resources/pictures.h"

namespace res {
namespace {

// Segments a..g as (x0, y0, x1, y1) in cell pixels, slightly slanted.
struct Segment {
  float x0, y0, x1, y1;
};
const Segment kSegments[7] = {
    {4.6f, 2.4f, 11.6f, 2.4f},     // a: top
    {12.6f, 3.6f, 12.1f, 9.9f},    // b: upper right
    {12.0f, 12.1f, 11.5f, 18.4f},  // c: lower right
    {3.4f, 19.6f, 10.4f, 19.6f},   // d: bottom
    {2.5f, 12.1f, 2.0f, 18.4f},    // e: lower left
    {3.1f, 3.6f, 2.6f, 9.9f},      // f: upper left
    {4.0f, 11.0f, 11.0f, 11.0f},   // g: middle
};
// Which segments each digit lights, a..g as bits 0..6.
const int kLit[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

}  // namespace

plat::Bitmap* MakeDigits() {
  Canvas canvas = MakeCanvas(500, 40);
  for (int digit = 0; digit < 10; ++digit) {
    float left = 16.0f * digit;
    for (int s = 0; s < 7; ++s) {
      const Segment& g = kSegments[s];
      bool lit = (kLit[digit] >> s) & 1;
      float ax = left + g.x0, ay = g.y0, bx = left + g.x1, by = g.y1;
      if (lit) {
        // A soft glow under the bright segment.
        FillShape(
            canvas, int(left), 0, int(left) + 16, 22,
            [&](float px, float py) { return SegmentDistance(px, py, ax, ay, bx, by, 2.6f); },
            [&](float, float) { return Bytes(120, 20, 6); }, 0.5f);
      }
      Rgb colour = lit ? Bytes(255, 78, 30) : Bytes(46, 14, 12);
      FillShape(
          canvas, int(left), 0, int(left) + 16, 22,
          [&](float px, float py) { return SegmentDistance(px, py, ax, ay, bx, by, 1.25f); },
          [&](float px, float py) {
            // Hot centre line of a lit segment.
            float d = SegmentDistance(px, py, ax, ay, bx, by, 0);
            return lit ? Mix(Bytes(255, 196, 120), colour, Clamp01(d / 1.1f)) : colour;
          });
    }
  }
  return ToBitmap(canvas, Edges::Solid);
}

}  // namespace res
