#include "TechGraph.h"
