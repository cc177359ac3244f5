// scripts/install on a stand-in tree: its own copy of the script, a setup that installs nothing
// and a cmake that records what it is asked and fails at the step it is told to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "tools/script_tree.h"

namespace traseu::test {
namespace {

// A tree whose cmake talks, and fails with status 1 when its first argument is failAt.
ScriptTree InstallTree(const std::string& failAt = "none") {
  return MakeScriptTree({"install", "build-release"},
                        "echo \"-- cmake $1 talking\"\n[ \"$1\" != '" + failAt +
                            "' ] || { echo 'CMake Error: broken' >&2; exit 1; }\n");
}

// The cmake calls of the tree, each argument on a line, a blank line after each call.
std::string Calls(const ScriptTree& tree) { return ReadFile(tree.root + "/cmake-calls"); }

TEST(InstallScript, BuildsQuietlyThenInstallsIntoThePrefixAndSaysWhereItIs) {
  const ScriptTree tree = InstallTree();
  const std::string home = tree.root + "/home";
  std::filesystem::create_directories(home);
  const std::string build = tree.root + "/build/release";
  struct Case {
    const char* label;
    std::vector<std::string> args;
    std::string prefix;  // as the script must make it: absolute
    bool onPath;
  };
  const Case cases[] = {
      {"default prefix", {}, home + "/.local", false},
      {"a prefix given", {tree.root + "/opt"}, tree.root + "/opt", false},
      {"a prefix whose bin is on PATH", {tree.root + "/usr"}, tree.root + "/usr", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove(tree.root + "/cmake-calls");
    const std::string path = c.onPath ? c.prefix + "/bin:" + tree.searchPath : tree.searchPath;
    const RunResult run = RunScript(tree, "install", c.args, {"HOME=" + home, "PATH=" + path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Calls(tree), "-S\n" + tree.root + "\n-B\n" + build +
                               "\n-DCMAKE_BUILD_TYPE=Release\n-DTRASEU_TESTS=OFF\n"
                               "-DTRASEU_BENCH=OFF\n\n--build\n" +
                               build + "\n--target\ntraseu\n-j\n3\n\n--install\n" + build +
                               "\n--prefix\n" + c.prefix + "\n\n");
    // cmake's talk stays in the log; the script says where traseu is, and how to reach it.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.find("talking"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.prefix + "/bin/traseu"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.prefix + "/share/traseu"), std::string::npos) << run.out;
    const bool hint =
        run.out.find("export PATH=\"" + c.prefix + "/bin:$PATH\"") != std::string::npos;
    EXPECT_EQ(hint, !c.onPath) << run.out;
  }
  std::filesystem::remove_all(tree.root);
}

TEST(InstallScript, AFailureShowsTheLogAndStops) {
  struct Case {
    const char* failAt;  // the cmake step that fails
    bool installAsked;
  };
  const Case cases[] = {{"-S", false}, {"--build", false}, {"--install", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failAt);
    const ScriptTree tree = InstallTree(c.failAt);
    const RunResult run = RunScript(tree, "install", {tree.root + "/opt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("CMake Error: broken"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(std::string("-- cmake ") + c.failAt + " talking"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("installed"), std::string::npos) << run.out;
    EXPECT_EQ(Calls(tree).find("--install") != std::string::npos, c.installAsked);
    std::filesystem::remove_all(tree.root);
  }
}

TEST(InstallScript, MoreThanOnePrefixOrAnOptionIsAUsageError) {
  const ScriptTree tree = InstallTree();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"a", "b"}, std::vector<std::string>{"--prefix"}}) {
    const RunResult run = RunScript(tree, "install", args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("usage: scripts/install [PREFIX]", 0), 0U) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(tree.root + "/cmake-calls"));
  std::filesystem::remove_all(tree.root);
}

}  // namespace
}  // namespace traseu::test
