// Software drawing: 32-bit surfaces, drawing contexts, the three raster
// operations the game uses, fills, outlines, pixels and text.
//
// The same code draws on every backend, so the simulated desktop shows the
// very pixels a player sees. A backend only presents window surfaces.
//
// Every pixel carries a see-through mark. A pixel the game never painted in a
// window shows whatever lies beneath the window on the desktop. The mark is
// the top byte of a pixel: 0xFF opaque, 0x00 see-through (a see-through
// pixel always reads as 0x00000000, so a zeroed surface is all see-through).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

using Pixel = std::uint32_t;  // 0xMMRRGGBB, MM = see-through mark
constexpr Pixel kSeeThrough = 0x00000000u;
constexpr Pixel kOpaque = 0xFF000000u;

struct Colour {
  int r = 0, g = 0, b = 0;  // 0..255 each
};

constexpr Pixel OpaquePixel(Colour c) {
  return kOpaque | (Pixel(c.r & 255) << 16) | (Pixel(c.g & 255) << 8) | Pixel(c.b & 255);
}
constexpr bool IsOpaque(Pixel p) { return (p & kOpaque) != 0; }
constexpr Pixel RgbOf(Pixel p) { return p & 0x00FFFFFFu; }

// A picture in memory. New bitmaps are all see-through.
//
// Sizes and coordinates are in game pixels; a bitmap holds scale x scale
// physical pixels for each of them, so that a HiDPI screen shows the same
// game at the same size, only sharper. Every drawing call below takes game
// pixels; PixelAt and pixels are the physical pixels themselves.
struct Bitmap {
  int width = 0;  // game pixels
  int height = 0;
  int scale = 1;              // physical pixels per game pixel, each way
  std::vector<Pixel> pixels;  // PixelWidth() x PixelHeight(), row-major, top row first
  int PixelWidth() const { return width * scale; }
  int PixelHeight() const { return height * scale; }
  const Pixel& PixelAt(int px, int py) const { return pixels[Index(px, py)]; }
  Pixel& PixelAt(int px, int py) { return pixels[Index(px, py)]; }
  std::size_t Index(int px, int py) const { return std::size_t(py) * std::size_t(PixelWidth()) + std::size_t(px); }
};

// The scale every new bitmap and every font's rasterising gets: 1, 2 or 3
// (other values are clamped). The backend sets it before the game builds its
// pictures, and again when the screen's density changes (MsgScaleChanged).
void SetDrawScale(int scale);
int DrawScale();

Bitmap* MakeBitmap(int width, int height);             // game pixels, at DrawScale(); sizes below 0 are taken as 0
Bitmap* MakeBitmap(int width, int height, int scale);  // at the given scale (clamped to 1..3)
Bitmap* CopyBitmap(const Bitmap& source);
// Takes the bitmap to another scale (clamped to 1..3) in place, keeping its
// game size and what it shows, to the nearest pixel; contexts it is
// selected into keep it.
void RescaleBitmap(Bitmap* bitmap, int scale);
void FreeBitmap(Bitmap* bitmap);  // null is allowed

// A font: face, character height in pixels, average character width
// (0 = the face's own), weight (400 normal, 700 bold), underline.
struct Font;
Font* MakeFont(const char* face, int height, int width, int weight, bool underline);
void FreeFont(Font* font);  // null is allowed
// A new font of the same face, height, weight and underline with another
// average character width (null = the system font).
Font* MakeFontLike(const Font* font, int width);
// The font used when none is selected: a bold sans of about 16 pixels.
Font* SystemFont();
int AverageCharWidth(const Font* font);  // null = the system font
int LineHeight(const Font* font);        // null = the system font

// A drawing context: one selected surface, a text colour and a font. Text is
// always drawn with a transparent background. Drawing through a context
// without a surface does nothing.
struct Dc;
Dc* MakeMemoryDc();
void FreeDc(Dc* dc);  // memory contexts only; null is allowed
// Selects a bitmap into a memory context and returns the one it held (null
// when that was a picture selected to be read only).
Bitmap* SelectBitmap(Dc* dc, Bitmap* bitmap);
// Selects a picture that the context only reads (the source of a Blit):
// drawing through the context then draws nothing.
void SelectPicture(Dc* dc, const Bitmap* picture);
Bitmap* SelectedBitmap(const Dc* dc);         // what the context draws into, or null
const Bitmap* SelectedPicture(const Dc* dc);  // what it reads from, or null
Font* SelectFont(Dc* dc, Font* font);  // null = the system font; returns the previous
void SetTextColour(Dc* dc, Colour colour);

enum class Rop {
  Copy,    // destination = source, mark included
  Or,      // destination |= source; opaque where the source is opaque and not black
  AndNot,  // destination &= ~source; opaque where this blackens (source not black)
};

// Copies a w x h block from (sx, sy) of src to (x, y) of dst, clipped at
// every edge of both surfaces. src may be dst itself.
void Blit(Dc* dst, int x, int y, int w, int h, const Dc* src, int sx, int sy, Rop rop);
// Scales the sw x sh block at (sx, sy) of src onto the w x h block at (x, y)
// of dst (nearest pixel, mark included), clipped to dst.
void StretchBlit(Dc* dst, int x, int y, int w, int h, const Dc* src, int sx, int sy, int sw, int sh);
// Fills the rectangle, right and bottom exclusive. An inverted one fills nothing.
void FillBox(Dc* dc, int left, int top, int right, int bottom, Colour colour);
// One-pixel outline along the inside of the rectangle, right and bottom exclusive.
void OutlineBox(Dc* dc, int left, int top, int right, int bottom, Colour colour);
void PutPixel(Dc* dc, int x, int y, Colour colour);
Pixel GetPixel(const Dc* dc, int x, int y);  // kSeeThrough outside the surface
// Draws Latin-1 text with its top-left corner at (x, y) in the context's font
// and text colour. Returns the width drawn.
int DrawTextAt(Dc* dc, int x, int y, const std::string& text);
int TextWidth(const Font* font, const std::string& text);

}  // namespace plat
