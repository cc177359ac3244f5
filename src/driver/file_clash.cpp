#include "driver/file_clash.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "base/file_identity.h"
#include "base/report_text.h"

namespace traseu {

namespace {

// A file of the run, as a report names it.
struct NamedFile {
  std::string what;  // "catalogul de stele", "--png"
  std::string path;  // as given; empty for standard input
  FileIdentity identity;
};

std::string Shown(const NamedFile& file) {
  if (file.path.empty()) return file.what;
  return file.what + " " + Quoted(file.path);
}

void AddIfGiven(std::vector<NamedFile>& files, const char* what, const std::string& path) {
  if (path.empty()) return;
  files.push_back({what, path, IdentityOf(path)});
}

// True when path names a directory (links followed): no file can be written there.
bool IsDirectory(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Standard output as --events - writes it, unless it is /dev/null, which loses nothing to a
// second writer: an unknown identity then, which is the same as no file.
FileIdentity StandardOutput() {
  const FileIdentity out = IdentityOfDescriptor(STDOUT_FILENO);
  if (SameFile(out, IdentityOf("/dev/null"))) return FileIdentity{};
  return out;
}

}  // namespace

bool CheckOutputNames(const Options& options, std::string& error) {
  std::vector<NamedFile> inputs;
  AddIfGiven(inputs, "catalogul de stele", DataPath(options.dataDir, "saostele.dat"));
  AddIfGiven(inputs, "fisierul de figuri", DataPath(options.dataDir, "constm.dat"));
  AddIfGiven(inputs, "fisierul de figuri", DataPath(options.dataDir, "const.dat"));
  if (options.style == ChartStyle::Almanac) {
    AddIfGiven(inputs, "fisierul de nume de stele", DataPath(options.dataDir, "starnames.txt"));
    AddIfGiven(inputs, "fisierul de granite", DataPath(options.dataDir, "boundaries.txt"));
    AddIfGiven(inputs, "fisierul Caii Lactee", DataPath(options.dataDir, "milkyway.txt"));
  }
  AddIfGiven(inputs, "fisierul de etichete --labels", options.labelsPath);
  struct stat in {};
  if (fstat(STDIN_FILENO, &in) == 0 && S_ISREG(in.st_mode)) {
    inputs.push_back(
        {"intrarea standard (fisierul cu raspunsuri)", "", IdentityOfDescriptor(STDIN_FILENO)});
  }
  std::vector<NamedFile> outputs;
  AddIfGiven(outputs, "--png", options.pngPath);
  AddIfGiven(outputs, "--svg", options.svgPath);
  AddIfGiven(outputs, "--pdf", options.pdfPath);
  AddIfGiven(outputs, "--save-labels", options.saveLabelsPath);
  const bool eventsToStandardOutput = options.eventsPath == kStandardOutputName;
  if (!eventsToStandardOutput) AddIfGiven(outputs, "--events", options.eventsPath);
  for (std::size_t o = 0; o < outputs.size(); ++o) {
    const NamedFile& output = outputs[o];
    if (IsDirectory(output.path)) {
      error = "fisierul de iesire " + Shown(output) + " este un director; alegeti alt nume";
      return false;
    }
    if (eventsToStandardOutput && SameFile(output.identity, StandardOutput())) {
      error = "fisierul de iesire " + Shown(output) +
              " este iesirea standard, pe care scrie --events -; alegeti alt nume";
      return false;
    }
    // A device or a pipe is written in place and replaces nothing: /dev/null may take them all.
    if (output.identity.exists && !output.identity.regular) continue;
    for (const NamedFile& input : inputs) {
      // Only an input that exists can be destroyed.
      if (!input.identity.exists || !SameFile(output.identity, input.identity)) continue;
      if (output.what == "--save-labels" && input.what == "fisierul de etichete --labels") {
        continue;  // read first, saved back after a change
      }
      error = "fisierul de iesire " + Shown(output) + " este chiar " + Shown(input) +
              ", pe care programul il citeste; alegeti alt nume";
      return false;
    }
    for (std::size_t earlier = 0; earlier < o; ++earlier) {
      if (!SameFile(output.identity, outputs[earlier].identity)) continue;
      error = "fisierele de iesire " + Shown(outputs[earlier]) + " si " + Shown(output) +
              " sint acelasi fisier; unul l-ar pierde pe celalalt";
      return false;
    }
  }
  return true;
}

}  // namespace traseu
