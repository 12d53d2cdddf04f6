// Knows every asset by its group and by its address, which is its name. A group is a baked folder with an index.json
// (docs/art.md); those that ship are mounted at the start, a downloaded one whenever it arrives. Main thread only.
#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/load_handle.h"

namespace bw {

class Texture;

class Catalogue {
 public:
  Catalogue();
  ~Catalogue();

  // Mounts every group folder inside `folder`. A damaged group is left out, and the first such failure is kept.
  void MountAll(const std::filesystem::path& folder);
  // Null unless `MountAll` met a damaged group.
  std::exception_ptr DamagedGroup() const { return _damagedGroup; }
  // Mounts one group, named as its folder, in place of any of that name. A damaged index throws and changes nothing.
  void Mount(const std::filesystem::path& groupFolder);
  // Its assets can no longer be found; pointers to them stay good.
  void Unmount(std::string_view group);

  bool HasGroup(std::string_view group) const { return _groups.contains(group); }
  std::vector<std::string> Groups() const;
  // The baked folder of a group; empty when it is not mounted.
  std::filesystem::path FolderOf(std::string_view group) const;
  // All that a group holds; nothing when it is not mounted.
  std::vector<const Asset*> Locate(std::string_view group) const;

  // The asset of that type and name, in one group or in any; null when there is none.
  template <class T = Asset>
  const T* Find(std::string_view name, std::string_view group = {}) const {
    for (const Asset* asset : Named(name))
      if (group.empty() || asset->Group == group)
        if (const auto* typed = dynamic_cast<const T*>(asset)) return typed;
    return nullptr;
  }

  // Fails for a group that is not mounted or whose files have gone.
  LoadHandle LoadGroup(std::string_view group);
  template <class T = Asset>
  LoadHandle Load(std::string_view address) {
    return LoadOne(Find<T>(address), address);
  }

  // The atlas pages under a claim: those the platform should have ready to draw.
  std::vector<const Texture*> ClaimedPages() const;

 private:
  struct Group;
  struct Claimed;

  static std::unique_ptr<Group> ReadGroup(const std::filesystem::path& folder);
  std::span<const Asset* const> Named(std::string_view name) const;
  LoadHandle LoadOne(const Asset* asset, std::string_view address);
  LoadHandle Claim(std::vector<const Asset*> assets);
  static LoadHandle Failure(std::string error);

  std::vector<std::unique_ptr<Group>> _everMounted;
  std::map<std::string, const Group*, std::less<>> _groups;
  std::map<std::string, std::vector<const Asset*>, std::less<>> _byName;
  std::vector<Claimed> _claims;
  std::exception_ptr _damagedGroup;
};

}  // namespace bw
