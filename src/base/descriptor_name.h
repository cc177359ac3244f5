#pragma once
#include <string>

namespace traseu {

// The open descriptor a name stands for, or -1 when it stands for none. /dev/stdin, /dev/stdout
// and /dev/stderr are 0, 1 and 2; /dev/fd/N, /proc/self/fd/N and /proc/thread-self/fd/N are N,
// and so is any name whose symbolic links lead to one of these (a link out.png -> /dev/stdout is
// 1). The name is told by its spelling (its dots and double slashes taken out) and, where /proc
// is mounted, by the folder it lies in, so ../../proc/self/fd/3 is 3 as well. Whether N is open
// is not asked: the caller finds that out when it uses it.
int DescriptorOfName(const std::string& path);

}  // namespace traseu
