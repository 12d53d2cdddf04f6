/*
 * Reads and writes small records through JSON, copies them deeply and formats values as text.
 * BW_RECORD lists the members of a type, and reading, writing and copying all work from that one
 * list. Reading is lenient about case, number forms and unknown keys, but an error names the file
 * and the path to the bad value. Watches are objects that, while they live, hear of unknown keys,
 * numbers or lists for draws as a text is read.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/json/deep_copy.h"
#include "engine/json/drawn.h"
#include "engine/json/serialize.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Tin is 0, Brass 10 and Gold 11, as counting goes on from the value given.
BW_ENUM(Metal, Tin, Brass = 10, Gold);

struct Part {
  virtual ~Part() = default;
  static const KindTable<Part>& Kinds();
  int Weight = 1;
  BW_RECORD(Weight);
};
struct Cog : Part {
  // Two members, of which the base's is written last because Inherit stands last in the list.
  int Teeth = 0;
  BW_RECORD(Teeth, Inherit<Part>(this));
};
struct Spring : Part {};

const KindTable<Part>& Part::Kinds() {
  // A Cog is tagged with the enum value and a Spring with its own type name, so both forms of tag
  // are covered.
  static const auto kinds = KindTable<Part>("Type").Add<Cog>(Metal::Brass).Add<Spring>();
  return kinds;
}

struct Clock {
  int64_t Serial = 0;
  float Rate = 1;
  std::string name = "plain";
  OrderedMap<Metal, int> Stock;
  std::vector<Ptr<Part>> Parts;
  std::optional<std::vector<int>> Chimes;
  Observable<int> Hour;
  Ptr<Clock> Master;
  int reads = 0;
  // Name is stored under another key than its member. Master is left out of the JSON but is still
  // copied by DeepCopy. Odd is worked out when writing, and what a file says about it is ignored.
  BW_RECORD(Serial, Rate, Key("Name", name), Stock, Parts, Chimes, Hour, Unsaved(Master), Computed("Odd", Serial % 2));
  void AfterRead() { ++reads; }
};

TEST(JsonTest, ReadsLooselyAndWritesInDeclarationOrder) {
  std::vector<std::string> unknown;
  UnknownKeyWatch watch([&](const std::string& where) { unknown.push_back(where); });
  // The serial is 2^53 + 1, which a double cannot hold, so it shows that whole numbers are not
  // read through one. Keys and tags match whatever their case, and the stock key "0" means Tin.
  const auto clock = FromJson<Clock>(R"({"parts": [{"type": "brass", "teeth": 12}, {"Type": "Spring", "Coils": 3}],
      "SERIAL": 9007199254740993, "rate": 0.1, "Stock": {"Gold": 2, "0": 5}, "Hour": 4, "Odd": 0})",
                                     "clock");
  const std::string text = ToJson(clock);
  // The tag comes out as the number 10 although it was read as "brass". Hour is read from a bare 4
  // but written as an object. Odd is 1, from the serial, and not the 0 in the file.
  EXPECT_EQ(text, R"({"Serial":9007199254740993,"Rate":0.1,"Name":"plain","Stock":{"Gold":2,"Tin":5},)"
                  R"("Parts":[{"Type":10,"Teeth":12,"Weight":1},{"Type":"Spring","Weight":1}],)"
                  R"("Chimes":null,"Hour":{"Value":4},"Odd":1})");
  EXPECT_EQ(ToJson(FromJson<Clock>(text)), text);
  EXPECT_EQ(clock.reads, 1);
  // The path keeps the spelling of the file. Odd is not reported, since it is a known key even
  // though its value is not used.
  EXPECT_THAT(unknown, ElementsAre("clock: parts[1].Coils"));
}

TEST(JsonTest, MergesIntoWhatExists) {
  auto clock = FromJson<Ptr<Clock>>(R"({"Name": "old", "Stock": {"Tin": 1, "Gold": 1}, "Chimes": [1]})");
  const Clock* identity = clock.get();
  // Reads into the existing object, so pointers to it stay good. Members not mentioned keep their
  // value, maps are merged key by key, and lists are appended to: [1] and [2] give [1, 2].
  ReadJsonInto(R"({"Stock": {"Tin": 7}, "Chimes": [2]})", clock);
  EXPECT_EQ(clock.get(), identity);
  EXPECT_EQ(clock->name, "old");
  EXPECT_EQ(ToJson(clock->Stock), R"({"Tin":7,"Gold":1})");
  EXPECT_THAT(*clock->Chimes, ElementsAre(1, 2));
}

TEST(JsonTest, ErrorsNameTheFileAndThePath) {
  // 3000000000 is a whole number but more than an int holds, at most 2147483647. The million open
  // brackets must end in an error and not exhaust the stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"Parts": [{"Type": 10, "Teeth": "many"}]})", "clock: Parts[0].Teeth: expected a whole number"},
      {R"({"Parts": [{"Type": 10, "Teeth": 3000000000}]})", "out of range"},
      {R"({"Parts": [{"Type": "Bell"}]})", "clock: Parts[0].Type: unknown kind"},
      {R"({"Stock": {"Iron": 1}})", "clock: Stock.Iron: the key is no Metal"},
      {R"({"Serial": 1,)", "clock: parse error"},
      {"", "clock: parse error"},
      {std::string(1'000'000, '['), "clock: nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Clock>(text, "clock"); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
  // The error quotes the token where the text broke off, which may be almost all of a damaged file.
  try {
    // The string is never closed, so the broken token is about a megabyte long. The message has to
    // be cut to stay usable in a log.
    FromJson<Clock>(R"({"Name": ")" + std::string(1 << 20, 'x'), "clock");
    ADD_FAILURE();
  } catch (const JsonError& error) {
    EXPECT_THAT(error.what(), HasSubstr("clock: parse error"));
    EXPECT_LT(std::string_view(error.what()).size(), 300u);
  }
}

// A comma inside template arguments splits the member list where no member ends.
struct Misnamed {
  int Low = 0;
  int High = 0;
  BW_RECORD(With<InRange<0, 9>>("Low", Low), High);
};
// The alias keeps the comma out of the macro's argument, so the list splits into two members as
// meant.
struct Renamed {
  using Digit = InRange<0, 9>;
  int Low = 0;
  int High = 0;
  BW_RECORD(With<Digit>("Low", Low), High);
};

TEST(JsonTest, AMemberListThatSplitsWrongIsRefusedRatherThanShiftingTheKeys) {
  // The preprocessor sees three pieces here, "With<InRange<0", "9>>("Low", Low)" and "High", for
  // two members. Left unchecked, every key after the split would belong to the wrong member. It is
  // a logic_error because the fault is in the type and not in the file.
  EXPECT_THAT([] { ToJson(Misnamed{}); }, ThrowsMessage<std::logic_error>(HasSubstr("is no member's name")));
  EXPECT_THROW(FromJson<Misnamed>("{}"), std::logic_error);
  EXPECT_EQ(ToJson(FromJson<Renamed>(R"({"Low": 3, "High": 4})")), R"({"Low":3,"High":4})");
}

TEST(JsonTest, WhateverIsWrittenCanBeReadBack) {
  // The name mixes characters that need escaping with broken UTF-8. Each stray byte becomes one
  // replacement character, three in all, while the valid character between them survives. Infinity
  // has no number in JSON but must still come back.
  const Clock clock{.Rate = INFINITY, .name = "\"\\\n\xff\xe6\x99\x82\xed\xa0"};
  const auto back = FromJson<Clock>(ToJson(clock));
  EXPECT_EQ(back.name, "\"\\\n\ufffd時\ufffd\ufffd");
  EXPECT_EQ(back.Rate, INFINITY);
}

// What the content check lists, and the soak's sweep of number forms takes its places from.
struct Gauge {
  int Count = 0;
  float Rate = 0;
  Metal Face = Metal::Tin;
  OrderedMap<Metal, int> Stock;
  OrderedMap<int, std::string> Marks, Spare;
  Ptr<Part> Piece;
  BW_RECORD(Count, Rate, Face, Stock, Marks, Spare, Piece);
};

TEST(JsonTest, TheWatchHearsOfEveryNumberWithItsRangeAndWhatItStandsFor) {
  std::vector<std::string> heard;
  const NumberWatch watch([&](const JsonIn& in, const NumberWatch::Range& range, std::string_view problem) {
    // Without a problem the watch gives the place, the range and what the number stands for. With
    // one it gives the text of the problem.
    heard.push_back(problem.empty() ? NumberWatch::Line(in, range) : Format("{0}: {1}", in.Where(), problem));
  });
  // "2e1" is a valid key meaning 20, though no Metal has that value. "1.5" is no valid whole
  // number: it is reported once as a key and once as a problem, and read as 2.
  FromJson<Gauge>(R"({"Count": 2, "Rate": 0.5, "Face": "Gold", "Stock": {"Brass": 1, "0": 2, "2e1": 3},
      "Marks": {"7": "a", "1.5": "b"}, "Spare": {}, "Piece": {"Type": 10.0, "Teeth": 3}})",
                  "gauge");
  constexpr std::string_view Int = "-2147483648 2147483647";
  // A map with numeric keys is reported itself, even when it is empty like Spare, while one with
  // enum keys only reports its entries. For each entry of Stock, the value comes before the key.
  EXPECT_THAT(heard, ElementsAre("gauge: Count 0 2147483647 whole", "gauge: Rate 0 3.40282346638529E+38 real",
                                 Format("gauge: Face {0} enum", Int), "gauge: Stock.Brass 0 2147483647 whole",
                                 Format("gauge: Stock.Brass {0} key", Int), "gauge: Stock.0 0 2147483647 whole",
                                 Format("gauge: Stock.0 {0} key", Int), "gauge: Stock.2e1 0 2147483647 whole",
                                 Format("gauge: Stock.2e1 {0} key", Int), Format("gauge: Marks {0} map", Int),
                                 Format("gauge: Marks.7 {0} key", Int), Format("gauge: Marks.1.5 {0} key", Int),
                                 "gauge: Marks.1.5: \"1.5\" is no whole number and is read as 2",
                                 Format("gauge: Spare {0} map", Int), Format("gauge: Piece.Type {0} tag", Int),
                                 "gauge: Piece.Teeth 0 2147483647 whole"));
}

struct Peal {
  int Weight = 0;
  int WeightValue() const { return Weight; }
  BW_RECORD(Weight);
};
struct Chime {
  std::vector<int> Notes;
  std::vector<Ptr<Peal>> Parts;
  // Notes must hold at least two entries, and Parts at least one with a weight above 0.
  BW_RECORD(With<DrawnFrom<AtLeast<2>>>("Notes", Notes), With<DrawnFrom<SomeWeight>>("Parts", Parts));
};
struct Carillon {
  std::vector<Chime> Chimes;
  BW_RECORD(Chimes);
};

// A list that a draw picks from holds what the draw needs wherever it stands, written or left out, in a file written by
// hand; the game's own records are read as they stand.
TEST(JsonTest, AListThatADrawPicksFromIsRefusedWhenItCannotGiveWhatTheDrawNeeds) {
  // Gives the error's text, or an empty string when the file is accepted, so that both outcomes
  // fit in one table.
  const auto refusal = [](std::string_view text) {
    try {
      FromJson<Carillon>(text, "bells");
    } catch (const JsonError& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  // A list that is too short, missing or null is refused with the same message. In the third case
  // the empty second chime is not mentioned, since reading stops at the first error.
  const struct {
    const char* Text;
    const char* Refusal;
  } cases[] = {
      {R"({"Chimes": [{"Notes": [1, 2], "Parts": [{"Weight": 1}]}]})", ""},
      {R"({"Chimes": [{"Notes": [1], "Parts": [{"Weight": 1}]}]})",
       "bells: Chimes[0].Notes: it holds fewer than 2, and a draw takes that many"},
      {R"({"Chimes": [{"Notes": [1, 2], "Parts": [{"Weight": 0}]}, {}]})",
       "bells: Chimes[0].Parts: none of it has a weight above 0, and a draw by weight picks from it"},
      {R"({"Chimes": [{"Notes": [1, 2], "Parts": [{"Weight": 1}]}, {"Parts": [{"Weight": 1}]}]})",
       "bells: Chimes[1].Notes: it holds fewer than 2, and a draw takes that many"},
      {R"({"Chimes": [{"Notes": null, "Parts": [{"Weight": 1}]}]})",
       "bells: Chimes[0].Notes: it holds fewer than 2, and a draw takes that many"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(refusal(text), expected) << text;

  std::vector<std::string> heard;
  const DrawWatch watch([&](const std::string& where) { heard.push_back(where); });
  // The same faults in a record that the game wrote do not throw. The single note is kept, and the
  // watch hears of both lists, the short one and the missing one.
  const auto saved = FromJson<Carillon>(R"({"Chimes": [{"Notes": [3]}]})", "state", JsonIn::Writer::Game);
  EXPECT_THAT(saved.Chimes.at(0).Notes, ElementsAre(3));
  EXPECT_THAT(heard, ElementsAre("state: Chimes[0].Notes", "state: Chimes[0].Parts"));
}

TEST(DeepCopyTest, KeepsAliasingAndCyclesAndDropsSubscribers) {
  Scope scope;
  const auto clock = Make<Clock>();
  const auto cog = Make<Cog>();
  // The same cog twice, and a clock that points to itself: a copy made member by member would give
  // two cogs or never end.
  clock->Parts = {cog, cog};
  clock->Master = clock;
  clock->Hour.Changed.Subscribe(scope, [] { FAIL(); });

  const auto copy = DeepCopy(clock);
  // Would reach the failing subscriber if the copy had taken it over.
  copy->Hour.Set(3);
  EXPECT_TRUE(copy->Parts[0].As<Cog>());
  EXPECT_NE(copy->Parts[0], cog);
  EXPECT_EQ(copy->Parts[0], copy->Parts[1]);
  EXPECT_EQ(copy->Master, copy);
  // Each clock owns itself through Master. Unless the cycle is broken, neither would ever be
  // freed.
  clock->Master = copy->Master = nullptr;
}

TEST(FormatTest, ShowsValuesAsTheTextsExpect) {
  // As a float the product lies slightly above 60, yet the text shows 60. Doubled braces stand for
  // single ones.
  EXPECT_EQ(Format("{0} {1} {2} {{{3}}}", 0.6f * 100, true, Metal::Gold, "x"), "60 True Gold {x}");
  // F2 keeps trailing zeros and 0.## drops them. A value that rounds to zero loses its minus sign.
  EXPECT_EQ(Format("{0:00}:{1:F2} {1:0.##} {2:0.#} {3:F0}", 7, 2.5f, 3.f, -0.2), "07:2.50 2.5 3 0");
  // A placeholder without an argument and one that is never closed both throw, so a faulty text is
  // not shown half filled.
  EXPECT_THROW(Format("{1}", 0), std::invalid_argument);
  EXPECT_THROW(Format("{0", 0), std::invalid_argument);
}

}  // namespace
}  // namespace bw
