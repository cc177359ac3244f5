// Apart from the PNG reader: g++ 12 sees a use after free in the reader's setjmp path when
// a caller of it stands in the same file.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace traseu::test {

void ExpectSamePicture(const std::string& a, const std::string& b) {
  const Image x = ReadPng(a);
  const Image y = ReadPng(b);
  ASSERT_FALSE(x.index.empty());
  ASSERT_EQ(x.width, y.width);
  ASSERT_EQ(x.height, y.height);
  EXPECT_TRUE(x.index == y.index) << a << " and " << b << " differ";
}

}  // namespace traseu::test
