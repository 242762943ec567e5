// The entries of the demonstration "WUCS.dll" and "nnmaxv.dll"
// (calculation/maximum/MaximaalComponentAbi.h). One library is built under
// both names, each exporting both entries; the program looks up only the
// entry of the component it loads. Each writes what it receives to
// SI_CAPTURE_DIR, follows SI_SCENARIO and answers into the caller's buffer of
// the given size.

#include "calculation/maximum/MaximaalComponentAbi.h"
#include "standins/core/SiTekst.h"
#include "standins/maximaal/MaximaalStandin.h"

TARVO_COMPONENT_INGANG int BerekenCS(const char *anInvoer, char *aUitvoer, int aGrootte, int *aLengte)
{
    const QString invoer = si::leesAnsi(anInvoer);
    si::vang(QLatin1String(si::maximaal::kWUHComponent), QStringLiteral(WUH_INGANG_BEREKEN), invoer.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    return si::schrijfAnsi(si::maximaal::berekenWUH(invoer, scenario), aUitvoer, aGrootte, aLengte);
}

TARVO_COMPONENT_INGANG int BEREKENNNMV_XML(const char *anInvoer, char *aUitvoer, int aGrootte, int *aLengte)
{
    const QString invoer = si::leesAnsi(anInvoer);
    si::vang(QLatin1String(si::maximaal::kNNComponent), QStringLiteral(NNMAX_INGANG_BEREKEN), invoer.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    return si::schrijfAnsi(si::maximaal::berekenNN(invoer, scenario), aUitvoer, aGrootte, aLengte);
}
