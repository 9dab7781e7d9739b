#include "TickLabel.h"
