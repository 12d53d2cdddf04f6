/*
 * Checks the shell's small helpers, largely through tables of inputs and expected results. Cases
 * that need log lines, errors, the stage or frames use the engine fixture, while the rest are
 * plain tests. The longest part concerns a value shown beside its maximum: fixed tables pin the
 * wording, then a sweep reads the texts back into numbers and checks them against the rounding
 * they claim. Logger settings and screen size are shared by the whole process, so the tests that
 * change them put them back at the end.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "shell/device/screen_fit.h"
#include "shell/logging/logger.h"
#include "shell/logging/reporter_activator.h"
#include "shell/time/time_utility.h"
#include "shell/time/timer_util.h"
#include "shell/util/collections.h"
#include "shell/util/csv_reader.h"
#include "shell/util/display_names.h"
#include "shell/util/event_aggregator.h"
#include "shell/util/numbers.h"
#include "shell/util/random_choice.h"
#include "shell/util/strings.h"
#include "shell/version_origin.h"
#include "support/engine_test.h"

namespace bw::Core {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Helpers = EngineTest;

TEST_F(Helpers, TheVersionTellsTheKindOfBuild) {
  // The number is folded as number * 1000 + part: 1.10.100 gives 1,010,100, and the two parts of
  // "1.2" give only 1,002, with an error. 3000.0.0 would be 3,000,000,000, more than an int holds,
  // so it yields 0 and an error. Unusable versions such as "1.0.x" count as release, which keeps
  // cheats off.
  const struct {
    const char* Version;
    bool Release, PlayTest, Dev, Cheats;
    int Number;
    size_t Errors;
  } cases[] = {
      {"1.10.100", false, true, true, true, 1'010'100, 0},  {"1.1.0", false, true, false, true, 1'001'000, 0},
      {"0.0.0", false, false, false, true, 0, 0},           {"1.0.x", true, false, false, false, 0, 1},
      {"1.2", false, false, true, true, 1'002, 1},          {"3000.0.0", true, false, false, false, 0, 1},
      {"68.0.0", true, false, false, false, 68'000'000, 0},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Version);
    VersionOrigin::SetStringVersion(expected.Version);
    EXPECT_EQ(VersionOrigin::IsReleaseVersion(), expected.Release);
    EXPECT_EQ(VersionOrigin::IsPlayTestVersion(), expected.PlayTest);
    EXPECT_EQ(VersionOrigin::IsDevVersion(), expected.Dev);
    EXPECT_EQ(VersionOrigin::IsCheatsEnabled(), expected.Cheats);
    EXPECT_EQ(VersionOrigin::GetIntAppVersion(), expected.Number);
    // The count is per case, so errors have to be taken inside the loop or they would add up
    // across the rows.
    EXPECT_EQ(TakeErrors().size(), expected.Errors);
  }
}

TEST_F(Helpers, ALoggerNamesItsClassAndLeavesPlainTextsAlone) {
  const TypedLogger<TimerUtil> logger;
  logger.Log("{0} and {1}", true, 2.5f);
  logger.LogWarn("{} then {}", 1, "two");
  // With no arguments the text is not treated as a format, so an unmatched brace passes through
  // unchanged.
  logger.Log(R"({"broken": )");
  EXPECT_THAT(logLines,
              ElementsAre("[TimerUtil] True and 2.5", "[TimerUtil] 1 then two", R"([TimerUtil] {"broken": )"));
}

TEST_F(Helpers, TheLogViewerLeavesAGameWhoseLogIsOffAndStaysOtherwise) {
  LoggerSettings& settings = LoggerSettings::Current();
  // A copy, since settings is a reference to the shared object that the loop changes.
  const LoggerSettings before = settings;
  for (const bool enabled : {true, false}) {
    settings.IsLogEnabled = enabled;
    Node& viewer = Stage::Root().AddChild("LogViewer");
    // The reference turns false once its node is gone; watching a child shows that the viewer went
    // with all it holds.
    const Ref<Node> lines = viewer.AddChild("Lines");
    viewer.Add<ReporterActivator>();
    Step(2);
    EXPECT_EQ(static_cast<bool>(lines), enabled) << "log enabled: " << enabled;
  }
  settings = before;
}

TEST(Numbers, AreShortenedForTheScreen) {
  // Thousands below 10K are rounded to tenths with halves to even: 1,050 is 10.5 tenths and reads
  // 1K, 1,150 is 11.5 and reads 1.2K. From 10K on they are cut down, so 12,999 reads 12K. The unit
  // is chosen before rounding, which is why 999.5 reads 1000 and not 1K. Negative numbers are not
  // shortened, and M is the largest unit.
  const std::pair<float, const char*> cases[] = {
      {-0.3f, "0"},     {-5000, "-5000"},  {999, "999"},    {999.5f, "1000"}, {1050, "1K"},
      {1150, "1.2K"},   {1250, "1.2K"},    {1350, "1.4K"},  {9950, "10K"},    {12999, "12K"},
      {999999, "999K"}, {1250000, "1.2M"}, {2e9f, "2000M"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(DigitExtensions::FormatNumber(number), text);
}

TEST(Numbers, NeverRoundToZero) {
  // Halves go to the even neighbour, and a result of zero is moved to 1 or -1 by sign. Negative
  // zero counts as positive and gives 1.
  const std::pair<float, float> cases[] = {{-0.f, 1}, {0.4f, 1}, {-0.3f, -1}, {2.5f, 2}, {3.5f, 4}, {-1.5f, -2}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(MathfExtensions::RoundMinOne(value), rounded);
}

// Whatever shows beside its maximum, a value reads as the maximum and 100% exactly when it is full.
TEST(Numbers, BesideTheirMaximumRoundAsHealthIsKept) {
  struct Case {
    float value, maximum;
    const char* text;
    int percent;
    float share;
  };
  // Both numbers are made whole before they are compared: 662.5 becomes 662, so 662 is already
  // full. A value above zero shows at least 1 and 1%, as 0.4 of 1000 does. Short of full the
  // percent stops at 99, although 661 of 662 is 99.8. Negative values read as 0, and 0 of 0 counts
  // as full.
  const Case cases[] = {
      {662, 662.5f, "662 / 662", 100, 1},
      {662.5f, 662.5f, "662 / 662", 100, 1},
      {738, 737.5f, "738 / 738", 100, 1},
      {737.5f, 737.5f, "738 / 738", 100, 1},
      {661, 662.5f, "661 / 662", 99, 661.f / 662},
      {661.5f, 662.5f, "661 / 662", 99, 661.f / 662},
      {0.5f, 1, "1 / 1", 100, 1},
      {999, 1000, "999 / 1K", 99, 0.999f},
      {0.4f, 1000, "1 / 1K", 1, 0.001f},
      {-3, 200, "0 / 200", 0, 0},
      {35, 30, "35 / 30", 117, 35.f / 30},
      {0, 0, "0 / 0", 100, 1},
      {7, 20, "7 / 20", 35, 0.35f},
      {1, 8, "1 / 8", 12, 0.125f},
      {3, 8, "3 / 8", 38, 0.375f},
  };
  for (const auto& [value, maximum, text, percent, share] : cases) {
    const DigitExtensions::OfMaximum shown(value, maximum);
    EXPECT_EQ(shown.Text(" / "), text) << value << " of " << maximum;
    EXPECT_EQ(shown.Percent(), percent) << value << " of " << maximum;
    EXPECT_FLOAT_EQ(shown.Share(), share) << value << " of " << maximum;
  }
}

// Where a value and its maximum would read alike, both get more digits, as few as tell them apart, and every digit
// where one of them needs it. No number reads further from its amount than its rounding: 11,998 of 11,999 is never
// 10K / 11K, nor 1,504 of 1,500 1.6K. A value one short of its maximum reads below it, one over above it, with a
// percent below or above 100 however close or far it is.
TEST(Numbers, NearTheirMaximumReadWithMoreDigitsInEveryUnit) {
  struct Case {
    float value, maximum;
    const char* text;
    int percent;
  };
  // For 1,460 of 1,500, tenths give 1.5K twice and hundredths give 1.46K and 1.5K, so two decimals
  // are enough. For 1,499 even hundredths read alike, so both are written out. Equal amounts need
  // no telling apart and stay short: 38,745 reads 38K on both sides. The percent gives way in the
  // same manner: 1,504 of 1,500 is 100.3 and reads 101.
  const Case cases[] = {
      {499, 500, "499 / 500", 99},
      {500, 500, "500 / 500", 100},
      {1'048, 1'049, "1,048 / 1,049", 99},
      {1'460, 1'500, "1.46K / 1.5K", 97},
      {1'499, 1'500, "1,499 / 1,500", 99},
      {1'500, 1'500, "1.5K / 1.5K", 100},
      {1'419, 1'420, "1,419 / 1,420", 99},
      {1'200, 1'500, "1.2K / 1.5K", 80},
      {9'999, 10'000, "9,999 / 10,000", 99},
      {9'960, 10'040, "9.96K / 10K", 99},
      {10'000, 10'000, "10K / 10K", 100},
      {10'499, 10'500, "10.4K / 10.5K", 99},
      {11'998, 11'999, "11,998 / 11,999", 99},
      {12'400, 12'500, "12.4K / 12.5K", 99},
      {38'700, 38'745, "38.7K / 38.74K", 99},
      {38'744, 38'745, "38,744 / 38,745", 99},
      {38'745, 38'745, "38K / 38K", 100},
      {37'999, 38'745, "37K / 38K", 98},
      {999'999, 1'000'000, "999K / 1M", 99},
      {1'020'000, 1'040'000, "1.02M / 1.04M", 98},
      {1'499'999, 1'500'000, "1,499,999 / 1,500,000", 99},
      {1'500'000, 1'500'000, "1.5M / 1.5M", 100},
      {16'777'215, 16'777'216, "16,777,215 / 16,777,216", 99},
      {501, 500, "501 / 500", 101},
      {1'050, 1'049, "1,050 / 1,049", 101},
      {1'504, 1'500, "1,504 / 1,500", 101},
      {1'470, 1'460, "1.47K / 1.46K", 101},
      {2'000, 1'500, "2K / 1.5K", 133},
      {10'001, 10'000, "10,001 / 10,000", 101},
      {38'746, 38'745, "38,746 / 38,745", 101},
      {999'999, 999'000, "999.9K / 999K", 101},
      {1'000'001, 1'000'000, "1,000,001 / 1,000,000", 101},
  };
  for (const auto& [value, maximum, text, percent] : cases) {
    const DigitExtensions::OfMaximum shown(value, maximum);
    EXPECT_EQ(shown.Text(" / "), text) << value << " of " << maximum;
    // Callers may take the two texts separately, so they have to be the same ones that Text joins.
    EXPECT_EQ(shown.ValueText() + " / " + shown.MaximumText(), text) << value << " of " << maximum;
    EXPECT_EQ(shown.Percent(), percent) << value << " of " << maximum;
  }
  // Even the smallest, 3e9 of 30, is 10,000,000,000 percent, which no int can hold. The result
  // must stop at the largest int, since converting a float that is out of range is undefined
  // behaviour.
  for (const float far : {3e9f, 1e30f, std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(DigitExtensions::OfMaximum(far, 30).Percent(), std::numeric_limits<int>::max()) << far;
  }
}

// What a shown amount reads as, and how finely, from the text alone: 1.4K is 1,400 to the hundred, as every amount
// below 10K is written in tenths of a thousand; 12K is 12,000 cut down to the thousand, as every whole thousand from
// 10K is; 1,460 is every digit.
struct Reading {
  double Amount, Step;
  bool CutDown;
};

Reading ReadAs(std::string shown) {
  // std::stod stops at a comma and would read 1,499 as 1.
  std::erase(shown, ',');
  const double unit = shown.ends_with('M') ? 1e6 : shown.ends_with('K') ? 1e3 : 1;
  if (unit > 1) shown.pop_back();
  const size_t point = shown.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
  // The product may miss the whole number by a floating-point error, as decimals like 1.46 have no
  // exact binary form; rounding restores it for the exact comparisons made later.
  const double amount = std::nearbyint(std::stod(shown) * unit);
  const bool cutDown = unit == 1e3 && amount >= 1e4;
  // A missing decimal does not mean a coarse number: 1K is 1.0K without its zero, so its step is
  // 100 and not 1,000. Only a cut-down amount such as 12K has a step of the whole unit.
  const double coarsest = unit == 1 ? 1 : cutDown ? unit : unit / 10;
  // Written decimals can only make the step finer: 38.74K has two, so it is min(1000, 1000 / 100)
  // = 10.
  return {amount, std::min(coarsest, unit / std::pow(10, decimals)), cutDown};
}

// Half a step either way; where whole thousands are cut down, up to a step below the amount, and half a step above it
// for an amount below 10K that rounds up to 10K.
bool IsWithinItsRounding(const Reading& reading, double amount) {
  // Positive where the text reads below the amount: 12,999 shown as 12K is 999 off and still
  // within the step of 1,000, while 13,000 shown that way would be outside.
  const double off = amount - reading.Amount;
  return reading.CutDown ? -reading.Step / 2 <= off && off < reading.Step : std::abs(off) <= reading.Step / 2;
}

// About three million pairs: every maximum up to the most that a float holds to the unit, with values at every
// distance from it, one and a few either side and then further and further out.
TEST(Numbers, BesideAnyMaximumReadWithinTheirRoundingAndApartUnlessFull) {
  // 2 to the power of 24. Beyond it a float skips odd whole numbers, and the casts below would
  // change the values under test.
  constexpr double Most = 16'777'216;
  int64_t pairs = 0;
  const auto check = [&](double value, double maximum) {
    ++pairs;
    const DigitExtensions::OfMaximum shown(static_cast<float>(value), static_cast<float>(maximum));
    const std::string valueText = shown.ValueText(), maximumText = shown.MaximumText();
    const Reading readValue = ReadAs(valueText), readMaximum = ReadAs(maximumText);
    const int percent = shown.Percent();
    // Texts must keep the order of the amounts, be equal exactly when the amounts are, and read
    // 100% only then. The percent may differ from the true one by less than 1, which leaves room
    // for holding it at 99 or 101 near full.
    const bool holds = IsWithinItsRounding(readValue, value) && IsWithinItsRounding(readMaximum, maximum) &&
                       (value < maximum) == (readValue.Amount < readMaximum.Amount) &&
                       (value > maximum) == (readValue.Amount > readMaximum.Amount) &&
                       (value == maximum) == (valueText == maximumText) && (value == maximum) == (percent == 100) &&
                       std::abs(percent - 100 * value / maximum) < 1;
    // Returning an assertion result lets ASSERT_TRUE stop at the first bad pair and print what it
    // read.
    return holds ? testing::AssertionSuccess()
                 : testing::AssertionFailure() << value << " of " << maximum << " reads " << valueText << " / "
                                               << maximumText << " " << percent << "%";
  };
  // Rounding up makes the maximum grow by at least 1, so the loop cannot stall at small numbers
  // where 0.2% is less than one.
  for (double maximum = 1; maximum <= Most; maximum = std::ceil(maximum * 1.002)) {
    ASSERT_TRUE(check(maximum, maximum));
    // Distances grow by 1 at first and by 3.5% later: 57 goes to 58, but 58 goes to floor(60.03) =
    // 60. Pairs close to full are thus covered without gaps.
    for (double off = 1; off <= maximum; off = std::max(off + 1, std::floor(off * 1.035))) {
      // A distance equal to the maximum would make the value 0, which is left out here.
      if (off < maximum) ASSERT_TRUE(check(maximum - off, maximum));
      if (maximum + off <= Most) ASSERT_TRUE(check(maximum + off, maximum));
    }
  }
  // The growing steps may jump over the upper end, so its closest pair is checked by itself.
  ASSERT_TRUE(check(Most - 1, Most));
  // Guards the sweep itself: a changed step that skipped much of the range would otherwise pass
  // unnoticed.
  EXPECT_GT(pairs, 2'500'000);
}

TEST(Texts, AreHashedAndShortened) {
  EXPECT_EQ(MD5::Digest("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Each character outside ASCII is hashed as one question mark, whatever its length in bytes, and
  // the result is in upper case.
  EXPECT_EQ(MD5::CreateMD5("aé語"), ToUpper(MD5::Digest("a??")));
  // The last suffix is "_x", and it is removed wherever it occurs, not just at the end. In the
  // next case the suffix is a bare "_", so both underscores go.
  EXPECT_EQ(StringExtensions::WithoutLastSuffix("a_x_b_x"), "a_b");
  EXPECT_EQ(StringExtensions::WithoutLastSuffix("a_b_"), "ab");
  EXPECT_TRUE(StringExtensions::IsNullOrWhitespace(""));
  EXPECT_TRUE(StringExtensions::IsNullOrWhitespace(" \t\r\n"));
  EXPECT_FALSE(StringExtensions::IsNullOrWhitespace(" \ta "));
}

TEST(DisplayNames, EveryStatHasAnAnswerAndNothingElseDoes) {
  // A stat without a short name answers with this placeholder, whereas a value outside the known
  // stats throws.
  EXPECT_EQ(LocaleHelper::GetShortStatName(Game::StatName::AddBuffMultiplier), "no locale");
  EXPECT_THROW(LocaleHelper::GetShortStatName(Game::StatName{34}), std::out_of_range);
  EXPECT_THROW(ColorHelper::GetRarityColor(Game::Rarity::None), std::out_of_range);
}

// Halves go to the even neighbour, as the fight makes a stat whole; a share reads as a whole percentage.
TEST(DisplayNames, AStatReadsWholeWithHalvesToEven) {
  using enum Game::StatName;
  // 1449.5 becomes 1450 and then 14.5 tenths of a thousand, which goes to the even 14 and reads
  // 1.4K. Shares follow the same rule: 12.5 gives 12% and 37.5 gives 38%. A small negative loses
  // its sign, so no "-0" is shown.
  const std::tuple<Game::StatName, float, const char*> cases[] = {
      {Protection, 896.4f, "896"}, {Protection, 896.5f, "896"}, {Damage, 897.5f, "898"},
      {MaxHealth, 896.6f, "897"},  {Damage, -0.4f, "0"},        {MaxHealth, 1449.5f, "1.4K"},
      {CritChance, 0.125f, "12%"}, {Evasion, 0.375f, "38%"},
  };
  for (const auto& [stat, value, text] : cases) EXPECT_EQ(StatsHelper::StatText(stat, value), text) << value;
}

TEST(Times, CountdownsDoNotWrapAndDaysBeginAtTheirHour) {
  using namespace TimeUtility;
  // 123,999 ms is 2 minutes and 3.999 seconds; the fraction is dropped, and hours run on past 24.
  // Negative time shows as zero.
  EXPECT_EQ(FormatMillisecondsToHoursMinSec(100 * MillisecondsInHour + 123'999), "100:02:03");
  EXPECT_EQ(FormatMillisecondsToHoursMinSec(-5'000), "00:00:00");
  // With days starting at 5 o'clock, one millisecond before 5 on day 3 still belongs to day 2.
  EXPECT_EQ(GetCurrentDay(3 * MillisecondsInDay + 5 * MillisecondsInHour - 1, 5), 2);
  EXPECT_EQ(GetCurrentDay(3 * MillisecondsInDay + 5 * MillisecondsInHour, 5), 3);
}

TEST(Times, ConversionsTruncateAndTheTimeOfDayIgnoresTheDate) {
  using namespace TimeUtility;
  EXPECT_EQ(ConvertMillisecondsToMinutes(2 * MillisecondsInMinute - 1), 1);
  EXPECT_EQ(ConvertMinutesToMilliseconds(3), 180'000);
  EXPECT_EQ(ConvertMinutesToSeconds(3), 180);
  EXPECT_FLOAT_EQ(ConvertMillisecondsToHours(90 * MillisecondsInMinute), 1.5f);
  // This one gives whole hours, cut down, unlike the fractional conversion above.
  EXPECT_EQ(FormatMillisecondsToHours(2 * MillisecondsInHour - 1), 1);
  // 13:45:30 as seconds since midnight, which is 49,530.
  const int64_t afternoon = 13 * 3600 + 45 * 60 + 30;
  EXPECT_EQ(GetTotalMilliseconds(20'000 * SecondsInDay + afternoon), afternoon);
  // Seconds before the epoch: the input is -36,870, whose plain remainder would be negative. The
  // result must still be 49,530, the time of day counted from midnight.
  EXPECT_EQ(GetTotalMilliseconds(afternoon - SecondsInDay), afternoon);
}

TEST(Timers, FireLatestFirstAndSurviveWhatTheirCallbacksDo) {
  TimerUtil timers;
  std::string fired;
  timers.Start(1, [&] { fired += "never"; });
  timers.Start(0.5f, [&] { fired += "a"; });
  timers.Start(0.5f, [&] {
    fired += "b";
    // A timer started inside a callback waits for the next Update, even with no delay; if it ran
    // at once, its StopAll would remove "a" before it fired.
    timers.Start(0, [&] {
      timers.StopAll();
      timers.Start(0, [&] { fired += "c"; });
    });
  });
  timers.Update(0.5f);
  // Both the inner timer and the one-second timer are due now. The inner one was started later, so
  // it goes first and stops the other; the "c" timer it then starts is left for the following
  // Update.
  timers.Update(1);
  EXPECT_EQ(fired, "ba");
  timers.Update(0);
  EXPECT_EQ(fired, "bac");
  EXPECT_EQ(timers.GetActiveTimersCount(), 0);
}

struct FixedRoll : IRandom {
  // The range is ignored, so a test must set a Roll that the code under test could really draw.
  int Int(int, int) override { return static_cast<int>(Roll); }
  float Float(float, float) override { return Roll; }
  float Roll = 0;
};

TEST(RandomChoice, EachElementGetsAsManyRollsAsItsWeight) {
  FixedRoll dice;
  const Random::Override rigged(dice);
  const auto picks = [&](const std::vector<int>& weights) {
    std::string picked;
    // Tries each whole roll below the total weight, so the string shows how many rolls lead to
    // each index.
    for (dice.Roll = 0; dice.Roll < std::reduce(weights.begin(), weights.end(), 0.f); ++dice.Roll) {
      picked += std::to_string(EnumerableExtensions::GetWeightedIndex(weights));
    }
    return picked;
  };
  // The total is 5: rolls 0 and 1 give index 1, rolls 2 to 4 give index 3, and elements of zero
  // weight are passed over.
  EXPECT_EQ(picks({0, 2, 0, 3, 0}), "11333");
  // The total here is 3, so three rolls are made, and the element with the negative weight is
  // never chosen.
  EXPECT_EQ(picks({-2, 5}), "111");
  // With no positive weight there is nothing to pick, and the call throws instead of returning an
  // index.
  EXPECT_THROW(EnumerableExtensions::GetWeightedIndex(std::vector{0, 0}), std::logic_error);
  EXPECT_THROW(EnumerableExtensions::GetWeightedIndex({}), std::logic_error);

  const WeightedList<char> list{{{'a', 0}, {'b', 1.5f}, {'c', 1}}};
  // The running totals are 0, 1.5 and 2.5, and a roll equal to a total still belongs to that
  // element. So 1.5 gives 'b', 1.6 gives 'c', and a roll of exactly 0 gives 'a' in spite of its
  // zero weight.
  for (const auto& [roll, element] : {std::pair{0.f, 'a'}, {1.5f, 'b'}, {1.6f, 'c'}}) {
    dice.Roll = roll;
    EXPECT_EQ(list.GetRandomElement()->Data, element);
  }
}

TEST(RandomChoice, ABagGivesEverythingOnceInEachRound) {
  RandomList<int> bag({1, 2, 3});
  for (int round = 0; round < 5; ++round) {
    EXPECT_THAT((std::array{bag.GetRandomElement(), bag.GetRandomElement(), bag.GetRandomElement()}),
                UnorderedElementsAre(1, 2, 3));
  }
  // One extra draw leaves the round unfinished; lookups by index and by value must still see the
  // full list in its original order.
  bag.GetRandomElement();
  EXPECT_EQ(bag.GetItem(2), 3);
  EXPECT_EQ(bag.IndexOf(2), 1);
  EXPECT_EQ(bag.IndexOf(7), -1);
  EXPECT_THROW(RandomList<int>().GetRandomElement(), std::out_of_range);
}

TEST(Collections, AreWalkedWithTheirIndices) {
  std::string visited;
  // The first index runs fastest: 00, 10, then 01, 11.
  ArrayExtensions::ForEach({2, 3}, [&](auto at) { visited += Format("{0}{1} ", at[0], at[1]); });
  std::vector letters{'a', 'b'};
  for (auto [letter, index] : EnumerableExtensions::Enumerate(letters)) visited += fmt::format("{}{}", letter, index);
  EXPECT_EQ(visited, "00 10 01 11 02 12 a0b1");
}

struct Foe {
  std::string Name;
  float Health = 0;
  bool Boss = false;
  // These names are what the CSV columns are matched against.
  BW_RECORD(Name, Health, Boss);
};

TEST(Csv, FillsRecordsByColumnNameAndRefusesWhatDoesNotFit) {
  using namespace CsvReaderUtility;
  // Columns may come in a different order from the fields, and the unknown Note is ignored. Inside
  // quotes a doubled quote is one quote, and commas and line breaks are plain text. The blank line
  // yields no record, so two remain.
  const auto foes =
      ReadFileToList<Foe>("Boss,Note,Health,Name\r\nTrue,,1.5,\"Old \"\"Mill\"\",\nhelm\"\r\n\n0,x,2,Bee");
  ASSERT_EQ(foes.size(), 2u);
  EXPECT_EQ(std::tie(foes[0].Name, foes[0].Health, foes[0].Boss), std::tuple("Old \"Mill\",\nhelm", 1.5f, true));

  // In turn: a missing column, a health that is no number, an unclosed quote, a row that is too
  // short, and a key used twice.
  for (const char* bad : {"Name,Health\na,1", "Name,Health,Boss\na,much,0", "Name,Health,Boss\n\"a,1,0",
                          "Name,Health,Boss\na,1", "Name,Health,Boss\na,1,0\na,2,0"}) {
    EXPECT_THROW((ReadFileToDictionary<std::string, Foe>(bad, &Foe::Name)), std::invalid_argument) << bad;
  }

  // The first line is taken as a header. Fields are trimmed and blank ones dropped, which moves
  // "z" to index 1. The row of commas alone is dropped too, before the key function could ask it
  // for element 0.
  const auto rows = ReadStringToDictionary<std::string, Row>(
      "a,b,c\n x , ,z\n,,\n", [](const Row& row) { return row.at(0); }, std::identity());
  EXPECT_THAT(rows, ElementsAre(testing::Pair("x", ElementsAre("x", "z"))));
}

TEST(EventBus, CallsEachLivingListenerOnceInOrder) {
  std::string heard;
  const auto listen = [&](Scoped& listener, char name) {
    EventAggregator::AddListener<int>(listener, [&heard, name](int) { heard += name; });
  };
  Scoped first, released;
  auto doomed = std::make_unique<Scoped>();
  listen(first, 'a');
  listen(*doomed, 'b');
  // A second subscription by the same listener to the same event is ignored, so 'x' is never
  // heard.
  listen(first, 'x');
  listen(released, 'c');

  EventAggregator::Invoke(1);
  doomed.reset();
  EventAggregator::ReleaseListener(released);
  EventAggregator::Invoke(1);
  // Removes living listeners as well: first still exists, yet the last Invoke adds nothing.
  EventAggregator::ForceClean();
  EventAggregator::Invoke(1);
  EXPECT_EQ(heard, "abca");
}

struct Mill : Scoped {
  int turns = 0;
};

TEST(EventBus, InjectsIntoWhatRegisteredAndKeepsARegistrationListFreeOfDoubles) {
  Mill mill;
  EventAggregator::RegisterInject(mill);
  EventAggregator::Inject<Mill>([](Mill& it) { it.turns += 2; });
  // Registering for injection is an ordinary subscription to InjectEvent, so it can be removed as
  // one. The second Inject then reaches nobody and turns stays at 2.
  EventAggregator::RemoveListener<EventAggregator::InjectEvent<Mill>>(mill);
  EventAggregator::Inject<Mill>([](Mill& it) { it.turns += 2; });
  EXPECT_EQ(mill.turns, 2);

  Scoped keeper;
  std::vector<int> registered;
  EventAggregator::AddListener<EventAggregator::Register<int>>(
      keeper, [&](const auto& event) { EventAggregator::RegisterEventObjectAtList(registered, event); });
  // The second 4 is not added again, the later removal takes the only one out, and removing the
  // absent 6 does nothing.
  for (const auto& [object, add] : {std::pair{4, true}, {4, true}, {5, true}, {4, false}, {6, false}}) {
    EventAggregator::RegisterObjectByEvent(object, add);
  }
  EXPECT_THAT(registered, ElementsAre(5));
}

TEST_F(Helpers, TheScreenShapesIncludeTheirBoundsWhereTheyAreInclusive) {
  // Height is fixed at 1080, so the widths set the ratio: 1440 is exactly 4:3 and counts as
  // TabletOrLess but not as smaller, and 1920 is exactly 16:9 and is not smaller than Fhd.
  const struct {
    float Width;
    bool UseTabletConstraint, TabletOrLess, SmallerThanTablet, SmallerThanFhd;
  } cases[] = {
      {1404, true, true, true, true},    {1440, true, true, false, true},    {1800, true, false, false, true},
      {1890, false, false, false, true}, {1920, false, false, false, false},
  };
  const auto before = Screen::Current;
  for (const auto& shape : cases) {
    Screen::Current.Size = {shape.Width, 1080};
    EXPECT_FLOAT_EQ(ScreenSize::Ratio(), shape.Width / 1080);
    EXPECT_EQ(ScreenSize::UseTabletConstraint(), shape.UseTabletConstraint) << shape.Width;
    EXPECT_EQ(ScreenSize::TabletOrLess(), shape.TabletOrLess) << shape.Width;
    EXPECT_EQ(ScreenSize::SmallerThanTablet(), shape.SmallerThanTablet) << shape.Width;
    EXPECT_EQ(ScreenSize::SmallerThanFhd(), shape.SmallerThanFhd) << shape.Width;
  }
  Screen::Current = before;
}

TEST_F(Helpers, AScalerShrinksOnNarrowAndVeryWideScreens) {
  Node& node = Stage::Root().AddChild("Island");
  node.Add<TransformScaler>(1.5f, 0.25f);
  for (const auto& [width, scale] : {std::pair{1080.f, 1.f}, {540.f, 0.5f}, {1350.f, 0.5f}, {2700.f, 0.75f}}) {
    Screen::Current.Size.x = width;
    // The scaler picks up a changed width in a frame, with no call from outside.
    Step();
    EXPECT_FLOAT_EQ(node.LocalScale().x, scale);
    // The node is raised by what it lost in scale: 0.5 at half size, 0.25 at 0.75 and nothing at
    // full size.
    EXPECT_FLOAT_EQ(node.Position().y, 1 - scale);
  }
  Screen::Current = {};
}

}  // namespace
}  // namespace bw::Core
