/*
 * Turns a folder of SVG files into one PNG atlas and a JSON index. BakeSheet reads the sheet
 * settings, loads and measures the pictures, lets Pack place them, draws each into its rectangle,
 * then writes the PNG and after it the index. Its sources and placements are parallel vectors,
 * matched by position, so neither may be reordered alone once filled.
 */
#include "tools/spritebake/sprite_baker.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace spritebake {

namespace fs = std::filesystem;

namespace {
// Width and height are the unscaled size in pixels. The handle is an owned reference with no
// destructor behind it, so BakeSheet has to release it on each way out.
struct Source {
  std::string name;
  fs::path file;
  RsvgHandle* handle = nullptr;
  double width = 0, height = 0;
  double pivotX = 0.5, pivotY = 0.5;
  double ppu = 100;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Attributes of the root element only, so a nested element cannot change the sprite.
void ReadRootAttributes(const std::string& text, Source& s) {
  // Without a root tag the fields keep the sheet-wide values the caller has already put in them.
  auto start = text.find("<svg");
  if (start == std::string::npos) return;
  auto end = text.find('>', start);
  std::string tag = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::smatch m;
  static const std::regex pivot(R"re(data-pivot\s*=\s*"\s*([-0-9.]+)[\s,]+([-0-9.]+)\s*")re");
  static const std::regex ppu(R"re(data-ppu\s*=\s*"\s*([0-9.]+)\s*")re");
  if (std::regex_search(tag, m, pivot)) {
    s.pivotX = std::stod(m[1]);
    s.pivotY = std::stod(m[2]);
  }
  if (std::regex_search(tag, m, ppu)) s.ppu = std::stod(m[1]);
}

bool WriteAtomically(const fs::path& file, const std::string& bytes) {
  fs::path temp = file;
  temp += ".tmp";
  {
    // The enclosing block closes the stream, and so flushes it, before the rename puts the file in
    // place.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << bytes;
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  return !ec;
}
}  // namespace

void Pack(std::vector<Placement>& items, int padding, int& atlasWidth, int& atlasHeight) {
  long long area = 0;
  int widest = 1;
  for (auto& it : items) {
    area += static_cast<long long>(it.width + padding) * (it.height + padding);
    widest = std::max(widest, it.width + 2 * padding);
  }
  // The width doubles from 64 until the widest padded item fits and a square of that width covers
  // the total area. Ten 50x50 items with padding 2 need 27040 pixels, so 128 (16384) is too small
  // and 256 is taken.
  int width = 64;
  while (width < widest || static_cast<long long>(width) * width < area) width *= 2;
  // Sorts indices instead of the items, since the caller matches placements to its sources by
  // position.
  std::vector<size_t> order(items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].height > items[b].height; });
  int x = padding, y = padding, shelf = 0;
  for (size_t i : order) {
    Placement& it = items[i];
    // Starts a new shelf when the item and its right padding no longer fit. In the example above x
    // runs 2, 54, 106, 158; at 210 the item would end at 262, so the fifth goes to x 2, y 54.
    if (x + it.width + padding > width) {
      x = padding;
      y += shelf + padding;
      shelf = 0;
    }
    it.x = x;
    it.y = y;
    x += it.width + padding;
    shelf = std::max(shelf, it.height);
  }
  atlasWidth = width;
  // The height is not rounded to a power of two: three shelves of the example give 106 + 50 + 2 =
  // 158. With no items and no padding it is still 1.
  atlasHeight = std::max(1, y + shelf + padding);
}

BakeResult BakeSheet(const fs::path& sourceDir, const std::string& sheet, const fs::path& outDir) {
  BakeResult result;
  SheetSettings settings;
  if (fs::exists(sourceDir / "sheet.json")) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    auto j = nlohmann::json::parse(ReadAll(sourceDir / "sheet.json"), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      result.error = (sourceDir / "sheet.json").string() + ": not a JSON object";
      return result;
    }
    settings.scale = j.value("scale", 1.0);
    settings.pixelsPerUnit = j.value("pixelsPerUnit", 100.0);
    settings.padding = j.value("padding", 2);
    if (j.contains("pivot") && j["pivot"].is_array() && j["pivot"].size() == 2) {
      settings.pivotX = j["pivot"][0].get<double>();
      settings.pivotY = j["pivot"][1].get<double>();
    }
  }

  std::vector<Source> sources;
  for (auto& entry : fs::directory_iterator(sourceDir))
    if (entry.is_regular_file() && entry.path().extension() == ".svg")
      sources.push_back({entry.path().stem().string(), entry.path()});
  // Directory order is unspecified; sorting by name, with the stable sort in Pack, keeps the
  // layout repeatable.
  std::sort(sources.begin(), sources.end(), [](auto& a, auto& b) { return a.name < b.name; });

  // Handles not yet loaded are null and skipped, so this can run part-way through loading.
  auto cleanup = [&] {
    for (auto& s : sources)
      if (s.handle) g_object_unref(s.handle);
  };
  std::vector<Placement> places;
  for (auto& s : sources) {
    GError* err = nullptr;
    s.handle = rsvg_handle_new_from_file(s.file.string().c_str(), &err);
    if (!s.handle) {
      result.error = s.file.string() + ": " + (err ? err->message : "cannot read");
      if (err) g_error_free(err);
      cleanup();
      return result;
    }
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(s.handle, &w, &h) || w <= 0 || h <= 0) {
      result.error = s.file.string() + ": the <svg> element needs a width and a height";
      cleanup();
      return result;
    }
    s.width = w;
    s.height = h;
    // Sheet-wide values go in first so that attributes on the root element can override them.
    s.pivotX = settings.pivotX;
    s.pivotY = settings.pivotY;
    s.ppu = settings.pixelsPerUnit;
    ReadRootAttributes(ReadAll(s.file), s);
    // Rounds up so a fractional edge keeps its pixel: 33 at scale 0.5 gives 17. The small
    // subtraction absorbs floating-point error: 100 * 0.07 comes out just above 7 and would
    // otherwise become 8.
    places.push_back({s.name, std::max(1, static_cast<int>(std::ceil(w * settings.scale - 1e-6))),
                      std::max(1, static_cast<int>(std::ceil(h * settings.scale - 1e-6)))});
  }

  int aw = 1, ah = 1;
  Pack(places, std::max(0, settings.padding), aw, ah);
  if (aw > 8192 || ah > 8192) {
    result.error = "sheet '" + sheet + "' would be " + std::to_string(aw) + "x" + std::to_string(ah) +
                   " pixels; split it or lower its scale";
    cleanup();
    return result;
  }

  cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, aw, ah);
  cairo_t* cr = cairo_create(atlas);
  for (size_t i = 0; i < sources.size(); ++i) {
    const Placement& p = places[i];
    // The viewport keeps the exact scaled size, while the clip uses the rounded-up rectangle, so a
    // picture drawing beyond its bounds cannot spill into its neighbours.
    RsvgRectangle viewport{static_cast<double>(p.x), static_cast<double>(p.y), sources[i].width * settings.scale,
                           sources[i].height * settings.scale};
    cairo_save(cr);
    cairo_rectangle(cr, p.x, p.y, p.width, p.height);
    cairo_clip(cr);
    GError* err = nullptr;
    if (!rsvg_handle_render_document(sources[i].handle, cr, &viewport, &err)) {
      result.error = sources[i].file.string() + ": " + (err ? err->message : "cannot draw");
      if (err) g_error_free(err);
    }
    cairo_restore(cr);
    // Leaves the loop only after the restore; the shared release code below then handles success
    // and failure alike.
    if (!result.error.empty()) break;
  }
  cairo_destroy(cr);
  cleanup();
  if (!result.error.empty()) {
    cairo_surface_destroy(atlas);
    return result;
  }

  std::error_code ec;
  fs::create_directories(outDir, ec);
  const fs::path png = outDir / (sheet + ".png");
  fs::path tempPng = png;
  tempPng += ".tmp";
  cairo_status_t st = cairo_surface_write_to_png(atlas, tempPng.string().c_str());
  cairo_surface_destroy(atlas);
  if (st != CAIRO_STATUS_SUCCESS) {
    result.error = png.string() + ": " + cairo_status_to_string(st);
    return result;
  }
  fs::rename(tempPng, png, ec);
  if (ec) {
    result.error = png.string() + ": " + ec.message();
    return result;
  }

  nlohmann::json index;
  index["version"] = 1;
  index["texture"] = sheet + ".png";
  // Scaled along with the pixels so the size in units stays the same: at 100 per unit and scale 2,
  // a 50-pixel source becomes 100 pixels at 200 per unit, still 0.5 units.
  index["pixelsPerUnit"] = settings.pixelsPerUnit * settings.scale;
  index["sprites"] = nlohmann::json::array();
  for (size_t i = 0; i < sources.size(); ++i) {
    const Placement& p = places[i];
    nlohmann::json s = {{"name", p.name}, {"x", p.x},      {"y", p.y},
                        {"w", p.width},   {"h", p.height}, {"pivot", {sources[i].pivotX, sources[i].pivotY}}};
    // Written only for a sprite that differs from the sheet's value.
    if (sources[i].ppu != settings.pixelsPerUnit) s["pixelsPerUnit"] = sources[i].ppu * settings.scale;
    index["sprites"].push_back(s);
  }
  // Comes after the PNG rename, so a new index is not published before its texture.
  if (!WriteAtomically(outDir / (sheet + ".json"), index.dump(1) + "\n")) {
    result.error = (outDir / (sheet + ".json")).string() + ": cannot write";
    return result;
  }
  result.ok = true;
  result.sprites = static_cast<int>(sources.size());
  result.width = aw;
  result.height = ah;
  return result;
}

}  // namespace spritebake
