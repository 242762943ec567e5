#include "insurers/cordares/Cordares.h"

#include "core/base/Dates.h"
#include "insurers/ModuleRij.h"
#include "insurers/Rookgedrag.h"
#include "insurers/TariefTabel.h"
#include "products/productdb/BlackboxSettings.h"

#include <algorithm>
#include <cmath>

namespace {

const TariefBestandT &cordaresTarieven()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("cordares.tarief"));
    return theBestand;
}

// The disability rate at the end age of premium payment; an end age below
// the table's first age takes the rate of that first age (30).
double aoKansOpEindLeeftijd(float anEindLeeftijd)
{
    return CordaresBBT::arbeidsongeschiktheidsKans(std::max(30, int(std::trunc(anEindLeeftijd))));
}

} // namespace

VerzekeringModuleInfoT CordaresBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"", "Cordares basis class", "Cordares Levensverzekeringen N.V.", 182, 0});
}

void CordaresBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoRookGedrag = {4, 5};
    i.infoBeroepsKlassen.clear();
    i.infoPremieDepotMogelijk = false;
}

void CordaresBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> CordaresBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam == QLatin1String("Gelijkblijvend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, aNaam);
    if (aNaam == QLatin1String("Lineair dalend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 1, 3, aNaam);
    if (aNaam == QLatin1String("Annuitair dalend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, true, 4, 2, 2, aNaam);
    return nullptr;
}

bool CordaresBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

bool CordaresBBT::BedragenGelijkHouden(const QString &) const
{
    return true;
}

double CordaresBBT::sterfteKans(int aLeeftijd, bool aMan, bool aRoker)
{
    const QString naam = QStringLiteral("sterfte-%1-%2")
                             .arg(aMan ? QStringLiteral("man") : QStringLiteral("vrouw"),
                                  aRoker ? QStringLiteral("roker") : QStringLiteral("nietroker"));
    return cordaresTarieven().tabel(naam).waarde(aLeeftijd);
}

double CordaresBBT::arbeidsongeschiktheidsKans(int aLeeftijd)
{
    return cordaresTarieven().tabel(QStringLiteral("arbeidsongeschiktheid")).waarde(aLeeftijd);
}

float CordaresBBT::premieBetaalMaanden(bool aDalend, int aMaanden)
{
    if (!aDalend)
        return float(aMaanden);
    const int jaren = std::min(int(std::trunc(aMaanden / 12.0 / 3.0 + 0.48)), 5);
    return float(aMaanden - 12 * jaren);
}

float CordaresBBT::premieFractie(int i, int t, float N)
{
    int c = 0;
    switch (t) {
    case 1:
        c = 1;
        break;
    case 3:
        c = 3;
        break;
    case 4:
        c = 6;
        break;
    case 5:
        c = 12;
        break;
    default:
        return 0;
    }
    if (!(i < N) || i % c != 0)
        return 0;
    const float w = i / 12.0 < 10 ? 0.78f : 1.0f;
    return std::min(float(c), N - float(i)) * w / 12.0f;
}

float CordaresBBT::beroepsFactor(const QString &aKlasse)
{
    bool ok = false;
    switch (aKlasse.trimmed().toInt(&ok)) {
    case 2:
        return 0.65f;
    case 3:
        return 0.8f;
    case 4:
        return 1.0f;
    case 5:
        return 1.25f;
    case 6:
        return 1.5f;
    default:
        return 0;
    }
}

std::vector<TMaandRegel> CordaresBBT::maandRegels(const std::vector<TPersoon> &aPersonen, int aMaanden,
                                                  double aAnnuiteit, int aTermijn, double anBedrag)
{
    if (aPersonen.empty() || aMaanden <= 0)
        return {};
    const bool dalend = aAnnuiteit >= 0;
    const float N = premieBetaalMaanden(dalend, aMaanden);
    const bool tweeLevens = aPersonen.size() > 1;
    TPersoon p1 = aPersonen[0];
    TPersoon p2 = tweeLevens ? aPersonen[1] : TPersoon{};
    if (tweeLevens && (p1.roker || p2.roker))
        p1.roker = p2.roker = true;
    const float e1 = std::min(75.0f, float(p1.leeftijd) + N / 12.0f);
    const float w1 = std::min(65.0f, e1);
    const float e2 = std::min(75.0f, float(p2.leeftijd) + N / 12.0f);
    const float w2 = std::min(65.0f, e2);
    if (aoKansOpEindLeeftijd(e1) < 0 || (tweeLevens && aoKansOpEindLeeftijd(e2) < 0))
        return {};
    const double ao1 = aoKansOpEindLeeftijd(e1) * p1.beroepsFactor;
    const double ao2 = tweeLevens ? aoKansOpEindLeeftijd(e2) * p2.beroepsFactor : 0;

    // The remaining-term annuity values, from the last month back.
    std::vector<double> annuiteit(std::size_t(aMaanden), 0.0);
    if (dalend) {
        const double v = std::pow(1 + aAnnuiteit, 1.0 / 12.0);
        annuiteit[std::size_t(aMaanden - 1)] = 1 / v;
        for (int i = aMaanden - 2; i >= 0; --i)
            annuiteit[std::size_t(i)] = (annuiteit[std::size_t(i + 1)] + 1) / v;
    }

    std::vector<TMaandRegel> regels(static_cast<std::size_t>(aMaanden));
    for (int i = 0; i < aMaanden; ++i) {
        TMaandRegel &r = regels[std::size_t(i)];
        r.jaarFractie = float(i) / 12.0f;
        r.leeftijd1 = float(p1.leeftijd) + r.jaarFractie;
        r.leeftijd2 = tweeLevens ? float(p2.leeftijd) + r.jaarFractie : 0;
        r.premieFractie = premieFractie(i, aTermijn, N);
        r.sterfte1 = sterfteKans(int(std::trunc(r.leeftijd1)), p1.man, p1.roker);
        r.sterfte2 = tweeLevens ? sterfteKans(int(std::trunc(r.leeftijd2)), p2.man, p2.roker) : 0;
        // An age past the tables gives no premium rather than a wrong one.
        if (r.sterfte1 < 0 || r.sterfte2 < 0)
            return {};
        r.eersteSterfte = 1 - (1 - r.sterfte1) * (1 - r.sterfte2);
        r.overleving = i == 0 ? 1 : (1 - regels[std::size_t(i - 1)].eersteSterfte) * regels[std::size_t(i - 1)].overleving;
        r.annuiteitFactor = dalend ? annuiteit[std::size_t(i)] : 0;
        r.uitkering = dalend ? anBedrag * annuiteit[std::size_t(i)] / annuiteit[0] : anBedrag;
        const auto vrijstelling = [&](float aLeeftijd, float aW) {
            return aLeeftijd < 63 && float(i) < N && aLeeftijd < std::max(55.0f, aW) - 2 ? 1.0f / 12.0f : 0.0f;
        };
        r.vrijstellingFractie1 = vrijstelling(r.leeftijd1, w1);
        r.vrijstellingFractie2 = tweeLevens ? vrijstelling(r.leeftijd2, w2) : 0;
        r.aoKans1 = ao1;
        r.aoKans2 = ao2;
        r.vrijstellingsKosten = r.vrijstellingFractie1 * r.aoKans1 + r.vrijstellingFractie2 * r.aoKans2;
    }
    return regels;
}

double CordaresBBT::berekenJaarPremie(const std::vector<TPersoon> &aPersonen, int aMaanden, double aAnnuiteit,
                                      double aRente, int aTermijn, double anBedrag)
{
    const std::vector<TMaandRegel> regels = maandRegels(aPersonen, aMaanden, aAnnuiteit, aTermijn, anBedrag);
    if (regels.empty())
        return -1;
    const double j = std::pow(1 + aRente, 1.0 / 12.0) - 1;
    double uitkeringen = 0;
    double kosten = 0;
    double premies = 0;
    double vrijstelling = 0;
    double disconto = 1;
    for (const TMaandRegel &r : regels) {
        uitkeringen += r.uitkering * r.overleving * r.eersteSterfte * disconto;
        kosten += kKostenPerMaand * r.overleving * disconto;
        premies += r.overleving * r.premieFractie * disconto;
        vrijstelling += r.overleving * r.vrijstellingsKosten * disconto;
        disconto /= 1 + j;
    }
    const double noemer = premies - vrijstelling;
    // No premium income (a term code without payments) leaves nothing to
    // price with; a negative one would give a negative premium.
    if (!(noemer > 0))
        return -1;
    const float jaar = float((uitkeringen + kosten) / noemer);
    if (!std::isfinite(jaar))
        return -1;
    switch (aTermijn) {
    case 1:
        return double(jaar) / 12;
    case 3:
        return double(jaar) / 4;
    case 4:
        return double(jaar) / 2;
    default:
        return double(jaar);
    }
}

double CordaresBBT::berekenCordaresPremie(bool &aOk)
{
    aOk = true;
    const InvoerT &in = invoer();
    const auto persoon = [&](TDateTime aGeboorte, int aGeslacht, int aRookgedrag, bool aVrijstelling,
                             const QString &aKlasse) {
        TPersoon p;
        p.leeftijd = WholeYearsBetween(in.invoerAanvangstDatum, FirstDayOfMonth(aGeboorte));
        p.man = aGeslacht == 0;
        p.roker = rookgedrag::rookt(aRookgedrag);
        p.beroepsFactor = aVrijstelling ? beroepsFactor(aKlasse) : 0.0f;
        return p;
    };
    std::vector<TPersoon> personen{persoon(in.invoerGeboorteDatumClient, in.invoerGeslachtClient,
                                           in.invoerRookgedragClient, in.invoerPremievrijstellingAOClient,
                                           in.invoerBeroepsklasseClient)};
    if (in.invoerPartnerVerzekerd)
        personen.push_back(persoon(in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerRookgedragPartner,
                                   in.invoerPremievrijstellingAOPartner, in.invoerBeroepsklassePartner));

    double annuiteit = -1;
    if (in.invoerClientDekkingMethode == QLatin1String("Annuitair dalend"))
        annuiteit = in.invoerClientPercentage / 100;
    else if (in.invoerClientDekkingMethode == QLatin1String("Lineair dalend"))
        annuiteit = 0;

    const double premie =
        berekenJaarPremie(personen, in.invoerMaandenLooptijd, annuiteit, kRente, in.invoerPremieTermijn,
                          in.invoerClientBedrag);
    if (premie == -1 || std::isnan(premie)) {
        foutmelding = mislukTekst();
        aOk = false;
        return 0;
    }
    if (in.invoerPremieSoort == 1) {
        foutmelding.clear();
        aOk = false;
        return 0;
    }
    return premie;
}

// ---- CordaresHRPBBT -------------------------------------------------------------------------

VerzekeringModuleInfoT CordaresHRPBBT::klasseInfo()
{
    return ::moduleInfo(
        ModuleRijT{"CHRP", "Cordares Hypotheek Risico Plan", "Cordares Levensverzekeringen N.V.", 182, 4});
}

void CordaresHRPBBT::Create()
{
    CordaresBBT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"),
                             QStringLiteral("Annuitair dalend")};
    i.RendementInfoTekst = QStringLiteral("Risicoverzekeringen hebben geen rendement");
    i.infoBeroepsKlassen = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                            QStringLiteral("6")};
    BlackboxLog(QStringLiteral("Cordares HRP created"));
}

int CordaresHRPBBT::berekenPremie()
{
    foutmelding.clear();
    const InvoerT &in = invoer();
    const QString minimaal = QStringLiteral("De minimale leeftijd is ") + QStringLiteral("16") + QStringLiteral(" jaar.");
    const QString maximaal = QStringLiteral("De maximale leeftijd is ") + QStringLiteral("119") + QStringLiteral(" jaar.");
    if (in.invoerClientVerzekerd && in.invoerLeeftijdClient < 16)
        foutmelding = minimaal;
    if (in.invoerPartnerVerzekerd && in.invoerLeeftijdPartner < 16)
        foutmelding = minimaal;
    if (in.invoerClientVerzekerd && in.invoerLeeftijdClient >= 120)
        foutmelding = maximaal;
    if (in.invoerPartnerVerzekerd && in.invoerLeeftijdPartner >= 120)
        foutmelding = maximaal;
    UitvoerT &uit = uitvoerDirect();
    if (!foutmelding.isEmpty()) {
        uit.uitvoerPremie = 0;
        return 1;
    }
    bool ok = false;
    const double premie = berekenCordaresPremie(ok);
    uit.uitvoerPremie = ok ? premie : 0;
    return ok ? 0 : 1;
}
