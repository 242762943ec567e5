#include "hdn/definitions/HDNWaarde.h"

#include <charconv>
#include <cmath>

namespace {

// The shortest text that reads back as the same number, without exponent.
QString getalTekst(double aGetal)
{
    if (!std::isfinite(aGetal))
        return QString();
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, aGetal, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

} // namespace

QString HDNWaardeT::tekst() const
{
    if (const int *geheel = std::get_if<int>(&fWaarde))
        return QString::number(*geheel);
    if (const double *getal = std::get_if<double>(&fWaarde))
        return getalTekst(*getal);
    return std::get<QString>(fWaarde);
}
