/*
 * Collects buttons and their click targets from a layout's JSON, then picks those that reach the
 * sound service. ReadLayoutButtons parses the text and walks the object tree from its root. The
 * caller places the result in buttons, and TestClass fills sfxButtons from it.
 */
#include "src/shell/dev/temp_id_setter.h"

#include <nlohmann/json.hpp>

namespace slamvik {

namespace {
using nlohmann::json;

// The name of the object a call's target path leads to: the last name of the path, the file's
// root for "", the outermost root for a path that is only "/".
std::string TargetName(const std::string& target, const std::string& rootName) {
  std::string path = target;
  while (!path.empty() && path.back() == '/') path.pop_back();
  if (path.empty()) return rootName;
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Walk(const json& object, const std::string& path, const std::string& rootName,
          std::vector<TempIdSetter::ButtonCalls>& out) {
  if (!object.is_object()) return;
  const std::string name = object.value("name", std::string());
  // Paths grow from the root: a child "Play" under "Canvas" becomes "Canvas/Play".
  const std::string here = path.empty() ? name : path + "/" + name;
  if (auto comps = object.find("components"); comps != object.end() && comps->is_array())
    for (const json& c : *comps) {
      if (!c.is_object() || c.value("type", std::string()) != "Button") continue;
      TempIdSetter::ButtonCalls button{here, {}};
      // A button without click calls is still listed, with no targets. A call without a target
      // counts as one on the root.
      if (auto clicks = c.find("onClick"); clicks != c.end() && clicks->is_array())
        for (const json& click : *clicks)
          if (click.is_object()) button.targets.push_back(TargetName(click.value("target", std::string()), rootName));
      out.push_back(std::move(button));
    }
  if (auto children = object.find("children"); children != object.end() && children->is_array())
    for (const json& child : *children) Walk(child, here, rootName, out);
}
}  // namespace

// Appends without clearing, so two matching calls list a button twice, and a second run adds them
// all again.
void TempIdSetter::TestClass() {
  for (const ButtonCalls& button : buttons)
    for (const std::string& target : button.targets)
      if (target == SoundServiceName) sfxButtons.push_back(button.path);
}

bool TempIdSetter::ReadLayoutButtons(std::string_view layoutText, std::vector<ButtonCalls>& out, std::string& error) {
  // The false turns exceptions off: malformed text gives a discarded value, which the next check
  // refuses before out is touched.
  json doc = json::parse(layoutText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) {
    error = "not a layout file (no JSON object with a \"root\")";
    return false;
  }
  Walk(doc["root"], "", doc["root"].value("name", std::string()), out);
  return true;
}

}  // namespace slamvik
