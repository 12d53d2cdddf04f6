// Plays the commands of docs/tools.md, one a line, as they arrive. The first that fails throws a Failure naming its
// line.
#pragma once

#include <iosfwd>

namespace bw::drive {

class Driver;

void RunScript(Driver& game, std::istream& script, std::ostream& out);

}  // namespace bw::drive
