// The labels file: 26 whole numbers in the correction dialog's order, written one label a line
// and read back in any layout of blanks and line ends; anything else is refused with a report.
#include "driver/labels_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/failure.h"
#include "support/test_support.h"

namespace traseu {
namespace {

// Each test gets a fresh directory of its own, so the file names used in one test cannot meet
// those of another.
class LabelsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempDir();
    // An empty dir_ would turn Path("a.lab") into "/a.lab" at the root of the file system; the
    // failed assertion keeps the test body from running.
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return dir_ + "/" + name; }
  std::string dir_;
};

// x[k] = 100 k - 650, y[k] = 7 - k, and the extremes of 16 bits at label 13.
LabelCorrections Sample() {
  LabelCorrections c;
  // Label 1 gets -550 and 6, label 7 gets 50 and 0, label 12 gets 550 and -5. Both signs and zero
  // occur, and x and y differ in every label, so swapped columns would show.
  for (int k = 1; k <= 12; ++k) {
    c.x[k] = static_cast<std::int16_t>(100 * k - 650);
    c.y[k] = static_cast<std::int16_t>(7 - k);
  }
  c.x[13] = -32768;
  c.y[13] = 32767;
  return c;
}

TEST_F(LabelsFileTest, WritesOneLabelALineAndReadsItBack) {
  const LabelCorrections c = Sample();
  WriteLabelsFile(Path("a.lab").c_str(), c);
  std::string want;
  for (int k = 1; k <= 13; ++k) {
    // The layout is compared byte for byte: one blank between the numbers, a bare line feed after
    // each pair, "-550 6" as the first line.
    want += std::to_string(c.x[k]) + " " + std::to_string(c.y[k]) + "\n";
  }
  EXPECT_EQ(test::ReadFile(Path("a.lab")), want);
  LabelCorrections back;
  ReadLabelsFile(Path("a.lab").c_str(), back);
  for (int k = 1; k <= 13; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(back.x[k], c.x[k]);
    EXPECT_EQ(back.y[k], c.y[k]);
  }
}

TEST_F(LabelsFileTest, ReadsAnyLayoutOfBlanksAndLineEnds) {
  // The 26 values 1, -2, 3, -4, ... 25, -26.
  std::string values[26];
  // Odd values are positive and even ones negative. In file order x comes before y, so label k
  // must get 2k - 1 and -2k: label 13 gets 25 and -26.
  for (int i = 0; i < 26; ++i) values[i] = std::to_string(i % 2 == 0 ? i + 1 : -(i + 1));
  auto join = [&](const char* separator, const char* end) {
    std::string text;
    // The separator goes between values and end follows the last one only, so a case can leave out
    // the final line end.
    for (int i = 0; i < 26; ++i) text += values[i] + (i < 25 ? separator : end);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
  };
  // In the last case substr(5) drops "1 -2 " from the joined text, and the same two values are put
  // in front spelled with a plus sign and leading zeros.
  const Case cases[] = {
      {"all on one line", join(" ", "\n")},
      {"one a line, no last line end", join("\n", "")},
      {"tabs and CRLF", join("\t\r\n", "\r\n")},
      {"blank lines and leading blanks", "\n\n  " + join("  \n\n ", "  \n\n")},
      {"plus signs and leading zeros", "+001 -0002 " + join(" ", "\n").substr(5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(Path("in.lab"), c.text);
    // A new object for each case keeps values read in an earlier case from hiding a failed read.
    LabelCorrections read;
    ReadLabelsFile(Path("in.lab").c_str(), read);
    for (int k = 1; k <= 13; ++k) {
      EXPECT_EQ(read.x[k], 2 * k - 1) << k;
      EXPECT_EQ(read.y[k], -2 * k) << k;
    }
  }
}

TEST_F(LabelsFileTest, RefusesAMalformedFileWithAReportAndKeepsTheOldValues) {
  std::string zeros25;
  // The text ends in a blank, so one more value can be added at either end to make 26.
  for (int i = 0; i < 25; ++i) zeros25 += "0 ";
  struct Case {
    const char* name;
    std::string text;
    std::string report;  // the report after "fisierul de etichete \"<path>\" "
  };
  // A bad value is named by its place in the file. In "a letter" three zeros come first, so "a" is
  // the fourth value, y[2]; 29 values follow one another there, yet the bad one is reported and
  // not the count. Thirty sevens are cut to 20 and three dots, and bytes that are not plain
  // printable text appear as \x escapes, which keeps the report on one line.
  const Case cases[] = {
      {"empty", "", "are doar 0 valori; se asteapta 26 (x[1] y[1] ... x[13] y[13])"},
      {"25 values", zeros25, "are doar 25 valori; se asteapta 26 (x[1] y[1] ... x[13] y[13])"},
      {"27 values", zeros25 + "0 0", "are mai mult de 26 de valori (x[1] y[1] ... x[13] y[13])"},
      {"a letter", zeros25.substr(0, 6) + "a " + zeros25,
       "valoarea y[2] \"a\" nu este un numar intreg intre -32768 si 32767"},
      {"a decimal point", "1.5 " + zeros25,
       "valoarea x[1] \"1.5\" nu este un numar intreg intre -32768 si 32767"},
      {"commas", "1,2 " + zeros25,
       "valoarea x[1] \"1,2\" nu este un numar intreg intre -32768 si 32767"},
      {"above 16 bits", zeros25 + "32768",
       "valoarea y[13] \"32768\" nu este un numar intreg intre -32768 si 32767"},
      {"below 16 bits", "-32769 " + zeros25,
       "valoarea x[1] \"-32769\" nu este un numar intreg intre -32768 si 32767"},
      {"a sign alone", "- " + zeros25,
       "valoarea x[1] \"-\" nu este un numar intreg intre -32768 si 32767"},
      {"a long value is cut in the report", std::string(30, '7') + " " + zeros25,
       "valoarea x[1] \"" + std::string(20, '7') +
           "...\" nu este un numar intreg intre -32768 si 32767"},
      {"a control character", "\x01 " + zeros25,
       "valoarea x[1] \"\\x01\" nu este un numar intreg intre -32768 si 32767"},
      {"a byte above 127 and a quote", "\xE9\" " + zeros25,
       "valoarea x[1] \"\\xE9\\\"\" nu este un numar intreg intre -32768 si 32767"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(Path("bad.lab"), c.text);
    // Sample has no zeros in the two places checked below, so a zero stored from the bad file
    // would be seen.
    LabelCorrections kept = Sample();
    try {
      ReadLabelsFile(Path("bad.lab").c_str(), kept);
      // Reached only when the read wrongly succeeds.
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(std::string(f.what()),
                "fisierul de etichete \"" + Path("bad.lab") + "\" " + c.report);
    }
    // When the bad value is y[13], the 25 before it were good, and still x[1] must be -550:
    // nothing may be stored until the whole file has been accepted.
    EXPECT_EQ(kept.x[1], Sample().x[1]);
    EXPECT_EQ(kept.y[13], Sample().y[13]);
  }
}

TEST_F(LabelsFileTest, AFileOf64KBIsReadAndALongerOneRefused) {
  std::string values;
  for (int i = 1; i <= 26; ++i) values += std::to_string(i) + "\n";
  // The 26 numbers and their line ends take 69 bytes; blanks fill the file up to exactly the
  // limit.
  const std::size_t padding = static_cast<std::size_t>(kMaxLabelsFileBytes) - values.size();
  test::WriteFile(Path("full.lab"), values + std::string(padding, ' '));
  LabelCorrections read;
  ReadLabelsFile(Path("full.lab").c_str(), read);
  EXPECT_EQ(read.y[13], 26);
  // One more blank is the only difference, so the refusal is due to the size and not to the
  // values.
  test::WriteFile(Path("over.lab"), values + std::string(padding + 1, ' '));
  LabelCorrections kept = Sample();
  try {
    ReadLabelsFile(Path("over.lab").c_str(), kept);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    // rfind with position 0 matches only at the start, so the wording after the limit is left
    // open.
    EXPECT_EQ(std::string(f.what()).rfind(
                  "fisierul de etichete \"" + Path("over.lab") + "\" trece de 64 KB", 0),
              0u)
        << f.what();
  }
  EXPECT_EQ(kept.x[13], Sample().x[13]);
}

TEST_F(LabelsFileTest, FilesThatCannotBeReadOrWrittenFail) {
  LabelCorrections c;
  EXPECT_THROW(ReadLabelsFile(Path("missing.lab").c_str(), c), Failure);
  EXPECT_THROW(ReadLabelsFile(dir_.c_str(), c), Failure);  // a directory
  // Missing parent directories are not created by the writer.
  EXPECT_THROW(WriteLabelsFile(Path("no/such/dir.lab").c_str(), c), Failure);
  // On Linux each write to /dev/full fails for lack of space. So short a text can sit in an output
  // buffer until it is flushed, so the writer has to notice errors at that point too.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_THROW(WriteLabelsFile("/dev/full", c), Failure);
  }
}

}  // namespace
}  // namespace traseu
