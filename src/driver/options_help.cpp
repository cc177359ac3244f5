// The usage line and the --help text, both written from the option table.
#include <string>

#include "driver/options.h"
#include "driver/options_table.h"

namespace traseu {

namespace {

// The help text starts at this column; a longer name gets two spaces after it.
constexpr std::size_t kHelpColumn = 21;

// The option as the usage line shows it: "--png FISIER", "--style classic|almanac", "--print".
std::string UsageWords(const OptionRow& row) {
  std::string words = row.name;
  if (row.placeholder != nullptr) {
    words += ' ';
    words += row.placeholder;
  }
  for (std::size_t i = 0; i < row.choices.size(); ++i) {
    words += i == 0 ? ' ' : '|';
    words += row.choices[i].word;
  }
  return words;
}

// True when another row names row as the option it excludes: row is shown in that bracket.
bool IsExcludedByAnother(const OptionRow& row) {
  for (const OptionRow& other : OptionTable()) {
    if (other.excludes != nullptr && std::string(other.excludes) == row.name) return true;
  }
  return false;
}

// One entry of the help: "  " and label, then the lines of help, the first beside the label,
// the others below it from kHelpColumn.
void AppendHelpEntry(const std::string& label, const char* help, std::string& text) {
  text += "  " + label;
  const std::size_t used = 2 + label.size();
  text.append(used + 2 > kHelpColumn ? 2 : kHelpColumn - used, ' ');
  for (const char* c = help; *c != '\0'; ++c) {
    text += *c;
    if (*c == '\n') text.append(kHelpColumn, ' ');
  }
  text += '\n';
}

}  // namespace

void WriteUsage(FILE* out) {
  std::string line = "folosire: traseu";
  for (const OptionRow& row : OptionTable()) {
    if (IsExcludedByAnother(row)) continue;
    line += " [" + UsageWords(row);
    if (row.excludes != nullptr) line += " | " + UsageWords(*FindOptionRow(row.excludes));
    line += ']';
  }
  line += '\n';
  std::fputs(line.c_str(), out);
}

void WriteHelp(FILE* out) {
  WriteUsage(out);
  std::string text =
      "\n"
      "Deseneaza drumul aparent al unei planete pe cer intr-un an, pe o harta de stele.\n"
      "Datele hartii se cer pe ecran, dupa ecranul de titlu.\n"
      "\n";
  for (const OptionRow& row : OptionTable()) {
    if (row.kind == OptionKind::Choice) {
      for (const OptionChoice& choice : row.choices) {
        AppendHelpEntry(std::string(row.name) + " " + choice.word, choice.help, text);
      }
    } else {
      AppendHelpEntry(UsageWords(row), row.help, text);
    }
  }
  text +=
      "\n"
      "Iesire: 0 la sfirsit normal, 1 la o eroare de date sau de raspuns, 2 la o optiune "
      "gresita.\n";
  std::fputs(text.c_str(), out);
}

}  // namespace traseu
