/// The vocabulary in which the screens are written.
#pragma once

#include "core/app_manager.h"
#include "core/data.h"
#include "core/switch_btn.h"

namespace bublina {

/// Makes the objects of one screen, or of one layer of it. Its controls act only while the
/// screen's window is `appWin`, so a press during a slide-out does nothing.
class Screen {
public:
    Screen(Scene& scene, std::string name, WINDOW window);

    /// The same screen, for controls that also need a condition, or `layer` to be shown or hidden.
    Screen when(std::function<bool()> condition) const;
    Screen whileShown(SceneObject& layer) const;
    Screen whileHidden(SceneObject& layer) const;

    /// The controller that moves the whole screen.
    Animator& panel(Place rest, Animator::States states) const;

    SceneObject& object(const std::string& name) const;
    Label& label(const std::string& name, StringView text = {}) const;
    Slider& progressBar(const std::string& name) const;

    /// The caption is also the control's accessible name.
    template <class T, class... Arguments>
    T& control(const std::string& name, StringView caption, Arguments&... arguments) const {
        label(name, caption);
        T& added = object(name).add<T>(arguments...);
        added.isInReach = m_isInReach;
        return added;
    }
    Button& button(const std::string& name, StringView caption) const;
    Button& backButton(const std::string& name = "back", StringView caption = u"Zpět") const;

    /// A button of a lesson list, named by its index. Returns the image that shows its look.
    Image& lessonButton(int index, const String& caption, std::function<void()> open) const;

    struct SwitchCaptions {
        StringView whole, whenFalse, whenTrue;
    };
    /// `toggle` is the settings operation behind the switch.
    SwitchBtn& settingSwitch(const std::string& name, SwitchCaptions captions,
                             void (AppManager::*toggle)()) const;
    SwitchBtn& languageSwitch() const;

private:
    Scene& m_scene;
    std::string m_name;
    std::function<bool()> m_isInReach;
};

// Going on slides the screens to the left; going back slides them to the right.
inline constexpr Slide kComesIn{Place::Right, Place::InView};
inline constexpr Slide kMakesWay{Place::InView, Place::Left};
inline constexpr Slide kComesBack{Place::Left, Place::InView};
inline constexpr Slide kGoesAway{Place::InView, Place::Right};
inline constexpr Slide kRises{Place::Below, Place::InView};
inline constexpr Slide kSinks{Place::InView, Place::Below};

inline constexpr auto kManagers = "managers";

/// A manager that has no accessor of its own.
template <class T>
T& manager(Scene& scene) {
    return *scene.object(kManagers).find<T>();
}

// Each is defined in the file of its screen.
void addStartScreen(Scene& scene);
void addChoiceScreen(Scene& scene);
void addConversationList(Scene& scene);
void addPlayerScreen(Scene& scene);
void addDictionaryList(Scene& scene);
void addTrainerScreen(Scene& scene);
void addSettingsScreen(Scene& scene);
void addEraseScreen(Scene& scene);

}  // namespace bublina
