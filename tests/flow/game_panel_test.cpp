/*
 * Drives a GamePanel through its setters and reads the outcome back from the text, image and bar
 * widgets it was given. Most tests assemble the panel in code, so the full width and the infinity
 * text are known numbers and strings. The last one instantiates the shipped HUD template in a
 * runtime of its own and reaches the panel through GamePanel::Instance(). Where errors matter, the
 * log capture is opened before the panel exists, so messages from its creation are caught along
 * with those from later updates.
 */
#include "flow/game_panel.h"

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/instantiate.h"
#include "platform/render/sprite.h"
#include "platform/runtime.h"
#include "platform/ui/rect_transform.h"
#include "support/runtime_fixture.h"

namespace {

using game::GamePanel;

class GamePanelTest : public test::RuntimeTest {
 protected:
  // Created with its fields set, as the HUD template would: a bar 80 high whose
  // authored width differs from MaxHealthBarValue.
  GamePanel& MakePanel() {
    // The object stays inactive until the fields are filled in, so the panel's start-up code finds
    // its widgets and can set the bar to full width.
    engine::GameObject& canvas = engine::GameObject::Create("Hud");
    canvas.SetActive(false);
    auto& panel = canvas.AddComponent<GamePanel>();
    panel.WeaponIcon = &Element<engine::Image>("Icon", canvas);
    panel.CartridgesInMagazine = &Element<engine::Text>("Magazine", canvas);
    panel.CartridgesTotal = &Element<engine::Text>("Total", canvas);
    panel.HealthBarImage = &Element<engine::Image>("Health", canvas);
    // This relies on Health being the last Element call, as bar_ is overwritten by each one. The
    // width 123 shows whether the panel sets its own at creation, and the height 80 must survive
    // every update.
    bar_->sizeDelta = {123.0f, 80.0f};
    panel.InfinityChar = "\u221e";
    panel.MaxHealthBarValue = 400.0f;
    canvas.SetActive(true);
    return panel;
  }

  // The object becomes a child of the canvas and so waits, inactive with it, until MakePanel is
  // done.
  template <class T>
  T& Element(const char* name, engine::GameObject& canvas) {
    engine::GameObject& object = engine::GameObject::Create(name, &canvas.GetTransform());
    bar_ = &object.AddComponent<engine::RectTransform>();
    return object.AddComponent<T>();
  }

  engine::RectTransform* bar_ = nullptr;  // the last element made: the health bar
};

TEST_F(GamePanelTest, ACountShowsItsDigitsExceptTheUnlimitedOneWhichShowsTheInfinityText) {
  GamePanel& panel = MakePanel();
  // Only the largest int means unlimited: its neighbour 2147483646 is still written out. Digits
  // carry no grouping, and a negative count keeps its sign.
  const struct Case {
    int count;
    const char* shown;
  } cases[] = {{2147483647, "\u221e"}, {2147483646, "2147483646"}, {0, "0"}, {30, "30"}, {-5, "-5"},
               {1000000, "1000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    panel.SetCartridgesInMagazine(c.count);
    EXPECT_EQ(panel.CartridgesInMagazine->text, c.shown);
    panel.SetTotalCartridges(c.count);
    EXPECT_EQ(panel.CartridgesTotal->text, c.shown);
  }
  // The loop gives both labels the same count, so swapped labels would go unnoticed there; two
  // different values tell them apart.
  panel.SetCartridgesInMagazine(7);
  panel.SetTotalCartridges(2147483647);
  EXPECT_EQ(panel.CartridgesInMagazine->text, "7") << "each count has its own label";
  EXPECT_EQ(panel.CartridgesTotal->text, "\u221e");
}

TEST_F(GamePanelTest, TheBarStartsFullAndItsWidthIsTheHealthShareOfTheFullWidth) {
  GamePanel& panel = MakePanel();
  EXPECT_EQ(bar_->sizeDelta, glm::vec2(400.0f, 80.0f)) << "full at creation";
  // The width is the share times MaxHealthBarValue, so 0.25 of 400 is 100. Shares outside 0 to 1
  // stop at the nearer end, and NaN, which 0 / 0 yields, has to end as an empty bar.
  const struct Case {
    float share;
    float width;
  } cases[] = {
      {0.5f, 200.0f}, {0.0f, 0.0f},
      {1.0f, 400.0f}, {0.25f, 100.0f},
      {-0.3f, 0.0f},  // damage beyond the remaining health: empty, not inside out
      {1.5f, 400.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},  // a maximum health of 0
  };
  // One panel takes all the shares in turn. Going from 0 back to 400 works only if the width is
  // computed from the full width and not from the current one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    panel.UpdateHealth(c.share);
    EXPECT_FLOAT_EQ(bar_->sizeDelta.x, c.width);
    EXPECT_FLOAT_EQ(bar_->sizeDelta.y, 80.0f);
  }
}

TEST_F(GamePanelTest, TheIconShowsTheSpriteItIsGiven) {
  GamePanel& panel = MakePanel();
  const engine::Sprite* icon = Runtime().GetResources().LoadPath<engine::Sprite>("animation/open.png");
  ASSERT_NE(icon, nullptr);
  panel.SetWeaponIcon(icon);
  EXPECT_EQ(panel.WeaponIcon->sprite, icon);
}

TEST_F(GamePanelTest, APanelWithoutItsWidgetsSaysWhichAreMissingAndIgnoresTheirUpdates) {
  engine::LogCapture log;
  GamePanel& panel = engine::GameObject::Create("Hud").AddComponent<GamePanel>();
  panel.SetWeaponIcon(nullptr);
  panel.SetCartridgesInMagazine(1);
  panel.SetTotalCartridges(1);
  panel.UpdateHealth(0.5f);
  // The whole list is compared, so each missing widget is reported once, in this order, and
  // nothing else is logged as an error.
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            (std::vector<std::string>{"GamePanel has no WeaponIcon; the weapon icon is not shown",
                                      "GamePanel has no CartridgesInMagazine; the magazine count is not shown",
                                      "GamePanel has no CartridgesTotal; the reserve count is not shown",
                                      "GamePanel has no HealthBarImage; the health bar is not shown"}));
}

TEST(GamePanelContentTest, TheShippedHudFindsItsWidgetsAndStartsWithAFullBar) {
  engine::LogCapture log;
  engine::RuntimeOptions options = test::ShippedContentOptions();
  engine::Runtime runtime(std::move(options));
  const engine::Template* source = runtime.GetResources().LoadTemplate("templates/hud.json");
  ASSERT_NE(source, nullptr);
  engine::Instantiate(*source);
  GamePanel* panel = GamePanel::Instance();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->WeaponIcon && panel->CartridgesInMagazine && panel->CartridgesTotal && panel->HealthBarImage);
  // Two fields wired to the same widget in the template would pass the null checks above but
  // overwrite each other's display.
  EXPECT_NE(panel->WeaponIcon, panel->HealthBarImage);
  EXPECT_NE(panel->CartridgesInMagazine, panel->CartridgesTotal);
  EXPECT_FALSE(panel->InfinityChar.empty());
  EXPECT_GT(panel->MaxHealthBarValue, 0.0f);
  const auto* bar = panel->HealthBarImage->GetGameObject().GetComponent<engine::RectTransform>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->sizeDelta.x, panel->MaxHealthBarValue);
  for (const auto& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace
