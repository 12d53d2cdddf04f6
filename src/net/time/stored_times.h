// The times of the server's clock that the player record keeps: when each daily refresh last ran, when a chest was
// claimed or an ad watched, which ad day was begun last, when the languages were fetched, since when a time zone has
// been seen. None of them can lie ahead of a trusted clock; one that does came from a clock that was wrong, and would
// hold its refresh back until then, so it is brought back to now.
#pragma once

#include <string>
#include <vector>

#include "net/time/user_time_sync.h"

namespace bw::Core {

struct UserData;

// `now` in milliseconds. Gives the names of the times that were brought back.
std::vector<std::string> BringBackStoredTimes(UserData& user, const UserTimeSync& now);

}  // namespace bw::Core
