/*
 * Checks the runtime beneath the course: delayed calls, routines, singletons, the order of work
 * within a frame, and audio sources. The tests add small components to the running scene, turn the
 * clock by hand and compare the marks that callbacks leave in a shared trace. Errors provoked on
 * purpose must be taken from the log, because the fixture fails on those left over.
 */
#include "support/course.h"

namespace bublina {
namespace {

struct Lonely : Singleton<Lonely> {
    static constexpr auto kTypeName = "Lonely";
};

class Platform : public Course {
protected:
    template <class T = Behaviour>
    T& add() {
        return runtime->scene().object("probe").add<T>();
    }
    // The callback appends its mark when it runs, so the trace shows both which callbacks ran and
    // in what order.
    std::function<void()> note(char mark) {
        return [this, mark] { trace += mark; };
    }

    std::string trace;
};

TEST_F(Platform, AnErrorEndsOnlyItsOwnCallback) {
    const std::function<void()> faults[] = {
        [] { Ref<Label>()->text.clear(); },
        [] { Array<int>(2)[2] = 1; },
        [] { Array<int>(2)[-1] = 1; },
        [] { Array<int>()[0] = 1; },
        [] { Array<int>(-1); },
    };
    // The faults are queued ahead of the sound call, so the mark "a" proves that the frame carried
    // on after five failures, and the log must hold one error for each.
    for (const auto& fault : faults) add().callAfter(0, "fault", fault);
    add().callAfter(0, "sound", note('a'));
    frame();
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(log.takeErrors().size(), std::size(faults));
}

TEST_F(Platform, DelayedCallsRunInTimeOrderAndAreCancelledPerComponent) {
    Behaviour &one = add(), &other = add(), &destroyed = add();
    one.callAfter(0.1f, "shared", note('x'));
    one.callAfter(0.3f, "late", note('c'));
    other.callAfter(0.2f, "shared", note('b'));
    other.callAfter(0.1f, "shared", note('a'));
    destroyed.callAfter(0.1f, "shared", note('y'));
    one.cancelCalls("shared");
    destroyed.destroy();

    // By 0.25 seconds "a" (0.1) and "b" (0.2) are due, in order of time although "b" was asked for
    // first. "x" was cancelled by name without touching the other component's calls of that name,
    // and "y" went with its component. "c" follows at 0.3.
    frame(0.25);
    EXPECT_EQ(trace, "ab");
    frame(0.05);
    EXPECT_EQ(trace, "abc");
}

TEST_F(Platform, ARoutineStartsAtOnceAndTakesAtMostOneStepAFrame) {
    const auto count = [](std::string& marks) -> Routine {
        for (char digit = '1';; ++digit) {
            marks += digit;
            co_await wait(-1);
        }
    };
    Behaviour& owner = add();
    owner.startRoutine(count(trace));
    EXPECT_EQ(trace, "1");
    // The routine ran to its first co_await inside startRoutine. Its wait is long over after ten
    // seconds, yet this single frame resumes it just once.
    frame(10);
    EXPECT_EQ(trace, "12");
    owner.stopRoutines();
    frame();
    EXPECT_EQ(trace, "12");
}

TEST_F(Platform, ASingletonIsCreatedOnDemandAndReplacesDuplicates) {
    const Ref<Lonely> created = Lonely::In();
    EXPECT_EQ(&Lonely::Instance(), &*created);

    const Ref<Lonely> duplicate = add<Lonely>();
    // With the slot emptied while two instances exist, In() must leave one that is neither of
    // them: both references end up empty and findAll still finds one.
    Lonely::setIn({});
    Lonely::In();
    EXPECT_FALSE(created || duplicate);
    EXPECT_EQ(runtime->scene().findAll<Lonely>().size(), 1u);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Lonely")));
}

TEST_F(Platform, WhatTheViewShowsIsStoredAndAReloadComesLast) {
    const Ref<Data> before = Data::In();
    add().callAfter(0, "work", [this] {
        preferences->set("key", 7);
        runtime->requestReload();
    });
    // The second argument runs when the frame is shown. By then the new value can be read through
    // a second connection to the file, while the old scene is still alive; the reload follows
    // before runFrame returns.
    runtime->runFrame(kFrameSeconds, [&] {
        EXPECT_EQ(SqlitePreferences(progressFile, log).get("key"), 7);
        EXPECT_TRUE(before);
    });
    EXPECT_FALSE(before);
    EXPECT_TRUE(Data::In().aSource);
}

TEST_F(Platform, AnAudioSourceKeepsItsContract) {
    FakeClip clip;
    clip.seconds = 2;
    AudioSource& source = add<AudioSource>();
    source.setClip(clip);
    // Seeking is held within the clip: 99 becomes its end at 2 seconds, and -1 becomes 0, so half
    // a second of play gives 0.5. Paused time adds nothing.
    source.seek(99);
    EXPECT_EQ(source.positionSeconds(), 2);
    source.seek(-1);
    source.play();
    frame(0.5);
    source.pause();
    frame(0.5);
    EXPECT_EQ(source.positionSeconds(), 0.5f);

    source.play();
    // The frame overruns the clip, and the source must still report the end, although FakeAudio
    // forgets its position there.
    frame(5);
    EXPECT_EQ(source.positionSeconds(), 2);
    source.seek(1);
    source.play();
    frame(0.25);
    EXPECT_EQ(source.positionSeconds(), 1.25f);

    source.stop();
    source.playOneShot({}, 1);
    EXPECT_EQ(source.positionSeconds(), 0);
    EXPECT_FALSE(audio.isSounding());
    EXPECT_THAT(audio.oneShots, IsEmpty());
}

}  // namespace
}  // namespace bublina
