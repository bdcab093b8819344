/// A behaviour of which the scene holds exactly one. `T` names itself in `T::kTypeName`.
#pragma once

#include "platform/ports.h"
#include "platform/scene.h"

namespace bublina {

template <class T>
class Singleton : public Behaviour {
public:
    /// The one live instance: found in the scene on first use, or created if there is none.
    /// Several are an error; they are all destroyed and a fresh one takes their place.
    static T& In() {
        if (!s_instance) s_instance = findOrCreate();
        return *s_instance;
    }
    static T& Instance() { return In(); }

    /// Makes both accessors give `instance`. After an empty one they search anew.
    static void setIn(Ref<T> instance) { s_instance = instance; }
    static void setInstance(Ref<T> instance) { setIn(instance); }

private:
    static T& findOrCreate() {
        Scene& scene = Scene::current();
        const std::string typeName = T::kTypeName;
        const auto found = scene.findAll<T>();
        if (found.size() == 1) return *found.front();
        if (found.size() > 1) ports().log.error("The scene holds more than one " + typeName);
        for (const auto& duplicate : found) duplicate->destroy();
        return scene.object("(S)" + typeName).add<T>();
    }

    static inline Ref<T> s_instance;
};

}  // namespace bublina
