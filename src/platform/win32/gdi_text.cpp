// Text through GDI: each string is drawn white on black into a scratch
// section, and the grey levels are laid into our surface as coverage in the
// text colour. "Times New Roman" and "Courier New" are Windows' own faces;
// where they are missing, their metric-compatible free faces stand in.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <string>
#include <vector>

#include "platform/draw/dc.h"
#include "platform/win32/dib_section.h"

namespace plat {

struct Font {
  HFONT handle = nullptr;  // at scale 1: every metric comes from it
  int lineHeight = 0;
  int averageWidth = 0;
  int overhang = 0;  // room left and right for ink outside the advance
  // The same font at scales 2 and 3, for drawing; made when first needed.
  HFONT scaled[2] = {nullptr, nullptr};
};

namespace {

HDC TextDc() {
  static HDC dc = [] {
    HDC made = CreateCompatibleDC(nullptr);
    SetBkMode(made, TRANSPARENT);
    SetTextColor(made, RGB(255, 255, 255));
    SetTextAlign(made, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    return made;
  }();
  return dc;
}

// The scratch section text is drawn into; grows to the largest string.
struct Scratch {
  HBITMAP section = nullptr;
  Pixel* bits = nullptr;
  int width = 0, height = 0;
};

Scratch& ScratchOf(int width, int height) {
  static Scratch scratch;
  if (width <= scratch.width && height <= scratch.height) return scratch;
  width = std::max(width, scratch.width);
  height = std::max(height, scratch.height);
  void* bits = nullptr;
  HBITMAP section = win32::MakeDibSection(nullptr, width, height, &bits);
  if (!section) return scratch;
  SelectObject(TextDc(), section);
  if (scratch.section) DeleteObject(scratch.section);
  scratch = {section, static_cast<Pixel*>(bits), width, height};
  return scratch;
}

std::wstring Wide(const char* text) {
  std::wstring wide;
  for (const char* c = text; c && *c; ++c) wide.push_back(wchar_t(static_cast<unsigned char>(*c)));
  return wide;
}

std::wstring Wide(const std::string& text) { return Wide(text.c_str()); }

bool SameFace(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// The faces to try for a request, best first.
std::vector<std::wstring> Candidates(const char* face) {
  std::wstring wanted = face && *face ? Wide(face) : L"";
  std::vector<std::wstring> faces;
  if (!wanted.empty() && !SameFace(wanted, L"sans-serif")) faces.push_back(wanted);
  if (SameFace(wanted, L"Times New Roman")) faces.push_back(L"Liberation Serif");
  if (SameFace(wanted, L"Courier New")) faces.push_back(L"Liberation Mono");
  if (faces.empty() || SameFace(wanted, L"Arial")) {
    faces.push_back(L"Arial");
    faces.push_back(L"Liberation Sans");
    faces.push_back(L"Tahoma");
  }
  return faces;
}

HFONT Create(const std::wstring& face, int height, int width, int weight, bool underline) {
  return CreateFontW(height, width, 0, 0, weight, FALSE, underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     face.c_str());
}

// The font the first candidate face that GDI really has, or GDI's own pick
// for the first one.
HFONT Resolve(const char* face, int height, int width, int weight, bool underline) {
  std::vector<std::wstring> faces = Candidates(face);
  HDC dc = TextDc();
  HFONT fallback = nullptr;
  for (const std::wstring& candidate : faces) {
    HFONT font = Create(candidate, height, width, weight, underline);
    if (!font) continue;
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t got[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, got);
    SelectObject(dc, old);
    if (SameFace(got, candidate)) {
      if (fallback) DeleteObject(fallback);
      return font;
    }
    if (!fallback)
      fallback = font;
    else
      DeleteObject(font);
  }
  return fallback;
}

int Extent(HFONT handle, const std::wstring& text) {
  if (text.empty()) return 0;
  HDC dc = TextDc();
  HGDIOBJ old = SelectObject(dc, handle);
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
  SelectObject(dc, old);
  return int(size.cx);
}

int Extent(const Font& font, const std::wstring& text) { return Extent(font.handle, text); }

// The distance from each character's origin to the next one's at scale 1,
// times scale: the pen steps of the text drawn by the larger font, so that
// it takes exactly the room it is measured to take (the larger font's own
// advances, rounded at another size, would run several pixels longer).
std::vector<INT> StepsAt(const Font& font, const std::wstring& text, int scale) {
  std::vector<INT> ends(text.size()), steps(text.size());
  HDC dc = TextDc();
  HGDIOBJ old = SelectObject(dc, font.handle);
  SIZE size{0, 0};
  GetTextExtentExPointW(dc, text.c_str(), int(text.size()), 0, nullptr, ends.data(), &size);
  SelectObject(dc, old);
  for (std::size_t i = 0; i < text.size(); ++i) steps[i] = (ends[i] - (i ? ends[i - 1] : 0)) * scale;
  return steps;
}

// The font's face at scale times its size; the font itself at scale 1, and
// when the larger one cannot be made.
HFONT HandleAt(const Font& font, int scale) {
  if (scale <= 1) return font.handle;
  HFONT& handle = const_cast<Font&>(font).scaled[scale - 2];
  if (!handle) {
    LOGFONTW logical{};
    if (GetObjectW(font.handle, sizeof logical, &logical) == 0) return font.handle;
    logical.lfHeight *= scale;
    logical.lfWidth *= scale;
    handle = CreateFontIndirectW(&logical);
    if (!handle) return font.handle;
  }
  return handle;
}

}  // namespace

namespace {

Font* WrapFont(HFONT handle, int height, int width) {
  if (!handle) return nullptr;
  auto* font = new Font;
  font->handle = handle;
  HDC dc = TextDc();
  HGDIOBJ old = SelectObject(dc, handle);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  font->lineHeight = height > 0 ? height : int(metrics.tmHeight);
  font->averageWidth = width > 0 ? width : std::max(int(metrics.tmAveCharWidth), 1);
  font->overhang = std::max(int(metrics.tmHeight) / 2, 2);
  return font;
}

}  // namespace

Font* MakeFont(const char* face, int height, int width, int weight, bool underline) {
  return WrapFont(Resolve(face, std::max(height, 1), std::max(width, 0), weight, underline), height, width);
}

Font* MakeFontLike(const Font* font, int width) {
  const Font* like = FontOrSystem(font);
  LOGFONTW logical{};
  if (!like || GetObjectW(like->handle, sizeof logical, &logical) == 0) return nullptr;
  logical.lfWidth = std::max(width, 0);
  return WrapFont(CreateFontIndirectW(&logical), like->lineHeight, width);
}

void FreeFont(Font* font) {
  if (!font) return;
  DeleteObject(font->handle);
  for (HFONT handle : font->scaled)
    if (handle) DeleteObject(handle);
  delete font;
}

Font* SystemFont() {
  static Font* font = MakeFont("sans-serif", 16, 0, 700, false);
  return font;
}

int AverageCharWidth(const Font* font) {
  const Font* f = FontOrSystem(font);
  return f ? f->averageWidth : kNoFontAverageWidth;
}

int LineHeight(const Font* font) {
  const Font* f = FontOrSystem(font);
  return f ? f->lineHeight : kNoFontLineHeight;
}

int TextWidth(const Font* font, const std::string& text) {
  const Font* f = FontOrSystem(font);
  return f ? Extent(*f, Wide(text)) : 0;
}

int DrawTextAt(Dc* dc, int x, int y, const std::string& text) {
  const Font* chosen = dc ? FontOrSystem(dc->font) : nullptr;
  if (!chosen) return 0;
  const Font& font = *chosen;
  std::wstring wide = Wide(text);
  int width = Extent(font, wide);
  Bitmap* surface = dc->bitmap;
  if (!surface || wide.empty()) return width;
  // The text takes the room it takes at scale 1; its ink is drawn by the
  // font at the surface's scale, in physical pixels.
  int n = surface->scale;
  HFONT handle = HandleAt(font, n);
  if (handle == font.handle) n = 1;
  int pad = font.overhang * n;
  int boxW = width * n + 2 * pad, boxH = font.lineHeight * n + pad;
  Scratch& scratch = ScratchOf(boxW, boxH);
  if (!scratch.bits || scratch.width < boxW || scratch.height < boxH) return width;
  for (int row = 0; row < boxH; ++row)
    std::memset(scratch.bits + std::size_t(row) * std::size_t(scratch.width), 0, std::size_t(boxW) * sizeof(Pixel));
  HDC textDc = TextDc();
  HGDIOBJ old = SelectObject(textDc, handle);
  if (n == 1)
    TextOutW(textDc, pad, 0, wide.c_str(), int(wide.size()));
  else
    ExtTextOutW(textDc, pad, 0, 0, nullptr, wide.c_str(), UINT(wide.size()), StepsAt(font, wide, n).data());
  SelectObject(textDc, old);
  GdiFlush();
  // White on black: the brightest channel of a pixel is its coverage.
  std::vector<unsigned char> coverage(std::size_t(boxW) * std::size_t(boxH));
  for (int row = 0; row < boxH; ++row) {
    const Pixel* from = scratch.bits + std::size_t(row) * std::size_t(scratch.width);
    for (int col = 0; col < boxW; ++col) {
      Pixel p = from[col];
      coverage[std::size_t(row) * std::size_t(boxW) + std::size_t(col)] =
          (unsigned char)std::max({(p >> 16) & 255u, (p >> 8) & 255u, p & 255u});
    }
  }
  LayCoverage(surface, x * surface->scale - pad, y * surface->scale, coverage.data(), boxW, boxH, dc->textColour);
  return width;
}

}  // namespace plat
