// The cards and abilities that ship, in real fights.
#include "abilities/characters/character_stats.h"
#include "abilities/model/ability.h"
#include "abilities/model/active_buff.h"
#include "engine/core/strings.h"
#include "run/cards/card_model.h"
#include "run/cards/cards_controller.h"
#include "state/config/configurator.h"
#include "state/config/system_model.h"
#include "support/fight_test.h"

namespace bw::Game {
namespace {

using enum StatName;

// Lively: a boss, against a hero who strikes three times a turn, crits, combos, dodges and counters.
// Slow: the same boss, and one plain blow a turn. Common: lively, against an ordinary enemy.
enum class Setting { Lively, Slow, Common };

// What a card's text promises, in the words of a `Witness`. With the card, a fight must show each of these far more
// often than without it. Upgrades are taken after the first card that they ask for, and their numbers are totals.
struct Promise {
  // Must be the id of a card in the configuration: the test looks it up and uses the result
  // without a check for null.
  const char* Card;
  // Pieces parted by commas. Each must equal, sign and rounding included, a key that the Witness
  // builds, as a fact spelled otherwise is never seen and the card fails.
  const char* Facts;
  // The type is written with its namespace because the member has the same name, which hides the
  // type inside this struct.
  Game::Setting Setting = Setting::Lively;
};

// One row for each card, placeholders included; the test compares the counts. Where a row gives
// several numbers for one stat, as +20 and +60 for idMomentum1, the fight must pass through each
// of those values.
constexpr Promise Promises[] = {
    {"idBaseAttack1", "hero Damage +10"},
    {"idMAXHP1", "hero MaxHealth +12"},
    {"idDEF1", "hero Protection +20"},
    {"idHugeBaseAttack1", "hero Damage +20"},
    {"idHugeMAXHP1", "hero MaxHealth +25"},
    {"idHugeDEF1", "hero Protection +40"},
    {"idSuperBaseAttack1", "hero Damage +35"},
    {"idSuperMAXHP1", "hero MaxHealth +40"},
    {"idSuperDEF1", "hero Protection +70"},
    {"idWhetstone1", "hero Damage +15"},
    {"idStew1", "hero MaxHealth +18"},
    {"idBuckler1", "hero Protection +30"},
    {"idKeenEye1", "hero CritChance +15"},
    {"idKeenEye2", "hero CritChance +5, hero CritDamage +50"},
    {"idLightStep1", "hero Evasion +12"},
    {"idCombo1", "hero ComboAttack +18"},
    {"idCombo2", "hero ComboAttack +20, hero ComboAttackDamage +30"},
    {"idCounter1", "hero CounterAttack +15"},
    {"idCounter2", "hero CounterAttack +15, hero CounterAttackDamage +40"},
    {"idSecondWind1", "heal 6"},
    {"idGlassLantern1", "hero Damage +40, hero MaxHealth -15"},
    {"idClockworkHeart1", "hero MaxHealth +25, hero Protection +25"},
    {"idLuckyCog1", "hero AddBuffMultiplier +40"},
    {"idMainspring1", "hero RageChargeAttack +10, hero RageDamage +100"},
    {"idSpareWick1", "hero Revive +100"},
    {"idTwinGears1", "hero AttackCount +100, hero Damage -25"},
    {"idFireWeapon1", "hit Fire 35, asks Burn 35, hit Fire 25, Burn lasts 2"},
    {"idFireWeapon2", "hit Fire 55"},
    {"idSpeedfireFireWeapon1", "asks Burn 70"},
    {"idWildfire1", "hit Fire 200"},
    {"idSlowBurning1", "Burn lasts 4"},
    {"idHotCoals1", "hit Fire 45"},
    {"idMelting1", "enemy Protection -60, enemy Damage -10"},
    {"idFlashover1", "hit Fire 60"},
    {"idRoundFireball1", "hit Fire 70, asks Burn 40"},
    {"idHitsFireball1", "hit Fire 70"},
    {"idFireballPower1", "hit Fire 110"},
    {"idFireballIgnite1", "asks Burn 100"},
    {"idFireballCount1", "hit Fire 70"},
    {"idKindling1", "hero FireDamageMultiplier +25, hero FireDamageMultiplier +100"},
    {"idCinderCloak1", "asks Burn 60, hit Fire 25"},
    {"idFireMastery1", "hero FireDamageMultiplier +40"},
    {"idMeteor1", "hit Fire 260, asks Burn 100"},
    {"idGhostfire1", "hit Fire 80, Ghostfire lasts 2"},
    {"idIceWeapon1", "hit Ice 25, asks Chill 60, enemy Damage -6, enemy Damage -18"},
    {"idIceWeapon2", "hit Ice 45"},
    {"idFrostbite1", "asks Freeze 20, enemy Freeze"},
    {"idDeepChill1", "enemy Damage -11"},
    {"idRoundIceSpike1", "hit Ice 55, enemy Damage -6"},
    {"idHitsIceSpike1", "hit Ice 55"},
    {"idHitsIceSpike2", "hit Ice 55", Setting::Slow},
    {"idIceSpikePower1", "hit Ice 90"},
    {"idIceSpikeFreeze1", "asks Freeze 30, enemy Freeze"},
    {"idIceSpikeCount1", "hit Ice 55"},
    {"idIceShield1", "hero MaxShield +8"},
    {"idIceShield2", "heal 8"},
    {"idGlacierWard1", "hero MaxShield +25"},
    {"idShatter1", "hero StunDamage +80"},
    {"idThaw1", "hit Ice 150"},
    {"idHoarfrost1", "asks Chill 100"},
    {"idRimeArmour1", "hero Protection +20, hero Protection +80"},
    {"idIceMastery1", "hero IceDamageMultiplier +40"},
    {"idColdSnap1", "enemy Freeze, Freeze lasts 1"},
    {"idLongWinter1", "Freeze lasts 2"},
    {"idPoisonWeapon1", "hit Poison 20, asks Poison 60, hit Poison 12, hit Poison 60", Setting::Slow},
    {"idPoisonWeapon2", "asks Poison 100"},
    {"idPoisonRage1", "hero CurrentRage +25"},
    {"idPoisonPower1", "hit Poison 95"},
    {"idPoisonLinger1", "Poison lasts 6"},
    {"idCorrosion1", "enemy Protection -15, enemy Protection -75"},
    {"idNumbing1", "enemy Damage -6, enemy Damage -30"},
    {"idLeech1", "heal 2"},
    {"idRoundFlask1", "hit Poison 45, hit Poison 12"},
    {"idHitsFlask1", "hit Poison 45"},
    {"idFlaskPower1", "hit Poison 85"},
    {"idFlaskCount1", "hit Poison 45"},
    {"idBitterBlood1", "hit Poison 12, hit Poison 60"},
    {"idMiasma1", "hit Poison 24, Poison lasts 3"},
    {"idSmokeVial1", "hit Poison 24"},
    {"idPoisonMastery1", "hero PoisonDamageMultiplier +40"},
    {"idSporePod1", "hit Poison 220, asks Poison 100"},
    {"idPlague1", "hit Poison 6050"},
    {"IdButcher_1", "hit Warrior 40, asks Bleed 30, hit Warrior 20, Bleed lasts 2"},
    {"IdButcher_2", "hit Warrior 60"},
    {"idDeepCuts1", "hit Warrior 40"},
    {"idRoundShuriken1", "hit Warrior 40"},
    {"idHitsShuriken1", "hit Warrior 40"},
    {"idShurikenCount1", "hit Warrior 40"},
    {"idShurikenBleed1", "asks Bleed 40, hit Warrior 20"},
    {"idBash1", "asks Stun 15, enemy Stun"},
    {"idOpening1", "hero CritChance +60, hero CritDamage +50"},
    {"idLunge1", "strike 280"},
    {"idLunge2", "strike 380"},
    {"idGiantSlayer1", "strike 20000"},
    {"idBerserk1", "hero Damage +50"},
    {"idBerserk2", "Berserk above half health"},
    {"idExecute1", "hero InstantKillActive +100", Setting::Common},
    {"idMomentum1", "hero Damage +20, hero Damage +60"},
    {"idGuard1", "hero Protection +80, Guard lasts 3"},
    {"idPayback1", "asks Bleed 100, hit Warrior 20"},
    {"idWarriorMastery1", "hero WarriorDamageMultiplier +40"},
    {"IdCursedWeapon_1", "hit Curse 20, hit Curse 100"},
    {"IdCursedWeapon_2", "hit Curse 40"},
    {"idCursePower1", "hit Curse 160"},
    {"idIllOmen1", "hit Curse 50"},
    {"idSoulHarvest1", "heal 6", Setting::Slow},
    {"idDeathKnell1", "asks Stun 60, enemy Stun"},
    {"idRoundCurse1", "hit Curse 45, hit Curse 100"},
    {"idHitsCurse1", "hit Curse 45"},
    {"idWispPower1", "hit Curse 80"},
    {"idWispCount1", "hit Curse 45"},
    {"idVampire1", "hit Curse 110, heal 5"},
    {"idVampire2", "heal 9"},
    {"idHex1", "enemy Damage -20, Hex lasts 3"},
    {"idHex2", "enemy Protection -50, Hex lasts 5"},
    {"idSilence1", "enemy Silence, Silence lasts 4"},
    {"idSpite1", "hit Curse 100"},
    {"idBloodPact1", "hero CurseDamageMultiplier +60, hero MaxHealth -10"},
    {"idBloodCurse1", "hit Curse 60, heal 2, BloodCurse lasts 5"},
};

using Facts = std::map<std::string, int>;

// Counts what happens in a fight. Damage is in percent of the hero's Damage, and all else in percent too.
class Witness : public Scoped {
 public:
  // The hero's stats are copied at construction, so whatever he has by then is the base, and only
  // later changes become facts. The run and the facts are held by reference and must outlive the
  // witness.
  Witness(LevelData& run, Facts& facts) : _run(run), _facts(facts), _heroBefore(StatsOf(Hero())) {
    CombatData& combat = run.CombatData;
    combat.DamageData.Added.Subscribe(*this, &Witness::OnHit);
    combat.HealData.Added.Subscribe(*this, [this](const HealData& heal) { Note("heal", heal.Heal); });
    // A request is noted with its chance whether or not it succeeds. A chance of 0.35 for Burn
    // gives "asks Burn 35"; only a buff that is really added gives a "lasts" fact.
    combat.AddBuffs.Added.Subscribe(
        *this, [this](const Ptr<ActiveBuff>& request) { Note("asks " + request->Id, request->Chance); });
    combat.ActiveBuffs.Added.Subscribe(*this, [this](const std::string& id, const Ptr<ActiveBuff>& buff) {
      ++_facts[Format("{0} lasts {1}", id, buff->RoundsDuration.Value())];
      // Noted for every buff, though few promises ask for it. It tells a buff that starts while
      // the hero is still healthy from one that waits until he is hurt.
      if (Hero().GetStatValue(CurrentHealth) > Hero().GetStatValue(MaxHealth) / 2) ++_facts[id + " above half health"];
    });
    // The enemy's base is taken as he joins the fight. Until then _enemy is null, so Look may be
    // called only after a fight has begun.
    run.EnemiesManager.Enemies.Added.Subscribe(*this, [this](const Ptr<EnemyCharacterController>& enemy) {
      _enemy = enemy;
      _enemyBefore = StatsOf(*enemy);
    });
  }

  // Takes a sample at each call. A bonus that stays for a hundred calls counts a hundred, so these
  // facts measure how long a change lasts, while those from the subscriptions count events.
  void Look() {
    LookAt("hero", Hero(), _heroBefore);
    LookAt("enemy", *_enemy, _enemyBefore);
  }

 private:
  static drive::StatValues StatsOf(const IBaseCharacterController& character) {
    drive::StatValues stats;
    for (const StatName name : EnumValues<StatName>()) {
      // Current health and shield move with every blow and would bury the facts in numbers that
      // say nothing of a card.
      if (name != CurrentHealth && name != CurrentShield) stats[name] = character.GetStatValue(name);
    }
    return stats;
  }

  void LookAt(const std::string& who, const IBaseCharacterController& character, const drive::StatValues& before) {
    for (const auto& [name, was] : before) {
      const float change = character.GetStatValue(name) - was;
      // An unchanged stat gives no fact, so a stat without a bonus never appears as +0.
      if (change == 0) continue;
      const bool isAmount = name == Damage || name == MaxHealth || name == Protection;
      // Damage, MaxHealth and Protection are measured against their own base, which must not be
      // zero: 100 to 110 gives +10. MaxShield is measured against the base MaxHealth: 800 on 10000
      // gives +8. The rest are fractions already: CritChance from 0.3 to 0.45 gives +15.
      const float unit = name == MaxShield ? before.at(MaxHealth) : isAmount ? was : 1;
      // The plus sign is added by hand, since a negative number brings its own.
      ++_facts[Format("{0} {1} {2}{3}", who, name, change > 0 ? "+" : "", std::lround(100 * change / unit))];
    }
    for (const CharacterStatus status : character.Data().Statuses) ++_facts[Format("{0} {1}", who, status)];
  }

  void OnHit(const Ptr<DamageData>& hit) {
    // Blows by the enemy would otherwise be counted as the card's work.
    if (hit->Author->IsEnemy()) return;
    // The base is the hero's Damage before the card, so a card that raises Damage also shifts the
    // numbers of his later hits.
    const float unit = _heroBefore.at(Damage);
    // Elemental hits are measured by the Damage stat that they carry, special strikes by the
    // damage of the attack: 2.8 times the base gives "strike 280".
    if (hit->IsMagic) Note("hit " + EnumName(hit->ElementalType), hit->AttackStats.at(Damage) / unit);
    if (hit->IsCustom) Note("strike", hit->AttackDamage / unit);
  }

  // Rounding to whole percents lets float values such as 0.3499999 and 0.35 fall under one key.
  void Note(const std::string& what, float share) { ++_facts[Format("{0} {1}", what, std::lround(100 * share))]; }
  IBaseCharacterController& Hero() const { return *_run.LevelState.Character; }

  // Must stay declared before _heroBefore: members are initialised in the order of declaration,
  // and the constructor reads the hero through _run to fill it.
  LevelData& _run;
  Facts& _facts;
  Ptr<IBaseCharacterController> _enemy;
  drive::StatValues _heroBefore, _enemyBefore;
};

class ShippedCards : public FightTest {
 protected:
  static constexpr float Hurry = 4;

  const Core::SystemModel& Config() const { return fight.Scene().SystemModel(); }
  CardsController& Deck() const { return fight.Scene().CardsController(); }

  std::vector<Ptr<CardModel>> AllCards() const {
    // A copy, so that adding the placeholders leaves the game's configuration as it was.
    auto cards = Config().CardsModel->Cards;
    std::ranges::copy(Config().CardsModel->PlaceholderCards, std::back_inserter(cards));
    return cards;
  }

  Ptr<CardModel> CardOf(const std::string& id) const {
    for (const auto& card : AllCards()) {
      if (card->Id == id) return card;
    }
    // Null for an unknown id. The callers here use the result at once, so they must pass only ids
    // that exist.
    return nullptr;
  }

  // Takes the deepest requirement first: if C asks for B and B asks for A, the order is A, B, C.
  // The empty id, for a card without conditions, ends the recursion, so the conditions must not
  // form a ring.
  void TakeWithGroundwork(const std::string& id) {
    if (id.empty()) return;
    TakeWithGroundwork(GroundworkOf(id));
    Deck().TakeCard({.Id = id});
  }

  std::string GroundworkOf(const std::string& id) const {
    // Only the first of the condition cards is followed. No list at all means no groundwork, but a
    // list that is present must hold at least one card.
    const auto conditions = CardOf(id)->ConditionCards;
    return conditions ? conditions->at(0) : "";
  }

  // A long fight, in which the hero is worn down to a quarter of his health and then wins.
  Facts Watch(const std::string& groundwork, const std::string& card, Setting setting) {
    constexpr int MostRounds = 16;
    fight.Restart();
    // The same seed for the fight with the card and the one without, so that both begin from the
    // same luck.
    Random::Seed(7);
    // Ample health for a long fight, and a Protection above zero, because the witness divides by
    // it to get percents.
    fight.SetHeroStats({{MaxHealth, 10000}, {Protection, 100}});
    // A slow fight keeps the hero's usual attack count and chances, for cards whose effect many
    // blows a turn would cut short or hide.
    if (setting != Setting::Slow) {
      fight.SetHeroStats(
          {{AttackCount, 3}, {CritChance, 0.3f}, {ComboAttack, 0.3f}, {Evasion, 0.2f}, {CounterAttack, 0.2f}});
    }
    TakeWithGroundwork(groundwork);

    Facts facts;
    // The order matters here: the groundwork is taken before the witness is made and so belongs to
    // its base, while the card is taken after it and shows up as change.
    Witness witness(fight.Run(), facts);
    if (!card.empty()) Deck().TakeCard({.Id = card});
    const auto enemy =
        fight.Begin({.Stats = {{Damage, 1000}, {MaxHealth, 100000}, {Protection, 10}},
                     .BattleType = setting == Setting::Common ? BattleEnemyType::Enemy : BattleEnemyType::MiniBoss});
    // The condition also does the work: at each check it sets the speed, takes a sample and
    // decides whether the fight has lasted long enough.
    game.Until(
        [&] {
          // Set at every check, so that the hurry holds even where the fight changes the speed
          // itself.
          fight.Run().TimeConfig.SetTimeMultiplier(Hurry);
          witness.Look();
          // 2500 is a quarter of the 10000 set above, and stays so when a card changes MaxHealth.
          // The limit on rounds ends fights in which the hero is hardly hurt.
          const bool enough =
              HealthOf(fight.Hero()) < 2500 || fight.Run().BattleContext.RoundsComplete.Value() >= MostRounds;
          // The enemy is left with 1 health and not killed outright, so that a real hit ends the
          // fight and whatever follows a kill still happens. Once he is at 1, this is not
          // repeated.
          if (enough && HealthOf(enemy) > 1) enemy->StatsController().SetStat(CurrentHealth, 1);
          return enemy->Data().Died;
        },
        "the enemy's end", 300);
    return facts;
  }

  void ExpectNothingLeftOn(const IBaseCharacterController& character) {
    EXPECT_TRUE(character.Data().StatsModifiers.empty());
    EXPECT_TRUE(character.Data().Statuses.empty());
    EXPECT_EQ(character.GetStatValue(CurrentShield), 0);
  }

  std::vector<std::string> Signatures() const {
    std::vector<std::string> ids;
    for (const auto& ability : Config().AbilitiesModel->Abilities) {
      // A signature is known by its id's prefix, by not being a buff, and by having a trigger of
      // its own. An ability that lacks a trigger is left out, as it would not start by itself.
      if (ability->Id.starts_with("Foe") && ability->Type != AbilityType::Buff && !ability->Triggers.empty())
        ids.push_back(ability->Id);
    }
    return ids;
  }
};

TEST_F(ShippedCards, EachDoesWhatItsTextSays) {
  EXPECT_EQ(std::size(Promises), AllCards().size());
  std::map<std::pair<std::string, Setting>, Facts> baselines;
  for (const auto& [card, promised, setting] : Promises) {
    const std::string groundwork = GroundworkOf(card);
    // Cards with the same groundwork and setting share one fight without the card. An entry is
    // made empty at first, and isNew tells that its fight has still to be run.
    const auto [baseline, isNew] = baselines.try_emplace({groundwork, setting});
    if (isNew) baseline->second = Watch(groundwork, "", setting);
    Facts with = Watch(groundwork, card, setting);
    for (const std::string_view piece : Split(promised, ',')) {
      const std::string fact(Trim(piece));
      // A fact never seen reads as 0, so with a baseline of 0 one sighting is enough; with a
      // baseline of 40 it takes 51. The margin keeps mere luck from passing for the card's effect.
      EXPECT_GT(with[fact], 1.25 * baseline->second[fact]) << card << ": " << fact;
    }
    // A brace left in the text would be a placeholder that no number has filled. The deck asked is
    // that of the last fight, in which the card was taken.
    EXPECT_FALSE(Contains(Deck().GetDescriptionLocale(*CardOf(card)), "{")) << card;
  }
}

TEST_F(ShippedCards, EverySignatureAbilityActs) {
  // Each enemy that ships names only signatures, and each signature is named by some enemy.
  std::set<std::string> named;
  for (const Core::ConfEnemyCellPreset& preset : Resolve<Core::IConfigurator>().Content().EnemyCells) {
    // Ids may be parted by commas, spaces or both. "A, B" becomes A and B with two spaces between,
    // and the empty piece that this yields is skipped below.
    const std::string spaced = ReplaceAll(preset.SkillsId, ",", " ");
    for (const std::string_view id : Split(spaced, ' ')) {
      if (!id.empty()) named.emplace(id);
    }
  }
  const auto signatures = Signatures();
  // With no signatures at all, two empty sets could agree and the loop below would test nothing.
  ASSERT_FALSE(signatures.empty());
  // Equality checks both ways: a name that is no signature fails, and so does a signature that no
  // enemy uses.
  EXPECT_EQ(named, std::set<std::string>(signatures.begin(), signatures.end()));
  for (const std::string& id : Signatures()) {
    fight.Restart();
    bool acted = false;
    // Declared after acted, so it is destroyed first and no handler is left that writes to a
    // variable already gone.
    Scope watching;
    fight.Run().CombatData.AddBuffs.Added.Subscribe(watching, [&] { acted = true; });
    // Plain blows land in any fight and prove nothing, so only a magic hit, or a request for a
    // buff, counts as the ability acting.
    fight.Run().CombatData.DamageData.Added.Subscribe(watching,
                                                      [&](const Ptr<DamageData>& hit) { acted |= hit->IsMagic; });
    fight.Begin({.Skills = {id}});
    game.Until([&] { return acted; }, id);
  }
}

// At normal speed, so that the watchdog is on duty: its report would fail the test as a logged error.
TEST_F(ShippedCards, FightsWithAnyHandEndAndLeaveNothingBehind) {
  constexpr int Hands = 60, FightsPerHand = 2;
  for (int seed = 0; seed < Hands; ++seed) {
    SCOPED_TRACE(seed);
    fight.Restart();
    // The seed fixes the hand, the enemies and the luck, and the trace above prints it, so a
    // failure can be run again.
    Random::Seed(seed);
    // The number of cards is drawn once, before the loop; each card is then picked from what the
    // deck offers after the ones already taken.
    for (int left = Random::Int(1, 16); left > 0; --left)
      Deck().TakeCard(*Deck().SelectMultipleCards(1, 0.45f, 0.3f, 0.25f).at(0));

    for (int count = 0; count < FightsPerHand; ++count) {
      // Every third seed meets a ranged enemy. Values within braces are evaluated in the order
      // written, so the random draws below always come in the same order for a seed.
      const auto enemy = fight.Begin({
          .AttackType = seed % 3 == 0 ? AttackType::Range : AttackType::Melee,
          .Stats = {{Damage, Random::Float(30, 200)},
                    {MaxHealth, Random::Float(200, 4000)},
                    {CounterAttack, 0.1f},
                    {RageChargeAttack, 0.3f}},
          .BattleType = count == 0 ? BattleEnemyType::Enemy : BattleEnemyType::MiniBoss,
          .Skills = {Core::EnumerableExtensions::GetRandom(Signatures())},
      });
      int deaths = 0;
      Scope watching;
      // Counts the deaths of this enemy alone. Exactly one is expected, which would catch a death
      // announced twice, for instance by two hits in the same moment.
      fight.Run().CombatData.CharacterDied.Subscribe(watching, [&](const auto& dead) { deaths += dead == enemy; });
      // Ends the hand: there is no return to the board to check and no second fight. The errors
      // logged on the way are still looked at after the loop.
      if (fight.Finish() == BattleState::BattleOver) break;

      // The checks come after the return, when the fight has been cleared away. The second fight
      // uses the same hero, so anything left on him would add up.
      fight.ReturnToBoard();
      EXPECT_EQ(deaths, 1);
      EXPECT_TRUE(fight.Run().CombatData.ActiveBuffs.empty());
      EXPECT_TRUE(fight.Run().CombatData.AddBuffs.empty());
      ExpectNothingLeftOn(*fight.Hero());
    }
    // Asked once for each hand, inside the trace, so that a logged error is reported with its
    // seed.
    game.FailOnLoggedErrors();
  }
}

}  // namespace
}  // namespace bw::Game
