/*
 * Loads fixture scenes through the scene manager and checks what they build, when a load takes
 * effect and what becomes of the scenes already there. LoadSceneNow acts within the call and
 * returns whether it worked, while LoadScene and LoadSceneAsync queue a request that later calls
 * of Step carry out, so those tests step before they look at the result. The last test builds its
 * own runtime on a copy of the content folder, because it overwrites a scene file.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/scenes/scene.h"
#include "support/game_process.h"
#include "support/runtime_fixture.h"
#include "support/test_components.h"

using test::TestFields;
using ::testing::ElementsAre;

namespace {

class SceneLoadingTest : public test::RuntimeTest {
 protected:
  // Keeps the manager's order, which the tests compare too: a scene added to another has to come
  // after it.
  std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (engine::Scene* scene : Scenes().LoadedScenes()) names.push_back(scene->Name());
    return names;
  }
  // Looks at root objects only and returns the first with that name, so a child is never found
  // here. The result is null when the scene is not loaded or has no such root, and callers assert
  // on it before use.
  engine::GameObject* Find(const std::string& scene, const std::string& name) {
    engine::Scene* s = Scenes().FindLoaded(scene);
    if (!s) return nullptr;
    for (std::size_t i = 0; i < s->RootCount(); ++i)
      if (s->Root(i).Name() == name) return &s->Root(i);
    return nullptr;
  }
};

TEST_F(SceneLoadingTest, ASceneFileSetsEveryKindOfField) {
  ASSERT_TRUE(Scenes().LoadSceneNow(0));
  engine::GameObject* hero = Find("basic", "Hero");
  engine::GameObject* crate = Find("basic", "Crate");
  ASSERT_TRUE(hero && crate);
  EXPECT_EQ(hero->Layer(), 9);
  EXPECT_EQ(crate->Layer(), 8);
  EXPECT_EQ(hero->GetTransform().Position(), glm::vec3(1, 2, 0));
  EXPECT_NEAR(hero->GetTransform().EulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(hero->GetTransform().LocalScale(), glm::vec3(2, 2, 1));

  auto* f = hero->GetComponent<TestFields>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Count, 3);
  EXPECT_FLOAT_EQ(f->Speed, 1.5f);
  EXPECT_EQ(f->Label, "hi");
  EXPECT_EQ(f->Mode, test::TestMode::Fast);
  // The mask has one bit per layer: layers 8 and 10 give 256 + 1024 = 1280.
  EXPECT_EQ(f->Mask.value, (1u << 8) | (1u << 10));
  // Alpha is stored in the scene as a step of 255, so 128 becomes about 0.502 and not exactly one
  // half.
  EXPECT_EQ(f->Tint, (engine::Color{1, 0, 0, 128 / 255.0f}));
  // The references lead to an object, to a transform two levels below the hero and to a component
  // of another object. Comparing addresses shows that they point at the live objects of this scene
  // and not at copies.
  EXPECT_EQ(f->Target.Get(), crate);
  EXPECT_EQ(f->Hand.Get(), &hero->FindByPath("Arm/Hand")->GetTransform());
  EXPECT_EQ(f->Peer.Get(), crate->GetComponent<TestFields>());
  EXPECT_EQ(f->Points, (std::vector<glm::vec2>{{0, 1}, {2, 3}}));
  EXPECT_EQ(f->Setting.Name, "inner");
  EXPECT_EQ(f->Setting.Value, 7);
  ASSERT_NE(f->Settings, nullptr);
  EXPECT_EQ(f->Settings->Level(), 4);
  ASSERT_NE(f->Settings->Inner(), nullptr);
  EXPECT_EQ(f->Settings->Inner()->Level(), 5);
  // A disabled component is still found by GetComponent, and the hero's Peer still refers to it.
  EXPECT_FALSE(crate->GetComponent<TestFields>()->IsEnabled());

  // A template instance with overrides: its own fields stay, the scene's win.
  engine::GameObject* pickup = Find("basic", "Pickup");
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(pickup->ComponentCount(), 2u);
  EXPECT_EQ(pickup->GetComponent<TestFields>()->Count, 9);
  // The template's reference to its own child has to lead to the child of this instance.
  EXPECT_EQ(pickup->GetComponent<TestFields>()->Target.Get(), pickup->FindChild("Glow"));
  EXPECT_EQ(pickup->GetTransform().Position(), glm::vec3(5, 0, 0));
}

TEST_F(SceneLoadingTest, AChildNamedLikeOneOfTheTemplatesChangesThatChildAndOthersAreAdded) {
  ASSERT_TRUE(Scenes().LoadSceneNow(Scenes().SceneIndex("template_children")));
  engine::GameObject* shown = Find("template_children", "Shown");
  ASSERT_NE(shown, nullptr);
  // Two children, Glow and Extra: the scene's entry for Glow was merged into the template's child.
  // Had it been added as a new child, there would be three.
  ASSERT_EQ(shown->ChildCount(), 2u);
  engine::GameObject* glow = shown->FindChild("Glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->ActiveSelf());
  EXPECT_EQ(glow->GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
  EXPECT_EQ(shown->GetComponent<TestFields>()->Target.Get(), glow) << "the template's own references still hold";
  EXPECT_NE(shown->FindChild("Extra"), nullptr);
}

TEST_F(SceneLoadingTest, SingleLoadsReplaceAdditiveLoadsAddAndBothRaiseTheEvent) {
  std::vector<std::string> events;
  Scenes().sceneLoaded.Subscribe([&](engine::Scene& scene, engine::LoadSceneMode mode) {
    events.push_back(scene.Name() + (mode == engine::LoadSceneMode::Single ? " single" : " additive"));
  });
  Scenes().LoadScene("basic");
  EXPECT_THAT(events, ElementsAre());  // takes effect next frame
  Step();
  EXPECT_THAT(LoadedNames(), ElementsAre("basic"));
  Scenes().LoadScene(1, engine::LoadSceneMode::Additive);
  Step();
  EXPECT_THAT(LoadedNames(), ElementsAre("basic", "second"));
  // An additive load does not take over as the active scene.
  EXPECT_EQ(&Scenes().ActiveScene(), Scenes().FindLoaded("basic"));
  // The default mode is Single, so this replaces both loaded scenes, including the earlier copy of
  // the very scene it loads.
  Scenes().LoadScene("scenes/second.json");
  Step();
  EXPECT_THAT(LoadedNames(), ElementsAre("second"));
  EXPECT_THAT(events, ElementsAre("basic single", "second additive", "second single"));
  // The components of the replaced scenes are gone from the world as well; the one left belongs to
  // the new copy of "second".
  EXPECT_EQ(Runtime().GetWorld().FindObjectsOfType<TestFields>().size(), 1u);
}

TEST_F(SceneLoadingTest, AdditiveLoadsMeantForARefusedSingleLoadAreDroppedWithIt) {
  Scenes().LoadScene("basic");
  Step();
  std::vector<int> failed;
  // The handler gets the index of every dropped load, also of one whose own file has no fault.
  Scenes().sceneLoadFailed.Subscribe([&](int index) { failed.push_back(index); });
  engine::LogCapture log;
  Scenes().LoadScene("not_json");
  // This scene would load by itself. It is dropped because the single load queued before it, which
  // it was meant to join, is refused.
  Scenes().LoadScene("second", engine::LoadSceneMode::Additive);
  Step();
  EXPECT_THAT(LoadedNames(), ElementsAre("basic"));
  EXPECT_THAT(failed, ElementsAre(Scenes().SceneIndex("not_json"), Scenes().SceneIndex("second")));
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u) << "the one fault, once";
  // A single load that comes starts a new chain.
  Scenes().LoadScene("not_json");
  Scenes().LoadScene("basic");
  Scenes().LoadScene("second", engine::LoadSceneMode::Additive);
  Step();
  EXPECT_THAT(LoadedNames(), ElementsAre("basic", "second"));
}

TEST_F(SceneLoadingTest, ObjectsMarkedToSurviveOutliveSingleLoads) {
  ASSERT_TRUE(Scenes().LoadSceneNow(2));
  engine::GameObject* keeper = Find("persistent", "Keeper");
  // A Ref turns false once its object is destroyed, whereas a raw pointer would dangle. It has to
  // be taken before the load that destroys the object.
  engine::Ref<engine::GameObject> other(Find("persistent", "Other"));
  ASSERT_TRUE(keeper && other);
  auto& child = engine::GameObject::Create("KeeperChild", &keeper->GetTransform());
  Scenes().DontDestroyOnLoad(child);  // the root goes, with its children
  engine::Ref<engine::GameObject> keeperRef(keeper);
  Scenes().LoadScene("second");
  Step();
  EXPECT_TRUE(keeperRef);
  EXPECT_FALSE(other);
  EXPECT_EQ(keeperRef->GetScene(), &Scenes().SurvivingScene());
  EXPECT_EQ(keeperRef->ChildCount(), 1u);
}

TEST_F(SceneLoadingTest, AsyncLoadsReportProgressAndTakeEffectAFrameLater) {
  auto operation = Scenes().LoadSceneAsync("second");
  EXPECT_FALSE(operation->IsDone());
  Step();
  // The first step stops at 0.9 with the scene not yet in the list; the second step puts it there
  // and brings the progress to 1.
  EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
  EXPECT_EQ(Scenes().FindLoaded("second"), nullptr);
  Step();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
  EXPECT_THAT(LoadedNames(), ElementsAre("second"));
}

TEST_F(SceneLoadingTest, SceneIndicesByPathAndName) {
  EXPECT_EQ(Scenes().SceneIndex("scenes/second.json"), 1);
  EXPECT_EQ(Scenes().SceneIndex("second"), 1);
  EXPECT_EQ(Scenes().SceneIndex("scenes/nowhere.json"), -1);
  // Both errors come from the calls themselves, so no step is needed to see them.
  engine::LogCapture log;
  Scenes().LoadScene("nowhere");
  Scenes().LoadScene(99);
  EXPECT_THAT(log.Messages(engine::LogLevel::Error),
              ElementsAre("Scene \"nowhere\" is not in the scene list", "Scene index 99 is outside the scene list"));
}

}  // namespace

namespace {

TEST(SceneFileCacheTest, ASceneLoadedAgainIsBuiltFromItsFirstReadNotFromTheDisk) {
  const test::TempFolder content("scene_file_cache_test");
  // The test overwrites a scene file later, so it works on a copy and leaves the shared fixtures
  // as they are.
  std::filesystem::copy(test::FixtureAssets(), content.Path(), std::filesystem::copy_options::recursive);
  // The backend is given the address of this variable, so it is declared before the runtime and is
  // destroyed after it.
  float frameSeconds = 1.0f / 60.0f;
  engine::RuntimeOptions options;
  options.assets = content.Path();
  options.backend = std::make_unique<test::SteppedBackend>(&frameSeconds);
  engine::Runtime runtime(std::move(options));
  engine::SceneManager& scenes = runtime.GetScenes();
  ASSERT_TRUE(scenes.LoadSceneNow(0));

  // Read again, the file would now be refused.
  std::ofstream(content.Path() / runtime.GetProject().ScenePaths()[0]) << "not a scene";
  engine::LogCapture log;
  ASSERT_TRUE(scenes.LoadSceneNow(0));
  EXPECT_TRUE(log.Entries().empty());
  const engine::Scene* again = scenes.FindLoaded("basic");
  ASSERT_NE(again, nullptr);
  // An empty scene would also pass the checks above, so at least one root object has to be there.
  EXPECT_GT(again->RootCount(), 0u);
}

}  // namespace
