#include "RecordingProxy.h"
