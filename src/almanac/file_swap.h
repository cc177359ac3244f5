#pragma once
#include <string>

namespace traseu::almanac {

// A file is written whole or not at all: first under TemporaryName(path) beside it, then
// SwapIn renames it over path (throwing Failure, the temporary removed, when it cannot).
std::string TemporaryName(const char* path);
void SwapIn(const std::string& temporary, const char* path);

}  // namespace traseu::almanac
