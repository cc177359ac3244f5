#include "almanac/text_face.h"

namespace traseu::almanac {

const char kTextFamily[] = "DejaVu Sans";

namespace {

// Millimetres as the context's device units: 25.4 units to the inch. No hinting and no rounding
// of glyph positions, which at these units would snap letters to whole millimetres.
void SetUpContext(PangoContext* context) {
  pango_cairo_context_set_resolution(context, 25.4);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
}

}  // namespace

TextFace::TextFace() {
  context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  SetUpContext(context);
}

TextFace::~TextFace() { g_object_unref(context); }

PangoLayout* LayOutText(PangoContext* context, const std::string& text, double size,
                        TextWeight weight) {
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kTextFamily);
  pango_font_description_set_weight(
      font, weight == TextWeight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_size(font, static_cast<int>(size * PANGO_SCALE + 0.5));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  return layout;
}

Box TextInk(const TextFace& face, const std::string& text, double size, TextWeight weight) {
  PangoLayout* layout = LayOutText(face.context, text, size, weight);
  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  g_object_unref(layout);
  const double k = 1.0 / PANGO_SCALE;
  return {ink.x * k, ink.y * k - baseline, (ink.x + ink.width) * k,
          (ink.y + ink.height) * k - baseline};
}

PageItem TextItem(const TextFace& face, Layer layer, const std::string& text, double size,
                  TextWeight weight, double x, double baseline, const Colour& colour) {
  PageItem item;
  item.kind = PageItem::Kind::Text;
  item.layer = layer;
  item.text = text;
  item.size = size;
  item.weight = weight;
  item.colour = colour;
  item.origin = {x, baseline};
  const Box ink = TextInk(face, text, size, weight);
  item.box = {x + ink.left, baseline + ink.top, x + ink.right, baseline + ink.bottom};
  return item;
}

void MoveText(PageItem& item, double dx, double dy) {
  item.origin.x += dx;
  item.origin.y += dy;
  item.box.left += dx;
  item.box.right += dx;
  item.box.top += dy;
  item.box.bottom += dy;
}

void DrawText(cairo_t* cr, const PageItem& item, bool halo) {
  PangoContext* context = pango_cairo_create_context(cr);
  SetUpContext(context);
  PangoLayout* layout = LayOutText(context, item.text, item.size, item.weight);
  const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  cairo_save(cr);
  cairo_move_to(cr, item.origin.x, item.origin.y - baseline);
  if (halo && item.haloWidth > 0) {
    pango_cairo_layout_path(cr, layout);
    cairo_set_source_rgb(cr, item.haloColour.r, item.haloColour.g, item.haloColour.b);
    cairo_set_line_width(cr, 2 * item.haloWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, item.origin.x, item.origin.y - baseline);
  }
  cairo_set_source_rgb(cr, item.colour.r, item.colour.g, item.colour.b);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
  g_object_unref(context);
}

}  // namespace traseu::almanac
