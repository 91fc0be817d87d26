#pragma once
#include "foundation/RegisteredSingleton.h"

namespace foundation {

// As TSingleton, but the newest object wins.
template <typename T>
class TSingletonPhonenix : public detail::RegisteredSingleton<T, true, true> {};

}  // namespace foundation
