/*
 * Turns a clip's JSON into an AnimationClip and maps elapsed time to a time within the clip. Read
 * takes the length first, because the time of each key and event is checked against it, then the
 * curves and events in file order. Faults are reported through the LoadContext, with the field or
 * index being read entered as a scope. A static registration makes the reader known to the
 * resource system, and the animator later asks the finished clip for its local time.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/animation/json_object_reader.h"
#include "platform/render/sprite.h"
#include "platform/resources/resources.h"
#include "platform/resources/type_registry.h"

namespace engine {

namespace {

struct PropertyName {
  std::string_view name;
  AnimatedProperty property;
};
constexpr PropertyName kProperties[] = {
    {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::Scale},       {"color", AnimatedProperty::Color},
    {"sprite", AnimatedProperty::Sprite},     {"active", AnimatedProperty::Active},
};

AnimatedProperty ReadProperty(const nlohmann::json& value, LoadContext& context) {
  constexpr std::string_view expected = "a property: position, rotation, scale, color, sprite or active";
  if (!value.is_string()) context.Expected(expected, value);
  for (const PropertyName& p : kProperties)
    if (p.name == value.get_ref<const std::string&>()) return p.property;
  // Expected must not return here: there is no property to give back for an unknown name.
  context.Expected(expected, value);
}

// Reads a time in seconds within the clip, not before `earliest`.
float ReadTime(const nlohmann::json& value, LoadContext& context, float length, float earliest) {
  const float time = context.Float(value, "a time in seconds");
  if (time < 0.0f || time > length)
    context.Fail(fmt::format("expected a time within the clip's length 0..{}, got {}", length, time));
  // Equal times pass: after a key at 0.3 another at 0.3 is accepted, while one at 0.2 fails.
  if (time < earliest) context.Fail(fmt::format("expected keys sorted by time, but {} comes after {}", time, earliest));
  return time;
}

// Appends the value of one key to the curve. A sprite goes to `sprites`; the other properties go
// to `values`, packed into a vec4 with unused components at zero. The list in use stays parallel
// to `times`, because ReadCurve adds one time for each value.
void ReadKeyValue(AnimationCurve& curve, const nlohmann::json& value, LoadContext& context) {
  glm::vec4 number(0.0f);
  switch (curve.property) {
    case AnimatedProperty::Position: {
      glm::vec2 xy;
      FieldTraits<glm::vec2>::Read(xy, value, context);
      number = glm::vec4(xy, 0.0f, 0.0f);
      break;
    }
    case AnimatedProperty::Rotation:
      number.x = context.Float(value, "an angle in degrees");
      break;
    case AnimatedProperty::Scale: {
      glm::vec2 xy;
      // A single number scales both axes: 0.5 becomes (0.5, 0.5).
      if (value.is_number())
        xy = glm::vec2(context.Float(value, "a scale"));
      else if (value.is_array())
        FieldTraits<glm::vec2>::Read(xy, value, context);
      else
        context.Expected("a scale: [x, y] or one number", value);
      number = glm::vec4(xy, 0.0f, 0.0f);
      break;
    }
    case AnimatedProperty::Color: {
      Color color;
      FieldTraits<Color>::Read(color, value, context);
      number = glm::vec4(color.r, color.g, color.b, color.a);
      break;
    }
    case AnimatedProperty::Sprite:
      if (!value.is_string()) context.Expected("a picture path", value);
      curve.sprites.push_back(static_cast<const Sprite*>(LoadAssetField(value, context, typeid(Sprite))));
      // Skips the push at the end, so `values` stays empty for a sprite curve.
      return;
    case AnimatedProperty::Active:
      if (!value.is_boolean()) context.Expected("true or false", value);
      number.x = value.get<bool>() ? 1.0f : 0.0f;
      break;
  }
  curve.values.push_back(number);
}

AnimationCurve ReadCurve(const nlohmann::json& value, LoadContext& context, float length) {
  const JsonObjectReader reader(value, context, "a curve", {"path", "property", "keys"});
  AnimationCurve curve;
  curve.path = reader.Get<std::string>("path", "");
  // Must come before the keys, since ReadKeyValue chooses the value's format by the property.
  reader.With("property", reader.Require("property"),
              [&](const nlohmann::json& v) { curve.property = ReadProperty(v, context); });
  reader.With("keys", reader.Require("keys"), [&](const nlohmann::json& keys) {
    // An empty list is refused, so a curve that has been read holds at least one key.
    if (!keys.is_array() || keys.empty()) context.Expected("a list of [time, value] keys", keys);
    ForEachElement(keys, context, "a list of [time, value] keys", [&](const nlohmann::json& key, std::size_t) {
      if (!key.is_array() || key.size() != 2) context.Expected("a key [time, value]", key);
      {
        auto scope = context.Enter(std::size_t{0});
        // The previous key's time is the lower bound, which keeps `times` sorted; the first key is
        // held only to 0.
        curve.times.push_back(ReadTime(key[0], context, length, curve.times.empty() ? 0.0f : curve.times.back()));
      }
      auto scope = context.Enter(std::size_t{1});
      ReadKeyValue(curve, key[1], context);
    });
  });
  return curve;
}

AnimationEvent ReadEvent(const nlohmann::json& value, LoadContext& context, float length, float earliest) {
  const JsonObjectReader reader(value, context, "an event", {"time", "function"});
  AnimationEvent event;
  reader.With("time", reader.Require("time"),
              [&](const nlohmann::json& v) { event.time = ReadTime(v, context, length, earliest); });
  event.function = reader.Get<std::string>("function");
  if (event.function.empty()) {
    auto scope = context.Enter("function");
    context.Fail("expected the name of a function of the object's components");
  }
  return event;
}

// Runs during static initialization. The && leaves the JSON reader unregistered if registering the
// type yields false.
[[maybe_unused]] const bool registered =
    TypeRegistry::Instance().Register("AnimationClip", TypeInfo::Kind::Asset, typeid(AnimationClip), typeid(Asset), {},
                                      {}) &&
    Resources::RegisterJsonReader(typeid(AnimationClip),
                                  [](const nlohmann::json& value, LoadContext& context) -> std::unique_ptr<Asset> {
                                    return AnimationClip::Read(value, context);
                                  });

}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::Read(const nlohmann::json& value, LoadContext& context) {
  const JsonObjectReader reader(value, context, "an animation clip", {"length", "loop", "curves", "events"});
  auto clip = std::make_unique<AnimationClip>();
  clip->length_ = reader.Get<float>("length");
  // Must be above zero because wrapping a loop, counting loops for events and normalizing the time
  // all divide by it.
  if (clip->length_ <= 0.0f) {
    auto scope = context.Enter("length");
    context.Fail(fmt::format("expected a length in seconds above 0, got {}", clip->length_));
  }
  clip->loop_ = reader.Get<bool>("loop", false);
  if (const nlohmann::json* curves = reader.Find("curves"))
    reader.With("curves", *curves, [&](const nlohmann::json& list) {
      ForEachElement(list, context, "a list of curves", [&](const nlohmann::json& curve, std::size_t) {
        clip->curves_.push_back(ReadCurve(curve, context, clip->length_));
      });
    });
  if (const nlohmann::json* events = reader.Find("events"))
    reader.With("events", *events, [&](const nlohmann::json& list) {
      ForEachElement(list, context, "a list of events", [&](const nlohmann::json& event, std::size_t) {
        // Each event is checked against the one before it, because ForEachEventPassed fires them
        // in list order and promises time order.
        clip->events_.push_back(
            ReadEvent(event, context, clip->length_, clip->events_.empty() ? 0.0f : clip->events_.back().time));
      });
    });
  return clip;
}

// Zero, negative and NaN input and quotients from 2^52 up go to fmod; the range test is negated as
// a whole so that a NaN, which fails each comparison, lands there too.
double RemainderOfLoops(double elapsed, double length) {
  // fmod's own loop costs more than the rest of a frame's posing of a
  // character. One division gives the loops, or one loop too many when the
  // quotient rounds up to a whole number, and one fused multiply-add the
  // remainder, exactly: the true one, or that minus one length, is a multiple
  // of the smaller of the two numbers' units and no greater than the length.
  if (!(elapsed > 0.0 && length > 0.0 && elapsed / length < 0x1p52)) return std::fmod(elapsed, length);
  // For 7.25 and a length of 2 the quotient is 3.625, so three loops are taken off and 1.25 is
  // left.
  const double rest = std::fma(-std::trunc(elapsed / length), length, elapsed);
  // Negative only when the quotient rounded up to a whole number and one loop too many was taken
  // off; adding one length puts it back.
  return rest < 0.0 ? rest + length : rest;
}

// With a length of 2, an elapsed time of 5 gives 1 when looping and 2 when not. At exactly 4 a
// looping clip is back at 0, not at its end.
float AnimationClip::LocalTime(double elapsed) const {
  if (!loop_) return static_cast<float>(std::min(elapsed, static_cast<double>(length_)));
  // Wrapped in double and narrowed only afterwards, so a loop that has run for a long time keeps
  // its precision.
  return static_cast<float>(RemainderOfLoops(elapsed, static_cast<double>(length_)));
}

}  // namespace engine
