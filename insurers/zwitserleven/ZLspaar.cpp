#include "insurers/zwitserleven/ZLspaar.h"

#include "core/base/Dates.h"
#include "insurers/TariefTabel.h"
#include "insurers/generic/SpaarHypotheek.h"
#include "products/controller/BlackboxRegistry.h"

#include <cstdlib>
#include <exception>

namespace {

constexpr ModuleRijT kZLRijen[] = {
    // ZLspaarBBT
    {"ZLSP", "Zwitserleven spaarverzekering", "Zwitserleven", 83, 2},
    // ZL_BVH_spaarBBT
    {"ZLSPBVH", "Zwitserleven BVH spaarverzekering", "Zwitserleven", 83, 2},
};

constexpr int kRoker = 4;

const TariefBestandT &zlTarieven()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("zwitserleven-spaar.tarief"));
    return theBestand;
}

// A woman is rated four years younger.
int rekenLeeftijd(int aLeeftijd, int aGeslacht)
{
    return aGeslacht == 1 ? aLeeftijd - 4 : aLeeftijd;
}

} // namespace

ZLspaarBBT::ZLspaarBBT(ProductDb &aDb, const ModuleRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij)
{
}

void ZLspaarBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend")};
    i.infoRookGedrag = {4, 5};
    i.infoTermijnen = {1, 3, 4, 5};
    i.PremievrijstellingKeuze = 0;
    i.infoPremieDepotMogelijk = false;
}

void ZLspaarBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 22}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> ZLspaarBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam == QLatin1String("Gelijkblijvend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, QString());
    return nullptr;
}

int ZLspaarBBT::leeftijdsVerlaging(int aVerschil)
{
    if (aVerschil <= 1)
        return 0;
    if (aVerschil <= 3)
        return 1;
    if (aVerschil <= 5)
        return 2;
    if (aVerschil <= 9)
        return 3;
    if (aVerschil <= 13)
        return 4;
    if (aVerschil <= 19)
        return 5;
    if (aVerschil <= 34)
        return 6;
    if (aVerschil == 35)
        return 7;
    return 0;
}

double ZLspaarBBT::risicoPremie(double aBedrag, bool &aOk)
{
    aOk = false;
    const auto mislukt = [this](const QString &aTekst) {
        foutmelding = aTekst;
        return 0.0;
    };
    try {
        const InvoerT &in = invoer();
        // Two lives when both are insured; the partner alone is the one life.
        const bool tweeLevens = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
        const bool partnerAlleen = !in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
        const TDateTime geboorte1 = partnerAlleen ? in.invoerGeboorteDatumPartner : in.invoerGeboorteDatumClient;
        const int leeftijd1 = WholeYearsBetween(in.invoerAanvangstDatum, geboorte1);
        const int leeftijd2 = tweeLevens ? WholeYearsBetween(in.invoerAanvangstDatum, in.invoerGeboorteDatumPartner) : 0;
        const int duur = in.invoerMaandenLooptijd / 12;
        if (duur < 15 || duur > 30)
            return mislukt(QStringLiteral("De looptijd moet liggen tussen de 15 en 30 jaar."));
        if (leeftijd1 > kMaximumLeeftijd || (tweeLevens && leeftijd2 > kMaximumLeeftijd))
            return mislukt(QStringLiteral("De maximum leeftijd voor het afsluiten van een Zwitserleven "
                                          "spaarverzekering is %1.")
                               .arg(kMaximumLeeftijd));
        if (tweeLevens && in.invoerClientBedrag != in.invoerPartnerBedrag)
            return mislukt(QStringLiteral("De bedragen voor overlijdensrisico moeten gelijk zijn."));
        if (leeftijd1 < kMinimumLeeftijd || (tweeLevens && leeftijd2 < kMinimumLeeftijd))
            return mislukt(QStringLiteral("De minimum leeftijd voor het afsluiten van een Zwitserleven "
                                          "spaarverzekering is %1.")
                               .arg(kMinimumLeeftijd));
        if (tweeLevens && std::abs(leeftijd1 - leeftijd2) >= 36)
            return mislukt(QStringLiteral("Het verschil in leeftijden is te groot. Tarieven voor de Zwitserleven "
                                          "spaarverzekering zijn voor deze situatie alleen op aanvraag beschikbaar."));

        const int geslacht1 = partnerAlleen ? in.invoerGeslachtPartner : in.invoerGeslachtClient;
        const int rook1 = partnerAlleen ? in.invoerRookgedragPartner : in.invoerRookgedragClient;
        const int reken1 = rekenLeeftijd(leeftijd1, geslacht1);
        double tarief = -1;
        if (!tweeLevens) {
            tarief = zlTarieven()
                         .tabel(rook1 == kRoker ? QStringLiteral("eenleven-roker") : QStringLiteral("eenleven"))
                         .enkel(reken1, duur);
        } else {
            const int reken2 = rekenLeeftijd(leeftijd2, in.invoerGeslachtPartner);
            const int leeftijd = std::max(reken1, reken2) - leeftijdsVerlaging(std::abs(reken1 - reken2));
            const bool roker = rook1 == kRoker || in.invoerRookgedragPartner == kRoker;
            tarief = zlTarieven()
                         .tabel(roker ? QStringLiteral("tweelevens-roker") : QStringLiteral("tweelevens"))
                         .enkel(leeftijd, duur);
        }
        // A rating age below the tariff's first row has no rate.
        if (tarief < 0)
            return mislukt(QStringLiteral("Voor deze leeftijden heeft de Zwitserleven spaarverzekering geen tarief."));

        double premie = aBedrag * tarief / 10000;
        switch (in.invoerPremieTermijn) {
        case 3: premie *= 3; break;
        case 4: premie *= 6; break;
        case 5: premie *= 12; break;
        default: break;
        }
        foutmelding.clear();
        aOk = true;
        return premie;
    } catch (const std::exception &e) {
        return mislukt(QStringLiteral("Berekening van de risicopremie is onsuccesvol.") + QString::fromLocal8Bit(e.what()));
    }
}

int ZLspaarBBT::berekenPremie()
{
    ClearUitvoer();
    InvoerT &in = invoerDirect();
    if (const QString fout = spaarhypotheek::controleerDoel(*this); !fout.isEmpty())
        return weiger(fout);

    // The mortgage amount, when given, is the target and the cover.
    UitvoerT &uit = uitvoerDirect();
    if (in.invoerLeningBedrag > 0 && in.invoerLeningBedrag != in.invoerKapitaal)
        in.invoerKapitaal = in.invoerLeningBedrag;
    if (in.invoerClientVerzekerd && in.invoerClientBedrag != in.invoerKapitaal) {
        in.invoerClientBedrag = in.invoerKapitaal;
        uit.uitvoerClientBedrag = in.invoerKapitaal;
    }
    if (in.invoerPartnerVerzekerd && in.invoerPartnerBedrag != in.invoerKapitaal) {
        in.invoerPartnerBedrag = in.invoerKapitaal;
        uit.uitvoerPartnerBedrag = in.invoerKapitaal;
    }

    const SpaarDeelT spaar = spaarhypotheek::spaarDeel(*this, in.invoerKapitaal, spaarhypotheek::GroeiT::Perioden);
    if (spaar.negatief) {
        const QString vorige = foutmelding;
        ClearUitvoer();
        return weiger(spaarhypotheek::eersteStortingWaarschuwing() + vorige);
    }
    bool ok = false;
    const double risico =
        risicoPremie(in.invoerClientVerzekerd ? in.invoerClientBedrag : in.invoerPartnerBedrag, ok);
    if (!ok) {
        const QString reden = foutmelding;
        ClearUitvoer();
        return weiger(QStringLiteral("Fout in het berekenen van de risicopremie voor de Zwitserleven spaarhypotheek. "
                                     "\r\n")
                      + reden);
    }
    uit.uitvoerPremie = spaar.premie + risico;
    uit.uitvoerKapitaal = in.invoerKapitaal;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    if (uit.uitvoerAanvangsStorting > 0 && uit.uitvoerPremie > 0)
        uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    spaarhypotheek::schrijfJaren(*this, spaar);
    return 0;
}

void registreerZwitserlevenFamilie(BlackboxRegistryT &aRegistry)
{
    for (const ModuleRijT &rij : kZLRijen) {
        const ModuleRijT *r = &rij;
        aRegistry.voegToe(moduleInfo(rij), [r](ProductDb &aDb) { return std::make_unique<ZLspaarBBT>(aDb, *r); });
    }
}
