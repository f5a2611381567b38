#pragma once

#include <QString>

namespace svc {

// The decimal separator of the user's regional settings (LC_ALL, LC_NUMERIC,
// LANG): "," for French, "." for C.
QString regionalDecimalPoint();

// Score labels keep a running score as number text. Adding a step reads the
// caption with the regional decimal separator, adds, and writes the sum back
// rounded to 15 significant digits, in plain decimal notation with the same
// separator, without grouping, without trailing zeros and without a
// separator for a whole number: "1,67" + 1.66 gives "3,33"; "18,34" + 1.66
// gives "20". Rounding at every step keeps errors from adding up.
QString addToScore(const QString& caption, double step, const QString& decimalPoint);

// The number a score caption holds, read as addToScore reads it (0 for text
// that is no number).
double scoreValue(const QString& caption, const QString& decimalPoint);

} // namespace svc
