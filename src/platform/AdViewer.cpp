/*
 * Maps the advert enums to fixed words and reads an outcome's word back. The parser compares
 * against the naming function's own output, so the two directions cannot drift apart.
 */
#include "platform/AdNetworkControl.h"
#include "platform/AdViewer.h"

namespace platform {

const char* AdFormatName(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded" : "interstitial"; }

const char* AdViewEndName(AdViewEnd end) {
  switch (end) {
    case AdViewEnd::Completed: return "completed";
    case AdViewEnd::ClosedEarly: return "closed early";
    case AdViewEnd::LeftApp: return "left the app";
  }
  return "?";
}

const char* AdPlayOutcomeName(AdPlayOutcome outcome) {
  switch (outcome) {
    case AdPlayOutcome::Finished: return "finished";
    case AdPlayOutcome::Skipped: return "skipped";
    case AdPlayOutcome::Failed: return "failed";
    case AdPlayOutcome::LeaveApp: return "leave";
  }
  return "?";
}

std::optional<AdPlayOutcome> ParseAdPlayOutcome(const std::string& text) {
  // Matching is exact: "Skipped" with a capital finds nothing. A new outcome must join this list
  // as well as the switch above, or its word will not parse.
  for (auto o : {AdPlayOutcome::Finished, AdPlayOutcome::Skipped, AdPlayOutcome::Failed, AdPlayOutcome::LeaveApp})
    if (text == AdPlayOutcomeName(o)) return o;
  return std::nullopt;
}

}  // namespace platform
