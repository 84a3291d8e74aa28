/*
 * Draws the cartoon characters from a table of looks, as separate body parts and as one assembled
 * figure. Each part has its own local coordinates, and the joints say where parts meet, so a
 * change to a limb's root or length must keep to them. The helpers ending in _at draw a limb from
 * a given joint, which lets the split sprites and the assembled figure share the same art. Within
 * a part, later calls cover earlier ones, so the order of drawing is the order of depth.
 */
#include "character_art.h"

#include <vector>

namespace assetgen {
namespace {

constexpr Colour eye_white = Colour::hex(0xf4f1e8);
constexpr Colour robot_eye = Colour::hex(0xff3b30);

// The legs of the body hang from 4 units above this height, so that the torso covers their upper
// ends.
constexpr float hip_y = 50.0f;
// Where the shoulder lies within the one-piece arm; draw_figure lays this point on the body's
// front shoulder.
constexpr Vec2 arm_shoulder{8.0f, 8.0f};
// With this hip the leg's fill spans x 2.5 to 20.5 and y 2 to 47, before any outline. Moving the
// hip moves the whole leg within its sprite.
constexpr Vec2 leg_hip{10.0f, 4.0f};
// Taken from the joints of the split shoulder piece, so the one-piece arm bends at the same
// distance from the shoulder.
constexpr Vec2 upper_arm = joint::shoulder_elbow - joint::shoulder_root;

// The outfit alone decides whether limbs and torso are mechanical, while draw_head goes by the
// headgear. A robot look has to set both, or the two styles mix.
bool is_robot(const CharacterLook& look) { return look.outfit == Outfit::chassis; }

// Everything is placed relative to the hip, down to the sole 43 units below. The shade darkens
// each colour, which sets the far leg apart from the near one.
void draw_leg_at(ToonPainter& toon, const CharacterLook& look, Vec2 hip, float shade) {
  const Colour trousers = look.trousers.darker(shade);
  const Colour boots = look.boots.darker(shade);
  if (is_robot(look)) {
    toon.part(rounded_rect(Box{hip.x - 4.5f, hip.y - 2, hip.x + 4.5f, hip.y + 17}, 3), trousers);
    toon.part(rounded_rect(Box{hip.x - 4, hip.y + 19, hip.x + 4, hip.y + 34}, 2.5f), trousers);
    // The thigh ends at 17 and the shin starts at 19, so the knee disc, reaching from 14 to 23,
    // covers the gap and must come after both.
    toon.part(circle({hip.x, hip.y + 18.5f}, 4.5f), look.accent.darker(0.3f + shade));
  } else {
    toon.part(rounded_rect(Box{hip.x - 5.5f, hip.y - 2, hip.x + 5.5f, hip.y + 35}, 4.5f), trousers);
    if (look.outfit == Outfit::armour || look.outfit == Outfit::fatigues) {
      // The knee pad is drawn over the trouser leg and sits further to the right, towards the
      // front of the knee.
      toon.part(rounded_rect(Box{hip.x - 3.5f, hip.y + 15, hip.x + 6, hip.y + 22}, 2.5f), look.accent.darker(shade));
    }
  }
  // The longer side of the boot points right, the way the faces look.
  toon.part(polygon({{hip.x - 6.5f, hip.y + 31},
                     {hip.x + 4, hip.y + 31},
                     {hip.x + 9.5f, hip.y + 37},
                     {hip.x + 9.5f, hip.y + 42},
                     {hip.x - 6.5f, hip.y + 42}})
                .grown(1.0f),
            boots);
  toon.detail(rect(Box{hip.x - 7.5f, hip.y + 40.5f, hip.x + 10.5f, hip.y + 43}), boots.darker(0.45f));
}

// Upper arm from the shoulder joint to the elbow; both ends are round about
// their joints so the pieces meet at any angle.
void draw_upper_arm_at(ToonPainter& toon, const CharacterLook& look, Vec2 root, float shade) {
  const Vec2 elbow = root + upper_arm;
  if (is_robot(look)) {
    toon.part(capsule(root, elbow, 5.5f), look.suit.darker(shade));
    return;
  }
  toon.part(capsule(root, elbow, 6.2f), look.suit.darker(shade));
  // The shoulder plate comes last so that it lies over the sleeve.
  if (look.outfit == Outfit::armour) toon.part(ellipse(root + Vec2{3, 0}, {7, 6.5f}), look.accent.darker(shade));
}

// Keeps shape and colour together without drawing them, so that the outline can use the shapes
// alone.
struct ToonPart {
  Shape shape;
  Colour colour;
};

// Back to front. The outline sprite is built from the same list so it always
// matches the forearm's silhouette.
std::vector<ToonPart> forearm_parts(const CharacterLook& look, Vec2 elbow) {
  if (is_robot(look)) {
    return {{capsule(elbow, elbow + Vec2{17, 0}, 4.5f), look.trousers},
            {circle(elbow, 4), look.accent},
            {rounded_rect(Box{elbow.x + 16, elbow.y - 6, elbow.x + 26, elbow.y + 6}, 3), palette::dark_steel}};
  }
  // A vest or sash leaves the forearm in skin colour; other human outfits continue the sleeve,
  // slightly darker than the upper arm. The hand has a colour of its own, which serves for gloves
  // as well as for bare skin.
  const bool bare_forearm = look.outfit == Outfit::vest || look.outfit == Outfit::sash;
  return {{capsule(elbow, elbow + Vec2{17, 0.5f}, 4.6f), bare_forearm ? look.skin : look.suit.darker(0.1f)},
          {circle(elbow + Vec2{21.5f, 0}, 5.2f), look.hands}};
}

void draw_forearm_at(ToonPainter& toon, const CharacterLook& look, Vec2 elbow) {
  for (const ToonPart& p : forearm_parts(look, elbow)) toon.part(p.shape, p.colour);
}

// Build scales only the widths about the centre line x = 30. At 1.18 the half width at the
// shoulders is 17.7, and growing by 3 makes the torso span 9.3 to 50.7. Heights stay fixed, so the
// neck and belt fit characters of any width.
Shape torso_shape(const CharacterLook& look) {
  const float half_top = 15.0f * look.build;
  const float half_waist = 9.5f * look.build;
  const float c = 30.0f;
  if (is_robot(look)) {
    return rounded_rect(Box{c - half_top, 9, c + half_top, 48}, 6);
  }
  return polygon({{c - half_top, 14},
                  {c - half_top + 5, 11},
                  {c + half_top - 5, 11},
                  {c + half_top, 14},
                  {c + half_waist, 47},
                  {c - half_waist, 47}})
      .grown(3.0f);
}

// Runs after the torso is painted. Pieces intersected with the torso or placed from its bounds
// follow the build, while those with fixed numbers stay the same size on everyone who wears the
// outfit.
void draw_outfit(ToonPainter& toon, const CharacterLook& look, const Shape& torso) {
  const Box b = torso.bounds();
  switch (look.outfit) {
    case Outfit::vest:
      toon.detail(torso & rect(Box{b.x0, 22, b.x1, 27}), look.accent);
      toon.detail(torso & rect(Box{b.x0, 31, b.x1, 34}), look.accent.darker(0.15f));
      toon.seam({30, 12}, {30, 46});
      break;
    case Outfit::sash:
      // The sash is a slanting capsule cut to the torso, so its round ends never stick out over
      // the shoulder or waist.
      toon.detail(torso & capsule({b.x0 + 4, 12}, {b.x1 - 3, 44}, 3.5f), look.accent);
      toon.part(rounded_rect(Box{33, 36, 41, 43}, 2), look.accent.darker(0.35f));
      break;
    case Outfit::armour:
      toon.part(rounded_rect(Box{21, 18, 39, 38}, 5), look.accent);
      toon.seam({30, 20}, {30, 36});
      toon.part(ellipse({b.x0 + 5, 15}, {8, 6.5f}), look.accent.darker(0.2f));
      toon.part(ellipse({b.x1 - 5, 15}, {8, 6.5f}), look.accent);
      break;
    case Outfit::fatigues:
      // The plate is 22 wide at any build. At build 0.95 the waist still spans about 18 to 42, so
      // the plate's edges from 19 to 41 stay inside.
      toon.part(rounded_rect(Box{19, 16, 41, 42}, 4), look.accent);
      for (float x : {22.0f, 31.0f}) toon.part(rounded_rect(Box{x, 30, x + 7, 38}, 1.5f), look.accent.darker(0.25f));
      break;
    case Outfit::chassis:
      toon.part(rounded_rect(Box{20, 17, 40, 36}, 3), look.suit.darker(0.35f));
      // The glow goes first so that the lens drawn next lies on top of it.
      toon.glow(circle({30, 26.5f}, 4), look.accent, 5);
      toon.flat(circle({30, 26.5f}, 4), look.accent.lighter(0.4f));
      for (float y : {40.0f, 44.0f}) toon.seam({b.x0 + 4, y}, {b.x1 - 4, y});
      break;
  }
}

// The point c is the centre of the head, and the features are offset from it. Call this after the
// head is filled and before hair, glasses or caps, which are meant to cover parts of it.
void draw_face(ToonPainter& toon, const CharacterLook& look, Vec2 c) {
  // Faces look right, the way every sprite points.
  toon.detail(ellipse({c.x + 7, c.y - 1}, {3.2f, 3.8f}), eye_white);
  // The pupil sits 1.4 to the right of the white's centre and so touches its right rim, which
  // turns the gaze forward.
  toon.detail(circle({c.x + 8.4f, c.y - 0.6f}, 1.9f), palette::ink);
  toon.detail(capsule({c.x + 4.5f, c.y - 6.2f}, {c.x + 10, c.y - 6.8f}, 1.1f), look.hair.darker(0.3f));
  toon.detail(capsule({c.x + 7, c.y + 7.5f}, {c.x + 11, c.y + 6.8f}, 0.9f), palette::ink.with_alpha(0.8f));
  toon.detail(circle({c.x - 2, c.y + 2}, 3.0f), look.skin.darker(0.2f));  // ear
}

// Each headgear paints its own complete head, because some parts belong behind the skin and others
// over the face. The small circle joined to the head at the right is the nose.
void draw_human_head(ToonPainter& toon, const CharacterLook& look) {
  const Vec2 c{20, 21};
  const Shape head = rounded_rect(Box{c.x - 12, c.y - 13, c.x + 14, c.y + 13}, 11) | circle({c.x + 13, c.y + 2}, 3);
  switch (look.headgear) {
    // The braces give the hair shape a scope of its own; without them, later cases would jump past
    // its initialisation, which C++ does not allow.
    case Headgear::spiky_hair: {
      toon.part(head, look.skin);
      draw_face(toon, look, c);
      const Shape hair = polygon({{c.x - 15, c.y + 3},
                                  {c.x - 19, c.y - 6},
                                  {c.x - 14, c.y - 9},
                                  {c.x - 16, c.y - 17},
                                  {c.x - 8, c.y - 15},
                                  {c.x - 6, c.y - 23},
                                  {c.x + 0, c.y - 16},
                                  {c.x + 5, c.y - 22},
                                  {c.x + 8, c.y - 15},
                                  {c.x + 16, c.y - 17},
                                  {c.x + 13, c.y - 9},
                                  {c.x + 4, c.y - 8},
                                  {c.x - 6, c.y - 6},
                                  {c.x - 8, c.y + 3}})
                             .grown(0.8f);
      toon.part(hair, look.hair);
      // Cutting the band to a slightly grown head makes it follow the curve of the skull and stand
      // out a little from it.
      toon.part(rect(Box{c.x - 13, c.y - 8, c.x + 14.5f, c.y - 4}) & head.grown(0.5f), look.accent);
      toon.part(polygon({{c.x - 13, c.y - 7}, {c.x - 19, c.y - 2}, {c.x - 17, c.y + 1}, {c.x - 12, c.y - 4}}),
                look.accent);
      break;
    }
    case Headgear::ponytail: {
      // The tail is drawn before the head, so its near end disappears behind the skull.
      toon.part(ellipse({c.x - 13, c.y - 1}, {5, 9}).rotated({c.x - 13, c.y - 6}, 0.5f), look.hair);
      toon.part(head, look.skin);
      draw_face(toon, look, c);
      // Taking a circle shifted towards the face out of a larger one leaves a crescent over the
      // crown and the back of the head, which the box then ends at c.y + 6.
      const Shape hair =
          (circle({c.x + 1, c.y - 2}, 14.5f) - circle({c.x + 11, c.y + 6}, 13)) & rect(Box{0, 0, 40, c.y + 6});
      toon.part(hair, look.hair);
      toon.detail(rounded_rect(Box{c.x - 9, c.y - 11.5f, c.x + 8, c.y - 8.5f}, 1.5f), look.accent);
      break;
    }
    case Headgear::beard: {
      toon.part(head, look.skin);
      draw_face(toon, look, c);
      toon.part(capsule({c.x - 9, c.y - 13}, {c.x + 5, c.y - 15.5f}, 3.2f), look.hair);
      // The beard is the lower front of the head, grown by one so that it stands proud of the
      // chin, with a small ellipse cut out to leave the mouth visible.
      toon.part((head.grown(1.0f) & rect(Box{c.x - 6, c.y + 4, 40, 40})) - ellipse({c.x + 9, c.y + 6}, {3.5f, 1.6f}),
                look.hair);
      // The glasses come after the face and lie over most of the eye.
      toon.flat(rounded_rect(Box{c.x + 1, c.y - 4, c.x + 15, c.y + 1}, 2), look.accent);
      toon.detail(rounded_rect(Box{c.x + 3, c.y - 3, c.x + 8, c.y - 1.5f}, 0.7f), palette::white.with_alpha(0.6f));
      break;
    }
    case Headgear::helmet: {
      toon.part(head, look.skin);
      // No face is drawn here: the hair colour serves as a mask over the lower front of the head,
      // and a glowing slit takes the place of the eyes.
      toon.detail(head & rect(Box{c.x - 2, c.y + 1, 40, 40}), look.hair);
      // The dome is cut off flat at c.y - 4, and the brim drawn next, from c.y - 6 to c.y - 2.5,
      // hides the cut.
      toon.part(rounded_rect(Box{c.x - 15, c.y - 17, c.x + 16, c.y - 3}, 7) & rect(Box{0, 0, 40, c.y - 4}), look.suit);
      toon.part(rounded_rect(Box{c.x - 16, c.y - 6, c.x + 18, c.y - 2.5f}, 1.8f), look.suit.darker(0.25f));
      toon.detail(capsule({c.x - 9, c.y - 12}, {c.x + 6, c.y - 13}, 1.3f), look.accent);
      toon.flat(rounded_rect(Box{c.x + 3, c.y - 1.5f, c.x + 15, c.y + 3.5f}, 2), palette::ink.lighter(0.15f));
      toon.detail(rounded_rect(Box{c.x + 6, c.y - 0.3f, c.x + 14, c.y + 2}, 1), robot_eye.with_alpha(0.85f));
      break;
    }
    case Headgear::beret: {
      // A marksman's soft cap tilted over the far side, a badge in front, and a scope eye.
      toon.part(head, look.skin);
      draw_face(toon, look, c);
      toon.detail(capsule({c.x + 4, c.y + 9}, {c.x + 12, c.y + 8}, 1.6f), look.hair);  // stubble
      // The cap is turned about its own centre, so the tilt does not shift it. The band that
      // follows covers its lower edge across the forehead.
      toon.part(ellipse({c.x - 3, c.y - 11}, {17, 7}).rotated({c.x - 3, c.y - 11}, -0.18f), look.suit);
      toon.part(rounded_rect(Box{c.x - 13, c.y - 8, c.x + 14, c.y - 4.5f}, 1.5f), look.suit.darker(0.3f));
      toon.flat(circle({c.x + 7, c.y - 9.5f}, 2.6f), look.accent);
      toon.detail(circle({c.x + 7, c.y - 9.5f}, 1.2f), palette::white.with_alpha(0.7f));
      break;
    }
    case Headgear::gas_mask: {
      // Round goggles and a canister snout under a heavy padded hood.
      toon.part(head.grown(1.5f), look.suit);
      // The hood fills the whole head with the suit colour, so neither skin nor face shows. The
      // hair colour is used for the canister instead.
      toon.part(rounded_rect(Box{c.x - 13, c.y - 15, c.x + 15, c.y - 3}, 6), look.suit.darker(0.2f));
      toon.flat(circle({c.x + 7, c.y - 1}, 5.0f), palette::ink.lighter(0.15f));
      toon.glow(circle({c.x + 7, c.y - 1}, 3.4f), look.accent, 3);
      toon.detail(circle({c.x + 7, c.y - 1}, 3.4f), look.accent.lighter(0.3f));
      toon.part(rounded_rect(Box{c.x + 6, c.y + 5, c.x + 17, c.y + 12}, 3), look.hair);
      toon.part(circle({c.x + 17, c.y + 8.5f}, 3.6f), look.hair.darker(0.3f));
      for (float x : {c.x + 9.0f, c.x + 12.0f}) toon.seam({x, c.y + 6}, {x, c.y + 11});
      break;
    }
    // draw_head sends this headgear to draw_robot_head, so there is nothing to draw here.
    case Headgear::robot:
      break;
  }
}

void draw_robot_head(ToonPainter& toon, const CharacterLook& look) {
  // The antenna runs down to y 11 and the head box starts at y 8, so drawing the box later hides
  // the antenna's foot.
  toon.part(capsule({16, 11}, {16, 3}, 1.5f), palette::dark_steel);
  toon.flat(circle({16, 3.5f}, 3), robot_eye);
  toon.part(rounded_rect(Box{6, 8, 35, 34}, 6), look.suit);
  // The visor ends at x 36, one unit beyond the head, so it juts out at the front.
  toon.flat(rounded_rect(Box{17, 14, 36, 24}, 4), palette::ink.lighter(0.1f));
  toon.glow(rounded_rect(Box{27, 17, 33, 21}, 2), robot_eye, 4);
  toon.detail(rounded_rect(Box{27, 17, 33, 21}, 2), robot_eye.lighter(0.4f));
  toon.part(rounded_rect(Box{3, 16, 9, 27}, 2), look.accent);
  for (float x : {20.0f, 24.0f, 28.0f}) toon.seam({x, 28}, {x, 32});
}

}  // namespace

// The table is built on the first call and kept until the program ends, so references to its
// entries stay valid. Entries are positional, and a colour may serve another purpose than its name
// says, as the hair colour does under the helmet and the gas mask.
const std::vector<CharacterLook>& character_looks() {
  static const std::vector<CharacterLook> looks = {
      {"hero1", Headgear::spiky_hair, Outfit::vest, 1.0f, Colour::hex(0xf1c27d), Colour::hex(0x5a3520),
       Colour::hex(0x2f7fd8), Colour::hex(0x263a66), Colour::hex(0xff9f1c), Colour::hex(0x3b2a20),
       Colour::hex(0x33303a)},
      {"hero2", Headgear::ponytail, Outfit::sash, 0.88f, Colour::hex(0xe0a57a), Colour::hex(0xe85d2a),
       Colour::hex(0x3dbb63), Colour::hex(0x3c4a3a), Colour::hex(0xf7d046), Colour::hex(0x2d2a26),
       Colour::hex(0xf1c27d)},
      {"hero3", Headgear::beard, Outfit::armour, 1.18f, Colour::hex(0x9a6240), Colour::hex(0x2b2220),
       Colour::hex(0x8a3fc9), Colour::hex(0x3a2b55), Colour::hex(0xe8b64a), Colour::hex(0x231c2a),
       Colour::hex(0x3a2b55)},
      {"soldier", Headgear::helmet, Outfit::fatigues, 1.05f, Colour::hex(0xd9a27a), Colour::hex(0x2e2a2e),
       Colour::hex(0xc8322c), Colour::hex(0x5a2624), Colour::hex(0x8c2420), Colour::hex(0x221c1c),
       Colour::hex(0x2e2a2e)},
      {"rifleman", Headgear::beret, Outfit::fatigues, 0.95f, Colour::hex(0xc98f64), Colour::hex(0x3a3026),
       Colour::hex(0x5f7a3a), Colour::hex(0x3d4a2a), Colour::hex(0xd8c27a), Colour::hex(0x2a2a20),
       Colour::hex(0x5f7a3a)},
      {"grenadier", Headgear::gas_mask, Outfit::armour, 1.25f, Colour::hex(0xb07850), Colour::hex(0x4a4e52),
       Colour::hex(0x5c6066), Colour::hex(0x34373c), Colour::hex(0xf28c28), Colour::hex(0x1e1f22),
       Colour::hex(0x2a2c30)},
      {"robot", Headgear::robot, Outfit::chassis, 1.0f, Colour::hex(0x8fa38a), Colour::hex(0x4b5a4a),
       Colour::hex(0x7f9680), Colour::hex(0x56665a), Colour::hex(0x9cff5a), Colour::hex(0x3b4640),
       Colour::hex(0x56665a)},
  };
  return looks;
}

void draw_leg(ToonPainter& toon, const CharacterLook& look) { draw_leg_at(toon, look, leg_hip, 0.0f); }

// Paints from the back: far leg, near leg, neck, torso, then outfit and belt. The torso covers the
// lower end of the neck and the tops of the legs, so it has to follow them.
void draw_body(ToonPainter& toon, const CharacterLook& look) {
  draw_leg_at(toon, look, {24, hip_y - 4}, far_side_shade);
  draw_leg_at(toon, look, {35, hip_y - 4}, 0.0f);
  const Shape torso = torso_shape(look);
  toon.part(rounded_rect(Box{25, 1, 35, 12}, 3), is_robot(look) ? palette::dark_steel : look.skin.darker(0.15f));
  toon.part(torso, look.suit);
  draw_outfit(toon, look, torso);
  if (!is_robot(look)) {
    const Box b = torso.bounds();
    // The belt hides the seam between torso and trousers. It takes its ends from the torso's
    // bounds and so widens with the build, while the buckle keeps its size.
    toon.flat(rounded_rect(Box{b.x0 + 3.5f, 43, b.x1 - 3.5f, 49}, 2), look.trousers.darker(0.35f));
    toon.flat(rounded_rect(Box{27, 42.5f, 33, 49.5f}, 1.5f), palette::hazard_yellow.darker(0.2f));
  }
}

void draw_head(ToonPainter& toon, const CharacterLook& look) {
  if (look.headgear == Headgear::robot) {
    draw_robot_head(toon, look);
  } else {
    draw_human_head(toon, look);
  }
}

// The forearm is drawn second and covers the sleeve's end at the elbow. Both pieces are given the
// same elbow point, so no gap can open.
void draw_arm(ToonPainter& toon, const CharacterLook& look) {
  draw_upper_arm_at(toon, look, arm_shoulder, 0.0f);
  draw_forearm_at(toon, look, arm_shoulder + upper_arm);
}

void draw_shoulder_front(ToonPainter& toon, const CharacterLook& look) {
  draw_upper_arm_at(toon, look, joint::shoulder_root, 0.0f);
}

// The same art as the front piece, darkened as the far leg is.
void draw_shoulder_back(ToonPainter& toon, const CharacterLook& look) {
  draw_upper_arm_at(toon, look, joint::shoulder_root, far_side_shade);
}

void draw_forearm(ToonPainter& toon, const CharacterLook& look) { draw_forearm_at(toon, look, joint::forearm_elbow); }

void draw_forearm_outline(ToonPainter& toon, const CharacterLook& look) {
  std::vector<Shape> shapes;
  for (const ToonPart& p : forearm_parts(look, joint::forearm_outline_elbow)) shapes.push_back(p.shape);
  // The margin is given in pixels and converted to local units: at a scale of 2 a pixel is 0.5
  // units, so a margin of 4 would grow the shape by 2. The canvas's view must therefore be set
  // before this is called.
  toon.silhouette(union_of(shapes).grown(forearm_outline_margin * toon.canvas().pixel()));
}

// Assembles body, head and front arm on one canvas, with the outline width scaled to match. The
// view is left set for the arm, so a caller that goes on drawing has to set its own.
void draw_figure(Canvas& canvas, const CharacterLook& look, Vec2 origin, float scale) {
  ToonPainter toon(canvas, 2.2f * scale);
  const auto place = [&](Vec2 body_point, Vec2 part_point) {
    // Shifts the view so that part_point lands where body_point lies. With origin (10, 10), scale
    // 2, body point (30, 12) and part point (20, 30), the view starts at (30, -26), and the part
    // point falls on pixel (70, 34), the same pixel as the body point.
    canvas.set_view(origin + (body_point - part_point) * scale, scale);
  };
  place({0, 0}, {0, 0});
  draw_body(toon, look);
  place(joint::body_neck, joint::head_neck);
  draw_head(toon, look);
  // The arm comes last so that it passes in front of the torso.
  place(joint::body_front_shoulder, arm_shoulder);
  draw_arm(toon, look);
}

}  // namespace assetgen
