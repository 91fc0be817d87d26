#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace platform {
namespace {

struct State {
  CurlLibrary lib{};
  bool ok = false;
  std::string why;
};

std::atomic<bool> loaded{false};

template <typename F>
bool Find(void* handle, const char* name, F* out) {
  *out = reinterpret_cast<F>(dlsym(handle, name));
  return *out != nullptr;
}

State& Load() {
  static State l = [] {
    State r;
    // The name the runtime package installs (the development link is not there for a player).
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* e = dlerror();
      r.why = std::string("libcurl cannot be loaded: ") + (e ? e : "not found");
      return r;
    }
    CurlLibrary& c = r.lib;
    CURLcode (*global_init)(long) = nullptr;
    r.ok = Find(handle, "curl_easy_init", &c.easy_init) && Find(handle, "curl_easy_cleanup", &c.easy_cleanup) &&
           Find(handle, "curl_easy_setopt", &c.easy_setopt) && Find(handle, "curl_easy_getinfo", &c.easy_getinfo) &&
           Find(handle, "curl_easy_perform", &c.easy_perform) && Find(handle, "curl_easy_strerror", &c.easy_strerror) &&
           Find(handle, "curl_slist_append", &c.slist_append) &&
           Find(handle, "curl_slist_free_all", &c.slist_free_all) && Find(handle, "curl_global_init", &global_init);
    if (!r.ok) {
      r.why = "libcurl lacks a function the game calls";
      return r;
    }
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      r.ok = false;
      r.why = "libcurl could not be set up";
    }
    loaded = true;
    return r;  // the library stays loaded for the rest of the process
  }();
  return l;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* why) {
  State& l = Load();
  if (!l.ok && why) *why = l.why;
  return l.ok ? &l.lib : nullptr;
}

bool CurlLibrary::Loaded() { return loaded; }

}  // namespace platform
