// The console's reading rules on any typed bytes: the input starts with a program of reads (its
// first byte gives how many, 1 to 8, the next bytes which kind each is), repeated until the
// input ends. Every read gives a value of its kind or the one-line report; the end of input is
// always reached, since every read that returns has taken at least one byte.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/failure.h"
#include "base/float48.h"
#include "display/console.h"

using namespace traseu;

namespace {

enum Kind { kInteger, kReal, kText, kSign, kKey, kLine, kKinds };

void ReadOne(int kind) {
  switch (kind) {
    case kInteger:
      ReadInteger("ANUL = ");
      break;
    case kReal: {
      const double value = ReadReal("pasul (1,0.5.0.25,0.125,..) = ");
      double stored = 0;
      // Kept as a 6-byte real: finite and unchanged by storing it again.
      if (!std::isfinite(value) || !RoundToFloat48(value, stored) || stored != value) {
        std::abort();
      }
      break;
    }
    case kText: {
      char answer[kTextAnswerLength + 2];
      answer[kTextAnswerLength + 1] = 'X';  // a guard past the room the reader may use
      ReadText("constelatii ? ( <D>a / <N>u ) ", answer);
      if (answer[kTextAnswerLength + 1] != 'X') std::abort();
      if (std::strlen(answer) > kTextAnswerLength || std::strchr(answer, '\n')) std::abort();
      break;
    }
    case kSign:
      if (ReadSign("delta centru :  semn = ") == '\n') std::abort();
      break;
    case kKey: {
      const int key = ReadKey("ecranul de titlu");
      if (key < 0 || key > 255) std::abort();
      break;
    }
    case kLine:
      DropLine("asteptarea tastei <Enter> dupa desen");
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t reads = 1 + (data[0] & 7);
  if (size < 1 + reads) return 0;
  int kinds[8];
  for (std::size_t i = 0; i < reads; ++i) kinds[i] = data[1 + i] % kKinds;
  const std::uint8_t* typed = data + 1 + reads;
  const std::size_t length = size - 1 - reads;

  static std::FILE* const out = std::fopen("/dev/null", "w");
  // fmemopen refuses an empty buffer; /dev/null is the same empty input.
  std::FILE* in = length > 0 ? fmemopen(const_cast<std::uint8_t*>(typed), length, "r")
                             : std::fopen("/dev/null", "r");
  if (in == nullptr || out == nullptr) std::abort();
  ConsoleUse(in, out);
  try {
    // Each read that returns takes at least one byte, so this ends with the input.
    for (std::size_t n = 0; n <= length; ++n) ReadOne(kinds[n % reads]);
    std::abort();  // more reads returned than there were bytes
  } catch (const Failure& failure) {
    const char* report = failure.what();
    if (report[0] == '\0' || std::strchr(report, '\n') != nullptr) std::abort();
  }
  ConsoleUse(stdin, stdout);
  std::fclose(in);
  return 0;
}
