#pragma once

// Everything of the engine that game code commonly needs.

#include "engine/Standard.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Singleton.h"
#include "engine/tween/Tween.h"
