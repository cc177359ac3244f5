// The options parser on any command line: the input is the arguments, each ended by a NUL byte
// (a last one without it counts too), at most 64. Every command line is taken, with values in
// their ranges, or refused with a one-line report of printable ASCII; the same holds for the
// check of the outputs' names against the inputs that follows it in main.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/file_clash.h"
#include "driver/options.h"

using namespace traseu;

namespace {

constexpr std::size_t kMaxArguments = 64;

bool IsReport(const std::string& report) {
  if (report.empty()) return false;
  for (const char c : report) {
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) return false;
  }
  return true;
}

// A file name that is one of the options was refused, so none is left in a taken command line.
bool LooksLikeAnOption(const std::string& name) {
  for (const char* option : {"--png", "--svg", "--pdf", "--labels", "--save-labels", "--data",
                             "--batch", "--auto-labels", "--help", "--version", "--size"}) {
    if (name == option) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments{"traseu"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (!current.empty()) arguments.push_back(current);
  if (arguments.size() > kMaxArguments) return -1;
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());

  Options options;
  std::string error;
  if (!ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) {
    if (!IsReport(error)) std::abort();
    return 0;
  }
  if (options.width < 1 || options.width > kMaxCanvasSide || options.height < 1 ||
      options.height > kMaxCanvasSide || options.pngScale < 1 || options.pngScale > kMaxPngScale) {
    std::abort();
  }
  for (const std::string* name : {&options.pngPath, &options.svgPath, &options.pdfPath,
                                  &options.labelsPath, &options.saveLabelsPath, &options.dataDir}) {
    if (LooksLikeAnOption(*name)) std::abort();
  }
  if (options.batch && options.pngPath.empty() && options.svgPath.empty() &&
      options.pdfPath.empty()) {
    std::abort();
  }
  if (!CheckOutputNames(options, error) && !IsReport(error)) std::abort();
  return 0;
}
