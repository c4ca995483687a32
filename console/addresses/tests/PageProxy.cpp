#include "PageProxy.h"
