// scripts/run on a stand-in tree: its own copy of the script, a setup that installs nothing, a
// cmake that builds nothing and a "traseu" that writes back the arguments it was started with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace traseu::test {
namespace {

void WriteScript(const std::string& path, const std::string& body) {
  WriteFile(path, "#!/bin/sh\n" + body);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// The project's data folder is the program's unless the command names one of its own.
TEST(RunScript, PassesTheProjectsDataOnlyWhenNoDataFolderIsGiven) {
  const std::string root = MakeTempDir();
  std::filesystem::create_directories(root + "/scripts");
  std::filesystem::create_directories(root + "/build/release");
  std::filesystem::create_directories(root + "/bin");
  std::filesystem::copy_file(std::string(TRASEU_SOURCE_DIR) + "/scripts/run",
                             root + "/scripts/run");
  WriteFile(root + "/scripts/setup", "# nothing to install here\n");
  WriteScript(root + "/bin/cmake", "exit 0\n");
  WriteScript(root + "/build/release/traseu", "printf '%s\\n' \"$@\"\n");
  const char* path = std::getenv("PATH");
  const std::string searchPath = root + "/bin:" + (path != nullptr ? path : "/usr/bin:/bin");

  struct Case {
    std::vector<std::string> args;
    std::string passed;  // one argument a line; @ stands for the tree's own data folder
  };
  const Case cases[] = {
      {{}, "--data\n@\n"},
      {{"--batch", "--pdf", "c.pdf"}, "--data\n@\n--batch\n--pdf\nc.pdf\n"},
      {{"--batch", "--data", "sky2027", "--pdf", "c.pdf"},
       "--batch\n--data\nsky2027\n--pdf\nc.pdf\n"},
      {{"--data=sky2027"}, "--data=sky2027\n"},
      // A file name that only starts like the option is not the option.
      {{"--png", "--data.png"}, "--data\n@\n--png\n--data.png\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv{"env", "PATH=" + searchPath, "bash", root + "/scripts/run"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string expected = c.passed;
    const std::size_t at = expected.find('@');
    if (at != std::string::npos) expected.replace(at, 1, root + "/data");
    SCOPED_TRACE(expected);
    const RunResult run = RunCommand(argv, "");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace traseu::test
