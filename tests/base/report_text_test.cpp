/*
 * Runs a table of byte strings through Escaped and checks that Quoted gives the same text between
 * double quotes.
 */
#include "base/report_text.h"

#include <gtest/gtest.h>

#include <string>

namespace traseu {
namespace {

TEST(ReportText, EveryByteOutsidePrintableAsciiIsEscaped) {
  struct Case {
    std::string text, shown;
  };
  // The explicit length 5 keeps the NUL and the x after it, which a plain C string would drop.
  const Case cases[] = {
      {"plain name.png", "plain name.png"},    {"two\nlines", "two\\nlines"},
      {"cr\r tab\t", "cr\\r tab\\t"},          {"lips\xC4\x83", "lips\\xC4\\x83"},
      {std::string("nul\0x", 5), "nul\\x00x"}, {"\x7f\x1b[2J", "\\x7F\\x1B[2J"},
      {"\xEF\xBB\xBF", "\\xEF\\xBB\\xBF"},     {"say \"hi\" \\", "say \\\"hi\\\" \\\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Escaped(c.text), c.shown);
    EXPECT_EQ(Quoted(c.text), "\"" + c.shown + "\"");
  }
}

}  // namespace
}  // namespace traseu
