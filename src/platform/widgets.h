/// The components a learner sees and touches. They are plain state: the logic writes it, and the
/// view reads it once a frame.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "platform/component.h"
#include "platform/text.h"

namespace bublina {

struct Color {
    float red = 0, green = 0, blue = 0, alpha = 1;

    /// From 0xRRGGBB.
    static constexpr Color fromRgb(unsigned rgb) {
        const auto channel = [rgb](int shift) { return float(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0)};
    }

    bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f};
inline constexpr Color kWhite{1, 1, 1};

/// Text in which kLineBreak breaks the line and all else is literal.
struct Label : Component {
    explicit Label(StringView initialText = {}) : text(initialText) {}

    String text;
    Color color = kBlack;
};

/// A picture, known to the view by its asset name.
struct Sprite : Component {
    explicit Sprite(std::string assetName) : name(std::move(assetName)) {}

    const std::string name;
};

struct Image : Component {
    Ref<Sprite> sprite;
    Color color = kWhite;
};

/// A widget that takes input. Input that arrives while it is not usable is dropped.
class Control : public Component {
public:
    /// The scene's own condition, such as "my window is in front".
    std::function<bool()> isInReach = [] { return true; };

    bool isUsable() const;
};

class Button : public Control {
public:
    struct Colors {
        Color normal = kWhite, pressed = kWhite, highlighted = kWhite;
    };
    Colors colors;

    void onPress(std::function<void()> action) { m_action = std::move(action); }
    void press();

private:
    std::function<void()> m_action = [] {};
};

/// A value from 0 to 1.
class Slider : public Control {
public:
    float value() const { return m_value; }
    void setValue(float value) { m_value = std::clamp(value, 0.0f, 1.0f); }

    void onMove(std::function<void()> action) { m_action = std::move(action); }
    void moveTo(float value);

private:
    float m_value = 0;
    std::function<void()> m_action = [] {};
};

/// Shows its text in a label of its own, followed by one zero-width space.
class InputField : public Control {
public:
    explicit InputField(Label& label) : m_label(label) {}

    const String& text() const { return m_text; }
    void setText(StringView text);

    /// The learner has edited the field to `text`.
    void edit(StringView text);

private:
    Ref<Label> m_label;
    String m_text;
};

/// Where a panel stands: in view, or just outside one edge.
enum class Place { InView, Left, Right, Above, Below };

struct Slide {
    Place from, to;
};

/// An animation controller: moves its panel by named states. The motion takes no time here; the
/// view draws it.
class Animator : public Component {
public:
    using States = std::map<std::string, Slide>;

    Animator(Place rest, States states) : m_states(std::move(states)), m_slide{rest, rest} {}

    /// Plays the state from its beginning. An unknown name is a PlatformError.
    void play(const std::string& state);

    const std::string& state() const { return m_state; }
    Slide slide() const { return m_slide; }
    /// Tells a state that is played twice running from one that is played once.
    int timesPlayed() const { return m_timesPlayed; }

private:
    States m_states;
    std::string m_state;
    Slide m_slide;
    int m_timesPlayed = 0;
};

}  // namespace bublina
