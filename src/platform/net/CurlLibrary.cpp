/*
 * Loads libcurl at run time and shares one copy between its users by counting them. The first Use
 * opens the library, finds its functions and sets it up; the last one to end cleans up and closes
 * it, unless Ended has pinned it. One mutex in the shared State guards the handle, the function
 * table and the counts, and it stays held during a load or unload.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {
namespace {

struct State {
  std::mutex m;
  CurlLibrary lib{};
  void* handle = nullptr;
  void (*global_cleanup)() = nullptr;
  int uses = 0;
  int loads = 0;
  bool pinned = false;
};

State& Shared() {
  static State s;
  return s;
}

// dlsym gives an untyped address and F comes from the variable passed in, so the signature
// declared there must match the library's function.
template <typename F>
bool Find(void* handle, const char* name, F* out) {
  *out = reinterpret_cast<F>(dlsym(handle, name));
  return *out != nullptr;
}

// Loads and sets the library up; the state's lock is held.
bool Load(State& s, std::string* why) {
  auto fail = [&](const std::string& what) {
    if (why) *why = what;
    return false;
  };
  // The name the runtime package installs (the development link is not there for a player).
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* e = dlerror();
    return fail(std::string("libcurl cannot be loaded: ") + (e ? e : "not found"));
  }
  CurlLibrary c{};
  CURLcode (*global_init)(long) = nullptr;
  void (*global_cleanup)() = nullptr;
  bool found =
      Find(handle, "curl_easy_init", &c.easy_init) && Find(handle, "curl_easy_cleanup", &c.easy_cleanup) &&
      Find(handle, "curl_easy_setopt", &c.easy_setopt) && Find(handle, "curl_easy_getinfo", &c.easy_getinfo) &&
      Find(handle, "curl_easy_perform", &c.easy_perform) && Find(handle, "curl_easy_strerror", &c.easy_strerror) &&
      Find(handle, "curl_slist_append", &c.slist_append) && Find(handle, "curl_slist_free_all", &c.slist_free_all) &&
      Find(handle, "curl_global_init", &global_init) && Find(handle, "curl_global_cleanup", &global_cleanup);
  if (!found) {
    dlclose(handle);
    return fail("libcurl lacks a function the game calls");
  }
  if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    dlclose(handle);
    return fail("libcurl could not be set up");
  }
  // The shared state changes only from here on, after the steps that can fail, so a failed load
  // leaves no handle and the next Use tries again.
  s.lib = c;
  s.handle = handle;
  s.global_cleanup = global_cleanup;
  ++s.loads;
  return true;
}

}  // namespace

CurlLibrary::Use::Use(std::string* why) {
  State& s = Shared();
  std::lock_guard<std::mutex> lock(s.m);
  // On failure lib_ stays null and the count is not raised, which is why the destructor returns
  // early for an empty Use.
  if (!s.handle && !Load(s, why)) return;
  ++s.uses;
  lib_ = &s.lib;
}

CurlLibrary::Use::~Use() {
  if (!lib_) return;
  State& s = Shared();
  std::lock_guard<std::mutex> lock(s.m);
  // A pinned library keeps its handle at zero uses, so a later Use finds it and skips Load.
  if (--s.uses > 0 || s.pinned) return;
  // This function is code inside the library, so it has to run before dlclose.
  s.global_cleanup();
  dlclose(s.handle);
  s.handle = nullptr;
  s.lib = {};
}

void CurlLibrary::Use::Ended(CURLcode rc) {
  if (!lib_ || (rc != CURLE_OPERATION_TIMEDOUT && rc != CURLE_ABORTED_BY_CALLBACK)) return;
  State& s = Shared();
  std::lock_guard<std::mutex> lock(s.m);
  s.pinned = true;
}

bool CurlLibrary::Loaded() {
  State& s = Shared();
  std::lock_guard<std::mutex> lock(s.m);
  return s.handle != nullptr;
}

int CurlLibrary::Loads() {
  State& s = Shared();
  std::lock_guard<std::mutex> lock(s.m);
  return s.loads;
}

}  // namespace platform
