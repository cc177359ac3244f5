#pragma once
#include <string>

namespace traseu {

// The data file name joined to the data directory: "name" when dir is empty, else "dir/name"
// (no second slash when dir ends in one).
std::string DataPath(const std::string& dir, const char* name);

}  // namespace traseu
