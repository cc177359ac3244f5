// The option table against the parser, the usage line and the --help text: every row is named
// in both texts and every row parses, all read from the table itself.
#include "driver/options_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace traseu {
namespace {

// Runs the real parser on args with a program name put in front, and hands back its result,
// options and report. The additions look at the first word alone and go to the end, so {"--batch"}
// becomes --batch --svg batch.svg, while {"--batch=1"} stays as it is. args is a copy, so the
// caller's list does not grow.
bool Parse(std::vector<std::string> args, Options& options, std::string& error) {
  // --batch is refused without a file to write.
  if (!args.empty() && args[0] == "--batch") args.insert(args.end(), {"--svg", "batch.svg"});
  // --overview is refused without the almanac style.
  if (!args.empty() && args[0] == "--overview") args.insert(args.end(), {"--style", "almanac"});
  // These pointers lead into the strings of args, so every insertion into args has to come before
  // this loop.
  std::vector<const char*> argv{"traseu"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

// What a writer puts on a stream, read back from a temporary file (removed when closed).
std::string Written(void (*write)(FILE*)) {
  // Without a temporary file the text is empty, and the test that asked for it fails at its first
  // look at the usage line.
  FILE* file = std::tmpfile();
  if (file == nullptr) return "";
  write(file);
  // A stream just written has to be repositioned before it is read; this also takes it back to the
  // first byte.
  std::rewind(file);
  std::string text;
  // c is an int so that EOF stays apart from every byte value.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// The line ends are dropped. A final one adds no empty line, but a blank line in the middle is
// kept as an empty string, so positions still match the text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A range end as the reports write it: 1, 2400, 2027.5.
std::string Number(double value) {
  // A stream's default format writes six significant digits and no trailing zeros: 2400.0 gives
  // 2400, but 1000000 would give 1e+06, which a written-out report would hardly contain.
  std::ostringstream out;
  out << value;
  return out.str();
}

// Every field of the Options, to see what a row changed.
std::string Fields(const Options& o) {
  // The bars keep neighbours apart: 12 and 3 must not read like 1 and 23. A new member of Options
  // has to be added here too, or the comparisons below cannot see a row change it.
  std::ostringstream out;
  out << o.dataDir << '|' << o.width << '|' << o.height << '|' << o.pngPath << '|' << o.pngScale
      << '|' << o.svgPath << '|' << o.pdfPath << '|' << o.eventsPath << '|' << o.paper.width << '|'
      << o.paper.height << '|' << o.printColours << '|' << static_cast<int>(o.style) << '|' << o.dpi
      << '|' << o.trackDots << '|' << o.overview << '|' << static_cast<int>(o.ephemeris) << '|'
      << o.noWindow << '|' << o.batch << '|' << o.labelsPath << '|' << o.saveLabelsPath << '|'
      << o.autoLabels << '|' << o.autoField << '|' << o.autoLimit << '|' << o.help << '|'
      << o.version << '|' << o.equinox;
  return out.str();
}

bool TakesFileName(const OptionRow& row) {
  return row.kind == OptionKind::Directory || row.kind == OptionKind::FileName;
}

// Holds each row to the members its kind uses. The tests further down pick a member by the kind
// and use it without looking for null, so a row that breaks these rules would mislead them.
TEST(OptionTable, RowsAreWellFormed) {
  std::set<std::string> spellings;
  for (const OptionRow& row : OptionTable()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(std::string(row.name).rfind("--", 0), 0u);
    // Names and aliases go into one set, so an alias that equals another row's name is caught as
    // well.
    EXPECT_TRUE(spellings.insert(row.name).second) << "spelled twice";
    if (row.alias != nullptr) {
      EXPECT_TRUE(spellings.insert(row.alias).second) << row.alias;
    }
    const bool flag = row.kind == OptionKind::Flag;
    const bool choice = row.kind == OptionKind::Choice;
    // Comparing two truths checks both directions: the member must be there for the kinds that use
    // it and must be null for the others.
    EXPECT_EQ(row.placeholder == nullptr, flag || choice);
    EXPECT_EQ(row.help == nullptr, choice);
    EXPECT_EQ(row.flag != nullptr, flag);
    EXPECT_EQ(row.text != nullptr, TakesFileName(row));
    EXPECT_EQ(row.whole != nullptr,
              row.kind == OptionKind::Count || row.kind == OptionKind::CountPair);
    EXPECT_EQ(row.secondWhole != nullptr, row.kind == OptionKind::CountPair);
    EXPECT_EQ(row.real != nullptr, row.kind == OptionKind::Real);
    EXPECT_EQ(row.parse != nullptr, row.kind == OptionKind::Named);
    EXPECT_EQ(row.wrong == nullptr, flag || TakesFileName(row));
    // A choice has the opening of a report but no expected text, because its report lists the
    // words themselves.
    EXPECT_EQ(row.expected == nullptr, flag || TakesFileName(row) || choice);
    if (choice) {
      EXPECT_GE(row.choices.size(), 2u);
      std::set<std::string> words;
      for (const OptionChoice& c : row.choices) {
        EXPECT_TRUE(words.insert(c.word).second) << c.word;
        EXPECT_NE(c.help, nullptr) << c.word;
      }
    }
    // A Named row with a range (the paper's sides in millimetres) names it too.
    const bool ranged = row.kind == OptionKind::Count || row.kind == OptionKind::CountPair ||
                        row.kind == OptionKind::Real ||
                        (row.kind == OptionKind::Named && row.most > 0);
    // A Named row whose most is 0 counts as having no range and is passed over.
    if (ranged) {
      EXPECT_LE(row.least, row.most);
      // The report's text is written out; it must still name the range the parser uses.
      const std::string expected = row.expected;
      EXPECT_NE(expected.find(Number(row.least)), std::string::npos) << expected;
      EXPECT_NE(expected.find(Number(row.most)), std::string::npos) << expected;
    }
    if (row.excludes != nullptr) {
      const OptionRow* other = FindOptionRow(row.excludes);
      ASSERT_NE(other, nullptr) << row.excludes;
      // Only these kinds may exclude each other: the refusal test below gives any row that is not
      // a flag the value "a" or "b", which a number or a choice would refuse for another reason.
      for (const OptionRow* r : {&row, other}) {
        EXPECT_TRUE(r->kind == OptionKind::Flag || TakesFileName(*r)) << r->name;
      }
    }
  }
}

TEST(OptionTable, UsageAndHelpNameEveryRow) {
  const std::string usage = Written(WriteUsage);
  const std::string help = Written(WriteHelp);
  ASSERT_EQ(usage.rfind("folosire: traseu [", 0), 0u) << usage;
  // The first line end must be the last character. For an empty text both sides would be npos, so
  // the check above has to come first.
  ASSERT_EQ(usage.find('\n'), usage.size() - 1) << "one line";
  EXPECT_EQ(help.rfind(usage, 0), 0u) << "the help starts with the usage line";
  const std::vector<std::string> helpLines = Lines(help);
  for (const OptionRow& row : OptionTable()) {
    SCOPED_TRACE(row.name);
    std::string words = row.name;
    if (row.placeholder != nullptr) {
      words += ' ';
      words += row.placeholder;
    }
    // The words are joined as the usage line shows them: a row --name with the choices one and two
    // gives "--name one|two".
    for (std::size_t i = 0; i < row.choices.size(); ++i) {
      words += i == 0 ? ' ' : '|';
      words += row.choices[i].word;
    }
    // A row stands alone in its brackets, first of several or last of several; one in the middle,
    // with a bar on both sides, would not be found.
    const bool bracketed = usage.find("[" + words + "]") != std::string::npos ||
                           usage.find("[" + words + " | ") != std::string::npos ||
                           usage.find(" | " + words + "]") != std::string::npos;
    EXPECT_TRUE(bracketed) << words << " not in " << usage;
    // The row that holds excludes is written first and the excluded one right after it. Only the
    // start of the second is compared, as its placeholder may follow.
    if (row.excludes != nullptr) {
      EXPECT_NE(usage.find("[" + words + " | " + row.excludes), std::string::npos) << usage;
    }
    if (row.alias != nullptr) {
      EXPECT_EQ(usage.find(std::string(" ") + row.alias), std::string::npos) << row.alias;
    }
    // Each entry: its label, two spaces or more, then its lines, in order, one under the other.
    std::vector<std::pair<std::string, const char*>> entries;
    if (row.kind == OptionKind::Choice) {
      for (const OptionChoice& c : row.choices) {
        entries.push_back({std::string(row.name) + " " + c.word, c.help});
      }
    } else {
      entries.push_back({words, row.help});
    }
    for (const auto& [label, text] : entries) {
      const std::vector<std::string> want = Lines(text);
      bool found = false;
      // The bound keeps helpLines[at + k] below inside the list when an entry has several lines.
      for (std::size_t at = 0; at + want.size() <= helpLines.size() && !found; ++at) {
        const std::string& first = helpLines[at];
        // The two spaces after the label end it, so a label that merely begins a longer one does
        // not match.
        if (first.rfind("  " + label + "  ", 0) != 0) continue;
        // The search starts behind the indent of two and the label, skips the padding, and the
        // rest must be the whole first line of the help.
        if (first.substr(first.find_first_not_of(' ', label.size() + 2)) != want[0]) continue;
        found = true;
        for (std::size_t k = 1; k < want.size(); ++k) {
          // Further lines of an entry start in column 21, counted from 0, whatever the length of
          // the label.
          EXPECT_EQ(helpLines[at + k], std::string(21, ' ') + want[k]);
        }
      }
      EXPECT_TRUE(found) << label << " with " << want[0];
    }
  }
  // The other way round: every option the two texts name is a row of the table.
  for (const std::string& text : {usage, help}) {
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at)) {
      // A name runs as far as lower-case letters and dashes go, so "--paper]" gives --paper; a
      // digit or capital in an option's name would cut it short here. At the end of the text end
      // is npos, which also ends the loop.
      const std::size_t end = text.find_first_not_of("-abcdefghijklmnopqrstuvwxyz", at);
      const std::string name = text.substr(at, end - at);
      EXPECT_NE(FindOptionRow(name), nullptr) << name;
      at = end;
    }
  }
}

// Each value is parsed in every form of the row. The member the row points to must hold it, the
// forms must agree on all the Options, and different values must leave different Options.
TEST(OptionTable, EveryRowParsesInBothForms) {
  const Options defaults;
  for (const OptionRow& row : OptionTable()) {
    SCOPED_TRACE(row.name);
    const std::string name = row.name;
    // The command lines that give the row a value, in both forms, and the value.
    std::vector<std::string> values;
    switch (row.kind) {
      case OptionKind::Flag:
        values = {""};
        break;
      case OptionKind::Directory:
      case OptionKind::FileName:
        // The second name holds the option's own spelling behind "./", since the bare spelling
        // would be refused as an option in a file name's place.
        values = {"given-name.out", "./" + name};
        break;
      case OptionKind::Count:
      case OptionKind::Real:
        // Both ends of the range belong to it and must be accepted.
        values = {Number(row.least), Number(row.most)};
        break;
      case OptionKind::CountPair:
        // The ends are given in both orders, so that swapped members would show: a range of 1 to 9
        // gives 1x9 and 9x1.
        values = {Number(row.least) + "x" + Number(row.most),
                  Number(row.most) + "x" + Number(row.least)};
        break;
      case OptionKind::Choice:
        for (const OptionChoice& c : row.choices) values.push_back(c.word);
        break;
      case OptionKind::Named:
        // No value can be derived from a Named row, so a new one stops the test here until it has
        // its own.
        ASSERT_EQ(name, "--paper") << "give a Named row a value here";
        values = {"a3-portrait", "Letter"};
        break;
    }
    std::set<std::string> outcomes;
    for (const std::string& value : values) {
      SCOPED_TRACE(value);
      std::vector<std::vector<std::string>> forms;
      if (row.kind == OptionKind::Flag) {
        forms = {{name}};
        if (row.alias != nullptr) forms.push_back({row.alias});
      } else {
        forms = {{name, value}, {name + "=" + value}};
      }
      std::string first;
      for (const auto& args : forms) {
        Options options;
        std::string error;
        ASSERT_TRUE(Parse(args, options, error)) << error;
        switch (row.kind) {
          case OptionKind::Flag:
            EXPECT_FALSE(defaults.*row.flag);
            EXPECT_TRUE(options.*row.flag);
            break;
          case OptionKind::Directory:
          case OptionKind::FileName:
            EXPECT_EQ(options.*row.text, value);
            break;
          case OptionKind::Count:
            EXPECT_EQ(Number(options.*row.whole), value);
            break;
          case OptionKind::CountPair:
            EXPECT_EQ(Number(options.*row.whole) + "x" + Number(options.*row.secondWhole), value);
            break;
          case OptionKind::Real:
            EXPECT_EQ(Number(options.*row.real), value);
            break;
          case OptionKind::Choice: {
            // The word's own choose, applied to fresh Options, gives the expected result;
            // comparing every field also shows a change it should not make.
            Options chosen;
            for (const OptionChoice& c : row.choices) {
              if (value == c.word) c.choose(chosen);
            }
            EXPECT_EQ(Fields(options), Fields(chosen));
            break;
          }
          // There is no member to compare with the value; the agreement of the forms and the count
          // of outcomes check these rows.
          case OptionKind::Named:
            break;
        }
        if (first.empty()) first = Fields(options);
        EXPECT_EQ(Fields(options), first) << "both forms set the same";
      }
      outcomes.insert(first);
    }
    if (row.kind != OptionKind::Flag) {
      // The values are compared with one another and not with the defaults, because one of them
      // may well be the default. An ignored value would repeat an outcome and make the set
      // smaller.
      EXPECT_EQ(outcomes.size(), values.size()) << "each value sets something of its own";
    }
  }
}

// Gathers for each row the command lines its kind must refuse, each with the start of its report,
// and runs them all at the end.
TEST(OptionTable, EveryRowRefusesWhatItMust) {
  for (const OptionRow& row : OptionTable()) {
    SCOPED_TRACE(row.name);
    const std::string name = row.name;
    struct Case {
      std::vector<std::string> args;
      std::string report;  // start of the report
    };
    std::vector<Case> cases;
    if (row.kind == OptionKind::Flag) {
      cases.push_back({{name + "=1"}, "optiunea " + name + " nu primeste o valoare"});
    } else {
      cases.push_back({{name}, "optiunea " + name + " cere o valoare"});
    }
    if (TakesFileName(row)) {
      cases.push_back(
          {{name, "a", name, "b"}, "optiunea " + name + " este data de doua ori: \"a\" si \"b\""});
      // The row itself is among the others, so an option followed by its own name is refused too.
      for (const OptionRow& other : OptionTable()) {
        cases.push_back(
            {{name, other.name},
             "optiunea " + name + " cere un nume de fisier, nu optiunea \"" + other.name + "\""});
      }
    }
    if (row.kind == OptionKind::FileName) {
      cases.push_back({{name + "="}, "optiunea " + name + " cere un nume de fisier"});
    }
    if (row.wrong != nullptr) {
      // "1x" lacks its second number; "zz" is neither a number nor one of the words.
      const std::string wrongValue = row.kind == OptionKind::CountPair ? "1x" : "zz";
      std::string report = std::string(row.wrong) + " \"" + wrongValue + "\"";
      if (row.reportNamesOption) report += " la " + name;
      report += ": se asteapta ";
      // For a choice the report ends before the words, and the search below starts at
      // report.size(), so a word that occurs earlier in the report does not count.
      if (row.expected != nullptr) report += row.expected;
      cases.push_back({{name, wrongValue}, report});
      if (row.kind == OptionKind::Choice) {
        // A wrong word is told every word the option takes.
        Options options;
        std::string error;
        EXPECT_FALSE(Parse({name, wrongValue}, options, error));
        for (const OptionChoice& c : row.choices) {
          EXPECT_NE(error.find(c.word, report.size()), std::string::npos) << error;
        }
      }
    }
    if (row.kind == OptionKind::Count || row.kind == OptionKind::Real) {
      for (const double outside : {row.least - 1, row.most + 1}) {
        cases.push_back({{name, Number(outside)}, std::string(row.wrong) + " \""});
      }
    }
    if (row.kind == OptionKind::CountPair) {
      // The first number is put above the range and the second below it, so each of the two is
      // shown to be checked.
      cases.push_back({{name, Number(row.most + 1) + "x1"}, std::string(row.wrong) + " \""});
      cases.push_back({{name, "1x" + Number(row.least - 1)}, std::string(row.wrong) + " \""});
    }
    if (row.excludes != nullptr) {
      // RowsAreWellFormed checks that this name is found; here it is used without a look for null.
      const OptionRow& other = *FindOptionRow(row.excludes);
      std::vector<std::string> args{name};
      if (row.kind != OptionKind::Flag) args.push_back("a");
      args.push_back(other.name);
      if (other.kind != OptionKind::Flag) args.push_back("b");
      cases.push_back(
          {args, "optiunile " + name + " si " + other.name + " nu se pot folosi impreuna"});
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(c.args.back());
      Options options;
      std::string error;
      EXPECT_FALSE(Parse(c.args, options, error));
      // Only the start is compared, so what a report adds after it is free.
      EXPECT_EQ(error.rfind(c.report, 0), 0u) << error << "\nwanted " << c.report;
    }
  }
}

}  // namespace
}  // namespace traseu
