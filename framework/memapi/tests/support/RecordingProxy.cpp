#include "framework/memapi/tests/support/RecordingProxy.h"
