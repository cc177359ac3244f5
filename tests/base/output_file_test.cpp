#include "base/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/file_identity.h"
#include "support/temp_dir.h"
#include "support/test_support.h"

namespace traseu {
namespace {

namespace fs = std::filesystem;

using test::TempDir;

// The entries of dir other than the given ones.
int Others(const std::string& dir, std::initializer_list<std::string> known) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    bool listed = false;
    for (const std::string& name : known) listed |= entry.path().filename() == name;
    n += !listed;
  }
  return n;
}

TEST(OutputFile, TheOldFileStaysUntilTheNewOneIsWholeAndCommitted) {
  const TempDir dir;
  const std::string path = dir.path + "/chart.txt";
  test::WriteFile(path, "old");
  {
    OutputFile file;
    ASSERT_TRUE(OpenOutput(path.c_str(), file));
    ASSERT_FALSE(file.temporary.empty());
    EXPECT_EQ(fs::path(file.temporary).parent_path(), fs::path(dir.path));
    EXPECT_EQ(std::string(pendingOutput.path), file.temporary);
    EXPECT_TRUE(pendingOutput.active);
    std::fputs("new", file.stream);
    std::fflush(file.stream);
    EXPECT_EQ(test::ReadFile(path), "old");
    ASSERT_TRUE(CommitOutput(file)) << OutputErrorText(file);
    EXPECT_FALSE(pendingOutput.active);
  }
  EXPECT_EQ(test::ReadFile(path), "new");
  EXPECT_EQ(Others(dir.path, {"chart.txt"}), 0);
  {
    // Given up, or destroyed before the commit: the old file and nothing else.
    OutputFile file;
    ASSERT_TRUE(OpenOutput(path.c_str(), file));
    std::fputs("half", file.stream);
  }
  EXPECT_EQ(test::ReadFile(path), "new");
  EXPECT_EQ(Others(dir.path, {"chart.txt"}), 0);
}

TEST(OutputFile, ANewFileGetsTheModeOfTheUmask) {
  const TempDir dir;
  const std::string path = dir.path + "/old.txt";
  test::WriteFile(path, "old");
  chmod(path.c_str(), 0600);
  for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{0}}) {
    SCOPED_TRACE(mask);
    const mode_t previous = umask(mask);
    for (const std::string& name : {path, dir.path + "/new" + std::to_string(mask)}) {
      OutputFile file;
      ASSERT_TRUE(OpenOutput(name.c_str(), file));
      ASSERT_TRUE(CommitOutput(file));
      struct stat status {};
      ASSERT_EQ(stat(name.c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << name;
    }
    umask(previous);
  }
}

TEST(OutputFile, ALinkStaysALinkAndItsTargetIsReplaced) {
  const TempDir dir;
  fs::create_directories(dir.path + "/sub");
  test::WriteFile(dir.path + "/sub/target.txt", "old");
  ASSERT_EQ(symlink("sub/target.txt", (dir.path + "/link").c_str()), 0);
  ASSERT_EQ(symlink("link", (dir.path + "/link2").c_str()), 0);
  ASSERT_EQ(symlink("missing.txt", (dir.path + "/sub/dangling").c_str()), 0);
  EXPECT_EQ(FollowLinks(dir.path + "/link2"), dir.path + "/sub/target.txt");
  const std::string link2 = dir.path + "/link2";
  OutputFile file;
  ASSERT_TRUE(OpenOutput(link2.c_str(), file));
  EXPECT_EQ(fs::path(file.temporary).parent_path(), fs::path(dir.path + "/sub"));
  std::fputs("new", file.stream);
  ASSERT_TRUE(CommitOutput(file));
  EXPECT_TRUE(fs::is_symlink(dir.path + "/link2"));
  EXPECT_TRUE(fs::is_symlink(dir.path + "/link"));
  EXPECT_EQ(test::ReadFile(dir.path + "/sub/target.txt"), "new");
  // A dangling link makes the file it names.
  const std::string dangling = dir.path + "/sub/dangling";
  ASSERT_TRUE(OpenOutput(dangling.c_str(), file));
  ASSERT_TRUE(CommitOutput(file));
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_TRUE(fs::is_regular_file(dir.path + "/sub/missing.txt"));
}

TEST(OutputFile, DevicesAreWrittenDirectlyAndTheirFailuresReported) {
  OutputFile null;
  ASSERT_TRUE(OpenOutput("/dev/null", null));
  EXPECT_TRUE(null.temporary.empty());
  std::fputs("nothing", null.stream);
  EXPECT_TRUE(CommitOutput(null));
  if (fs::exists("/dev/full")) {
    OutputFile full;
    ASSERT_TRUE(OpenOutput("/dev/full", full));
    std::fputs("nothing", full.stream);
    EXPECT_FALSE(CommitOutput(full));
    EXPECT_EQ(OutputErrorText(full), std::string(strerror(ENOSPC)));
  }
  const TempDir dir;
  OutputFile folder;
  EXPECT_FALSE(OpenOutput(dir.path.c_str(), folder));
  EXPECT_EQ(folder.error, EISDIR);
  const std::string missingDir = dir.path + "/no/such/file";
  EXPECT_FALSE(OpenOutput(missingDir.c_str(), folder));
  EXPECT_EQ(folder.error, ENOENT);
  EXPECT_EQ(Others(dir.path, {}), 0);
}

// /dev/stdout of a run piped into another program: its links end at "pipe:[N]", which no
// directory holds, yet the name opens the pipe, and the bytes go straight into it.
TEST(OutputFile, APipeReachedThroughTheDescriptorLinksIsWrittenDirectly) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::string name = "/dev/fd/" + std::to_string(ends[1]);
  ASSERT_FALSE(fs::exists(FollowLinks(name)));  // the link's own text names nothing
  OutputFile file;
  ASSERT_TRUE(OpenOutput(name.c_str(), file)) << OutputErrorText(file);
  EXPECT_TRUE(file.temporary.empty());
  std::fputs("chart", file.stream);
  EXPECT_TRUE(CommitOutput(file)) << OutputErrorText(file);
  close(ends[1]);
  char got[16] = {};
  EXPECT_EQ(read(ends[0], got, sizeof got), 5);
  EXPECT_EQ(std::string(got), "chart");
  close(ends[0]);
}

}  // namespace
}  // namespace traseu
