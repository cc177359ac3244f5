#pragma once
// A temporary folder that goes away with its owner.
#include <filesystem>
#include <string>
#include <system_error>

#include "support/test_support.h"

namespace traseu::test {

// A fresh empty folder under the system's temporary folder (MakeTempDir), removed with all it
// holds when the object goes, also when an assertion leaves the test early. path is empty when
// the folder could not be made. Not copied: one owner removes it once.
struct TempDir {
  std::string path = MakeTempDir();

  TempDir() = default;
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;  // a folder already gone is no failure of the test
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace traseu::test
