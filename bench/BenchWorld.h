#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Resources.h"

// What the benchmarks that play the real scene stand on, so each measures its own loop and
// not a copy of the set-up.
namespace bench {

// The shipped tables from data/, enciphered as the build does it (read once, then shared).
std::shared_ptr<platform::MemoryResources> ShippedTables();

// A fresh world in memory: tables, store, silent audio and a fixed clock installed, the tutorial
// done, a player of `level` who has met pets up to `bestPet`, one pet of each of `pets` on the
// stands.
void World(int level, int bestPet, const std::vector<int>& pets);

// A top-level player whose `stands` stands all hold pets (levels 1 to 50, then again from 1, so
// there is always a merge to make).
void FullBoardWorld(int stands = 55);

// The world's save moved into a SQLite save in `dir` (made when missing), the store the game
// plays on: every write committed as it is made. Empty when it opened, else why not.
std::string OnSqliteSave(const std::string& dir);

// The value below which the share `p` (0..1) of the samples lie.
double Percentile(std::vector<double> samples, double p);
// Their mean (0 for none).
double Mean(const std::vector<double>& samples);

}  // namespace bench
