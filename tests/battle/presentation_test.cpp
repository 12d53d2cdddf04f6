/*
 * Checks what a fight looks like: that figures and effects can be built, which clip plays when,
 * how long effects stay, and that words and numbers on the overlays do not cover one another. A
 * test asks a controller, the effect manager or a panel for something, moves the game on by steps
 * or seconds, and reads the scene tree. Layout tests measure the area that the letters themselves
 * cover after every step, because an overlap may last a single frame. One test needs no fight and
 * compares the lifting of words with a slow reference.
 */
#include <random>

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_view.h"
#include "abilities/characters/fighter_looks.h"
#include "abilities/effects/pool_manager.h"
#include "abilities/effects/projectile.h"
#include "abilities/effects/rig_vfx.h"
#include "drive/sight.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/ui/label.h"
#include "home_ui/settings/player_settings.h"
#include "run_ui/overlays/damage_panel.h"
#include "run_ui/overlays/status_panel.h"
#include "support/fight_test.h"
#include "ui/kit/theme.h"

namespace bw::Game {
namespace {

// The fight is staged but never begins, so that nothing moves but what a test asks for.
class Presentation : public FightTest {
 protected:
  Presentation() { fight.Machine().ChangeState(BattleState::PlayerRun, false); }

  std::string HeroClip() const { return fight.Hero()->View()->SkeletonAnimation->Current()->Name; }
  // An effect that has ended rests in its pool as an inactive node, so an empty list means hidden,
  // not destroyed.
  std::vector<BaseVfx*> ShownEffects() const {
    return fight.Scene().GetNode().FindAllInChildren<BaseVfx>(Node::Search::ActiveOnly);
  }

  Ptr<EnemyCharacterController> enemy = fight.Begin({});
  VFXManager& effects = fight.Run().VFXManager;
};

TEST_F(Presentation, EveryFighterAndEffectCanBeBuiltAndHasTheClipsItNames) {
  const auto check = [&](const std::string& name) {
    const auto& view = Resolve<TemplateRegistry>().Get(name).Instantiate<BaseCharacter>(fight.Scene().GetNode());
    for (const AnimationKey key : EnumValues<AnimationKey>()) {
      for (const auto& clip : view.AnimationData->GetAnimations(key))
        EXPECT_TRUE(view.SkeletonAnimation->HasClip(clip)) << name << ": " << clip;
    }
    for (const auto& [slot, bone] : view.BonesDictionary)
      EXPECT_TRUE(view.SkeletonAnimation->HasBone(bone)) << name << ": " << bone;
  };
  check("CoreCharacter");
  // The loop's own looks keeps the loaded data alive while its Enemies are walked.
  for (const auto looks = FighterLooks::Load(); const auto& [group, enemies] : looks->Enemies) {
    for (const auto& [name, look] : enemies) check(name);
  }

  fight.Scene().LoadVfxs(EnumValues<VFXType>());
  game.Wait(1);
  // The effects must be loaded first, as one that is not gives an error instead of a picture. None
  // of these is asked to stay, so all have to be gone four seconds later.
  for (const VFXType type : EnumValues<VFXType>()) effects.AddVFX({.Type = type, .BaseCharacter = enemy});
  EXPECT_EQ(ShownEffects().size(), 68u);
  game.Wait(4);
  EXPECT_TRUE(ShownEffects().empty());
}

TEST_F(Presentation, FiguresOfOneLookTakeItsClipsInTurnAndDrawFromItsSounds) {
  const auto build = [&]<class T = BaseCharacter>(const std::string& name) -> T& {
    return Resolve<TemplateRegistry>().Get(name).Instantiate<T>(fight.Scene().GetNode());
  };
  const auto& one = build("CoreCharacter");
  const auto& other = build("CoreCharacter");
  const std::vector<std::string> clips = one.AnimationData->GetAnimations(AnimationKey::Attack);
  ASSERT_EQ(clips.size(), 3u);
  // Steps round the list: after the last of three clips, (2 + 1) % 3 leads back to the first. The
  // clip has to be in the list.
  const auto next = [&](const std::string& clip) {
    return clips.at((std::ranges::find(clips, clip) - clips.begin() + 1) % clips.size());
  };
  // The turn is shared by figures of one look and may stand anywhere when the test begins, so only
  // the step from one figure to the other is checked.
  const std::string first = one.AnimationData->GetAnimation(AnimationKey::Attack);
  EXPECT_EQ(other.AnimationData->GetAnimation(AnimationKey::Attack), next(first));

  // The imp, its fireball and a fire explosion all sound of fire.
  const auto& imp = build("coal_imp");
  EXPECT_EQ(imp.CharacterSoundData, build.operator()<BaseProjectile>("Projectile_Fireball").SoundData);
  fight.Scene().LoadVfxs({VFXType::FireExplosion});
  game.Wait(1);
  EXPECT_EQ(imp.CharacterSoundData, build.operator()<BaseVfx>("FX_FireExplosion").SoundData);
  EXPECT_NE(imp.CharacterSoundData, build("windup_ram").CharacterSoundData);
}

TEST_F(Presentation, AnimationsTakeTurnsReturnToIdleAndAreSometimesRefused) {
  CharacterAnimationController& hero = fight.Hero()->AnimationController();
  // No time passes between the attacks, so each must replace the one still playing; the fourth
  // wraps round to the first clip.
  for (const char* clip : {"attack", "attack_2", "attack_3", "attack"}) {
    hero.AttackAnimation();
    EXPECT_EQ(HeroClip(), clip);
  }
  game.Wait(2);
  EXPECT_EQ(HeroClip(), "idle");

  // Unlike an attack, a block does not fall back to idle within two seconds, nor does a blow
  // interrupt it. Victory replaces it but refuses idle, and death replaces victory and refuses an
  // attack. The checks build on one another, so their order matters.
  hero.BlockAnimation();
  hero.TakeDamageAnimation();
  game.Wait(2);
  EXPECT_EQ(HeroClip(), "block");
  hero.VictoryAnimation();
  hero.IdleAnimation();
  EXPECT_EQ(HeroClip(), "victory");
  hero.DieAnimation();
  hero.AttackAnimation();
  EXPECT_EQ(HeroClip(), "death");
}

TEST_F(Presentation, AHitFlashesTheFigureWhiteAndBack) {
  const Rig& figure = *fight.Hero()->View()->SkeletonAnimation;
  fight.Hero()->AnimationController().TakeDamageAnimation();
  float brightest = 0;
  // The peak is brief, so it is looked for on every frame; sixty of them must also be enough for
  // the flash to fade completely.
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    brightest = std::max(brightest, figure.Flash);
  }
  EXPECT_EQ(brightest, 1);
  EXPECT_EQ(figure.Flash, 0);
}

TEST_F(Presentation, AKeptEffectFollowsItsCharactersOrderUntilAskedToHideOrItsCharacterDies) {
  const VfxHideData aura = effects.AddVFX({.Type = VFXType::Heal, .BaseCharacter = fight.Hero(), .DontHide = true});
  const auto& particles = ShownEffects().at(0)->GetNode().Get<ParticleSystem>();
  // Taken while the hero's own order is part of it. The hero starts at 200, so the 220 below adds
  // 20, and hiding takes the hero's whole share away: an effect at 205 would go to 225 and then to
  // 5.
  const int order = particles.SortingOrder;
  fight.Hero()->View()->SortingOrder.Set(220);
  EXPECT_EQ(particles.SortingOrder, order + 20);
  effects.AddVFX({.Type = VFXType::Heal,
                  .BaseCharacter = enemy,
                  .Transform = enemy->GetTransform(CharacterTransform::Body),
                  .DontHide = true});
  game.Wait(5);
  EXPECT_EQ(ShownEffects().size(), 2u);

  // The second request must change nothing. The enemy's effect is never asked to hide; the death
  // of its character does that.
  effects.HideRequest(aura);
  effects.HideRequest(aura);
  fight.Run().CombatData.CharacterDied(enemy);
  game.Step();
  EXPECT_TRUE(ShownEffects().empty());
  EXPECT_EQ(particles.SortingOrder, order - 200);

  effects.AddVFX({.Type = VFXType::Shuriken, .BaseCharacter = enemy});
  EXPECT_EQ(game.TakeErrors().size(), 1u) << "An effect that was never loaded";
}

TEST_F(Presentation, ATimedSequenceEffectLeavesOnceAndReturnsToItsPoolOnce) {
  PoolManager& pools = fight.Scene().PoolManager();
  const auto build = [](Node& node) {
    node.Add<SequenceSpineVfx>(node.Add<Rig>("hero"), SequenceSpineVfx::Clips{"jump", "run", "victory"}).MaxDuration =
        1;
  };
  pools.CreateVfxPool(VFXType::Hex, {"FX_Hex", "", build}, 1);
  effects.AddVFX({.Type = VFXType::Hex, .BaseCharacter = enemy});
  const Rig& figure = ShownEffects().at(0)->GetNode().Get<Rig>();
  // With a MaxDuration of 1, the middle clip still plays at 0.9 s. At 1.2 s the closing clip has
  // taken over, and the effect hides after it.
  game.Wait(0.9);
  EXPECT_EQ(figure.Current()->Name, "run");
  game.Wait(0.3);
  EXPECT_EQ(figure.Current()->Name, "victory");
  game.Wait(4);
  EXPECT_TRUE(ShownEffects().empty());
  // Had the effect been returned twice, the pool would hand out the same one for both calls.
  EXPECT_NE(pools.GetVfx(VFXType::Hex), pools.GetVfx(VFXType::Hex));
}

TEST_F(Presentation, AFigureEffectGetsItsRigLateAndPlaysAnewEachTimeItIsShown) {
  const auto rig = fight.Hero()->View()->SkeletonAnimation->Data();
  const auto build = [=](Node& node) {
    auto& effect =
        node.Add<SpineRefVfx>(std::vector<Ref<Rig>>{node.Add<Rig>("dew_slime")}, std::vector<std::string>{"victory"});
    effect.MaxDuration = 0.3f;
    // The rig starts as another figure and gets the hero's skeleton only after the effect has been
    // built.
    effect.SetSkeletonData(rig);
  };
  fight.Scene().PoolManager().CreateVfxPool(VFXType::Hex, {"FX_Hex", "", build}, 1);
  // The pool holds one effect, so the second round shows the same one again. Hiding leaves it
  // without a clip, and it must start its clip anew.
  for (int showing = 0; showing < 2; ++showing) {
    effects.AddVFX({.Type = VFXType::Hex, .BaseCharacter = enemy});
    const Rig& figure = ShownEffects().at(0)->GetNode().Get<Rig>();
    EXPECT_EQ(figure.Current()->Name, "victory");
    game.Wait(0.5);
    EXPECT_TRUE(ShownEffects().empty());
    EXPECT_FALSE(figure.Current());
  }
}

TEST_F(Presentation, OverlaysShowHealthShieldWordsAndDrops) {
  game.Step();
  fight.SetHeroStats({{StatName::CurrentHealth, 432}});
  fight.Run().StatusesManager.StatusTasks.Add({enemy, ViewStatusType::Attack, 5});
  fight.Run().CombatData.DropsData.Add({.GoldCount = 12, .Enemy = enemy});
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("Status"), "Attack  + 5");
  EXPECT_EQ(game.TextOf("GoldLine"), "+12");
  // One text for each fighter. Once the hero has a shield, the shield's number takes the place of
  // the hero's health, which leaves one.
  EXPECT_EQ(game.FindAll("HealthText").size(), 2u);

  fight.SetHeroStats({{StatName::MaxShield, 80}, {StatName::CurrentShield, 80}});
  game.Wait(2);
  EXPECT_EQ(game.TextOf("ShieldText"), "80");
  EXPECT_EQ(game.FindAll("HealthText").size(), 1u);
  EXPECT_FALSE(game.IsVisible("Status") || game.IsVisible("GoldLine"));
}

// The count of hits pops in from its left end, which keeps a margin from the edge of the screen for every count and in
// every language.
TEST_F(Presentation, TheCountOfHitsKeepsClearOfTheScreensEdge) {
  // Turns the margin from canvas units into the units of the screen, in which the ink is measured.
  const float margin = theme::Margin * Screen::Size().x / ui::Canvas::Width;
  for (const char* language : {"en", "ja", "pt", "es-MX"}) {
    Resolve<UI::PlayerSettings>().ChangeLanguage(language);
    for (const int hits : {1, 12, 999}) {
      SCOPED_TRACE(testing::Message() << language << ", " << hits << " hits");
      fight.Hero()->Data().HitsCount.Set(hits);
      // The text moves as it pops in, so the leftmost point over all twenty frames counts, not
      // where it comes to rest.
      float left = std::numeric_limits<float>::infinity();
      for (int frame = 0; frame < 20; ++frame) {
        game.Step();
        const Node* count = game.Find("Hits");
        ASSERT_TRUE(count);
        left = std::min(left, drive::InkArea(*count)->x);
      }
      EXPECT_GE(left, margin);
    }
  }
}

// A critical hit with a combo, a rage or a dodge puts several words up at once, over one fighter or over two that stand
// close, among the numbers of the hits. In the longest of the languages, every word is seen whole, wherever the
// fighters stand: a third panel of numbers stands for a second foe at the first one's place.
TEST_F(Presentation, WordsThatRiseAtOnceStandApart) {
  Resolve<UI::PlayerSettings>().ChangeLanguage("es-MX");
  game.Step();
  // Collects what can be seen: entries without letters or with an alpha below 0.01 are left out,
  // as they cannot visibly cover anything.
  const auto shown = [&]<class Text>(const Node& overlays) {
    std::vector<std::pair<std::string, Rect>> up;
    for (const Text* text : overlays.FindAllInChildren<Text>()) {
      const Node& node = text->GetNode();
      const auto& label = *node.FindInChildren<ui::Label>();
      const auto letters = drive::InkArea(label.GetNode());
      if (letters && node.Get<ui::CanvasGroup>().Alpha >= 0.01f) up.emplace_back(label.Text(), *letters);
    }
    return up;
  };
  using enum ViewStatusType;
  const Ptr<IBaseCharacterController> hero = fight.Hero();
  const std::vector<StatusTask> burst{{hero, Ultimate}, {hero, Crit},     {hero, Combo},
                                      {enemy, Dodge},   {enemy, Counter}, {enemy, Rage}};
  const std::vector<DamageInfo> hits{{.Damage = 965, .IsCrit = true},
                                     {.Damage = 35, .ElementType = ElementalType::Poison},
                                     {.Damage = 886, .IsRage = true},
                                     {.Damage = 12000, .IsCrit = true, .IsRage = true}};
  const Node& stage = fight.Scene().GetNode();
  auto& canvas = *stage.FindInChildren<UI::DamageCanvas>();
  // The first panel follows the hero and the other two the enemy. They are borrowed from the
  // canvas and must be released at the end.
  const std::vector<UI::DamagePanel*> panels{&canvas.Take(), &canvas.Take(), &canvas.Take()};
  Node& heroFigure = hero->View()->GetNode();
  Node& enemyFigure = enemy->View()->GetNode();
  const Vec2 heroAt = heroFigure.Position(), enemyAt = enemyFigure.Position();
  // How far the foe stands from the hero, as a fraction of where it stands at the start: apart, close, at one place.
  for (const float apart : {1.f, 0.3f, 0.f}) {
    SCOPED_TRACE(testing::Message() << "the foe at " << apart << " of its distance");
    enemyFigure.SetPosition(heroAt + (enemyAt - heroAt) * apart);
    for (const StatusTask& task : burst) fight.Run().StatusesManager.StatusTasks.Add(task);
    size_t mostWords = 0, mostNumbers = 0, hit = 0;
    // Runs for four seconds, or until the first overlap, so that one fault is not reported again
    // on every frame.
    for (const double start = Time::Now(); !HasFailure() && Time::Now() - start < 4;) {
      // A hit on each, every 0.4 s for two seconds.
      for (; hit < 5 && Time::Now() - start >= 0.4 * hit; ++hit) {
        for (size_t k = 0; k < panels.size(); ++k) {
          panels[k]->MoveTo((k == 0 ? *hero : *enemy).View()->DamageTransform->Position());
          // The offset k gives the panels different hits at the same moment: when hit is 1, they
          // show entries 1, 2 and 3.
          panels[k]->ShowText(hits[(hit + k) % hits.size()]);
        }
      }
      game.Step();
      const auto words = shown.operator()<UI::StatusItem>(stage);
      const auto numbers = shown.operator()<UI::EnemyDamage>(stage);
      // Each pair of words is compared once, and each word with every number. Numbers are not
      // compared among themselves here; the flurry test below does that.
      for (size_t i = 0; i < words.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
          EXPECT_FALSE(drive::Meet(words[i].second, words[j].second)) << words[i].first << " and " << words[j].first;
        }
        for (const auto& [number, area] : numbers)
          EXPECT_FALSE(drive::Meet(words[i].second, area)) << words[i].first << " and " << number;
      }
      mostWords = std::max(mostWords, words.size());
      mostNumbers = std::max(mostNumbers, numbers.size());
    }
    // Without these floors the test would pass even if nothing came up at all.
    EXPECT_GE(mostWords, 3u);
    EXPECT_GE(mostNumbers, 6u);
    if (HasFailure()) break;
  }
  enemyFigure.SetPosition(enemyAt);
  for (UI::DamagePanel* panel : panels) canvas.Release(*panel);
}

// Words are kept apart by looking, for each, only at those that share its columns. It must put each word where lifting
// it clear of whatever it meets, the youngest first and round after round until none is met, would put it. Layouts on a
// coarse grid, where words touch and stand exactly a gap apart, are compared to the unit; others to a hundredth.
TEST(WordsApart, EachWordStandsWhereLiftingItClearRoundAfterRoundWouldPutIt) {
  constexpr float Gap = 8;
  // The slow reference. Words come youngest first, and each is placed only against the numbers and
  // the words placed before it, which then stay where they are.
  const auto byRounds = [](std::vector<Rect> words, const std::vector<Rect>& numbers) {
    std::vector<float> lifts(words.size());
    const auto liftClear = [&](size_t word, Rect theirs) {
      // The gap is added on every side. A number from 0 to 96 makes a room up to 104, so a word
      // with its bottom at 40 is lifted by 64.
      const Rect room{theirs.x - Gap, theirs.y - Gap, theirs.width + 2 * Gap, theirs.height + 2 * Gap};
      if (words[word].Intersection(room).Empty()) return false;
      const float by = room.Max().y - words[word].y;
      words[word].y += by, lifts[word] += by;
      return true;
    };
    for (size_t older = 0; older < words.size(); ++older) {
      bool lifted = true;
      // A word only ever rises, so what it has cleared it cannot meet again. Each round that lifts
      // clears at least one obstacle, which bounds the rounds by the count of obstacles.
      for (size_t round = 0; lifted && round < older + numbers.size(); ++round) {
        lifted = false;
        for (const Rect number : numbers) lifted |= liftClear(older, number);
        for (size_t younger = 0; younger < older; ++younger) lifted |= liftClear(older, words[younger]);
      }
    }
    return lifts;
  };
  struct Layout {
    const char* name;
    size_t words, numbers;
    // Where the words' left ends and bottoms may lie, and how wide the words are.
    float across, up, narrowest, widest;
    bool onGrid;
    // How many stand over panels parked off the stage.
    float parked = 0;
  };
  const std::vector<Layout> layouts{
      {"a few over one fighter", 4, 0, 60, 40, 150, 420, true},
      {"over two fighters, among numbers", 8, 6, 500, 120, 150, 420, true},
      {"a crowd on a wide stage", 100, 12, 3000, 400, 150, 420, true},
      {"a crowd in one column", 60, 4, 40, 200, 300, 320, true},
      {"anywhere, at any size", 40, 10, 1200, 600, 1, 900, false},
      {"parked far off and on the stage", 30, 6, 1200, 300, 150, 420, false, 0.5f},
  };
  // The fixed seed makes a failing trial come back in the next run.
  std::mt19937 random(11);
  // One object serves all trials, so that anything carried over from an earlier call would show as
  // a wrong lift.
  UI::LiftClear lift;
  for (const Layout& layout : layouts) {
    for (int trial = 0; trial < 40; ++trial) {
      SCOPED_TRACE(testing::Message() << layout.name << ", trial " << trial);
      const auto draw = [&](float low, float high) {
        const float value = std::uniform_real_distribution<float>(low, high)(random);
        // On the grid all values are multiples of 4, as are the gap and the heights 56 and 96, so
        // sums are exact in float and can be compared for equality. A width of 150.9 becomes 152.
        return layout.onGrid ? std::round(value / 4) * 4 : value;
      };
      const auto box = [&](float height) {
        // About half the boxes of the last layout go to 10000, where they share columns only with
        // each other. With parked at 0 the condition is false even for a draw of 0.
        const float x = draw(0, 1) < layout.parked ? 10000 : draw(-layout.across / 2, layout.across / 2);
        return Rect{x, draw(0, layout.up), draw(layout.narrowest, layout.widest), height};
      };
      std::vector<Rect> words, numbers;
      for (size_t i = 0; i < layout.words; ++i) words.push_back(box(layout.onGrid ? 56 : draw(1, 120)));
      for (size_t i = 0; i < layout.numbers; ++i) numbers.push_back(box(layout.onGrid ? 96 : draw(1, 160)));
      const std::vector<float> expected = byRounds(words, numbers);
      const std::vector<float>& lifts = lift.Lifts(words, numbers, Gap);
      ASSERT_EQ(lifts.size(), expected.size());
      for (size_t i = 0; i < lifts.size(); ++i) {
        if (layout.onGrid)
          EXPECT_EQ(lifts[i], expected[i]) << "word " << i;
        else
          EXPECT_NEAR(lifts[i], expected[i], 0.01f) << "word " << i;
      }
      if (HasFailure()) return;
    }
  }
}

// However fast the hits come, at every speed of the game, over fighters standing as in each layout below. Where the
// hero and two foes crowd the stage, the oldest numbers must make way.
TEST_F(FightTest, DamageNumbersThatAreUpAtOnceNeverMeet) {
  const std::vector<DamageInfo> flurry{
      {.Damage = 20},
      {.Damage = 132},
      {.Damage = 965, .IsCrit = true},
      {.Damage = 3900},
      {.Damage = 250, .IsRage = true},
      {.InstantKill = true},
      {.Damage = 12000, .IsCrit = true, .IsRage = true},
      {.IsMiss = true},
      {.Damage = 88800, .IsRage = true},
      {.Damage = 7},
  };
  struct Pace {
    float gameSpeed, hitsPerSecond;
  };
  struct Layout {
    // Where each fighter's panel stands across the stage, and how far the first steps aside between its hits.
    std::vector<float> panels;
    float stepsAside = 0;
  };
  auto& canvas = *fight.Scene().GetNode().FindInChildren<UI::DamageCanvas>();
  const Node& stage = canvas.GetNode();
  // Goes from canvas units to the world and then through the camera, into the space where letters
  // are measured. The canvas has its origin in the middle, so its edges lie half a width to each
  // side.
  const Affine onScreen = Camera::Main()->View() * stage.WorldTransform();
  const float stageLeft = onScreen.Apply({-ui::Canvas::Width / 2, 0}).x;
  const float stageRight = onScreen.Apply({ui::Canvas::Width / 2, 0}).x;
  const auto numbersUp = [&] {
    std::vector<std::pair<std::string, Rect>> up;
    for (const UI::EnemyDamage* number : stage.FindAllInChildren<UI::EnemyDamage>()) {
      const Node& node = number->GetNode();
      const auto letters = drive::InkArea(node);
      if (letters && node.Get<ui::CanvasGroup>().Alpha >= 0.01f)
        up.emplace_back(node.Get<ui::Label>().Text(), *letters);
    }
    return up;
  };
  const std::vector<Layout> layouts{
      // One fighter, from edge to edge of the stage.
      {{-470}},
      {{-270}},
      {{0}},
      {{270}},
      {{470}},
      // The hero and a foe, as when a fight starts and closer.
      {{-270, 270}},
      {{-150, 150}},
      {{-60, 60}},
      {{-60, 60}, 300},
      // The hero and two foes: a spawn column apart, at one place, all close, and the hero dashing in.
      {{-270, 270, 390}},
      {{-270, 270, 270}},
      {{-60, 0, 60}},
      {{-270, 270, 390}, 480},
  };
  for (const Layout& layout : layouts) {
    std::vector<UI::DamagePanel*> panels;
    for (const float x : layout.panels) {
      panels.push_back(&canvas.Take());
      panels.back()->GetNode().SetLocalPosition({x, 0});
    }
    // Twenty hits at 60 a second are over in a third of a second, while at 2 a second the six
    // seconds end first, after twelve.
    for (const Pace pace : {Pace{1, 2}, {1, 5}, {1, 60}, {2, 60}, {3, 60}}) {
      SCOPED_TRACE(testing::Message() << "panels at " << testing::PrintToString(layout.panels) << " stepping "
                                      << layout.stepsAside << ", " << pace.gameSpeed << "x, " << pace.hitsPerSecond
                                      << " hits a second");
      Time::SetScale(pace.gameSpeed);
      bool faulty = false;
      size_t mostAtOnce = 0;
      const double start = Time::Now();
      for (size_t shown = 0; !faulty && Time::Now() - start < 6;) {
        // Every hit that has come due is shown before the game steps, so none is lost when a step
        // is longer than the pause between two hits.
        for (; shown < 2 * flurry.size() && Time::Now() - start >= shown / pace.hitsPerSecond; ++shown) {
          for (size_t k = 0; k < panels.size(); ++k) {
            // Every second hit moves the first panel aside, for example from -270 to 210, while
            // numbers it showed earlier may still be up.
            if (k == 0 && layout.stepsAside != 0) {
              panels[k]->MoveTo(stage.ToWorld({layout.panels[k] + layout.stepsAside * (shown % 2), 0}));
            }
            panels[k]->ShowText(flurry[(shown + 3 * k) % flurry.size()]);
          }
        }
        game.Step();
        const auto up = numbersUp();
        for (size_t i = 0; i < up.size(); ++i) {
          const auto& [text, letters] = up[i];
          if (letters.x < stageLeft || letters.Max().x > stageRight) {
            ADD_FAILURE() << text << " leaves the stage: " << letters.x << " to " << letters.Max().x;
            faulty = true;
          }
          for (size_t j = 0; j < i; ++j) {
            if (!drive::Meet(letters, up[j].second)) continue;
            ADD_FAILURE() << text << " and " << up[j].first;
            faulty = true;
          }
        }
        mostAtOnce = std::max(mostAtOnce, up.size());
      }
      // At more than two hits a second several numbers must have been up together, or the check
      // for overlaps has proved nothing.
      if (!faulty) EXPECT_GE(mostAtOnce, pace.hitsPerSecond > 2 ? 3u : 1u);
      // Numbers that met are left to leave, so that the next pace is judged on its own.
      if (faulty) game.Wait(2);
    }
    // The numbers are given time to leave before their panels go back to the canvas for the next
    // layout.
    game.Wait(2);
    for (UI::DamagePanel* panel : panels) canvas.Release(*panel);
  }
  // The scale is global and would otherwise stay at 3 after the last pace.
  Time::SetScale(1);
}

}  // namespace
}  // namespace bw::Game
