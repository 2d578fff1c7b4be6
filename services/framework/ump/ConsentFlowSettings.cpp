#include "services/framework/ump/ConsentFlowSettings.h"
