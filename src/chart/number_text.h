#pragma once

namespace traseu {

// Writes value in width characters, right-aligned with blanks in front; a longer number keeps
// all its digits. out must hold at least 12 characters plus width.
void IntegerText(long long value, int width, char* out);

}  // namespace traseu
