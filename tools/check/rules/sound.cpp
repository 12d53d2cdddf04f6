// The volume of each kind of clip.
#include "check/read_file.h"
#include "ui/sound/sound_manager.h"

namespace bw::check {
namespace {

void CheckClipVolumes(Content& content) {
  const auto config = ReadFile<UI::SoundManagerConfig>(content, "SoundManagerConfig");
  content.ExpectUnique("SoundManagerConfig: Clips", config.Clips, &UI::AudioClipConfig::ClipType);
}

const Rows<Rule> SoundRules{{"clip volumes", CheckClipVolumes}};

}  // namespace
}  // namespace bw::check
