/*
 * Load splits the user id into bytes keyed by slot and fills the dropdowns from the active tests.
 * Picking a branch or entering a slot value changes that map, never the id it came from, and
 * redraws the row of bytes. EditedUserId puts the map back together as an id.
 */
#include "devtools/cheats/ab_test_inspector.h"

#include <charconv>

#include "engine/core/strings.h"

namespace bw::Core {
namespace {

constexpr int SlotCount = 16, LargestByte = 255;
// Indexes of the bytes that a dash follows: bytes 0 to 3 make the first eight digits, and 10 to 15
// the last twelve.
constexpr std::array SlotsBeforeADash{3, 5, 7, 9};

// Nothing for an id that is not hexadecimal.
std::map<int, int> ReadSlots(const std::string& userId) {
  // Dashes go first, so that pairs line up: "0a-ff" gives slot 0 the value 10 and slot 1 the value
  // 255.
  const std::string digits = ReplaceAll(userId, "-", "");
  if (digits.size() % 2 != 0) return {};
  std::map<int, int> slots;
  for (int slot = 0; slot < std::ssize(digits) / 2; ++slot) {
    const char* pair = digits.data() + 2 * slot;
    // Both digits must be consumed; "1g" stops after one, and the whole id is then refused rather
    // than half read.
    if (std::from_chars(pair, pair + 2, slots[slot], 16).ptr != pair + 2) return {};
  }
  return slots;
}

}  // namespace

ABTestInspector::ABTestInspector(Parts parts) : _parts(std::move(parts)) {
  _parts.testsDropdown->Picked.Subscribe(*this, &ABTestInspector::GroupChanged);
  _parts.branchesDropdown->Picked.Subscribe(*this, &ABTestInspector::BranchChanged);
  _parts.slot->EndedEditing.Subscribe(*this, &ABTestInspector::AbTestSlotEndEdit);
  _parts.slotValue->EndedEditing.Subscribe(*this, &ABTestInspector::AbTestSlotValueEndEdit);
}

void ABTestInspector::Load(const std::string& userId, const Ptr<ABTestModel>& model) {
  _abTestValueBySlots = ReadSlots(userId);
  ShowSlots();

  // A null model leaves the tests of an earlier Load in place.
  if (model) _activeTests = model->activeTests;
  std::vector<std::string> groups;
  for (const ABTestGroupModel& test : _activeTests) groups.push_back(Format("Group: {0}", test.slot));
  if (groups.empty()) groups = {"No Active Tests"};
  _parts.testsDropdown->SetOptions(std::move(groups));
  GroupChanged(0);
}

std::string ABTestInspector::EditedUserId() const {
  std::string id;
  for (const auto& [slot, value] : _abTestValueBySlots) {
    // Two digits with a leading zero, so 10 becomes "0a" and the length holds. The map's order is
    // the order of the bytes.
    id += fmt::format("{:02x}{}", value, std::ranges::count(SlotsBeforeADash, slot) > 0 ? "-" : "");
  }
  return id;
}

void ABTestInspector::GroupChanged(int index) {
  // The "No Active Tests" entry has no test behind it.
  if (_activeTests.empty()) return;
  const ABTestGroupModel& test = _activeTests.at(index);
  std::vector<std::string> branches{"main"};
  std::ranges::copy(test.branches, std::back_inserter(branches));
  _parts.branchesDropdown->SetOptions(branches);
  _parts.abConfigs->SetText(Join(test.configs, " ") + " ");

  if (const auto slot = _abTestValueBySlots.find(test.slot); slot != _abTestValueBySlots.end()) {
    // With "main" and two more branches, a byte of 200 gives 200 % 3 = 2, the last of them.
    _parts.branchesDropdown->SetValue(slot->second % static_cast<int>(branches.size()));
  }
}

void ABTestInspector::BranchChanged(int branch) {
  const auto slot = _abTestValueBySlots.find(_activeTests.at(_parts.testsDropdown->Value()).slot);
  // The index itself serves as the byte: being below the number of branches, it survives the
  // modulo in GroupChanged and selects the same branch again.
  if (slot != _abTestValueBySlots.end()) slot->second = branch;
  ShowSlots();
}

void ABTestInspector::AbTestSlotEndEdit(const std::string& text) {
  // Text that is no number, or lies outside 0 to 15, keeps the slot chosen before.
  if (const auto slot = ParseNumber<int>(text); slot && *slot >= 0 && *slot < SlotCount) _currentSlot = *slot;
}

void ABTestInspector::AbTestSlotValueEndEdit(const std::string& text) {
  const auto value = ParseNumber<int>(text);
  if (value && *value >= 0 && *value <= LargestByte) _abTestValueBySlots[_currentSlot] = *value;
  // Redraws after a refused value too.
  ShowSlots();
}

void ABTestInspector::ShowSlots() {
  std::vector<std::string> values;
  for (const auto& [slot, value] : _abTestValueBySlots) values.push_back(std::to_string(value));
  _parts.abTestUserId->SetText(Join(values, " "));
}

ABTestInspector& BuildABTestInspector(ui::Builder column) {
  using namespace DevWidgets;
  const auto tests = Line(column);
  const auto configs = column.Label("", Note).Named("Configs");
  const auto slots = column.Label("", Note).Named("Slots");
  const auto edit = Line(column);
  // The widgets exist before the component, whose constructor subscribes to them.
  return column.Add<ABTestInspector>(ABTestInspector::Parts{.testsDropdown = Picker(tests, "Test").Grow(),
                                                            .branchesDropdown = Picker(tests, "Branch").Grow(),
                                                            .abConfigs = configs,
                                                            .abTestUserId = slots,
                                                            .slot = Entry(edit, "Slot").Grow(),
                                                            .slotValue = Entry(edit, "Slot value").Grow()});
}

}  // namespace bw::Core
