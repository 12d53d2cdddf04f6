// Tidying of the game's folder that a start does on its way: ranking and dropping set-aside copies, removing old logs,
// updates and leftovers. None of it is needed to play, so a step that fails is logged once, as a warning that names
// the step, and the game goes on without it.
#pragma once

#include <functional>
#include <string_view>

namespace bw {

// Runs `work`, and answers whether it ended well. What it throws is logged as a warning and goes no further.
bool Housekeep(std::string_view step, const std::function<void()>& work);

}  // namespace bw
