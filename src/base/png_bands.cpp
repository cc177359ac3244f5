#include "base/png_bands.h"

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace traseu {

namespace {

// One band's share of the stream.
struct Band {
  std::vector<std::uint8_t> packed;  // its deflate blocks (the first band behind the header)
  uLong adler = 1;                   // Adler-32 of its rows
  std::size_t length = 0;            // its rows' bytes, filter bytes included
  bool done = false;
};

// What the workers and the writing thread share, under mutex.
struct Shared {
  std::mutex mutex;
  std::condition_variable changed;
  int next = 0;     // the next band to paint
  int written = 0;  // bands handed to the sink
  bool stop = false;
  bool failed = false;
  std::exception_ptr thrown;
  std::vector<Band> bands;
};

// The zlib header: a 32 kB window, deflate, the level class, the check bits.
void ZlibHeader(int level, std::vector<std::uint8_t>& out) {
  const std::uint8_t flags = level <= 1 ? 0x01 : level <= 5 ? 0x5e : level == 6 ? 0x9c : 0xda;
  out.insert(out.end(), {0x78, flags});
}

// Packs length bytes from in onto out: the last band ends the stream, the others end on a byte
// boundary (zlib's sync flush) so that the next band's blocks can follow.
bool Deflate(z_stream& z, std::uint8_t* in, std::size_t length, bool last,
             std::vector<std::uint8_t>& out) {
  if (deflateReset(&z) != Z_OK) return false;
  z.next_in = in;
  z.avail_in = static_cast<uInt>(length);
  std::size_t used = out.size();
  out.resize(used + deflateBound(&z, static_cast<uLong>(length)) + 16);
  const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
  for (;;) {
    z.next_out = out.data() + used;
    z.avail_out = static_cast<uInt>(out.size() - used);
    const int result = deflate(&z, flush);
    used = out.size() - z.avail_out;
    if (result == Z_STREAM_ERROR) return false;
    if (last ? result == Z_STREAM_END : z.avail_in == 0 && z.avail_out != 0) break;
    out.resize(out.size() * 2);
  }
  out.resize(used);
  return true;
}

struct Job {
  std::size_t rowBytes;
  int height;
  int bandCount;
  int window;  // bands ahead of the sink that may be held
  int level;
  bool runLength;
  PngBanding banding;
  const PngBandSource* paint;
};

// A deflate stream, ended however the worker leaves.
struct Deflater {
  z_stream z{};
  bool open = false;
  ~Deflater() {
    if (open) deflateEnd(&z);
  }
};

void WorkBands(const Job& job, Shared& s, int worker) {
  Deflater deflater;
  z_stream& z = deflater.z;
  deflater.open = deflateInit2(&z, job.level, Z_DEFLATED, -15, 8,
                               job.runLength ? Z_RLE : Z_DEFAULT_STRATEGY) == Z_OK;
  if (!deflater.open) {
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.failed = s.stop = true;
    s.changed.notify_all();
    return;
  }
  const std::size_t stride = job.rowBytes + 1;
  std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(job.banding.rows));
  for (;;) {
    int band = 0;
    {
      std::unique_lock<std::mutex> lock(s.mutex);
      s.changed.wait(lock, [&] {
        return s.stop || s.next >= job.bandCount || s.next < s.written + job.window;
      });
      if (s.stop || s.next >= job.bandCount) break;
      band = s.next++;
    }
    const int top = band * job.banding.rows;
    const int count = std::min(job.banding.rows, job.height - top);
    Band result;
    bool ok = false;
    try {
      ok = (*job.paint)(worker, top, count, rows.data() + 1, stride);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(s.mutex);
      if (!s.thrown) s.thrown = std::current_exception();
      s.stop = true;
      s.changed.notify_all();
      break;
    }
    result.length = stride * static_cast<std::size_t>(count);
    for (int r = 0; r < count; ++r) rows[stride * static_cast<std::size_t>(r)] = 0;
    result.adler = adler32(1, rows.data(), static_cast<uInt>(result.length));
    if (band == 0) ZlibHeader(job.level, result.packed);
    ok = ok && Deflate(z, rows.data(), result.length, band == job.bandCount - 1, result.packed);
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (ok) {
      result.done = true;
      s.bands[static_cast<std::size_t>(band)] = std::move(result);
    } else {
      s.failed = s.stop = true;
    }
    s.changed.notify_all();
    if (!ok) break;
  }
}

// A worker's bands; whatever it throws (memory that ran out) stops the others and is thrown
// again to the caller, instead of ending the program on the worker's thread.
void Work(const Job& job, Shared& s, int worker) {
  try {
    WorkBands(job, s, worker);
  } catch (...) {
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.thrown) s.thrown = std::current_exception();
    s.stop = true;
    s.changed.notify_all();
  }
}

// The workers, stopped and joined however the writing ends.
struct Workers {
  Shared& shared;
  std::vector<std::thread> threads;
  ~Workers() {
    {
      const std::lock_guard<std::mutex> lock(shared.mutex);
      shared.stop = true;
    }
    shared.changed.notify_all();
    for (std::thread& t : threads) t.join();
  }
};

}  // namespace

bool PackRowsInBands(std::size_t rowBytes, int height, int level, bool runLength,
                     const PngBanding& banding, const PngBandSource& paint, const ZlibSink& sink) {
  Job job{rowBytes, height, 0, 0, level, runLength, banding, &paint};
  job.banding.rows = std::max(1, banding.rows);
  job.banding.workers = std::max(1, banding.workers);
  job.bandCount = (height + job.banding.rows - 1) / job.banding.rows;
  job.window = 2 * job.banding.workers;
  Shared s;
  s.bands.resize(static_cast<std::size_t>(job.bandCount));
  bool ok = true;
  {
    Workers workers{s, {}};
    // As many workers as the system lets start, at least one.
    for (int w = 0; w < job.banding.workers; ++w) {
      try {
        workers.threads.emplace_back(Work, std::cref(job), std::ref(s), w);
      } catch (const std::system_error&) {
        if (w == 0) throw;
        break;
      }
    }
    uLong adler = 1;
    for (int i = 0; i < job.bandCount && ok; ++i) {
      Band band;
      {
        std::unique_lock<std::mutex> lock(s.mutex);
        Band& slot = s.bands[static_cast<std::size_t>(i)];
        s.changed.wait(lock, [&] { return slot.done || s.stop; });
        if (!slot.done) {
          ok = false;
          break;
        }
        band = std::move(slot);
      }
      adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
      if (i == job.bandCount - 1) {
        for (int shift = 24; shift >= 0; shift -= 8)
          band.packed.push_back(static_cast<std::uint8_t>(adler >> shift));
      }
      ok = sink(band.packed.data(), band.packed.size());
      const std::lock_guard<std::mutex> lock(s.mutex);
      s.written = i + 1;
      if (!ok) s.stop = true;
      s.changed.notify_all();
    }
  }
  if (s.thrown) std::rethrow_exception(s.thrown);
  return ok && !s.failed;
}

}  // namespace traseu
