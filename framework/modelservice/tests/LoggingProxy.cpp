#include "LoggingProxy.h"
