/*
 * Fills a DeviceFacts from the kernel's files, uname, SDL and OpenGL. A source that gives no
 * answer leaves an empty text, a zero, English or the field's own default. The OpenGL context must
 * be current before the call, as the graphics fields are read from it.
 */
#include "platform/desktop/device_facts.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/strings.h"

namespace bw {
namespace {

constexpr std::pair<std::string_view, const char*> Languages[] = {
    {"de", "German"},   {"en", "English"},   {"es", "Spanish"}, {"fr", "French"},     {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"},    {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},
    {"tr", "Turkish"},  {"uk", "Ukrainian"}, {"zh", "Chinese"},
};

// The rest of the first line that begins with `key`, after any colon.
std::string ReadEntry(const char* file, std::string_view key = {}) {
  // A file that cannot be opened yields no lines, and so an empty result. For the key "cpu MHz",
  // the line "cpu MHz : 2394.56" gives "2394.56"; without a key the first line is taken whole,
  // colons included.
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(key)) return std::string(Trim(key.empty() ? line : line.substr(line.find(':') + 1)));
  return {};
}

std::string PreferredLanguage() {
  // SDL returns one block, ended by an entry without a language, so a single SDL_free releases it
  // all. The user's order decides: with "nl" before "de" the result is German, as "nl" is not in
  // the table.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale)
    for (const auto& [code, name] : Languages)
      if (code == locale->language) return name;
  return "English";
}

void ReadBattery(DeviceFacts& facts) {
  // Stays at -1 when SDL knows no charge, and the level then keeps its default. A charge of 42
  // becomes 0.42.
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  if (percent >= 0) facts.BatteryLevel = static_cast<float>(percent) / 100;
  if (state == SDL_POWERSTATE_ON_BATTERY) facts.BatteryStatus = "Discharging";
  if (state == SDL_POWERSTATE_CHARGING) facts.BatteryStatus = "Charging";
  if (state == SDL_POWERSTATE_CHARGED) facts.BatteryStatus = "Full";
}

void ReadGraphics(DeviceFacts& facts) {
  // The functions are looked up at run time through SDL; if either is missing, all graphics fields
  // keep their defaults.
  const auto getString = reinterpret_cast<const char* (*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
  const auto getInteger = reinterpret_cast<void (*)(GLenum, GLint*)>(SDL_GL_GetProcAddress("glGetIntegerv"));
  if (!getString || !getInteger) return;
  const auto text = [&](GLenum name) { return getString(name) ? getString(name) : ""; };
  facts.GraphicsType = "OpenGL";
  facts.GraphicsName = text(GL_RENDERER);
  facts.GraphicsVendor = text(GL_VENDOR);
  facts.GraphicsVersion = text(GL_VERSION);
  getInteger(GL_MAX_TEXTURE_SIZE, &facts.MaxTextureSize);
}

}  // namespace

DeviceFacts ReadDeviceFacts() {
  utsname system{};
  uname(&system);
  // Each cpuinfo entry comes from the first processor listed. The megahertz lose their fraction,
  // 2394.56 becoming 2394, and are 0 if unreadable.
  DeviceFacts facts{
      .Name = system.nodename,
      .Model = ReadEntry("/sys/class/dmi/id/product_name"),
      .OperatingSystem = std::string(system.sysname) + " " + system.release,
      .Language = PreferredLanguage(),
      .ProcessorType = ReadEntry("/proc/cpuinfo", "model name"),
      .ProcessorCount = SDL_GetCPUCount(),
      .ProcessorMegahertz = static_cast<int>(ParseNumber<double>(ReadEntry("/proc/cpuinfo", "cpu MHz")).value_or(0)),
      .MemoryMegabytes = SDL_GetSystemRAM(),
  };
  ReadBattery(facts);
  ReadGraphics(facts);
  return facts;
}

}  // namespace bw
