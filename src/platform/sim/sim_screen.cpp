// What the simulated screen shows: a wallpaper with structure, the game's
// windows where they are opaque, foreign windows on top.
#include "platform/sim/sim_desktop.h"

namespace sim {
namespace {

// The wallpaper's own pattern, so that screenshots show what lets it through:
// a vertical gradient, a grid, diagonal stripes, a column of icons, and a
// task bar below the work area.
plat::Pixel Wallpaper(int x, int y) {
  const Config& config = TheDesktop().config;
  if (y >= config.workBottom) return plat::OpaquePixel(y == config.workBottom ? plat::Colour{90, 90, 96} : plat::Colour{34, 34, 40});
  int height = config.screenHeight;
  int t = height > 0 ? y * 255 / height : 0;
  int r = 28 + t / 16, g = 58 + t / 4, b = 108 + t / 8;
  if (((x + y) / 24) % 2 == 0) { r += 6; g += 6; b += 6; }
  if (x % 64 == 0 || y % 64 == 0) { r += 40; g += 40; b += 40; }
  if (x >= 16 && x < 64 && y >= 16 && y < 16 + 5 * 80 && (y - 16) % 80 < 48) {
    int icon = (y - 16) / 80;
    const int colours[5][3] = {{230, 190, 60}, {90, 200, 110}, {220, 90, 90}, {180, 120, 220}, {240, 240, 240}};
    r = colours[icon][0]; g = colours[icon][1]; b = colours[icon][2];
  }
  return plat::OpaquePixel({r, g, b});
}

plat::Pixel Foreign(const ForeignWindow& f, int x, int y) {
  bool border = x == f.rect.left || x == f.rect.right - 1 || y == f.rect.top || y == f.rect.bottom - 1;
  if (border) return plat::OpaquePixel({40, 40, 40});
  if (y < f.rect.top + 20) return plat::OpaquePixel({60, 90, 160});
  return plat::OpaquePixel({214, 214, 210});
}

// The desktop beneath the game: wallpaper and foreign windows.
plat::Pixel DesktopPixel(int x, int y) {
  const auto& foreign = TheDesktop().foreign;
  for (auto it = foreign.rbegin(); it != foreign.rend(); ++it)
    if (x >= it->rect.left && x < it->rect.right && y >= it->rect.top && y < it->rect.bottom)
      return Foreign(*it, x, y);
  return Wallpaper(x, y);
}

}  // namespace

plat::Pixel WallpaperPixel(int x, int y) { return Wallpaper(x, y); }

plat::Pixel ScreenPixel(int x, int y) {
  auto& desktop = TheDesktop();
  for (const ForeignWindow& f : desktop.foreign)
    if (x >= f.rect.left && x < f.rect.right && y >= f.rect.top && y < f.rect.bottom) return DesktopPixel(x, y);
  for (plat::Window* window : desktop.windows) {
    if (!window->shown) continue;
    const plat::Rect& r = window->rect;
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
    plat::Pixel pixel = window->surface.PixelAt(x - r.left, y - r.top);
    if (window == desktop.caretWindow && desktop.caretShown) {
      // The caret inverts what it covers, so it shows on dark and light alike.
      int cx = x - r.left - desktop.caretX, cy = y - r.top - desktop.caretY;
      if (cx >= 0 && cx < desktop.caretWidth && cy >= 0 && cy < desktop.caretHeight) {
        plat::Pixel under = plat::IsOpaque(pixel) ? pixel : Wallpaper(x, y);
        return plat::kOpaque | (~under & 0x00FFFFFFu);
      }
    }
    if (plat::IsOpaque(pixel)) return pixel;
  }
  return Wallpaper(x, y);
}

plat::Bitmap Composite() {
  const Config& config = TheDesktop().config;
  plat::Bitmap screen;
  screen.width = config.screenWidth;
  screen.height = config.screenHeight;
  screen.pixels.resize(std::size_t(screen.width) * screen.height);
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) screen.PixelAt(x, y) = ScreenPixel(x, y);
  return screen;
}

}  // namespace sim

namespace plat {

void FreezeDesktopUnder(Window* window) {
  if (!window || !window->alive) return;
  const Rect& r = window->rect;
  for (int y = 0; y < window->surface.height; ++y)
    for (int x = 0; x < window->surface.width; ++x) window->surface.PixelAt(x, y) = sim::DesktopPixel(r.left + x, r.top + y);
}

}  // namespace plat
