/*
 * Converts an instant between milliseconds since 1970 and JSON text. Reading takes up to nine
 * decimals on the seconds and an optional Z, and means UTC with or without it; writing puts out
 * three decimals and the Z.
 */
#include "economy/offers/date_time.h"

#include <chrono>
#include <cmath>
#include <regex>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/json/json.h"

namespace bw {

using namespace std::chrono;

void JsonConverter<Game::DateTime>::Read(const JsonIn& in, Game::DateTime& value) {
  static const std::regex pattern(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d(?:\.\d{1,9})?)Z?)");
  const std::string text = in.String();
  std::smatch parts;
  if (!std::regex_match(text, parts, pattern)) in.Fail("expected a date and time");

  const auto number = [&](int part) { return std::stoi(parts[part]); };
  const year_month_day date(year(number(1)), month(number(2)), day(number(3)));
  if (!date.ok()) in.Fail("there is no such day");
  // Rounds to the nearest millisecond: 26.5896 becomes 26590, and 59.9996 becomes 60000, which
  // carries into the next minute.
  const milliseconds intoMinute(std::llround(*ParseNumber<double>(parts.str(6)) * 1000));
  const auto instant = sys_days(date) + hours(number(4)) + minutes(number(5)) + intoMinute;
  value.UnixMilliseconds = instant.time_since_epoch().count();
}

void JsonConverter<Game::DateTime>::Write(JsonWriter& out, const Game::DateTime& value) {
  const sys_time<milliseconds> instant{milliseconds(value.UnixMilliseconds)};
  // Rounding down, not towards zero, keeps the time of day from going negative before 1970: -1
  // gives 1969-12-31 at 23:59:59.999.
  const sys_days midnight = floor<days>(instant);
  const year_month_day date(midnight);
  const hh_mm_ss time(instant - midnight);
  out.String(Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}.{6:D3}Z", static_cast<int>(date.year()),
                    static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                    time.minutes().count(), time.seconds().count(), time.subseconds().count()));
}

}  // namespace bw
