// The almanac SVG's texts: whatever a name or a label holds (XML's five special characters,
// Romanian letters in UTF-8), the document stays well-formed XML and each text reads back as it
// was given. The document is read by a small XML reader written here from the XML 1.0 rules
// (tags, attributes, character and entity references, UTF-8), not by the writer's own code.
#include "almanac/svg_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "almanac/page.h"

namespace traseu {
namespace {

// True when s holds valid UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool ValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int more = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      more = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      more = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      more = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(more) >= s.size()) return false;  // cut short
    for (int k = 1; k <= more; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    const std::uint32_t least[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A reader of the XML the writer may produce: a declaration, then one element with attributes,
// nested elements and character data; no comments, CDATA, DTD or processing instructions.
// Collects the character data of every <text> element, references resolved.
class XmlReader {
 public:
  explicit XmlReader(const std::string& doc) : d_(doc) {}

  // True when the document is well-formed; why tells the first fault.
  bool Read(std::vector<std::string>& texts, std::string& why) {
    if (!ValidUtf8(d_)) return Fail(why, "not UTF-8");
    if (d_.compare(0, 5, "<?xml") == 0) {
      const std::size_t end = d_.find("?>");
      if (end == std::string::npos) return Fail(why, "open declaration");
      i_ = end + 2;
    }
    SkipSpace();
    std::vector<std::string> open;
    std::string text;
    bool rootDone = false;
    while (i_ < d_.size()) {
      if (d_[i_] != '<') {
        std::string data;
        if (!CharData(data, why)) return false;
        if (open.empty()) {
          if (data.find_first_not_of(" \t\r\n") != std::string::npos)
            return Fail(why, "text outside the root");
        } else if (open.back() == "text") {
          text += data;
        }
        continue;
      }
      if (d_.compare(i_, 2, "</") == 0) {
        i_ += 2;
        std::string name;
        if (!Name(name)) return Fail(why, "bad end tag");
        SkipSpace();
        if (!Take('>')) return Fail(why, "unclosed end tag");
        if (open.empty() || open.back() != name)
          return Fail(why, "end tag </" + name + "> unmatched");
        open.pop_back();
        if (name == "text") {
          texts.push_back(text);
          text.clear();
        }
        if (open.empty()) rootDone = true;
        continue;
      }
      if (rootDone) return Fail(why, "a second root");
      ++i_;
      std::string name;
      if (!Name(name)) return Fail(why, "bad start tag");
      std::vector<std::string> attributes;
      for (;;) {
        const bool spaced = SkipSpace();
        if (Take('>')) {
          open.push_back(name);
          break;
        }
        if (d_.compare(i_, 2, "/>") == 0) {
          i_ += 2;
          if (name == "text") texts.push_back("");
          if (open.empty()) rootDone = true;
          break;
        }
        std::string attribute;
        if (!spaced || !Name(attribute)) return Fail(why, "bad attribute in <" + name + ">");
        for (const std::string& a : attributes)
          if (a == attribute) return Fail(why, "attribute " + attribute + " twice");
        attributes.push_back(attribute);
        SkipSpace();
        if (!Take('=')) return Fail(why, "attribute without =");
        SkipSpace();
        if (i_ >= d_.size() || (d_[i_] != '"' && d_[i_] != '\'')) return Fail(why, "no quote");
        const char quote = d_[i_++];
        std::string value;
        while (i_ < d_.size() && d_[i_] != quote) {
          if (d_[i_] == '<') return Fail(why, "< in an attribute");
          if (d_[i_] == '&') {
            if (!Reference(value)) return Fail(why, "bad reference in an attribute");
          } else {
            value += d_[i_++];
          }
        }
        if (!Take(quote)) return Fail(why, "open attribute");
      }
    }
    if (!open.empty()) return Fail(why, "<" + open.back() + "> left open");
    if (!rootDone) return Fail(why, "no root");
    return true;
  }

 private:
  static bool Fail(std::string& why, const std::string& what) {
    why = what;
    return false;
  }
  bool Take(char c) {
    if (i_ < d_.size() && d_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  bool SkipSpace() {
    const std::size_t from = i_;
    while (i_ < d_.size() && (d_[i_] == ' ' || d_[i_] == '\t' || d_[i_] == '\r' || d_[i_] == '\n'))
      ++i_;
    return i_ > from;
  }
  // An ASCII name (all the writer's tags and attributes are).
  bool Name(std::string& name) {
    auto start = [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    auto more = [&](char c) { return start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; };
    if (i_ >= d_.size() || !start(d_[i_])) return false;
    while (i_ < d_.size() && more(d_[i_])) name += d_[i_++];
    return true;
  }
  // &amp; &lt; &gt; &quot; &apos; &#N; &#xH; at i_, resolved into out.
  bool Reference(std::string& out) {
    const std::size_t end = d_.find(';', i_);
    if (end == std::string::npos) return false;
    const std::string body = d_.substr(i_ + 1, end - i_ - 1);
    i_ = end + 1;
    if (body == "amp")
      out += '&';
    else if (body == "lt")
      out += '<';
    else if (body == "gt")
      out += '>';
    else if (body == "quot")
      out += '"';
    else if (body == "apos")
      out += '\'';
    else if (body.size() > 1 && body[0] == '#') {
      const bool hex = body[1] == 'x';
      const std::string digits = body.substr(hex ? 2 : 1);
      if (digits.empty() || digits.size() > 6) return false;
      std::uint32_t cp = 0;
      for (char c : digits) {
        int v = -1;
        if (c >= '0' && c <= '9')
          v = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
          v = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
          v = c - 'A' + 10;
        if (v < 0) return false;
        cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
      }
      if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
      AppendUtf8(out, cp);
    } else {
      return false;
    }
    return true;
  }
  // Character data up to the next tag, references resolved; "]]>" may not stand in it.
  bool CharData(std::string& out, std::string& why) {
    while (i_ < d_.size() && d_[i_] != '<') {
      if (d_.compare(i_, 3, "]]>") == 0) return Fail(why, "]]> in text");
      if (d_[i_] == '&') {
        if (!Reference(out)) return Fail(why, "bad reference in text");
      } else {
        out += d_[i_++];
      }
    }
    return true;
  }

  const std::string& d_;
  std::size_t i_ = 0;
};

// The reader itself: it must turn down what is not well-formed XML, or the tests below prove
// nothing.
TEST(AlmanacSvgReader, TurnsDownBrokenDocuments) {
  const char* broken[] = {
      "<svg><text>Ara & Lupus</text></svg>",   // a bare ampersand
      "<svg><text>1 < 2</text></svg>",         // a bare less-than
      "<svg><text>&nbsp;</text></svg>",        // an entity XML does not define
      "<svg><text>a</svg>",                    // an element left open
      "<svg a=\"x\"y=\"z\"/>",                 // attributes run together
      "<svg a=\"x<y\"/>",                      // less-than in an attribute
      "<svg a=\"\"\"/>",                       // a quote that ends the value early
      "<svg><text>\xC4</text></svg>",          // a cut UTF-8 sequence
      "<svg><text>\xC3\xA2\x80</text></svg>",  // a stray continuation byte
      "<svg></svg><svg></svg>",                // two roots
  };
  for (const char* doc : broken) {
    SCOPED_TRACE(doc);
    std::vector<std::string> texts;
    std::string why;
    EXPECT_FALSE(XmlReader(doc).Read(texts, why));
  }
  std::vector<std::string> texts;
  std::string why;
  EXPECT_TRUE(XmlReader("<?xml version=\"1.0\"?>\n<svg a='1'><text>x &amp; &#x103;</text></svg>\n")
                  .Read(texts, why))
      << why;
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "x & \xC4\x83");
}

TEST(AlmanacSvg, TextsComeOutAsWellFormedXmlAndReadBackIntact) {
  const std::string texts[] = {
      "Ara & Lupus",
      "<1.3>",
      "\"Pegas\"",
      "l'Ursa Mare",
      "&amp; stays as typed",      // not taken for a reference
      "]]>",                       // ends no CDATA section
      "Căprioară",                 // ă in UTF-8
      "Ș ș Ț ț Î î Â â",           // the comma-below letters
      "a&&b<<c>>d\"\"e''f ăîșțâ",  // every kind side by side
  };
  almanac::Page page;
  page.width = 297;
  page.height = 210;
  page.sky.push_back({10, 10, 287, 200});
  double y = 20;
  for (const std::string& text : texts) {
    almanac::PageItem item;
    item.kind = almanac::PageItem::Kind::Text;
    item.layer = almanac::Layer::Names;
    item.text = text;
    item.size = 6;
    item.origin = {20, y};
    item.haloWidth = 0.3;  // the halo's attributes stand beside the text's own
    page.items.push_back(item);
    y += 10;
  }
  const std::string svg = almanac::PageSvg(page);

  std::vector<std::string> read;
  std::string why;
  ASSERT_TRUE(XmlReader(svg).Read(read, why)) << why << "\n" << svg;
  ASSERT_EQ(read.size(), std::size(texts));
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_EQ(read[i], texts[i]);
  }
  // The Romanian letters stand in the file as they are, UTF-8 bytes, not as references.
  EXPECT_NE(svg.find(">Căprioară</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Ș ș Ț ț Î î Â â</text>"), std::string::npos);
}

TEST(AlmanacSvg, ItemsOfAGroupOfTheirOwnStandInItInsideTheirLayer) {
  // Two planets' lines and ticks in the track layer, a plain item before them, a label after.
  almanac::Page page;
  page.width = 100;
  page.height = 50;
  page.sky.push_back({10, 10, 90, 40});
  auto line = [&](almanac::Layer layer, const char* group, double y) {
    almanac::PageItem item;
    item.kind = almanac::PageItem::Kind::Path;
    item.layer = layer;
    item.group = group;
    item.lineWidth = 0.3;
    item.steps.push_back({almanac::PathStep::Kind::Move, {{20, y}, {}, {}}});
    item.steps.push_back({almanac::PathStep::Kind::Line, {{80, y}, {}, {}}});
    return item;
  };
  page.items.push_back(line(almanac::Layer::Track, "", 12));
  page.items.push_back(line(almanac::Layer::Track, "track-1", 14));
  page.items.push_back(line(almanac::Layer::Track, "track-1", 16));
  page.items.push_back(line(almanac::Layer::Track, "ticks-1", 18));
  page.items.push_back(line(almanac::Layer::Track, "track-2", 20));
  almanac::PageItem dotted = line(almanac::Layer::Track, "track-2", 22);
  dotted.dashes = {0.01, 0.9};
  page.items.push_back(dotted);
  almanac::PageItem label;
  label.kind = almanac::PageItem::Kind::Text;
  label.layer = almanac::Layer::Labels;
  label.group = "labels-2";
  label.text = std::string(2, 'V');
  label.size = 6;
  label.origin = {30, 30};
  page.items.push_back(label);
  const std::string svg = almanac::PageSvg(page);
  std::vector<std::string> texts;
  std::string why;
  ASSERT_TRUE(XmlReader(svg).Read(texts, why)) << why << "\n" << svg;
  // The layer's group, its plain item, then each group once, holding its own items in order.
  const std::size_t track = svg.find("<g id=\"track\" class=\"track\">\n<path d=\"M20.000 12.000");
  ASSERT_NE(track, std::string::npos) << svg;
  const std::size_t one = svg.find(
      "<g id=\"track-1\" class=\"track track-1\">\n<path d=\"M20.000 14.000L80.000 14.000\"");
  const std::size_t ticks =
      svg.find("</g>\n<g id=\"ticks-1\" class=\"track ticks-1\">\n<path d=\"M20.000 18.000");
  const std::size_t two =
      svg.find("</g>\n<g id=\"track-2\" class=\"track track-2\">\n<path d=\"M20.000 20.000");
  const std::size_t labels = svg.find("<g id=\"labels-2\" class=\"labels labels-2\">\n<text");
  EXPECT_LT(track, one);
  EXPECT_LT(one, ticks);
  EXPECT_LT(ticks, two);
  EXPECT_NE(labels, std::string::npos);
  EXPECT_LT(svg.find("M20.000 16.000"), ticks);  // the second line of track-1 stays in it
  for (const char* id : {"track-1", "ticks-1", "track-2", "labels-2"}) {
    SCOPED_TRACE(id);
    const std::string open = std::string("<g id=\"") + id + "\"";
    EXPECT_EQ(svg.find(open, svg.find(open) + 1), std::string::npos);  // once
  }
  // A pattern of dashes: its on and off lengths, round ends.
  EXPECT_NE(svg.find("stroke-dasharray=\"0.010 0.900\" stroke-linecap=\"round\""),
            std::string::npos);
}

}  // namespace
}  // namespace traseu
