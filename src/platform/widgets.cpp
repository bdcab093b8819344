#include "platform/widgets.h"

#include "platform/scene.h"

namespace bublina {

bool Control::isUsable() const {
    return enabled && object().isShown() && isInReach();
}

void Button::press() {
    if (isUsable()) m_action();
}

void Slider::moveTo(float value) {
    if (!isUsable()) return;
    setValue(value);
    m_action();
}

void InputField::setText(StringView text) {
    constexpr char16_t kZeroWidthSpace = u'\u200B';
    m_text = text;
    m_label->text = m_text + kZeroWidthSpace;
}

void InputField::edit(StringView text) {
    if (isUsable()) setText(text);
}

void Animator::play(const std::string& state) {
    const auto found = m_states.find(state);
    if (found == m_states.end()) throw PlatformError(object().name() + " has no state " + state);
    m_state = state;
    m_slide = found->second;
    ++m_timesPlayed;
}

}  // namespace bublina
