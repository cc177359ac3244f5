#include "base/backend_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/file_identity.h"
#include "base/program_path.h"

namespace traseu {

namespace {

// True when dir (ending in '/', links resolved) is the build's module directory or a folder
// inside it: a program of the build (the tests), never an installed one.
bool InsideBuild(const std::string& dir) {
  std::error_code error;
  const std::string build =
      std::filesystem::weakly_canonical(TRASEU_BACKEND_DIR, error).string() + "/";
  return !error && dir.compare(0, build.size(), build) == 0;
}

}  // namespace

const void* LoadBackend(const char* name, int version, const char*& why) {
  why = "lipseste modulul";
  const std::string program = ProgramPath();
  const std::string programDir = program.empty() ? "" : DirectoryOf(program) + "/";
  // Beside the program (the build tree), in the installed module folder next to its bin folder,
  // and for the tests, whose programs sit in folders of the build, the build's module directory.
  const std::string installed = programDir.empty()
                                    ? ""
                                    : std::filesystem::path(programDir + TRASEU_MODULE_SUBDIR "/")
                                          .lexically_normal()
                                          .string();
  const std::string dirs[] = {programDir, installed,
                              InsideBuild(programDir) ? TRASEU_BACKEND_DIR "/" : ""};
  for (const std::string& dir : dirs) {
    if (dir.empty()) continue;
    char path[PATH_MAX + 64];
    std::snprintf(path, sizeof path, "%slibtraseu_%s.so", dir.c_str(), name);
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
