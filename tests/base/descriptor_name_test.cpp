/*
 * Checks which names DescriptorOfName turns into a descriptor number and which give -1, first over
 * a table of spellings, then through symbolic links in a temporary folder.
 */
#include "base/descriptor_name.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/temp_dir.h"

namespace traseu {
namespace {

TEST(DescriptorName, TheNamesOfOpenDescriptorsGiveTheirNumber) {
  // Built at run time, since the process number differs with each run.
  const std::string own = "/proc/" + std::to_string(getpid()) + "/fd/5";
  struct Case {
    std::string name;
    int want;
  };
  // The test opens none of 7, 12, 4, 3 or 5 itself: the number is expected from the name.
  const Case cases[] = {
      {"/dev/stdin", 0},
      {"/dev/stdout", 1},
      {"/dev/stderr", 2},
      {"/dev/fd/7", 7},
      {"/proc/self/fd/12", 12},
      {"/proc/thread-self/fd/4", 4},
      {"/dev//fd/3", 3},     // spelled with a double slash
      {"/dev/./stdout", 1},  // and with a dot
      {own, 5},              // this process's folder by its number, told by /proc
      {"/dev/null", -1},
      {"/dev/fd", -1},
      {"/dev/fd/x", -1},
      {"/dev/fd/3x", -1},
      {"/dev/fd/12345678901", -1},  // beyond any descriptor
      {"/tmp/fd/3", -1},
      {"stdout", -1},
      {"c.png", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DescriptorOfName(c.name), c.want);
  }
}

TEST(DescriptorName, ALinkToADescriptorsNameIsThatDescriptor) {
  const test::TempDir dir;
  ASSERT_EQ(symlink("/dev/stdout", (dir.path + "/out.png").c_str()), 0);
  // A relative link to a link: again.png leads to out.png beside it, then to /dev/stdout, so both
  // steps must be followed to get 1.
  ASSERT_EQ(symlink("out.png", (dir.path + "/again.png").c_str()), 0);
  ASSERT_EQ(symlink("/dev/null", (dir.path + "/null.png").c_str()), 0);
  EXPECT_EQ(DescriptorOfName(dir.path + "/again.png"), 1);
  EXPECT_EQ(DescriptorOfName(dir.path + "/null.png"), -1);
  EXPECT_EQ(DescriptorOfName(dir.path + "/missing.png"), -1);
}

}  // namespace
}  // namespace traseu
