#pragma once
#include <curl/curl.h>

#include <string>

namespace platform {

// libcurl, loaded while a transfer needs it rather than with the program. Most starts make
// one or two requests (the trusted time, the operators' values) and then none for a long
// while, and the library with what it pulls in (TLS, Kerberos, LDAP, compression, name
// lookups) is some four megabytes of the game's memory: it is set up when the first Use is
// taken and cleaned up and unloaded when the last one ends. The functions the game calls, by
// their libcurl names without the curl_ prefix.
struct CurlLibrary {
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL*);
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  CURLcode (*easy_perform)(CURL*);
  const char* (*easy_strerror)(CURLcode);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);

  // The library kept loaded for as long as the Use lives (from any thread; Uses may overlap).
  // Empty, with why, when it is not installed.
  class Use {
   public:
    explicit Use(std::string* why = nullptr);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    explicit operator bool() const { return lib_ != nullptr; }
    const CurlLibrary* operator->() const { return lib_; }

    // A transfer that ended with `rc` may leave a name lookup running on a thread of the
    // library's own (one cut short by a timeout or by the game is detached, not waited for):
    // the library then stays loaded for the rest of the process, since unloading it would
    // pull the code from under that thread.
    void Ended(CURLcode rc);

   private:
    const CurlLibrary* lib_ = nullptr;
  };

  // Whether the library is loaded at this moment.
  static bool Loaded();
  // How many times it has been loaded since the program started.
  static int Loads();
};

}  // namespace platform
