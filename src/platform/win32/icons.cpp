// The game's images as Windows icons and cursors: 32-bit colour with alpha,
// and a mask that is set where the image is see-through.
#include <vector>

#include "platform/win32/win32_desktop.h"

namespace win32 {

HICON MakeIconFrom(const plat::Bitmap& image, bool isIcon, int hotX, int hotY) {
  int w = image.PixelWidth(), h = image.PixelHeight();
  if (w <= 0 || h <= 0) return nullptr;
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = w;
  header.bV5Height = -h;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!colour) return nullptr;
  auto* out = static_cast<plat::Pixel*>(bits);
  // Rows of the monochrome mask are padded to 16 bits.
  int maskStride = ((w + 15) / 16) * 2;
  std::vector<unsigned char> mask(std::size_t(maskStride) * std::size_t(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      plat::Pixel p = image.PixelAt(x, y);
      out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = plat::IsOpaque(p) ? p : 0;
      if (!plat::IsOpaque(p)) mask[std::size_t(y) * std::size_t(maskStride) + std::size_t(x / 8)] |= 0x80 >> (x % 8);
    }
  HBITMAP maskBitmap = CreateBitmap(w, h, 1, 1, mask.data());
  ICONINFO info{};
  info.fIcon = isIcon ? TRUE : FALSE;
  info.xHotspot = DWORD(hotX * image.scale);  // the game's pixels to the image's
  info.yHotspot = DWORD(hotY * image.scale);
  info.hbmMask = maskBitmap;
  info.hbmColor = colour;
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(maskBitmap);
  DeleteObject(colour);
  return icon;
}

std::wstring Widen(const std::string& text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (unsigned char c : text) wide.push_back(wchar_t(c));
  return wide;
}

}  // namespace win32
