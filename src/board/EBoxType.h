#pragma once

namespace board {

// What a box holds and how it opens; stored in the saved stand list as its value.
enum class EBoxType { Normal = 0, LowReward = 1, Gift = 2, GoldenGift = 3 };

}  // namespace board
