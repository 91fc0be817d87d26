/*
 * Turns a C++ type into readable text by demangling its typeid name, falling back to the raw name
 * on failure.
 */
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace platform {

// "board::CatObjectGroup" for the full name, "CatObjectGroup" for the short one.
template <typename T>
std::string TypeFullName() {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the pointer must be released with free,
  // not delete.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                           std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(typeid(T).name());
}

template <typename T>
std::string TypeShortName() {
  std::string full = TypeFullName<T>();
  auto pos = full.rfind("::");
  return pos == std::string::npos ? full : full.substr(pos + 2);
}

}  // namespace platform
