// Interface text: rich-text markup, line breaks and wrapping, alignment, truncation,
// best fit, preferred sizes, upper case and per-character offsets.
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/rich_text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;
using namespace engine::ui;
// Interface images, not pictures in memory (engine::Image).
using engine::ui::Image;

// Checks text from markup to glyphs. The RichText tests call the parsers directly and compare the
// styled characters they return. The TextTest cases put a label on a canvas, change its text, size
// or modes, and read the layout back straight away, with no frame stepped, so every query has to
// reflect the latest change. Character indices count the characters left after markup is removed,
// including spaces and newlines, and rectangles are measured from the centre of the label's box
// with y upwards.
std::string Codepoints(const std::vector<StyledCharacter>& chars) {
  std::string out;
  // The cast keeps one byte per character, so this helper suits ASCII test texts only.
  for (const auto& c : chars) out.push_back(static_cast<char>(c.codepoint));
  return out;
}

TEST(RichText, TagsStyleTheCharactersAndStayOutOfTheCount) {
  auto chars = ParseRichText("a<b>b<color=#FF0000>c</color></b><size=40>d</size>e", true);
  ASSERT_EQ(Codepoints(chars), "abcde");
  EXPECT_FALSE(chars[0].bold);
  EXPECT_TRUE(chars[1].bold);
  EXPECT_TRUE(chars[2].bold);
  EXPECT_TRUE(chars[2].hasColor);
  EXPECT_EQ(chars[2].color, Color::red());
  EXPECT_FALSE(chars[1].hasColor);
  EXPECT_EQ(chars[3].size, 40);
  // A size of 0 means the markup sets none; the 40 ended with its closing tag.
  EXPECT_EQ(chars[4].size, 0);
  EXPECT_FALSE(chars[4].bold);

  // Nesting restores the outer colour.
  chars = ParseRichText("<color=yellow>x<color=\"#00F\">y</color>z</color>", true);
  ASSERT_EQ(Codepoints(chars), "xyz");
  EXPECT_EQ(chars[0].color, Color::FromBytes(255, 255, 0));
  // The value may stand in quotes, and the short form doubles each digit: #00F is 0000FF.
  EXPECT_EQ(chars[1].color, Color::blue());
  EXPECT_EQ(chars[2].color, Color::FromBytes(255, 255, 0));
}

TEST(RichText, AnythingButAWellFormedTagIsShownAsWritten) {
  // A rejected opening tag leaves its closing tag unmatched, so both are shown, as with
  // <color=nope>. An opening tag that is well formed but never closed is still taken out.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"<i>x</i>", "<i>x</i>"},
      {"<color=nope>x</color>", "<color=nope>x</color>"},
      {"x</b>", "x</b>"},
      {"<size=-3>x", "<size=-3>x"},
      {"<b>unclosed", "unclosed"},
      {"<b", "<b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Codepoints(ParseRichText(c.text, true)), c.shown) << c.text;
    // StripRichText has to agree with the parser about what counts as a tag, or lengths and
    // displayed text would differ.
    EXPECT_EQ(StripRichText(c.text), c.shown) << c.text;
  }
  EXPECT_EQ(Codepoints(ParseRichText("<b>x</b>", false)), "<b>x</b>") << "rich text off";
  // The third argument asks for upper case. It changes the characters shown, while the lower-case
  // tag is still recognised.
  EXPECT_EQ(Codepoints(ParseRichText("<color=red>ok</color> go", true, true)), "OK GO");
}

TEST(RichText, HtmlColourTexts) {
  // Three or four digits are doubled, so the 8 in #0f08 becomes 0x88, or 136 / 255. Hex digits and
  // colour names are accepted in either case, but five digits or a missing # are refused.
  const struct {
    const char* text;
    bool ok;
    Color color;
  } cases[] = {
      {"#F00", true, {1, 0, 0, 1}},
      {"#0f08", true, {0, 1, 0, 0x88 / 255.0f}},
      {"#336699", true, {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
      {"#33669980", true, {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0x80 / 255.0f}},
      {"Orange", true, {1, 165 / 255.0f, 0, 1}},
      {"#12345", false, {}},
      {"#GG0000", false, {}},
      {"336699", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    // Starts from a colour that no case produces, to show that a failed parse leaves the output
    // untouched.
    Color out = Color::magenta();
    EXPECT_EQ(TryParseHtmlColor(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.color : Color::magenta()) << c.text;
  }
}

class TextTest : public UiTest {
 protected:
  Text& Label(const std::string& s, Vector2 size, int fontSize = 30) {
    // Each label gets a canvas of its own, so several labels in one test do not share a parent.
    Canvas& canvas = MakeCanvas();
    auto& rt = Box("Label", canvas, {0, 0}, size);
    auto* t = rt.gameObject().AddComponent<Text>();
    t->SetFontSize(fontSize);
    t->SetText(s);
    return *t;
  }
  static std::vector<int> Lines(const Text& t) {
    std::vector<int> lines;
    Rect last;
    int line = -1;
    for (int i = 0; i < t.characterCount(); ++i) {
      Rect r = t.characterRect(i);
      if (i == 0 || r.y < last.y - 5) ++line;
      lines.push_back(line);
      last = r;
    }
    return lines;
  }
};

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapBetweenWords) {
  Text& t = Label("one two three\nfour", {1000, 400});
  EXPECT_EQ(t.lineCount(), 2);
  // 13 characters in the first line, the newline at index 13 and four more from index 14.
  EXPECT_EQ(t.characterCount(), 18);
  EXPECT_FALSE(t.characterVisible(3)) << "a space draws nothing";
  EXPECT_TRUE(t.characterVisible(14));
  const Rect four = t.characterRect(14);
  const Rect one = t.characterRect(0);
  EXPECT_NEAR(four.x, one.x, 1.0f) << "a new line starts at the left edge";
  EXPECT_LT(four.yMax(), one.yMin() + 1);

  // Narrow enough for one word a line: "one", "two", "three", "four".
  const float threeWidth = t.characterRect(12).xMax() - t.characterRect(8).xMin();
  // The 5 spare units let the longest word fit whole, but leave no room for a second word beside
  // any of them.
  t.rectTransform().SetSizeDelta({threeWidth + 5, 400});
  EXPECT_EQ(t.lineCount(), 4);
  EXPECT_NEAR(t.characterRect(4).x, t.characterRect(0).x, 1.0f) << "\"two\" starts a line";

  // A word longer than the line is broken between characters.
  t.SetText("abcdefghijklmnop");
  // The box now runs from -50 to 50, so the limit of 52 below allows two units for glyph edges.
  t.rectTransform().SetSizeDelta({100, 400});
  EXPECT_GE(t.lineCount(), 3);
  for (int i = 0; i < t.characterCount(); ++i) EXPECT_LE(t.characterRect(i).xMax(), 52.0f) << i;

  // Overflowing lines stay on one line.
  t.SetText("one two three");
  t.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(t.lineCount(), 1);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
  Text& t = Label("ab\nabcd", {400, 300});
  // Reads the rectangles anew on each call, so it follows the alignment set last. The newline has
  // index 2, so the second line is 3 to 6.
  auto centreOf = [&](int from, int to) { return (t.characterRect(from).xMin() + t.characterRect(to).xMax()) * 0.5f; };
  t.SetAlignment(TextAnchor::MiddleCenter);
  EXPECT_NEAR(centreOf(0, 1), 0, 2.0f);
  EXPECT_NEAR(centreOf(3, 6), 0, 2.0f);
  const float middleTop = t.characterRect(0).yMax();
  t.SetAlignment(TextAnchor::LowerRight);
  // The box spans -200 to 200 across and -150 to 150 up; each line is aligned by its own width, so
  // both end at 200.
  EXPECT_NEAR(t.characterRect(1).xMax(), 200, 2.0f);
  EXPECT_NEAR(t.characterRect(6).xMax(), 200, 2.0f);
  EXPECT_LT(t.characterRect(0).yMax(), middleTop);
  EXPECT_GE(t.characterRect(6).yMin(), -150);
  t.SetAlignment(TextAnchor::UpperLeft);
  EXPECT_NEAR(t.characterRect(0).xMin(), -200, 2.0f);
  EXPECT_NEAR(t.characterRect(0).yMax(), 150, 1.0f);
}

TEST_F(TextTest, TruncationDropsLinesThatDoNotFit) {
  Text& t = Label("1\n2\n3\n4\n5", {200, 100});
  EXPECT_TRUE(t.characterVisible(0));
  // Nothing sets the vertical mode first, so truncation has to be the default. Digits sit at even
  // indices, which makes 8 the fifth line; a dropped line keeps its indices and is only reported
  // as not visible.
  EXPECT_FALSE(t.characterVisible(8)) << "the fifth line is below the rectangle";
  t.SetVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_TRUE(t.characterVisible(8));
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  Text& t = Label("Score", {400, 100});
  t.SetResizeTextForBestFit(true);
  t.SetResizeTextMinSize(10);
  t.SetResizeTextMaxSize(200);
  const int shortSize = t.fontSizeUsed();
  // Above 40 although the label's own size is 30: with best fit on, only the minimum and maximum
  // bound the result.
  EXPECT_GT(shortSize, 40);
  EXPECT_LE(shortSize, 200);
  t.SetText("A much longer score line");
  const int longSize = t.fontSizeUsed();
  EXPECT_LT(longSize, shortSize);
  EXPECT_GE(longSize, 10);
  // Start values outside the 400x100 box, so the first character replaces both. The limits are
  // half the box, 200 and -50, with half a unit of tolerance.
  float right = -1000, bottom = 1000;
  for (int i = 0; i < t.characterCount(); ++i) {
    right = std::max(right, t.characterRect(i).xMax());
    bottom = std::min(bottom, t.characterRect(i).yMin());
  }
  EXPECT_LE(right, 200.5f);
  EXPECT_GE(bottom, -50.5f);
  // One size up would not fit: best fit is the largest.
  Text& probe = Label("A much longer score line", {400, 100}, longSize + 1);
  // The probe has best fit off and wraps at the same width, so a size that is too large shows as
  // extra height.
  EXPECT_GT(probe.preferredHeight(), 100);
  std::string tall;
  for (int i = 0; i < 20; ++i) tall += "line\n";
  t.SetText(tall);
  // Twenty lines are too tall for 100 units even at size 10, and the search must not go below the
  // minimum.
  EXPECT_EQ(t.fontSizeUsed(), 10) << "nothing fits: the smallest";
}

TEST_F(TextTest, RichSizesAndBoldChangeTheGlyphs) {
  Text& plain = Label("Wide", {800, 300});
  Text& rich = Label("<size=60>W</size>ide", {800, 300});
  // Size 60 against the label's 30 should nearly double the glyph; 1.5 leaves room for rounding.
  EXPECT_GT(rich.characterRect(0).height, plain.characterRect(0).height * 1.5f);
  EXPECT_NEAR(rich.characterRect(1).yMin(), rich.characterRect(0).yMin(), 20) << "one baseline";
  Text& bold = Label("<b>Wide</b>", {800, 300});
  EXPECT_GT(bold.preferredWidth(), plain.preferredWidth());
  EXPECT_EQ(bold.characterCount(), 4);
}

TEST_F(TextTest, PreferredSizesAndUpperCase) {
  Text& t = Label("go go go", {60, 400});
  const float oneLine = t.preferredWidth();
  // The preferred width is that of the unwrapped line, whatever the box's width, whereas the
  // preferred height depends on how the text wraps in the current box.
  EXPECT_GT(oneLine, 60);
  t.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  const float wrappedHeight = t.preferredHeight();
  t.rectTransform().SetSizeDelta({oneLine + 1, 400});
  EXPECT_LT(t.preferredHeight(), wrappedHeight) << "wider, so fewer lines";
  t.SetUpperCase(true);
  EXPECT_GT(t.preferredWidth(), oneLine);
  EXPECT_EQ(t.text(), "go go go") << "the text itself is kept";
}

TEST_F(TextTest, CharacterOffsetsMoveGlyphsAndTweenBack) {
  Text& t = Label("hi there", {800, 200});
  const int n = t.characterCount();
  ASSERT_EQ(n, 8);
  for (int i = 0; i < n; ++i)
    if (t.characterVisible(i)) ValueTweens::CharacterOffset(t, i, {0, 30, 0}, 0.2f);
  StepSeconds(0.5f);
  // The tweens last 0.2 seconds, so after 0.5 they have ended and the offset has to be exact.
  EXPECT_EQ(t.characterOffset(0), Vector3(0, 30, 0));
  EXPECT_EQ(t.characterOffset(2), Vector3::zero()) << "the space is left alone";
  UiMesh mesh;
  t.Populate(mesh);
  // One quad for each visible glyph: eight characters less the space.
  ASSERT_EQ(mesh.primitives.size(), 7u);
  const auto& q = std::get<UiQuad>(mesh.primitives[0]);
  // characterRect gives the laid-out place without the offset; only the generated mesh is moved.
  EXPECT_NEAR(q.corners[2].y, t.characterRect(0).yMax() + 30, 1e-3f);
  t.SetText("new");
  EXPECT_EQ(t.characterOffset(0), Vector3::zero()) << "a new text starts without offsets";
}

}  // namespace
}  // namespace slamvik::testing
