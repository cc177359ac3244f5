// The window module (libtraseu_window.so): the SDL2 side of the chart's window, loaded only when
// a window is opened.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "display/window_backend.h"

namespace traseu {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// Writes one pixel value of bytes bytes (1..4) at p, as SDL keeps it on this little-endian host.
void Store(std::uint8_t* p, std::uint32_t value, int bytes) {
  std::memcpy(p, &value, static_cast<std::size_t>(bytes));
}

bool Start(int* areaWidth, int* areaHeight) {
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
  *areaWidth = area.w;
  *areaHeight = area.h;
  return true;
}

void Stop() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SDL_Window* Create(const char* title, int width, int height) {
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_SHOWN);
  if (window == nullptr) return nullptr;
  if (SDL_GetWindowSurface(window) == nullptr) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return window;
}

void Destroy(SDL_Window* window) { SDL_DestroyWindow(window); }

void SetTitle(SDL_Window* window, const char* title) { SDL_SetWindowTitle(window, title); }

void Present(SDL_Window* window, const std::uint8_t* pixels, int width, int height, int scale,
             const std::uint32_t* rgb) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  const int bytes = surface->format->BytesPerPixel;
  if (bytes < 1 || bytes > 4) return;
  std::uint32_t mapped[16];
  for (int c = 0; c < 16; ++c) {
    mapped[c] = SDL_MapRGB(surface->format, static_cast<Uint8>(rgb[c] >> 16),
                           static_cast<Uint8>(rgb[c] >> 8), static_cast<Uint8>(rgb[c]));
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  // The window may have been made smaller or larger than asked: draw what fits, black around.
  const int s = scale;
  const int shownWidth = surface->w < width * s ? surface->w : width * s;
  const int shownHeight = surface->h < height * s ? surface->h : height * s;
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
    const std::uint8_t* source =
        pixels + static_cast<std::size_t>(y / s) * static_cast<std::size_t>(width);
    std::uint8_t* p = row;
    for (int x = 0; x < shownWidth; ++x, p += bytes) Store(p, mapped[source[x / s] & 15], bytes);
    std::memset(p, 0,
                rowBytes - static_cast<std::size_t>(shownWidth) * static_cast<std::size_t>(bytes));
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window);
  SDL_PumpEvents();
}

std::uint64_t Ticks() { return SDL_GetTicks64(); }

// The event code of a key, kOtherEvent for keys the window does not use.
int KeyEvent(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return kEnterKey;
    case SDLK_ESCAPE:
      return kEscapeKey;
    case SDLK_TAB:
      return kTabKey;
    case SDLK_LEFT:
    case SDLK_KP_4:
      return kLeftKey;
    case SDLK_RIGHT:
    case SDLK_KP_6:
      return kRightKey;
    case SDLK_UP:
    case SDLK_KP_8:
      return kUpKey;
    case SDLK_DOWN:
    case SDLK_KP_2:
      return kDownKey;
    default:
      return kOtherEvent;
  }
}

int PollEvent(SDL_Window*, WindowBackendInput* input) {
  SDL_Event event;
  if (SDL_PollEvent(&event) == 0) return kNoMoreEvents;
  *input = WindowBackendInput{0, 0, false, false};
  switch (event.type) {
    case SDL_QUIT:
      return kWindowClosed;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return kWindowClosed;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        return kWindowExposed;
      return kOtherEvent;
    case SDL_KEYDOWN:
      input->shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
      return KeyEvent(event.key.keysym.sym);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return kOtherEvent;
      input->x = event.button.x;
      input->y = event.button.y;
      return event.type == SDL_MOUSEBUTTONDOWN ? kButtonDown : kButtonUp;
    case SDL_MOUSEMOTION:
      input->x = event.motion.x;
      input->y = event.motion.y;
      input->held = (event.motion.state & SDL_BUTTON_LMASK) != 0;
      return kPointerMotion;
    default:
      return kOtherEvent;
  }
}

}  // namespace
}  // namespace traseu

extern "C" {
// The table the core looks up by name.
__attribute__((visibility("default"))) extern const traseu::WindowBackend traseu_window_backend;
const traseu::WindowBackend traseu_window_backend = {
    traseu::kWindowBackendVersion,
    traseu::Start,
    traseu::Stop,
    traseu::Create,
    traseu::Destroy,
    traseu::SetTitle,
    traseu::Present,
    traseu::Ticks,
    traseu::PollEvent,
};
}
