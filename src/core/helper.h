/// The only state besides the preferences that outlives a reload of the scene.
#pragma once

#include "platform/singleton.h"

namespace bublina {

class Helper : public Singleton<Helper> {
public:
    static constexpr auto kTypeName = "Helper";

    static inline bool firstRun1 = true;  ///< The player has yet to show the sound banner.
    static inline bool firstRun2 = true;  ///< The trainer has yet to show it.
};

}  // namespace bublina
