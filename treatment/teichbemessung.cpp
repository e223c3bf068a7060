#include "teichbemessung.h"

#include "rechnen.h"

using namespace rechnen;

double abbaukonstanteK1(double T, double BR, double tStern)
{
    // Term by term from the left, so that the first step that fails is the
    // one named: the exponent, the power of t*, then the denominator.
    const double temperaturteil = 1.391 + teile(1.304, T);
    const double x = teile(-1, temperaturteil + teile(0.061 + geprueft(0.05 * T), BR));
    const double potenz = hoch(tStern, x);
    const double nennerteil = 0.327 + teile(10.277, T);
    const double nenner = nennerteil + teile(1, geprueft((0.25 + teile(0.476, T)) * BR));
    return teile(potenz, nenner);
}
