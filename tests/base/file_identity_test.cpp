/*
 * Makes two files, a symbolic link and a hard link in a temporary directory, then compares the
 * identities of pairs of names.
 */
#include "base/file_identity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace traseu {
namespace {

TEST(FileIdentity, OneFileByAnyNameAndOneNewFileByTwoSpellings) {
  const std::string dir{test::MakeTempDir()};
  test::WriteFile(dir + "/a", "a");
  test::WriteFile(dir + "/b", "b");
  ASSERT_EQ(symlink("a", (dir + "/to-a").c_str()), 0);
  ASSERT_EQ(link((dir + "/a").c_str(), (dir + "/hard-a").c_str()), 0);
  struct Case {
    std::string first, second;
    bool same;
  };
  // No file called new exists, yet its two spellings must match. Under no, a directory that does
  // not exist either, a name does not match even itself.
  const Case cases[] = {
      {"a", "a", true},        {"a", "./a", true},  {"a", "to-a", true},
      {"a", "hard-a", true},   {"a", "b", false},   {"new", "./new", true},
      {"new", "other", false}, {"new", "a", false}, {"no/new", "no/new", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first + " " + c.second);
    EXPECT_EQ(SameFile(IdentityOf(dir + "/" + c.first), IdentityOf(dir + "/" + c.second)), c.same);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace traseu
