// SDL events fed straight into the input source, and a virtual pad plugged in through SDL.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/sdl/sdl_input.h"

namespace dx {
namespace {

using Type = DeviceEvent::Type;

// Value-initialising the event zeroes whatever a test leaves unset; the defaults mean no modifier
// held and no automatic repeat.
SDL_Event keyEvent(bool down, SDL_Keycode key, SDL_Scancode scancode, Uint16 mod = 0, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

SDL_Event mouseButton(bool down, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Collects into a new vector on each call while the held keys live in input, so a second call on
// the same input carries on from the first but returns only its own output.
std::vector<DeviceEvent> feed(SdlInput& input, std::initializer_list<SDL_Event> events) {
  std::vector<DeviceEvent> out;
  for (const auto& e : events) input.handle(e, out);
  return out;
}

// Seven events give two. The first press yields KeyDown; the flagged repeat and the doubled press
// find the key already held; the first release yields KeyUp and the second has nothing to let go.
// The media key has no display code, and Escape was never seen going down.
TEST(SdlInput, KeysGiveOnePressPerHoldWithCodeAndCharacter) {
  SdlInput input;
  auto out = feed(input, {keyEvent(true, SDLK_x, SDL_SCANCODE_X, KMOD_LSHIFT),
                          keyEvent(true, SDLK_x, SDL_SCANCODE_X, KMOD_LSHIFT, true),  // the OS repeating it
                          keyEvent(true, SDLK_x, SDL_SCANCODE_X, KMOD_LSHIFT),        // a doubled press
                          keyEvent(false, SDLK_x, SDL_SCANCODE_X), keyEvent(false, SDLK_x, SDL_SCANCODE_X),
                          keyEvent(true, SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY),
                          keyEvent(false, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)});  // pressed before we started
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, Type::KeyDown);
  EXPECT_EQ(out[0].keyCode, 88);
  EXPECT_EQ(out[0].charCode, 'X');
  EXPECT_EQ(out[1].type, Type::KeyUp);
  EXPECT_EQ(out[1].keyCode, 88);
}

TEST(SdlInput, BothShiftKeysShareOneCode) {
  SdlInput input;
  // Holding has to be tracked per physical key: the right Shift adds no second KeyDown because
  // code 16 is already down, and releasing the left one adds no KeyUp while the right one remains.
  auto out =
      feed(input, {keyEvent(true, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), keyEvent(true, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT),
                   keyEvent(false, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT)});
  ASSERT_EQ(out.size(), 1u) << "Shift is still held by the right key";
  EXPECT_EQ(out[0].keyCode, 16);
  out = feed(input, {keyEvent(false, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT)});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, Type::KeyUp);
  EXPECT_EQ(out[0].keyCode, 16);
}

TEST(SdlInput, LosingFocusLetsGoOfHeldKeysAndTheMouse) {
  SdlInput input;
  auto out = feed(input, {keyEvent(true, SDLK_RIGHT, SDL_SCANCODE_RIGHT), mouseButton(true, SDL_BUTTON_LEFT, 100, 50),
                          windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                          keyEvent(false, SDLK_RIGHT, SDL_SCANCODE_RIGHT),  // arrives after the focus came back
                          windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  // Comparing the whole list fixes the order: both releases come before FocusLost, and the late
  // release of the arrow key adds nothing.
  std::vector<Type> types;
  for (const auto& e : out) types.push_back(e.type);
  EXPECT_EQ(types, (std::vector<Type>{Type::KeyDown, Type::MouseDown, Type::KeyUp, Type::MouseUp, Type::FocusLost,
                                      Type::FocusGained}));
  EXPECT_EQ(out[2].keyCode, 39);
  // The focus event carries no position, so the MouseUp made for it reuses the last one seen.
  EXPECT_EQ(out[3].x, 100);
  EXPECT_EQ(out[3].y, 50);
}

TEST(SdlInput, OnlyTheLeftMouseButtonCounts) {
  SdlInput input;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 240;
  motion.motion.y = 160;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  auto out =
      feed(input, {mouseButton(true, SDL_BUTTON_RIGHT, 1, 1), motion, mouseButton(true, SDL_BUTTON_LEFT, 10, 20),
                   mouseButton(false, SDL_BUTTON_RIGHT, 1, 1), mouseButton(false, SDL_BUTTON_LEFT, 11, 21), quit});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].type, Type::MouseMove);
  EXPECT_EQ(out[0].x, 240);
  EXPECT_EQ(out[1].type, Type::MouseDown);
  EXPECT_EQ(out[1].y, 20);
  EXPECT_EQ(out[2].type, Type::MouseUp);
  EXPECT_EQ(out[2].x, 11);
  EXPECT_EQ(out[3].type, Type::Quit);
}

// A pad SDL knows as a game controller, plugged in and pulled out while a button is held.
TEST(SdlInput, VirtualControllerPressesAndIsReleasedWhenPulledOut) {
  // SDL reads the driver name at initialisation, so it is set first; the 0 keeps a value already
  // in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  SdlInput input;
  std::vector<DeviceEvent> out;
  input.poll(out);
  // The pad has no hats, and as many axes and buttons as SDL's controller enums define, so those
  // enum values serve as indices below.
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  input.poll(out);  // the pad arrives
  // SDL finds only opened joysticks by instance id, so a non-null pad also proves that the poll
  // opened the device.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(pad, nullptr);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  // Setting virtual state only stores it; the update turns it into events for the next poll.
  SDL_JoystickUpdate();
  input.poll(out);
  SDL_JoystickDetachVirtual(device);
  input.poll(out);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);

  // Order matters: released copies pressed, so a PadUp with no PadDown before it leaves it false,
  // and a trigger resting at 0 before the pull does not pass for a release.
  bool pressed = false, released = false, triggered = false, triggerLetGo = false;
  for (const auto& e : out) {
    if (e.type == Type::PadDown && e.pad == "0, 7") pressed = true;
    if (e.type == Type::PadUp && e.pad == "0, 7") released = pressed;
    if (e.type == Type::PadAxis && e.axis == 5 && e.axisValue == 1) triggered = true;
    if (e.type == Type::PadAxis && e.axis == 5 && e.axisValue == 0) triggerLetGo = triggered;
  }
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(released) << "a pulled-out pad must not leave Start held";
  EXPECT_TRUE(triggered);
  EXPECT_TRUE(triggerLetGo);
}

}  // namespace
}  // namespace dx
