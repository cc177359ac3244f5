/*
 * Turns UTF-8 catalogue text into short ASCII names and star designations. Text is decoded one
 * code point at a time and mapped through two letter tables; the designation builder folds its
 * input the same way, so its Bayer check can compare against the very table the folding wrote
 * from. Shortening counts and cuts bytes, so it expects text that is already folded. The functions
 * share nothing but the constant tables and can be called in any order.
 */
#include "names.h"

#include <cctype>
#include <cstdint>
#include <sstream>
#include <vector>

namespace traseu::data {

namespace {

// Decodes the UTF-8 character at text[i] and moves i past it; a malformed byte reads as itself.
std::uint32_t NextCodePoint(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char first = byte(i);
  int extra = 0;
  std::uint32_t code = first;
  if (first >= 0xF0) {
    extra = 3;
    code = first & 0x07;
  } else if (first >= 0xE0) {
    extra = 2;
    code = first & 0x0F;
  } else if (first >= 0xC0) {
    extra = 1;
    code = first & 0x1F;
  }
  // The last continuation byte sits at i + extra, so that index must exist before the loop below
  // reads it.
  if (extra > 0 && i + extra >= text.size()) {  // cut short at the end
    ++i;
    return first;
  }
  for (int k = 1; k <= extra; ++k) {
    // Only the lead byte is consumed here, so the byte that broke the sequence is decoded afresh
    // and may start a character of its own.
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return first;
    }
    // Each continuation byte adds six low bits: C3 B6 starts as 3 and becomes 3 * 64 + 54 = 246,
    // which is U+00F6.
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  i += 1 + extra;
  return code;
}

// Latin-1 letters U+00C0..U+00FF without their accents; "" where there is no plain letter.
const char* const kLatin1Letters[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "",  "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "y"};

// The Greek small letters U+03B1..U+03C9 as star designations abbreviate them (U+03C2, the
// final sigma, as sigma).
const char* const kGreekLetters[25] = {
    "alf", "bet", "gam", "del", "eps", "zet", "eta", "tet", "iot", "kap", "lam", "mu", "nu",
    "ksi", "omi", "pi",  "rho", "sig", "sig", "tau", "ups", "phi", "chi", "psi", "ome"};

}  // namespace

std::string FoldToAscii(const std::string& utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::uint32_t c = NextCodePoint(utf8, i);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c >= 0xC0 && c <= 0xFF) {
      // The range tested above must match the table's 64 entries: U+00F6 takes entry 54, "o". An
      // empty entry drops the character.
      out += kLatin1Letters[c - 0xC0];
    } else if (c >= 0x3B1 && c <= 0x3C9) {
      out += kGreekLetters[c - 0x3B1];
    } else if (c == 0xA0 || c == 0x2009 || c == 0x202F || (c >= 0x2000 && c <= 0x200A)) {
      out += ' ';
    }
  }
  return out;
}

std::string ShortenName(const std::string& name, int maxLength) {
  const auto limit = static_cast<std::size_t>(maxLength);
  if (name.size() <= limit) return name;
  std::vector<std::string> words;
  std::istringstream in(name);
  for (std::string word; in >> word;) words.push_back(word);
  const auto join = [&] {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
  };
  const auto cut = [](std::string& word, std::size_t letters) {
    // A word of letters + 1 characters stays whole, since the added point would use up what the
    // cut saves.
    if (word.size() > letters + 1) word = word.substr(0, letters) + ".";
  };
  for (std::size_t k = 1; k < words.size(); ++k) cut(words[k], 5);
  std::string text = join();
  if (text.size() > limit && !words.empty()) {
    cut(words[0], 6);
    text = join();
  }
  if (text.size() > limit) text.resize(limit);
  return text;
}

namespace {

// A Bayer letter as folded: one Greek abbreviation or one Latin letter, then its digits.
bool IsBayerLetter(const std::string& folded) {
  std::size_t letters = 0;
  while (letters < folded.size() && std::isalpha(static_cast<unsigned char>(folded[letters]))) {
    ++letters;
  }
  for (std::size_t i = letters; i < folded.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(folded[i]))) return false;
  }
  if (letters == 1) return true;
  for (const char* greek : kGreekLetters) {
    // With no leading letters, as in "61" or an empty text, no abbreviation matches and the result
    // is false.
    if (folded.compare(0, letters, greek) == 0 && std::string(greek).size() == letters) return true;
  }
  return false;
}

}  // namespace

std::string StarDesignation(const std::string& bayer, const std::string& flamsteed,
                            const std::string& constellation) {
  const std::string folded = FoldToAscii(bayer);
  std::string letter = IsBayerLetter(folded) ? folded : FoldToAscii(flamsteed);
  if (letter.empty()) return "";
  const std::string text = constellation.empty() ? letter : letter + " " + constellation;
  // "alf2 Cen" fills the 8 characters exactly; "alf12 Cen" would need 9, so the constellation is
  // given up and "alf12" remains.
  return text.size() <= 8 ? text : letter.substr(0, 8);
}

std::string DigitsOf(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

}  // namespace traseu::data
