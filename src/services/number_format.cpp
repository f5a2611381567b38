/*
 * Reads and writes the numbers of score captions: the regional decimal separator becomes a point
 * before parsing and goes back after formatting.
 */
#include "number_format.h"

#include <QLocale>
#include <cmath>

namespace svc {

QString regionalDecimalPoint() {
    return QLocale::system().decimalPoint();
}

double scoreValue(const QString& caption, const QString& decimalPoint) {
    QString text = caption.trimmed();
    text.replace(decimalPoint, ".");
    bool ok = false;
    double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString addToScore(const QString& caption, double step, const QString& decimalPoint) {
    const double sum = scoreValue(caption, decimalPoint) + step;
    // 15 significant digits, then written out without an exponent.
    const double rounded = QString::number(sum, 'g', 15).toDouble();
    // The magnitude sets how many decimals keep 15 significant digits: 3.33 has magnitude 0, so 14
    // decimals are written and the trailing zeros trimmed.
    const int magnitude = rounded == 0 ? 0 : int(std::floor(std::log10(std::fabs(rounded))));
    const int decimals = std::max(0, 14 - magnitude);
    QString text = QString::number(rounded, 'f', decimals);
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    // A negative zero sum formats as "-0" and is shown as "0".
    if (text == "-0") text = "0";
    text.replace('.', decimalPoint);
    return text;
}

} // namespace svc
