#pragma once
#include "foundation/RegisteredSingleton.h"

namespace foundation {

// The newest registered object, or none: Instance() never creates. Base is the kind of
// component it is (default: a plain component); its creation and destruction hooks are
// SingletonAwake and SingletonDestroy.
template <typename T, typename Base = platform::Component>
class TSingletonNoInit : public detail::RegisteredSingleton<T, true, false, Base> {};

}  // namespace foundation
