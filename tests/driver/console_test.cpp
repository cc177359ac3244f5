#include "display/console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/failure.h"
#include "display/console_ready.h"

namespace traseu {
namespace {

// The console reading a given input and writing into a file the test reads back.
class ConsoleTest : public testing::Test {
 protected:
  void Feed(const std::string& text) {
    Close();
    in_ = std::tmpfile();
    out_ = std::tmpfile();
    ASSERT_NE(in_, nullptr);
    ASSERT_NE(out_, nullptr);
    std::fwrite(text.data(), 1, text.size(), in_);
    std::rewind(in_);
    ConsoleUse(in_, out_);
  }
  std::string Written() {
    std::fflush(out_);
    std::rewind(out_);
    std::string text;
    for (int c; (c = std::getc(out_)) != EOF;) text += static_cast<char>(c);
    return text;
  }
  void TearDown() override { Close(); }

 private:
  void Close() {
    ConsoleUse(stdin, stdout);
    if (in_) std::fclose(in_);
    if (out_) std::fclose(out_);
    in_ = out_ = nullptr;
  }
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};

enum class Kind { Integer, Real, Text, Sign, Key, Line };

const char* KindName(Kind kind) {
  const char* names[] = {"integer", "real", "text", "sign", "key", "line"};
  return names[static_cast<int>(kind)];
}

std::string Real(double v) {
  char number[64];
  std::snprintf(number, sizeof number, "%.17g", v);
  return number;
}

// The value a read gives, as text, so that one table holds every kind of read.
std::string ReadAs(Kind kind) {
  char text[kTextAnswerLength + 1];
  switch (kind) {
    case Kind::Integer:
      return std::to_string(ReadInteger("Q = "));
    case Kind::Real:
      return Real(ReadReal("Q = "));
    case Kind::Text:
      ReadText("Q = ", text);
      return text;
    case Kind::Sign:
      return std::to_string(static_cast<unsigned char>(ReadSign("Q = ")));
    case Kind::Key:
      return std::to_string(ReadKey("tasta"));
    case Kind::Line:
      DropLine("asteptarea");
      return "";
  }
  return "";
}

// 0.1 kept with a 40-bit significand: 0.1 lies in [2^-4, 2^-3), so its last bit is 2^-43, and
// a dropped half rounds away from zero.
const double kTenthAsKept = std::round(0.1 * 0x1p43) / 0x1p43;

TEST_F(ConsoleTest, AcceptedAnswersAndWhatTheyLeaveOnTheLine) {
  // Every input is followed by "7\n": a whole-number read after the answer must get that 7,
  // which shows that the rest of the answer's line was dropped, and nothing more.
  struct Case {
    Kind kind;
    std::string input;
    std::string want;
  };
  const std::string longLine(300, 'a');
  const Case cases[] = {
      {Kind::Integer, "12 13\n", "12"},      // the 13 goes with the rest of the line
      {Kind::Integer, "\n\n   42\n", "42"},  // empty lines only wait for the next
      {Kind::Integer, "\t-5\t9\n", "-5"},
      {Kind::Integer, "+32767\n", "32767"},
      {Kind::Integer, "-32768\n", "-32768"},
      {Kind::Integer, "0007\n", "7"},
      {Kind::Integer, "3\r\n", "3"},  // a line typed with CR LF
      {Kind::Real, "5.\n", "5"},
      {Kind::Real, ".5\n", "0.5"},
      {Kind::Real, "-2.5E-1 x\n", "-0.25"},
      {Kind::Real, "+.5e+1\n", "5"},
      {Kind::Real, "1e3\n", "1000"},
      {Kind::Real, "0.1\n", Real(kTenthAsKept)},  // kept at the catalogue real's precision
      {Kind::Real, "1e-400\n", "0"},
      {Kind::Real, "1.7e38\n", Real(std::round(1.7e38 / 0x1p87) * 0x1p87)},  // last bit 2^87
      {Kind::Text, "da\n", "da"},
      {Kind::Text, "\n", ""},
      {Kind::Text, "  d  \n", "  d  "},
      {Kind::Text, "d\r\n", "d"},
      {Kind::Text, longLine + "\n", std::string(255, 'a')},
      {Kind::Sign, "-23\n", "45"},
      {Kind::Sign, "+12\n", "43"},  // the digits are dropped with the line
      {Kind::Sign, " 5\n", "32"},
      {Kind::Sign, "\n", "13"},  // an empty line gives the Enter character
      {Kind::Sign, "x\n", "120"},
      {Kind::Line, "anything typed\n", ""},
      {Kind::Line, "\n", ""},
      // A CR alone ends a line too.
      {Kind::Integer, "3\r", "3"},
      {Kind::Integer, "\r\r 4 5\r", "4"},
      {Kind::Real, "2.5\r\r\n", "2.5"},
      {Kind::Text, "d\r", "d"},
      {Kind::Text, "\r", ""},
      {Kind::Sign, "\r", "13"},
      {Kind::Sign, "-x\r", "45"},
      {Kind::Line, "typed\r", ""},
      {Kind::Line, "\r\n", ""},
      // A byte-order mark at the start of the input is no part of the answer.
      {Kind::Integer,
       "\xEF\xBB\xBF"
       "2024\n",
       "2024"},
      {Kind::Text,
       "\xEF\xBB\xBF"
       "da\n",
       "da"},
      {Kind::Text,
       "\xEF\xBB"
       "x\n",
       "\xEF\xBB"
       "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << KindName(c.kind) << " \"" << c.input << "\"");
    Feed(c.input + "7\n");
    try {
      EXPECT_EQ(ReadAs(c.kind), c.want);
      EXPECT_EQ(ReadInteger("next = "), 7);
    } catch (const Failure& f) {
      ADD_FAILURE() << f.what();
    }
  }
}

TEST_F(ConsoleTest, AnswersMayBeLongButNotEndless) {
  // Each read may take up to kMaxAnswerBytes, the blanks and line ends before the answer and
  // the rest of its line included: two reads of 60 MB each are two answers.
  const std::string blanks(30 * 1024 * 1024, ' ');
  Feed(blanks + "12" + blanks + "\n" + blanks + "\n" + blanks + "13\n");
  EXPECT_EQ(ReadInteger("Q = "), 12);
  EXPECT_EQ(ReadInteger("Q = "), 13);
  for (const Kind kind : {Kind::Integer, Kind::Text, Kind::Line}) {
    SCOPED_TRACE(KindName(kind));
    Feed(
        std::string(static_cast<std::size_t>(kMaxAnswerBytes), kind == Kind::Integer ? '\n' : 'x') +
        "1\n");
    try {
      ReadAs(kind);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(std::string(f.what()).rfind("intrarea trece de 64 MB la ", 0), 0u) << f.what();
    }
  }
}

TEST_F(ConsoleTest, WhatWasReadAheadFromAPipeStillCountsAsWaiting) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string typed = "1\n2\n";
  ASSERT_EQ(write(fds[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  FILE* in = fdopen(fds[0], "r");
  ASSERT_NE(in, nullptr);
  ConsoleUse(in, stdout);
  EXPECT_EQ(ReadInteger("Q = "), 1);
  // The pipe is empty now, the second line is in the console's hands.
  EXPECT_TRUE(ConsoleInputReady(0));
  EXPECT_EQ(ReadInteger("Q = "), 2);
  EXPECT_FALSE(ConsoleInputReady(0));
  close(fds[1]);
  ConsoleUse(stdin, stdout);
  std::fclose(in);
}

TEST_F(ConsoleTest, KeysAreSingleBytesOffATerminal) {
  Feed("c\n\x1b");
  EXPECT_EQ(ReadKey("tasta"), 'c');
  EXPECT_EQ(ReadKey("tasta"), '\n');
  EXPECT_EQ(ReadKey("tasta"), kEscKey);
  EXPECT_THROW(ReadKey("tasta"), Failure);
}

TEST_F(ConsoleTest, AnswerAtTheEndOfInputWithoutALineEndCounts) {
  Feed("12");
  EXPECT_EQ(ReadInteger("Q = "), 12);
  Feed("da");
  char text[kTextAnswerLength + 1];
  ReadText("Q = ", text);
  EXPECT_STREQ(text, "da");
}

TEST_F(ConsoleTest, RefusedAnswersNameTheQuestionAndTheAnswer) {
  struct Case {
    Kind kind;
    const char* input;
    const char* report;  // the whole report after the question
  };
  const Case cases[] = {
      {Kind::Integer, "12a\n", "raspuns gresit la \"Q = \": \"12a\" nu este un numar intreg"},
      {Kind::Integer, "12.5\n", "\"12.5\" nu este un numar intreg"},
      {Kind::Integer, "abc\n", "\"abc\" nu este un numar intreg"},
      {Kind::Integer, "+\n", "\"+\" nu este un numar intreg"},
      {Kind::Integer, "1e3\n", "\"1e3\" nu este un numar intreg"},
      {Kind::Integer, "32768\n", "\"32768\" nu este intre -32768 si 32767"},
      {Kind::Integer, "-32769\n", "\"-32769\" nu este intre -32768 si 32767"},
      {Kind::Integer, "99999999999999999999\n", "nu este intre -32768 si 32767"},
      {Kind::Integer, "1\x01\n", "\"1\\x01\" nu este un numar intreg"},
      // Only the first byte-order mark is skipped; a second is part of the answer.
      {Kind::Integer,
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "7\n",
       "\"\\xEF\\xBB\\xBF"
       "7\" nu este un numar intreg"},
      {Kind::Real, "inf\n", "\"inf\" nu este un numar"},
      {Kind::Real, "nan\n", "\"nan\" nu este un numar"},
      {Kind::Real, "0x10\n", "\"0x10\" nu este un numar"},
      {Kind::Real, ".\n", "\".\" nu este un numar"},
      {Kind::Real, "1e\n", "\"1e\" nu este un numar"},
      {Kind::Real, "1e+\n", "\"1e+\" nu este un numar"},
      {Kind::Real, "1.2.3\n", "\"1.2.3\" nu este un numar"},
      {Kind::Real, "5,5\n", "\"5,5\" nu este un numar"},
      {Kind::Real, "--1\n", "\"--1\" nu este un numar"},
      {Kind::Real, "1e39\n", "\"1e39\" depaseste cel mai mare numar real"},
      {Kind::Real, "-1e400\n", "\"-1e400\" depaseste cel mai mare numar real"},
      {Kind::Integer, "", "intrarea s-a terminat la \"Q = \""},
      {Kind::Integer, " \n\n \n", "intrarea s-a terminat la \"Q = \""},
      {Kind::Real, "\n", "intrarea s-a terminat la \"Q = \""},
      {Kind::Text, "", "intrarea s-a terminat la \"Q = \""},
      {Kind::Sign, "", "intrarea s-a terminat la \"Q = \""},
      {Kind::Key, "", "intrarea s-a terminat la tasta"},
      {Kind::Line, "", "intrarea s-a terminat la asteptarea"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << KindName(c.kind) << " \"" << c.input << "\"");
    Feed(c.input);
    try {
      ReadAs(c.kind);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      EXPECT_NE(std::string(f.what()).find(c.report), std::string::npos) << f.what();
    }
  }
}

TEST_F(ConsoleTest, WritesAsGivenAndClearsOnlyATerminal) {
  Feed("");
  ClearScreen();
  Write("ANUL = ");
  WriteLine("x");
  Write("");
  EXPECT_EQ(Written(), "ANUL = x\n");
}

}  // namespace
}  // namespace traseu
