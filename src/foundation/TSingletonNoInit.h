#pragma once
#include "foundation/RegisteredSingleton.h"

namespace foundation {

// The newest registered object, or none: Instance() never creates.
template <typename T>
class TSingletonNoInit : public detail::RegisteredSingleton<T, true, false> {};

}  // namespace foundation
