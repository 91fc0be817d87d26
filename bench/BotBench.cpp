// tindlers-bot playing a month of four 15-minute sessions a day (30 hours of play on the real
// game scene, the clock jumping between sessions): the wall-clock time it takes as a fraction
// of the minute it may take (counter month_budget_fraction, goal below 1), and the play it
// gets through per wall-clock second (counter play_seconds_per_wall_second).
#ifdef TINDLERS_HAS_BOT
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bot/Bot.h"
#include "platform/Services.h"

namespace {

constexpr double kBudgetSeconds = 60;

void BM_BotMonthOfSessions(benchmark::State& state) {
  const std::string why = bot::Bot::InstallServices(TINDLERS_BINARY_DIR);
  if (!why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  bot::Bot::Options options;
  bot::SessionPlan::Parse("30", "4x15m", &options.plan);
  double spent = 0;
  for (auto _ : state) {
    bot::Bot player(options);
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    if (!player.Run(nullptr, nullptr, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["best_pet"] = player.Samples().back().bestPet;
  }
  state.counters["month_budget_fraction"] = spent / kBudgetSeconds;
  state.counters["play_seconds_per_wall_second"] = spent > 0 ? options.plan.PlaySeconds() / spent : 0;
  platform::ProcessState::ResetAll();
}
BENCHMARK(BM_BotMonthOfSessions)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
#endif
