#include "drive/memory.h"

#include <unistd.h>

#include <cstdio>

namespace bw::drive {

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* status = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(status, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(status);
  }
  return static_cast<double>(resident) * static_cast<double>(getpagesize()) / (1024 * 1024);
}

}  // namespace bw::drive
