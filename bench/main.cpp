#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Never the learner's own progress, and no need for a display or a sound card.
    const QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", scratch.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
