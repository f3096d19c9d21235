// What drawing at 2 and 3 physical pixels per game pixel costs: building
// every picture and cursor, drawing the menus' text, and the block copies
// of a flying ball's frame, each timed at scales 1, 2 and 3 in one run and
// printed with its ratio to scale 1.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/draw.h"
#include "resources/resources.h"

namespace {

double Milliseconds(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every picture and both cursors, made anew for the scale (the catalogue
// keeps one set for each scale).
void BuildResources() {
  for (const char* name : res::PictureNames()) res::FindPicture(name);
  res::FindCursor("DUNKADOO");
  res::FindCursor("HARROW");
}

// The main menu's labels drawn 200 times in the menus' font, with the font
// made and freed each time as the menus do.
void DrawMenuText() {
  plat::Bitmap* panel = plat::MakeBitmap(160, 300);
  plat::Dc* dc = plat::MakeMemoryDc();
  plat::SelectBitmap(dc, panel);
  const char* labels[] = {"GAMES", "OPTIONS", "INTERNET", "HIGH SCORES", "HELP", "QUIT", "RESUME"};
  for (int round = 0; round < 200; ++round) {
    plat::Font* font = plat::MakeFont("Courier New", 22, 0, 700, false);
    plat::SelectFont(dc, font);
    int y = 10;
    for (const char* label : labels) plat::DrawTextAt(dc, 50, y += 40, label);
    plat::SelectFont(dc, nullptr);
    plat::FreeFont(font);
  }
  plat::FreeDc(dc);
  plat::FreeBitmap(panel);
}

// 2000 frames of a flying 51-pixel ball: the background under it restored,
// then its mask and its picture laid on, in a 500 x 500 frame.
void DrawBallFrames() {
  const plat::Bitmap* strip = res::FindPicture("BALLS");
  plat::Bitmap* frame = plat::MakeBitmap(500, 500);
  plat::Bitmap* back = plat::MakeBitmap(51, 51);
  plat::Bitmap* sprite = plat::CopyBitmap(*strip);
  plat::Dc* frameDc = plat::MakeMemoryDc();
  plat::Dc* backDc = plat::MakeMemoryDc();
  plat::Dc* spriteDc = plat::MakeMemoryDc();
  plat::SelectBitmap(frameDc, frame);
  plat::SelectBitmap(backDc, back);
  plat::SelectBitmap(spriteDc, sprite);
  plat::FillBox(frameDc, 0, 0, 500, 500, {40, 80, 120});
  for (int i = 0; i < 2000; ++i) {
    int x = (i * 7) % 440, y = (i * 3) % 440, cell = i % 12;
    plat::Blit(backDc, 0, 0, 51, 51, frameDc, x, y, plat::Rop::Copy);
    plat::Blit(frameDc, x, y, 51, 51, spriteDc, 12 * 51, 0, plat::Rop::AndNot);
    plat::Blit(frameDc, x, y, 51, 51, spriteDc, cell * 51, 0, plat::Rop::Or);
    plat::Blit(frameDc, x, y, 51, 51, backDc, 0, 0, plat::Rop::Copy);
  }
  plat::FreeDc(frameDc);
  plat::FreeDc(backDc);
  plat::FreeDc(spriteDc);
  plat::FreeBitmap(frame);
  plat::FreeBitmap(back);
  plat::FreeBitmap(sprite);
}

}  // namespace

int main() {
  plat::SystemFont();  // the font files found once, outside the timings
  struct Task {
    const char* name;
    void (*run)();
  };
  const Task tasks[] = {{"build every picture and cursor", BuildResources},
                        {"menu text, 200 panels", DrawMenuText},
                        {"ball frames, 2000", DrawBallFrames}};
  std::printf("%-32s %10s %10s %10s %8s %8s\n", "", "scale 1", "scale 2", "scale 3", "2 / 1", "3 / 1");
  for (const Task& task : tasks) {
    double ms[3];
    for (int scale = 1; scale <= 3; ++scale) {
      plat::SetDrawScale(scale);
      ms[scale - 1] = Milliseconds(task.run);
    }
    plat::SetDrawScale(1);
    std::printf("%-32s %8.1f ms %7.1f ms %7.1f ms %7.2fx %7.2fx\n", task.name, ms[0], ms[1], ms[2], ms[1] / ms[0],
                ms[2] / ms[0]);
  }
  return 0;
}
