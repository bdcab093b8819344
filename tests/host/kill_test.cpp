// A process learns and erases, frame after frame, until SIGKILL strikes.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "support/course.h"

namespace bublina {
namespace {

constexpr int kKills = 100;
constexpr int kCycle = 40;   ///< Every 40th frame erases; frame k of the others learns item k.
constexpr int kIdStep = 97;  ///< Spreads the words over the pages of the file.

class Kills : public Course {
protected:
    /// Writes the number of each frame to `report` once the learner could have seen it.
    [[noreturn]] void learnForever(int report) {
        launch();
        for (int number = preferences->get("frame") + 1;; ++number) {
            if (const int k = number % kCycle) {
                Save::In().setBtnStatus(k, MARKED);
                Save::In().setBtnStatusDic(k, MARKED);
                Save::In().setWordStatus(k * kIdStep);
                Save::In().setWordVisStatus(k * kIdStep);
            } else {
                AppManager::In().resetSavedData();
            }
            preferences->set("frame", number);
            runtime->runFrame(kFrameSeconds, [&] {
                if (write(report, &number, sizeof number) < 0) std::abort();
            });
        }
    }

    /// Returns the last frame that the process reported.
    int runAndKill() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no process");
        if (child == 0) learnForever(ends[1]);
        close(ends[1]);

        int seen = 0;
        const auto readReport = [&] { return read(ends[0], &seen, sizeof seen) > 0; };
        EXPECT_TRUE(readReport());
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 150'000)));
        kill(child, SIGKILL);
        while (readReport()) continue;
        close(ends[0]);

        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        return seen;
    }
};

TEST_F(Kills, LoseNoCommittedFrameAndLeaveNoEraseHalfDone) {
    for (int round = 0; round < kKills; ++round) {
        shutDown();
        const int seen = runAndKill();
        launch();

        const int stored = preferences->get("frame");
        ASSERT_THAT(stored, testing::AnyOf(seen, seen + 1));
        const Save& save = Save::In();
        for (int k = 1; k < kCycle; ++k) {
            const int learnt = k <= stored % kCycle;
            ASSERT_THAT(
                (std::array{save.getBtnStatus(k), save.getBtnStatusDic(k),
                            save.getWordStatus(k * kIdStep), save.getWordVisStatus(k * kIdStep)}),
                ElementsAre(learnt * MARKED, learnt * MARKED, learnt, learnt))
                << "item " << k << " after frame " << stored;
        }
    }
}

}  // namespace
}  // namespace bublina
