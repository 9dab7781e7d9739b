#include "Dsp.h"
