/*
 * Stamps SaveTime at construction and leaves the other members at their defaults.
 */
#include "state/CloudData.h"

#include "platform/Services.h"

namespace state {

CloudData::CloudData() : SaveTime(platform::Services::Clock().UtcNow()) {}

}  // namespace state
