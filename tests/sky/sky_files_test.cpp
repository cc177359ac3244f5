// The readers of the almanac chart's text files (star names, constellation boundaries, the Milky
// Way) on small files written here.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/failure.h"
#include "sky/boundaries.h"
#include "sky/milky_way.h"
#include "sky/star_names.h"
#include "support/test_support.h"

namespace traseu::test {
namespace {

// Gives each test a folder of its own, made before it and removed after it, so that fixed names
// such as "file.txt" cannot meet a file from another test. Write returns the full path, ready to
// be handed to a reader.
class SkyFiles : public testing::Test {
 protected:
  void SetUp() override { dir_ = MakeTempDir(); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& contents) {
    const std::string path = dir_ + "/" + name;
    WriteFile(path, contents);
    return path;
  }
  std::string dir_;
};

TEST_F(SkyFiles, ReadsTheStarNamesAndFindsThemByNumber) {
  // UTF-8 and blanks inside names stay as written; a CR before the LF is part of the line end.
  const StarNames names =
      ReadStarNames(Write("starnames.txt",
                          "names\n677 Alpheratz\n32349 Sirius\r\n88635 Kaus Australis\n"
                          "117371 M\xC3\xB6nch\nend\n"));
  ASSERT_EQ(names.names.size(), 4u);
  EXPECT_EQ(names.names[0].hip, 677);
  EXPECT_EQ(names.names[0].name, "Alpheratz");
  EXPECT_EQ(names.names[1].name, "Sirius");
  EXPECT_EQ(names.names[2].name, "Kaus Australis");
  EXPECT_EQ(names.names[3].name, "M\xC3\xB6nch");
  struct Case {
    int hip;
    const char* name;  // nullptr: none
  };
  // The lookup wants the exact number: 32348 and 32350 on either side of Sirius find nothing, nor
  // do 1 before the first entry and 117372 after the last.
  const Case cases[] = {{677, "Alpheratz"}, {32349, "Sirius"}, {117371, "M\xC3\xB6nch"},
                        {1, nullptr},       {32348, nullptr},  {32350, nullptr},
                        {117372, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hip);
    const std::string* found = FindStarName(names, c.hip);
    // Settles first whether there should be a name at all and ends the test if that is wrong,
    // because *found must not be compared with a null c.name.
    ASSERT_EQ(found != nullptr, c.name != nullptr);
    if (found != nullptr) {
      EXPECT_EQ(*found, c.name);
    }
  }
  // A file with no names at all is whole too.
  EXPECT_TRUE(ReadStarNames(Write("none.txt", "names\nend")).names.empty());
}

TEST_F(SkyFiles, ReadsTheBoundariesLineByLine) {
  // A header names two constellations and the number of points that follow, one point to a line.
  // That count, not a separator, tells the reader where the next header begins.
  const Boundaries boundaries = ReadBoundaries(
      Write("boundaries.txt",
            "boundaries 2000\nAnd Lac 2\n22.964353 +35.168200\n22.956190 +53.168000\n"
            "Oph Ser 3\n0.000000 -0.500000\n23.999999 -89.999999\n12 90\nend\n"));
  EXPECT_EQ(boundaries.equinox, 2000.0);
  ASSERT_EQ(boundaries.lines.size(), 2u);
  EXPECT_EQ(boundaries.lines[0].first, "And");
  EXPECT_EQ(boundaries.lines[0].second, "Lac");
  ASSERT_EQ(boundaries.lines[0].points.size(), 2u);
  // Exact equality is fair here: the text and the literal stand for the same decimal value and
  // round to the same double, also where the text has extra zeros, as in +35.168200.
  EXPECT_EQ(boundaries.lines[0].points[0].alpha, 22.964353);
  EXPECT_EQ(boundaries.lines[0].points[0].delta, 35.1682);
  EXPECT_EQ(boundaries.lines[0].points[1].alpha, 22.95619);
  EXPECT_EQ(boundaries.lines[0].points[1].delta, 53.168);
  const BoundaryLine& ser = boundaries.lines[1];
  EXPECT_EQ(ser.first, "Oph");
  EXPECT_EQ(ser.second, "Ser");
  ASSERT_EQ(ser.points.size(), 3u);
  // This line sits on the limits. Right ascension may be 0 but must stay below 24, hence
  // 23.999999, while declination may be exactly 90. The point "12 90" also shows that sign and
  // fraction can be left out.
  EXPECT_EQ(ser.points[0].alpha, 0.0);
  EXPECT_EQ(ser.points[0].delta, -0.5);
  EXPECT_EQ(ser.points[1].alpha, 23.999999);
  EXPECT_EQ(ser.points[1].delta, -89.999999);
  EXPECT_EQ(ser.points[2].alpha, 12.0);
  EXPECT_EQ(ser.points[2].delta, 90.0);
}

TEST_F(SkyFiles, ReadsTheMilkyWayRingsWithTheirLevels) {
  const MilkyWay milkyWay =
      ReadMilkyWay(Write("milkyway.txt",
                         "milkyway 2100.5\nring 1 3\n6.51693 +34.65900\n6.52360 +34.48300\n"
                         "6.52693 -34.39400\nring 5 3\n1 2\n3 4\n5.5 -6.25\nend\n"));
  // The equinox is a real number, so half a year must survive the reading.
  EXPECT_EQ(milkyWay.equinox, 2100.5);
  ASSERT_EQ(milkyWay.rings.size(), 2u);
  EXPECT_EQ(milkyWay.rings[0].level, 1);
  // Three points are the fewest a ring may have; a header that announces two is refused in the
  // test of bad files.
  ASSERT_EQ(milkyWay.rings[0].points.size(), 3u);
  EXPECT_EQ(milkyWay.rings[0].points[0].alpha, 6.51693);
  EXPECT_EQ(milkyWay.rings[0].points[0].delta, 34.659);
  EXPECT_EQ(milkyWay.rings[0].points[2].delta, -34.394);
  EXPECT_EQ(milkyWay.rings[1].level, 5);
  ASSERT_EQ(milkyWay.rings[1].points.size(), 3u);
  EXPECT_EQ(milkyWay.rings[1].points[2].alpha, 5.5);
  EXPECT_EQ(milkyWay.rings[1].points[2].delta, -6.25);
}

// Every fault is a Failure whose report names the kind of file, the file, and where the line is
// known, the line.
TEST_F(SkyFiles, RefusesBadFilesNamingTheFile) {
  using Reader = std::function<void(const std::string&)>;
  // The three readers return different types. Wrapping them drops the results and gives them one
  // signature, so that a table row can point to whichever it needs.
  const Reader names = [](const std::string& p) { ReadStarNames(p); };
  const Reader boundaries = [](const std::string& p) { ReadBoundaries(p); };
  const Reader milkyWay = [](const std::string& p) { ReadMilkyWay(p); };
  struct Case {
    const char* what;
    const Reader* reader;
    const char* kind;
    const char* contents;  // nullptr: no file at all
    const char* line;      // "linia N" in the report, or "" when the fault has no one line
  };
  const Case cases[] = {
      {"missing", &names, "fisierul de nume de stele", nullptr, ""},
      {"missing", &boundaries, "fisierul de granite", nullptr, ""},
      {"missing", &milkyWay, "fisierul Caii Lactee", nullptr, ""},
      {"empty", &names, "fisierul de nume de stele", "", ""},
      {"cut before end", &names, "fisierul de nume de stele", "names\n677 Alpheratz\n", ""},
      {"cut inside a line", &boundaries, "fisierul de granite",
       "boundaries 2000\nAnd Lac 2\n22.964353 +35.168200\n22.9561", ""},
      {"cut inside a ring", &milkyWay, "fisierul Caii Lactee",
       "milkyway 2000\nring 1 3\n1 2\n3 4\n", ""},
      {"text after end", &names, "fisierul de nume de stele", "names\nend\n677 Alpheratz\n", ""},
      {"another file's keyword", &boundaries, "fisierul de granite",
       "milkyway 2000\nring 1 3\n1 2\n3 4\n5 6\nend\n", "linia 1"},
      {"no equinox", &boundaries, "fisierul de granite", "boundaries\nend\n", "linia 1"},
      {"equinox out of range", &milkyWay, "fisierul Caii Lactee", "milkyway 3001\nend\n",
       "linia 1"},
      {"a names header with more", &names, "fisierul de nume de stele", "names 2000\nend\n",
       "linia 1"},
      {"no name", &names, "fisierul de nume de stele", "names\n677 \nend\n", "linia 2"},
      {"no number", &names, "fisierul de nume de stele", "names\nAlpheratz\nend\n", "linia 2"},
      {"number 0", &names, "fisierul de nume de stele", "names\n0 Nimeni\nend\n", "linia 2"},
      {"numbers not rising", &names, "fisierul de nume de stele",
       "names\n746 Caph\n677 Alpheratz\nend\n", "linia 3"},
      {"control character", &names, "fisierul de nume de stele", "names\n677 Alph\teratz\nend\n",
       "linia 2"},
      {"count runs past the end", &boundaries, "fisierul de granite",
       "boundaries 2000\nAnd Lac 3\n1 2\n3 4\nend\n", "linia 2"},
      {"one point", &boundaries, "fisierul de granite", "boundaries 2000\nAnd Lac 1\n1 2\nend\n",
       "linia 2"},
      {"no second constellation", &boundaries, "fisierul de granite",
       "boundaries 2000\nAnd 2\n1 2\n3 4\nend\n", "linia 2"},
      {"right ascension 24", &boundaries, "fisierul de granite",
       "boundaries 2000\nAnd Lac 2\n24.000000 +1.000000\n3 4\nend\n", "linia 3"},
      {"declination beyond 90", &boundaries, "fisierul de granite",
       "boundaries 2000\nAnd Lac 2\n1 2\n3 +90.5\nend\n", "linia 4"},
      {"a third number", &boundaries, "fisierul de granite",
       "boundaries 2000\nAnd Lac 2\n1 2 3\n3 4\nend\n", "linia 3"},
      {"not a number", &milkyWay, "fisierul Caii Lactee",
       "milkyway 2000\nring 1 3\n1 2\n3 4x\n5 6\nend\n", "linia 4"},
      {"ring of two", &milkyWay, "fisierul Caii Lactee", "milkyway 2000\nring 1 2\n1 2\n3 4\nend\n",
       "linia 2"},
      {"negative level", &milkyWay, "fisierul Caii Lactee",
       "milkyway 2000\nring -1 3\n1 2\n3 4\n5 6\nend\n", "linia 2"},
      {"no ring header", &milkyWay, "fisierul Caii Lactee",
       "milkyway 2000\nloop 1 3\n1 2\n3 4\n5 6\nend\n", "linia 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows with contents overwrite the same file.txt, so each reader sees its own row's text
    // alone. The row without contents gets a name that is never written in this folder.
    const std::string path =
        c.contents == nullptr ? dir_ + "/absent.txt" : Write("file.txt", c.contents);
    // Only a Failure is caught. An exception of another type leaves the test body, which ends the
    // loop and fails the test.
    try {
      (*c.reader)(path);
      // Reached when the reader returned normally, which is the wrong outcome for each row of the
      // table.
      ADD_FAILURE() << "read without a failure";
    } catch (const Failure& failure) {
      const std::string report = failure.what();
      EXPECT_NE(report.find(c.kind), std::string::npos) << report;
      // The whole path has to stand in the report between double quotes; the bare file name would
      // not do.
      EXPECT_NE(report.find("\"" + path + "\""), std::string::npos) << report;
      // An empty c.line is found at position 0 of whatever text there is, so those rows demand
      // nothing about a line.
      EXPECT_NE(report.find(c.line), std::string::npos) << report;
    }
  }
}

}  // namespace
}  // namespace traseu::test
