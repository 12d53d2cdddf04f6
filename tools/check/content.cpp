/*
 * Loads the game's content and gathers what is wrong with it as lines of text, instead of stopping
 * at the first fault. The constructor reads the languages, the board, the new player's record and
 * the configuration, and the rules then run over the loaded Content. File reads go through Read,
 * which prefers a text in the overlay to the shipped asset and watches the parse for unknown keys,
 * numbers and draws. Try turns exceptions into problems, so later steps still run after a failure
 * and may find earlier data absent.
 */
#include "check/content.h"

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/json/drawn.h"
#include "engine/json/serialize.h"
#include "progression/equipment/equip_config.h"
#include "shell/startup/game_installer.h"
#include "state/config/model_files.h"
#include "state/resources/local_resource.h"

namespace bw::check {
namespace {

// Without a group the last two arguments are empty. With one, the text ends like: there is no
// sprite "x" in the group ui.
std::string Missing(std::string_view kind, std::string_view name, std::string_view group = {}) {
  return Format("there is no {0} \"{1}\"{2}{3}", kind, name, group.empty() ? "" : " in the group ", group);
}

}  // namespace

Content::Content(Overlay overlay) : _overlay(std::move(overlay)) {
  Try("assets", [] {
    // Rethrown inside Try, which lists the damage as a problem under "assets".
    if (const std::exception_ptr damaged = Assets().DamagedGroup()) std::rethrow_exception(damaged);
  });
  Try("templates", [this] {
    Core::RegisterTemplates(_templates, _templateFault);
    _templateFault.ThrowIfAny();
  });
  Read("en", [this](const std::string& bytes) { English = Core::LanguageSource::Deserialize(bytes); }, "languages");
  Read("game", [this](const std::string& text) { ReadJsonInto(text, Board, "game"); });
  ReadDataFile("state", [this](const std::string& text) {
    Core::UserData::Parse(text, "state");
    // Kept only once the parse above has succeeded. Otherwise NewPlayer returns null, and State is
    // null too.
    _newRecord = text;
  });
  State = NewPlayer("fill_state");
  LoadConfiguration();
}

// Each file by its exact name: the game's fallback on shorter names would hide a missing one.
void Content::LoadConfiguration() {
  const auto load = [this](const Core::ModelFile& file) {
    const auto parse = [&](const std::string& text) {
      // A false result from Load becomes a problem under the file's name, while an exception is
      // left to the Try in Read.
      Expect(file.Load(Config, text, file.Name), file.Name, "it is null");
    };
    Read(std::string(file.Name), parse, "configs");
  };
  Read("main", [this](const std::string& text) { Core::LoadMainFile(Config, text); });
  load(Core::ABTestFile());
  std::ranges::for_each(Core::ModelFiles(), load);
  // Comes last because it works on the Config that the loads above have filled.
  Try("equip", [this] { Game::LinkEquipment(Config); });
}

// Hands `holds` back, so that a caller can both report a problem and branch on it, as Read does
// for a missing file.
bool Content::Expect(bool holds, std::string_view where, std::string_view problem) {
  if (!holds) Problems.push_back(Format("{0}: {1}", where, problem));
  return holds;
}

bool Content::ExpectTerm(std::string_view where, const std::string& term) {
  return Expect(English.Dictionary.contains(term), where, Missing("text term", term));
}

bool Content::ExpectSprite(std::string_view where, const std::string& name, std::string_view group) {
  return Expect(FindSprite(name, group), where, Missing("sprite", name, group));
}

bool Content::ExpectSound(std::string_view where, const std::string& name) {
  return Expect(Assets().Find<SoundAsset>(name), where, Missing("sound", name));
}

bool Content::ExpectText(std::string_view where, const std::string& name, std::string_view group) {
  // A name in the overlay counts as present in whatever group is asked for, even if no such asset
  // is shipped.
  return Expect(_overlay.contains(name) || Assets().Find<TextAsset>(name, group), where, Missing("file", name, group));
}

bool Content::ExpectTemplate(std::string_view where, const std::string& name) {
  return Expect(Templates().Find(name), where, Missing("template", name));
}

void Content::Read(const std::string& name, const std::function<void(const std::string&)>& parse,
                   std::string_view group) {
  // The watches are named locals so that they last until the parse at the end of this method is
  // over.
  const UnknownKeyWatch watch([this](const std::string& where) { Expect(false, where, "unknown key"); });
  // The game would take such a number as the nearest it can, and say so: content must hold what it means.
  const NumberWatch numbers([this](const JsonIn& in, const NumberWatch::Range& range, std::string_view problem) {
    // An empty `problem` means that the number is only to be listed, with its range. One with a
    // problem goes to Problems and not to Numbers.
    if (!problem.empty()) {
      Expect(false, in.Where(), problem);
    } else {
      Numbers.push_back(NumberWatch::Line(in, range));
    }
  });
  // A file that several islands share is read for each.
  const DrawWatch draws([this](const std::string& where) {
    // Repeats are dropped, and the order in which the places were first met is kept.
    if (std::ranges::find(Draws, where) == Draws.end()) Draws.push_back(where);
  });
  // A missing file is reported once, here, and its parser is not called.
  if (!ExpectText(name, name, group)) return;
  const auto replaced = _overlay.find(name);
  Try(name, [&] { parse(replaced != _overlay.end() ? replaced->second : ReadTextAsset(name, group)); });
}

void Content::ReadDataFile(const std::string& name, const std::function<void(const std::string&)>& parse) {
  // The overlay and the shipped configs are asked separately, so that a file found in either can
  // be the source.
  const auto source = Core::ResourceHelper::FindDataFile(
      name, [this](const std::string& file) { return _overlay.contains(file); },
      [](const std::string& file) { return Assets().Find<TextAsset>(file, "configs") != nullptr; });
  // If no source was found, the plain name goes on to Read, which reports it as missing unless it
  // is there after all.
  Read(source ? source->Name : name, parse, "configs");
}

Ptr<Core::UserData> Content::NewPlayer(const std::string& overlay) {
  if (!_newRecord) return nullptr;
  // Parsed anew on each call, so that merging an overlay into one player leaves the others as they
  // were.
  Ptr<Core::UserData> user = Core::UserData::Parse(*_newRecord, "state");
  // The game leaves an empty one out.
  ReadDataFile(overlay, [&](const std::string& text) {
    if (!text.empty()) user->Merge(text, overlay);
  });
  // If the merge threw, Try has noted it and the user is still returned, with whatever had been
  // merged by then.
  return user;
}

void Content::Try(std::string_view where, const std::function<void()>& action) {
  try {
    action();
  } catch (const JsonError& error) {
    // Added as it stands, without `where` in front, unlike the exceptions below. Anything thrown
    // that is neither of the two kinds passes through Try.
    Problems.emplace_back(error.what());
  } catch (const std::exception& error) {
    Expect(false, where, error.what());
  }
}

namespace {

void HoldToEveryRule(Content& content) {
  auto rules = Rows<Rule>::All();
  // Sorted by name so that the order of the results does not hang on the order in which the rows
  // were registered.
  std::ranges::sort(rules, {}, &Rule::Name);
  // Each rule has a Try of its own, so one that throws becomes a problem and the next still runs.
  for (const Rule& rule : rules) content.Try("the rule " + rule.Name, [&] { rule.Check(content); });
}

}  // namespace

std::vector<std::string> FindProblems(const Overlay& overlay) {
  Content content(overlay);
  HoldToEveryRule(content);
  return content.Problems;
}

std::vector<std::string> ListNumbers() {
  Content content;
  // The rules run here as well, since a rule that reads a file through the Content adds to its
  // Numbers. Problems found on the way are not returned.
  HoldToEveryRule(content);
  return content.Numbers;
}

std::vector<std::string> ListDraws() {
  Content content;
  HoldToEveryRule(content);
  return content.Draws;
}

}  // namespace bw::check
