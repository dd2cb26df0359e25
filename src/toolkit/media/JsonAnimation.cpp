/*
 * Turns JSON descriptions into engine actions for one node and can run the result on it. A
 * recursive reader picks a builder by the "type" member, fetches the numbers it needs, then wraps
 * timed and grouped actions in their ease and repeat. Two things are shared by the whole document:
 * a flag for malformed input, which discards the entire result, and an estimate of the passes one
 * step may go through, which refuses repeats that would stall the game.
 */
#include "toolkit/media/JsonAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "toolkit/core/BRVJSON.h"
#include "toolkit/core/BRVLog.h"

#include <array>
#include <cmath>
#include <map>

namespace brv {

using namespace engine;

namespace {

using rapidjson::Value;
using MaybeAction = std::optional<Action>;

/// Of all descriptions together, in one step. Work that takes time comes round only as often as a step has time for,
/// but work that takes none is done all at once, and nested repeats multiply: far more than this would freeze the game.
constexpr double kMostPassesInAStep = 100'000;
/// Longer than any step of the game, which is a frame: the desktop steps by 1/60 s at most.
constexpr double kLongestStepSeconds = 0.1;

void report(const std::string& message) {
    brvlog("BRV ANIMATION : " + message, true);
}

// The table is built on each call because some entries are bound to `rate`. An unknown name leaves
// the action as it is, without a log entry.
Action withEase(const Action& action, const std::string& name, float rate) {
    const std::map<std::string, Ease> eases{
        {"ease_in", ease::in(rate)},
        {"ease_out", ease::out(rate)},
        {"ease_in_out", ease::inOut(rate)},
        {"ease_back_in", ease::backIn},
        {"ease_back_out", ease::backOut},
        {"ease_back_in_out", ease::backInOut},
        {"ease_bounce_in", ease::bounceIn},
        {"ease_bounce_out", ease::bounceOut},
        {"ease_bounce_in_Out", ease::bounceInOut},
        {"ease_elastic_in", ease::elasticIn(rate)},
        {"ease_elastic_out", ease::elasticOut(rate)},
        {"ease_elastic_in_out", ease::elasticInOut(rate)},
        {"ease_sine_in", ease::sineIn},
        {"ease_sine_out", ease::sineOut},
        {"ease_sine_in_out", ease::sineInOut},
    };
    const auto found = eases.find(name);
    return found == eases.end() ? action : action.eased(found->second);
}

/// How many passes of an action that lasts `seconds` and repeats `times` (below 0: for ever) one step can go through.
double passesInAStep(double seconds, int times) {
    // An endless repeat is counted with passes of at least kShortestEndlessPass, so its count
    // stays tied to that length even for an action that takes no time.
    if (times < 0)
        seconds = std::max<double>(seconds, kShortestEndlessPass);
    // Those that fit in the step, the one under way when it begins and the one it ends in.
    const double fit = seconds > 0 ? std::floor(kLongestStepSeconds / seconds) + 2 : HUGE_VAL;
    // Passes of 0.03 s give floor(3.33) + 2 = 5, or 2 if the action repeats just twice. An action
    // without duration has no bound from time, so `times` alone counts.
    return times < 0 ? fit : std::min<double>(fit, times);
}

// Wraps at 256 before the cast, since casting a float that does not fit is undefined: 300 becomes
// 44. Negative values and NaN fail the comparison and give 0.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(value > 0 ? std::fmod(value, 256.f) : 0);
}

// The remainder keeps its sign and fits an int, whose cast then wraps to 16 bits: 40000 becomes
// -25536.
std::int16_t channelOffset(float value) {
    return static_cast<std::int16_t>(static_cast<int>(std::fmod(value, 65536.f)));
}

/// Builds the actions of one document for one node.
class ActionReader {
public:
    ActionReader(const Node& node, const AnimationEventCallback& callback) : _node(node), _callback(callback) {}

    MaybeAction readOne(const Value& description) { return unlessMalformed(read(description)); }
    MaybeAction readSequence(const Value& list) { return unlessMalformed(readList(list, sequence)); }

private:
    template <class T>
    using Finder = T (*)(const Value&, std::string_view);

    MaybeAction unlessMalformed(const MaybeAction& action) const { return _malformed ? std::nullopt : action; }

    void reject(const std::string& reason) {
        report(reason);
        _malformed = true;
    }

    template <class T>
    T optionalMember(const Value& description, const char* name, Finder<T> find) {
        T member = find(description, name);
        // Absent and mistyped both come back empty; HasMember tells them apart, and just the
        // second rejects the document.
        if (!member && description.HasMember(name))
            reject(format("member \"%s\" has the wrong type", name));
        return member;
    }

    template <class T>
    T requiredMember(const Value& description, const char* name, Finder<T> find) {
        // The type is known to be a string here, as callers are reached by matching it. A missing
        // member is reported without rejecting, so siblings survive.
        if (!description.HasMember(name))
            report(format("missing member \"%s\" for type \"%s\"", name, description["type"].GetString()));
        return optionalMember(description, name, find);
    }

    /// Hands the named numbers to `build`, unless one is missing.
    template <class Build, class... Names>
    MaybeAction fromNumbers(const Value& description, Build build, Names... names) {
        std::array<float, sizeof...(names)> numbers{};
        auto next = numbers.begin();
        for (const char* name : {names...}) {
            const std::optional<float> number = requiredMember(description, name, json::findFloat);
            if (!number)
                return std::nullopt;
            *next++ = *number;
        }
        return std::apply(build, numbers);
    }

    MaybeAction read(const Value& description) {
        if (!description.IsObject())
            reject("a description must be an object");
        // Also ends the reading of every description after a rejection, and keeps HasMember below
        // from being called on something that is not an object.
        if (_malformed)
            return std::nullopt;
        if (!description.HasMember("type"))
            report("missing memeber \"type\"");
        const std::string type = optionalMember(description, "type", json::findString).value_or("");

        MaybeAction action = readKind(description, type);
        // Checked after each description, nested ones included. A zero-second delay repeated 1000
        // times counts 1000; a sequence that repeats it 1000 times makes 1,000,000, above the
        // limit.
        if (_passesInAStep > kMostPassesInAStep) {
            reject("member \"repeat\" is too large");
            return std::nullopt;
        }
        return action;
    }

    MaybeAction readKind(const Value& description, const std::string& type) {
        // These two return before "repeat" and "ease" are looked at, so those members have no
        // effect on them.
        if (type == "event" || type == "remove_self") {
            ++_passesInAStep;
            return type == "event" ? readEvent(description) : removeSelf();
        }

        const auto times = optionalMember(description, "repeat", json::findInt);
        const double passesBefore = _passesInAStep;
        const bool isGroup = type == "sequence" || type == "spawn";
        const MaybeAction action = isGroup ? readGroup(description, type) : readTimed(description, type);
        if (!action)
            return std::nullopt;
        // A group adds nothing itself, as its children were counted while they were read.
        if (!isGroup)
            ++_passesInAStep;
        // The ease goes on before the repeat, so each pass is eased by itself instead of the whole
        // run.
        const Action eased = readEase(description, *action);
        if (!times)
            return eased;
        const double passesOfOne = _passesInAStep - passesBefore;
        // Multiplies this action's own passes and leaves those of earlier siblings alone. Two 0.02
        // s delays in a sequence make 2 passes in 0.04 s; with a repeat of 10, a step can touch
        // floor(2.5) + 2 = 4 rounds, so they count 8.
        _passesInAStep = passesBefore + passesOfOne * passesInAStep(eased.duration(), *times);
        return *times < 0 ? forever(eased) : repeat(eased, *times);
    }

    MaybeAction readEvent(const Value& description) {
        const std::optional<std::string> name = requiredMember(description, "name", json::findString);
        if (!name)
            return std::nullopt;
        // Copies the callback and the name, because the action may run after the reader and the
        // document are gone.
        return call([callback = _callback, text = *name] { callback(text); });
    }

    MaybeAction readGroup(const Value& description, const std::string& type) {
        const Value* children = requiredMember(description, "children", json::findArray);
        return children ? readList(*children, type == "spawn" ? together : sequence) : std::nullopt;
    }

    MaybeAction readList(const Value& list, Action (*combine)(std::vector<Action>)) {
        std::vector<Action> actions;
        // A child that yields nothing is skipped and the rest go on, so a group can end up shorter
        // than its list. With no children left, the group yields nothing itself.
        for (const Value& description : list.GetArray())
            if (const MaybeAction action = read(description))
                actions.push_back(*action);
        return actions.empty() ? MaybeAction() : combine(std::move(actions));
    }

    MaybeAction readTimed(const Value& description, const std::string& type) {
        if (type == "move_to" || type == "move_by")
            return readMove(description, type == "move_to" ? moveTo : moveBy);
        if (type == "rotate_to" || type == "rotate_by")
            return fromNumbers(description, type == "rotate_to" ? rotateTo : rotateBy, "time", "angle");
        if (type == "scale_to" || type == "scale_by")
            return readScale(description, /*relative=*/type == "scale_by");
        if (type == "tint_to" || type == "tint_by")
            return readTint(description, /*relative=*/type == "tint_by");
        if (type == "fade")
            return fromNumbers(
                description, [](float seconds, float opacity) { return fadeTo(seconds, channel(opacity)); }, "time",
                "opacity");
        if (type == "delay")
            return fromNumbers(description, delay, "time");
        // An unknown type is left out without being logged.
        return std::nullopt;
    }

    MaybeAction readMove(const Value& description, Action (*move)(float, Vec2)) {
        const Node* parent = _node.getParent();
        if (!parent) {
            // Rejects instead of skipping: without a parent there is no size to take fractions of,
            // and the whole document is given up.
            reject("a node without a parent cannot be moved");
            return std::nullopt;
        }
        const auto build = [&](float seconds, float x, float y) {
            return move(seconds, parent->getContentSize().at(x, y));
        };
        return fromNumbers(description, build, "time", "end_x", "end_y");
    }

    MaybeAction readScale(const Value& description, bool relative) {
        const auto build = [&](float seconds, float x, float y) {
            // At a node scale of 0.5, an "end_x" of 2 makes scale_to end at 1.
            const Vec2 end{x * _node.getScaleX(), y * _node.getScaleY()};
            return relative ? scaleBy(seconds, end.x, end.y) : scaleTo(seconds, end.x, end.y);
        };
        return fromNumbers(description, build, "time", "end_x", "end_y");
    }

    MaybeAction readTint(const Value& description, bool relative) {
        const auto build = [&](float seconds, float r, float g, float b) {
            return relative ? tintBy(seconds, channelOffset(r), channelOffset(g), channelOffset(b))
                            : tintTo(seconds, {channel(r), channel(g), channel(b)});
        };
        return fromNumbers(description, build, "time", "color_r", "color_g", "color_b");
    }

    Action readEase(const Value& description, const Action& action) {
        const std::optional<std::string> name = optionalMember(description, "ease", json::findString);
        if (!name)
            return action;
        return withEase(action, *name, optionalMember(description, "rate", json::findFloat).value_or(1));
    }

    const Node& _node;
    const AnimationEventCallback& _callback;
    /// Of what has been read so far: how many passes of its actions one step may have to go through.
    double _passesInAStep = 0;
    bool _malformed = false;
};

} // namespace

std::optional<Action> getActionFromValue(const Node* node, const Value& value, const AnimationEventCallback& callback) {
    return node ? ActionReader(*node, callback).readOne(value) : std::nullopt;
}

ActionHandle runActionFromJSON(Node* node, const std::string& path, const AnimationEventCallback& callback) {
    // An unreadable file is parsed as empty text, which is neither object nor array and so ends in
    // the report below.
    const rapidjson::Document document = parseJSON(files::read(path).value_or(""), /*strict=*/true);
    if (!node)
        return {};
    if (!document.IsObject() && !document.IsArray()) {
        report("no animation in file " + path);
        return {};
    }

    ActionReader reader(*node, callback);
    const MaybeAction action = document.IsArray() ? reader.readSequence(document) : reader.readOne(document);
    return action ? node->runAction(*action) : ActionHandle();
}

} // namespace brv
