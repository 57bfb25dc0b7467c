#pragma once

// The engine's everyday vocabulary, under the short names that the game is written in. It is precompiled.
// Renderers, sound, files and the like have headers of their own and keep their `engine::` prefix.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/base/text.h"
#include "engine/base/value.h"
#include "engine/objects/describe.h"
#include "engine/objects/object.h"
#include "engine/routines/routine.h"
#include "engine/storage/prefs.h"
#include "engine/time/clock.h"
#include "engine/tweens/tweeners.h"

namespace engine {
class BoxCollider;
class Camera;
class Label;
class Sprite;
}  // namespace engine

namespace text = engine::text;
namespace tween = engine::tween;

using engine::Action, engine::CallOnce, engine::Event, engine::Log, engine::OnScopeExit, engine::PerRun;
using engine::BoxCollider, engine::Camera, engine::Label, engine::Renderer, engine::Sprite;
using engine::Callbacks, engine::Ease, engine::Loop, engine::Sequence, engine::Turn, engine::Tween,
    engine::Tweens;
using engine::ClassTable, engine::Component, engine::Describe, engine::Inactive, engine::Keep;
using engine::Clock, engine::DateTime, engine::DayOfWeek, engine::Prefs, engine::TimeSpan;
using engine::Color, engine::kBlack, engine::kWhite, engine::Mat4, engine::Quat, engine::Rect;
using engine::EndOfFrame, engine::NextFrame, engine::RealSeconds, engine::Routine, engine::RoutineHandle,
    engine::Seconds;
using engine::Object, engine::Receiver, engine::Transform;
using engine::Random, engine::Ref, engine::Tracked, engine::Value;
using engine::Vec2, engine::Vec3, engine::Vec4;
