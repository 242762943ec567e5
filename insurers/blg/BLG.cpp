#include "insurers/blg/BLG.h"

#include "insurers/ModuleRij.h"
#include "insurers/Rookgedrag.h"
#include "insurers/TariefTabel.h"
#include "insurers/generic/SpaarHypotheek.h"

#include <algorithm>
#include <cstdlib>

namespace {

const TariefBestandT &blgTarieven()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("blg-risico.tarief"));
    return theBestand;
}

// The product's name in the age messages: the term life, the savings
// mortgage, or none for another code.
QString productTekst(const QString &aCode)
{
    if (aCode == QLatin1String("BLGR"))
        return QStringLiteral("BLG risicoverzekering");
    if (aCode == QLatin1String("BLGSP"))
        return QStringLiteral("BLG spaarhypotheek");
    return QString();
}

} // namespace

double BLGrisicodataT::maandTarief(const char *aTabel, int aLeeftijd, int aDuur)
{
    const double w = blgTarieven().tabel(QString::fromLatin1(aTabel)).enkel(aLeeftijd, aDuur);
    return w < 0 ? -1 : w / 10000.0 / 12.0;
}

QString BLGrisicodataT::leesFout()
{
    return blgTarieven().fouten();
}

int BLGrisicodataT::gezamenlijkeLeeftijd(int aLeeftijd1, int aLeeftijd2)
{
    const int jongste = std::min(aLeeftijd1, aLeeftijd2);
    const int verschil = std::abs(aLeeftijd1 - aLeeftijd2);
    int samen = jongste;
    if (verschil >= 10)
        samen = std::max(aLeeftijd1, aLeeftijd2) - 4;
    else if (verschil >= 8)
        samen = jongste + 5;
    else if (verschil == 7)
        samen = jongste + 4;
    else if (verschil >= 5)
        samen = jongste + 3;
    else if (verschil >= 3)
        samen = jongste + 2;
    else if (verschil >= 1)
        samen = jongste + 1;
    return std::max(samen, 13);
}

VerzekeringModuleInfoT BLGBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"", "BLG basis class", kBLGNaam, kBLGId, 0});
}

void BLGBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend")};
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen.clear();
    i.infoPremieDepotMogelijk = false;
    i.infoRookGedrag = {4, 5};
}

std::unique_ptr<BlackBoxRisicoDekkingT> BLGBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam == QLatin1String("Gelijkblijvend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, aNaam);
    return nullptr;
}

double BLGBBT::berekenBLGRisicoPremie(double aBedrag, bool &aOk)
{
    aOk = false;
    const InvoerT &in = invoer();
    if (in.invoerPremieSoort == 1) {
        foutmelding.clear();
        return 0;
    }
    const bool tweeLevens = in.invoerPartnerVerzekerd;
    int c = in.invoerLeeftijdClient;
    int p = tweeLevens ? in.invoerLeeftijdPartner : 30;
    const bool clientRookt = rookgedrag::rookt(in.invoerRookgedragClient);
    const bool partnerRookt = tweeLevens && rookgedrag::rookt(in.invoerRookgedragPartner);
    const int duur = in.invoerMaandenLooptijd / 12;
    const QString product = productTekst(GetCode());

    if (duur < 15 || duur > 30) {
        foutmelding = QStringLiteral("De looptijd moet liggen tussen de 15 en 30 jaar.");
        return 0;
    }
    if (c > kMaximumLeeftijd || (tweeLevens && p > kMaximumLeeftijd)) {
        if (!product.isEmpty())
            foutmelding = QStringLiteral("De maximum leeftijd voor het afsluiten van een %1 is %2.")
                              .arg(product)
                              .arg(kMaximumLeeftijd);
        return 0;
    }
    if (tweeLevens && in.invoerClientBedrag != in.invoerPartnerBedrag) {
        foutmelding = QStringLiteral("De bedragen voor overlijdensrisico moeten gelijk zijn.");
        return 0;
    }
    // The tariff age of a woman is five years lower; lowered to 8..12 it
    // counts as 13.
    const auto verlaag = [](int aLeeftijd) {
        const int lager = aLeeftijd - 5;
        return lager >= 8 && lager <= 12 ? 13 : lager;
    };
    if (in.invoerGeslachtClient == 1)
        c = verlaag(c);
    if (tweeLevens && in.invoerGeslachtPartner == 1)
        p = verlaag(p);
    if (c < kMinimumLeeftijd || p < kMinimumLeeftijd) {
        if (!product.isEmpty())
            foutmelding = QStringLiteral("De minimum leeftijd voor het afsluiten van een %1 is %2.")
                              .arg(product)
                              .arg(kMinimumLeeftijd);
        return 0;
    }

    double tarief = 0;
    if (!tweeLevens) {
        tarief = clientRookt ? BLGrisicodataT::risicoRoker(c, duur) : BLGrisicodataT::risicoNietRoker(c, duur);
    } else {
        const int samen = BLGrisicodataT::gezamenlijkeLeeftijd(c, p);
        const double rokers = BLGrisicodataT::risicoTweeLevensRokers(samen, duur);
        const double nietRokers = BLGrisicodataT::risicoTweeLevensNietRokers(samen, duur);
        if (rokers < 0 || nietRokers < 0)
            tarief = -1;
        else if (clientRookt && partnerRookt)
            tarief = rokers;
        else if (!clientRookt && !partnerRookt)
            tarief = nietRokers;
        else
            tarief = (rokers + nietRokers) / 2;
    }
    if (tarief < 0) {
        // Only a tariff file that lacks a table gets here.
        foutmelding = QStringLiteral("Berekening van de risicopremie is onsuccesvol.") + QLatin1Char(' ')
                      + BLGrisicodataT::leesFout();
        return 0;
    }
    if (tarief == 0) {
        if (!product.isEmpty())
            foutmelding = QStringLiteral("De maximum eindleeftijd van een %1 is %2 jaar. Verklein de looptijd.")
                              .arg(product)
                              .arg(kMaximumEindLeeftijd);
        return 0;
    }
    double premie = aBedrag * tarief;
    switch (in.invoerPremieTermijn) {
    case 3:
        premie *= 3;
        break;
    case 4:
        premie *= 6;
        break;
    case 5:
        premie *= 12;
        break;
    default:
        break;
    }
    aOk = true;
    foutmelding.clear();
    return premie;
}

VerzekeringModuleInfoT BLGspaarBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"BLGSP", "BLG spaarverzekering", kBLGNaam, kBLGId, 2});
}

void BLGspaarBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 21}));
}

int BLGspaarBBT::berekenPremie()
{
    ClearUitvoer();
    InvoerT &in = invoerDirect();
    if (const QString fout = spaarhypotheek::controleerDoel(*this); !fout.isEmpty())
        return weiger(fout);

    if (in.invoerLeningBedrag > 0 && in.invoerLeningBedrag != in.invoerKapitaal)
        in.invoerKapitaal = in.invoerLeningBedrag;
    const double doel = in.invoerKapitaal;
    UitvoerT &uit = uitvoerDirect();
    if (in.invoerClientVerzekerd && in.invoerClientBedrag != doel) {
        in.invoerClientBedrag = doel;
        uit.uitvoerGarantieKapitaalClient = doel;
    }
    if (in.invoerPartnerVerzekerd && in.invoerPartnerBedrag != doel) {
        in.invoerPartnerBedrag = doel;
        uit.uitvoerGarantieKapitaalPartner = doel;
    }

    const SpaarDeelT spaar = spaarhypotheek::spaarDeel(*this, doel, spaarhypotheek::GroeiT::HeleJaren);
    bool ok = false;
    const double risico = berekenBLGRisicoPremie(
        in.invoerClientBedrag - in.invoerAanvangsStortingZonderInbreng - in.invoerIngebrachteAfkoopwaarde, ok);
    if (!ok) {
        ClearUitvoer();
        foutmelding = QStringLiteral("Fout in het berekenen van de risicopremie voor de BLG spaarhypotheek. \r\n")
                      + foutmelding;
        return 1;
    }
    // The warning stands in front of the message once the risk premium,
    // which clears the message, is known.
    if (spaar.negatief)
        foutmelding = spaarhypotheek::eersteStortingWaarschuwing() + foutmelding;

    uit.uitvoerPremie = spaar.premie + risico;
    uit.uitvoerKapitaal = doel;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    spaarhypotheek::schrijfJaren(*this, spaar);
    return 0;
}
