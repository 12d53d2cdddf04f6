// How much memory the process holds.
#pragma once

namespace bw::drive {

// What is resident now, as the system counts it, in MiB. Unlike the peak, it shows memory that is held and never given
// back, and memory that is given back.
double ResidentMegabytes();

}  // namespace bw::drive
