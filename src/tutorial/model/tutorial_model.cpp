/*
 * Reads the two lists of a tutorial whose records differ in kind. Each converter passes a reader
 * to ReadKnown, which calls it once for each element, and the reader builds the record that the
 * key "type" asks for. A null from the reader marks an unknown kind, which is reported and left
 * out, so a reader must return null for nothing else.
 */
#include "tutorial/model/tutorial_model.h"

#include "engine/json/serialize.h"

namespace bw::Game {
namespace {

Ptr<StartCondition> ReadCondition(const JsonIn& in) {
  switch (ReadAs<StartConditionType>(in.At("type"))) {
    case StartConditionType::world: return ReadAs<Ptr<WorldStartCondition>>(in);
    case StartConditionType::ui: return ReadAs<Ptr<UiStartCondition>>(in);
    case StartConditionType::custom: return ReadAs<Ptr<CustomEventStartCondition>>(in);
    case StartConditionType::uiPanel: return ReadAs<Ptr<UiPanelStartCondition>>(in);
  }
  return nullptr;
}

Ptr<StepHighlight> ReadHighlight(const JsonIn& in) {
  const auto type = in.Find("type");
  // A type that is absent or is not a string leaves no name, and the highlight then counts as
  // unknown.
  const std::string* name = type ? type->Value().If<std::string>() : nullptr;
  if (name && *name == "gui") return ReadAs<Ptr<GuiHighlight>>(in);
  if (name && *name == "geometry") return ReadAs<Ptr<GeometryHighlight>>(in);
  return nullptr;
}

// The game passes over what it does not know without a word; the content check hears of it.
template <class T>
std::vector<Ptr<T>> ReadKnown(const JsonIn& in, Ptr<T> (*read)(const JsonIn&)) {
  std::vector<Ptr<T>> records;
  // A null list reads as an empty one, without a report.
  if (in.IsNull()) return records;
  for (const JsonIn& element : in.Elements()) {
    if (Ptr<T> record = read(element)) {
      records.push_back(std::move(record));
    } else {
      UnknownKeyWatch::Report(element);
    }
  }
  return records;
}

}  // namespace

void TutorialStartConditionConverter::Read(const JsonIn& in, std::vector<Ptr<StartCondition>>& conditions) {
  conditions = ReadKnown(in, ReadCondition);
}

void TutorialStepsConvertor::Read(const JsonIn& in, std::vector<Ptr<StepHighlight>>& highlights) {
  highlights = ReadKnown(in, ReadHighlight);
}

}  // namespace bw::Game
