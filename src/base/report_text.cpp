/*
 * Makes foreign text fit for a one-line report by rewriting it byte by byte, without regard to its
 * encoding.
 */
#include "base/report_text.h"

namespace traseu {

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  for (const char ch : text) {
    // Unsigned, since a negative char would fail the shifts below: byte 0xE9 is 233, which indexes
    // kHex at 14 and 9.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\\' || c == '"') {
      shown += '\\';
      shown += ch;
    } else if (c >= 32 && c < 127) {
      shown += ch;
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 15];
    }
  }
  return shown;
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += Escaped(text);
  quoted += '"';
  return quoted;
}

}  // namespace traseu
