// Which libraries a run loads: SDL2 only with a window, cairo only for an SVG or PDF file, each
// through its module; what the dynamic loader reports (LD_DEBUG=files) says what came in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

const char kMarsAnswers[] = "2027\n3\n17\n14\n15\n11\n10\n1\n6\nd\nd\n30\n";

// A run of the program under env's settings, the loader reporting every object it loads.
test::RunResult RunReported(const std::vector<std::string>& env,
                            const std::vector<std::string>& args, const std::string& input,
                            const std::string& dir) {
  std::vector<std::string> argv = {"env", "LD_DEBUG=files"};
  argv.insert(argv.end(), env.begin(), env.end());
  argv.push_back(TRASEU_BINARY);
  argv.insert(argv.end(), args.begin(), args.end());
  return test::RunCommand(argv, input, dir);
}

bool Loaded(const test::RunResult& run, const char* library) {
  return run.err.find(std::string("file=") + library) != std::string::npos ||
         run.err.find(std::string("/") + library) != std::string::npos;
}

TEST(BackendLoading, APngRunLoadsNeitherTheWindowNorTheVectorLibraries) {
  const test::TempDir temp;
  const std::string& dir = temp.path;
  struct Case {
    const char* label;
    std::vector<std::string> env;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"batch", {}, {"--batch", "--png", dir + "/a.png"}},
      {"no window", {"SDL_VIDEODRIVER=dummy"}, {"--batch", "--no-window", "--png", dir + "/b.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> args = {"--data", test::DataDir()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const test::RunResult run = RunReported(c.env, args, kMarsAnswers, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Loaded(run, "libpng16.so")) << "the loader reported nothing:\n" << run.err;
    for (const char* library : {"libSDL2", "libcairo", "libtraseu_window", "libtraseu_vector"})
      EXPECT_FALSE(Loaded(run, library)) << library;
    EXPECT_FALSE(test::ReadPng(c.args.back()).index.empty());
  }
}

TEST(BackendLoading, SvgAndPdfBringCairoAndAWindowBringsSdl) {
  const test::TempDir temp;
  const std::string& dir = temp.path;
  const std::vector<std::string> data = {"--data", test::DataDir()};
  {
    SCOPED_TRACE("svg and pdf");
    std::vector<std::string> args = data;
    args.insert(args.end(), {"--batch", "--svg", dir + "/c.svg", "--pdf", dir + "/c.pdf"});
    const test::RunResult run = RunReported({}, args, kMarsAnswers, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Loaded(run, "libtraseu_vector.so"));
    EXPECT_TRUE(Loaded(run, "libcairo.so"));
    EXPECT_FALSE(Loaded(run, "libSDL2"));
    EXPECT_NE(test::ReadFile(dir + "/c.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(test::ReadFile(dir + "/c.pdf").rfind("%PDF-", 0), 0U);
  }
  {
    SCOPED_TRACE("window");
    // The title key, the answers, Enter after the chart, Esc at the correction prompt; the
    // window on SDL's off-screen driver.
    std::vector<std::string> args = data;
    args.insert(args.end(), {"--png", dir + "/d.png"});
    const test::RunResult run = RunReported({"SDL_VIDEODRIVER=dummy"}, args,
                                            std::string("\n") + kMarsAnswers + "\n\x1b", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Loaded(run, "libtraseu_window.so"));
    EXPECT_TRUE(Loaded(run, "libSDL2"));
    EXPECT_FALSE(Loaded(run, "libcairo"));
    EXPECT_FALSE(test::ReadPng(dir + "/d.png").index.empty());
  }
}

}  // namespace
}  // namespace traseu
