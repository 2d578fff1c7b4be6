/*
 * Static access to the current engine's InputModule screen size; without an engine, the reads
 * return the default constants.
 */
#include "platform/input/Screen.h"

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"

namespace engine {

int Screen::Width() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GetModule<InputModule>().ScreenWidth() : kDefaultWidth;
}

int Screen::Height() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GetModule<InputModule>().ScreenHeight() : kDefaultHeight;
}

// Unlike the getters, this has no fallback size.
void Screen::SetSize(int width, int height) {
    Engine::Current().GetModule<InputModule>().SetScreenSize(width, height);
}

}  // namespace engine
