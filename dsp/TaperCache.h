#pragma once
// The catalogue windows' 32-bit tapers: each entry's form (WindowTable.h)
// scaled to a largest sample of 1 and stored as 32-bit floats. Tapers are
// kept in storage made once, by window, length and parameter, so that going
// back to a window or a parameter makes nothing and nothing is allocated.
// Not reentrant, but each thread has storage of its own: the threads that
// make the trade-off curves share nothing with the analysis.

// The longest taper made: the records' sample capacity.
constexpr int LongestCatalogueTaper = 8201;

// Entry Type's taper for Count samples at Parameter (WindowParameter
// applies) into Taper[0..Count-1]. False, Taper untouched, for an entry
// without a form (the classic windows), an index outside the table, a
// Count outside 1..LongestCatalogueTaper, or a form that failed.
bool MakeCatalogueTaper(int Type, int Count, double Parameter, float Taper[]);

// The same taper from the cache, made there the first time; nullptr where
// MakeCatalogueTaper fails. Valid until TaperCacheSlots other tapers were
// asked for.
constexpr int TaperCacheSlots = 8;
const float* CatalogueTaper(int Type, int Count, double Parameter);

// GainLength / the sum of the taper for GainLength samples, summed in
// double and held as a 32-bit float: after it, a sine lying on a line
// reads its own amplitude. 1 where there is no taper.
float CatalogueGain(int Type, double Parameter);
