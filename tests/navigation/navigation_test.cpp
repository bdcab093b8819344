/*
 * Walks through the screens with buttons and the Escape key, then checks which panels are in view,
 * what was erased and what the device was asked to do. The tests start from a freshly launched
 * program and steer it through the Learner helpers, which run a frame after an input. Panel
 * expectations go through one helper that turns the view into a string.
 */
#include "support/course.h"

namespace bublina {
namespace {

class Navigation : public Course {
protected:
    // Names come in the fixed order of the list, not in the order of opening, and the result is
    // empty when none is in view. inView reads where a slide is heading, so a panel counts as soon
    // as it sets off.
    std::string panelsInView() const {
        std::string names;
        for (const std::string name : {"start", "choice", "conversations", "player", "dictionary",
                                       "trainer", "settings", "erase"}) {
            if (inView(name)) names += names.empty() ? name : " " + name;
        }
        return names;
    }
};

TEST_F(Navigation, BackRetracesEveryRoadAndQuitsFromTheStart) {
    struct Step {
        std::string button, panels;
    };
    const std::vector<Step> roads[] = {
        {{"choice/conversations", "conversations"}, {"conversations/7", "player"}},
        {{"choice/dictionary", "dictionary"}, {"dictionary/7", "trainer"}},
        {{"choice/settings", "choice settings"}, {"settings/erase", "choice settings erase"}},
    };
    for (const bool android : {false, true}) {
        device.android = android;
        for (const auto& road : roads) {
            press("start/begin");
            for (const Step& step : road) {
                press(step.button);
                EXPECT_EQ(panelsInView(), step.panels);
            }
            // Escape undoes one step at a time: the settings road goes from "choice settings
            // erase" to "choice settings", then "choice", then "start".
            for (const std::string& panels : {road[0].panels, {"choice"}, {"start"}}) {
                key(Key::Escape);
                EXPECT_EQ(panelsInView(), panels);
            }
            EXPECT_EQ(device.quits, 0);
            EXPECT_FALSE(audio.isSounding());
        }
        key(Key::Escape);
        // Putting the count back to 0 lets the second round, with android set, expect exactly one
        // quit again.
        EXPECT_EQ(std::exchange(device.quits, 0), 1);
    }
}

TEST_F(Navigation, APressOnAScreenThatIsLeavingDoesNothing) {
    openConversation(0);
    // Learner::press would run a frame after each button; going straight to the runtime puts all
    // three presses before the same frame.
    for (const char* button : {"player/back", "player/next", "player/back"}) runtime->press(button);
    frame();
    EXPECT_EQ(window(), WINDOW::BUTTONS);
    EXPECT_FALSE(audio.isSounding());
}

TEST_F(Navigation, BackHidesTheBannerAndTheHelp) {
    openConversation(0);
    passUntil([this] { return shown("banner"); });
    goToChoice();
    EXPECT_FALSE(shown("banner"));

    press("choice/settings");
    press("settings/help");
    EXPECT_FALSE(usable("settings/erase"));
    key(Key::Escape);
    EXPECT_FALSE(shown("settings/helpOverlay"));
    EXPECT_EQ(Data::In().buttonSetting->colors.normal, Data::In().btmMenuNormal);

    for (const char* button : {"choice/settings", "settings/help", "settings/close"}) press(button);
    EXPECT_EQ(panelsInView(), "choice");
}

TEST_F(Navigation, EraseNeedsItsConfirmationAndResetsTheSettingsToo) {
    openConversation(35);
    press("player/language");
    press("player/mode");
    goToChoice();
    for (const char* button : {"choice/settings", "settings/erase", "erase/back"}) press(button);
    // A second goes by first, so that an erase which merely started late would still show up here.
    pass(1);
    EXPECT_EQ(Save::In().getBtnStatus(35), PLAYED);

    erase();
    EXPECT_EQ(panelsInView(), "start");
    EXPECT_EQ(look("conversations/35"), NORMAL);
    EXPECT_EQ(AppManager::In().appLang, LANG::ENG);
    EXPECT_EQ(AppManager::In().appSets, SETS::CONTINUAL);
}

TEST_F(Navigation, TheLinksReachTheBrowserAndTheScreenStaysAwake) {
    goToChoice();
    for (const char* name : {"choice/settings", "settings/ipaLink", "settings/dictionaryLink"}) {
        press(name);
    }
    EXPECT_THAT(device.opened, ElementsAre(Data::In().linkToORVN, Data::In().linkToORVN2));
    pass(0.5);
    EXPECT_TRUE(device.awake);
}

}  // namespace
}  // namespace bublina
