/*
 * Reads a sky file whole into lines, checks its header and closing line, and parses what lies
 * between. ReadSkyText comes first, since the record readers count on a last line that is not a
 * record. SkyFields splits a line, the number parsers judge its fields, and ReadSkyPoints moves
 * the caller's index through a run of points. Faults in a file throw Failure; the parsers only
 * return false, leaving the caller to name the line.
 */
#include "sky/sky_text_format.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "base/failure.h"
#include "base/report_text.h"
#include "ephemeris/precession.h"

namespace traseu {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void FailFile(const std::string& kind, const std::string& path,
                           const std::string& what) {
  throw Failure(kind + " " + Quoted(path) + ": " + what);
}

// A real as the files write it: an optional sign, digits, optionally a point and more digits.
bool ParseReal(std::string_view field, double& value) {
  std::size_t start = 0;
  if (!field.empty() && (field[0] == '+' || field[0] == '-')) start = 1;
  // The first test catches both an empty field and a lone sign, before field[start] is read.
  if (start == field.size() || field[start] < '0' || field[start] > '9') return false;
  for (std::size_t i = start; i < field.size(); ++i) {
    const char c = field[i];
    // Keeps out exponents such as "1e5", which from_chars would take.
    if (!(c >= '0' && c <= '9') && c != '.') return false;
  }
  if (field.back() == '.') return false;
  // from_chars takes a minus but no plus.
  const char* first = field.data() + (field[0] == '+' ? 1 : 0);
  const char* last = field.data() + field.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // "1.2.3" passes the character scan, but from_chars stops after "1.2", so end falls short of
  // last and the field is refused.
  return error == std::errc() && end == last;
}

}  // namespace

SkyText ReadSkyText(const std::string& path, const std::string& kind, const char* keyword,
                    bool withEquinox) {
  SkyText text;
  text.path = path;
  text.kind = kind;
  File file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) FailFile(kind, path, std::string("nu se poate deschide: ") + std::strerror(errno));
  std::string bytes;
  char block[65536];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
    // Tested before the append, so the buffer never grows past the limit.
    if (bytes.size() + got > kMaxSkyTextBytes) {
      FailFile(kind, path, "trece de " + std::to_string(kMaxSkyTextBytes / (1024 * 1024)) + " MB");
    }
    bytes.append(block, got);
  }
  if (std::ferror(file.get())) {
    FailFile(kind, path, std::string("eroare la citire: ") + std::strerror(errno));
  }
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool ended = end != std::string::npos;
    if (!ended) end = bytes.size();
    std::size_t stop = end;
    // A CR is cut only when an LF follows it: a file ending in "end\r" keeps the CR and fails the
    // closing check below.
    if (ended && stop > start && bytes[stop - 1] == '\r') --stop;
    text.lines.emplace_back(bytes, start, stop - start);
    // Steps over the LF. When that LF is the file's last byte the loop ends, so no empty line is
    // added after "end".
    start = end + 1;
  }
  if (text.lines.empty()) FailFile(kind, path, "fisierul este gol");

  const std::vector<std::string_view> header = SkyFields(text.lines[0]);
  // SkyFields gives at least one field even for an empty line, so header[0] exists.
  if (header[0] != keyword) {
    FailSkyLine(text, 0, std::string("astept cuvintul \"") + keyword + "\" la inceput");
  }
  if (withEquinox) {
    if (header.size() != 2 || !ParseReal(header[1], text.equinox) ||
        !(text.equinox >= kEarliestEquinox && text.equinox <= kLatestEquinox)) {
      FailSkyLine(
          text, 0,
          std::string("astept \"") + keyword + " AN\", echinoctiul pozitiilor intre 1000 si 3000");
    }
  } else if (header.size() != 1) {
    FailSkyLine(text, 0, std::string("dupa \"") + keyword + "\" nu mai urmeaza nimic");
  }
  // "end" must be the very last line: even an empty line after it fails. Two lines at least also
  // means that size() - 1 is never the header's index.
  if (text.lines.size() < 2 || text.lines.back() != kSkyTextEnd) {
    FailFile(kind, path,
             "se opreste la linia " + std::to_string(text.lines.size()) +
                 " fara \"end\": fisierul este trunchiat");
  }
  return text;
}

void FailSkyLine(const SkyText& text, std::size_t index, const std::string& what) {
  throw Failure(text.kind + " " + Quoted(text.path) + ", linia " + std::to_string(index + 1) +
                ": " + what);
}

// The fields are views into the caller's characters, so the line must outlive them.
std::vector<std::string_view> SkyFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = line.find(' ', start);
    if (blank == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, blank - start));
    start = blank + 1;
  }
}

bool ParseSkyCount(std::string_view field, int& value) {
  // Nine digits reach at most 999999999, which fits a 32-bit int. Refusing a leading 0 also
  // refuses zero itself, so a count is 1 or more.
  if (field.empty() || field.size() > 9 || field[0] == '0') return false;
  for (const char c : field) {
    if (c < '0' || c > '9') return false;
  }
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size();
}

bool ParseSkyPlace(std::string_view line, SkyPlace& place) {
  const std::vector<std::string_view> fields = SkyFields(line);
  if (fields.size() != 2) return false;
  SkyPlace read;
  // ParseReal takes a sign, and "-0" would pass the range test below, so a signed right ascension
  // is refused here.
  if (fields[0].empty() || fields[0][0] == '+' || fields[0][0] == '-') return false;
  if (!ParseReal(fields[0], read.alpha) || !ParseReal(fields[1], read.delta)) return false;
  if (!(read.alpha >= 0 && read.alpha < 24) || !(read.delta >= -90 && read.delta <= 90)) {
    return false;
  }
  place = read;
  return true;
}

void ReadSkyPoints(const SkyText& text, std::size_t& index, int count, const std::string& what,
                   std::vector<SkyPlace>& points) {
  const std::size_t end = text.lines.size() - 1;  // the "end" line
  // index must lie before the "end" line or the subtraction wraps. With 10 lines, end is 9, and a
  // header at index 5 leaves 9 - 5 - 1 = 3 lines for points.
  if (static_cast<std::size_t>(count) > end - index - 1) {
    FailSkyLine(
        text, index,
        what + " anunta " + std::to_string(count) + " puncte, dar fisierul se termina inainte");
  }
  for (int k = 0; k < count; ++k) {
    ++index;
    SkyPlace place;
    if (!ParseSkyPlace(text.lines[index], place)) {
      FailSkyLine(text, index, "astept un punct: ascensia dreapta (ore) si declinatia (grade)");
    }
    points.push_back(place);
  }
}

std::string SkyPlaceText(double alpha, double delta, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, alpha);
  // Tests the printed text, not alpha: 23.9999999 with 6 decimals prints as "24.000000", which
  // ParseSkyPlace would refuse.
  if (std::strtod(text, nullptr) >= 24.0) std::snprintf(text, sizeof text, "%.*f", decimals, 0.0);
  std::string line = text;
  std::snprintf(text, sizeof text, "%+.*f", decimals, delta);
  // A small negative such as -0.0000001 prints as "-0.000000" with 6 decimals; only its sign is
  // changed.
  if (text[0] == '-' && std::strtod(text, nullptr) == 0.0) text[0] = '+';
  return line + " " + text;
}

std::string SkyHeaderText(const char* keyword, double equinox) {
  char year[32];
  // to_chars writes no terminating NUL, so the string below is built from the two pointers.
  const auto [end, error] = std::to_chars(year, year + sizeof year, equinox);
  (void)error;  // 32 characters hold every double
  return std::string(keyword) + " " + std::string(year, end);
}

}  // namespace traseu
