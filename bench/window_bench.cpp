// The whole app, window included.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <ctime>

#include "bench.h"
#include "host/app.h"

namespace bublina {
namespace {

using namespace std::chrono_literals;

// Waits in an event loop, so the app's timers, input and painting go on meanwhile; a plain sleep
// would stop them.
void runFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Takes the number between "VmRSS:" and "kB": 51200 kB gives 50 MiB. If the process is gone,
// nothing is found and the result is 0.
double residentMiB(qint64 process) {
    QFile status(QString("/proc/%1/status").arg(process));
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// Qt's render loop logs every frame it has drawn, so the program needs no hook of its own.
void startToFirstFrame(benchmark::State& state, const char* program) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setReadChannel(QProcess::StandardError);
        process.start(QCoreApplication::applicationDirPath() + "/" + program, {});
        // The text is gathered because a message can arrive in pieces. A wait that times out, or a
        // program that ends early, raises the error with all that was logged.
        for (QByteArray log; !log.contains("Frame rendered"); log += process.readAll()) {
            if (!process.waitForReadyRead())
                throw std::runtime_error("no frame: " + log.toStdString());
        }
        state.PauseTiming();
        state.counters["resident_MiB"] = residentMiB(process.processId());
        process.kill();
        process.waitForFinished();
        state.ResumeTiming();
    }
}
// Real time is used because the work is done in another process, whose processor time this one's
// clock does not count.
BENCHMARK_CAPTURE(startToFirstFrame, bare, "bare_window")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(startToFirstFrame, app, "bublina")->Unit(benchmark::kMillisecond)->UseRealTime();

void standStill(benchmark::State& state, const std::string& road) {
    // The banner comes 1.3 s after it is scheduled and stays for 3 s, so it starts to leave at 4.3
    // s.
    constexpr auto kUntilTheBannerHasGone = 5s;
    constexpr auto kWatched = 3s;
    StrictLog log;
    const App app({}, log);
    for (const QString& button : QString::fromStdString(road).split(' ', Qt::SkipEmptyParts)) {
        Runtime::current().press(button.toStdString());
        runFor(300ms);  // Long enough for a pause to catch a bubble half typed.
    }
    runFor(kUntilTheBannerHasGone);

    int repaints = 0;
    // Declared after the counter, so it is destroyed first and ends the connection while the
    // counter still exists.
    const QObject watcher;
    QObject::connect(&app.window(), &QQuickWindow::frameSwapped, &watcher, [&] { ++repaints; });
    const std::clock_t before = std::clock();
    for (auto _ : state) runFor(kWatched);
    // Processor time of the whole process: 0.03 s over the 3 s watched is 1 percent. The division
    // by one watched span holds for a single iteration, which the registration fixes.
    const double busySeconds = double(std::clock() - before) / CLOCKS_PER_SEC;
    state.counters["percent_of_a_core"] = 100 * busySeconds / double(kWatched.count());
    state.counters["repaints"] = repaints;
}

// Its initializer runs before main, so the screens are registered by the time the benchmarks
// start.
const bool kScreensRegistered = [] {
    const std::pair<std::string, std::string> roads[] = {
        {"start", ""},
        {"choice", "start/begin"},
        {"conversations", "start/begin choice/conversations"},
        {"paused", "start/begin choice/conversations conversations/3 player/pause"},
        {"dictionary", "start/begin choice/dictionary"},
        {"trainer", "start/begin choice/dictionary dictionary/0"},
        {"settings", "start/begin choice/settings"},
        {"erase", "start/begin choice/settings settings/erase"},
    };
    for (const auto& [screen, road] : roads) {
        benchmark::RegisterBenchmark(("standStill/" + screen).c_str(), standStill, road)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

void reloadAHundredTimes(benchmark::State& state) {
    StrictLog log;
    const App app({}, log);
    // The frame of zero seconds takes up the request without moving the scene's time on. The event
    // loop then gets 20 ms for work that was put off, so the real time of a reload cannot fall
    // below that.
    const auto reload = [] {
        Runtime::current().requestReload();
        Runtime::current().runFrame(0);
        runFor(20ms);
    };
    for (int warmUp = 0; warmUp < 50; ++warmUp) reload();
    const double before = heapKiB();
    for (auto _ : state) reload();
    state.counters["heap_growth_KiB"] = heapKiB() - before;
}
BENCHMARK(reloadAHundredTimes)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace bublina
