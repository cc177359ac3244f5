// scripts/run on a stand-in tree: its own copy of the script, a setup that installs nothing, a
// cmake that builds nothing and a "traseu" that writes back the arguments it was started with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "tools/script_tree.h"

namespace traseu::test {
namespace {

const std::vector<std::string> kScripts = {"run", "build-release"};

// A tree whose cmake says what cmake says (on stdout and stderr) and ends with status.
ScriptTree RunTree(int status) {
  ScriptTree tree = MakeScriptTree(
      kScripts, "echo '-- Configuring done'\necho 'CMake Warning: noise' >&2\nexit " +
                    std::to_string(status) + "\n");
  std::filesystem::create_directories(tree.root + "/build/release");
  WriteScript(tree.root + "/build/release/traseu", "printf '%s\\n' \"$@\"\n");
  return tree;
}

// The project's data folder is the program's unless the command names one of its own.
TEST(RunScript, PassesTheProjectsDataOnlyWhenNoDataFolderIsGiven) {
  const ScriptTree tree = RunTree(0);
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
    std::string expected = c.passed;
    const std::size_t at = expected.find('@');
    if (at != std::string::npos) expected.replace(at, 1, tree.root + "/data");
    SCOPED_TRACE(expected);
    const RunResult run = RunScript(tree, "run", c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    // Only the program speaks: what cmake said stays in the log.
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
  }
  std::filesystem::remove_all(tree.root);
}

// A build that fails shows its log and does not start the program.
TEST(RunScript, AFailedBuildShowsItsLogAndStartsNothing) {
  const ScriptTree tree = RunTree(1);
  const RunResult run = RunScript(tree, "run", {"--help"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("-- Configuring done\nCMake Warning: noise\n"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find(tree.root + "/build/release.log"), std::string::npos) << run.err;
  std::filesystem::remove_all(tree.root);
}

}  // namespace
}  // namespace traseu::test
