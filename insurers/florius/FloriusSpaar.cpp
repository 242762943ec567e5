#include "insurers/florius/FloriusSpaar.h"

#include "core/base/Dates.h"
#include "insurers/ModuleRij.h"
#include "insurers/TariefTabel.h"
#include "insurers/generic/SpaarHypotheek.h"

#include <algorithm>
#include <cstdlib>

namespace {

const TariefBestandT &floriusSpaarTarieven()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("florius-spaar.tarief"));
    return theBestand;
}

constexpr int kMaximumLeeftijd = 60;
constexpr int kMinimumLeeftijd = 18;
constexpr int kMaximumEindLeeftijd = 90;

} // namespace

double FloriusSpaarRisicoDataT::waarde(const char *aTabel, int aLeeftijd, int aDuur)
{
    const double w = floriusSpaarTarieven().tabel(QString::fromLatin1(aTabel)).enkel(aLeeftijd, aDuur);
    return w < 0 ? -1 : w / 10000.0;
}

int FloriusSpaarRisicoDataT::gezamenlijkeLeeftijd(int aLeeftijd1, int aLeeftijd2)
{
    const int ouder = std::max(aLeeftijd1, aLeeftijd2);
    const int verschil = std::abs(aLeeftijd1 - aLeeftijd2);
    if (verschil > 8)
        return ouder - 3;
    if (verschil >= 5)
        return ouder - 2;
    if (verschil >= 3)
        return ouder - 1;
    return ouder;
}

VerzekeringModuleInfoT FloriusSpaarBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"FLRSP", "Florius spaarverzekering", kFloriusNaam, kFloriusId, 2});
}

void FloriusSpaarBBT::Create()
{
    FloriusBBT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend")};
    i.infoRookGedrag = {4, 5};
    i.infoPremieDepotMogelijk = false;
}

void FloriusSpaarBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 21}));
}

bool FloriusSpaarBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

double FloriusSpaarBBT::berekenRisicoDeel(double aBedrag, bool &aOk)
{
    aOk = false;
    const InvoerT &in = invoer();
    const bool tweeLevens = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const int c = in.invoerLeeftijdClient;
    const int p = tweeLevens ? in.invoerLeeftijdPartner : 30;
    const bool clientMan = in.invoerGeslachtClient == 0;
    const bool partnerMan = !tweeLevens || in.invoerGeslachtPartner == 0;
    const bool clientRookt = isRoker(in.invoerRookgedragClient);
    const bool partnerRookt = tweeLevens && isRoker(in.invoerRookgedragPartner);
    const int duur = in.invoerMaandenLooptijd / 12;

    const auto weiger = [&](const QString &aTekst) {
        foutmelding = aTekst;
        return 0.0;
    };
    if (duur < 5 || duur > 30)
        return weiger(QStringLiteral("De looptijd moet liggen tussen de %1 en %2 jaar.").arg(5).arg(30));
    if ((!clientMan && c > kMaximumLeeftijd) || (tweeLevens && !partnerMan && p > kMaximumLeeftijd))
        return weiger(QStringLiteral("De maximum leeftijd voor vrouwen bij het afsluiten van een Florius "
                                     "spaarhypotheek is %1.")
                          .arg(kMaximumLeeftijd));
    if ((clientMan && c > kMaximumLeeftijd) || (tweeLevens && partnerMan && p > kMaximumLeeftijd))
        return weiger(QStringLiteral("De maximum leeftijd voor mannen bij het afsluiten van een Florius "
                                     "spaarhypotheek is %1.")
                          .arg(kMaximumLeeftijd));
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
    if (WholeYearsBetween(einde, in.invoerGeboorteDatumClient) > kMaximumEindLeeftijd)
        return weiger(QStringLiteral("De leeftijd op einddatum mag niet hoger zijn dan 90 (cliënt). Verkort de "
                                     "looptijd."));
    if (tweeLevens && WholeYearsBetween(einde, in.invoerGeboorteDatumPartner) > kMaximumEindLeeftijd)
        return weiger(QStringLiteral("De leeftijd op einddatum mag niet hoger zijn dan 90 (partner). Verkort de "
                                     "looptijd."));
    if (c < kMinimumLeeftijd || p < kMinimumLeeftijd)
        return weiger(QStringLiteral("De minimum leeftijd voor het afsluiten van een Florius spaarhypotheek is %1.")
                          .arg(kMinimumLeeftijd));

    double waarde = 0;
    if (!tweeLevens) {
        waarde = clientMan ? (clientRookt ? FloriusSpaarRisicoDataT::risicoManRoker(c, duur)
                                          : FloriusSpaarRisicoDataT::risicoManNietRoker(c, duur))
                           : (clientRookt ? FloriusSpaarRisicoDataT::risicoVrouwRoker(c, duur)
                                          : FloriusSpaarRisicoDataT::risicoVrouwNietRoker(c, duur));
    } else {
        const int samen = FloriusSpaarRisicoDataT::gezamenlijkeLeeftijd(c, p);
        const double rokers = FloriusSpaarRisicoDataT::risicoTweeLevensRoker(samen, duur);
        const double nietRokers = FloriusSpaarRisicoDataT::risicoTweeLevensNietRoker(samen, duur);
        if (rokers < 0 || nietRokers < 0)
            waarde = -1;
        else if (clientRookt && partnerRookt)
            waarde = rokers;
        else if (!clientRookt && !partnerRookt)
            waarde = nietRokers;
        else
            waarde = (rokers + nietRokers) / 2;
    }
    if (waarde < 0)
        return weiger(QStringLiteral("Berekening van het risico deel van de spaarpremie is onsuccesvol. ")
                      + (floriusSpaarTarieven().fouten().isEmpty() ? QStringLiteral("Geen tarief voor deze leeftijd en looptijd.")
                                                       : floriusSpaarTarieven().fouten()));
    aOk = true;
    foutmelding.clear();
    return aBedrag * waarde;
}

int FloriusSpaarBBT::risicoMislukt()
{
    ClearUitvoer();
    foutmelding = QStringLiteral("Fout in het berekenen van de risicopremie voor de Florius spaarhypotheek. \r\n")
                  + foutmelding;
    return 1;
}

int FloriusSpaarBBT::berekenKapitaal()
{
    foutmelding.clear();
    bool ok = false;
    const double risico = berekenRisicoDeel(invoer().invoerClientBedrag, ok);
    if (!ok)
        return risicoMislukt();
    uitvoerDirect().uitvoerKapitaal = spaarhypotheek::kapitaalUitPremie(*this, risico);
    uitvoerDirect().uitvoerPremie = invoer().invoerPremie;
    return 0;
}

int FloriusSpaarBBT::berekenPremie()
{
    ClearUitvoer();
    InvoerT &in = invoerDirect();
    if (in.invoerLeningBedrag > 0 && in.invoerLeningBedrag != in.invoerKapitaal)
        in.invoerKapitaal = in.invoerLeningBedrag;
    const SpaarDeelT spaar =
        spaarhypotheek::spaarDeel(*this, in.invoerKapitaal, spaarhypotheek::GroeiT::Perioden);
    bool ok = false;
    const double risico = berekenRisicoDeel(in.invoerClientBedrag, ok);
    if (!ok)
        return risicoMislukt();
    if (spaar.negatief)
        foutmelding = spaarhypotheek::eersteStortingWaarschuwing() + foutmelding;

    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerPremie = spaar.premie + risico;
    uit.uitvoerKapitaal = in.invoerKapitaal;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    spaarhypotheek::schrijfJaren(*this, spaar);
    return 0;
}
