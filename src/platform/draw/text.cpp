// Text through FreeType, with faces found by fontconfig. "Times New Roman"
// and "Courier New" resolve to their metric-compatible free faces; the
// system font is a bold sans.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/dc.h"

namespace plat {

struct Glyph {
  bool ready = false;
  int left = 0, top = 0;  // bitmap offset from the pen at the baseline
  int width = 0, height = 0;
  int advance = 0;  // pixels
  std::vector<unsigned char> coverage;
};

// The glyphs of a font rasterised at one drawing scale.
struct Raster {
  FT_Face face = nullptr;
  std::array<Glyph, 256> glyphs;
};

struct Font {
  std::string file;  // what it was made from, to make it again in another width or scale
  int height = 0, weight = 0;
  int pixelsPerEm = 0;  // at scale 1
  float scaleX = 1.0f;  // horizontal squeeze or stretch for a requested width
  int ascent = 0;       // baseline below the top of the line
  int lineHeight = 0;
  int averageWidth = 0;
  bool underline = false;
  bool monospaced = false;
  bool emboldenExtra = false;  // weights above bold get a heavier stroke
  // Index 0 is scale 1, which also gives every metric, so that the layout
  // is the same at every scale; the others are made when first drawn with.
  std::unique_ptr<Raster> rasters[3];
};

namespace {

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) made = nullptr;
    return made;
  }();
  return library;
}

// The font file fontconfig picks for a family and weight; empty when none.
// Each answer is kept: a match takes about a millisecond, and start-up asks
// for the same few faces at many sizes.
std::string FindFontFile(const char* family, bool bold) {
  static FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  std::string wanted = family ? family : "sans-serif";
  static std::map<std::pair<std::string, bool>, std::string> found;
  auto known = found.find({wanted, bold});
  if (known != found.end()) return known->second;
  std::string& file = found[{wanted, bold}];
  if (wanted == "Times New Roman") wanted = "Liberation Serif";
  if (wanted == "Courier New") wanted = "Liberation Mono";
  if (wanted == "Arial") wanted = "Liberation Sans";
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

// The whole pixels per em at which a face's ascent plus descent (the OS/2
// Windows metrics, else the horizontal header's) is closest to the cell.
int PixelsPerEm(FT_Face face, int cell) {
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  long extent = os2 && os2->usWinAscent + os2->usWinDescent > 0 ? long(os2->usWinAscent) + long(os2->usWinDescent)
                                                                : long(face->ascender) - long(face->descender);
  if (extent <= 0) extent = face->units_per_EM;
  return std::max(1, int(std::lround(double(cell) * face->units_per_EM / double(extent))));
}

int NaturalAverageWidth(FT_Face face) {
  // The OS/2 average width is what the platform fonts report; fall back to
  // the lower-case letters' mean advance.
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->xAvgCharWidth > 0)
    return int(std::lround(double(os2->xAvgCharWidth) * face->size->metrics.x_ppem / face->units_per_EM));
  long total = 0;
  for (char c = 'a'; c <= 'z'; ++c)
    if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_DEFAULT) == 0) total += face->glyph->advance.x;
  return int(total / 26 / 64);
}

// The font's glyphs at a drawing scale, made the first time they are asked
// for; null when the face cannot be opened again.
Raster* RasterOf(Font& font, int scale) {
  std::unique_ptr<Raster>& raster = font.rasters[scale - 1];
  if (raster) return raster.get();
  auto made = std::make_unique<Raster>();
  if (FT_New_Face(Library(), font.file.c_str(), 0, &made->face) != 0) return nullptr;
  FT_Set_Pixel_Sizes(made->face, 0, FT_UInt(font.pixelsPerEm * scale));
  raster = std::move(made);
  return raster.get();
}

const Glyph& GlyphOf(const Font& font, Raster& raster, int scale, unsigned char code) {
  Glyph& glyph = raster.glyphs[code];
  if (glyph.ready) return glyph;
  glyph.ready = true;
  FT_Face face = raster.face;
  FT_Matrix matrix{FT_Fixed(font.scaleX * 65536.0f), 0, 0, 0x10000};
  FT_Set_Transform(face, &matrix, nullptr);
  if (FT_Load_Char(face, code, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
  FT_GlyphSlot slot = face->glyph;
  if (font.emboldenExtra && slot->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_Embolden(&slot->outline, face->size->metrics.y_ppem * 2);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = int(slot->bitmap.width);
  glyph.height = int(slot->bitmap.rows);
  glyph.advance = int((slot->advance.x + 32) >> 6);
  // Every character of a fixed-pitch face takes one cell of the average width.
  if (font.monospaced && glyph.advance > 0) glyph.advance = font.averageWidth * scale;
  glyph.coverage.resize(std::size_t(glyph.width) * std::size_t(glyph.height));
  for (int row = 0; row < glyph.height; ++row)
    std::memcpy(&glyph.coverage[std::size_t(row) * glyph.width], slot->bitmap.buffer + row * slot->bitmap.pitch,
                std::size_t(glyph.width));
  return glyph;
}

// A glyph at scale 1: its advance is the one the layout uses.
const Glyph& GlyphOf(Font& font, unsigned char code) { return GlyphOf(font, *font.rasters[0], 1, code); }

}  // namespace

namespace {

Font* MakeFontFromFile(const std::string& file, int height, int width, int weight, bool underline) {
  FT_Library library = Library();
  if (library == nullptr || file.empty()) return nullptr;
  auto font = std::make_unique<Font>();
  font->file = file;
  font->height = height;
  font->weight = weight;
  font->rasters[0] = std::make_unique<Raster>();
  FT_Face& face = font->rasters[0]->face;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
    face = nullptr;
    return nullptr;
  }
  int cell = std::max(height, 1);
  // A cell height asks for the size at which the face's ascent and descent
  // fill the cell, rounded to whole pixels as platform fonts are: then the
  // advances and the average width come from one and the same size.
  font->pixelsPerEm = PixelsPerEm(face, cell);
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(font->pixelsPerEm));
  font->ascent = int((face->size->metrics.ascender + 32) >> 6);
  font->lineHeight = cell;
  int natural = std::max(NaturalAverageWidth(face), 1);
  if (width > 0) font->scaleX = float(width) / float(natural);
  font->averageWidth = width > 0 ? width : natural;
  font->monospaced = FT_IS_FIXED_WIDTH(face);
  font->underline = underline;
  font->emboldenExtra = weight >= 850;
  return font.release();
}

}  // namespace

Font* MakeFont(const char* face, int height, int width, int weight, bool underline) {
  return MakeFontFromFile(FindFontFile(face, weight >= 600), height, width, weight, underline);
}

Font* MakeFontLike(const Font* font, int width) {
  const Font* like = FontOrSystem(font);
  if (!like) return nullptr;
  return MakeFontFromFile(like->file, like->height, width, like->weight, like->underline);
}

void FreeFont(Font* font) {
  if (font == nullptr) return;
  for (auto& raster : font->rasters)
    if (raster && raster->face) FT_Done_Face(raster->face);
  delete font;
}

Font* SystemFont() {
  // A condensed bold sans of 13 pixels to the em: as narrow as the classic
  // system font, so the menus' labels fit their panels.
  static Font* font = [] {
    Font* made = MakeFont("DejaVu Sans Condensed", 15, 0, 700, false);
    if (made == nullptr) made = MakeFont("sans-serif", 15, 0, 700, false);
    return made;
  }();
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
  Font* f = FontOrSystem(font);
  if (!f) return 0;
  int width = 0;
  for (unsigned char c : text) width += GlyphOf(*f, c).advance;
  return width;
}

int DrawTextAt(Dc* dc, int x, int y, const std::string& text) {
  Font* chosen = dc ? FontOrSystem(dc->font) : nullptr;
  if (!chosen) return 0;
  Font& font = *chosen;
  Bitmap* surface = dc->bitmap;
  // The pen moves by the advances at scale 1, so that text takes the same
  // room at every scale; the ink is that of the font at the surface's scale,
  // placed in physical pixels.
  const int n = surface ? surface->scale : 1;
  Raster* raster = surface ? RasterOf(font, n) : nullptr;
  int penX = x;
  int baseline = (y + font.ascent) * n;
  for (unsigned char c : text) {
    if (raster) {
      const Glyph& glyph = GlyphOf(font, *raster, n, c);
      int gx = penX * n + glyph.left, gy = baseline - glyph.top;
      int left = std::max(gx, 0), top = std::max(gy, 0);
      NoteDrawn(dc, left, top, std::min(gx + glyph.width, surface->PixelWidth()) - left,
                std::min(gy + glyph.height, surface->PixelHeight()) - top);
      LayCoverage(surface, gx, gy, glyph.coverage.data(), glyph.width, glyph.height, dc->textColour);
    }
    penX += GlyphOf(font, c).advance;
  }
  if (font.underline && surface) {
    int thickness = std::max(1, font.lineHeight / 18);
    int row = y + font.ascent + std::max(1, font.lineHeight / 12);
    FillBox(dc, x, row, penX, row + thickness, dc->textColour);
  }
  return penX - x;
}

}  // namespace plat
