#include "insurers/zwitserleven/ZLSpaarPlan.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "insurers/generic/Termijnen.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/KantoorBron.h"
#include "products/bridge/UitwisselLog.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/BlackboxSettings.h"

#include <cmath>

namespace {

constexpr ZLSpaarPlanRijT kZLSpaarPlanRijen[] = {
    // ZLBelegSpaarPlanBBT
    {.module = {"ZLBSP", "Zwitserleven - BelegPlan verzekering", "Zwitserleven", 83, 1}},
    // ZLZekerWonenPlanBBT
    {.module = {"ZLZWP", "Zwitserleven - Zeker Wonen Plan verzekering", "Zwitserleven", 83, 1},
     .kewVariant = "P29",
     .variant = "P42",
     .plan = "P",
     .provisieCode = "ZLZWP",
     .standaardProvisie = 71,
     .doorlopendeProvisie = false,
     .maxLooptijdNietKEW = 360,
     .minStorting = 1000,
     .minLooptijd = 180,
     .zekerWonen = true,
     .alleenMaand = true,
     .premieDepot = false,
     .premievrijstellingKeuze = 0,
     .logRegel = "ZL Zeker Wonen Plan verzekering created"},
};

const QString kZLNullen = QStringLiteral("0|0|0|0|0|");

bool zlIn(int p, int aVan, int aTot)
{
    return p >= aVan && p <= aTot;
}

} // namespace

ZLSpaarPlanBBT::ZLSpaarPlanBBT(ProductDb &aDb, const ZLSpaarPlanRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fRekenmodule(ZL_INGANG_RECU)
{
}

ZLSpaarPlanBBT::~ZLSpaarPlanBBT() = default;

void ZLSpaarPlanBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.RendementToelichting.clear();
    i.infoTermijnen = fRij.alleenMaand ? std::vector<int>{1} : std::vector<int>{1, 3, 4, 5};
    i.infoBeroepsKlassen = {QStringLiteral("2")};
    i.infoRookGedrag.clear();
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend")};
    i.StandaardDekking = QStringLiteral("Gelijkblijvend");
    i.PremievrijstellingKeuze = fRij.premievrijstellingKeuze;
    i.infoPaginaBerekent = true;
    i.infoPremieDepotMogelijk = fRij.premieDepot;
    BlackboxLog(QLatin1String(fRij.logRegel));
}

void ZLSpaarPlanBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({0, 1, 2, 3, 4, 5, 6, 22}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> ZLSpaarPlanBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam == QLatin1String("Gelijkblijvend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1,
                                                        QStringLiteral("07 Gelijkblijvend risicokapitaal"));
    if (aNaam == QLatin1String("Lineair dalend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, true, false, 3, 1, 2,
                                                        QStringLiteral("10 Lineair dalend risicokapitaal"));
    return nullptr;
}

QString ZLSpaarPlanBBT::bedragTekst(double aBedrag)
{
    return ProgramFormatT::puntVast(aBedrag, 2);
}

double ZLSpaarPlanBBT::leesBedrag(const QString &aTekst)
{
    return ProgramFormatT::leesGetalOf0(aTekst);
}

int ZLSpaarPlanBBT::maandenPerTermijn() const
{
    const int perJaar = betalingenPerJaar(invoer().invoerPremieTermijn);
    return perJaar > 0 ? 12 / perJaar : 1;
}

int ZLSpaarPlanBBT::controleer()
{
    const InvoerT &in = invoer();
    const QString dan = fRij.zekerWonen ? QStringLiteral("dat") : QStringLiteral("dan");
    const TDateTime eind = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
    if (in.invoerClientVerzekerd && WholeYearsBetween(eind, in.invoerGeboorteDatumClient) > 75)
        return weiger(QStringLiteral("De verzekerde mag op einddatum niet ouder zijn %1 75.").arg(dan));
    if (in.invoerPartnerVerzekerd && WholeYearsBetween(eind, in.invoerGeboorteDatumPartner) > 75)
        return weiger(QStringLiteral("De mede-verzekerde mag op einddatum niet ouder zijn %1 75.").arg(dan));
    if (in.invoerKEW && in.invoerMaandenLooptijd > 360)
        return weiger(QStringLiteral("De verzekering kan niet langer duren dan 30 jaar."));
    if (!in.invoerKEW && in.invoerMaandenLooptijd > fRij.maxLooptijdNietKEW)
        return weiger(QStringLiteral("De verzekering kan niet langer duren dan %1 jaar.").arg(fRij.maxLooptijdNietKEW / 12));
    if (in.invoerKapitaal < 5000 && zlIn(berekenUitgangspositie(), 7, 13))
        return weiger(QStringLiteral("Het minimale kapitaal bij leven (doelkapitaal) is 5000 euro."));
    const double storting = in.invoerAanvangsStortingZonderInbreng;
    if (storting > 0 && storting < fRij.minStorting)
        return weiger(QStringLiteral("De minimale eenmalige storing is %1 euro.").arg(fRij.minStorting));
    if (in.invoerMaandenLooptijd < fRij.minLooptijd)
        return weiger(QStringLiteral("De minimale looptijd van de verzekering is %1 jaar.").arg(fRij.minLooptijd / 12));
    if (in.invoerClientVerzekerd && WholeYearsBetween(Today(), in.invoerGeboorteDatumClient) > 60)
        return weiger(QStringLiteral("De verzekerde is ouder dan 60 jaar. Dit is niet toegestaan."));
    if (in.invoerPartnerVerzekerd && WholeYearsBetween(Today(), in.invoerGeboorteDatumPartner) > 60)
        return weiger(QStringLiteral("De mede-verzekerde is ouder dan 60 jaar. Dit is niet toegestaan."));
    return 0;
}

std::pair<QString, QString> ZLSpaarPlanBBT::fondsSlots()
{
    std::array<QString, 10> delen, rendementen;
    const double gekozen = invoer().invoerRendement;
    for (const BlackBoxFondsT &f : GetFondsController().fondsen()) {
        if (!(f.Deelname > 0) || f.GUID.size() != 4 || !f.GUID.startsWith(QLatin1String("350"))
            || !f.GUID.at(3).isDigit())
            continue;
        const int slot = f.GUID.at(3).digitValue();
        const double grens = f.GetHistorischRendement() + f.GetBeheerskosten();
        delen[std::size_t(slot)] = QString::number(qint64(RoundHalfEven(f.Deelname)));
        rendementen[std::size_t(slot)] = bedragTekst(gekozen > grens ? grens : gekozen);
    }
    QString deelLijst, rendementLijst;
    for (std::size_t k = 0; k < 10; ++k) {
        deelLijst += delen[k] + u'|';
        rendementLijst += rendementen[k] + u'|';
    }
    return {deelLijst, rendementLijst};
}

std::array<QString, 3> ZLSpaarPlanBBT::stortingsLijsten() const
{
    const InvoerT &in = invoer();
    const double storting = GetAanvangsStortingTotaal();
    if (storting > 0)
        return {kZLNullen, bedragTekst(storting) + QStringLiteral("|0|0|0|0|"), QStringLiteral("1|0|0|0|0|")};
    const int p = berekenUitgangspositie();
    if (p == 2 || p == 9) {
        const int maanden = maandenPerTermijn();
        return {kZLNullen, bedragTekst(maanden * in.invoerPremieWissel / 12) + QStringLiteral("|0|0|0|0|"),
                QString::number(in.invoerAantalWisselStortingen * 12 / maanden) + QStringLiteral("|0|0|0|0|")};
    }
    return {kZLNullen, kZLNullen, kZLNullen};
}

zleven::RecuRecordT ZLSpaarPlanBBT::vulRecord() const
{
    const InvoerT &in = invoer();
    const int p = berekenUitgangspositie();
    const bool partner = in.invoerPartnerVerzekerd;
    zleven::RecuRecordT r;
    r.log = BlackboxLogging() ? 4 : 0;
    r.variant = QLatin1String(in.invoerKEW ? fRij.kewVariant : fRij.variant);
    r.startJaar = YearOfDate(in.invoerAanvangstDatum);
    r.startMaand = MonthOfDate(in.invoerAanvangstDatum);
    r.levens = in.invoerClientVerzekerd && partner ? QStringLiteral("1605") : QStringLiteral("1505");
    // Positions 3 to 6 compute a capital from the premium, as 0 to 2 do.
    r.soort = zlIn(p, 0, 6) ? QStringLiteral("P") : zlIn(p, 7, 9) ? QStringLiteral("K")
              : (p == 11 || p == 12)                ? QStringLiteral("H")
                                                    : QString();
    const auto geslacht = [](int aCode) { return aCode == 0 ? QStringLiteral("M") : QStringLiteral("V"); };
    const auto leeftijd = [&](TDateTime aGeboren) { return int((in.invoerAanvangstDatum - aGeboren) / 365.25); };
    r.geslachtClient = geslacht(in.invoerGeslachtClient);
    r.geslachtPartner = partner ? geslacht(in.invoerGeslachtPartner) : QStringLiteral(" ");
    r.leeftijdClient = leeftijd(in.invoerGeboorteDatumClient);
    r.leeftijdPartner = partner ? leeftijd(in.invoerGeboorteDatumPartner) : 0;
    r.vrijstellingClient = in.invoerPremievrijstellingAOClient ? QStringLiteral("4500") : QString();
    r.vrijstellingPartner = partner && in.invoerPremievrijstellingAOPartner ? QStringLiteral("4500") : QString();
    r.plan = QLatin1String(fRij.plan);
    r.looptijd = in.invoerMaandenLooptijd;
    r.premieLooptijd = in.invoerMaandenLooptijdPremieBetalen;
    if (r.soort == QLatin1String("P"))
        r.premie = in.invoerPremie;
    r.rendement = in.invoerRendement;
    r.maandenPerTermijn = maandenPerTermijn();
    const auto eindBedrag = [](const QString &aMethode, double aBedrag, double aDaaltNaar) {
        return aMethode == QLatin1String("Lineair dalend") ? aDaaltNaar : aBedrag;
    };
    r.bedragClient = in.invoerClientBedrag;
    r.eindBedragClient = eindBedrag(in.invoerClientDekkingMethode, in.invoerClientBedrag, in.invoerClientBedragDaaltNaar);
    if (partner) {
        r.bedragPartner = in.invoerPartnerBedrag;
        r.eindBedragPartner =
            eindBedrag(in.invoerPartnerDekkingMethode, in.invoerPartnerBedrag, in.invoerPartnerBedragDaaltNaar);
    }
    const bool doel = r.soort == QLatin1String("K") || r.soort == QLatin1String("H");
    if (doel) {
        r.kapitaal = in.invoerKapitaal;
        r.honderd = 100.0;
        r.perKapitaal = in.invoerKapitaal != 0 ? 100 / in.invoerKapitaal : 0;
    }
    const std::optional<ProvisieGegevensT> provisie = GetKantoorBron()->provisie(QLatin1String(fRij.provisieCode));
    bool ok = false;
    const int afsluit = provisie ? provisie->Basis.trimmed().toInt(&ok) : 0;
    r.provisie = 100 - (ok ? afsluit : fRij.standaardProvisie);
    if (fRij.doorlopendeProvisie && provisie) {
        const std::optional<double> doorlopend = ProgramFormatT::leesGetal(provisie->Doorlopend);
        r.doorlopend = doorlopend ? *doorlopend : 100;
    }
    if (p == 11 && r.soort == QLatin1String("H"))
        r.wisselBetalingen = 1;
    else if (p == 12)
        r.wisselBetalingen = in.invoerAantalWisselStortingen * betalingenPerJaar(in.invoerPremieTermijn);
    if (r.soort == QLatin1String("H"))
        r.hoogLaag = in.invoerHoogLaagVerhouding;
    const std::array<QString, 3> stortingen = stortingsLijsten();
    r.stortingA = stortingen[0];
    r.stortingB = stortingen[1];
    r.stortingC = stortingen[2];
    return r;
}

QString ZLSpaarPlanBBT::uitleg(int aCode) const
{
    switch (aCode) {
    case 32:
        return QStringLiteral("Met 4% berekende beleggingswaarde aan het eind van een jaar mag niet lager zijn dan de "
                              "eindwaarde in het voorafgaande jaar.");
    case 33:
        return QStringLiteral("Bij de vaststelling van het kostenpercentage zijn de verzekeringspremies niet "
                              "meegerekend. Het kostenpercentage kan verlaagd worden door verhogen van de inleg of het "
                              "gewenste doelkapitaal, verlenging van de duur, wijziging fondsverdeling of verlagen van "
                              "de provisie. ")
               + (fRij.zekerWonen ? QStringLiteral("Hoe deze berekening tot stand komt gaat te ver om uit te leggen.")
                                  : QString());
    case 34:
        return QStringLiteral("Het opgenomen overlijdensrisico moet groter zijn dan 50% van het voorbeeldkapitaal bij "
                              "VIER procent bruto rekenrendement. Verhoog het overlijdensrisico.");
    case 35:
        return QStringLiteral("Bij 1 verzekerde moet het opgenomen overlijdensrisico kleiner of gelijk zijn aan 200% "
                              "van het voorbeeldkapitaal bij VIER procent bruto rekenrendement. Bij 2 verzekerden ligt "
                              "de grens op 400% van het voorbeeldkapitaal bij VIER procent bruto rekenrendement.\r"
                              "Verlaag het overlijdensrisico.");
    default:
        return QString();
    }
}

int ZLSpaarPlanBBT::roepRecuAan()
{
    foutmelding.clear();
    if (controleer() != 0)
        return 1;
    if (!fRekenmodule.laad(foutmelding))
        return 1;
    zleven::RecuRecordT r = vulRecord();
    const std::pair<QString, QString> fondsen = fondsSlots();
    r.fondsDelen = fondsen.first;
    r.fondsRendementen = fondsen.second;
    zleven::GeschrevenRecordT geschreven = zleven::schrijf(r);
    std::vector<std::vector<TarvoUtf16>> gebieden;
    for (int tekens : zleven::recu::kGebiedTekens)
        gebieden.emplace_back(std::size_t(tekens), TarvoUtf16(0));
    if (!fRekenmodule.roep(geschreven, gebieden))
        return weiger(GeenAntwoordTekst(ZLRekenmoduleT::BibliotheekNaam()));
    zleven::leesUit(geschreven.bytes, r);
    if (r.resultaat > 2) {
        const QString uitlegTekst = uitleg(r.resultaat);
        return weiger(QString::number(r.resultaat) + u' ' + zlGebiedTekst(gebieden[1])
                      + (uitlegTekst.isEmpty() ? QString() : u'\r' + uitlegTekst));
    }

    const InvoerT &in = invoer();
    UitvoerT &o = uitvoerDirect();
    const int p = berekenUitgangspositie();
    const int maanden = maandenPerTermijn();
    const int perJaar = 12 / maanden;
    o.uitvoerPremie = r.premieUit;
    if (!fRekenmodule.versie().isEmpty())
        setVersie(fRekenmodule.versie());
    int resultaat = 0;
    if (o.uitvoerPremie / maanden < 50) {
        resultaat = weiger(QStringLiteral("De minimale premie is %1 euro. De (berekende) premie is te laag.").arg(50 * maanden));
    }
    o.uitvoerAanvangsStorting = p == 11 ? r.extra : in.invoerAanvangsStortingZonderInbreng;
    o.uitvoerPremieWissel = p == 12 ? r.extra * perJaar : in.invoerPremieWissel;

    const double jaarPremie = o.uitvoerPremie * 12 / maanden;
    const auto kewTeHoog = [&](double aVerhouding, const QString &aAdvies) {
        return in.invoerKEW && aVerhouding > 10
                   ? weiger(QStringLiteral("De hoog/laag verhouding is ") + ProgramFormatT().vast(aVerhouding, 2)
                            + QStringLiteral(". Bij een KEW-polis is een maximum van 10 toegestaan.\r") + aAdvies)
                   : 0;
    };
    if (!fRij.zekerWonen || (o.uitvoerPremie > 0 && o.uitvoerAanvangsStorting > 0)) {
        o.uitvoerHoogLaagVerhouding = fRij.zekerWonen ? (o.uitvoerAanvangsStorting + jaarPremie) / jaarPremie
                                                      : BerekenHoogLaagVerhouding();
        if (kewTeHoog(o.uitvoerHoogLaagVerhouding,
                      QStringLiteral("Verlaag de eerste storting of maak dit een box-3 polis."))
            != 0)
            return 1;
    }
    if (o.uitvoerPremie > 0 && o.uitvoerPremieWissel > 0) {
        o.uitvoerHoogLaagVerhouding = (o.uitvoerPremieWissel + jaarPremie) / jaarPremie;
        if (kewTeHoog(o.uitvoerHoogLaagVerhouding, QStringLiteral("Verlaag de wisselpremie of maak dit een box-3 polis."))
            != 0)
            return 1;
    }
    const QString waarden = zlGebiedTekst(gebieden[2]);
    if (fRij.zekerWonen || !waarden.isEmpty())
        vulJaarResultaten(waarden);
    return resultaat;
}

void ZLSpaarPlanBBT::vulJaarResultaten(const QString &aMaandWaarden)
{
    const InvoerT &in = invoer();
    const UitvoerT &o = uitvoer();
    const QStringList waarden = aMaandWaarden.split(u'|');
    const int startMaand = MonthOfDate(in.invoerAanvangstDatum);
    const int jaarEinde = startMaand == 1 ? 0 : 13 - startMaand;
    const int termijn = in.invoerPremieTermijn;
    const int perJaar = std::max(1, betalingenPerJaar(termijn));
    const auto premieInMaand = [&](int i) {
        const bool valt = termijn == 1 || (termijn == 3 && i % 3 == 0) || (termijn == 4 && i % 6 == 0)
                          || (termijn == 5 && i % 12 == 0);
        if (!valt)
            return 0.0;
        return o.uitvoerPremie + (i < in.invoerAantalWisselStortingen * 12 ? o.uitvoerPremieWissel / perJaar : 0.0);
    };
    std::vector<BlackBoxJaarResultaatT> &jaren = uitvoerJaarResultaten();
    jaren.clear();
    QString log = QStringLiteral("\r\n==== Dravelin waarden ====\r\n");
    const int looptijd = in.invoerMaandenLooptijd;
    for (int m = 1; m <= looptijd; ++m) {
        const double waarde = leesBedrag(waarden.value(m - 1));
        if (m % 12 == jaarEinde) {
            double nogTeBetalen = 0;
            // Premiums after the premium-paying term are never due.
            for (int i = m; i < 120 && i <= in.invoerMaandenLooptijdPremieBetalen; ++i)
                nogTeBetalen += premieInMaand(i);
            const double afkoop = m <= 120   ? 0.005 * waarde + 50 + 0.02 * nogTeBetalen
                                  : m <= 180 ? 0.005 * waarde + 50
                                             : 0.0;
            BlackBoxJaarResultaatT j;
            j.Jaar = int(jaren.size());
            j.KapitaalKeuze = std::max(0.0, waarde - afkoop);
            jaren.push_back(j);
            log += QStringLiteral("\r\n%1\r\npremie n.t.b.  :%2\r\nafkoopkosten   :%3\r\ndepot          :%4\r\n")
                       .arg(m)
                       .arg(ProgramFormatT::puntVast(nogTeBetalen, 2), ProgramFormatT::puntVast(afkoop, 2),
                            ProgramFormatT::puntVast(waarde, 2));
        }
        if (m == looptijd) {
            BlackBoxJaarResultaatT j;
            j.Jaar = int(jaren.size());
            j.KapitaalKeuze = waarde;
            jaren.push_back(j);
            uitvoerDirect().uitvoerKapitaal = waarde;
            uitvoerTotaalResultaat().KapitaalKeuze = waarde;
        }
    }
    // Only with logging on, and in the user's log folder.
    UitwisselLogT::schrijfTekst(QStringLiteral("dllsrecu.txt"), log);
}

int ZLSpaarPlanBBT::berekenKapitaal()
{
    ClearUitvoer();
    const int resultaat = roepRecuAan();
    if (resultaat == 0)
        uitvoerDirect().uitvoerPremie = invoer().invoerPremie;
    return resultaat;
}

int ZLSpaarPlanBBT::berekenPremie()
{
    ClearUitvoer();
    return roepRecuAan();
}

int ZLSpaarPlanBBT::berekenPremieenpremieEenmalig()
{
    set(&InvoerT::invoerAanvangsStortingZonderInbreng, 0.0);
    set(&InvoerT::invoerPremie, 0.0);
    set(&InvoerT::invoerPremieWissel, 0.0);
    return roepRecuAan();
}

int ZLSpaarPlanBBT::berekenPremieenpremieWissel()
{
    if (invoer().invoerAantalWisselStortingen <= 1)
        return weiger(QStringLiteral("Het aantal hoogstortingen moet groter zijn dan 1"));
    set(&InvoerT::invoerAanvangsStortingZonderInbreng, 0.0);
    set(&InvoerT::invoerPremie, 0.0);
    set(&InvoerT::invoerPremieWissel, 0.0);
    return roepRecuAan();
}

void registreerZLSpaarPlannen(BlackboxRegistryT &aRegistry)
{
    registreerRijen<ZLSpaarPlanBBT>(aRegistry, kZLSpaarPlanRijen);
}
