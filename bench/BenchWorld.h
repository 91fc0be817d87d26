#pragma once
#include <memory>
#include <vector>

#include "platform/Resources.h"

// What the benchmarks that play the real scene stand on, so each measures its own loop and
// not a copy of the set-up.
namespace bench {

// The shipped tables from data/, enciphered as the build does it.
std::shared_ptr<platform::MemoryResources> ShippedTables();

// A fresh world in memory with a top-level player whose `stands` stands all hold pets (levels 1
// to 50, then again from 1, so there is always a merge to make): tables, store, silent audio
// and a fixed clock installed, the tutorial done.
void FullBoardWorld(int stands = 55);

// The value below which the share `p` (0..1) of the samples lie.
double Percentile(std::vector<double> samples, double p);

}  // namespace bench
