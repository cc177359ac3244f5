/*
 * Redirects drawing to a scratch canvas by swapping the global target and settings, then swapping
 * them back in the destructor.
 */
#include "display/draw_target.h"

#include <cstddef>

namespace traseu {

DrawTarget drawTarget{&canvas, &graphicsRecord};

void StartScratch(ScratchCanvas& scratch) {
  scratch.canvas.width = canvas.width;
  scratch.canvas.height = canvas.height;
  scratch.canvas.pixels.assign(
      static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height), 0);
  ClearRecord(scratch.record);
  scratch.record.kept = true;
  scratch.state = GraphicsState{};
  scratch.state.open = true;
}

DrawingInto::DrawingInto(ScratchCanvas& scratch)
    : scratch_(scratch),
      before_(drawTarget),
      settingsBefore_(graphicsState),
      switched_(drawTarget.canvas != &scratch.canvas) {
  // Already drawing on this scratch: the live settings are newer than scratch.state, so loading it
  // would undo them.
  if (!switched_) return;
  drawTarget = DrawTarget{&scratch.canvas, &scratch.record};
  graphicsState = scratch.state;
}

DrawingInto::~DrawingInto() {
  if (!switched_) return;
  // Saved first, since the next line overwrites the settings the scratch was left with.
  scratch_.state = graphicsState;
  graphicsState = settingsBefore_;
  drawTarget = before_;
}

}  // namespace traseu
