#pragma once
// Whether the engine's SUM() adds REAL values one by one in plain double arithmetic, so that a sum
// the program takes value by value, in the statement's order, is the statement's sum to the bit.
// Engines differ here (a newer SQLite compensates the rounding of each addition), so the answer is
// asked of the connection at run time, never taken from the version the program was built with.

#include <QString>
#include <array>

// The values the engine is asked to add, in this order: added plainly they round to a different
// double than their compensated sum does.
inline constexpr std::array<double, 3> SumProbeValues = {0.1, 0.2, 0.3};

// Whether EngineSum, what the engine's SUM() made of SumProbeValues, is their sum added left to
// right.
bool IsPlainSum(double EngineSum);
// Asks the engine of the connected database DatabaseName; errors of the statement propagate.
bool EngineSumsPlainly(const QString& DatabaseName);
