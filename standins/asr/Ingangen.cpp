// The entries of the demonstration "FortisASR/BPLeven.DLL" and
// "FortisASR/ASRVbO.dll" (insurers/asr/BPLeven.h and ASRVbO.h). One
// library is built under both names, each exporting both entries; the
// program looks up only the entry of the library it loads. Each writes what
// it receives to SI_CAPTURE_DIR and follows SI_SCENARIO.

#include "insurers/asr/ASRVbO.h"
#include "insurers/asr/BPLeven.h"
#include "standins/asr/AsrStandin.h"
#include "standins/core/SiTekst.h"

#include <algorithm>
#include <cstring>

TARVO_COMPONENT_INGANG int BPLevenDLLIngang(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int,
                                            int *aLengte)
{
    const QString verzoek = si::leesAnsi(aVerzoek);
    si::vang(QLatin1String(si::asr::kBPLeven), QStringLiteral(ASR_INGANG_BPLEVEN), verzoek.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    return si::schrijfAnsi(si::asr::berekenBPLeven(verzoek, scenario), anAntwoord, aCapaciteit, aLengte);
}

TARVO_COMPONENT_INGANG int32_t BrkASRVbO(const char *aGeboorte1, int32_t aRookt1, int32_t aTweeVerzekerden,
                                         const char *aGeboorte2, int32_t aRookt2, int32_t aPremieSoort,
                                         const char *aStart, const char *anEinde, int32_t *, int32_t *,
                                         int32_t aTermijn, double aBedragClient, double anEindBedragClient,
                                         double aBedragPartner, double anEindBedragPartner, int32_t aDekkingSoort,
                                         double anAnnuiteitPerc, double *, double *aPremieTabel, double *,
                                         char *aMelding, int32_t aMeldingCapaciteit)
{
    si::asr::VbOInvoerT in;
    in.geboorte1 = si::leesAnsi(aGeboorte1);
    in.rookt1 = aRookt1 != 0;
    in.twee = aTweeVerzekerden != 0;
    in.geboorte2 = si::leesAnsi(aGeboorte2);
    in.rookt2 = aRookt2 != 0;
    in.soort = char(aPremieSoort);
    in.start = si::leesAnsi(aStart);
    in.einde = si::leesAnsi(anEinde);
    in.termijn = char(aTermijn);
    in.bedrag1 = aBedragClient;
    in.eind1 = anEindBedragClient;
    in.bedrag2 = aBedragPartner;
    in.eind2 = anEindBedragPartner;
    in.dalend = aDekkingSoort != 0;
    in.annuiteit = anAnnuiteitPerc;
    const QString verzoek =
        QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8;%9;")
            .arg(in.geboorte1, QString::number(aRookt1), QString::number(aTweeVerzekerden), in.geboorte2,
                 QString::number(aRookt2), QChar(in.soort), in.start, in.einde, QChar(in.termijn))
        + QStringLiteral("%1;%2;%3;%4;%5;%6")
              .arg(aBedragClient, 0, 'f', 2)
              .arg(anEindBedragClient, 0, 'f', 2)
              .arg(aBedragPartner, 0, 'f', 2)
              .arg(anEindBedragPartner, 0, 'f', 2)
              .arg(aDekkingSoort)
              .arg(anAnnuiteitPerc, 0, 'f', 2);
    si::vang(QLatin1String(si::asr::kVbO), QStringLiteral(ASR_INGANG_VBO), verzoek.toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const si::asr::VbOUitvoerT uit = si::asr::berekenVbO(in, scenario);
    std::copy(uit.premies.begin(), uit.premies.end(), aPremieTabel);
    if (uit.resultaat != 0 && aMelding && aMeldingCapaciteit > 0) {
        int lengte = 0;
        QString melding = uit.melding.left(aMeldingCapaciteit - 1);
        si::schrijfAnsi(melding, aMelding, aMeldingCapaciteit, &lengte);
    }
    return uit.resultaat;
}
