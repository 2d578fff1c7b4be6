#pragma once
// Public header of the desktop front end: the SDL window or offscreen surface, the frame drawer,
// input scripts, screenshots as PNG files, synthesized sound and the browser hand-off.

#include "desktop/DesktopFrontEnd.h"
#include "desktop/InputScript.h"
#include "desktop/PngImage.h"
#include "desktop/RenderModule.h"
#include "desktop/ScriptRunner.h"
#include "desktop/SynthAudio.h"
#include "desktop/UrlOpener.h"
