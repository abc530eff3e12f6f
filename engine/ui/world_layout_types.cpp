/*
 * Makes sprites, texts, sounds, particle systems and trails available to layout files as component
 * types. A field is registered as a prepare step that reads and checks its JSON while the layout
 * compiles, then leaves a setter to run on the component when it is built. Components with setter
 * methods register through Set, while plain public members go into the type's field table through
 * MemberField or ModuleField. The registration has to run before a layout naming these types is
 * compiled, because the compiler looks types up by name and refuses unknown ones.
 */
#include "engine/ui/world_layout_types.h"

#include <functional>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text_anchor_names.h"

namespace engine::ui {

// An explicit specialisation must be declared before the first use that would instantiate the
// template, so names for a further enum belong up here, above the functions that register its
// fields.
template <>
struct LayoutEnumNames<TextAlignment> {
  static constexpr const char* names[] = {"Left", "Center", "Right"};
};
template <>
struct LayoutEnumNames<ParticleSimulationSpace> {
  static constexpr const char* names[] = {"Local", "World"};
};
template <>
struct LayoutEnumNames<ParticleShapeType> {
  static constexpr const char* names[] = {"Point", "Circle", "Cone", "Box", "Sphere"};
};

namespace {

// A number, or [min, max] drawn between.
std::string ReadMinMax(const JsonValue& j, MinMax& out) {
  // A single number makes a MinMax from one value, so 2 gives MinMax(2), while [1, 3] gives
  // MinMax(1, 3) in the order written.
  if (j.is_number()) {
    float v = 0;
    if (std::string why = ReadLayoutValue(j, v); !why.empty()) return why;
    out = MinMax(v);
    return {};
  }
  Vector2 v;
  // The reader's own reason is replaced, since it would speak of a vector and not mention that a
  // plain number is accepted too.
  if (std::string why = ReadLayoutValue(j, v); !why.empty()) return "expected a number or [min, max]";
  out = MinMax(v.x, v.y);
  return {};
}

// One module of a particle system: a JSON object whose keys name the module's members.
template <class M>
class ModuleReader {
 public:
  using Read = std::function<std::string(const JsonValue&, M&)>;

  // The value type comes from the member pointer, which picks the matching ReadLayoutValue.
  // Returning the reader lets calls be chained; a key given twice keeps the later entry.
  template <class V>
  ModuleReader& Value(const char* key, V M::*member) {
    reads_[key] = [member](const JsonValue& j, M& m) { return ReadLayoutValue(j, m.*member); };
    return *this;
  }
  ModuleReader& Range(const char* key, MinMax M::*member) {
    reads_[key] = [member](const JsonValue& j, M& m) { return ReadMinMax(j, m.*member); };
    return *this;
  }
  // For keys that need more than a plain read into one member: the function gets the whole module
  // and returns a reason, or an empty string on success.
  ModuleReader& Custom(const char* key, Read read) {
    reads_[key] = std::move(read);
    return *this;
  }

  // Stops at the first fault, with the members read so far already written to out, so callers
  // discard out on failure. The key is put in front because the compiler's pointer ends at the
  // module. Nested readers add up: a bad burst count reads "bursts: count: expected a number or
  // [min, max]".
  std::string operator()(const JsonValue& j, M& out) const {
    if (!j.is_object()) return "a module is a JSON object";
    for (const auto& [key, value] : j.items()) {
      auto read = reads_.find(key);
      if (read == reads_.end()) return "unknown module field '" + key + "'";
      if (std::string why = read->second(value, out); !why.empty()) return key + ": " + why;
    }
    return {};
  }

 private:
  std::map<std::string, Read, std::less<>> reads_;
};

std::string ReadBursts(const JsonValue& j, ParticleEmissionModule& m) {
  if (!j.is_array()) return "expected an array of bursts";
  ModuleReader<ParticleBurst> burst;
  burst.Value("time", &ParticleBurst::time)
      .Range("count", &ParticleBurst::count)
      .Value("cycles", &ParticleBurst::cycles)
      .Value("repeatInterval", &ParticleBurst::repeatInterval);
  // The written list replaces the default bursts instead of adding to them, so an empty array
  // means no bursts.
  m.bursts.clear();
  for (const JsonValue& item : j) {
    // A fresh burst for each item, so members left out take the defaults and not the values of the
    // item before.
    ParticleBurst b;
    if (std::string why = burst(item, b); !why.empty()) return why;
    m.bursts.push_back(b);
  }
  return {};
}

// A module field of the particle system: the whole module is read when the layout loads, and
// the members written replace the defaults when the system is made.
template <class M>
LayoutFieldPrepare ModuleField(M ParticleSystem::*module, ModuleReader<M> reader) {
  // Both captures are copies: the reader is a local of the registering function, but this step is
  // stored in the type and runs later.
  return [module, reader](const JsonValue& j, LayoutPrepared& p) -> std::string {
    // Members the file leaves out keep the module's defaults.
    M value{};
    if (std::string why = reader(j, value); !why.empty()) return why;
    // The whole module is assigned, not merged. The cast relies on this field being registered
    // only for the ParticleSystem type, whose components are the ones handed to its setters.
    p.applies.push_back([module, value](Component& c) { static_cast<ParticleSystem&>(c).*module = value; });
    return {};
  };
}

// Shared by the types that draw. The setters are members of Renderer, so T has to be a renderer.
template <class T>
void RendererFields(EngineLayoutType<T>& t) {
  t.Set("sortingLayerName", &Renderer::SetSortingLayerName).Set("sortingOrder", &Renderer::SetSortingOrder);
}

void RegisterParticleSystem() {
  EngineLayoutType<ParticleSystem> ps("ParticleSystem");
  RendererFields(ps);
  ps.Set("sprite", &ParticleSystem::SetSprite);
  ModuleReader<ParticleMainModule> main;
  main.Value("duration", &ParticleMainModule::duration)
      .Value("loop", &ParticleMainModule::loop)
      .Value("playOnAwake", &ParticleMainModule::playOnAwake)
      .Range("startLifetime", &ParticleMainModule::startLifetime)
      .Range("startSpeed", &ParticleMainModule::startSpeed)
      .Range("startSize", &ParticleMainModule::startSize)
      .Range("startRotation", &ParticleMainModule::startRotation)
      .Value("startColor", &ParticleMainModule::startColor)
      .Custom("startColor2",
              [](const JsonValue& j, ParticleMainModule& m) {
                // Read into a local first, so a value that does not fit leaves the module's second
                // colour alone.
                Color c;
                std::string why = ReadLayoutValue(j, c);
                if (why.empty()) m.startColor2 = c;
                return why;
              })
      .Value("gravityModifier", &ParticleMainModule::gravityModifier)
      .Value("simulationSpace", &ParticleMainModule::simulationSpace)
      .Value("maxParticles", &ParticleMainModule::maxParticles)
      .Value("simulationSpeed", &ParticleMainModule::simulationSpeed)
      .Value("useUnscaledTime", &ParticleMainModule::useUnscaledTime);
  ModuleReader<ParticleEmissionModule> emission;
  emission.Value("enabled", &ParticleEmissionModule::enabled)
      .Value("rateOverTime", &ParticleEmissionModule::rateOverTime)
      .Custom("bursts", ReadBursts);
  ModuleReader<ParticleShapeModule> shape;
  shape.Value("enabled", &ParticleShapeModule::enabled)
      .Value("shapeType", &ParticleShapeModule::shapeType)
      .Value("radius", &ParticleShapeModule::radius)
      .Value("angle", &ParticleShapeModule::angle)
      .Value("boxSize", &ParticleShapeModule::boxSize);
  ModuleReader<ParticleColorModule> color;
  color.Value("enabled", &ParticleColorModule::enabled)
      .Custom("colors", [](const JsonValue& j, ParticleColorModule& m) {
        std::vector<Color> ends;
        // Exactly two colours are needed, as both are indexed below; one or three are refused with
        // the same message as a value of the wrong kind.
        if (std::string why = ReadLayoutValue(j, ends); !why.empty() || ends.size() != 2)
          return std::string("expected [start colour, end colour]");
        m.color = Gradient(ends[0], ends[1]);
        return std::string();
      });
  ModuleReader<ParticleRotationModule> rotation;
  rotation.Value("enabled", &ParticleRotationModule::enabled)
      .Range("angularVelocity", &ParticleRotationModule::angularVelocity);
  // The modules are public members without setters, so they are put into the field table directly.
  auto& type = ps.type();
  type.fields["main"] = ModuleField(&ParticleSystem::main, main);
  type.fields["emission"] = ModuleField(&ParticleSystem::emission, emission);
  type.fields["shape"] = ModuleField(&ParticleSystem::shape, shape);
  type.fields["colorOverLifetime"] = ModuleField(&ParticleSystem::colorOverLifetime, color);
  type.fields["rotationOverLifetime"] = ModuleField(&ParticleSystem::rotationOverLifetime, rotation);
}

// A plain member of a component, set as it is made.
template <class T, class V>
LayoutFieldPrepare MemberField(V T::*member) {
  // Reads the value once, when the layout compiles, and stores a copy for each component built. A
  // field the file leaves out adds no setter, so the component keeps its own default.
  return [member](const JsonValue& j, LayoutPrepared& p) -> std::string {
    V value{};
    if (std::string why = ReadLayoutValue(j, value); !why.empty()) return why;
    p.applies.push_back([member, value](Component& c) { static_cast<T&>(c).*member = value; });
    return {};
  };
}

void RegisterTrailRenderer() {
  EngineLayoutType<TrailRenderer> trail("TrailRenderer");
  RendererFields(trail);
  auto& type = trail.type();
  type.fields["time"] = MemberField(&TrailRenderer::time);
  type.fields["startWidth"] = MemberField(&TrailRenderer::startWidth);
  type.fields["endWidth"] = MemberField(&TrailRenderer::endWidth);
  type.fields["widthMultiplier"] = MemberField(&TrailRenderer::widthMultiplier);
  type.fields["minVertexDistance"] = MemberField(&TrailRenderer::minVertexDistance);
  type.fields["emitting"] = MemberField(&TrailRenderer::emitting);
  type.fields["colors"] = [](const JsonValue& j, LayoutPrepared& p) -> std::string {
    std::vector<Color> ends;
    if (std::string why = ReadLayoutValue(j, ends); !why.empty() || ends.size() != 2)
      return "expected [start colour, end colour]";
    // The lambda owns a copy of the colours, since it runs after this reading step is over, and
    // makes a new gradient for each trail.
    p.applies.push_back(
        [ends](Component& c) { static_cast<TrailRenderer&>(c).colorGradient = Gradient(ends[0], ends[1]); });
    return {};
  };
}

}  // namespace

void RegisterWorldLayoutTypes() {
  EngineLayoutType<SpriteRenderer> sprite("SpriteRenderer");
  RendererFields(sprite);
  sprite.Set("sprite", &SpriteRenderer::SetSprite)
      .Set("color", &SpriteRenderer::SetColor)
      .Set("flipX", &SpriteRenderer::SetFlipX)
      .Set("flipY", &SpriteRenderer::SetFlipY);

  EngineLayoutType<TextMesh> text("TextMesh");
  RendererFields(text);
  text.Set("text", &TextMesh::SetText)
      .Set("font", &TextMesh::SetFont)
      .Set("fontSize", &TextMesh::SetFontSize)
      .Set("characterSize", &TextMesh::SetCharacterSize)
      .Set("lineSpacing", &TextMesh::SetLineSpacing)
      .Set("anchor", &TextMesh::SetAnchor)
      .Set("alignment", &TextMesh::SetAlignment)
      .Set("color", &TextMesh::SetColor);

  EngineLayoutType<AudioSource>("AudioSource")
      .Set("clip", &AudioSource::SetClip)
      .Set("volume", &AudioSource::SetVolume)
      .Set("pitch", &AudioSource::SetPitch)
      .Set("loop", &AudioSource::SetLoop);

  RegisterParticleSystem();
  RegisterTrailRenderer();
}

}  // namespace engine::ui
