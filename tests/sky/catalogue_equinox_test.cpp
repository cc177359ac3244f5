#include "sky/catalogue_equinox.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "classic/stars.h"
#include "sky/star_record.h"
#include "support/test_support.h"

namespace traseu {
namespace {

class CatalogueEquinoxTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The equinox read from a catalogue of these bytes.
  double EquinoxOf(const std::string& bytes) {
    const std::string path = dir_ + "/saostele.dat";
    test::WriteFile(path, bytes);
    return CatalogueEquinox(path.c_str());
  }

  std::string dir_;
};

TEST_F(CatalogueEquinoxTest, ReadsThePlausibleYearOfTheFirstRecord) {
  struct Case {
    double firstEquinox;
    double want;
  };
  const Case cases[] = {
      {2000, 2000},   {2027, 2027}, {2027.5, 2027.5}, {1000, 1000},   {3000, 3000}, {999.5, 2000},
      {3000.5, 2000}, {0, 2000},    {-2027, 2000},    {1.0e30, 2000}, {1.5, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first record says " << c.firstEquinox);
    // The second record holds another year: only the first counts.
    const std::string bytes =
        test::CatalogueBytes({{6.75, -16.7, -1.4, c.firstEquinox}, {5.9, 7.4, 0.5, 2100}});
    EXPECT_EQ(EquinoxOf(bytes), c.want);
  }
}

TEST_F(CatalogueEquinoxTest, GarbageInTheFieldGivesJ2000) {
  std::string bytes = test::CatalogueBytes({{6.75, -16.7, -1.4, 2027}});
  // A catalogue from elsewhere: text where the data tool writes the year, the exponent byte
  // first ('J' is 0x4A, about 2^-55), then an all-ones field (about -1.7e38).
  bytes.replace(26, 6, "J2000!");
  EXPECT_EQ(EquinoxOf(bytes), 2000.0);
  bytes.replace(26, 6, std::string(6, '\xff'));
  EXPECT_EQ(EquinoxOf(bytes), 2000.0);
  // The same year 2027 with its exponent byte cleared reads as 0.
  std::string cleared = test::CatalogueBytes({{6.75, -16.7, -1.4, 2027}});
  ASSERT_EQ(EquinoxOf(cleared), 2027.0);
  cleared[26] = '\0';
  EXPECT_EQ(EquinoxOf(cleared), 2000.0);
}

TEST_F(CatalogueEquinoxTest, AFileWithoutAWholeFirstRecordGivesJ2000) {
  const std::string record = test::CatalogueBytes({{6.75, -16.7, -1.4, 2027}});
  EXPECT_EQ(EquinoxOf(""), 2000.0);
  EXPECT_EQ(EquinoxOf(record.substr(0, kStarRecordSize - 1)), 2000.0);
  const std::string missing = dir_ + "/none.dat";
  EXPECT_EQ(CatalogueEquinox(missing.c_str()), 2000.0);
}

TEST_F(CatalogueEquinoxTest, APipeIsLeftWholeToTheStarPass) {
  // A catalogue fed through a named pipe, its first record saying 2027, already waiting in the
  // pipe (the test holds it open for reading and writing, so nothing blocks): the equinox is
  // not read from it, and every byte is still there for the star pass.
  const std::string fifo = dir_ + "/saostele.dat";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  const std::string record = test::CatalogueBytes({{6.75, -16.7, -1.4, 2027}});
  ASSERT_EQ(write(fd, record.data(), record.size()), static_cast<ssize_t>(record.size()));
  EXPECT_EQ(CatalogueEquinox(fifo.c_str()), 2000.0);
  char back[2 * kStarRecordSize];
  EXPECT_EQ(read(fd, back, sizeof back), static_cast<ssize_t>(kStarRecordSize));
  close(fd);
}

}  // namespace
}  // namespace traseu
