#pragma once
#include <string>

namespace traseu {

// The running program's own file, links resolved (the target of /proc/self/exe): an absolute
// path such as "/home/ana/.local/bin/traseu"; empty when it cannot be read.
std::string ProgramPath();

}  // namespace traseu
