// Tidying of the game's folder that the game does on its way: ranking the copies that it sets aside and dropping one,
// and removing the updates and the languages of an older version, a cached pack and the analytics database's
// shared-memory index. None of it is needed to play, so a step that fails is logged once, as a warning that names the
// step, and the game goes on without it.
#pragma once

#include <functional>
#include <string_view>

namespace bw {

// Runs `work` as `Guarded` does, and answers whether it ended well; what it throws is told as a warning that names the
// step rather than as an exception, for housekeeping that fails is no fault of the game.
bool Housekeep(std::string_view step, const std::function<void()>& work);

}  // namespace bw
