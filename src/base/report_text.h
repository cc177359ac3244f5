#pragma once
#include <string>
#include <string_view>

namespace traseu {

// Text from outside the program (an answer, a value of a labels file, a file name) as a one-line
// report may show it: printable ASCII stays, a backslash and a double quote get a backslash in
// front, a tab, line feed and carriage return become \t, \n and \r, and every other byte (control
// bytes, 127 and every byte of 128 and above) becomes \xHH with two upper-case hex digits.
std::string Escaped(std::string_view text);

// The same between double quotes: "a\nb" for a, a line end and b.
std::string Quoted(std::string_view text);

}  // namespace traseu
