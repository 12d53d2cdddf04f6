/*
 * Checks jointed figures from their JSON description to the picture they draw. A small family
 * supplies bones, motions and clips, and a doll built on it adds positions, parts, skins and an
 * alias. The fixture loads the doll into a rig on the stage and records each completed clip. Tests
 * then move time on, either with Advance, which moves the rig alone by an exact amount, or with
 * Wait and Step, which run whole frames, and compare bone positions, completions or drawn widths.
 */
#include "engine/rig/rig.h"

#include <map>

#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/rig/rig_follower.h"
#include "support/engine_test.h"

namespace bw {
namespace {

// A channel is a list of keys, each a time, a value and perhaps an easing. Thus step takes the
// root 100 units along in one second, while swing has its arm turned by 90 from the very start, so
// its pose can be checked without advancing.
constexpr auto Family = R"({
  "Bones": {"root": {}, "arm": {"On": "root"}, "hand": {"On": "arm"}, "cog": {"On": "root", "Motion": "drift"}},
  "Motions": {"drift": {"x": "2 20 linear"}},
  "Clips": {
    "idle": {"root.y": "1 0"},
    "step": {"root.x": "1 100 linear"},
    "swing": {"arm.turn": "0 90, .5 90"},
    "flip": {"arm.turn": "1 360 linear"},
    "spark": {"spark.alpha": ".5 1 step"}
  }
})";

// Positions are measured from the figure's origin with y pointing down, not from the parent bone:
// the hand at [50, -100] stands at (50, 100), which is 50 to the right of the arm.
constexpr auto Doll = R"({
  "Family": "family",
  "Bones": {"spark": {"On": "hand", "Hidden": true}, "arm": {"At": [0, -100]}, "hand": {"At": [50, -100]}},
  "Parts": ["hat@root", "hand", "spark"],
  "Skins": {"crowned": {"hat": "crown"}, "armed": {"hand": "sword"}},
  "Aliases": {"attack": "swing"}
})";

class RigTest : public EngineTest {
 protected:
  RigTest() {
    float width = 10;
    // Widths run from 10 for the hat to 14 for the sword, in the order of this list.
    for (const char* id : {"hat", "hand", "spark", "crown", "sword"}) pictures[id].Size = {width++, 10};
    rig.SetData(Read(Doll));
    rig.Completed.Subscribe(scope, [this](const std::string& clip) { completed.push_back(clip); });
  }

  Ptr<const RigData> Read(std::string text) {
    // Any name but family yields the text under test, including doll itself, which lets a
    // description name itself as its own family.
    return RigData::Read("doll", {.ReadText = [&](std::string_view name) { return name == "family" ? Family : text; },
                                  .FindPicture =
                                      [&](std::string_view id) {
                                        return pictures.contains(id) ? &pictures.find(id)->second : nullptr;
                                      }});
  }

  void ExpectAt(std::string_view bone, Vec2 expected) {
    EXPECT_NEAR(rig.BonePosition(bone).x, expected.x, 0.01f) << bone;
    EXPECT_NEAR(rig.BonePosition(bone).y, expected.y, 0.01f) << bone;
  }

  // Each picture has a width of its own, so this tells which were drawn.
  std::vector<int> DrawnWidths() {
    list.Reset({1000, 1000});
    // Moves the figure to the middle of the canvas, so that no part is cut off and measured too
    // narrow.
    list.Current.Transform.origin = {500, 500};
    rig.Draw(list);
    std::vector<int> widths;
    // Every picture is one rectangle of four points, so each step of the loop takes one picture in
    // drawing order.
    for (auto points = list.Points(); !points.empty(); points = points.subspan(4)) {
      const auto [left, right] = std::ranges::minmax(points.first(4), {}, &DrawList::Point::X);
      widths.push_back(RoundToInt(right.X - left.X));
    }
    return widths;
  }

  std::map<std::string, Sprite, std::less<>> pictures;
  Rig& rig = Stage::Root().AddChild("doll").Add<Rig>();
  std::vector<std::string> completed;
  DrawList list;
};

using Names = std::vector<std::string>;

TEST_F(RigTest, BonesCarryTheirChildrenAndTurnClockwiseAsDrawn) {
  ExpectAt("hand", {50, 100});
  rig.Play("attack");
  // The hand starts 50 to the right of the arm at (0, 100), and a quarter turn clockwise brings it
  // 50 below.
  ExpectAt("hand", {0, 50});
  rig.Play("step");
  rig.Advance(0.5f);
  rig.Scale.x = -1;
  rig.GetNode().SetLocalPosition({1000, 0});
  // Half of step puts the hand at (100, 100). The scale mirrors that to -100, and the node adds
  // its 1000.
  ExpectAt("hand", {900, 100});
  // The rest position follows the scale, but neither the clip nor the node.
  EXPECT_EQ(rig.RestPosition("hand"), (Vec2{-50, 100}));
}

TEST_F(RigTest, AFigureDrawnFacingLeftMirrorsItsClips) {
  rig.SetData(Read(R"({"Family": "family", "FacesLeft": true, "Bones": {"spark": {}, "hand": {"At": [-50, 0]}}})"));
  rig.Play("swing");
  // The hand starts left of the arm, where a clockwise quarter turn would lift it to (0, 50). The
  // mirrored clip turns the other way and lowers it.
  ExpectAt("hand", {0, -50});
  rig.Play("step");
  rig.Advance(1);
  ExpectAt("root", {-100, 0});
}

TEST_F(RigTest, AClipCompletesOnceAndHoldsWhileALoopCompletesEveryLap) {
  const auto track = rig.Play("step");
  Wait(2.5f);
  EXPECT_TRUE(track->IsComplete());
  ExpectAt("root", {100, 0});
  rig.Play("swing", true);
  Wait(1.2f);
  // Laps of swing end at 0.5 and 1.0, and the third is still running at 1.2. Holding the end of
  // step for 1.5 seconds added no further completion.
  EXPECT_EQ(completed, (Names{"step", "swing", "swing"}));
}

TEST_F(RigTest, QueuedClipsFollowWithoutLosingTimeUntilPlayDropsThem) {
  rig.Play("swing");
  rig.Queue("step");
  const auto dropped = rig.Queue("flip");
  rig.Advance(0.75f);
  EXPECT_EQ(rig.Current()->Name, "step");
  // Swing lasts half a second, and the rest of the 0.75 goes into the clip that follows.
  EXPECT_FLOAT_EQ(rig.Current()->Time, 0.25f);

  rig.Play("spark");
  Wait(3);
  EXPECT_TRUE(dropped->IsReplaced);
  // Step was cut off by Play and flip was dropped from the queue, so neither counts as completed.
  EXPECT_EQ(completed, (Names{"swing", "spark"}));
  EXPECT_EQ(rig.Queue("idle"), rig.Current());
}

TEST_F(RigTest, ACompletionHandlerMayReplaceTheClipOrTheWholeFigure) {
  rig.Play("swing")->Completed.Subscribe(scope, [&] { rig.Play("step"); });
  Wait(0.6f);
  // The handler has already put step in place, so this subscribes to step. Its handler takes the
  // data away while the rig is still busy with the completion.
  rig.Current()->Completed.Subscribe(scope, [&] { rig.SetData(nullptr); });
  Wait(2);
  EXPECT_EQ(completed, (Names{"swing", "step"}));
}

TEST_F(RigTest, MixingFadesFromThePoseThatWasLeftAndZeroCuts) {
  rig.SetMix("step", "idle", 1);
  rig.SetMix("idle", "swing", 0);
  rig.Play("step");
  rig.Advance(0.8f);
  rig.Play("idle");
  rig.Advance(0.25f);
  // Step was left at 80, and a quarter of the one-second mix takes off a quarter of that. Had step
  // gone on running underneath, the root would be further along.
  ExpectAt("root", {60, 0});
  rig.Play("swing");
  // With a mix of zero the root is back at 0 at once and the arm fully turned.
  ExpectAt("hand", {0, 50});
}

TEST_F(RigTest, MixingDoesNotUnwindAWholeTurn) {
  rig.Play("flip");
  rig.Advance(1);
  rig.Play("idle");
  rig.Advance(Rig::DefaultMix / 2);
  // A turn of 360 looks the same as 0. Fading the plain number would pass through 180 halfway and
  // show the hand at (-50, 100).
  ExpectAt("hand", {50, 100});
}

TEST_F(RigTest, TimeScalePacesClipsAndMotionsAlike) {
  rig.Play("step");
  rig.TimeScale = 2;
  Step(15);
  // Fifteen frames at double pace cover about half of the clip. The margin is a little over one
  // frame, which moves 50 / 15, or 3.3 units.
  EXPECT_NEAR(rig.BonePosition("root").x, 50, 4);
  const Vec2 frozen = rig.BonePosition("cog");
  rig.TimeScale = 0;
  Wait(1);
  ExpectAt("cog", frozen);

  rig.Stop();
  const Vec2 start = rig.BonePosition("cog");
  rig.Advance(2.1f);
  // Motions go on without a clip, and Advance moves them even at a time scale of 0. Drift laps
  // every 2 seconds at 10 units a second, so 2.1 seconds come to one lap and one unit.
  ExpectAt("cog", start + Vec2{1, 0});
}

TEST_F(RigTest, ItsReachCoversALapOfWhatItPlaysAndLeavesItsClocksAlone) {
  const auto track = rig.Play("step", true);
  rig.Advance(0.25f);
  const Rect now = rig.Area();
  const Rect reach = rig.Reach();
  // At 0.25 the root is 25 along, so the lap reaches 25 back and at most 75 ahead. The margins let
  // the far end fall slightly short.
  EXPECT_NEAR(reach.x, now.x - 25, 2);
  EXPECT_NEAR(reach.Max().x, now.Max().x + 73, 2);
  EXPECT_EQ(rig.Area(), now);
  EXPECT_FLOAT_EQ(track->Time, 0.25f);
  EXPECT_THAT(completed, testing::IsEmpty());
  // A figure that stands still, its bones' motions aside, reaches no further than it stands.
  rig.Stop();
  EXPECT_EQ(rig.Reach(), rig.Area());
}

TEST_F(RigTest, SkinsCombineOverTheDrawingAndHiddenPartsWaitForTheirKey) {
  EXPECT_EQ(DrawnWidths(), (std::vector{10, 11}));
  rig.SetSkins({"crowned", "armed"});
  EXPECT_EQ(DrawnWidths(), (std::vector{13, 14}));
  // SetSkins replaces the earlier choice, so the crown goes. The unknown name is reported once and
  // does not keep armed from taking effect.
  rig.SetSkins({"", "nonesuch", "armed"});
  EXPECT_EQ(TakeErrors().size(), 1u);
  rig.Play("spark");
  rig.Advance(0.49f);
  // The alpha key steps at 0.5, so just before it the spark is still left out altogether.
  EXPECT_EQ(DrawnWidths(), (std::vector{10, 14}));
  rig.Advance(0.02f);
  EXPECT_EQ(DrawnWidths(), (std::vector{10, 14, 12}));
}

TEST_F(RigTest, AFlashIsOneMoreDrawCallOverTheWholeFigure) {
  rig.Grey = true;
  rig.Flash = 0.5f;
  DrawnWidths();
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[0].Shade, Shade::Grey);
  EXPECT_EQ(list.Batches()[1].Shade, Shade::White);
}

TEST_F(RigTest, AFollowerRidesItsBoneAndOutlivesTheFigure) {
  Node& glint = Stage::Root().AddChild("glint");
  glint.Add<RigFollower>().Follow(rig, "hand");
  // Follow places the node at once, without waiting for a frame.
  EXPECT_EQ(glint.Position(), (Vec2{50, 100}));
  rig.Play("step");
  Wait(1.5f);
  rig.GetNode().Destroy();
  Step(2);
  // The follower is a child of the stage and not of the figure, and stays where the hand last was.
  EXPECT_EQ(glint.Position(), (Vec2{150, 100}));
}

TEST_F(RigTest, AFaultyDescriptionIsRefusedWithItsReason) {
  const std::pair<const char*, const char*> faults[] = {
      {R"({"Family": "doll"})", "descends from itself"},
      {R"({"Bones": {"a": {"On": "b"}, "b": {"On": "a"}}})", "hangs on itself"},
      {R"({"Bones": {"a": {"On": "nobody"}}})", "no bone named nobody"},
      {R"({"Bones": {"a": {}}, "Parts": ["a"]})", "no group named a"},
      {R"({"Bones": {"a": {}}, "Skins": {"s": {"hat": "crown"}}})", "no part"},
      {R"({"Bones": {"a": {}}, "Clips": {"c": {"a.z": "1 1"}}})", "no channel named z"},
      {R"({"Bones": {"a": {}}, "Clips": {"c": {"a.x": "1 1, .5 0"}}})", "out of order"},
      {R"({"Bones": {"a": {}}, "Clips": {"c": {"a.x": "1 1 wobbly"}}})", "a.x of the clip c"},
  };
  for (const auto& [text, reason] : faults) {
    try {
      Read(text);
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& error) {
      EXPECT_PRED_FORMAT2(testing::IsSubstring, reason, error.what());
    }
  }
  EXPECT_THROW(rig.Play("nonesuch"), std::out_of_range);
  // Loading the data had already started idle, and the refused Play leaves it running.
  EXPECT_EQ(rig.Current()->Name, "idle");
}

}  // namespace
}  // namespace bw
