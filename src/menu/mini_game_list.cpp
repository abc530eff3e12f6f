/*
 * Reads a JSON array of mini-games and returns the entries that pass the checks, each with its
 * optional template. Problems are appended to the caller's error list as text, so one bad entry
 * costs only itself, while a missing file or a document that is not an array gives an empty
 * result.
 */
#include "src/menu/mini_game_list.h"

#include <algorithm>

#include "engine/json/json_record.h"
#include "engine/ui/ui_layout.h"
#include "src/profile/item_collection.h"

namespace slamvik {

namespace {

// How an entry names its template beside the definition's own fields.
struct TemplateField {
  std::string Template;
  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"Template", &TemplateField::Template}}; }
};

// A registered template, else the layout file of that path.
std::shared_ptr<const Template> FindTemplate(const std::string& path) {
  if (path.empty()) return nullptr;
  if (auto t = Resources::LoadTemplate(path)) return t;
  // Looks for the file first, so a path without one gives null here and the caller words the
  // error.
  if (!Resources::LoadText(path + ".json")) return nullptr;
  return ui::UiLayout::Load(path);
}

}  // namespace

std::vector<MiniGameObject> MiniGameList::Load(std::string_view path, std::vector<std::string>& errors) {
  std::vector<MiniGameObject> out;
  std::string file(path);
  auto text = Resources::LoadText(file);
  if (!text) {
    errors.push_back(file + ": missing");
    return out;
  }
  std::string parseError;
  auto doc = engine::ParseJson(*text, &parseError);
  if (!doc || !doc->is_array()) {
    errors.push_back(file + ": must hold an array of mini-games" + (parseError.empty() ? "" : ": " + parseError));
    return out;
  }
  for (size_t i = 0; i < doc->size(); ++i) {
    std::string where = file + ", mini-game #" + std::to_string(i + 1);
    std::string element = engine::DumpJson((*doc)[i]);
    auto data = std::make_shared<MiniGame>();
    TemplateField templateField;
    engine::JsonReadReport report;
    // The same element is read twice, once into the game's record and once for the template path,
    // which is kept apart from that record.
    if (!engine::ReadJsonInto(element, *data, &report) || !engine::ReadJsonInto(element, templateField)) {
      errors.push_back(where + ": not a mini-game record" +
                       (report.invalid.empty() ? "" : " (field '" + report.invalid.front() + "' has the wrong type)"));
      continue;
    }
    where += " \"" + data->Shortcode + "\"";
    // The checks below all run, so one entry can report several faults; any growth past this count
    // drops the entry. For example, 2 errors before and 4 after means two faults here.
    size_t before = errors.size();
    if (data->Shortcode.empty())
      errors.push_back(where + ": has no Shortcode");
    else if (std::any_of(out.begin(), out.end(), [&](const auto& m) { return m.data->Shortcode == data->Shortcode; }))
      errors.push_back(where + ": repeats the Shortcode of an earlier mini-game");
    if (!ItemCollection::Current()->GetLevelByShortCode(data->LevelShortcode))
      errors.push_back(where + ": LevelShortcode \"" + data->LevelShortcode + "\" names no court");
    if (data->PlayersPerTeam < 1 || data->PlayersPerTeam > 6)
      errors.push_back(where + ": PlayersPerTeam " + std::to_string(data->PlayersPerTeam) + " is outside 1..6");
    auto prefab = FindTemplate(templateField.Template);
    // An empty Template is allowed and leaves the prefab null, so users of the list must expect
    // that.
    if (!prefab && !templateField.Template.empty())
      errors.push_back(where + ": Template \"" + templateField.Template + "\" cannot be found");
    if (errors.size() != before) continue;
    data->name = data->Name;  // what the loading screen shows
    out.push_back({std::move(data), std::move(prefab)});
  }
  return out;
}

}  // namespace slamvik
