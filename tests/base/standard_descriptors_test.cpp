#include "base/standard_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace traseu {
namespace {

// In a child whose standard output and error are closed: both are held by the null device, so
// the next file opened gets a number above 2, yet a write to either still fails as on a closed
// descriptor, and the record says which were closed.
TEST(StandardDescriptors, ClosedOnesAreHeldAndStillFailToBeWritten) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(1);
    close(2);
    HoldStandardDescriptors();
    // Each check that goes wrong is its own status.
    if (!standardDescriptors.closed[1] || !standardDescriptors.closed[2]) _exit(10);
    if (standardDescriptors.closed[0]) _exit(11);
    if (fcntl(1, F_GETFD) == -1 || fcntl(2, F_GETFD) == -1) _exit(12);
    errno = 0;
    if (write(1, "x", 1) != -1 || errno != EBADF) _exit(13);
    if (write(2, "x", 1) != -1 || errno != EBADF) _exit(14);
    const int next = open("/dev/null", O_RDONLY);
    if (next <= 2) _exit(15);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the check that failed, from 10";
}

TEST(StandardDescriptors, AClosedInputReadsAsClosedAndOpenOnesAreLeftAlone) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int before = fcntl(1, F_GETFL);
    close(0);
    HoldStandardDescriptors();
    if (!standardDescriptors.closed[0] || standardDescriptors.closed[1]) _exit(10);
    char byte = 0;
    errno = 0;
    if (read(0, &byte, 1) != -1 || errno != EBADF) _exit(11);
    if (fcntl(1, F_GETFL) != before) _exit(12);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the check that failed, from 10";
}

}  // namespace
}  // namespace traseu
