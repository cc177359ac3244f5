/*
 * Checks the upper limit on a star catalogue's size, given as a record count or as an open file's
 * byte size, and that a pipe gets past the size check.
 */
#include "sky/catalogue_bound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/failure.h"
#include "support/test_support.h"

namespace traseu {
namespace {

TEST(CatalogueBound, TenMillionRecordsAreReadAndOneMoreIsRefused) {
  // 10 000 000 records of 55 bytes each.
  EXPECT_EQ(kMaxCatalogueBytes, 550'000'000);
  EXPECT_NO_THROW(CheckCatalogueCount(kMaxCatalogueRecords, "s.dat"));
  EXPECT_THROW(CheckCatalogueCount(kMaxCatalogueRecords + 1, "s.dat"), Failure);

  // A regular file is judged by its size before anything is read (sparse files: no disk used).
  const std::string dir = test::MakeTempDir();
  struct Case {
    long long bytes;
    bool refused;
  };
  const Case cases[] = {
      {kMaxCatalogueBytes, false}, {kMaxCatalogueBytes + 1, true}, {55, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::string path = dir + "/saostele.dat";
    test::WriteFile(path, "");
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(c.bytes)), 0);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    try {
      CheckCatalogueSize(fileno(file), path.c_str());
      // Reached only if nothing was thrown, so a missing refusal fails here and an unwanted one in
      // the handler.
      EXPECT_FALSE(c.refused);
    } catch (const Failure& failure) {
      EXPECT_TRUE(c.refused);
      EXPECT_EQ(std::string(failure.what()),
                "catalogul de stele " + path +
                    ": are mai mult de 10000000 de inregistrari (550 MB), mai mult decit poate fi "
                    "un catalog de stele al hartii");
    }
    std::fclose(file);
  }
  // A pipe has no size: its records are counted.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::FILE* pipeEnd = fdopen(fds[0], "rb");
  // The pipe is empty and its write end still open, so a check that tried to read would block
  // here.
  EXPECT_NO_THROW(CheckCatalogueSize(fds[0], "pipe"));
  // fclose closes fds[0] too, which leaves only the write end for close.
  std::fclose(pipeEnd);
  close(fds[1]);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace traseu
