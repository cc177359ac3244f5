#include "display/window.h"

#include <SDL.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "display/canvas.h"

namespace traseu {

ChartWindow chartWindow;

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// Writes one pixel value of bytes bytes (1..4) at p, as SDL keeps it on this little-endian host.
void Store(std::uint8_t* p, std::uint32_t value, int bytes) {
  std::memcpy(p, &value, static_cast<std::size_t>(bytes));
}

}  // namespace

void SetWindowWanted(bool wanted) { chartWindow.wanted = wanted; }

void SetWindowTitle(const char* title) {
  std::size_t length = std::strlen(title);
  if (length >= sizeof chartWindow.title) length = sizeof chartWindow.title - 1;
  // Never cut a UTF-8 character in two.
  while (length > 0 && (static_cast<unsigned char>(title[length]) & 0xC0) == 0x80) --length;
  std::memcpy(chartWindow.title, title, length);
  chartWindow.title[length] = '\0';
  if (chartWindow.window != nullptr) SDL_SetWindowTitle(chartWindow.window, chartWindow.title);
}

bool DisplayAvailable() {
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}

int LargestScale(int width, int height, int areaWidth, int areaHeight) {
  if (width < 1 || height < 1) return 1;
  const int across = areaWidth / width;
  const int down = areaHeight / height;
  const int scale = across < down ? across : down;
  return scale < 1 ? 1 : scale;
}

bool OpenWindow() {
  CloseWindow();
  chartWindow.presents = 0;
  if (!chartWindow.wanted || !DisplayAvailable()) return false;
  // Ctrl-C keeps ending the program (and giving the terminal back) as without a window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // On X11 SDL would take a DirectColor visual when there is one, whose colours depend on a
  // colormap of its own; the palette's exact colours need TrueColor. A choice of the user's
  // own stays.
  setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
  // Only the desktop that is there: SDL would fall back to its off-screen driver, a window
  // nobody sees, and try Wayland (and complain) without one. SDL_VIDEODRIVER still decides.
  char drivers[16] = "";
  if (Set("DISPLAY")) std::strcat(drivers, "x11");
  if (Set("WAYLAND_DISPLAY")) std::strcat(drivers, drivers[0] != '\0' ? ",wayland" : "wayland");
  if (drivers[0] != '\0') SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  // The window's own framebuffer, without a renderer behind it: an OpenGL renderer would
  // destroy the window just made and make it anew, so that a window with the chart's title
  // flashes up and vanishes before the real one comes (and the chart needs no GPU).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_Rect area{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      area.w = mode.w;
      area.h = mode.h;
    }
  }
  chartWindow.scale = LargestScale(canvas.width, canvas.height, area.w, area.h);
  // A window side must stay within what the desktop's 16-bit coordinates can take.
  while (chartWindow.scale > 1 &&
         (canvas.width * chartWindow.scale > 32767 || canvas.height * chartWindow.scale > 32767))
    --chartWindow.scale;
  SDL_Window* window = SDL_CreateWindow(chartWindow.title, SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, canvas.width * chartWindow.scale,
                                        canvas.height * chartWindow.scale, SDL_WINDOW_SHOWN);
  if (window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  if (SDL_GetWindowSurface(window) == nullptr) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  chartWindow.window = window;
  chartWindow.operationsSinceCheck = 0;
  PresentCanvas();
  return true;
}

void CloseWindow() {
  if (chartWindow.window == nullptr) return;
  SDL_DestroyWindow(chartWindow.window);
  chartWindow.window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowOpen() { return chartWindow.window != nullptr; }

void PresentCanvas() {
  if (chartWindow.window == nullptr) return;
  chartWindow.lastPresent = SDL_GetTicks64();
  chartWindow.operationsSinceCheck = 0;
  ++chartWindow.presents;
  SDL_Surface* surface = SDL_GetWindowSurface(chartWindow.window);
  if (surface == nullptr) return;
  const int bytes = surface->format->BytesPerPixel;
  if (bytes < 1 || bytes > 4) return;
  std::uint32_t mapped[16];
  for (int c = 0; c < 16; ++c) {
    const std::uint32_t rgb = PaletteRgb(c);
    mapped[c] = SDL_MapRGB(surface->format, static_cast<Uint8>(rgb >> 16),
                           static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  // The window may have been made smaller or larger than asked: draw what fits, black around.
  const int s = chartWindow.scale;
  const int shownWidth = surface->w < canvas.width * s ? surface->w : canvas.width * s;
  const int shownHeight = surface->h < canvas.height * s ? surface->h : canvas.height * s;
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  const auto pitch = static_cast<std::size_t>(surface->pitch);
  const auto rowBytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(bytes);
  for (int y = 0; y < surface->h; ++y) {
    std::uint8_t* row = base + static_cast<std::size_t>(y) * pitch;
    if (y >= shownHeight) {
      std::memset(row, 0, rowBytes);
      continue;
    }
    if (y % s != 0) {
      // The other rows of a block repeat its first row.
      std::memcpy(row, row - pitch, rowBytes);
      continue;
    }
    const std::uint8_t* source = canvas.pixels.data() + static_cast<std::size_t>(y / s) *
                                                            static_cast<std::size_t>(canvas.width);
    std::uint8_t* p = row;
    for (int x = 0; x < shownWidth; ++x, p += bytes) Store(p, mapped[source[x / s]], bytes);
    std::memset(p, 0,
                rowBytes - static_cast<std::size_t>(shownWidth) * static_cast<std::size_t>(bytes));
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(chartWindow.window);
  SDL_PumpEvents();
}

void PresentWhenDue() {
  chartWindow.operationsSinceCheck = 0;
  if (SDL_GetTicks64() - chartWindow.lastPresent >= kPresentInterval) PresentCanvas();
}

WindowEvent PollWindow() {
  if (chartWindow.window == nullptr) return WindowEvent::None;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        return WindowEvent::Closed;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return WindowEvent::Closed;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          PresentCanvas();
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
          return WindowEvent::Enter;
        break;
      default:
        break;
    }
  }
  return WindowEvent::None;
}

}  // namespace traseu
