// A learner who presses whatever the screen offers, on a clock that stutters: a quarter of a
// million frames for each seed. The seed is part of the test's name.

#include "support/course.h"

namespace bublina {
namespace {

constexpr int kFrames = 250'000;

// The parameter seeds the learner's own dice, so a failing walk can be repeated by its number. The
// program draws from a separate generator, Learner::random, which starts from 1.
class RandomLearner : public Course, public testing::WithParamInterface<unsigned> {
protected:
    bool oneIn(int n) { return m_dice.range(0, n) == 0; }

    // Stops at the first failure instead of repeating it for thousands of frames. Frames last from
    // 1 to 49 milliseconds, and about one in twenty may reach 499.
    void wait(int count) {
        for (; count > 0 && !HasFailure(); --count, ++frames) {
            frame(m_dice.range(1, oneIn(20) ? 500 : 50) / 1000.0);
            EXPECT_TRUE(log.errors.empty());
            EXPECT_TRUE(!audio.isSounding() || window() == WINDOW::CONVERSATION);
        }
    }

    void act() {
        if (oneIn(40)) return runtime->sendKey(Key::Escape);
        if (oneIn(10)) return runtime->sendKey(Key::Enter);

        auto controls = runtime->scene().findAll<Control>();
        std::erase_if(controls, [](const auto& control) { return !control->isUsable(); });
        // An empty list is a dead end: nothing on the screen can be pressed.
        ASSERT_FALSE(controls.empty());
        const SceneObject& chosen = controls[m_dice.range(0, int(controls.size()))]->object();
        if (chosen.find<Slider>()) {
            // The dice give -1 to 11, so the slider is sent from -0.1 to 1.1, past both 0 and 1.
            runtime->move(chosen.name(), float(m_dice.range(-1, 12)) / 10);
        } else if (chosen.find<InputField>()) {
            runtime->edit(chosen.name(), oneIn(2) ? askedWord() : u"<br>\U0001F4AC");
        } else if (!chosen.name().ends_with("/back") || oneIn(8)) {  // Long stays reach the ends.
            runtime->press(chosen.name());
        }
    }

    void expectNextLeavesTheLesson() {
        // The pause panel blocks the next button, and press() throws on a control that is not
        // usable.
        if (usable("player/play")) press("player/play");
        const int stuckIn = lesson();
        // One press more than the lesson has entries must be enough; the limit keeps a stuck
        // lesson from looping for ever.
        for (auto left = kBuiltInLessons[stuckIn].size() + 1; left > 0 && lesson() == stuckIn;
             --left) {
            press("player/next");
            wait(2);
        }
        EXPECT_NE(lesson(), stuckIn);
    }

    void expectBackLeadsToTheStart() {
        // Three steps cover the longest way back, from the player through the list and the choice.
        for (int left = 3; left > 0 && window() != WINDOW::START; --left) key(Key::Escape);
        EXPECT_EQ(window(), WINDOW::START);
    }

    void doSomething() {
        do act();
        while (oneIn(6));  // Several in one frame.
        const bool listening = window() == WINDOW::CONVERSATION && oneIn(60);
        wait(m_dice.range(1, listening ? 2000 : oneIn(5) ? 60 : 4));

        if (window() == WINDOW::CONVERSATION && oneIn(40)) expectNextLeavesTheLesson();
        if (oneIn(100)) expectBackLeadsToTheStart();
    }

    // Counts the frames run by wait(), not those inside press() and key(), so a run is somewhat
    // longer than kFrames.
    int frames = 0;

private:
    Random m_dice{GetParam()};
};

TEST_P(RandomLearner, MeetsNoErrorNoStraySoundAndNoDeadEnd) {
    device.android = GetParam() % 2 == 0;
    while (frames < kFrames) {
        doSomething();
        ASSERT_FALSE(HasFailure()) << "seed " << GetParam() << ", frame " << frames;
    }
}

// Range leaves out its end, so the seeds are 1 to 4, and the even ones run as Android.
INSTANTIATE_TEST_SUITE_P(Seed, RandomLearner, testing::Range(1u, 5u),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace bublina
