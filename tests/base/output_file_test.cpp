#include "base/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    // Pushes the bytes out of the stdio buffer, so the next check shows that they went elsewhere,
    // not just that they were still in memory.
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

TEST(OutputFile, ANewFileGetsTheModeOfTheUmaskAReplacedOneKeepsItsOwn) {
  const TempDir dir;
  const std::string path = dir.path + "/old.txt";
  test::WriteFile(path, "old");
  for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{0}}) {
    SCOPED_TRACE(mask);
    const mode_t previous = umask(mask);
    for (const mode_t old : {mode_t{0600}, mode_t{0640}, mode_t{0444}}) {
      ASSERT_EQ(chmod(path.c_str(), old), 0);
      OutputFile file;
      ASSERT_TRUE(OpenOutput(path.c_str(), file));
      ASSERT_TRUE(CommitOutput(file));
      struct stat status {};
      ASSERT_EQ(stat(path.c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 0777, old) << "replacing a file of mode " << std::oct << old;
    }
    const std::string fresh = dir.path + "/new" + std::to_string(mask);
    OutputFile file;
    ASSERT_TRUE(OpenOutput(fresh.c_str(), file));
    ASSERT_TRUE(CommitOutput(file));
    struct stat status {};
    ASSERT_EQ(stat(fresh.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << fresh;
    umask(previous);
  }
}

TEST(OutputFile, ALinkStaysALinkAndItsTargetIsReplaced) {
  const TempDir dir;
  fs::create_directories(dir.path + "/sub");
  test::WriteFile(dir.path + "/sub/target.txt", "old");
  // A relative target counts from the directory of its link: link2 leads to link, then to
  // sub/target.txt, while dangling means sub/missing.txt.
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
  // A rename onto link2 itself would have put a regular file in place of the link.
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
    // The text fits the stdio buffer, so fputs succeeds and the full device shows only when the
    // commit flushes.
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
  // With no writer left, read returns 0 instead of waiting if the bytes never arrived.
  close(ends[1]);
  char got[16] = {};
  EXPECT_EQ(read(ends[0], got, sizeof got), 5);
  EXPECT_EQ(std::string(got), "chart");
  close(ends[0]);
}

// A descriptor's name writes through the descriptor at its position and flags: appended to, the
// old bytes stay; at an offset, the bytes after the written ones stay too (no cut to nothing, no
// seek to the start). The descriptor itself stays open, and no other file appears.
TEST(OutputFile, ADescriptorsNameIsWrittenAtItsPositionAndStaysOpen) {
  const TempDir dir;
  const std::string path = dir.path + "/log.txt";
  struct Case {
    const char* folder;  // the descriptor's name is folder + its number
    const char* old;
    int flags;
    off_t position;
    const char* want;
  };
  const Case cases[] = {
      {"/dev/fd/", "keep\n", O_WRONLY | O_APPEND, 0, "keep\nchart"},  // appended, not replaced
      {"/proc/self/fd/", "keep\n", O_WRONLY | O_APPEND, 0, "keep\nchart"},
      {"/dev/fd/", "abcdefgh", O_WRONLY, 2, "abcharth"},  // bytes 2 to 6, the rest kept
      {"/proc/self/fd/", "abcdefgh", O_RDWR, 8, "abcdefghchart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " " + c.want);
    test::WriteFile(path, c.old);
    const int fd = open(path.c_str(), c.flags);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(lseek(fd, c.position, SEEK_SET), c.position);
    {
      const std::string name = c.folder + std::to_string(fd);
      OutputFile file;
      ASSERT_TRUE(OpenOutput(name.c_str(), file)) << OutputErrorText(file);
      EXPECT_TRUE(file.temporary.empty());
      std::fputs("chart", file.stream);
      ASSERT_TRUE(CommitOutput(file)) << OutputErrorText(file);
    }
    EXPECT_NE(fcntl(fd, F_GETFD), -1) << "the descriptor was closed";
    close(fd);
    EXPECT_EQ(test::ReadFile(path), c.want);
    EXPECT_EQ(Others(dir.path, {"log.txt"}), 0);
  }
}

// A deleted file behind a descriptor is still the descriptor's: its link reads
// "gone.png (deleted)", and no file of that name may appear.
TEST(OutputFile, ADeletedFileBehindADescriptorGetsTheBytesAndNoNewFileAppears) {
  const TempDir dir;
  const std::string path = dir.path + "/gone.png";
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(unlink(path.c_str()), 0);
  const std::string name = "/proc/self/fd/" + std::to_string(fd);
  OutputFile file;
  ASSERT_TRUE(OpenOutput(name.c_str(), file)) << OutputErrorText(file);
  std::fputs("chart", file.stream);
  ASSERT_TRUE(CommitOutput(file)) << OutputErrorText(file);
  char got[16] = {};
  EXPECT_EQ(pread(fd, got, sizeof got, 0), 5);
  EXPECT_EQ(std::string(got), "chart");
  close(fd);
  EXPECT_EQ(Others(dir.path, {}), 0);
}

// A descriptor open for reading only, or not open at all, is refused before a byte is written,
// and the file behind it is untouched.
TEST(OutputFile, ADescriptorThatCannotBeWrittenIsRefused) {
  const TempDir dir;
  const std::string path = dir.path + "/answers.txt";
  test::WriteFile(path, "2027\n");
  const int reading = open(path.c_str(), O_RDONLY);
  ASSERT_GE(reading, 0);
  const int closed = dup(reading);
  ASSERT_GE(closed, 0);
  close(closed);
  for (const int fd : {reading, closed}) {
    SCOPED_TRACE(fd);
    const std::string name = "/dev/fd/" + std::to_string(fd);
    OutputFile file;
    EXPECT_FALSE(OpenOutput(name.c_str(), file));
    EXPECT_EQ(file.error, EBADF);
    EXPECT_EQ(file.stream, nullptr);
  }
  close(reading);
  EXPECT_EQ(test::ReadFile(path), "2027\n");
  EXPECT_EQ(Others(dir.path, {"answers.txt"}), 0);
}

// A folder the user may not write holding a file they may: the file is rewritten in place (its
// inode kept, no temporary), and only at the commit; given up before, the old bytes stay. Run in
// a child that is not root (root as nobody), since folder permissions do not bind root.
TEST(OutputFile, AWritableFileInAFolderThatTakesNoTemporaryIsRewrittenInPlace) {
  const TempDir dir;
  ASSERT_EQ(chmod(dir.path.c_str(), 0755), 0);
  const std::string folder = dir.path + "/locked";
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  // Opened again whatever the test ends with, so that the folder can be removed.
  struct Unlock {
    std::string path;
    ~Unlock() { chmod(path.c_str(), 0755); }
  } const unlock{folder};
  const std::string path = folder + "/chart.txt";
  test::WriteFile(path, "the old chart");
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    // Each step that goes wrong is its own status.
    {
      OutputFile file;
      if (!OpenOutput(path.c_str(), file) || file.inPlace < 0) _exit(11);
      std::fputs("half", file.stream);
    }
    if (test::ReadFile(path) != "the old chart") _exit(12);
    OutputFile file;
    if (!OpenOutput(path.c_str(), file) || !file.temporary.empty()) _exit(13);
    std::fputs("new", file.stream);
    std::fflush(file.stream);
    if (test::ReadFile(path) != "the old chart") _exit(14);
    if (!CommitOutput(file)) _exit(15);
    // A new name there cannot be made: the folder's refusal is told.
    OutputFile fresh;
    const std::string other = folder + "/other.txt";
    if (OpenOutput(other.c_str(), fresh) || fresh.error != EACCES) _exit(16);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the step that failed, from 10";
  EXPECT_EQ(test::ReadFile(path), "new");
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 0777, 0666u);
  EXPECT_EQ(Others(folder, {"chart.txt"}), 0);
}

}  // namespace
}  // namespace traseu
