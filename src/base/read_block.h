#pragma once
#include <cstddef>

namespace traseu {

// Reads up to size bytes from the open file descriptor fd into buffer, calling read(2) until the
// buffer is full, the end of the file is reached or a read fails (an interrupted read is tried
// again). Gives the number of bytes read; fewer than size only at the end of the file or on a
// failure, which leaves errno in error (0 otherwise). Pipes and devices, whose reads may stop
// short, are read as the stream they are; a file cut while it is read simply ends early.
std::size_t ReadBlock(int fd, void* buffer, std::size_t size, int& error);

}  // namespace traseu
