// What the debug console shows: buttons and numbers, each under a category.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/enum.h"

namespace bw::Core {

// The console orders them by name, and leaves the number off.
BW_ENUM(Categories, _00_Temp, _01_System, _02_Resources, _03_Hero, _04_Gameplay, _05_Stats, _06_AdditionalStats,
        _07_Rage, _08_VacantSkills, _09_ActiveSkills, _10_Default, _11_Equip, _12_Ad, _13_Offers);

// The range counts only when both of its ends are given.
struct NumberLimits {
  std::optional<float> min, max, increment;
};

struct NumberOption {
  // Brings the number into the range, and then into what its type can hold.
  void Assign(double value) const;

  bool IsWhole = false;
  std::function<double()> Get;
  // Empty for one that is only shown.
  std::function<void(double)> Set;
  NumberLimits Limits;
};

// A button, unless it has a number.
struct Option {
  std::string Name, Category;
  int Sort = 0;
  std::function<void()> Method;
  std::optional<NumberOption> Number;
};

struct OptionContainer {
  std::vector<Option> Options;
};

inline void AddMethodOption(OptionContainer& container, std::string name, std::function<void()> method,
                            Categories category, int sort = 0) {
  container.Options.push_back({std::move(name), EnumName(category), sort, std::move(method)});
}

template <class T>
void AddValueOption(OptionContainer& container, std::string name, std::function<T()> getter,
                    std::function<void(T)> setter, Categories category, NumberLimits limits = {}, int sort = 0) {
  NumberOption number{.IsWhole = std::is_integral_v<T>, .Get = std::move(getter), .Limits = limits};
  if (setter) number.Set = [setter](double value) { setter(static_cast<T>(value)); };
  container.Options.push_back({std::move(name), EnumName(category), sort, {}, std::move(number)});
}

}  // namespace bw::Core
