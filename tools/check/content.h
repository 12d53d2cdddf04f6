// The game's content as its own loaders read it, and the ways in which a rule can find fault with it.
//
// A file in rules/ adds its rules by defining a constant, and nothing else needs an edit:
//
//   void CheckChests(Content& content) {
//     for (const auto& chest : content.Config.ShopModel->Chests) content.ExpectTerm("shop: " + chest->Id,
//     chest->Title);
//   }
//   const Rows<Rule> ShopRules{{"chests", CheckChests}};
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "drive/table.h"
#include "engine/app/start_up_fault.h"
#include "engine/scene/prefab.h"
#include "net/soft_update/content_check.h"
#include "state/config/conf_content.h"
#include "state/config/system_model.h"
#include "state/locale/language_source.h"
#include "state/player/user_data.h"

namespace bw::check {

using drive::Rows;

// Texts that stand in for the mounted files of the same names (without folder or extension), in every group: what a
// soft update would make of the content.
using Overlay = Core::ContentFiles;

class Content {
 public:
  // Loads what is mounted, with `overlay` in place of the files that it names. A file that is missing or malformed is a
  // problem, and leaves its record null.
  explicit Content(Overlay overlay = {});

  // In all of these `where` names the file and the key, as in "shop: Chests[2].Icon", and the answer is whether all is
  // well. Without a group, an asset may lie in any.
  bool Expect(bool holds, std::string_view where, std::string_view problem);
  bool ExpectTerm(std::string_view where, const std::string& term);
  bool ExpectSprite(std::string_view where, const std::string& name, std::string_view group = {});
  bool ExpectSound(std::string_view where, const std::string& name);
  bool ExpectText(std::string_view where, const std::string& name, std::string_view group = {});
  bool ExpectTemplate(std::string_view where, const std::string& name);
  // That `ids`, a set or a map, has `id`. `kind` says what it should be the id of.
  bool ExpectId(std::string_view where, const auto& id, const auto& ids, std::string_view kind) {
    return Expect(ids.contains(id), where, Format("there is no {0} \"{1}\"", kind, id));
  }
  // That no two records have the same id; returns the ids.
  auto ExpectUnique(std::string_view where, const auto& records, auto idOf) {
    std::set<std::decay_t<decltype(std::invoke(idOf, *records.begin()))>> ids;
    for (const auto& record : records) {
      const auto& id = std::invoke(idOf, record);
      Expect(ids.insert(id).second, where, Format("\"{0}\" comes twice", id));
    }
    return ids;
  }

  // Hands the text asset to `parse`. Its absence, its unknown keys and whatever `parse` throws are problems.
  void Read(const std::string& name, const std::function<void(const std::string& text)>& parse,
            std::string_view group = {});
  // As `Read`, but under the name that the game's lookup of data files picks for `name`, which may be a shorter one.
  void ReadDataFile(const std::string& name, const std::function<void(const std::string& text)>& parse);
  // The record of a new player as the game makes it: the file "state" with `overlay`, "fill_state" or the file of one
  // of its test branches, over it. Null when "state" is at fault.
  Ptr<Core::UserData> NewPlayer(const std::string& overlay);
  // What `action` throws is a problem.
  void Try(std::string_view where, const std::function<void()>& action);

  // A member is null when its file is at fault. A rule may use it all the same: that ends the rule, not the check.
  Core::SystemModel Config;
  // The file "game".
  Core::ConfContent Board;
  // The record of a new player, outside any test branch.
  Ptr<Core::UserData> State;
  Core::LanguageSource English;
  const TemplateRegistry& Templates() { return _templates; }

  std::vector<std::string> Problems;
  // Each number of the files that a soft update may replace, as it was read: "shop: Chests[2].Price 0 2147483647
  // whole", its place, its member's range and its kind (`NumberWatch::Line`).
  std::vector<std::string> Numbers;
  // The place of each list that a draw picks from, as it was read: "cards: PlaceholderCards" (`DrawWatch`).
  std::vector<std::string> Draws;

 private:
  void LoadConfiguration();

  Overlay _overlay;
  std::optional<std::string> _newRecord;
  StartUpFault _templateFault;
  // Outside any container, so that the check may run beside a game without touching its services.
  TemplateRegistry _templates;
};

struct Rule {
  std::string Name;
  void (*Check)(Content&);
};

// Loads the content, with `overlay` in place of what it names, and holds it to every rule. One line for each problem.
std::vector<std::string> FindProblems(const Overlay& overlay = {});
// The `Numbers` of the shipped content.
std::vector<std::string> ListNumbers();
// The `Draws` of the shipped content.
std::vector<std::string> ListDraws();

}  // namespace bw::check
