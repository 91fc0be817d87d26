#pragma once
#include <curl/curl.h>

#include <string>

namespace platform {

// libcurl, loaded the first time a request is made rather than with the program: most starts
// make none before the first frame, and the library with what it pulls in (TLS, compression,
// name lookups) is a good part of what a start would load. The functions the game calls, by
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

  // The library, loaded and set up once for the process (from any thread); null, with why,
  // when it is not installed.
  static const CurlLibrary* Get(std::string* why = nullptr);
  // Whether this process has loaded it (for the start-up's own checks).
  static bool Loaded();
};

}  // namespace platform
