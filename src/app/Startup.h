#pragma once
#include <memory>
#include <optional>
#include <string>

namespace platform {
class INotificationPoster;
}

namespace app {

struct StartupOptions {
  std::string dataDir;       // empty: the user's data folder
  std::string resourceDir;   // empty: next to the executable, else the working folder
  std::string logFile;       // empty: standard error
  std::optional<std::string> timeUrl;  // unset: the built-in time source; empty: none
  std::string remoteConfig;  // empty: remote-config.json in the data folder
  std::string adsConfig;     // empty: ads-config.json in the data folder
  std::string remoteConfigUrl;  // empty: no remote configuration is fetched
  std::string storeUrl;         // empty: the App Store page of the game
  std::string stateDir;      // empty: the data folder when one was given, else the user's state folder
  std::string settingsFile;  // empty: settings.json in the data folder when one was given, else
                             // in the user's config folder
};

// Installs every platform service the game needs for this process: the save store in the data
// folder, the resources, the clock, randomness and logging. Returns an empty text when the game
// may start, else the reason it must not (printed for the player).
std::string InstallServices(const StartupOptions& options);

// What the player must be told about the save once the game shows itself (a damaged save that
// was replaced by a backup or a new game); empty when nothing happened.
const std::string& StartupNotice();

// Both notification services, showing through `poster` (the desktop's server in the window).
void InstallNotifications(std::shared_ptr<platform::INotificationPoster> poster);

// The simulated advert networks, with the installation's ads settings file (ids and keys of
// the networks, and how the simulation behaves). No file is no settings; a file that cannot be
// used is named in one log line and every setting keeps its default.
void InstallAdNetworks(const std::string& settingsFile);

// The user's data folder for the game ($XDG_DATA_HOME or ~/.local/share, then "tindlers").
std::string DefaultDataDir();
// Where the game keeps what is not the save: its events file ($XDG_STATE_HOME or
// ~/.local/state, then "tindlers").
std::string DefaultStateDir();
// The player's own settings ($XDG_CONFIG_HOME or ~/.config, then "tindlers/settings.json").
std::string DefaultSettingsFile();

}  // namespace app
