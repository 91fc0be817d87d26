#include "rewards/PopupBreadMaker.h"

#include "platform/Services.h"

namespace rewards {

// Until the bread maker is built nothing has ever been collected: "now" keeps its marker off.
platform::DateTime PopupBreadMaker::CollectTime() { return platform::Services::Clock().UtcNow(); }

void PopupBreadMaker::SetCollected(bool collected) {
  platform::Services::Store().SetInt("Collected", collected ? 1 : 0);
}

}  // namespace rewards
