// What the simulated screen shows: a wallpaper with structure, the game's
// windows where they are opaque, foreign windows on top.
#include "platform/sim/sim_desktop.h"

namespace sim {
namespace {

// The wallpaper's own pattern at physical pixel (px, py), so that
// screenshots show what lets it through: a vertical gradient, a grid of
// lines one physical pixel wide, diagonal stripes, a column of icons, and a
// task bar below the work area. Apart from the grid it is drawn in game
// pixels.
plat::Pixel Wallpaper(int px, int py) {
  const Config& config = TheDesktop().config;
  const int n = config.scale, x = px / n, y = py / n;
  if (y >= config.workBottom)
    return plat::OpaquePixel(y == config.workBottom ? plat::Colour{90, 90, 96} : plat::Colour{34, 34, 40});
  int height = config.screenHeight;
  int t = height > 0 ? y * 255 / height : 0;
  int r = 28 + t / 16, g = 58 + t / 4, b = 108 + t / 8;
  if (((x + y) / 24) % 2 == 0) {
    r += 6;
    g += 6;
    b += 6;
  }
  if (px % (64 * n) == 0 || py % (64 * n) == 0) {
    r += 40;
    g += 40;
    b += 40;
  }
  if (x >= 16 && x < 64 && y >= 16 && y < 16 + 5 * 80 && (y - 16) % 80 < 48) {
    int icon = (y - 16) / 80;
    const int colours[5][3] = {{230, 190, 60}, {90, 200, 110}, {220, 90, 90}, {180, 120, 220}, {240, 240, 240}};
    r = colours[icon][0];
    g = colours[icon][1];
    b = colours[icon][2];
  }
  return plat::OpaquePixel({r, g, b});
}

// A foreign window at game pixel (x, y).
plat::Pixel Foreign(const ForeignWindow& f, int x, int y) {
  bool border = x == f.rect.left || x == f.rect.right - 1 || y == f.rect.top || y == f.rect.bottom - 1;
  if (border) return plat::OpaquePixel({40, 40, 40});
  if (y < f.rect.top + 20) return plat::OpaquePixel({60, 90, 160});
  return plat::OpaquePixel({214, 214, 210});
}

bool Inside(const plat::Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The desktop beneath the game at physical pixel (px, py): wallpaper and
// foreign windows.
plat::Pixel DesktopPixel(int px, int py) {
  const auto& desktop = TheDesktop();
  const int n = desktop.config.scale, x = px / n, y = py / n;
  for (auto it = desktop.foreign.rbegin(); it != desktop.foreign.rend(); ++it)
    if (Inside(it->rect, x, y)) return Foreign(*it, x, y);
  return Wallpaper(px, py);
}

}  // namespace

plat::Pixel WallpaperPixel(int x, int y) {
  const int n = TheDesktop().config.scale;
  return Wallpaper(x * n, y * n);
}

plat::Pixel PhysicalScreenPixel(int px, int py) {
  auto& desktop = TheDesktop();
  // Where the pixel lies in game pixels decides which window shows there.
  const int n = desktop.config.scale;
  const int x = px / n, y = py / n;
  for (const ForeignWindow& f : desktop.foreign)
    if (Inside(f.rect, x, y)) return DesktopPixel(px, py);
  for (plat::Window* window : desktop.windows) {
    if (!window->shown) continue;
    const plat::Rect& r = window->rect;
    if (!Inside(r, x, y)) continue;
    plat::Pixel pixel = window->surface.PixelAt(px - r.left * n, py - r.top * n);
    if (window == desktop.caretWindow && desktop.caretShown) {
      // The caret inverts what it covers, so it shows on dark and light alike.
      int cx = x - r.left - desktop.caretX, cy = y - r.top - desktop.caretY;
      if (cx >= 0 && cx < desktop.caretWidth && cy >= 0 && cy < desktop.caretHeight) {
        plat::Pixel under = plat::IsOpaque(pixel) ? pixel : Wallpaper(px, py);
        return plat::kOpaque | (~under & 0x00FFFFFFu);
      }
    }
    if (plat::IsOpaque(pixel)) return pixel;
  }
  return Wallpaper(px, py);
}

plat::Pixel ScreenPixel(int x, int y) {
  const int n = TheDesktop().config.scale;
  return PhysicalScreenPixel(x * n, y * n);
}

plat::Bitmap Composite() {
  const Config& config = TheDesktop().config;
  plat::Bitmap screen;
  screen.width = config.screenWidth;
  screen.height = config.screenHeight;
  screen.scale = config.scale;
  screen.pixels.resize(std::size_t(screen.PixelWidth()) * screen.PixelHeight());
  for (int y = 0; y < screen.PixelHeight(); ++y)
    for (int x = 0; x < screen.PixelWidth(); ++x) screen.PixelAt(x, y) = PhysicalScreenPixel(x, y);
  return screen;
}

}  // namespace sim

namespace plat {

void FreezeDesktopUnder(Window* window) {
  if (!window || !window->alive) return;
  ForgetTiles(&window->kept);  // its content is the desktop's now
  ++window->revision;
  // The desktop beneath, at the screen's own resolution: what the screen
  // showed there, pixel for pixel.
  const Rect& r = window->rect;
  const int n = window->surface.scale;
  for (int y = 0; y < window->surface.PixelHeight(); ++y)
    for (int x = 0; x < window->surface.PixelWidth(); ++x)
      window->surface.PixelAt(x, y) = sim::DesktopPixel(r.left * n + x, r.top * n + y);
}

}  // namespace plat
