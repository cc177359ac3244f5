/*
 * Writes the recorded drawing as an SVG or PDF file through the vector module, which is loaded at
 * run time. Both writers get the module before they start on the output, so a failed load ends the
 * call first. They then describe the record in a VectorDrawing and hand it to the module's
 * function together with the output file.
 */
#include "display/vector_export.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "base/backend_loader.h"
#include "base/output_file.h"
#include "display/canvas.h"
#include "display/font.h"
#include "display/record.h"
#include "display/vector_backend.h"

namespace traseu {

namespace {

constexpr const char* kCannotWrite = "desenul nu poate fi scris in fisierul";

// The vector module, loaded now (cairo comes with it); a Failure naming the file without it.
const VectorBackend& Backend(const char* path) {
  const char* why = nullptr;
  const auto* backend =
      static_cast<const VectorBackend*>(LoadBackend("vector", kVectorBackendVersion, why));
  if (backend == nullptr)
    FailOutput(kCannotWrite, path, std::string("modulul libtraseu_vector.so: ") + why);
  // Relies on FailOutput not returning, as backend would be null here.
  return *backend;
}

// What the module paints: the record and the canvas's size, in the colours asked for.
VectorDrawing Drawing(bool printColours) {
  VectorDrawing drawing{};
  drawing.width = canvas.width;
  drawing.height = canvas.height;
  // The drawing borrows the record's storage, so nothing may be recorded or cleared until the
  // module is done with it. Runs and text go without a length, since each operation's first and
  // count bound them.
  drawing.ops = graphicsRecord.ops.data();
  drawing.opCount = graphicsRecord.ops.size();
  drawing.runs = graphicsRecord.runs.data();
  drawing.text = graphicsRecord.text.data();
  // Operations hold colour numbers only, so one record can be written in either palette.
  for (int c = 0; c < 16; ++c) drawing.rgb[c] = printColours ? PrintPaletteRgb(c) : PaletteRgb(c);
  drawing.forEachTextStroke = ForEachTextStroke;
  return drawing;
}

}  // namespace

void WriteSvg(const char* path, bool printColours) {
  const VectorBackend& backend = Backend(path);
  const VectorDrawing drawing = Drawing(printColours);
  WriteOutputWhole(path, kCannotWrite, [&](OutputFile& file) {
    // The file's address is the closure that the module hands back to WriteToOutputFile with each
    // piece of data.
    return backend.writeSvg(&drawing, WriteToOutputFile, &file);
  });
}

void WritePdf(const char* path, const Paper& paper, bool printColours) {
  const VectorBackend& backend = Backend(path);
  const VectorDrawing drawing = Drawing(printColours);
  WriteOutputWhole(path, kCannotWrite, [&](OutputFile& file) {
    return backend.writePdf(&drawing, WriteToOutputFile, &file, paper.width, paper.height,
                            kPaperMargin);
  });
}

}  // namespace traseu
