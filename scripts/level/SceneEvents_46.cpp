/*
 * Counts live actors of type 1092 down and ends in sayGoal.
 */
#include "scripts/level/SceneEvents_46.h"

namespace dx {

namespace {
constexpr int kPod = 1092;
}  // namespace

void SceneEvents_46::init() {
  countDown(kPod, _Pods, _PodCounter, "PODS: ", [this] { sayGoal(); });
}

}  // namespace dx
