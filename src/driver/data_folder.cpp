#include "driver/data_folder.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "base/file_identity.h"
#include "driver/options.h"

namespace traseu {

namespace {

// True when dir/saostele.dat is there: a file of any kind, or a link, even a broken one (its
// opening then gives the report).
bool HoldsCatalogue(const std::string& dir) {
  struct stat info {};
  return ::lstat(DataPath(dir, "saostele.dat").c_str(), &info) == 0;
}

}  // namespace

std::string DataFolder(const std::string& given, const std::string& programPath,
                       const std::string& workDir) {
  if (!given.empty()) return given;
  if (HoldsCatalogue(workDir) || programPath.empty()) return "";
  std::error_code error;
  const std::filesystem::path program = std::filesystem::canonical(programPath, error);
  if (error) return "";
  const std::string bin = DirectoryOf(program.string());
  if (LastComponent(bin) != "bin") return "";
  // The install puts the data beside the bin folder: PREFIX/share/traseu.
  const std::string installed =
      (std::filesystem::path(bin) / TRASEU_DATA_SUBDIR).lexically_normal().string();
  return HoldsCatalogue(installed) ? installed : "";
}

}  // namespace traseu
