#include "driver/labels_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/failure.h"
#include "base/output_file.h"
#include "base/report_text.h"

namespace traseu {

namespace {

constexpr int kValues = 26;
constexpr int kShownLength = 20;  // characters of a bad value quoted in the report

bool IsSeparator(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string FileName(const char* path) { return Quoted(path); }

// "x[3]" or "y[3]" for the value at index 0..25.
std::string ValueName(int index) {
  return std::string(index % 2 == 0 ? "x[" : "y[") + std::to_string(index / 2 + 1) + "]";
}

// The value as the report shows it, escaped; a long one ends in "...".
std::string Shown(const std::string& token, bool cut) {
  std::string shown(1, '"');
  shown += Escaped(token);
  if (cut) shown += "...";
  shown += '"';
  return shown;
}

// An optional sign and 1..6 digits within the 16-bit range.
bool ParseValue(const std::string& token, std::int16_t& value) {
  std::size_t at = 0;
  bool negative = false;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
    negative = token[at] == '-';
    ++at;
  }
  if (at == token.size()) return false;
  long n = 0;
  for (; at < token.size(); ++at) {
    if (token[at] < '0' || token[at] > '9') return false;
    n = n * 10 + (token[at] - '0');
    if (n > 32768) return false;
  }
  if (negative) n = -n;
  if (n > 32767) return false;
  value = static_cast<std::int16_t>(n);
  return true;
}

// The bytes of a labels file read so far; past kMaxLabelsFileBytes the file is refused.
struct LabelsInput {
  FILE* file = nullptr;
  const char* path = nullptr;
  long bytes = 0;
};

int NextByte(LabelsInput& in) {
  const int c = std::getc(in.file);
  if (c != EOF && ++in.bytes > kMaxLabelsFileBytes) {
    std::fclose(in.file);
    throw Failure("fisierul de etichete " + FileName(in.path) + " trece de " +
                  std::to_string(kMaxLabelsFileBytes / 1024) +
                  " KB; 26 de corectii incap in citeva sute de octeti");
  }
  return c;
}

// Reads the next run of non-separators into token (at most kShownLength characters kept, cut
// tells whether there were more); false at the end of the file.
bool NextToken(LabelsInput& in, std::string& token, bool& cut) {
  int c;
  do {
    c = NextByte(in);
  } while (c != EOF && IsSeparator(c));
  if (c == EOF) return false;
  token.clear();
  cut = false;
  while (c != EOF && !IsSeparator(c)) {
    if (static_cast<int>(token.size()) < kShownLength) {
      token += static_cast<char>(c);
    } else {
      cut = true;
    }
    c = NextByte(in);
  }
  return true;
}

}  // namespace

void ReadLabelsFile(const char* path, LabelCorrections& corrections) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    throw Failure("fisierul de etichete " + FileName(path) +
                  " nu se poate deschide: " + std::strerror(errno));
  }
  LabelCorrections read;
  std::string token;
  bool cut = false;
  int count = 0;
  std::string problem;
  LabelsInput in{file, path, 0};
  while (problem.empty() && NextToken(in, token, cut)) {
    if (count == kValues) {
      problem = "are mai mult de 26 de valori (x[1] y[1] ... x[13] y[13])";
      break;
    }
    std::int16_t value = 0;
    if (cut || !ParseValue(token, value)) {
      problem = "valoarea " + ValueName(count) + " " + Shown(token, cut) +
                " nu este un numar intreg intre -32768 si 32767";
      break;
    }
    if (count % 2 == 0) {
      read.x[count / 2 + 1] = value;
    } else {
      read.y[count / 2 + 1] = value;
    }
    ++count;
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) throw Failure("fisierul de etichete " + FileName(path) + " nu se poate citi");
  if (problem.empty() && count < kValues) {
    problem =
        "are doar " + std::to_string(count) + " valori; se asteapta 26 (x[1] y[1] ... x[13] y[13])";
  }
  if (!problem.empty()) throw Failure("fisierul de etichete " + FileName(path) + " " + problem);
  corrections = read;
}

void WriteLabelsFile(const char* path, const LabelCorrections& corrections) {
  OutputFile file;
  if (!OpenOutput(path, file)) {
    throw Failure("fisierul de etichete " + FileName(path) +
                  " nu se poate scrie: " + OutputErrorText(file));
  }
  for (int k = 1; k <= 13; ++k) {
    std::fprintf(file.stream, "%d %d\n", corrections.x[k], corrections.y[k]);
  }
  if (!CommitOutput(file)) {
    throw Failure("fisierul de etichete " + FileName(path) +
                  " nu s-a putut scrie: " + OutputErrorText(file));
  }
}

}  // namespace traseu
