#include "base/backend_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace traseu {

namespace {

// The directory of the running program, with its final '/'; empty when it cannot be read.
void ProgramDirectory(char* dir, std::size_t size) {
  dir[0] = '\0';
  const ssize_t n = ::readlink("/proc/self/exe", dir, size - 1);
  if (n <= 0) return;
  dir[n] = '\0';
  char* slash = std::strrchr(dir, '/');
  if (slash == nullptr) {
    dir[0] = '\0';
    return;
  }
  slash[1] = '\0';
}

}  // namespace

const void* LoadBackend(const char* name, int version, const char*& why) {
  why = "lipseste modulul";
  char programDir[PATH_MAX];
  ProgramDirectory(programDir, sizeof programDir);
  const char* dirs[] = {programDir, TRASEU_BACKEND_DIR "/"};
  for (const char* dir : dirs) {
    if (dir[0] == '\0') continue;
    char path[PATH_MAX + 64];
    std::snprintf(path, sizeof path, "%slibtraseu_%s.so", dir, name);
    if (::access(path, F_OK) != 0) continue;
    void* module = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* reason = ::dlerror();
      why = reason != nullptr ? reason : "modulul nu se poate incarca";
      continue;
    }
    char symbol[96];
    std::snprintf(symbol, sizeof symbol, "traseu_%s_backend", name);
    const void* table = ::dlsym(module, symbol);
    if (table == nullptr || *static_cast<const int*>(table) != version) {
      why = "modulul este de alta versiune";
      continue;
    }
    return table;
  }
  return nullptr;
}

}  // namespace traseu
