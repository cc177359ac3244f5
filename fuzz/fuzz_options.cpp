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
#include "driver/options_table.h"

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

// A file name that is one of the options ("--png", "--png=x") was refused, so none is left in a
// taken command line.
bool LooksLikeAnOption(const std::string& name) {
  return name.rfind("--", 0) == 0 && FindOptionRow(name.substr(0, name.find('='))) != nullptr;
}

// Every value the table gives a range is in it (a Real not given keeps its default).
bool ValuesInTheirRanges(const Options& options) {
  const Options defaults;
  for (const OptionRow& row : OptionTable()) {
    auto inRange = [&row](double value) { return value >= row.least && value <= row.most; };
    switch (row.kind) {
      case OptionKind::CountPair:
        if (!inRange(options.*row.secondWhole)) return false;
        [[fallthrough]];
      case OptionKind::Count:
        if (!inRange(options.*row.whole)) return false;
        break;
      case OptionKind::Real:
        if (options.*row.real != defaults.*row.real && !inRange(options.*row.real)) return false;
        break;
      default:
        break;
    }
  }
  return true;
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
  if (!ValuesInTheirRanges(options)) std::abort();
  for (const OptionRow& row : OptionTable()) {
    if (row.text != nullptr && LooksLikeAnOption(options.*row.text)) std::abort();
  }
  if (options.batch && options.pngPath.empty() && options.svgPath.empty() &&
      options.pdfPath.empty()) {
    std::abort();
  }
  if (!CheckOutputNames(options, error) && !IsReport(error)) std::abort();
  return 0;
}
