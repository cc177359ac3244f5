#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "almanac/almanac_backend.h"
#include "almanac/page.h"

namespace traseu::almanac {

// The PDF's fonts made ready while the page is composed: each text the page is given (Post)
// is laid out and its outline loaded on a thread of its own, in fonts for the page's paper
// (openPdfFonts), so that the PDF's runs, painting it later with those fonts (Finish), find
// it loaded instead of each loading it again (4 ms a run on the field of a planet).
// The thread has ended when Finish returns, so that the runs may be forked.
class PdfTextWarmer {
 public:
  PdfTextWarmer() = default;
  PdfTextWarmer(const PdfTextWarmer&) = delete;
  PdfTextWarmer& operator=(const PdfTextWarmer&) = delete;
  ~PdfTextWarmer();

  // Starts the thread for a page of width by height mm, turned as the page says; again for
  // another paper starts over. Nothing when the fonts or the thread cannot be made: the texts
  // are then loaded as they are painted.
  void Start(const AlmanacBackend& module, double width, double height, bool turned);
  // Hands a text item to the thread; nothing when it has not started, for an item that is no
  // text, and for the events table's: composed last and painted last, by the caller's run
  // after its own items, loading it ahead would only hold the runs' start back.
  void Post(const PageItem& item);
  // Waits for the thread to load every text posted and end; the fonts, null when there are
  // none, stay this warmer's until it goes.
  AlmanacPdfFonts* Finish();

 private:
  struct Text {
    std::string text;
    double size;
    bool bold;
    bool italic;
  };
  void Work();
  void Stop();

  const AlmanacBackend* module_ = nullptr;
  AlmanacPdfFonts* fonts_ = nullptr;
  double width_ = 0;
  double height_ = 0;
  bool turned_ = false;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<Text> texts_;
  bool closed_ = false;
};

}  // namespace traseu::almanac
