#include "driver/label_window.h"

#include <cstring>

#include "classic/current_point.h"
#include "display/enter_wait.h"
#include "display/graphics.h"
#include "display/window.h"
#include "driver/label_editing.h"

namespace traseu {

const char kWaitHint[] =
    "traseu: harta e gata. Enter: gata, apoi c pentru corecturi, Esc pentru iesire\n";
const char kWindowWaitHint[] =
    "traseu: harta e gata. Enter (in fereastra sau aici): gata, apoi c pentru corecturi, Esc "
    "pentru iesire\n"
    "traseu: in fereastra etichetele se muta trase cu mouse-ul, sau alese cu Tab (Shift+Tab "
    "inapoi) si mutate cu sagetile (cu Shift cite 10 pixeli); Esc pune inapoi locurile de la "
    "inceput\n";

void NoteWaitHint(bool window, FILE* out) {
  std::fputs(window ? kWindowWaitHint : kWaitHint, out);
  std::fflush(out);
}

namespace {

struct MovingLabels {
  ChartSettings* settings = nullptr;
  const DataFiles* files = nullptr;
  LabelEditing editing;
  char base[sizeof chartWindow.title] = {};  // the window's title before the wait
};

void ShowLabelTitle(const MovingLabels& m) {
  char title[sizeof chartWindow.title];
  LabelEditingTitle(m.editing, m.settings->corrections, m.base, title, sizeof title);
  SetWindowTitle(title);
}

// The window keeps its picture while it lives, also when the pass fails.
struct HeldWindow {
  HeldWindow() { HoldWindow(true); }
  ~HeldWindow() { HoldWindow(false); }
  HeldWindow(const HeldWindow&) = delete;
  HeldWindow& operator=(const HeldWindow&) = delete;
};

bool TakeInput(const WindowInput& input, void* context) {
  MovingLabels& m = *static_cast<MovingLabels*>(context);
  const unsigned done = TakeLabelInput(m.editing, input, m.settings->corrections);
  if ((done & kLabelMoved) != 0) return true;  // the title follows the drawing
  // A new selection alone needs no drawing: the title shows it now.
  if ((done & kLabelSelected) != 0) ShowLabelTitle(m);
  return false;
}

// The pass again from its start, as after InitGraph, in the open window.
void Redraw(void* context) {
  MovingLabels& m = *static_cast<MovingLabels*>(context);
  {
    const HeldWindow held;
    RestartGraph();
    MoveTo(-10, -10);
    ResetCurrentPoint();
    DrawPass(*m.settings, *m.files);
  }
  PresentCanvas();
  ShowLabelTitle(m);
}

}  // namespace

bool WaitMovingLabels(ChartSettings& settings, const DataFiles& files, const char* where) {
  if (!WindowOpen()) {
    WaitForEnter(where);
    return false;
  }
  MovingLabels m;
  m.settings = &settings;
  m.files = &files;
  StartLabelEditing(settings, chartWindow.scale, m.editing);
  std::memcpy(m.base, chartWindow.title, sizeof m.base);
  WaitHandler handler;
  handler.take = TakeInput;
  handler.redraw = Redraw;
  handler.context = &m;
  WaitForEnter(where, &handler);
  SetWindowTitle(m.base);
  return !SameCorrections(settings.corrections, m.editing.opened);
}

}  // namespace traseu
