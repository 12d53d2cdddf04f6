// An amount of one currency: a balance in the wallet, and the shape of every price in the configuration.
#pragma once

#include <cstdint>

#include "engine/events/event.h"
#include "engine/json/record.h"

namespace bw::Core {

struct CurrencyData {
  // `Hard` is gold.
  BW_NESTED_ENUM(Types, Hard = 1, Runes, Gems, Scrolls, SilverKeys, GoldKeys, Energy, Stars);

  CurrencyData() = default;
  explicit CurrencyData(int gold) : CurrencyData(Types::Hard, gold) {}
  CurrencyData(Types currency, int64_t value) : type(currency), _value(value) {}

  int64_t Value() const { return _value; }
  void SetValue(int64_t value) { MoneyAmountChanged(std::exchange(_value, value), value); }

  Types type{};
  // Old and new amount, on every assignment.
  Event<int64_t, int64_t> MoneyAmountChanged;

  BW_RECORD(type, Key("Value", _value));

 private:
  int64_t _value = 0;
};

}  // namespace bw::Core
