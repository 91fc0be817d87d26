/*
 * Answers a folder request with the value `next` held at the call, through the service loop.
 */
#include "platform/sim/SimFolderPicker.h"

#include "platform/ServiceLoop.h"

namespace platform {

void SimFolderPicker::Pick(const std::string&, std::function<void(FolderChoice)> done) {
  ++asked;
  FolderChoice answer = next;
  ServiceLoop::Post([done = std::move(done), answer] {
    if (done) done(answer);
  });
}

}  // namespace platform
