#pragma once
// Every heap allocation of a benchmark program that links allocationcount
// is counted, so a benchmark can report how many its step makes.

// Allocations made since the program started.
long AllocationCount();
