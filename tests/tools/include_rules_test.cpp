// The layers of the source tree, read from the files themselves: which folder may include which.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace traseu {
namespace {

namespace fs = std::filesystem;

struct Include {
  std::string file;    // relative to the source root
  std::string folder;  // the included header's first folder: "sky" for "sky/catalogue.h"
};

// Every project include ("folder/name.h") of every .h and .cpp under root/dir.
std::vector<Include> ProjectIncludes(const std::string& dir) {
  const fs::path root = TRASEU_SOURCE_DIR;
  const std::regex line(R"re(^\s*#\s*include\s*"([a-z_]+)/[^"]+")re");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    std::smatch m;
    while (std::getline(in, text))
      if (std::regex_search(text, m, line))
        found.push_back({fs::relative(entry.path(), root).string(), m[1]});
  }
  return found;
}

// The folders of src/ below each one: what it may include besides itself.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"base", {}},
    {"ephemeris", {"base"}},
    {"geometry", {"base"}},
    {"sky", {"base", "ephemeris", "geometry"}},
    {"display", {"base"}},
    {"classic", {"base", "ephemeris", "geometry", "sky", "display"}},
    {"almanac", {"base", "ephemeris", "geometry", "sky"}},
    {"measure", {"base", "ephemeris", "geometry", "sky", "display", "classic", "almanac"}},
    {"driver", {"base", "ephemeris", "geometry", "sky", "display", "classic", "almanac"}},
};

TEST(IncludeRules, EachFolderOfSrcIncludesOnlyTheFoldersBelowIt) {
  const std::vector<Include> includes = ProjectIncludes("src");
  ASSERT_FALSE(includes.empty());
  for (const Include& inc : includes) {
    const std::string folder = fs::path(inc.file).begin()->string() == "src"
                                   ? std::next(fs::path(inc.file).begin())->string()
                                   : "";
    SCOPED_TRACE(inc.file + " includes " + inc.folder + "/");
    const auto rule = kMayInclude.find(folder);
    ASSERT_NE(rule, kMayInclude.end()) << "src/" << folder << "/ has no rule here";
    EXPECT_TRUE(inc.folder == folder || rule->second.count(inc.folder) == 1);
  }
}

TEST(IncludeRules, ToolsAndBenchmarksCallTheChartPassNotTheProgramFlow) {
  for (const char* dir : {"tools", "bench"}) {
    for (const Include& inc : ProjectIncludes(dir)) {
      SCOPED_TRACE(inc.file);
      EXPECT_NE(inc.folder, "driver");
    }
  }
}

// The rules above would pass on a tree whose includes the reader missed.
TEST(IncludeRules, TheReaderSeesTheIncludesOfAKnownFile) {
  bool seen = false;
  for (const Include& inc : ProjectIncludes("src/classic"))
    seen = seen || (inc.file == "src/classic/stars.cpp" && inc.folder == "display");
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace traseu
