/// The one scene: which objects exist, their values and captions, and which control calls what.
/// An object is named "<screen>/<thing>"; the view and the tests find it by that name.
#pragma once

#include "platform/scene.h"

namespace bublina {

/// The switches for lesson authors.
struct SceneOptions {
    bool readScripts = false;  ///< From the text resources "<n>.cz.txt" and "<n>.en.txt".
    bool exportLessons = false;
    bool debugData = false;
};

void buildCourseScene(Scene& scene, const SceneOptions& options);

}  // namespace bublina
