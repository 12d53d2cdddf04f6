// Shows the bytes of the user id that decide the player's test branches, and edits a copy of them.
#pragma once

#include <map>

#include "devtools/console/dev_widgets.h"
#include "engine/ui/text_field.h"
#include "state/config/ab_test_controller.h"

namespace bw::Core {

class ABTestInspector final : public Component {
 public:
  struct Parts {
    Ref<Dropdown> testsDropdown, branchesDropdown;
    Ref<ui::Label> abConfigs, abTestUserId;
    Ref<ui::TextField> slot, slotValue;
  };
  explicit ABTestInspector(Parts parts);

  void Load(const std::string& userId, const Ptr<ABTestModel>& model);
  // In lower case, as 8-4-4-4-12 digits.
  std::string EditedUserId() const;

 private:
  void GroupChanged(int index);
  void BranchChanged(int branch);
  void AbTestSlotEndEdit(const std::string& text);
  void AbTestSlotValueEndEdit(const std::string& text);
  void ShowSlots();

  Parts _parts;
  std::vector<ABTestGroupModel> _activeTests;
  std::map<int, int> _abTestValueBySlots;
  int _currentSlot = 0;
};

// Adds its rows to a column.
ABTestInspector& BuildABTestInspector(ui::Builder column);

}  // namespace bw::Core
