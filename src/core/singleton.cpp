#include "core/singleton.h"

#include "platform/type_registry.h"

namespace game {

void SingletonBase::DescribeFields(engine::Fields<SingletonBase>& f) { f.Add("dontDestroyOnLoad", &SingletonBase::dontDestroyOnLoad); }

namespace {
[[maybe_unused]] const bool registered = engine::RegisterComponent<SingletonBase>("SingletonBase");
}

}  // namespace game
