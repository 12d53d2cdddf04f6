// One figure with a budget. The rows are in measures/, one file a feature. Each is taken in a fresh process of its own,
// so that what one has loaded or allocated does not show in the next.
#pragma once

#include <string>
#include <vector>

#include "drive/table.h"

namespace bw::bench {

using drive::Rows;

struct Measure {
  std::string Name;
  double (*Take)();
};

// Processor time that this process, or only this thread, has used so far.
double ProcessSeconds();
double ThreadSeconds();

// The sample that `fraction` of the samples do not exceed.
double Percentile(std::vector<double> samples, double fraction);

}  // namespace bw::bench
