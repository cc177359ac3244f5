#include "classic/number_text.h"

#include <cstdio>

namespace traseu {

void IntegerText(long long value, int width, char* out) {
  if (width < 0) width = 0;
  // The caller's buffer holds width + 21 characters: 20 for the longest long long and the end.
  std::snprintf(out, static_cast<std::size_t>(width) + 21, "%*lld", width, value);
}

}  // namespace traseu
