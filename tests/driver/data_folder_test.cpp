// Which folder a run reads its data from, on a fake tree of an installed prefix, a build tree and
// working folders with and without a catalogue.
#include "driver/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace traseu {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string made = test::MakeTempDir();
    ASSERT_FALSE(made.empty());
    root_ = fs::canonical(made).string();
    // An installed prefix with its data; a second one whose share folder lacks the catalogue;
    // a build tree with a share folder beside it that must not count.
    for (const char* dir :
         {"/usr/bin", "/usr/share/traseu", "/bare/bin", "/bare/share/traseu", "/build/release",
          "/build/share/traseu", "/links/bin", "/empty", "/work", "/work-with-dir/saostele.dat"})
      fs::create_directories(root_ + dir);
    for (const char* file :
         {"/usr/bin/traseu", "/usr/share/traseu/saostele.dat", "/bare/bin/traseu",
          "/bare/share/traseu/const.dat", "/build/release/traseu",
          "/build/share/traseu/saostele.dat", "/work/saostele.dat"})
      test::WriteFile(root_ + file, "x");
    fs::create_symlink(root_ + "/usr/bin/traseu", root_ + "/links/bin/traseu");
    fs::create_symlink(root_ + "/usr/bin/traseu", root_ + "/links/traseu");
    fs::create_directories(root_ + "/broken-link");
    fs::create_symlink(root_ + "/nowhere", root_ + "/broken-link/saostele.dat");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string root_;
};

TEST_F(DataFolderTest,
       TheInstalledProgramReadsItsShareFolderOnlyWhenTheWorkingFolderHasNoCatalogue) {
  struct Case {
    const char* label;
    std::string given;    // --data
    std::string program;  // below root_; empty: not known
    std::string work;     // below root_
    std::string want;     // below root_ when it starts with '/'; "" is the working folder
  };
  const Case cases[] = {
      {"installed, empty working folder", "", "/usr/bin/traseu", "/empty", "/usr/share/traseu"},
      {"installed, catalogue here", "", "/usr/bin/traseu", "/work", ""},
      {"installed, a folder named saostele.dat here", "", "/usr/bin/traseu", "/work-with-dir", ""},
      {"installed, a broken link named saostele.dat here", "", "/usr/bin/traseu", "/broken-link",
       ""},
      {"--data wins over both", "sky2027", "/usr/bin/traseu", "/empty", "sky2027"},
      {"--data wins over a catalogue here", "sky2027", "/usr/bin/traseu", "/work", "sky2027"},
      {"installed without a catalogue in share", "", "/bare/bin/traseu", "/empty", ""},
      {"build tree", "", "/build/release/traseu", "/empty", ""},
      {"a link in another bin folder", "", "/links/bin/traseu", "/empty", "/usr/share/traseu"},
      {"a link outside any bin folder", "", "/links/traseu", "/empty", "/usr/share/traseu"},
      {"a path through ..", "", "/usr/share/../bin/traseu", "/empty", "/usr/share/traseu"},
      {"program unknown", "", "", "/empty", ""},
      {"program gone", "", "/usr/bin/gone", "/empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string program = c.program.empty() ? "" : root_ + c.program;
    const std::string want = !c.want.empty() && c.want[0] == '/' ? root_ + c.want : c.want;
    EXPECT_EQ(DataFolder(c.given, program, root_ + c.work), want);
  }
}

// What the program passes: the current folder as "".
TEST_F(DataFolderTest, AnEmptyWorkingFolderIsTheCurrentOne) {
  const fs::path before = fs::current_path();
  fs::current_path(root_ + "/work");
  EXPECT_EQ(DataFolder("", root_ + "/usr/bin/traseu", ""), "");
  fs::current_path(root_ + "/empty");
  EXPECT_EQ(DataFolder("", root_ + "/usr/bin/traseu", ""), root_ + "/usr/share/traseu");
  fs::current_path(before);
}

}  // namespace
}  // namespace traseu
