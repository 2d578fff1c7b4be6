// The bus is header-only (templates); this file gives the library a translation unit that checks
// the public header compiles on its own.
#include "platform/events/EventBus.h"
