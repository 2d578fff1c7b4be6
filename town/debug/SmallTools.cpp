/*
 * Writes a fixed word to the log when called.
 */
#include "town/debug/SmallTools.h"

void TestCanvasInput::Check() {
    engine::Debug::Log("click");
}
