#pragma once
#include <span>
#include <string>
#include <string_view>

#include "driver/options.h"

namespace traseu {

// What an option takes after it and how that reaches the Options.
enum class OptionKind {
  Flag,       // nothing; sets *flag
  Directory,  // a folder name into *text, empty allowed (the working directory)
  FileName,   // a file name into *text, never empty
  Count,      // a whole number least..most, digits only, into *whole
  CountPair,  // two such numbers joined by 'x' ("640x480") into *whole and *secondWhole
  Real,       // a decimal number least..most, fraction and exponent allowed, into *real
  Choice,     // one of the words of choices, each with its own setter
  Named,      // a name that parse knows (a paper)
};
// Directory and FileName values are given at most once and are never one of the options.

// One word of a Choice option: what it sets and its help lines.
struct OptionChoice {
  const char* word;  // "almanac"
  void (*choose)(Options& options);
  const char* help;  // lines of the --help text, '\n' between them
};

// One option of the command line: its spelling, what it takes, where it goes, how a wrong value
// is reported and how the usage line and --help show it. Only the fields of its kind are set.
struct OptionRow {
  const char* name;                   // "--png", given as "--png value" or "--png=value"
  const char* alias = nullptr;        // another spelling ("-h"), given alone; shown nowhere
  const char* placeholder = nullptr;  // the value in usage and help ("FISIER"); none: Flag, Choice
  OptionKind kind = OptionKind::Flag;
  bool Options::*flag = nullptr;         // Flag
  std::string Options::*text = nullptr;  // Directory, FileName
  int Options::*whole = nullptr;         // Count; CountPair: the number before the 'x'
  int Options::*secondWhole = nullptr;   // CountPair: the number after it
  double Options::*real = nullptr;       // Real
  // Named: reads value into options; false for an unknown name, options then unchanged.
  bool (*parse)(const char* value, Options& options) = nullptr;
  std::span<const OptionChoice> choices = {};  // Choice, in the order usage and help show them
  // Count, CountPair (each side), Real: ends included; Named: what its report names, if any.
  double least = 0;
  double most = 0;
  // A wrong value is reported as: wrong "value"[ la name]: se asteapta expected.
  const char* wrong = nullptr;     // "scara gresita"
  bool reportNamesOption = false;  // " la --png-scale" after the value
  const char* expected = nullptr;  // none for Choice: its words are listed ("mean sau precise")
  // An option that cannot be given with this one (each a Flag or a file name): refused together,
  // shown in the usage line as one bracket, "[--labels FISIER | --auto-labels]".
  const char* excludes = nullptr;
  const char* help = nullptr;  // lines of the --help text, '\n' between them; Choice: per word
};

// Every option of the program, in the order the usage line and --help show them.
std::span<const OptionRow> OptionTable();

// The row of an option name ("--png", without "=value") or of an alias; nullptr if none.
const OptionRow* FindOptionRow(std::string_view name);

}  // namespace traseu
