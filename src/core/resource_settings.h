/*
 * Holds pointers to read-only templates and hands them out through getters. The pointers start
 * null and are filled by name through the two DescribeFields functions, the outer one taking the
 * whole nested group as a single field. Users go through Templates() and then pick one template
 * from the group.
 */
#pragma once

#include "platform/render/sprite.h"
#include "platform/resources/asset.h"
#include "platform/resources/fields_fwd.h"
#include "platform/scenes/template.h"

namespace game::GameBalance {

// The templates the pools and effects are built from.
class ResourceSettings : public engine::Asset {
 public:
  // Has its own DescribeFields because it is described as a nested value of the asset. Its members
  // are private, so outside code can read a template but not swap it for another.
  class TemplatesClass {
   public:
    const engine::Template* SoundController() const { return soundController; }
    const engine::Template* InputController() const { return inputController; }
    const engine::Template* BulletTemplate() const { return bulletTemplate; }
    const engine::Template* RayBulletTemplate() const { return rayBulletTemplate; }
    const engine::Template* GrenadeTemplate() const { return grenadeTemplate; }
    const engine::Template* ExplosionTemplate() const { return explosionTemplate; }
    const engine::Template* SparkTemplate() const { return sparkTemplate; }
    const engine::Template* RaySparkTemplate() const { return raySparkTemplate; }
    const engine::Template* TraceLine() const { return traceLine; }

    static void DescribeFields(engine::Fields<TemplatesClass>& f);

   private:
    // Null until the described fields are filled. The getters pass the pointer on unchecked, so a
    // caller has to allow for null.
    const engine::Template* soundController = nullptr;
    const engine::Template* inputController = nullptr;
    const engine::Template* bulletTemplate = nullptr;
    const engine::Template* rayBulletTemplate = nullptr;
    const engine::Template* grenadeTemplate = nullptr;
    const engine::Template* explosionTemplate = nullptr;
    const engine::Template* sparkTemplate = nullptr;
    const engine::Template* raySparkTemplate = nullptr;
    const engine::Template* traceLine = nullptr;
  };

  // Refers to the member itself, so the reference is good only as long as the asset lives.
  const TemplatesClass& Templates() const { return templates; }
  // Shown by editing tools only.
  const engine::Sprite* TextureForEditor() const { return textureForEditor; }

  static void DescribeFields(engine::Fields<ResourceSettings>& f);

 private:
  TemplatesClass templates;
  const engine::Sprite* textureForEditor = nullptr;
};

}  // namespace game::GameBalance
