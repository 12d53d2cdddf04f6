/*
 * Renders the records as form text, "name=value" pairs joined by "&". Each GetPostData names the
 * classes whose fields it wants, FormText visits them in that order and adds the header, and
 * AppendFields pairs a class's list of names with its values through Describe.
 */
#include "services/analytics/statistic_events.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/strings.h"
#include "services/analytics/statistic_utils.h"

namespace bw::Core {

namespace {

constexpr std::size_t UsualTextSize = 1280;

void AppendValue(std::string& text, auto number) { fmt::format_to(std::back_inserter(text), "{}", number); }

// Only the three characters that would change the meaning of the form are escaped.
void AppendValue(std::string& text, const std::string& value) {
  // One pass over the bytes, so the "%" of an escape is not escaped again: "5%&+" becomes
  // "5%25%26%2B".
  for (const char c : value) {
    switch (c) {
      case '%': text += "%25"; break;
      case '&': text += "%26"; break;
      case '+': text += "%2B"; break;
      default: text += c;
    }
  }
}

template <class Fields>
void AppendFields(std::string& text, const Fields& fields) {
  auto append = [&](std::string_view nameList, const auto&... values) {
    // Split once for each field class and kept, so Describe must pass the same list on every call,
    // and the list's text must outlive these views. Names and values are matched by position
    // alone.
    static const std::vector<std::string_view> names = Split(nameList, ',');
    auto name = names.begin();
    ((text.append(text.empty() ? "" : "&").append(Trim(*name++)).append("="), AppendValue(text, values)), ...);
  };
  const_cast<Fields&>(fields).Describe(append);  // one member list serves readers and writers, so it is not const
}

// The fields that each of the named classes declares, and then the header.
template <class... Fields>
std::string FormText(const auto& record) {
  std::string text;
  text.reserve(UsualTextSize);
  (AppendFields<Fields>(text, record), ...);
  AppendFields<FirstCommonFields>(text, record);
  return text;
}

}  // namespace

std::string StatisticEventActions::GetPostData() const {
  return FormText<StatisticEventActions, ActionCommonFields>(*this);
}
std::string StatisticEventEnter::GetPostData() const { return FormText<StatisticEventEnter>(*this); }
std::string StatisticEventError::GetPostData() const { return FormText<StatisticEventError>(*this); }
std::string StatisticEventLoading::GetPostData() const { return FormText<StatisticEventLoading>(*this); }
std::string StatisticEventOnline::GetPostData() const { return FormText<StatisticEventOnline>(*this); }
std::string StatisticEventRealPurchase::GetPostData() const { return FormText<StatisticEventRealPurchase>(*this); }
std::string StatisticEventInstall::GetPostData() const { return FormText<>(*this); }

std::string StatisticEventCapabilities::GetPostData() const {
  std::string text = FormText<DeviceFields, FeatureFields, StatisticEventCapabilities>(*this);
  // The cleaning runs over the joined text, names and separators included, not value by value.
  std::erase(text, '#');
  return StatisticUtils::RemovePunctuationBeforeSlashes(StatisticUtils::ConvertStringToValidString(std::move(text)));
}

}  // namespace bw::Core
