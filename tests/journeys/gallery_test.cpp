#include <gmock/gmock.h>

#include <fstream>

#include "drive/home_steps.h"
#include "drive/sight.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/stage.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/veil.h"
#include "gallery/contact_sheet.h"
#include "gallery/floating_judge.h"
#include "gallery/not_yet_mended.h"
#include "gallery/scene.h"
#include "services/analytics/statistic_data.h"
#include "shell/popups/popup_controller.h"
#include "shell/version_origin.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"
#include "ui/kit/floating.h"
#include "ui/views/base_ui_controller.h"

namespace bw::gallery {
namespace {

constexpr size_t DrawCallBudget = 40;

// A glyph's cell is an em tall, and its outline may stand a little proud of the box.
constexpr float SlackInEms = 0.5f;

bool Overflows(ui::Label& label) {
  const Rect box = label.GetRect().Bounds();
  return std::ranges::any_of(label.Quads(), [&](const GlyphQuad& quad) {
    const Vec2 slack = Vec2{1, 1} * quad.Size * SlackInEms;
    const Rect room = Rect::FromCorners(box.Min() - slack, box.Max() + slack);
    return quad.IsVisible && !std::ranges::all_of(quad.Corners, [&](Vec2 corner) { return room.Contains(corner); });
  });
}

std::vector<std::string> TextsOutsideTheirBoxes() {
  std::vector<std::string> texts;
  drive::ForEachVisible([&](Node& node, int) {
    auto* label = node.TryGet<ui::Label>();
    if (!label) return;
    label->ResetQuads();  // Some are bent or bounced out of their boxes on purpose.
    if (Overflows(*label)) texts.push_back(node.Path() + ": " + label->Text());
  });
  return texts;
}

// What is left of an area of the node's on the screen once the masks above it have cut it.
std::optional<Rect> Unmasked(const Node& node, Rect area) {
  if (!ui::VisibleScreenRect(node)) return std::nullopt;
  area = area.Intersection(Rect::FromCorners({}, Screen::Size()));
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto* mask = above->TryGet<ui::RectMask>(); mask && mask->Enabled()) {
      area = area.Intersection((Camera::Main()->View() * above->WorldTransform()).Bounds(mask->GetRect().Bounds()));
    }
    if (const auto* canvas = above->TryGet<ui::Canvas>(); canvas && canvas->Enabled()) break;
  }
  return area.Empty() ? std::nullopt : std::optional(area);
}

// Where a picture lies on the screen: a sprite that keeps its proportions sits in the middle of its rectangle. Light
// is not counted.
std::optional<Rect> PictureArea(const Node& node) {
  const auto* image = node.TryGet<ui::Image>();
  const Sprite* sprite = image && image->Enabled() && !image->Decorative && image->Tint.a > 0
                             ? image->OverridePicture ? image->OverridePicture : image->Picture
                             : nullptr;
  if (!sprite) return std::nullopt;
  Rect area = image->GetRect().Bounds();
  if (image->PreserveAspect && !sprite->IsSliced()) {
    const Vec2 half = sprite->Size * (std::min(area.width / sprite->Size.x, area.height / sprite->Size.y) / 2);
    area = Rect::FromCorners(area.Center() - half, area.Center() + half);
  }
  return Unmasked(node, (Camera::Main()->View() * node.WorldTransform()).Bounds(area));
}

std::optional<Rect> WordsArea(const Node& node) {
  const auto* label = node.TryGet<ui::Label>();
  const auto ink = label && label->Enabled() && label->Tint.a > 0 ? drive::InkArea(node) : std::nullopt;
  return ink ? Unmasked(node, *ink) : std::nullopt;
}

// A picture or a word that a control draws, and that a tap on the inside of its edges would let through to what lies
// behind; each as its path and its control's.
std::vector<std::string> DrawingsOutsideTheirTapAreas() {
  std::vector<std::string> found;
  drive::ForEachVisible([&](Node& control, int) {
    const auto* rect = control.TryGet<ui::RectTransform>();
    if (!rect || !rect->Touchable || !ui::VisibleScreenRect(control)) return;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
      for (const auto& area : {PictureArea(node), WordsArea(node)}) {
        if (!area) continue;
        const Rect inside = ui::Insets(std::min({2.f, area->width / 4, area->height / 4})).Inside(*area);
        const Vec2 middle = inside.Center();
        for (const Vec2 point :
             {inside.Min(), inside.Max(), Vec2{inside.x, inside.Max().y}, Vec2{inside.Max().x, inside.y},
              Vec2{middle.x, inside.y}, Vec2{middle.x, inside.Max().y}, Vec2{inside.x, middle.y},
              Vec2{inside.Max().x, middle.y}}) {
          if (ui::TakesTouchAt(*rect, point)) continue;
          found.push_back(node.Path() + " of " + control.Path());
          break;
        }
      }
      for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        const auto* canvas = child.TryGet<ui::Canvas>();
        if (child.ActiveSelf() && !(canvas && canvas->Enabled())) visit(child);
      }
    };
    visit(control);
  });
  return found;
}

// The pictures of light in sight that a control would take a touch on, though a player aims past them.
std::vector<std::string> LightThatTakesTouches() {
  constexpr std::string_view Lights[] = {"kit_glow", "kit_rays", "kit_sparkle"};
  std::vector<std::string> found;
  drive::ForEachVisible([&](Node& node, int) {
    const auto* image = node.TryGet<ui::Image>();
    const Sprite* sprite = image ? image->OverridePicture ? image->OverridePicture : image->Picture : nullptr;
    if (sprite && !image->Decorative && std::ranges::find(Lights, sprite->Name) != std::end(Lights)) {
      found.push_back(node.Path() + ": " + sprite->Name);
    }
  });
  return found;
}

// A tooltip's bubble that the screen shows and that does not float, wherever it is built: each is a floating thing.
std::vector<std::string> BubblesThatDoNotFloat() {
  std::vector<std::string> found;
  const Sprite* bubble = FindSprite("kit_tooltip");
  for (const ui::Image* image : Stage::Root().FindAllInChildren<ui::Image>(Node::Search::ActiveOnly)) {
    const Node& node = image->GetNode();
    if (image->Picture == bubble && image->Enabled() && ui::VisibleScreenRect(node) &&
        !node.FindInParents<kit::Floating>())
      found.push_back(node.Path());
  }
  return found;
}

void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
  } else if (code < 0x10000) {
    text += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
             static_cast<char>(0x80 | (code & 0x3F))};
  } else {
    text += {static_cast<char>(0xF0 | code >> 18), static_cast<char>(0x80 | (code >> 12 & 0x3F)),
             static_cast<char>(0x80 | (code >> 6 & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
  }
}

bool IsJapanese(char32_t code) { return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

// A line ends between two words where the text breaks its paragraph, at a space or at a break mark. Japanese writes
// no spaces, so a line that ends beside a Japanese character anywhere else ends inside a word.
bool EndsInsideAWord(const Symbol& last, const Symbol& next) {
  const auto between = [](char32_t code) { return code == '\n' || code == ' ' || code == BreakMark; };
  return !between(last.Code) && !between(next.Code) && (IsJapanese(last.Code) || IsJapanese(next.Code));
}

// Whether the word that holds the symbol at `at` is wider alone than the label's line, as the label lays it out: such a
// word breaks within itself, by the usual rules.
bool WiderThanItsLine(const RichText& text, const std::vector<GlyphQuad>& quads, size_t at, float line) {
  const auto between = [&](size_t i) {
    const char32_t code = text.Symbols[i].Code;
    return code == '\n' || code == ' ' || code == BreakMark;
  };
  size_t begin = at, end = at;
  while (begin > 0 && !between(begin - 1)) --begin;
  while (end < quads.size() && !between(end)) ++end;
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += quads[i].Advance * quads[i].Size;
  return width > line;
}

// Each as its two lines, "…/…", but where the word is wider than the line.
std::vector<std::string> LinesThatEndInsideAWord() {
  std::vector<std::string> texts;
  drive::ForEachVisible([&](Node& node, int) {
    auto* label = node.TryGet<ui::Label>();
    if (!label) return;
    label->ResetQuads();
    const std::vector<GlyphQuad>& quads = label->Quads();
    RichText text = ParseMarkup(label->Text());
    if (text.Symbols.size() != quads.size()) text = PlainText(label->Text());
    std::vector<size_t> starts{0};
    for (size_t i = 1; i < quads.size(); ++i) {
      if (quads[i].Center().y < quads[i - 1].Center().y) starts.push_back(i);
    }
    starts.push_back(quads.size());
    for (size_t line = 1; line + 1 < starts.size(); ++line) {
      const size_t at = starts[line];
      if (!EndsInsideAWord(text.Symbols[at - 1], text.Symbols[at])) continue;
      if (WiderThanItsLine(text, quads, at, node.Get<ui::RectTransform>().Size().x)) continue;
      std::string lines;
      for (size_t i = starts[line - 1]; i < starts[line + 1]; ++i) {
        if (i == at) lines += '/';
        if (text.Symbols[i].Code != BreakMark) AppendUtf8(lines, text.Symbols[i].Code);
      }
      texts.push_back(node.Path() + ": " + lines);
    }
  });
  return texts;
}

// An id or a version is copied and read out as one, so every label that shows the player's id or the version keeps its
// words whole.
std::vector<std::string> CodesThatMayBreak() {
  // The simulator keeps no player.
  const LazyInject<Core::IUserController> users;
  const std::string userId = users ? users->User().StatisticData->UserId : "";
  const std::string& version = Core::VersionOrigin::GetStringAppVersion();
  std::vector<std::string> texts;
  drive::ForEachVisible([&](Node& node, int) {
    const auto* label = node.TryGet<ui::Label>();
    if (!label || label->Format().KeepWordsWhole) return;
    const std::string& text = label->Text();
    const auto shows = [&](const std::string& code) { return !code.empty() && text.find(code) != std::string::npos; };
    if (shows(version) || shows(userId)) texts.push_back(node.Path() + ": " + text);
  });
  return texts;
}

// The faults that fail, having told those that are listed as not yet mended.
std::vector<std::string> Judged(const Verdict& verdict) {
  for (const std::string& line : verdict.NotYetMended) std::printf("not yet mended: %s\n", line.c_str());
  return verdict.Faults;
}

class Gallery : public testing::TestWithParam<std::string> {};

// On the shortest screen, where room is scarcest. A control takes a tap on all that it draws.
TEST_P(Gallery, EverySceneIsReachedWithoutAnErrorWithinTheDrawCallBudgetItsTextsFitAndItsControlsCoverTheirDrawings) {
  for (const Scene& scene : FindScenes()) {
    SCOPED_TRACE(scene.Name);
    Driver game({.Program = scene.Program(), .Height = 960, .Tutorials = scene.Tutorials, .Language = GetParam()});
    EXPECT_NO_THROW(scene.SetUp(game));
    EXPECT_LE(game.BuildFrame().Batches().size(), DrawCallBudget);
    EXPECT_THAT(TextsOutsideTheirBoxes(), testing::IsEmpty());
    EXPECT_THAT(LinesThatEndInsideAWord(), testing::IsEmpty());
    EXPECT_THAT(DrawingsOutsideTheirTapAreas(), testing::IsEmpty());
    EXPECT_THAT(CodesThatMayBreak(), testing::IsEmpty());
    EXPECT_THAT(LightThatTakesTouches(), testing::IsEmpty());
    EXPECT_THAT(Judged(JudgeFloating(scene, game, {540, 960}, GetParam())), testing::IsEmpty());
    EXPECT_EQ(!FloatingThings().empty(), scene.Floats) << "Its flag says whether it shows a floating thing";
    EXPECT_THAT(BubblesThatDoNotFloat(), testing::IsEmpty());
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  }
}

// Every card, tooltip, tip, bubble and notice lies where it hides nothing, on the screen, by what it speaks of, under
// nothing, and takes the taps on it: each flagged scene in every shape of screen, the languages taking the shapes in
// turn, so that the four together judge every pair of scene and shape once. The short form of the soak's sweep, which
// judges every scene in every shape and language; the shortest phone is judged above in each.
TEST_P(Gallery, WhatFloatsOverAScreenHidesNothingAndTakesItsTaps) {
  const auto language = std::ranges::find(Languages, GetParam()) - Languages.begin();
  int seen = 0, sceneIndex = 0;
  for (const Scene& scene : FindScenes()) {
    if (!scene.Floats) continue;
    ++sceneIndex;
    for (size_t shape = 0; shape < ScreenShapes.size(); ++shape) {
      if ((sceneIndex + shape) % Languages.size() != static_cast<size_t>(language)) continue;
      const auto [width, height] = ScreenShapes[shape];
      SCOPED_TRACE(scene.Name + " at " + std::to_string(width) + " x " + std::to_string(height));
      Driver game({.Program = scene.Program(),
                   .Width = width,
                   .Height = height,
                   .Tutorials = scene.Tutorials,
                   .Language = GetParam()});
      EXPECT_NO_THROW(scene.SetUp(game));
      seen += static_cast<int>(FloatingThings().size());
      EXPECT_THAT(Judged(JudgeFloating(scene, game, ScreenShapes[shape], GetParam())), testing::IsEmpty());
      EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
    }
  }
  EXPECT_GE(seen, 20);
}

// The canvas is as wide in every window, and a window wider than 9:16 gets side bars, so the shortest screen above and
// the tallest here are every shape that a text is laid out in.
TEST(Gallery, NoJapaneseLineEndsInsideAWordOnTheTallestScreen) {
  for (const Scene& scene : FindScenes()) {
    SCOPED_TRACE(scene.Name);
    Driver game({.Program = scene.Program(), .Height = 1260, .Tutorials = scene.Tutorials, .Language = "Japanese"});
    EXPECT_NO_THROW(scene.SetUp(game));
    EXPECT_THAT(LinesThatEndInsideAWord(), testing::IsEmpty());
  }
}

// Moves a node so that the middle of what it draws stands at that point of the screen.
void MoveTo(Node& node, Vec2 screen) {
  const Affine toWorld = Camera::Main()->View().Inverse();
  const Vec2 from = toWorld.Apply(ui::DrawnScreenArea(node)->Center()), to = toWorld.Apply(screen);
  const Node& parent = *node.Parent();
  node.SetLocalPosition(node.LocalPosition() + parent.ToLocal(to) - parent.ToLocal(from));
}

Vec2 MiddleOf(const Driver& game, std::string_view name) { return drive::ScreenArea(*game.Find(name))->Center(); }

// The judge knows a notice by what it is, wherever it was put and however full the screen: the home screen of the
// shortest phone, where the notice has no room that hides nothing. Only the sky behind the islands is ground: an
// island's picture, drawn before any words, and the hero who stands on it are what the screen shows.
TEST(FloatingJudge, FallsOnANoticeThatHidesLiesUnderLetsATapThroughOrStandsAwayFromWhatItSpeaksOf) {
  struct Case {
    const char* Name;
    std::function<void(Driver&, Node& notice)> Put;
    // Of the notice's drawn area.
    std::function<std::optional<Rect>(Rect)> SpeaksOf;
    const char* Fault;  // None: no fault at all.
  };
  const auto nothing = [](Rect) { return std::optional<Rect>(); };
  const auto stay = [](Driver&, Node&) {};
  const auto over = [](const char* name) {
    return [name](Driver& game, Node& notice) { MoveTo(notice, MiddleOf(game, name)); };
  };
  const Case cases[] = {
      {"over the play button", over("PlayButton/Start"), nothing,
       "hides Canvas/SafeArea/DefaultObjects/PlayButton/Start (a control)"},
      {"over the island's name", over("Island2/Ribbon/Title"), nothing, "/Island2/Ribbon/Title \""},
      {"over the hero", over("Island2/HeroPlace/Hero"), nothing, "/Island2/HeroPlace/Hero (a figure)"},
      {"over the island", over("Island2/Picture"), nothing,
       "hides Canvas/MetaLocationPanel/Islands/Scroll/Content/Island2/Picture"},
      {"half off the screen", [](Driver&, Node& notice) { MoveTo(notice, {0, Screen::Size().y / 2}); }, nothing,
       "leaves the screen"},
      {"under the wallet",
       [](Driver& game, Node& notice) {
         // Back among the panels, in tree order, as a notice would lie without its own canvas.
         if (auto* canvas = notice.TryGet<ui::Canvas>()) canvas->SetEnabled(false);
         notice.SetSiblingIndex(0);
         MoveTo(notice, MiddleOf(game, "MetaValuePanel/Pill"));
       },
       nothing, "lies under Canvas/SafeArea/TopObjects/MetaValuePanel"},
      {"taking no taps, over the play button",
       [](Driver& game, Node& notice) {
         notice.Get<ui::RectTransform>().Touchable = false;
         MoveTo(notice, MiddleOf(game, "PlayButton/Start"));
       },
       nothing, "lets a tap through to"},
      {"over what it speaks of", stay,
       [](Rect drawn) { return std::optional(Rect{drawn.Center().x, drawn.Center().y, 0, 0}); },
       "hides what it speaks of"},
      {"far from what it speaks of", stay, [](Rect) { return std::optional(Rect{0, 0, 1, 1}); },
       "px away from what it speaks of"},
      // Last, as it takes the islands away.
      {"over the sky alone",
       [](Driver& game, Node&) {
         game.Find("MetaLocationPanel/Islands")->SetActive(false);
         game.Find("MetaLocationPanel/sky_cloud_bank")->SetActive(false);
       },
       nothing, nullptr},
  };
  Driver game({.Width = 480, .Height = 854});
  drive::ReachHome(game);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    Resolve<Core::PopupController>().ShowTextPopup("Your device is full: progress is not being saved.");
    game.Wait(0.5);
    Node& notice = *game.Find("TextPopup");
    // Without the veil that it found no room but over: what it hides is the judge's to see.
    notice.Get<kit::Floating>().DropVeil();
    test.Put(game, notice);
    const auto faults = FloatingFaults(test.SpeaksOf(*ui::DrawnScreenArea(notice)));
    if (test.Fault) {
      EXPECT_THAT(faults,
                  testing::Contains(testing::AllOf(testing::StartsWith("notice Canvas/SafeArea/TopObjects/TextPopup"),
                                                   testing::HasSubstr(test.Fault))));
    } else {
      EXPECT_THAT(faults, testing::IsEmpty());
    }
  }
}

// A dimming with openings where it is told, at the lessons' depth.
class OpenVeil final : public ui::Veil {
 public:
  explicit OpenVeil(std::vector<Rect> openings) : _openings(std::move(openings)) { Tint = Black.WithAlpha(0.55f); }
  std::vector<Rect> Openings() const override { return _openings; }
  std::vector<Rect> _openings;
};

// Under a veil drawn under a floating thing all is a dimmed backdrop but what shows through the openings, and that only
// where it shows through: the judge and `ShownOnScreen` alike see the island's picture, half under the veil, only by
// its half in the opening, which the notice stays clear of; opened over all of the picture, the notice hides it.
TEST(FloatingJudge, APictureHalfUnderAVeilIsSeenOnlyThroughItsOpening) {
  Driver game({.Width = 480, .Height = 854});
  drive::ReachHome(game);
  Resolve<Core::PopupController>().ShowTextPopup("Your device is full: progress is not being saved.");
  game.Wait(0.5);
  Node& notice = *game.Find("TextPopup");
  notice.Get<kit::Floating>().DropVeil();
  const Rect picture = *drive::ScreenArea(*game.Find("Island2/Picture"));
  MoveTo(notice, picture.Center());
  const Rect drawn = *ui::DrawnScreenArea(notice);
  const Rect above = Rect::FromCorners({picture.x, drawn.Max().y + 8}, picture.Max());
  ASSERT_FALSE(above.Empty());

  Node& layer = Stage::Root().AddChild("Veiled");
  layer.SetLayer(Layer::UI);
  const ui::Canvas& lifted = notice.Get<ui::Canvas>();
  auto& canvas = layer.Add<ui::Canvas>(*Camera::Main());
  canvas.SortingLayer = lifted.SortingLayer;
  canvas.SortingOrder = lifted.SortingOrder - 1;
  const Affine toWorld = Camera::Main()->View().Inverse();
  auto& veil = ui::Builder(layer).Box("Veil").Add<OpenVeil>(std::vector{toWorld.Bounds(above)});
  const Rect island = toWorld.Bounds(picture), there = toWorld.Bounds(drawn);
  const std::vector<const Node*> apart{&notice};
  const auto seen = [&] { return kit::ShownOnScreen(apart, &notice); };
  const auto hidesThePicture =
      testing::Contains(testing::HasSubstr("hides Canvas/MetaLocationPanel/Islands/Scroll/Content/Island2/Picture"));

  EXPECT_THAT(FloatingFaults(std::nullopt), testing::IsEmpty());
  EXPECT_TRUE(std::ranges::none_of(seen(), [&](const kit::Shown& one) { return drive::Meet(one.Area, there); }));
  const Rect half = island.Intersection(veil._openings.front());
  const std::vector<kit::Shown> inSight = seen();
  EXPECT_TRUE(std::ranges::any_of(inSight, [&](const kit::Shown& one) { return one.Area == half; }))
      << "the island's half in the opening is in sight";

  veil._openings = {island};
  EXPECT_THAT(FloatingFaults(std::nullopt), hidesThePicture);
  EXPECT_TRUE(std::ranges::any_of(seen(), [&](const kit::Shown& one) { return drive::Meet(one.Area, there); }));
  layer.Destroy();
}

// A tooltip that stands beside what it speaks of shows its tail, which points at it: the tip of an island's feature on
// a phone where it stands over the feature's icon.
TEST(FloatingJudge, FallsOnATooltipBesideWhatItSpeaksOfWithoutItsTail) {
  Driver game({.Width = 540, .Height = 960});
  drive::ReachHome(game);
  game.Tap("Island2/UnlocksElixirs");
  game.Wait(0.3);
  const std::optional<Rect> icon = game.LastTapped();
  ASSERT_TRUE(icon);
  const auto withoutTail =
      testing::Contains(testing::AllOf(testing::HasSubstr("tooltip"), testing::HasSubstr("/MechanicTip"),
                                       testing::EndsWith("beside what it speaks of without its tail")));
  EXPECT_THAT(FloatingFaults(icon), testing::Not(withoutTail));
  game.Find("MechanicTip/Tail")->SetActive(false);
  EXPECT_THAT(FloatingFaults(icon), withoutTail);
}

// A listed fault that still falls passes, however far it now stands and in whatever words what it hides is written; a
// listed one that no longer falls fails until its line is taken out; any other fails. Only the lines of the judging
// count, and a file that is not there lists nothing.
TEST(FaultsNotYetMended, PassListedFaultsThatStillFallAndFailThoseGoneAndAnyOther) {
  const Judging judging{"board_tooltip", {480, 854}, "Portuguese"};
  const std::string at = "board_tooltip at 480 x 854 in Portuguese: ";
  const std::filesystem::path file = testing::TempDir() + "/not_yet_mended.txt";
  std::ofstream(file) << "# Known.\n\n"
                      << at << "tooltip T hides Cells/Cell7/Chip (a control)\n"
                      << at << "tooltip T hides Cells/Cell8/Label\n"
                      << at << "tooltip T stands away from what it speaks of\n"
                      << at << "tooltip T lies under TopObjects/Wallet\n"
                      << "board_tooltip at 540 x 960 in Portuguese: tooltip T lies under TopObjects/Wallet\n"
                      << "board_tooltip at 480 x 854 in English: tooltip T lies under TopObjects/Wallet\n"
                      << "board_tooltip_low at 480 x 854 in Portuguese: tooltip T lies under TopObjects/Wallet\n";
  const std::vector<std::string> list = ReadList(file);
  ASSERT_EQ(list.size(), 7u);
  EXPECT_THAT(ReadList(testing::TempDir() + "/no_such_list.txt"), testing::IsEmpty());

  const Verdict verdict =
      Weigh(judging,
            {"tooltip T hides Cells/Cell7/Chip (a control)", "tooltip T hides Cells/Cell8/Label \"Dano\"",
             "tooltip T stands 212 px away from what it speaks of", "notice N leaves the screen"},
            list);
  EXPECT_THAT(verdict.NotYetMended, testing::ElementsAre(at + "tooltip T hides Cells/Cell7/Chip (a control)",
                                                         at + "tooltip T hides Cells/Cell8/Label \"Dano\"",
                                                         at + "tooltip T stands 212 px away from what it speaks of"));
  EXPECT_THAT(verdict.Faults,
              testing::UnorderedElementsAre(
                  at + "notice N leaves the screen",
                  testing::AllOf(testing::StartsWith(at + "mended"), testing::HasSubstr("take its line out"),
                                 testing::EndsWith(": tooltip T lies under TopObjects/Wallet"))));
  // Nothing falls: every listed line of the judging asks to be taken out, and no other.
  EXPECT_EQ(Weigh(judging, {}, list).Faults.size(), 4u);
  EXPECT_THAT(Weigh({"board_boss", {480, 854}, "Portuguese"}, {}, list).Faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, Gallery, testing::Values("English", "Japanese", "Portuguese", "Spanish"),
                         [](const auto& info) { return info.param; });

// The gallery outgrew a single column of six long ago.
TEST(ContactSheet, HoldsEveryPictureAndNoSideIsLongerThanAnImageMayBe) {
  for (const int pictures : {1, 4, 12, 296, 2000}) {
    const SheetLayout sheet = LayOutSheet(pictures);
    EXPECT_GE(sheet.Columns * sheet.Rows, pictures) << pictures;
    EXPECT_LT(sheet.Columns * (sheet.Rows - 1), pictures) << pictures;
    EXPECT_LE(std::max(sheet.Width, sheet.Height), 32767) << pictures;
  }
  EXPECT_EQ(LayOutSheet(4).Columns, 4);
  EXPECT_EQ(LayOutSheet(12).Columns, 6);
}

}  // namespace
}  // namespace bw::gallery
