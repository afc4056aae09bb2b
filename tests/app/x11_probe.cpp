// A small X11 helper for the window tests: asks a window to close the way a window manager does
// (WM_DELETE_WINDOW), reads a pixel of it, finds where a colour lies in it, or writes it as a PPM picture.
//   x11_probe close <window id>
//   x11_probe pixel <window id> <x> <y>      prints the colour as RRGGBB
//   x11_probe bounds <window id> [RRGGBB]    prints "left top right bottom" of the pixels that are not
//                                            black (or within 40 of the colour in each channel), or "none"
//   x11_probe shot <window id> <file.ppm>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {
int Fail(const char* what) {
  std::fprintf(stderr, "x11_probe: %s\n", what);
  return 2;
}

unsigned long PixelRgb(XImage* image, int x, int y) {
  const unsigned long p = XGetPixel(image, x, y);
  auto channel = [&](unsigned long mask) {
    if (!mask) return 0ul;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    unsigned long v = (p & mask) >> shift, max = mask >> shift;
    return v * 255 / max;
  };
  return channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: close|pixel|shot <window id> ...");
  Display* display = XOpenDisplay(nullptr);
  if (!display) return Fail("no display");
  const Window window = std::strtoul(argv[2], nullptr, 0);

  if (std::strcmp(argv[1], "close") == 0) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
  }

  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return Fail("no such window");
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return Fail("cannot read the window");
  int result = 0;
  if (std::strcmp(argv[1], "pixel") == 0 && argc == 5) {
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    if (x < 0 || y < 0 || x >= attributes.width || y >= attributes.height)
      result = Fail("outside the window");
    else
      std::printf("%06lX\n", PixelRgb(image, x, y));
  } else if (std::strcmp(argv[1], "bounds") == 0 && (argc == 3 || argc == 4)) {
    const bool anyColour = argc == 3;
    const unsigned long want = anyColour ? 0 : std::strtoul(argv[3], nullptr, 16);
    auto near = [&](unsigned long rgb) {
      if (anyColour) return rgb != 0;
      for (int shift : {16, 8, 0}) {
        const long a = long((rgb >> shift) & 0xFF), b = long((want >> shift) & 0xFF);
        if (a - b > 40 || b - a > 40) return false;
      }
      return true;
    };
    int left = attributes.width, top = attributes.height, right = -1, bottom = -1;
    for (int y = 0; y < attributes.height; ++y)
      for (int x = 0; x < attributes.width; ++x)
        if (near(PixelRgb(image, x, y))) {
          if (x < left) left = x;
          if (x > right) right = x;
          if (y < top) top = y;
          if (y > bottom) bottom = y;
        }
    if (right < 0)
      std::printf("none\n");
    else
      std::printf("%d %d %d %d\n", left, top, right, bottom);
  } else if (std::strcmp(argv[1], "shot") == 0 && argc == 4) {
    FILE* file = std::fopen(argv[3], "wb");
    if (!file) {
      result = Fail("cannot write the picture");
    } else {
      std::fprintf(file, "P6\n%d %d\n255\n", attributes.width, attributes.height);
      for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
          const unsigned long rgb = PixelRgb(image, x, y);
          const unsigned char bytes[3] = {static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                                          static_cast<unsigned char>(rgb)};
          std::fwrite(bytes, 1, 3, file);
        }
      std::fclose(file);
    }
  } else {
    result = Fail("unknown command");
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return result;
}
