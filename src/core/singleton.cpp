/*
 * Holds the part of the single-instance components that does not depend on their type: the
 * description of the shared flag, and the step that acts on it by keeping the whole object across
 * scene loads.
 */
#include "core/singleton.h"

#include "platform/resources/type_registry.h"
#include "platform/runtime.h"

namespace game {

void SingletonBase::ApplyDontDestroyOnLoad() {
  if (dontDestroyOnLoad) engine::Runtime::Current().GetScenes().DontDestroyOnLoad(GetGameObject());
}

void SingletonBase::DescribeFields(engine::Fields<SingletonBase>& f) {
  f.Add("dontDestroyOnLoad", &SingletonBase::dontDestroyOnLoad);
}

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<SingletonBase>("SingletonBase");
}

}  // namespace game
