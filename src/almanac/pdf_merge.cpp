#include "almanac/pdf_merge.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <string>

namespace traseu::almanac {

namespace {

// How deep Same follows references: cairo's resources are a few levels deep (a font, its
// descendant, its descriptor, its file); deeper counts as different, which only costs the merge.
constexpr int kSameDepth = 12;

// Whether a (of one document) and b (of another) hold the same value, references followed:
// the same dictionaries, arrays and scalars, and streams of the same dictionary and raw bytes.
bool Same(QPDFObjectHandle a, QPDFObjectHandle b, int depth) {
  if (depth > kSameDepth) return false;
  if (a.getTypeCode() != b.getTypeCode()) return false;
  if (a.isArray()) {
    const int n = a.getArrayNItems();
    if (n != b.getArrayNItems()) return false;
    for (int i = 0; i < n; ++i)
      if (!Same(a.getArrayItem(i), b.getArrayItem(i), depth + 1)) return false;
    return true;
  }
  if (a.isDictionary() || a.isStream()) {
    QPDFObjectHandle da = a.isStream() ? a.getDict() : a;
    QPDFObjectHandle db = b.isStream() ? b.getDict() : b;
    const auto keys = da.getKeys();
    if (keys != db.getKeys()) return false;
    for (const std::string& key : keys)
      if (!Same(da.getKey(key), db.getKey(key), depth + 1)) return false;
    if (!a.isStream()) return true;
    const auto ra = a.getRawStreamData();
    const auto rb = b.getRawStreamData();
    return ra->getSize() == rb->getSize() &&
           std::equal(ra->getBuffer(), ra->getBuffer() + ra->getSize(), rb->getBuffer());
  }
  return a.unparseResolved() == b.unparseResolved();
}

// A value of the run's document made the merged document's: references copied with their
// objects, direct dictionaries and arrays element by element.
QPDFObjectHandle Adopt(QPDF& into, QPDFObjectHandle value) {
  if (value.isIndirect()) return into.copyForeignObject(value);
  if (value.isArray()) {
    QPDFObjectHandle copy = QPDFObjectHandle::newArray();
    for (int i = 0; i < value.getArrayNItems(); ++i)
      copy.appendItem(Adopt(into, value.getArrayItem(i)));
    return copy;
  }
  if (value.isDictionary()) {
    QPDFObjectHandle copy = QPDFObjectHandle::newDictionary();
    for (const std::string& key : value.getKeys())
      copy.replaceKey(key, Adopt(into, value.getKey(key)));
    return copy;
  }
  return value.shallowCopy();
}

// The page's content streams in order: its one stream, or its array's.
std::vector<QPDFObjectHandle> ContentStreams(QPDFObjectHandle page) {
  QPDFObjectHandle contents = page.getKey("/Contents");
  if (contents.isStream()) return {contents};
  std::vector<QPDFObjectHandle> streams;
  if (contents.isArray()) {
    for (int i = 0; i < contents.getArrayNItems(); ++i) {
      QPDFObjectHandle s = contents.getArrayItem(i);
      if (!s.isStream()) throw std::runtime_error("a page's content is not a stream");
      streams.push_back(s);
    }
  }
  if (streams.empty()) throw std::runtime_error("a page has no content");
  return streams;
}

// Adds the run's page resources to resources (the merged page's, a direct dictionary of
// direct category dictionaries); false when a name is taken by a different object.
bool AddResources(QPDF& into, QPDFObjectHandle resources, QPDFObjectHandle from) {
  if (from.isNull()) return true;
  if (!from.isDictionary()) return false;
  for (const std::string& category : from.getKeys()) {
    QPDFObjectHandle names = from.getKey(category);
    if (!resources.hasKey(category)) {
      resources.replaceKey(category, Adopt(into, names));
      continue;
    }
    QPDFObjectHandle have = resources.getKey(category);
    if (!names.isDictionary() || !have.isDictionary()) {
      if (!Same(have, names, 0)) return false;  // a ProcSet array, say
      continue;
    }
    for (const std::string& name : names.getKeys()) {
      if (!have.hasKey(name)) {
        have.replaceKey(name, Adopt(into, names.getKey(name)));
      } else if (!Same(have.getKey(name), names.getKey(name), 0)) {
        return false;
      }
    }
  }
  return true;
}

// The run documents' first pages' dictionaries need their resources on the page itself, as
// cairo writes them; an inherited one would be missed.
QPDFObjectHandle FirstPage(QPDF& pdf) {
  const auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
  if (pages.empty()) throw std::runtime_error("a run has no page");
  return pages.front().getObjectHandle();
}

// A direct copy of a dictionary and of its dictionaries one level down, to change freely.
QPDFObjectHandle DirectCopy(QPDFObjectHandle dictionary) {
  QPDFObjectHandle copy = QPDFObjectHandle::newDictionary();
  if (!dictionary.isDictionary()) return copy;
  for (const std::string& key : dictionary.getKeys()) {
    QPDFObjectHandle value = dictionary.getKey(key);
    copy.replaceKey(key, value.isDictionary() ? value.shallowCopy() : value);
  }
  return copy;
}

// The run's page as a form of the merged document, kept with resources of its own (its
// fonts, say, named as another run's are): the form is added to the page's resources under a
// name of its own and drawn by the content stream given back. The form keeps the page's one
// stream as it was compressed; its box reaches far past the paper, so that only the paper's
// edge clips, as it does the other runs.
QPDFObjectHandle RunAsForm(QPDF& into, QPDFObjectHandle resources, QPDFObjectHandle runPage,
                           std::size_t run) {
  const std::vector<QPDFObjectHandle> streams = ContentStreams(runPage);
  if (streams.size() != 1) throw std::runtime_error("a run's page has more than one stream");
  QPDFObjectHandle form = into.copyForeignObject(streams[0]);
  QPDFObjectHandle dictionary = form.getDict();
  dictionary.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
  dictionary.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
  dictionary.replaceKey("/BBox", QPDFObjectHandle::newFromRectangle({-1e5, -1e5, 1e5, 1e5}));
  QPDFObjectHandle own = runPage.getKey("/Resources");
  dictionary.replaceKey("/Resources",
                        own.isNull() ? QPDFObjectHandle::newDictionary() : Adopt(into, own));
  if (!resources.hasKey("/XObject"))
    resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
  QPDFObjectHandle forms = resources.getKey("/XObject");
  if (!forms.isDictionary()) throw std::runtime_error("a page's forms are not a dictionary");
  // cairo names its own forms /x<number>; these are /run<number>, never one of them.
  const std::string name = "/run" + std::to_string(run);
  forms.replaceKey(name, form);
  return QPDFObjectHandle::newStream(&into, name + " Do\n");
}

bool Merge(const std::vector<std::string>& runs, std::string& merged) {
  if (runs.empty()) return false;
  // Every document stays open until the merged one is written: the copied streams' bytes are
  // read from them then.
  std::vector<std::unique_ptr<QPDF>> documents;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    pdf->processMemoryFile("run", runs[i].data(), runs[i].size());
    documents.push_back(std::move(pdf));
  }
  QPDF& base = *documents.back();
  QPDFObjectHandle page = FirstPage(base);
  if (page.hasKey("/Resources") && !page.getKey("/Resources").isDictionary()) return false;
  QPDFObjectHandle resources = DirectCopy(page.getKey("/Resources"));
  QPDFObjectHandle contents = QPDFObjectHandle::newArray();
  // Each run's state (its "1 0 0 -1 0 h cm" first of all) ends with it.
  QPDFObjectHandle open = QPDFObjectHandle::newStream(&base, "q\n");
  QPDFObjectHandle between = QPDFObjectHandle::newStream(&base, "\nQ\nq\n");
  QPDFObjectHandle close = QPDFObjectHandle::newStream(&base, "\nQ\n");
  contents.appendItem(open);
  for (std::size_t i = 0; i + 1 < documents.size(); ++i) {
    QPDFObjectHandle runPage = FirstPage(*documents[i]);
    QPDFObjectHandle joined = DirectCopy(resources);
    if (AddResources(base, joined, runPage.getKey("/Resources"))) {
      resources = joined;
      for (QPDFObjectHandle& s : ContentStreams(runPage))
        contents.appendItem(base.copyForeignObject(s));
    } else {
      contents.appendItem(RunAsForm(base, resources, runPage, i));
    }
    contents.appendItem(between);
  }
  for (QPDFObjectHandle& s : ContentStreams(page)) contents.appendItem(s);
  contents.appendItem(close);
  page.replaceKey("/Resources", resources);
  page.replaceKey("/Contents", contents);
  for (const auto& pdf : documents)
    if (pdf->anyWarnings()) return false;

  QPDFWriter writer(base);
  writer.setOutputMemory();
  // The streams as cairo compressed them; nothing decoded, recompressed or linearised.
  writer.setCompressStreams(false);
  writer.setDecodeLevel(qpdf_dl_none);
  writer.setObjectStreamMode(qpdf_o_disable);
  writer.setLinearization(false);
  writer.setDeterministicID(true);
  writer.write();
  if (base.anyWarnings()) return false;
  const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
  merged.assign(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
  return true;
}

}  // namespace

bool MergePdfRuns(const std::vector<std::string>& runs, std::string& merged) {
  try {
    return Merge(runs, merged);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace traseu::almanac
