#pragma once
// Public header of the desktop front end: the SDL window or offscreen surface, the frame drawer,
// input scripts, screenshots as PNG files, synthesized sound and the browser hand-off.

#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/InputScript.h"
#include "platform/desktop/PngImage.h"
#include "platform/desktop/RenderModule.h"
#include "platform/desktop/ScriptRunner.h"
#include "platform/desktop/SynthAudio.h"
#include "platform/desktop/UrlOpener.h"
