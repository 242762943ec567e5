// The entries of the demonstration "aegon.dll" (insurers/aegon/
// AegonBibliotheek.h): each writes what it receives to SI_CAPTURE_DIR,
// follows SI_SCENARIO and answers into the caller's buffer.

#include "insurers/aegon/AegonBibliotheek.h"
#include "standins/aegon/AegonStandin.h"
#include "standins/core/SiTekst.h"

namespace {

int antwoord(const char *anIngang, const TarvoUtf16 *aVerzoek, TarvoUtf16 *anAntwoord, int aCapaciteit,
             int *aLengte, QString (*aBerekening)(const QString &, si::ScenarioT))
{
    const QString verzoek = si::leesUtf16(aVerzoek);
    si::vang(QLatin1String(si::aegon::kComponent), QLatin1String(anIngang), verzoek.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    return si::schrijfUtf16(aBerekening(verzoek, scenario), anAntwoord, aCapaciteit, aLengte);
}

QString meta(const QString &aCode, si::ScenarioT)
{
    return si::aegon::metaInfo(aCode);
}

} // namespace

TARVO_COMPONENT_INGANG int MetaInfo(const TarvoUtf16 *aProductCode, TarvoUtf16 *anAntwoord, int aCapaciteit,
                                    int *aLengte)
{
    return antwoord(AEGON_INGANG_METAINFO, aProductCode, anAntwoord, aCapaciteit, aLengte, &meta);
}

TARVO_COMPONENT_INGANG int StartBerekening(const TarvoUtf16 *anInvoer, TarvoUtf16 *anAntwoord, int aCapaciteit,
                                           int *aLengte)
{
    return antwoord(AEGON_INGANG_STARTBEREKENING, anInvoer, anAntwoord, aCapaciteit, aLengte, &si::aegon::bereken);
}
