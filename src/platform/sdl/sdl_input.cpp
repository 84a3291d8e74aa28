/*
 * Translates SDL events into calls on the game's Input and owns the game controllers it opens.
 * Open starts SDL's controller subsystem and loads extra mappings; Handle then takes events one at
 * a time, using the functions at the top to turn SDL's keys, buttons and axes into the game's.
 * Mouse and finger positions are turned to y up with the size given to SetScreenSize, so that must
 * be set before such events arrive. Close releases the controllers and the subsystem, and the
 * destructor calls it.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/log.h"

namespace engine {

namespace {

// Keys whose SDL keycode is not their ASCII character.
constexpr std::pair<SDL_Keycode, KeyCode> kNonAsciiKeys[] = {
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},
    {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},
    {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},
    {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},
    {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_F13, KeyCode::F13},
    {SDLK_F14, KeyCode::F14},
    {SDLK_F15, KeyCode::F15},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    // The binding list offers the Command keys; on other keyboards the same
    // physical key is the Windows or Super key, which thereby stays bindable.
    {SDLK_RGUI, KeyCode::RightCommand},
    {SDLK_LGUI, KeyCode::LeftCommand},
    {SDLK_MODE, KeyCode::AltGr},
    {SDLK_HELP, KeyCode::Help},
    {SDLK_PRINTSCREEN, KeyCode::Print},
    {SDLK_SYSREQ, KeyCode::SysReq},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_MENU, KeyCode::Menu},
    {SDLK_APPLICATION, KeyCode::Menu},
    {SDLK_CLEAR, KeyCode::Clear},
};

// Where a layout gives a character key a non-ASCII keycode (é, ß, ...), the key
// is named after its position on a US keyboard, so it can still be bound.
constexpr std::pair<SDL_Scancode, KeyCode> kPositionalKeys[] = {
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
};

// Tries the layout's own character first, then the table of special keys, and only then the key's
// physical position. The order matters: position is a fallback for layouts whose characters have
// no key code. The result is None when nothing matches.
KeyCode KeyOf(const SDL_Keysym& keysym) {
  // Character keys follow the layout, so a key's label matches its cap.
  if (keysym.sym > 0 && keysym.sym < 128) {
    const auto ascii = static_cast<KeyCode>(keysym.sym);
    // KeyCode shares its values with ASCII for character keys, but not every ASCII value names a
    // key; those without a name go on to the steps below.
    if (!KeyCodeName(ascii).empty()) return ascii;
  }
  for (const auto& [sym, key] : kNonAsciiKeys)
    if (sym == keysym.sym) return key;
  const SDL_Scancode sc = keysym.scancode;
  // Relies on the letters being consecutive in both enums. On a Cyrillic layout the key at the US
  // Q position sends a non-ASCII keycode; its scancode is 16 past A, which gives KeyCode::Q.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
  // SDL places the scancode of 0 after 9, so it cannot share the offset from 1 used above.
  if (sc == SDL_SCANCODE_0) return KeyCode::Alpha0;
  for (const auto& [scancode, key] : kPositionalKeys)
    if (scancode == sc) return key;
  return KeyCode::None;
}

// SDL mouse buttons are 1 left, 2 middle, 3 right; the keys count left, right, middle.
KeyCode MouseKeyOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT:
      return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE:
      return KeyCode::Mouse2;
    default:
      // The side buttons follow the first three: X1 becomes button 3 and X2 becomes 3 + 1 = 4.
      // Buttons beyond kMouseButtonCount have no key and give None.
      return button >= SDL_BUTTON_X1 && button < SDL_BUTTON_X1 + kMouseButtonCount - 3
                 ? MouseButtonKey(3 + (button - SDL_BUTTON_X1))
                 : KeyCode::None;
  }
}

// Pad order of each SDL game-controller button; -1 for none.
constexpr std::array<int, SDL_CONTROLLER_BUTTON_MAX> kPadOrder = [] {
  std::array<int, SDL_CONTROLLER_BUTTON_MAX> order{};
  // Buttons not listed below stay at -1, including any that a newer SDL adds to its enum; zero
  // would make them act as the A button.
  order.fill(-1);
  // SDL names these by place: A is the south button, B east, X west and Y north.
  order[SDL_CONTROLLER_BUTTON_A] = 0;
  order[SDL_CONTROLLER_BUTTON_B] = 1;
  order[SDL_CONTROLLER_BUTTON_X] = 2;
  order[SDL_CONTROLLER_BUTTON_Y] = 3;
  order[SDL_CONTROLLER_BUTTON_LEFTSHOULDER] = 4;
  order[SDL_CONTROLLER_BUTTON_RIGHTSHOULDER] = 5;
  order[SDL_CONTROLLER_BUTTON_BACK] = 6;
  order[SDL_CONTROLLER_BUTTON_START] = 7;
  order[SDL_CONTROLLER_BUTTON_LEFTSTICK] = 8;
  order[SDL_CONTROLLER_BUTTON_RIGHTSTICK] = 9;
  // The rest after the classic ten, so that every button can be bound.
  order[SDL_CONTROLLER_BUTTON_GUIDE] = 10;
  order[SDL_CONTROLLER_BUTTON_DPAD_UP] = 11;
  order[SDL_CONTROLLER_BUTTON_DPAD_DOWN] = 12;
  order[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = 13;
  order[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] = 14;
  order[SDL_CONTROLLER_BUTTON_MISC1] = 15;
  order[SDL_CONTROLLER_BUTTON_PADDLE1] = 16;
  order[SDL_CONTROLLER_BUTTON_PADDLE2] = 17;
  order[SDL_CONTROLLER_BUTTON_PADDLE3] = 18;
  order[SDL_CONTROLLER_BUTTON_PADDLE4] = 19;
  return order;
}();

// The event carries a plain byte that can lie past the end of the table, so it is checked before
// indexing.
int PadButtonOf(Uint8 button) { return button < kPadOrder.size() ? kPadOrder[button] : -1; }

void HandleAxis(const SDL_ControllerAxisEvent& e, Input& input) {
  // SDL's range is uneven, from -32768 to 32767. Full negative travel would give slightly less
  // than -1 and is clamped, which also keeps the negated y axes within 1.
  const float value = std::max(static_cast<float>(e.value) / 32767.0f, -1.0f);
  // SDL's stick y grows downwards; the game's grows upwards.
  switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      input.SetPadAxis(e.which, StickAxis::LeftX, value);
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      input.SetPadAxis(e.which, StickAxis::LeftY, -value);
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      input.SetPadAxis(e.which, StickAxis::RightX, value);
      break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      input.SetPadAxis(e.which, StickAxis::RightY, -value);
      break;
    default:
      break;  // triggers
  }
}

}  // namespace

SdlInput::~SdlInput() { Close(); }

// Failure is only logged and returned. open_ then keeps its value, so Close does not shut down a
// subsystem that was never started. No pads are opened here: they come in through device-added
// events in Handle.
bool SdlInput::Open(const std::filesystem::path& userDataFolder) {
  // By position, not by the letters printed on the buttons: the south button
  // jumps on every pad.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
    return false;
  }
  // Set only after the start succeeded, because SDL counts subsystem starts and Close must match
  // this one with exactly one quit.
  open_ = true;
  LoadMappings(userDataFolder);
  return true;
}

// The mapping file is optional, so its absence is not logged; only a file that exists but cannot
// be read gives a warning.
void SdlInput::LoadMappings(const std::filesystem::path& userDataFolder) {
  // With an empty folder the path below would be relative to the working directory and might pick
  // up an unrelated file.
  if (userDataFolder.empty()) return;
  const std::filesystem::path file = userDataFolder / "gamecontrollerdb.txt";
  std::error_code error;
  // The overload with an error code does not throw, so a folder that cannot be examined counts as
  // having no file.
  if (!std::filesystem::is_regular_file(file, error)) return;
  // SDL returns the number of mappings added, so zero is not a failure; only a negative result is.
  if (SDL_GameControllerAddMappingsFromFile(file.string().c_str()) < 0)
    Log::Warning("Game controller mappings in " + file.string() + " could not be read: " + SDL_GetError());
}

// Controllers are closed before the subsystem they belong to. A second call finds an empty list
// and open_ false and does nothing, so an explicit Close followed by the destructor works.
void SdlInput::Close() {
  for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
  controllers_.clear();
  if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  open_ = false;
}

// Call again whenever the size changes. It must be in the same units as SDL's mouse coordinates,
// which FromWindow uses unscaled.
void SdlInput::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

// Turns y over so that it grows upwards from 0: with a height of 720, window row 0 becomes 719 and
// row 719 becomes 0.
glm::vec2 SdlInput::FromWindow(int x, int y) const {
  return {static_cast<float>(x), static_cast<float>(height_ - 1 - y)};
}

// SDL scales finger coordinates so that 1 is the last pixel.
glm::vec2 SdlInput::FromNormalised(float x, float y) const {
  // Matches FromWindow at the edges: at 1280 by 720, (0, 0) becomes (0, 719) and (1, 1) becomes
  // (1279, 0).
  return {x * static_cast<float>(width_ - 1), (1.0f - y) * static_cast<float>(height_ - 1)};
}

void SdlInput::AddController(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
    return;
  }
  // Kept so that it can be closed later. Input is not told of the pad here; it first hears of it
  // through a button or axis event.
  controllers_.push_back(controller);
}

// Input drops the pad first, whether or not a controller is found for it.
void SdlInput::RemoveController(SDL_JoystickID id, Input& input) {
  input.RemovePad(id);
  auto it = std::find_if(controllers_.begin(), controllers_.end(), [&](SDL_GameController* c) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id;
  });
  // Happens for a device that AddController failed to open.
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(*it);
  controllers_.erase(it);
}

void SdlInput::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // Holding a key makes SDL repeat the event; only the first counts as a press.
      if (!event.key.repeat) input.PressKey(KeyOf(event.key.keysym));
      break;
    case SDL_KEYUP:
      input.ReleaseKey(KeyOf(event.key.keysym));
      break;
    // The mouse events SDL makes up from touches are ignored: the touch itself is
    // reported as a finger, and counting it twice would switch devices.
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) input.MoveMouse(FromWindow(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // Moves the pointer before the button changes, so that a click is registered at its own
      // position even if no motion event came first.
      input.MoveMouse(FromWindow(event.button.x, event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN)
        input.PressKey(MouseKeyOf(event.button.button));
      else
        input.ReleaseKey(MouseKeyOf(event.button.button));
      break;
    // Likewise the touches SDL makes up from the mouse are no fingers: a mouse
    // click must not switch to the touch controls.
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        input.TouchDown(event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        input.TouchMove(event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        input.TouchUp(event.tfinger.fingerId, FromNormalised(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For this event "which" is a device index, usable only for opening. In the removal, button
      // and axis events it is the lasting instance id, which is what Input knows pads by.
      AddController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemoveController(event.cdevice.which, input);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // A button without a pad order is passed on as -1.
      input.SetPadButton(event.cbutton.which, PadButtonOf(event.cbutton.button),
                         event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      HandleAxis(event.caxis, input);
      break;
    case SDL_WINDOWEVENT:
      // Of the window events only the loss of focus is passed on; Input is not told when it
      // returns.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.LoseWindowFocus();
      break;
    default:
      break;
  }
}

// Calls SDL only on a change, so it can run every frame. While cursorShown_ is empty it equals
// neither true nor false, so the cursor is then set whatever Input asks for.
void SdlInput::ApplyCursor(const Input& input) {
  if (cursorShown_ == input.CursorVisible()) return;
  cursorShown_ = input.CursorVisible();
  SDL_ShowCursor(*cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
