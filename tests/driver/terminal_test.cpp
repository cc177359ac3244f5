// The program on a terminal (a pseudo-terminal here): keys are read in raw mode, and the
// terminal gets its echo and line mode back on every way out.
#include <gtest/gtest.h>
#include <signal.h>

#include "support/pty_program.h"

namespace traseu {
namespace {

class TerminalTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(program_.Start()); }
  test::PtyProgram program_;
};

TEST_F(TerminalTest, TitleKeyIsReadRawAndEscEndsWithTheTerminalRestored) {
  ASSERT_TRUE(program_.WaitForOutput("<Esc> pentru iesire"));
  EXPECT_EQ(program_.Output().rfind("\x1b[2J\x1b[H", 0), 0u);  // cleared on a terminal
  ASSERT_TRUE(program_.WaitForRawMode());
  ASSERT_TRUE(program_.Type("\x1b"));
  EXPECT_EQ(program_.WaitForEnd(), 0);
  EXPECT_TRUE(program_.LineModeAndEcho());
}

TEST_F(TerminalTest, AnArrowKeyIsNotEsc) {
  ASSERT_TRUE(program_.WaitForRawMode());
  ASSERT_TRUE(program_.Type("\x1b[A"));
  ASSERT_TRUE(program_.WaitForOutput("ANUL = "));  // the dialog began
  EXPECT_TRUE(program_.LineModeAndEcho());         // answers are typed in line mode, with echo
  ASSERT_TRUE(program_.Type("abc\n"));
  EXPECT_EQ(program_.WaitForEnd(), 1);
  EXPECT_TRUE(program_.WaitForOutput("nu este un numar intreg"));
  EXPECT_TRUE(program_.LineModeAndEcho());
}

TEST_F(TerminalTest, SigtermDuringAKeyRestoresTheTerminal) {
  ASSERT_TRUE(program_.WaitForRawMode());
  kill(program_.Pid(), SIGTERM);
  EXPECT_EQ(program_.WaitForEnd(), 128 + SIGTERM);  // the signal still ends the program
  EXPECT_TRUE(program_.LineModeAndEcho());
}

TEST_F(TerminalTest, CtrlCDuringAKeyRestoresTheTerminal) {
  ASSERT_TRUE(program_.WaitForRawMode());
  ASSERT_TRUE(program_.Type("\x03"));  // SIGINT from the terminal: raw mode keeps the signal keys
  EXPECT_EQ(program_.WaitForEnd(), 128 + SIGINT);
  EXPECT_TRUE(program_.LineModeAndEcho());
}

TEST(TerminalJob, CtrlZGivesTheTerminalBackAndFgTakesOneKeyAgain) {
  test::PtyProgram program;
  ASSERT_TRUE(program.StartAsJob());
  ASSERT_TRUE(program.WaitForOutput("<Esc> pentru iesire"));
  ASSERT_TRUE(program.WaitForRawMode());
  // Ctrl-Z at the title key: while stopped, the shell has its terminal as it left it.
  ASSERT_TRUE(program.Type("\x1a"));
  ASSERT_TRUE(program.WaitForStop());
  EXPECT_TRUE(program.LineModeAndEcho());
  // "fg": the shell keeps its own mode on the terminal and continues the job, which puts its
  // raw mode back, so one key still leaves the title screen.
  ASSERT_TRUE(program.SetLineModeAndEcho());
  ASSERT_EQ(kill(program.Pid(), SIGCONT), 0);
  ASSERT_TRUE(program.WaitForRawMode());
  ASSERT_TRUE(program.Type("\x1b"));
  EXPECT_EQ(program.WaitForEnd(), 0);
  EXPECT_TRUE(program.LineModeAndEcho());
}

}  // namespace
}  // namespace traseu
