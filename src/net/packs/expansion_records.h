// The configuration file "expansions", and the player's record of the content packs that they have.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/json/record.h"
#include "state/resources/resource_group.h"

namespace bw::Core {

struct ExpansionModel {
  ResourceGroup ExpansionId = ResourceGroup::none;
  bool AutoLoadToMemory = false;  // as soon as it is downloaded
  int LevelTrigger = 2;
  int RemoveAfter = -1;

  BW_RECORD(ExpansionId, AutoLoadToMemory, LevelTrigger, RemoveAfter);
};

struct ExpansionsModel {
  std::vector<ExpansionModel> Expansions;

  BW_RECORD(Expansions);
};

// Reads the groups that this build knows, in ascending order and each once, in place of the list that is there.
struct ExpansionConvertor {
  static void Read(const JsonIn& in, std::vector<ResourceGroup>& groups);
};

struct ExpansionsData {
  std::vector<ResourceGroup> Exp;

  bool LoadedCheck(ResourceGroup group) const { return std::ranges::find(Exp, group) != Exp.end(); }
  void AddedExpansion(ResourceGroup group) {
    if (!LoadedCheck(group)) Exp.push_back(group);
  }
  void AddedExpansion(const std::vector<ResourceGroup>& groups) {
    for (const ResourceGroup group : groups) AddedExpansion(group);
  }

  BW_RECORD(With<ExpansionConvertor>("Exp", Exp));
};

}  // namespace bw::Core
