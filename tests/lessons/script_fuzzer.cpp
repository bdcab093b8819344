// Feeds arbitrary bytes to the script reader, and plays what it made of them.
//
//   tools/build fuzz && build/fuzz/script_fuzzer -max_total_time=300
//   -dict=tests/lessons/script.dict

#include "support/course.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace bublina;
    static Learner learner;
    if (learner.resources.texts.empty()) {
        learner.resources.setScripts(0, "", "");
        learner.launch({.readScripts = true});
    }

    const std::string script(bytes, size);
    learner.resources.setScripts(0, script, script);
    learner.culture.format = size % 2 ? NumberFormat{u",", u"\u00A0"} : NumberFormat{};
    AppManager::In().startTrack(0);
    for (int i = 0; i < 4; ++i) learner.frame(1);

    for (const std::string& error : learner.log.takeErrors()) {
        if (error.starts_with("Platform error")) std::abort();
    }
    return 0;
}
