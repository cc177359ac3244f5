#include "driver/options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "almanac/page.h"
#include "almanac/png_limit.h"
#include "base/report_text.h"
#include "driver/options_table.h"

namespace traseu {

namespace {

// True when text is one of the options, "--png" or "--png=x": a slip where a file name was due.
bool IsOptionText(const std::string& text) {
  if (text.rfind("--", 0) != 0) return false;
  return FindOptionRow(text.substr(0, text.find('='))) != nullptr;
}

// A whole number of least..most written as digits only, into value; false otherwise.
bool ParseWhole(const char* text, const char* end, double least, double most, int& value) {
  if (text == end) return false;
  long n = 0;
  for (const char* p = text; p != end; ++p) {
    if (*p < '0' || *p > '9') return false;
    n = n * 10 + (*p - '0');
    if (n > most) return false;
  }
  if (n < least) return false;
  value = static_cast<int>(n);
  return true;
}

// "AxB", both whole numbers of least..most. The first is stored even when the second is wrong.
bool ParseWholePair(const char* text, double least, double most, int& first, int& second) {
  const char* cross = std::strchr(text, 'x');
  if (cross == nullptr) return false;
  return ParseWhole(text, cross, least, most, first) &&
         ParseWhole(cross + 1, cross + std::strlen(cross), least, most, second);
}

// A number of least..most written as a decimal number, a fraction and an exponent allowed
// ("2027", "2027.5", "2.0e3"), nothing before or after it; not "nan", "inf" nor hex.
bool ParseReal(const std::string& text, double least, double most, double& value) {
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(number)) return false;
  if (number < least || number > most) return false;
  value = number;
  return true;
}

// The words of a Choice row as a report lists them: "a sau b", "a, b sau c".
std::string ListedChoices(const OptionRow& row) {
  std::string list;
  for (std::size_t i = 0; i < row.choices.size(); ++i) {
    if (i > 0) list += i + 1 == row.choices.size() ? " sau " : ", ";
    list += row.choices[i].word;
  }
  return list;
}

// Stores value as row says; false with the report in error for a value the row refuses.
bool TakeValue(const OptionRow& row, const std::string& value, Options& options,
               std::string& error) {
  bool taken = false;
  switch (row.kind) {
    case OptionKind::Flag:
      options.*row.flag = true;
      return true;
    case OptionKind::Directory:
      options.*row.text = value;
      return true;
    case OptionKind::FileName:
      if (value.empty()) {
        error = std::string("optiunea ") + row.name + " cere un nume de fisier";
        return false;
      }
      options.*row.text = value;
      return true;
    case OptionKind::Count:
      taken = ParseWhole(value.c_str(), value.c_str() + value.size(), row.least, row.most,
                         options.*row.whole);
      break;
    case OptionKind::CountPair:
      taken = ParseWholePair(value.c_str(), row.least, row.most, options.*row.whole,
                             options.*row.secondWhole);
      break;
    case OptionKind::Real:
      taken = ParseReal(value, row.least, row.most, options.*row.real);
      break;
    case OptionKind::Choice:
      for (const OptionChoice& choice : row.choices) {
        if (value == choice.word) {
          choice.choose(options);
          return true;
        }
      }
      break;
    case OptionKind::Named:
      taken = row.parse(value.c_str(), options);
      break;
  }
  if (taken) return true;
  error = std::string(row.wrong) + " " + Quoted(value);
  if (row.reportNamesOption) error += std::string(" la ") + row.name;
  error += ": se asteapta ";
  error += row.kind == OptionKind::Choice ? ListedChoices(row) : std::string(row.expected);
  return false;
}

// True when the option of row holds a value in options: a Flag set, a file name not empty.
bool IsGiven(const OptionRow& row, const Options& options) {
  if (row.kind == OptionKind::Flag) return options.*row.flag;
  return !(options.*row.text).empty();
}

// --overview: an almanac page of its own, without a field or date labels to choose.
bool CheckOverview(const Options& options, std::string& error) {
  if (options.style != ChartStyle::Almanac) {
    error = "optiunea --overview cere --style almanac";
    return false;
  }
  for (const char* other :
       {"--auto-field", "--labels", "--save-labels", "--auto-labels", "--track-dots"}) {
    if (IsGiven(*FindOptionRow(other), options)) {
      error = std::string("optiunea --overview nu se foloseste cu ") + other +
              ": harta planetelor este in benzi, fara etichete de data";
      return false;
    }
  }
  return true;
}

// A millimetre length for a report, to a tenth: "297", "215.9".
std::string Millimetres(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", mm);
  std::string written = text;
  if (written.size() > 2 && written.compare(written.size() - 2, 2, ".0") == 0)
    written.resize(written.size() - 2);
  return written;
}

// --dpi in the almanac style: no more than the paper's PNG may take (almanac/png_limit.h).
// The classic style's files do not look at it.
bool CheckResolution(const Options& options, std::string& error) {
  if (options.style != ChartStyle::Almanac) return true;
  const double width = options.paper.width * almanac::kMmPerPoint;
  const double height = options.paper.height * almanac::kMmPerPoint;
  const int most = almanac::MostPngDpi(width, height);
  if (options.dpi <= most) return true;
  error = "rezolutie prea mare \"" + std::to_string(options.dpi) + "\" la --dpi: pe hirtia de " +
          Millimetres(width) + "x" + Millimetres(height) + " mm se asteapta cel mult " +
          std::to_string(most) + " (PNG-ul are cel mult " +
          std::to_string(std::lround(almanac::kMostPngPixels / 1e6)) + " de milioane de pixeli)";
  return false;
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
  const std::span<const OptionRow> table = OptionTable();
  // The file-name options met so far and their names, to refuse a second one.
  std::vector<bool> seen(table.size());
  std::vector<std::string> namesGiven(table.size());
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    std::string value;
    bool hasValue = false;
    const std::size_t equals = name.find('=');
    if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      hasValue = true;
    }
    const OptionRow* row = FindOptionRow(name);
    const bool takesValue = row != nullptr && row->kind != OptionKind::Flag;
    if (takesValue && !hasValue) {
      if (i + 1 >= argc) {
        error = "optiunea " + name + " cere o valoare";
        return false;
      }
      value = argv[++i];
      hasValue = true;
    }
    if (!takesValue && hasValue) {
      error = "optiunea " + Escaped(name) + " nu primeste o valoare";
      return false;
    }
    if (row == nullptr) {
      error = name.rfind("-", 0) == 0 ? "optiune necunoscuta " + Escaped(name)
                                      : "argument neasteptat " + Quoted(name);
      return false;
    }
    if (row->kind == OptionKind::Directory || row->kind == OptionKind::FileName) {
      if (IsOptionText(value)) {
        error = "optiunea " + name + " cere un nume de fisier, nu optiunea " + Quoted(value) +
                " (un fisier cu un asemenea nume se scrie ./" + Escaped(value) + ")";
        return false;
      }
      const auto at = static_cast<std::size_t>(row - table.data());
      if (seen[at]) {
        error = "optiunea " + name + " este data de doua ori: " + Quoted(namesGiven[at]) + " si " +
                Quoted(value);
        return false;
      }
      seen[at] = true;
      namesGiven[at] = value;
    }
    if (!TakeValue(*row, value, options, error)) return false;
  }
  if (options.batch && options.pngPath.empty() && options.svgPath.empty() &&
      options.pdfPath.empty()) {
    error = "optiunea --batch cere un fisier de scris: --png, --svg sau --pdf";
    return false;
  }
  if (options.eventsPath == kStandardOutputName && options.autoField) {
    error =
        "optiunile --events - si --auto-field nu se pot folosi impreuna: amindoua scriu pe "
        "iesirea standard";
    return false;
  }
  if (options.overview && !CheckOverview(options, error)) return false;
  if (!CheckResolution(options, error)) return false;
  for (const OptionRow& row : table) {
    if (row.excludes == nullptr) continue;
    const OptionRow& other = *FindOptionRow(row.excludes);
    if (IsGiven(row, options) && IsGiven(other, options)) {
      error =
          std::string("optiunile ") + row.name + " si " + other.name + " nu se pot folosi impreuna";
      return false;
    }
  }
  return true;
}

}  // namespace traseu
