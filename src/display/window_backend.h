#pragma once
#include <cstdint>

struct SDL_Window;

namespace traseu {

// The window module's entry points (libtraseu_window.so, SDL2): everything of the window that
// calls SDL. The core (window.cpp) decides when a window is wanted, its scale and its title;
// the module only does what SDL does.
constexpr int kWindowBackendVersion = 2;

// What PollEvent found.
enum WindowBackendEvent : int {
  kNoMoreEvents = 0,
  kEnterKey = 1,  // the main Enter key or the keypad's
  kWindowClosed = 2,
  kWindowExposed = 3,  // uncovered or resized: the canvas is to be shown again
  kOtherEvent = 4,
  kEscapeKey = 5,
  kTabKey = 6,
  kLeftKey = 7,  // the arrow keys, the main ones or the keypad's
  kRightKey = 8,
  kUpKey = 9,
  kDownKey = 10,
  kButtonDown = 11,     // the left mouse button pressed at (x, y)
  kButtonUp = 12,       // and released
  kPointerMotion = 13,  // the pointer moved to (x, y), held tells whether the left button is down
};

// What comes with an event: the pointer's place in window pixels (button and motion events;
// outside the window, even negative, while the button is held), whether a Shift key was down
// (keys), whether the left button is held (motion).
struct WindowBackendInput {
  int x;
  int y;
  bool shift;
  bool held;
};

extern "C" {
struct WindowBackend {
  int version;
  // Starts SDL's video for the desktop that is there (x11 when DISPLAY is set, wayland when
  // WAYLAND_DISPLAY is; SDL_VIDEODRIVER still decides) and gives the desktop's usable area in
  // pixels (0, 0 when unknown); false, with nothing started, when the video cannot start.
  bool (*start)(int* areaWidth, int* areaHeight);
  // Ends what start started.
  void (*stop)();
  // A shown window of width by height pixels, centred, with its framebuffer; nullptr when none.
  SDL_Window* (*create)(const char* title, int width, int height);
  void (*destroy)(SDL_Window* window);
  void (*setTitle)(SDL_Window* window, const char* title);
  // Shows the canvas (width by height palette indices, a byte each) with each pixel a scale by
  // scale block in the colours rgb[0..15] (0xRRGGBB), black around, and lets events in.
  void (*present)(SDL_Window* window, const std::uint8_t* pixels, int width, int height, int scale,
                  const std::uint32_t* rgb);
  // Milliseconds since the video started.
  std::uint64_t (*ticks)();
  // Takes the next pending event of the window, filling input for the events that carry it.
  int (*pollEvent)(SDL_Window* window, WindowBackendInput* input);
};
}

}  // namespace traseu
