#pragma once
#include <string>
#include <vector>

namespace app {

// The driver's "time-server" command: what the trusted time's web server answers at the next
// start, so a script can play the daily reward on chosen days without a network.
//   time-server YYYY-MM-DDTHH:MM:SSZ   it answers with that Date header
//   time-server off                    it cannot be reached (the time stays unsynchronised)
//   time-server real                   the real server again (the --time-url one)
// Every other address still goes to the real network.
bool TimeServerCommand(const std::vector<std::string>& words, std::string* error);

}  // namespace app
