/*
 * Builds an animator controller from JSON text, with the links between states held as indexes
 * instead of names. Load tries the registered assets first; otherwise it reads the text, hands it
 * to Parse and registers the result under its path. Parse goes through clips, parameters, states
 * and transitions in that order, because states look up clips by name and transitions look up both
 * states and parameters.
 */
#include "engine/animation/animator_controller.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/animation/clip_json.h"
#include "engine/core/log.h"

namespace engine {

// The first match wins, so a later state with a duplicate name cannot be reached by name. Parse
// relies on -1 to notice unknown names.
int AnimatorController::StateIndex(std::string_view n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::ParameterIndex(std::string_view n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string controllerName) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AnimatorController> {
    Log::Error("Animator controller '" + controllerName + "' is broken: " + why);
    return nullptr;
  };
  // With exceptions turned off, bad syntax gives a discarded value instead of a throw, which
  // matters because this call stands outside the try block.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  auto c = std::make_shared<AnimatorController>();
  c->name = controllerName;
  try {
    // Clips that ReadClip rejects are left out, and a repeated name keeps the last clip read.
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    if (j.contains("clips"))
      for (const auto& cj : j.at("clips"))
        if (auto clip = animation_json::ReadClip(cj)) clips[clip->name] = clip;

    if (j.contains("parameters")) {
      for (const auto& p : j.at("parameters")) {
        AnimatorParameter ap;
        ap.name = p.at("name").get<std::string>();
        std::string type = p.value("type", std::string("float"));
        if (type == "int")
          ap.type = AnimatorParameterType::Int;
        else if (type == "bool")
          ap.type = AnimatorParameterType::Bool;
        else if (type == "trigger")
          ap.type = AnimatorParameterType::Trigger;
        else if (type != "float")
          return fail("parameter '" + ap.name + "' has unknown type '" + type + "'");
        // Defaults of every type are stored as floats: true becomes 1, false 0. A string here
        // throws, which fails the whole controller.
        if (p.contains("default"))
          ap.defaultValue =
              p["default"].is_boolean() ? (p["default"].get<bool>() ? 1.0f : 0.0f) : p["default"].get<float>();
        c->parameters.push_back(ap);
      }
    }
    // The default state below calls front(), so at least one state must exist from here on.
    if (!j.contains("states") || j["states"].empty()) return fail("no states");
    for (const auto& s : j.at("states")) {
      AnimatorState st;
      st.name = s.at("name").get<std::string>();
      st.speed = s.value("speed", 1.0f);
      st.speedParameter = s.value("speedParameter", std::string());
      if (s.contains("clip")) {
        std::string clipName = s["clip"].get<std::string>();
        auto it = clips.find(clipName);
        // A clip defined in the same text takes precedence over one loaded by path. When neither
        // exists, the state is still kept, with an empty clip, so the state indexes do not shift.
        st.clip = it != clips.end() ? it->second : AnimationClip::Load(clipName);
        if (!st.clip)
          Log::Error("Animator controller '" + controllerName + "': state '" + st.name + "' has no clip '" + clipName +
                     "'");
      }
      c->states.push_back(std::move(st));
    }
    // Without the key the first state is the default. An unknown name gives -1, which max raises
    // to 0, so that also ends up at the first state.
    c->defaultState = std::max(0, c->StateIndex(j.value("defaultState", c->states.front().name)));
    if (j.contains("transitions")) {
      for (const auto& t : j.at("transitions")) {
        AnimatorTransition tr;
        std::string from = t.value("from", std::string("Any"));
        std::string to = t.at("to").get<std::string>();
        // Here -1 can mean either "Any" or an unknown name, so the check below has to compare the
        // text of `from` as well.
        tr.from = from == "Any" ? -1 : c->StateIndex(from);
        tr.to = c->StateIndex(to);
        if ((from != "Any" && tr.from < 0) || tr.to < 0) {
          Log::Error("Animator controller '" + controllerName + "': transition " + from + " -> " + to +
                     " names an unknown state; skipped");
          // The skip comes before the conditions are read, so a faulty condition in a skipped
          // transition does not fail the controller.
          continue;
        }
        if (t.contains("exitTime")) {
          tr.hasExitTime = true;
          tr.exitTime = t["exitTime"].get<float>();
        }
        tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
        if (t.contains("conditions")) {
          for (const auto& cj : t.at("conditions")) {
            AnimatorCondition cond;
            cond.parameter = cj.at("parameter").get<std::string>();
            std::string mode = cj.value("mode", std::string("if"));
            static const std::map<std::string, AnimatorCondition::Mode> modes = {
                {"if", AnimatorCondition::Mode::If},           {"ifNot", AnimatorCondition::Mode::IfNot},
                {"greater", AnimatorCondition::Mode::Greater}, {"less", AnimatorCondition::Mode::Less},
                {"equals", AnimatorCondition::Mode::Equals},   {"notEqual", AnimatorCondition::Mode::NotEqual}};
            auto m = modes.find(mode);
            if (m == modes.end()) return fail("unknown condition mode '" + mode + "'");
            cond.mode = m->second;
            cond.threshold = cj.value("threshold", 0.0f);
            // Conditions keep the parameter's name, not its index; the lookup only proves that it
            // exists.
            if (c->ParameterIndex(cond.parameter) < 0)
              return fail("condition on unknown parameter '" + cond.parameter + "'");
            tr.conditions.push_back(cond);
          }
        }
        c->transitions.push_back(std::move(tr));
      }
    }
  } catch (const nlohmann::json::exception& e) {
    return fail(e.what());
  }
  return c;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view path) {
  if (auto registered = Resources::Load<AnimatorController>(path)) return registered;
  auto text = Resources::LoadText(path);
  if (!text) return nullptr;
  auto c = Parse(*text, std::string(path));
  // Failures are not registered, so the next Load of that path reads and parses the text again.
  if (c) Resources::RegisterAsset(std::string(path), c);
  return c;
}

}  // namespace engine
