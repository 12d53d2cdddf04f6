// The game holds content from outside (a soft update) to these same rules before it takes it.
#include "check/content.h"
#include "net/soft_update/content_check.h"

namespace bw::check {
namespace {

const bool Registered = Core::RegisterContentRules(&FindProblems);

}  // namespace
}  // namespace bw::check
