#pragma once

// What the tests of the cover resolvers share: the company and commission
// rules kept elsewhere, as a test gives them.

#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"

#include <QStringList>

#include <optional>

// The rules as a test gives them: every company text is accepted but those
// of geweigerd, and AE009 has its AEGON percentages; the program's own come
// back afterwards.
class HDNDekkingRegelsOpnameT
{
public:
    HDNDekkingRegelsOpnameT() : fBewaard(HDNDekkingRegelsT::programma())
    {
        HDNDekkingRegelsT &r = HDNDekkingRegelsT::programma();
        r.maatschappijAccepteert = [this](const QString &aCode, const QString &aTekst) {
            gevraagd.append(aCode + QLatin1Char('|') + aTekst);
            return !geweigerd.contains(aTekst);
        };
        r.afsluitPercentage = [](const QString &aCode) -> std::optional<double> {
            return aCode == QLatin1String("AE009") ? std::optional<double>(0.45) : std::nullopt;
        };
        r.doorloopPercentage = [](const QString &aCode) -> std::optional<double> {
            return aCode == QLatin1String("AE009") ? std::optional<double>(0.045) : std::nullopt;
        };
    }
    ~HDNDekkingRegelsOpnameT() { HDNDekkingRegelsT::programma() = fBewaard; }
    HDNDekkingRegelsOpnameT(const HDNDekkingRegelsOpnameT &) = delete;
    HDNDekkingRegelsOpnameT &operator=(const HDNDekkingRegelsOpnameT &) = delete;

    QStringList gevraagd;
    QStringList geweigerd;

private:
    HDNDekkingRegelsT fBewaard;
};
