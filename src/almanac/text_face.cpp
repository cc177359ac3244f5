/*
 * Measures and builds text items through the function table of the almanac module. A face is
 * either opened in its constructor or made empty and filled in by OpenFace, possibly on another
 * thread; the future in the face then makes TextInk and the destructor wait for that thread before
 * they touch the backend or the fonts.
 */
#include "almanac/text_face.h"

#include <dlfcn.h>

#include "almanac/pdf_text_warmer.h"
#include "base/backend_loader.h"
#include "base/failure.h"

namespace traseu::almanac {

const AlmanacBackend& AlmanacModule() {
  const char* why = nullptr;
  const void* table = LoadBackend("almanac", kAlmanacBackendVersion, why);
  if (table == nullptr) {
    throw Failure(std::string("Harta almanah nu se poate desena: modulul libtraseu_almanac.so (") +
                  why + ").");
  }
  return *static_cast<const AlmanacBackend*>(table);
}

void ReadFontConfiguration() {
  void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return;
  using Init = int (*)();
  if (const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit"))) init();
}

// The fonts are opened through backend, so backend must stay declared before fonts in the struct:
// members are initialised in that order.
TextFace::TextFace() : backend(&AlmanacModule()), fonts(backend->openFonts()) {
  if (fonts == nullptr) throw Failure("Harta almanah nu se poate desena: fonturile nu se deschid.");
}

TextFace::~TextFace() {
  // Waits with wait, not get, so that an exception stored by the opening thread is not thrown out
  // of the destructor. A face never filled in has no backend and nothing to close.
  if (ready.valid()) ready.wait();
  if (backend != nullptr) backend->closeFonts(fonts);
}

void OpenFace(TextFace& face) {
  face.backend = &AlmanacModule();
  face.fonts = face.backend->openFonts();
  if (face.fonts == nullptr)
    throw Failure("Harta almanah nu se poate desena: fonturile nu se deschid.");
  // The page sets no bold italic.
  double box[4];
  face.backend->measureText(face.fonts, "0", 6, 0, 0, box);
  face.backend->measureText(face.fonts, "0", 6, 1, 0, box);
  face.backend->measureText(face.fonts, "0", 6, 0, 1, box);
}

// Calls the module directly and drops the boxes. Going through TextInk here could make the thread
// wait for its own end, which is what ready stands for.
void MeasureAhead(const TextFace& face, const std::vector<TextAhead>& texts) {
  double box[4];
  for (const TextAhead& t : texts) {
    face.backend->measureText(face.fonts, t.text.c_str(), t.size,
                              t.weight == TextWeight::Bold ? 1 : 0,
                              t.slant == TextSlant::Italic ? 1 : 0, box);
  }
}

Box TextInk(const TextFace& face, const std::string& text, double size, TextWeight weight,
            TextSlant slant) {
  // get empties the future, so later calls skip the wait.
  if (face.ready.valid()) face.ready.get();
  double box[4] = {0, 0, 0, 0};
  face.backend->measureText(face.fonts, text.c_str(), size, weight == TextWeight::Bold ? 1 : 0,
                            slant == TextSlant::Italic ? 1 : 0, box);
  return {box[0], box[1], box[2], box[3]};
}

PageItem TextItem(const TextFace& face, Layer layer, const std::string& text, double size,
                  TextWeight weight, double x, double baseline, const Colour& colour,
                  TextSlant slant) {
  PageItem item;
  item.kind = PageItem::Kind::Text;
  item.layer = layer;
  item.text = text;
  item.size = size;
  item.weight = weight;
  item.slant = slant;
  item.colour = colour;
  item.origin = {x, baseline};
  const Box ink = TextInk(face, text, size, weight, slant);
  // The ink box is relative to the origin: a baseline at 50 with ink.top at -3 gives a top of 47.
  item.box = {x + ink.left, baseline + ink.top, x + ink.right, baseline + ink.bottom};
  // Posted last, once the origin and box are filled in.
  if (face.warmer != nullptr) face.warmer->Post(item);
  return item;
}

void MoveText(PageItem& item, double dx, double dy) {
  item.origin.x += dx;
  item.origin.y += dy;
  item.box.left += dx;
  item.box.right += dx;
  item.box.top += dy;
  item.box.bottom += dy;
}

}  // namespace traseu::almanac
