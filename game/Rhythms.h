// The game's rhythms, in milliseconds: the main tick's in each of the pet's activities, and the
// other timers'.
#pragma once

namespace game {

inline constexpr int kWalkingMs = 200;
inline constexpr int kHatchingMs = 1000;
// Chosen at "Кормить", so the first frame comes a second after the choice.
inline constexpr int kEatingMs = 1000;
// Asleep by "Спать"; asleep from exhaustion the pet breathes twice as fast.
inline constexpr int kSleepingMs = 1000;
inline constexpr int kExhaustedMs = 500;
inline constexpr int kMedicineMs = 700;
inline constexpr int kVisitMs = 500;
// The target caught: the pet runs four times as fast as it walks.
inline constexpr int kRunningMs = 50;
// Lost a life: it hatches again.
inline constexpr int kRebornMs = kHatchingMs;

inline constexpr int kRobotStepMs = 150;
inline constexpr int kFallMs = 10;     // a falling object's step
inline constexpr int kGameMs = 20000;  // a game of falling objects
inline constexpr int kVitalsMs = 1000; // a little tired, a little hungry

} // namespace game
