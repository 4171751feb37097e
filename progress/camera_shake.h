#pragma once
// "camerashake_TB_One": one short top-to-bottom jolt of the world camera,
// played when a part lands. It moves the camera by offsets that sum to zero,
// so a camera move running at the same time keeps its course.
#include "engine/node.h"

void ShakeCameraOnce(eng::Behaviour* owner);
