/*
 * Holds the help text and turns the arguments, taken once from left to right, into Options. The
 * first argument that does not fit ends the parse with a UsageError.
 */
#include "host/options.h"

namespace bublina {

const char* const kUsage = R"(Usage: bublina [OPTION]...
Bublina, an English course for Czech speakers.

  --scripts DIR  read lesson <n> from DIR/<n>.cz.txt and DIR/<n>.en.txt,
                 not from the built-in tables
  --export       write each started lesson to Export_<n>.lesson in the
                 working directory
  --debug-data   log each load of a built-in lesson (shown with --verbose)
  --verbose      show the information log; errors are always shown
  --help         show this text
)";

Options parseOptions(std::span<const char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string argument = *next;
        if (argument == "--scripts") {
            // Whatever follows is taken as the folder, so "--scripts --help" looks for a folder
            // named --help. The loop then goes on after it.
            if (++next == arguments.end()) throw UsageError("--scripts needs a folder");
            options.scene.readScripts = true;
            options.scriptFolder = *next;
            // With an error code, a path that cannot be examined gives false instead of a
            // filesystem exception, so it ends as a UsageError too.
            if (std::error_code ignored; !is_directory(options.scriptFolder, ignored)) {
                throw UsageError("there is no folder " + options.scriptFolder.string());
            }
        } else if (argument == "--export") {
            options.scene.exportLessons = true;
        } else if (argument == "--debug-data") {
            options.scene.debugData = true;
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--help") {
            // Does not end the parse: "--help --foo" is still a UsageError.
            options.help = true;
        } else {
            throw UsageError("unknown option " + argument);
        }
    }
    return options;
}

}  // namespace bublina
