#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <iostream>
#include <thread>

#include "host/app.h"
#include "host/quit_signals.h"
#include "host/stderr_log.h"

namespace {

using namespace bublina;

constexpr int kExitUsage = 2;

/// Where Qt finds no display it writes half a page and aborts. One sentence serves better.
void explainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::cerr << "bublina: there is no display to open the window on; to use a virtual one, "
                 "install xvfb and xauth and run: xvfb-run ./run\n";
    std::_Exit(EXIT_FAILURE);
}

int run(const Options& options, char** argv) {
    int argc = 1;  // The options are ours; Qt gets none.
    qInstallMessageHandler(explainMissingDisplay);
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(nullptr);

    // Finding the fonts and the image plug-ins takes as long as loading the QML, so do both at
    // once.
    const std::jthread warmUp([] {
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });

    const QuitSignals quitSignals;
    StderrLog log(options.verbose);
    const App app(options, log);
    return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) try {
    const Options options = parseOptions({argv + 1, argv + argc});
    if (!options.help) return run(options, argv);
    std::cout << kUsage;
    return EXIT_SUCCESS;
} catch (const UsageError& error) {
    std::cerr << "bublina: " << error.what() << "\nTry --help for the list of options.\n";
    return kExitUsage;
} catch (const std::runtime_error& error) {
    std::cerr << "bublina: " << error.what() << '\n';
    return EXIT_FAILURE;
}
