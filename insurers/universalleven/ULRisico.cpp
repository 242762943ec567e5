#include "insurers/universalleven/ULRisico.h"

#include "core/base/Dates.h"
#include "insurers/ModuleRij.h"
#include "insurers/TariefTabel.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/BlackboxSettings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr ModuleRijT kULBasis = {"", "UL base class", "Allianz Nederland", 333, 0};
constexpr ModuleRijT kULRisico = {"ULRV", "Universal Leven (Allianz) - Risicoverzekering", "Allianz Nederland", 333, 4};

constexpr DekkingRijT kULDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, false, false, 2, 1, 2},
    {"Annuitair dalend", true, false, true, 4, 2, 3},
};

// The first-year cost factor by whole premium years 1..10; 11..40 share the
// last value.
constexpr double kULKostenFactor[10] = {1.77, 0.93, 0.65, 0.51, 0.426, 0.37, 0.321435, 0.301875, 0.280056, 0.2625};
constexpr double kULKostenFactorLang = 0.263;

// The acceptance limits.
constexpr int kULMinimumLeeftijd = 18;
constexpr int kULMaximumLeeftijd = 70;
constexpr int kULMaximumEindLeeftijd = 80;
constexpr int kULMinimumJaren = 10;
constexpr double kULMinimumBedrag = 2;
constexpr double kULMaximumBedrag = 300000;
constexpr int kULMaximumPremieJaren = 40;

const TariefBestandT &ulSterfte()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("universalleven-risico.tarief"));
    return theBestand;
}

// A whole number from a commission text; aAnders when the text is none.
int ulGeheel(const QString &aTekst, int aAnders)
{
    bool ok = false;
    const int waarde = aTekst.trimmed().toInt(&ok);
    return ok ? waarde : aAnders;
}

} // namespace

// ---- TULRisicoBB ------------------------------------------------------------------------------------

TULRisicoBB::TULRisicoBB(const VerzekeringBlackboxT::InvoerT &in)
{
    switch (in.invoerPremieTermijn) {
    case 3: BetaalInterval = 3; break;
    case 4: BetaalInterval = 6; break;
    case 5: BetaalInterval = 12; break;
    default: BetaalInterval = 1; break;
    }
    LooptijdMaanden = in.invoerMaandenLooptijd;
    PremieMaanden = in.invoerMaandenLooptijdPremieBetalen;
    IngangsDatum = in.invoerAanvangstDatum;
    if (in.invoerClientVerzekerd) {
        GeboorteDatum1 = in.invoerGeboorteDatumClient;
        Man1 = in.invoerGeslachtClient == 0;
        Roker1 = in.invoerRookgedragClient == 3 || in.invoerRookgedragClient == 4;
        Methode1 = methode(in.invoerClientDekkingMethode);
        Bedrag1 = in.invoerClientBedrag;
        Annuiteit1 = in.invoerClientPercentage / 100;
    }
    if (in.invoerPartnerVerzekerd) {
        GeboorteDatum2 = in.invoerGeboorteDatumPartner;
        Man2 = in.invoerGeslachtPartner == 0;
        Roker2 = in.invoerRookgedragPartner == 3 || in.invoerRookgedragPartner == 4;
        Methode2 = methode(in.invoerPartnerDekkingMethode);
        Bedrag2 = in.invoerPartnerBedrag;
        Annuiteit2 = in.invoerPartnerPercentage / 100;
    }
    const int jaren = LooptijdMaanden / 12;
    switch (in.invoerProvisieModus) {
    case 2:
        Uitruil = 0;
        Provisie = jaren >= 15 ? 200 : 100;
        break;
    case 1:
        Uitruil = 100;
        Provisie = 0;
        break;
    default:
        Uitruil = ulGeheel(in.invoerProvisieTekst3, 0);
        Provisie = ulGeheel(in.invoerProvisieTekst1, 150);
        break;
    }
}

int TULRisicoBB::methode(const QString &aDekking)
{
    if (aDekking == QLatin1String("Lineair dalend"))
        return Lineair;
    if (aDekking == QLatin1String("Annuitair dalend"))
        return Annuitair;
    return Gelijkblijvend;
}

double TULRisicoBB::kostenFactor(int aPremieJaren)
{
    if (aPremieJaren < 1 || aPremieJaren > kULMaximumPremieJaren)
        return -1;
    return aPremieJaren <= 10 ? kULKostenFactor[aPremieJaren - 1] : kULKostenFactorLang;
}

double TULRisicoBB::jaarKans(bool aMan, bool aRoker, int aLeeftijd)
{
    // Looked up by name once: the projection asks every month.
    static const std::array<const TariefTabelT *, 4> theTabellen = {
        &ulSterfte().tabel(QStringLiteral("vrouw-nietroker")), &ulSterfte().tabel(QStringLiteral("vrouw-roker")),
        &ulSterfte().tabel(QStringLiteral("man-nietroker")), &ulSterfte().tabel(QStringLiteral("man-roker"))};
    // The tables end at 1 by 120; any later age dies too.
    return 0.7 * theTabellen[(aMan ? 2 : 0) + (aRoker ? 1 : 0)]->waarde(aLeeftijd, 0, 1.0);
}

double TULRisicoBB::nettoPremie() const
{
    if (Maand > PremieMaanden || (Maand - 1) % BetaalInterval != 0)
        return 0;
    const int jaren = PremieMaanden / 12;
    double c = Provisie / 100;
    if (jaren < 15)
        c = std::min(c, 1.0);
    const double eersteJaar =
        Maand <= std::min(jaren, 10) * 12 ? (1 - Uitruil / 100) * c / 1.7 * kostenFactor(jaren) + 0.08 : 0.0;
    const double doorlopend = Uitruil / 100 * c / jaren;
    return Premie * (1 - eersteJaar - doorlopend - ExtraOpslag);
}

double TULRisicoBB::risicoKapitaal(int aMethode, double aBedrag, double anAnnuiteit, double aVorig) const
{
    switch (aMethode) {
    case Lineair:
        return Maand == 1 ? aBedrag : std::max(0.0, aVorig - aBedrag / LooptijdMaanden);
    case Annuitair: {
        // Without an annuity rate the annuity falls in a straight line.
        if (anAnnuiteit <= 0)
            return std::max(0.0, aBedrag * (LooptijdMaanden - Maand + 1) / LooptijdMaanden);
        const double v = 1 / std::pow(1 + anAnnuiteit, 1.0 / 12);
        return std::max(0.0, aBedrag * (1 - std::pow(v, LooptijdMaanden - Maand + 1)) / (1 - std::pow(v, LooptijdMaanden)));
    }
    default:
        return aBedrag;
    }
}

double TULRisicoBB::jarenOudBijIngang(TDateTime aGeboorte) const
{
    if (aGeboorte <= 0)
        return 0;
    return YearOfDate(IngangsDatum) - YearOfDate(aGeboorte) + (MonthOfDate(IngangsDatum) - MonthOfDate(aGeboorte)) / 12.0;
}

double TULRisicoBB::maandKans(TDateTime aGeboorte, double aJarenOudBijIngang, bool aMan, bool aRoker) const
{
    if (aGeboorte <= 0)
        return 0;
    const double jaren = aJarenOudBijIngang + (Maand - 1) / 12.0;
    const int leeftijd = int(jaren);
    if (leeftijd < 1)
        return 0;
    return 1 - std::pow(1 - jaarKans(aMan, aRoker, leeftijd), 1.0 / 12);
}

double TULRisicoBB::EindSaldo()
{
    SaldoEind = 0;
    Risico1 = 0;
    Risico2 = 0;
    SchemaNietToegestaan = false;
    const double maandRente = std::pow(1 + Rente / 100, 0.0833333333333333) - 1;
    const double jarenOud1 = jarenOudBijIngang(GeboorteDatum1);
    const double jarenOud2 = jarenOudBijIngang(GeboorteDatum2);
    for (Maand = 1; Maand <= LooptijdMaanden; ++Maand) {
        SaldoBegin = SaldoEind;
        const double netto = nettoPremie();
        const double vergoeding = -Kosten;
        Risico1 = risicoKapitaal(Methode1, Bedrag1, Annuiteit1, Risico1);
        Risico2 = risicoKapitaal(Methode2, Bedrag2, Annuiteit2, Risico2);
        const double q1 = maandKans(GeboorteDatum1, jarenOud1, Man1, Roker1);
        const double q2 = maandKans(GeboorteDatum2, jarenOud2, Man2, Roker2);
        const double waarde = netto + SaldoBegin + vergoeding;
        const double basis = std::max(0.0, 0.1 * waarde);
        const double noemer = (1 - q1) * (1 - q2);
        const double risicoPremie1 =
            -(q1 / noemer) * std::max(Risico1 - waarde, basis) + (q1 * q2 / noemer) * basis;
        const double risicoPremie2 = -(q2 / noemer) * std::max(Risico2 - waarde, basis);
        const double voorRente = waarde + risicoPremie1 + risicoPremie2;
        SaldoEind = voorRente + maandRente * voorRente;
        if (SaldoEind < -0.10)
            SchemaNietToegestaan = true;
    }
    return SaldoEind;
}

double TULRisicoBB::ZoekPremie()
{
    Premie = 1;
    double laag = EindSaldo();
    Premie = 10000;
    const double hoog = EindSaldo();
    if (laag * hoog >= 0)
        return 0;
    double ondergrens = 1;
    double bovengrens = 10000;
    for (int stap = 0; stap < 41; ++stap) {
        Premie = (ondergrens + bovengrens) / 2;
        const double f = EindSaldo();
        if (std::nearbyint(f * 100) == 0)
            break;
        if (f * laag >= 0) {
            laag = f;
            ondergrens = Premie;
        } else {
            bovengrens = Premie;
        }
    }
    return Premie;
}

// ---- ULBaseBBT ---------------------------------------------------------------------------------------

VerzekeringModuleInfoT ULBaseBBT::klasseInfo()
{
    return ::moduleInfo(kULBasis);
}

void ULBaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = dekkingNamen(kULDekkingen);
    i.infoRookGedrag = {4, 5};
    i.infoTermijnen = {1, 5};
    i.PremievrijstellingKeuze = 0;
    BlackboxLog(QStringLiteral("UL Risico created"));
}

void ULBaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 22}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> ULBaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    std::unique_ptr<BlackBoxRisicoDekkingT> dekking = risicoDekking(kULDekkingen, aNaam);
    if (dekking)
        dekking->naam.clear();
    return dekking;
}

// ---- ULRisicoBBT -------------------------------------------------------------------------------------

VerzekeringModuleInfoT ULRisicoBBT::klasseInfo()
{
    return ::moduleInfo(kULRisico);
}

bool ULRisicoBBT::provisieToegestaan(int aProvisie, int aJaren)
{
    if (aJaren >= 15)
        return aProvisie == 0 || aProvisie == 100 || aProvisie == 125 || aProvisie == 150 || aProvisie == 175
               || aProvisie == 200;
    return aProvisie == 0 || aProvisie == 100;
}

int ULRisicoBBT::berekenPremie()
{
    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerPremie = 0;
    foutmelding.clear();
    const InvoerT &in = invoer();
    const int jaren = in.invoerMaandenLooptijd / 12;
    const int jarenOmhoog = (in.invoerMaandenLooptijd + 11) / 12;
    const int premieJaren = in.invoerMaandenLooptijdPremieBetalen / 12;

    struct PersoonT
    {
        bool verzekerd;
        int leeftijd;
        double bedrag;
        const char *wie;
    };
    const PersoonT personen[2] = {
        {in.invoerClientVerzekerd, in.invoerLeeftijdClient, in.invoerClientBedrag, "cliënt"},
        {in.invoerPartnerVerzekerd, in.invoerLeeftijdPartner, in.invoerPartnerBedrag, "partner"}};
    for (const PersoonT &p : personen)
        if (p.verzekerd && p.leeftijd < kULMinimumLeeftijd)
            foutmelding = QStringLiteral("De minimale leeftijd %1 is %2 jaar.").arg(QString::fromUtf8(p.wie)).arg(kULMinimumLeeftijd);
    for (const PersoonT &p : personen)
        if (p.verzekerd && p.leeftijd > kULMaximumLeeftijd)
            foutmelding = QStringLiteral("De maximale leeftijd %1 is %2 jaar.").arg(QString::fromUtf8(p.wie)).arg(kULMaximumLeeftijd);
    for (const PersoonT &p : personen)
        if (p.verzekerd && p.leeftijd + jarenOmhoog > kULMaximumEindLeeftijd)
            foutmelding = QStringLiteral("De maximale eindleeftijd is %1 jaar.").arg(kULMaximumEindLeeftijd);
    for (const PersoonT &p : personen)
        if (p.verzekerd && (p.bedrag < kULMinimumBedrag || p.bedrag > kULMaximumBedrag))
            foutmelding = QStringLiteral("Te verzekeren bedrag %1 mag minimaal 2 euro en maximaal 300.000 euro "
                                         "bedragen.")
                              .arg(QString::fromUtf8(p.wie));
    if (in.invoerMaandenLooptijd / 12.0 < kULMinimumJaren)
        foutmelding = QStringLiteral("De minimale verzekeringsduur bedraagt %1 jaar").arg(kULMinimumJaren);
    if (!provisieToegestaan(ulGeheel(in.invoerProvisieTekst1, 150), jaren))
        foutmelding = jaren >= 15
                          ? QStringLiteral("Totale provisie kan enkel de waarde 0, 100, 125, 150, 175 of 200 hebben.")
                          : QStringLiteral("Totale provisie kan enkel de waarde 0 of 100 hebben.");
    const int uitruil = ulGeheel(in.invoerProvisieTekst3, 0);
    if (uitruil < 0 || uitruil > 100)
        foutmelding = QStringLiteral("Uitruilpercentage moet tussen de 0% en 100% liggen.");
    // The costs are spread over the whole premium years, and the tariff has
    // cost factors for 1 to 40 of them.
    if (premieJaren < 1 || premieJaren > kULMaximumPremieJaren)
        foutmelding = QStringLiteral("De premieduur moet minimaal 1 en maximaal %1 jaar bedragen.")
                          .arg(kULMaximumPremieJaren);
    if (!foutmelding.isEmpty())
        return 1;

    TULRisicoBB bb(in);
    const double premie = bb.ZoekPremie();
    uit.uitvoerKapitaal = in.invoerKapitaal;
    if (premie <= 0)
        return weiger(QStringLiteral("Er is geen premie tussen 1 en 10.000 euro waarmee de verzekering de dekking "
                                     "kan dragen."));
    uit.uitvoerPremie = premie;
    if (bb.BetaalInterval == 1 && premie < 10)
        return weiger(QStringLiteral("Minimale premie bedraagt 10 euro per maand of 80 euro per jaar."));
    if (bb.BetaalInterval == 12 && premie < 80)
        return weiger(QStringLiteral("Minimale premie bedraagt 80 euro per jaar of 10 euro per maand."));
    if (bb.SchemaNietToegestaan)
        toonMelding(QStringLiteral("Let op: Premieschema niet toegestaan!"));
    return 0;
}

void registreerULRisicoFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.voegToe(ULRisicoBBT::klasseInfo(), [](ProductDb &aDb) { return std::make_unique<ULRisicoBBT>(aDb); });
}
