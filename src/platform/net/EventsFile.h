#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/AnalyticsTrackers.h"
#include "platform/net/CurlLibrary.h"

namespace platform {

struct EventsFileOptions {
  std::string folder;        // the player's state folder; created when missing
  std::string collectorUrl;  // empty: nothing leaves the machine
  std::uintmax_t rotateBytes = 1024 * 1024;
  // How long an event may wait before it is written (a quit or Flush writes at once).
  int writeEveryMs = 250;
  // Events waiting beyond this many (the disk stalled) are dropped, and that is said once.
  std::size_t maxWaiting = 50'000;
  long postTimeoutMs = 10'000;
};

// The game's own record of what it reports: every event one JSON line in events.jsonl,
// appended on a worker thread so a frame only hands the event over. At 1 MB the file becomes
// events.jsonl.1 (replacing the older one) and a new one starts; when that cannot be done the
// file keeps growing, nothing is lost. The file is the player's alone (mode 0600) and is never
// written through a link, a pipe or a device. With a collector address,
// each batch is also POSTed there as JSON lines, on the same worker; a batch that does not
// arrive is dropped and said once in the log. A folder that cannot be written is said once
// and then ignored: the game plays on without the file.
class EventsFile : public IAnalyticsLog {
 public:
  static constexpr const char* FileName = "events.jsonl";

  explicit EventsFile(EventsFileOptions options);
  // Writes everything handed over, then stops the worker.
  ~EventsFile() override;
  EventsFile(const EventsFile&) = delete;
  EventsFile& operator=(const EventsFile&) = delete;

  void Append(AnalyticsRecord record) override;
  void Flush() override;

  std::string Path() const;
  bool Writable() const { return writable_; }
  // {"time":"2026-01-01T00:00:00Z","service":"tapjoy","event":"Game","params":{...}}
  static std::string Line(const AnalyticsRecord& record);

 private:
  void Work();
  void Write(const std::vector<std::string>& lines);
  void Post(const std::vector<std::string>& lines);

  EventsFileOptions options_;
  bool writable_ = false;
  bool writeFailureSaid_ = false;
  bool rotateFailureSaid_ = false;
  bool collectorFailing_ = false;
  // Posting goes on for the whole session once a collector is set: the library stays loaded.
  std::unique_ptr<CurlLibrary::Use> curl_;

  std::mutex mutex_;
  std::condition_variable wake_, written_;
  std::vector<AnalyticsRecord> queue_;
  std::uint64_t handedOver_ = 0, done_ = 0, flushTo_ = 0;
  std::uint64_t dropped_ = 0;
  bool dropSaid_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace platform
