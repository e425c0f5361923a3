#pragma once
// Authored animation: a controller (states, flags, triggers, transitions) read from a small
// text file, content/anim/<name>.anim.
//
// The format, one statement a line; '#' starts a comment; indentation is only for the eye:
//
//   trigger Gorun                 declares a trigger
//   bool Acil [true|false]        declares a flag and its starting value (default false)
//   default Kapali                the state the animator starts in
//
//   state Aciliyor [loop] [length 0.5]
//     track <path> <property> [linear|ease|easein|easeout|step]
//       <time> <value>            keys, time in seconds, rising
//       ...
//     on <trigger> -> <state>     leave when the trigger is set
//     when <flag> [true|false] -> <state>   leave while the flag has that value
//     end -> <state>              leave when the clip has played to its end
//
//   any on <trigger> -> <state>   from whatever state the animator is in (restarts the
//                                 target when already there, so a repeated shake shakes again)
//   any when <flag> [true|false] -> <state>   (never re-enters the state it is in)
//
// <path> is "." for the animated object itself or a child path such as "konusan" or "govde/kol".
// <property> and what its values mean. Values are relative to the pose the object had when the
// animator first touched it, so one clip fits every object it is put on:
//   x, y          offset of the local position, added: reference pixels on a canvas, picture
//                 units (1/100 world unit) in the world (see Animator::positionUnit)
//   rotation      degrees added to the local rotation
//   scale.x, scale.y, scale   factor on the local scale
//   opacity       factor on the opacity (a ui::CanvasGroup on the object if it has one, so the
//                 whole subtree fades; else the object's Graphic)
//   sprite        a picture path (changes at each key, no blending)
//   active        on / off (shown or hidden; changes at each key)
// A numeric key may be "~": the value the property has when the state starts, so a state can
// begin smoothly from wherever the previous one left off.
//
// A state's length is `length` if given, else its last key. A looping state wraps; a
// non-looping one holds its last pose. Properties that the previous state moved and the new one
// does not are put back to rest (sprite and active keep their last value).
// A file with any error is rejected as a whole, with a line "<file>:<line>: <what>" on stderr.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::anim {

enum class Property { X, Y, Rotation, ScaleX, ScaleY, Opacity, Sprite, Active };
enum class Interp { Linear, Ease, EaseIn, EaseOut, Step };

bool isNumeric(Property p);
const char* propertyName(Property p);

struct Key {
    float time = 0;
    float value = 0;          // numeric properties and active (0/1)
    bool fromCurrent = false; // "~": the value when the state starts
    std::string text;         // sprite path
};

struct Track {
    std::string path;         // "" = the animated object itself
    Property property = Property::X;
    Interp interp = Interp::Linear;
    std::vector<Key> keys;
};

struct Transition {
    enum class Kind { Trigger, Flag, End };
    Kind kind = Kind::Trigger;
    std::string name;         // trigger or flag
    bool flagValue = true;
    int target = -1;          // state index
    int line = 0;
};

struct State {
    std::string name;
    bool loop = false;
    float length = 0;
    std::vector<Track> tracks;
    std::vector<Transition> transitions;
};

struct FlagDecl {
    std::string name;
    bool initial = false;
};

struct Controller {
    std::string source;       // the file it came from
    std::vector<State> states;
    std::vector<Transition> anyState;
    std::vector<std::string> triggers;
    std::vector<FlagDecl> flags;
    int defaultState = 0;

    int findState(const std::string& name) const;
    bool hasTrigger(const std::string& name) const;
    bool hasFlag(const std::string& name) const;
};

using ControllerPtr = std::shared_ptr<const Controller>;

// Parses controller text. On failure returns null and sets `error` to "<source>:<line>: <what>".
ControllerPtr parseController(const std::string& text, const std::string& source, std::string* error);

// Loads "anim/<name>.anim" (or a path ending in .anim) from the content folder, once; later
// calls return the same controller. A missing or malformed file logs one line and gives null.
ControllerPtr loadController(const std::string& nameOrPath);
void clearControllerCache();

// Samples a numeric track at time t; `fromCurrent` stands in for "~" keys.
float sampleNumeric(const Track& track, float t, float fromCurrent);
// The key whose time has been reached (sprite, active); the first key before it.
const Key& sampleDiscrete(const Track& track, float t);

}  // namespace engine::anim
