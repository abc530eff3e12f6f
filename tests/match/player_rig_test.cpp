// The player templates and their rig files: every body type's rig is valid content, the rig
// carries the drawing's child paths, tags and layers, and broken rig files fall back.

#include "src/match/player_rig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/physics/collider_2d.h"
#include "tests/match/player_fixture.h"

namespace slamvik::testing {
namespace {

// Checks how player rigs load, from good files and from bad ones. Every type in PlayerBodyTypes
// has to load without a logged error and give a template whose instance has the expected child
// paths, tags, layers and bodies. Missing, broken or partial files are compared with a
// default-constructed PlayerRigSettings, which stands for the built-in rig. ErrorsOf runs a load
// and returns the errors logged meanwhile, so a test can demand none or exactly one. Tests that
// need their own file write it under dataDir and register that directory as a content root before
// they load.
class Rig : public PlayerTest {
 protected:
  // Errors logged while `f` runs.
  template <class F>
  std::vector<std::string> ErrorsOf(F&& f) {
    std::vector<std::string> errors;
    Log::SetEchoToStderr(false);
    auto c = Log::OnMessage().Subscribe([&](LogLevel level, const std::string& text) {
      // Only the Error level is collected, so a load that merely warns still counts as one without
      // complaint.
      if (level == LogLevel::Error) errors.push_back(text);
    });
    f();
    // The handler writes to the local vector through a reference, so it is disconnected before the
    // function returns.
    c.Disconnect();
    Log::SetEchoToStderr(true);
    return errors;
  }
};

class RigBodyType : public Rig, public ::testing::WithParamInterface<const char*> {};

// The authored rig file is read without complaint, and its template builds the parts the
// character drawing and the match look for.
TEST_P(RigBodyType, BuildsTheNamedPartsOfTheDrawing) {
  const char* type = GetParam();
  PlayerRigSettings rig;
  // The load runs inside the lambda but assigns the outer rig, so the same result is checked for
  // errors here and for content below.
  EXPECT_TRUE(ErrorsOf([&] { rig = LoadPlayerRig(type); }).empty());
  EXPECT_EQ(rig.BodyType, type);
  std::string why;
  EXPECT_TRUE(ValidRig(rig, &why)) << why;
  auto t = Resources::LoadTemplate(PlayerTemplatePathFor(type));
  ASSERT_TRUE(t);
  GameObject* actor = Instantiate(*t);
  Transform& root = actor->transform();

  ASSERT_GT(root.childCount(), 0);
  GameObject& body = root.GetChild(0)->gameObject();  // the match reads the body as the first child
  EXPECT_EQ(body.name(), "Pivot");
  EXPECT_NE(body.GetComponent<PlayerMotor>(), nullptr);
  EXPECT_NE(body.GetComponent<Rigidbody2D>(), nullptr);
  EXPECT_EQ(body.tag(), "Body");
  EXPECT_EQ(body.layer(), MatchLayers::PlayerBody);

  // Parent groups of the drawing, and the child paths it draws under each.
  const std::vector<std::pair<const char*, std::vector<const char*>>> groups = {
      {"Pivot/NeckJoint", {"Head/Face", "Head/Headwear", "Head/FaceOutline", "Head/HeadwearOutline"}},
      {"Pivot/LeftShoulder",
       {"LeftArm", "LeftArm2", "LeftArmSleeve", "LeftArmAccessory", "LeftArmOutline", "LeftArmOverlay2Outline"}},
      {"Pivot/RightShoulder",
       {"RightArm", "RightArmSleeve", "RightArmAccessory", "RightArmOutline", "RightArmOverlay2Outline"}},
      {"Pivot/Pelvis",
       {"RightLegJoint/RightLeg",
        "LeftLegJoint/LeftLeg",
        "RightLegJoint/RightLegSock",
        "LeftLegJoint/LeftLegSock",
        "RightLegJoint/RightLegSleeve",
        "LeftLegJoint/LeftLegOverlay2",
        "TailJoint/Tail",
        "TailJoint/GFXTail",
        "TailJoint/TailOutline",
        "Pelvis",
        "PelvisBelt",
        "PelvisBeltUpper",
        "PelvisBeltLower",
        "PelvisOutline",
        "RightLegJoint/RightLegShorts/RightLegOverlay",
        "LeftLegJoint/LeftLegShorts",
        "RightLegJoint/RightLegTrimUpper",
        "LeftLegJoint/LeftLegTrimLower",
        "RightLegJoint/RightLegOutline",
        "LeftLegJoint/LeftLegShortsOutline"}},
      {"Pivot/PlayerBody/Torso",
       {"Jersey", "Jersey/JerseyOverlay", "Jersey/JerseyOverlay2", "JerseyArmSkin", "JerseyNeckSkin",
        "JerseyArmInnerRing", "JerseyNeckOuterRing", "JerseyHood", "JerseyNeckline", "JerseyEmblem", "JerseyBadge",
        "JerseyOutline", "PlayerNumber"}},
      {"Pivot/Pelvis/RightLegJoint/RightFoot", {"Boot", "BootOutline"}},
      {"Pivot/Pelvis/LeftLegJoint/LeftFoot", {"Boot", "BootOutline"}},
  };
  // Paths are relative to their group's parent: "Pivot/NeckJoint" with "Head/Face" stands for
  // Pivot/NeckJoint/Head/Face. A missing parent ends the test because the inner loop dereferences
  // it, while missing children are only recorded, so one run lists all of them for the parents it
  // reaches.
  for (const auto& [parent, paths] : groups) {
    Transform* p = root.Find(parent);
    ASSERT_NE(p, nullptr) << parent;
    for (const char* path : paths) EXPECT_NE(p->Find(path), nullptr) << parent << " / " << path;
  }
  EXPECT_NE(root.Find("Shadow"), nullptr);

  struct Part {
    const char* path;
    const char* tag;
    int layer;
  };
  // A foot needs a tag, layer and collider of its own although it has no body of its own: the
  // count of six below covers only the torso, head, arms and legs.
  for (const Part& part : {Part{"Pivot/NeckJoint/Head", "Head", MatchLayers::PlayerHead},
                           Part{"Pivot/LeftShoulder", "Body", MatchLayers::PlayerBody},
                           Part{"Pivot/RightShoulder", "Body", MatchLayers::PlayerBody},
                           Part{"Pivot/Pelvis/RightLegJoint", "Body", MatchLayers::PlayerBody},
                           Part{"Pivot/Pelvis/LeftLegJoint/LeftFoot", "Body", MatchLayers::PlayerBody}}) {
    Transform* t = root.Find(part.path);
    ASSERT_NE(t, nullptr) << part.path;
    EXPECT_EQ(t->gameObject().tag(), part.tag) << part.path;
    EXPECT_EQ(t->gameObject().layer(), part.layer) << part.path;
    EXPECT_NE(t->gameObject().GetComponent<Collider2D>(), nullptr) << part.path;
  }
  // Six bodies: body, head, two arms, two legs.
  EXPECT_EQ(actor->GetComponentsInChildren<Rigidbody2D>().size(), 6u);
  // The forearm and hand sit below the shoulder's body. The hand's collider has to be a trigger,
  // whereas for the parts above only the presence of a collider is checked.
  auto* hand = root.Find("Pivot/LeftShoulder/LeftForearm/LeftHand");
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(hand->gameObject().GetComponent<Collider2D>(), nullptr);
  EXPECT_TRUE(hand->gameObject().GetComponent<Collider2D>()->isTrigger());
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, RigBodyType, ::testing::ValuesIn(PlayerBodyTypes),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Rig, TheSpawnersTemplateIsTheDefaultBodyType) {
  EXPECT_EQ(Resources::LoadTemplate(PlayerTemplatePath), Resources::LoadTemplate(PlayerTemplatePathFor("Male_Normal")));
  // An unknown body type has no template at all. This differs from LoadPlayerRig, which answers an
  // unknown type with the built-in settings and a logged error.
  EXPECT_EQ(Resources::LoadTemplate(PlayerTemplatePathFor("Robot")), nullptr);
}

// The name serves twice, as the suffix of the test's name and in the rig's file name: "no_mass"
// becomes the type Test_no_mass, read from Data/Rigs/Test_no_mass.json. It must therefore be
// unique and hold only letters, digits and underscores.
struct BrokenCase {
  const char* name;
  const char* text;  // nullptr: no file
};

class RigBroken : public Rig, public ::testing::WithParamInterface<BrokenCase> {};

// A rig file that cannot make a ragdoll is named in one logged error and the built-in rig is
// used, so the match still has players.
TEST_P(RigBroken, FallsBackToTheBuiltInRig) {
  const BrokenCase& c = GetParam();
  std::string type = std::string("Test_") + c.name;
  if (c.text) {
    std::filesystem::create_directories(dataDir / "Data" / "Rigs");
    std::ofstream(dataDir / "Data" / "Rigs" / (type + ".json")) << c.text;
  }
  Resources::AddContentRoot(dataDir);
  PlayerRigSettings rig;
  auto errors = ErrorsOf([&] { rig = LoadPlayerRig(type); });
  // Exactly one error is required: none would hide the fallback, and a second would mean that one
  // bad file is reported twice. The assertion also guards the front() call below.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("Data/Rigs/" + type), std::string::npos) << errors.front();
  PlayerRigSettings builtIn;
  EXPECT_EQ(rig.Torso.Mass, builtIn.Torso.Mass);
  // A rejected file is not applied in part. The wrong_type and no_mass files carry a well-formed
  // GravityScale ahead of the bad entry, yet the result has to match the built-in value.
  EXPECT_EQ(rig.GravityScale, builtIn.GravityScale);
  EXPECT_EQ(rig.Motor.ForwardImpulseDelay, builtIn.Motor.ForwardImpulseDelay);
  // The type is the one field that does not come from the built-in rig: it stays the requested
  // one.
  EXPECT_EQ(rig.BodyType, type);
  EXPECT_TRUE(ValidRig(rig));
}

// The cases fail at different stages: no file, text that ends before the object closes, a string
// where a number belongs, values of the right type that make no usable rig (zero mass, a minimum
// of 40 above a maximum of -40), and valid JSON whose top level is an array.
INSTANTIATE_TEST_SUITE_P(
    Files, RigBroken,
    ::testing::Values(BrokenCase{"missing", nullptr}, BrokenCase{"malformed", "{ \"GravityScale\": 3, "},
                      BrokenCase{"wrong_type", "{ \"GravityScale\": 3, \"Torso\": { \"Mass\": \"heavy\" } }"},
                      BrokenCase{"no_mass", "{ \"GravityScale\": 3, \"Head\": { \"Mass\": 0 } }"},
                      BrokenCase{"swapped_limits", "{ \"LeftLeg\": { \"LimitMin\": 40, \"LimitMax\": -40 } }"},
                      BrokenCase{"not_an_object", "[1, 2, 3]"}),
    [](const auto& info) { return std::string(info.param.name); });

// A partial rig file keeps the built-in values for what it leaves out.
TEST_F(Rig, PartialFileKeepsTheOtherValues) {
  std::filesystem::create_directories(dataDir / "Data" / "Rigs");
  std::ofstream(dataDir / "Data" / "Rigs" / "Test_partial.json")
      << R"({ "GravityScale": 1.5, "Head": { "Radius": 0.5 } })";
  Resources::AddContentRoot(dataDir);
  PlayerRigSettings rig = LoadPlayerRig("Test_partial");
  PlayerRigSettings builtIn;
  EXPECT_FLOAT_EQ(rig.GravityScale, 1.5f);
  EXPECT_FLOAT_EQ(rig.Head.Radius, 0.5f);
  // Merging reaches inside nested objects: the file's Head gives only a Radius, so its Mass must
  // stay built-in. Torso is absent from the file altogether.
  EXPECT_EQ(rig.Head.Mass, builtIn.Head.Mass);
  EXPECT_EQ(rig.Torso.Size.X, builtIn.Torso.Size.X);
}

}  // namespace
}  // namespace slamvik::testing
