#pragma once
#include "foundation/RegisteredSingleton.h"

namespace foundation {

// Registers itself when created; a second object of the type destroys itself. Instance()
// creates one (named after the type's short name) when none is registered.
template <typename T>
class TSingleton : public detail::RegisteredSingleton<T, false, true> {};

}  // namespace foundation
