/*
 * One worker thread takes texts off a mutex-guarded queue in the order they were posted. Post
 * appends to the queue, Work warms each text, and Stop marks the queue closed and joins the
 * thread. Start, Post and Finish belong on one calling thread, since they look at thread_ without
 * the mutex. The fonts outlive the worker until a restart or the destructor.
 */
#include "almanac/pdf_text_warmer.h"

#include <system_error>
#include <utility>

namespace traseu::almanac {

PdfTextWarmer::~PdfTextWarmer() {
  Stop();
  if (fonts_ != nullptr) module_->closePdfFonts(fonts_);
}

void PdfTextWarmer::Start(const AlmanacBackend& module, double width, double height, bool turned) {
  if (thread_.joinable() && width == width_ && height == height_ && turned == turned_) return;
  Stop();
  // The worker has been joined, so it no longer uses the old fonts; a pointer Finish gave earlier
  // ends here too.
  if (fonts_ != nullptr) module_->closePdfFonts(fonts_);
  module_ = &module;
  width_ = width;
  height_ = height;
  turned_ = turned;
  fonts_ = module.openPdfFonts(width, height, turned ? 1 : 0);
  if (fonts_ == nullptr) return;
  closed_ = false;
  try {
    thread_ = std::thread([this] { Work(); });
  } catch (const std::system_error&) {
  }
}

void PdfTextWarmer::Post(const PageItem& item) {
  if (!thread_.joinable() || item.kind != PageItem::Kind::Text || item.layer == Layer::EventsTable)
    return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    texts_.push_back(
        {item.text, item.size, item.weight == TextWeight::Bold, item.slant == TextSlant::Italic});
  }
  posted_.notify_one();
}

AlmanacPdfFonts* PdfTextWarmer::Finish() {
  Stop();
  return fonts_;
}

void PdfTextWarmer::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    posted_.wait(lock, [this] { return closed_ || !texts_.empty(); });
    // Being closed does not end the loop while texts remain, so a restart finds the queue empty.
    if (texts_.empty()) return;
    const Text t = std::move(texts_.front());
    texts_.pop_front();
    // Unlocked while a text is laid out, so that Post need not wait for it.
    lock.unlock();
    module_->warmPdfText(fonts_, t.text.c_str(), t.size, t.bold ? 1 : 0, t.italic ? 1 : 0);
    lock.lock();
  }
}

void PdfTextWarmer::Stop() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
  }
  posted_.notify_one();
  thread_.join();
}

}  // namespace traseu::almanac
