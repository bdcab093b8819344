/*
 * Creates the widgets of one screen at paths under the screen's name and gives its controls a
 * condition that tells whether they are in reach. `when` and its two variants return narrowed
 * copies, so a group of controls can share a condition while the wider Screen stays usable. The
 * condition is copied into the control, so a Screen may be a temporary that is long gone when the
 * control is pressed.
 */
#include "scene/screen.h"

#include "navigation/animation_manager.h"
#include "navigation/back_button.h"

namespace bublina {

// The window is held by value and compared with `appWin` at each call, not when the screen is
// built.
Screen::Screen(Scene& scene, std::string name, WINDOW window)
    : m_scene(scene), m_name(std::move(name)) {
    m_isInReach = [window] { return AppManager::In().appWin == window; };
}

// The old condition is kept inside the new one and asked first. For a Screen narrowed twice the
// order is window, first condition, second condition, and the first false one ends the test.
Screen Screen::when(std::function<bool()> condition) const {
    Screen narrowed = *this;
    narrowed.m_isInReach = [condition, isInFront = m_isInReach] {
        return isInFront() && condition();
    };
    return narrowed;
}

// The layer is captured by reference, so it must live as long as the controls made from the
// result.
Screen Screen::whileShown(SceneObject& layer) const {
    return when([&layer] { return layer.isShown(); });
}

Screen Screen::whileHidden(SceneObject& layer) const {
    return when([&layer] { return !layer.isShown(); });
}

Animator& Screen::panel(Place rest, Animator::States states) const {
    return m_scene.object(m_name).add<Animator>(rest, std::move(states));
}

// With `m_name` "player", the name "pausePanel/progress" gives "player/pausePanel/progress".
SceneObject& Screen::object(const std::string& name) const {
    return m_scene.object(m_name + "/" + name);
}

Label& Screen::label(const std::string& name, StringView text) const {
    return object(name).add<Label>(text);
}

Slider& Screen::progressBar(const std::string& name) const {
    Slider& bar = object(name).add<Slider>();
    // Disabled because it only displays a value. It does not go through `control`, so it gets no
    // reach condition either.
    bar.enabled = false;
    return bar;
}

Button& Screen::button(const std::string& name, StringView caption) const {
    return control<Button>(name, caption);
}

Button& Screen::backButton(const std::string& name, StringView caption) const {
    Button& back = button(name, caption);
    // The manager is looked up while the button is made, so BackButton must already sit on the
    // managers object.
    back.onPress([&walker = manager<BackButton>(m_scene)] { walker.backPressed(); });
    return back;
}

Image& Screen::lessonButton(int index, const String& caption, std::function<void()> open) const {
    Button& lesson = button(std::to_string(index), caption);
    lesson.onPress(std::move(open));

    BtnInfo& info = lesson.object().add<BtnInfo>();
    info.ID = index;
    info.description = caption;

    Image& look = lesson.object().add<Image>();
    // Read while the button is made, so `normalButton` has to be set in Data before that.
    look.sprite = Data::In().normalButton;
    return look;
}

// The false caption goes to `CZ` and the true one to `EN`, whatever the setting is about. For
// "mode" the parts lie at mode/false, mode/true, mode/left and mode/right, and the button shares
// the object of the switch itself.
SwitchBtn& Screen::settingSwitch(const std::string& name, SwitchCaptions captions,
                                 void (AppManager::*toggle)()) const {
    SwitchBtn& control = object(name).add<SwitchBtn>();
    control.CZ = label(name + "/false", captions.whenFalse).object();
    control.EN = label(name + "/true", captions.whenTrue).object();
    control.OrangeLeft = object(name + "/left").add<Image>();
    control.OrangeRight = object(name + "/right").add<Image>();
    control.BtnSwitch = button(name, captions.whole);
    // `toggle` is copied because the parameter ends with this call, while `control` names the
    // component in the scene.
    control.BtnSwitch->onPress([&control, toggle] {
        control.BtnSwitchClicked();
        (AppManager::In().*toggle)();
    });
    return control;
}

SwitchBtn& Screen::languageSwitch() const {
    return settingSwitch("language",
                         {.whole = u"Jazyk bublin", .whenFalse = u"Anglicky", .whenTrue = u"Česky"},
                         &AppManager::switchLang);
}

}  // namespace bublina
