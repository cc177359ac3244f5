#pragma once
#include <string>

namespace traseu {

// The folder a run reads its data files from, chosen once at start-up, so that every pass
// opens the same files (a file gone by a later pass is that file's error report, never a quiet
// switch to another folder):
//   - given, the --data folder, when one was given;
//   - else "" (the working directory, workDir; "" there means the current one) when it holds a
//     saostele.dat, whatever kind of file or however unreadable it is;
//   - else the installed data, PREFIX/share/traseu, when programPath (the running program,
//     links resolved) is PREFIX/bin/NAME and that folder holds a saostele.dat;
//   - else "": a program of the build tree reads the working directory, as it always has.
std::string DataFolder(const std::string& given, const std::string& programPath,
                       const std::string& workDir);

}  // namespace traseu
