#include "insurers/moneyou/MoneYou.h"

#include "core/base/Dates.h"
#include "insurers/ModuleRij.h"
#include "insurers/generic/SpaarHypotheek.h"
#include "products/controller/BlackboxRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace {

constexpr int kMoneYouId = 244;

constexpr ModuleRijT kMoneYouBasis = {"", "MoneYou basis class", "MoneYou", kMoneYouId, 0};
constexpr ModuleRijT kMoneYouRisico = {"MYR", "MoneYou risico", "MoneYou", kMoneYouId, 4};
constexpr ModuleRijT kMoneYouSpaar = {"MYSP", "MoneYou spaarverzekering", "MoneYou", kMoneYouId, 2};

// The covers as the term-life page asks for them: the amount, no decrease-to
// amount, no percentage, input type 2.
constexpr DekkingRijT kMoneYouDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"7% annuitair dalend", true, false, false, 2, 2, 2},
};

// The term-life limits.
constexpr int kMinimumLeeftijd = 20;
constexpr int kMaximumAanvangsLeeftijd = 60;
constexpr int kMaximumEindLeeftijd = 70;
constexpr int kMinimumJaren = 10;
constexpr int kMaximumJaren = 30;

// The savings insurance's limits.
constexpr int kSpaarMinimumJaren = 15;
constexpr int kSpaarMaximumJaren = 30;
constexpr int kSpaarMaximumVrouw = 60;
constexpr int kSpaarMaximumMan = 55;
constexpr int kSpaarMaximumEindLeeftijd = 75;
constexpr int kSpaarMinimumLeeftijd = 10;

// One insured person of the savings risk part.
struct MoneYouPersoonT
{
    int leeftijd = 30;
    bool vrouw = false;
    bool roker = false;
    TDateTime geboorte = 0;
};

} // namespace

// ---- MoneYouBBT -------------------------------------------------------------------------------

VerzekeringModuleInfoT MoneYouBBT::klasseInfo()
{
    return ::moduleInfo(kMoneYouBasis);
}

void MoneYouBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoRookGedrag = {4, 5};
    i.infoBeroepsKlassen.clear();
    i.infoPremieDepotMogelijk = false;
    i.PremievrijstellingKeuze = 0;
    i.infoPaginaBerekent = false;
    i.infoRisicoDekkingen = dekkingNamen(kMoneYouDekkingen);
}

void MoneYouBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 22}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> MoneYouBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (!info().infoRisicoDekkingen.contains(aNaam))
        return nullptr;
    std::unique_ptr<BlackBoxRisicoDekkingT> dekking = risicoDekking(kMoneYouDekkingen, aNaam);
    if (dekking)
        dekking->naam.clear();
    return dekking;
}

int MoneYouBBT::betalingenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case 1: return 12;
    case 3: return 4;
    case 4: return 2;
    case 5: return 1;
    default: return 0;
    }
}

double MoneYouBBT::RisicoPremie(MoneYourisicodataT::DekkingT aDekking, double aPartnerBedrag, double aClientBedrag,
                                bool &aOk)
{
    aOk = false;
    const InvoerT &in = invoer();
    const int jaren = in.invoerMaandenLooptijd / 12;
    const auto deel = [&](bool aVerzekerd, int aGeslacht, int aRookgedrag, TDateTime aGeboorte, double aBedrag) {
        if (!aVerzekerd)
            return 0.0;
        return MoneYourisicodataT::jaarPremie(aDekking, aGeslacht == 1, rookt(aRookgedrag),
                                              WholeYearsBetween(in.invoerAanvangstDatum, aGeboorte), jaren, aBedrag);
    };
    const double client = deel(in.invoerClientVerzekerd, in.invoerGeslachtClient, in.invoerRookgedragClient,
                               in.invoerGeboorteDatumClient, aClientBedrag);
    const double partner = deel(in.invoerPartnerVerzekerd, in.invoerGeslachtPartner, in.invoerRookgedragPartner,
                                in.invoerGeboorteDatumPartner, aPartnerBedrag);
    if (client == -1 || partner == -1) {
        foutmelding = QStringLiteral("Berekening van de MoneYou Risicopremie is niet succesvol.");
        return 0;
    }
    // MoneYou gives no premium with this commission choice; the reason is
    // said, so that a refusal never comes without one.
    if (in.invoerProvisieModus == 1) {
        foutmelding = QStringLiteral("Met deze provisiekeuze berekent MoneYou geen risicopremie.");
        return 0;
    }
    const int perJaar = betalingenPerJaar(in.invoerPremieTermijn);
    aOk = true;
    return perJaar > 0 ? (client + partner) / perJaar : client + partner;
}

// ---- MoneYouRisicoBBT -----------------------------------------------------------------------------

VerzekeringModuleInfoT MoneYouRisicoBBT::klasseInfo()
{
    return ::moduleInfo(kMoneYouRisico);
}

void MoneYouRisicoBBT::Create()
{
    MoneYouBBT::Create();
    InfoT &i = info();
    i.RendementToelichting = QStringLiteral("Risicoverzekeringen hebben geen rendement");
    i.infoPaginaBerekent = true;
}

int MoneYouRisicoBBT::berekenPremie()
{
    foutmelding.clear();
    const InvoerT &in = invoer();
    const double jaren = in.invoerMaandenLooptijd / 12.0;
    struct PersoonT
    {
        bool verzekerd;
        int leeftijd;
    };
    const PersoonT personen[2] = {{in.invoerClientVerzekerd, in.invoerLeeftijdClient},
                                  {in.invoerPartnerVerzekerd, in.invoerLeeftijdPartner}};
    for (const PersoonT &p : personen)
        if (p.verzekerd && p.leeftijd < kMinimumLeeftijd)
            foutmelding = QStringLiteral("De minimale leeftijd is %1 jaar.").arg(kMinimumLeeftijd);
    for (const PersoonT &p : personen)
        if (p.verzekerd && p.leeftijd > kMaximumAanvangsLeeftijd)
            foutmelding = QStringLiteral("De maximale aanvangsleeftijd is %1 jaar.").arg(kMaximumAanvangsLeeftijd);
    if (foutmelding.isEmpty())
        for (const PersoonT &p : personen)
            if (p.verzekerd && p.leeftijd + jaren > kMaximumEindLeeftijd)
                foutmelding = QStringLiteral("De maximale eindleeftijd is %1 jaar.").arg(kMaximumEindLeeftijd);
    if (in.invoerMaandenLooptijd < kMinimumJaren * 12)
        foutmelding = QStringLiteral("De minimale looptijd is %1 jaar.").arg(kMinimumJaren);
    if (in.invoerMaandenLooptijd > kMaximumJaren * 12)
        foutmelding = QStringLiteral("De maximale looptijd is %1 jaar.").arg(kMaximumJaren);

    const bool annuitair = (in.invoerClientVerzekerd && in.invoerClientDekkingMethode == annuitairDalend())
                           || (in.invoerPartnerVerzekerd && in.invoerPartnerDekkingMethode == annuitairDalend());
    if (annuitair && in.invoerMaandenLooptijd != in.invoerMaandenLooptijdPremieBetalen + 60)
        foutmelding = QStringLiteral("Bij annuitair-dalende risicodekking moet de duur van premiebetaling 5 jaar "
                                     "korter zijn dan de duur van de verzekering.");
    if (!annuitair && in.invoerMaandenLooptijd != in.invoerMaandenLooptijdPremieBetalen)
        foutmelding = QStringLiteral("Bij de gelijkblijvende risicodekking moet de duur van premiebetaling gelijk "
                                     "zijn aan de duur van de verzekering.");

    UitvoerT &uit = uitvoerDirect();
    if (!foutmelding.isEmpty()) {
        uit.uitvoerPremie = 0;
        return 1;
    }
    bool ok = false;
    const double premie =
        RisicoPremie(annuitair ? MoneYourisicodataT::DekkingT::AnnuitairDalend : MoneYourisicodataT::DekkingT::Gelijkblijvend,
                     in.invoerPartnerBedrag, in.invoerClientBedrag, ok);
    uit.uitvoerPremie = ok ? premie : 0;
    return ok ? 0 : 1;
}

// ---- MoneYouSpaarBBT -------------------------------------------------------------------------------

VerzekeringModuleInfoT MoneYouSpaarBBT::klasseInfo()
{
    return ::moduleInfo(kMoneYouSpaar);
}

void MoneYouSpaarBBT::Create()
{
    MoneYouBBT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = {gelijkblijvend()};
    i.infoLooptijdInMaanden = false;
}

void MoneYouSpaarBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 22}));
}

int MoneYouSpaarBBT::leeftijdsVerhoging(int aVerschil)
{
    if (aVerschil >= 10)
        return aVerschil - 4;
    static constexpr int theVerhoging[10] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 5};
    return aVerschil < 0 ? 0 : theVerhoging[aVerschil];
}

double MoneYouSpaarBBT::RisicoDeelPremie(double aBedrag, bool &aOk)
{
    aOk = false;
    const auto mislukt = [this](const QString &aTekst) {
        foutmelding = aTekst;
        return 0.0;
    };
    try {
        const InvoerT &in = invoer();
        // The first person is the client, or the partner insured alone; a
        // second person only when both are insured.
        const bool tweeLevens = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
        const bool partnerAlleen = !in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
        const auto persoon = [&](bool aPartner) {
            MoneYouPersoonT p;
            p.geboorte = aPartner ? in.invoerGeboorteDatumPartner : in.invoerGeboorteDatumClient;
            p.leeftijd = WholeYearsBetween(in.invoerAanvangstDatum, p.geboorte);
            p.vrouw = (aPartner ? in.invoerGeslachtPartner : in.invoerGeslachtClient) == 1;
            p.roker = rookt(aPartner ? in.invoerRookgedragPartner : in.invoerRookgedragClient);
            return p;
        };
        MoneYouPersoonT een = persoon(partnerAlleen);
        // Without a second insured the tariff's second life is a man of 30
        // who does not smoke.
        MoneYouPersoonT twee = tweeLevens ? persoon(true) : MoneYouPersoonT{};
        const int jaren = in.invoerMaandenLooptijd / 12;

        if (jaren < kSpaarMinimumJaren || jaren > kSpaarMaximumJaren)
            return mislukt(QStringLiteral("De looptijd moet liggen tussen de %1 en %2 jaar.")
                               .arg(kSpaarMinimumJaren)
                               .arg(kSpaarMaximumJaren));
        if ((een.vrouw && een.leeftijd > kSpaarMaximumVrouw) || (tweeLevens && twee.vrouw && twee.leeftijd > kSpaarMaximumVrouw))
            return mislukt(QStringLiteral("De maximum leeftijd voor vrouwen bij het afsluiten van een MoneYou "
                                          "spaarhypotheek is %1.")
                               .arg(kSpaarMaximumVrouw));
        if ((!een.vrouw && een.leeftijd > kSpaarMaximumMan) || (tweeLevens && !twee.vrouw && twee.leeftijd > kSpaarMaximumMan))
            return mislukt(QStringLiteral("De maximum leeftijd voor mannen bij het afsluiten van een MoneYou "
                                          "spaarhypotheek is %1.")
                               .arg(kSpaarMaximumMan));
        const TDateTime eind = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
        const QString eindTekst = QStringLiteral("De leeftijd op einddatum mag niet hoger zijn dan %1 (%2). Verkort de "
                                                 "looptijd.");
        if (WholeYearsBetween(eind, een.geboorte) > kSpaarMaximumEindLeeftijd)
            return mislukt(eindTekst.arg(kSpaarMaximumEindLeeftijd)
                               .arg(partnerAlleen ? QStringLiteral("partner") : QStringLiteral("cliënt")));
        if (tweeLevens && WholeYearsBetween(eind, twee.geboorte) > kSpaarMaximumEindLeeftijd)
            return mislukt(eindTekst.arg(kSpaarMaximumEindLeeftijd).arg(QStringLiteral("partner")));
        // A woman is rated five years younger, but not below the tariff's
        // first age when she was 10 or older.
        for (MoneYouPersoonT *p : {&een, &twee}) {
            if (!p->vrouw)
                continue;
            p->leeftijd -= 5;
            if (p->leeftijd >= 5 && p->leeftijd <= 9)
                p->leeftijd = kSpaarMinimumLeeftijd;
        }
        if (een.leeftijd < kSpaarMinimumLeeftijd || (tweeLevens && twee.leeftijd < kSpaarMinimumLeeftijd))
            return mislukt(QStringLiteral("De minimum leeftijd voor het afsluiten van een MoneYou spaarhypotheek is %1.")
                               .arg(kSpaarMinimumLeeftijd));

        using TabelT = MoneYouSpaarRisicoDataT::TabelT;
        double waarde = -1;
        if (!tweeLevens) {
            waarde = MoneYouSpaarRisicoDataT::waarde(een.roker ? TabelT::EenRoker : TabelT::EenNietRoker, een.leeftijd,
                                                    jaren);
        } else {
            const int jongste = std::min(een.leeftijd, twee.leeftijd);
            const int verschil = std::abs(een.leeftijd - twee.leeftijd);
            const int leeftijd = std::max(jongste + leeftijdsVerhoging(verschil), kSpaarMinimumLeeftijd);
            const double nietRokers = MoneYouSpaarRisicoDataT::waarde(TabelT::TweeNietRokers, leeftijd, jaren);
            const double rokers = MoneYouSpaarRisicoDataT::waarde(TabelT::TweeRokers, leeftijd, jaren);
            if (een.roker && twee.roker)
                waarde = rokers;
            else if (!een.roker && !twee.roker)
                waarde = nietRokers;
            else if (nietRokers >= 0 && rokers >= 0)
                waarde = (nietRokers + rokers) / 2;
        }
        if (waarde < 0)
            return mislukt(QStringLiteral("Berekening van het risico deel van de spaarpremie is onsuccesvol. "
                                          "Voor deze leeftijd en looptijd is er geen tarief."));
        // The tariff is a monthly rate; a longer premium term pays its months.
        const int perJaar = betalingenPerJaar(in.invoerPremieTermijn);
        const int maandenPerTermijn = perJaar > 0 ? 12 / perJaar : 1;
        foutmelding.clear();
        aOk = true;
        return aBedrag * waarde / 10000 * maandenPerTermijn;
    } catch (const std::exception &e) {
        return mislukt(QStringLiteral("Berekening van het risico deel van de spaarpremie is onsuccesvol. ")
                       + QString::fromLocal8Bit(e.what()));
    }
}

int MoneYouSpaarBBT::berekenPremie()
{
    ClearUitvoer();
    InvoerT &in = invoerDirect();
    // The loan part, when given, is the target.
    if (in.invoerLeningBedrag > 0 && in.invoerLeningBedrag != in.invoerKapitaal)
        in.invoerKapitaal = in.invoerLeningBedrag;
    const double doel = in.invoerKapitaal;

    const SpaarDeelT spaar = spaarhypotheek::spaarDeel(*this, doel, spaarhypotheek::GroeiT::Perioden);
    // A deposit that alone reaches the target is reported; the premium is
    // still calculated (the risk part alone).
    if (spaar.negatief) {
        const QString vorige = foutmelding;
        ClearUitvoer();
        foutmelding = spaarhypotheek::eersteStortingWaarschuwing() + vorige;
    }
    const QString waarschuwing = foutmelding;
    bool ok = false;
    const double risico = RisicoDeelPremie(in.invoerClientVerzekerd || !in.invoerPartnerVerzekerd
                                               ? in.invoerClientBedrag
                                               : in.invoerPartnerBedrag,
                                           ok);
    if (!ok) {
        const QString reden = foutmelding;
        ClearUitvoer();
        return weiger(QStringLiteral("Fout in het berekenen van de risicopremie voor de MoneYou spaarhypotheek. \r\n")
                      + reden);
    }
    foutmelding = waarschuwing;

    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerPremie = spaar.premie + risico;
    uit.uitvoerKapitaal = doel;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    const int perJaar = betalingenPerJaar(in.invoerPremieTermijn);
    if (uit.uitvoerAanvangsStorting > 0 && uit.uitvoerPremie > 0 && perJaar > 0) {
        const double jaarPremie = uit.uitvoerPremie * perJaar;
        uit.uitvoerHoogLaagVerhouding = (in.invoerAanvangsStortingZonderInbreng + jaarPremie) / jaarPremie;
    }
    spaarhypotheek::schrijfJaren(*this, spaar);
    return 0;
}

int MoneYouSpaarBBT::berekenKapitaal()
{
    foutmelding.clear();
    const InvoerT &in = invoer();
    bool ok = false;
    const double risico =
        RisicoPremie(MoneYourisicodataT::DekkingT::Gelijkblijvend, in.invoerPartnerBedrag, in.invoerClientBedrag, ok);
    if (!ok) {
        const QString reden = foutmelding;
        ClearUitvoer();
        return weiger(QStringLiteral("Fout in het berekenen van de risicopremie voor de MoneYou spaarhypotheek. \r\n")
                      + reden);
    }
    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerKapitaal = spaarhypotheek::kapitaalUitPremie(*this, risico);
    uit.uitvoerPremie = in.invoerPremie;
    return 0;
}

void registreerMoneYouFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.voegToe(MoneYouRisicoBBT::klasseInfo(), [](ProductDb &aDb) { return std::make_unique<MoneYouRisicoBBT>(aDb); });
    aRegistry.voegToe(MoneYouSpaarBBT::klasseInfo(), [](ProductDb &aDb) { return std::make_unique<MoneYouSpaarBBT>(aDb); });
}
