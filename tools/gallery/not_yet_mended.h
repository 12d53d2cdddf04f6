// The faults of what floats over the gallery's scenes that are known and not yet mended, kept one a line in a file of
// the repository. A listed fault that still falls is told and passes; a listed one that no longer falls fails until its
// line is taken out, so the list only shrinks; any other fails as it always did.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gallery/scene.h"

namespace bw::gallery {

// One scene as judged: in a shape of screen and a language.
struct Judging {
  std::string_view Scene;
  Shape Shape;
  std::string_view Language;
};

// How a fault of a judging stands in the list: "scene at W x H in Language: fault", with no distances and none of the
// words of what it hides, so that the line stays as it is while the fault does.
std::string ListLine(const Judging& judging, std::string_view fault);

// The lines of such a file, in its order; nothing for a file that is not there. Empty lines and those starting with
// '#' say nothing.
std::vector<std::string> ReadList(const std::filesystem::path& file);

// The repository's own list, read once.
const std::vector<std::string>& FaultsNotYetMended();
std::filesystem::path FaultsNotYetMendedFile();

struct Verdict {
  // Each fails: the faults that the list does not name, and for each listed fault of this judging that no longer
  // falls, a line asking to take it out.
  std::vector<std::string> Faults;
  // Listed, and still falling: told, and not failed.
  std::vector<std::string> NotYetMended;
};

// The faults found in one judging, weighed against a list; only the list's lines of that judging count.
Verdict Weigh(const Judging& judging, const std::vector<std::string>& faults, const std::vector<std::string>& list);

// The faults of what floats over the scene as it stands now, weighed against the repository's list: every test of the
// gallery, its `--judge` and so the soak's sweep judge through this.
Verdict JudgeFloating(const Scene& scene, const Driver& game, Shape shape, std::string_view language);

}  // namespace bw::gallery
