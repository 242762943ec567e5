#include "pages/orientation/OrientatieRekenen.h"

#include "calculation/engine/CalculationLening.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace orientatie {

namespace {

// A search level that never gets above the target stops after this many
// steps (the net income of the tax rules grows with the gross, so only a
// broken rule set gets here).
constexpr int kMaxStappenPerNiveau = 100000;

constexpr int kLengte = 185;
constexpr int kGewicht = 85;
constexpr int kNietRoker = 1;
constexpr int kOrvBerekening = 22;
constexpr int kMaandTermijn = 1;

using InvoerT = VerzekeringBlackboxT::InvoerT;

} // namespace

NettoBronT IndicatiefNetto(bool anAOW)
{
    return [anAOW](double aBruto) { return BerekenIndicatiefNettoJaarinkomen(anAOW, aBruto); };
}

double BrutoJaarUitNetto(double aNettoJaar, const NettoBronT &aNetto)
{
    if (aNettoJaar <= 0)
        return 0;
    // In tenths of a euro from the target, so the 0.1 grid stays exact.
    long long tienden = 0;
    auto bruto = [&] { return aNettoJaar + double(tienden) / 10.0; };
    for (long long stap : {10000LL, 1000LL, 100LL, 10LL, 1LL}) {
        for (int i = 0; i < kMaxStappenPerNiveau && aNetto(bruto()) <= aNettoJaar; ++i)
            tienden += stap;
        if (stap > 1)
            tienden -= stap;
    }
    return bruto();
}

double Afgerond(double aBedrag)
{
    return std::nearbyint(aBedrag);
}

QString LeeftijdTekst(int aJaren)
{
    if (aJaren < 16)
        return QStringLiteral("(jonger dan 16)");
    if (aJaren >= 100)
        return QStringLiteral("(ouder dan 100)");
    return QString::number(aJaren) + QStringLiteral(" jaar");
}

int BegrensdeLooptijd(int aJaren)
{
    return std::clamp(aJaren, 10, 30);
}

double FinancieringskostenStandaard(int anAanleiding, double aKoopsom)
{
    return aKoopsom * (anAanleiding == 1 ? 0.06 : 0.04);
}

double MarktwaardeGrens(double aMarktwaarde, double aMarge)
{
    return aMarktwaarde * (1.0 + aMarge);
}

bool WaarschuwingT::zet(bool aConditie)
{
    if (!aConditie) {
        fZichtbaar = false;
        fGewapend = true;
        return false;
    }
    if (!fGewapend)
        return false;
    fGewapend = false;
    fZichtbaar = true;
    return true;
}

// ---- income scenarios --------------------------------------------------------------------

std::array<double, 5> ScenarioInkomens(double x, bool anAOW, double aMaxDagloon,
                                       double aMinimumloon)
{
    if (x <= 0)
        return {0, 0, 0, 0, 0};
    if (anAOW)
        return {x, x, x, x, 0};
    const double m = std::min(x, aMaxDagloon);
    return {0.75 * m, 0.25 * m + (m - 0.25 * m * m / x) * 0.7, 0.35 * std::min(m, aMinimumloon),
            0.75 * m / 12 * 2 + 0.7 * m / 12 * 10, 0};
}

std::array<std::array<double, 3>, kScenarios> BerekenScenarios(const ScenarioInvoerT &anInvoer,
                                                               const VerantwoordBronT &aBron)
{
    std::array<std::array<double, 3>, kScenarios> rijen{};
    const double y = anInvoer.heeftPartner ? anInvoer.inkomenAnder : 0.0;
    rijen[scTotaal] = {anInvoer.inkomenP + y, anInvoer.verantwoordeMaandlast,
                       anInvoer.verantwoordeHypotheek};
    const std::array<double, 5> inkomens = ScenarioInkomens(
        anInvoer.inkomenP, anInvoer.aowP, anInvoer.maxDagloon, anInvoer.minimumloon);
    for (int s = scAO80; s <= scOverlijden; ++s) {
        VerantwoordInvoerT v;
        v.looptijdJaren = anInvoer.looptijd;
        v.box3deel = anInvoer.box3deel;
        v.rentePercentage = anInvoer.toetsrente;
        v.gezamenlijk = anInvoer.heeftPartner;
        v.alleenstaand = !anInvoer.heeftPartner;
        v.kredietlimieten = anInvoer.kredietlimieten;
        if (s == scOverlijden) {
            v.inkomenEerste = y;
            v.aowEerste = anInvoer.aowAnder;
        } else {
            v.inkomenEerste = inkomens[size_t(s - 1)];
            v.aowEerste = anInvoer.aowP;
            v.inkomenTweede = y;
            v.aowTweede = anInvoer.aowAnder;
        }
        const VerantwoordT uit = aBron(v);
        rijen[size_t(s)] = {inkomens[size_t(s - 1)] + y, uit.maandlast, uit.hypotheek};
    }
    return rijen;
}

// ---- term-life premium -------------------------------------------------------------------

namespace {

constexpr int kRijen = OrvPremieTabelT::kLaatsteRij - OrvPremieTabelT::kEersteRij + 1;
constexpr int kLeeftijden =
    OrvPremieTabelT::kLaatsteLeeftijd - OrvPremieTabelT::kEersteLeeftijd + 1;

} // namespace

OrvPremieTabelT OrvPremieTabelT::uitTekst(const QString &aTekst)
{
    OrvPremieTabelT tabel;
    int rij = kEersteRij;
    for (const QString &regel : aTekst.split(QLatin1Char('\n'))) {
        const QString schoon = regel.trimmed();
        if (schoon.isEmpty() || schoon.startsWith(QLatin1Char('#')))
            continue;
        if (rij > kLaatsteRij)
            break;
        const QStringList cellen = schoon.split(QLatin1Char(';'));
        for (int i = 0; i < cellen.size() && i < kLeeftijden; ++i) {
            bool ok = false;
            const int centen = cellen[i].trimmed().toInt(&ok);
            if (ok && centen >= 0)
                tabel.zet(rij, kEersteLeeftijd + i, centen);
        }
        ++rij;
    }
    return tabel;
}

OrvPremieTabelT OrvPremieTabelT::lees(const QString &aBestand)
{
    QFile bestand(aBestand);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    return uitTekst(QString::fromUtf8(bestand.readAll()));
}

void OrvPremieTabelT::zet(int aRij, int aLeeftijd, int aCenten)
{
    if (aRij < kEersteRij || aRij > kLaatsteRij || aLeeftijd < kEersteLeeftijd ||
        aLeeftijd > kLaatsteLeeftijd)
        return;
    if (fCellen.empty())
        fCellen.assign(size_t(kRijen * kLeeftijden), -1);
    fCellen[size_t((aRij - kEersteRij) * kLeeftijden + (aLeeftijd - kEersteLeeftijd))] = aCenten;
}

int OrvPremieTabelT::cel(int aRij, int aLeeftijd) const
{
    if (fCellen.empty() || aRij < kEersteRij || aRij > kLaatsteRij || aLeeftijd < kEersteLeeftijd ||
        aLeeftijd > kLaatsteLeeftijd)
        return -1;
    return fCellen[size_t((aRij - kEersteRij) * kLeeftijden + (aLeeftijd - kEersteLeeftijd))];
}

QString OrvPremieBestand()
{
    return QDir(EnvironmentInstellingenObjectT::getInstance().getDataMap())
        .filePath(QStringLiteral("ORVPremieTabel.txt"));
}

double ORVPremieUitTabel(const OrvPremieTabelT &aTabel, int aLeeftijd1, int aLeeftijd2,
                         double aBedrag)
{
    const double a = std::trunc(aBedrag / 10000);
    if (a < OrvPremieTabelT::kEersteRij || a > OrvPremieTabelT::kLaatsteRij)
        return -1;
    if (aLeeftijd1 < 18 || aLeeftijd1 > 65)
        return -1;
    if (aLeeftijd2 > 0 && (aLeeftijd2 < 18 || aLeeftijd2 > 64))
        return -1;
    const int rij = int(a);
    const int t1 = aTabel.cel(rij, aLeeftijd1);
    if (t1 < 0)
        return -1;
    double centen = t1;
    if (aLeeftijd2 > 0) {
        const int t2 = aTabel.cel(rij, aLeeftijd2);
        if (t2 < 0)
            return -1;
        centen = (t1 + t2) / 1.1;
    }
    return std::trunc(centen) / 100.0;
}

double BerekenORVPremie(const OrvInvoerT &anInvoer, const OrvPremieTabelT &aTabel,
                        const OrvModuleBronT &aModules)
{
    const double uitTabel =
        ORVPremieUitTabel(aTabel, anInvoer.client.leeftijd,
                          anInvoer.heeftPartner ? anInvoer.partner.leeftijd : -1, anInvoer.bedrag);
    if (uitTabel != -1)
        return uitTabel;
    if (!aModules)
        return -1;
    try {
        std::unique_ptr<VerzekeringBlackboxT> module = aModules(kOrvProductCode);
        if (!module)
            return -1;
        module->Create();
        const int oudste = anInvoer.heeftPartner
                               ? std::max(anInvoer.client.leeftijd, anInvoer.partner.leeftijd)
                               : anInvoer.client.leeftijd;
        const int maanden =
            anInvoer.looptijd < 75 - oudste ? anInvoer.looptijd * 12 : 900 - 12 * oudste;
        module->set(&InvoerT::invoerAanvangstDatum, NextMonthStart(anInvoer.vandaag));
        module->set(&InvoerT::invoerClientVerzekerd, true);
        module->set(&InvoerT::invoerGeslachtClient, anInvoer.client.geslacht);
        module->set(&InvoerT::invoerGeboorteDatumClient, anInvoer.client.geboortedatum);
        module->set(&InvoerT::invoerRookgedragClient, kNietRoker);
        module->set(&InvoerT::invoerLengteClient, kLengte);
        module->set(&InvoerT::invoerGewichtClient, kGewicht);
        module->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
        module->set(&InvoerT::invoerClientBedrag, anInvoer.bedrag);
        module->set(&InvoerT::invoerPartnerVerzekerd, anInvoer.heeftPartner);
        if (anInvoer.heeftPartner) {
            module->set(&InvoerT::invoerGeslachtPartner, anInvoer.partner.geslacht);
            module->set(&InvoerT::invoerGeboorteDatumPartner, anInvoer.partner.geboortedatum);
            module->set(&InvoerT::invoerRookgedragPartner, kNietRoker);
            module->set(&InvoerT::invoerLengtePartner, kLengte);
            module->set(&InvoerT::invoerGewichtPartner, kGewicht);
            module->set(&InvoerT::invoerPartnerDekkingMethode, QStringLiteral("Gelijkblijvend"));
            module->set(&InvoerT::invoerPartnerBedrag, anInvoer.bedrag);
        }
        module->set(&InvoerT::invoerProvisiePercentage, 0);
        module->set(&InvoerT::invoerKapitaal, anInvoer.bedrag);
        module->set(&InvoerT::invoerMaandenLooptijd, maanden);
        module->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, maanden);
        module->set(&InvoerT::invoerPremieTermijn, kMaandTermijn);
        if (module->bereken(kOrvBerekening) == 1)
            return -1;
        return module->GetUitvoerPremie();
    } catch (...) {
        // A module that fails leaves the premium unknown; the page shows
        // "<fout>" and stays usable.
        return -1;
    }
}

// ---- the four example mortgages ----------------------------------------------------------

namespace {

// The first twelve months of a schedule: the average gross and net cost of
// the remaining debt, and the repayment of the year per month.
LeningLastenT eersteJaar(const LastenInvoerT &anInvoer, const AflossingsSchemaT &aSchema,
                         double aBedrag)
{
    LeningLastenT uit;
    for (int i = 0; i < 12; ++i) {
        const double box1 = aBedrag - aSchema.getAfgelost(i) - anInvoer.box3deel;
        const MaandlastenT m = BerekenMaandlasten(
            anInvoer.aowClient, anInvoer.aowPartner, anInvoer.marktwaarde, anInvoer.toetsrente, 0,
            anInvoer.box3deel, box1, anInvoer.jaarinkomenPartner, anInvoer.jaarinkomenClient);
        uit.bruto += m.bruto;
        uit.netto += m.netto;
    }
    uit.bruto /= 12;
    uit.netto /= 12;
    uit.aflossing = aSchema.getAfgelost(12) / 12;
    return uit;
}

} // namespace

LeningLastenT BerekenAnnuitair(const LastenInvoerT &anInvoer, double aPercentage, double aBedrag)
{
    const AnnuiteitCalculationT schema(anInvoer.looptijd * 12, anInvoer.toetsrente / 100 / 12,
                                       std::trunc(aPercentage * aBedrag / 100));
    return eersteJaar(anInvoer, schema, aBedrag);
}

LeningLastenT BerekenLineair(const LastenInvoerT &anInvoer, double aPercentage, double aBedrag)
{
    // The linear schedule takes the yearly rate; its repayments do not
    // depend on it.
    const LineairCalculationT schema(anInvoer.looptijd * 12, anInvoer.toetsrente / 100,
                                     std::trunc(aPercentage * aBedrag / 100));
    return eersteJaar(anInvoer, schema, aBedrag);
}

QStringList VoorbeeldNamen(bool anOvergangsregeling)
{
    if (anOvergangsregeling)
        return {QStringLiteral("50% bankspaar + 50% aflosvrij"), QStringLiteral("100% bankspaar"),
                QStringLiteral("50% annuitair + 50% aflosvrij"), QStringLiteral("100% annuitair")};
    return {QStringLiteral("100% annuitair"), QStringLiteral("50% annuitair + 50% aflosvrij"),
            QStringLiteral("50% annuitair + 50% lineair"), QStringLiteral("100% lineair")};
}

VoorbeeldenT BerekenVoorbeelden(const LastenInvoerT &anInvoer, const InlegBronT &anInleg)
{
    const double n = anInvoer.benodigd;
    const MaandlastenT aflosvrij =
        BerekenMaandlasten(anInvoer.aowClient, anInvoer.aowPartner, anInvoer.marktwaarde,
                           anInvoer.toetsrente, 0, anInvoer.box3deel, n - anInvoer.box3deel,
                           anInvoer.jaarinkomenPartner, anInvoer.jaarinkomenClient);
    struct RijT
    {
        double bruto, netto, aflossing, inleg, restschuld;
    };
    std::array<RijT, 4> rijen{};
    if (anInvoer.overgangsregeling) {
        const LeningLastenT a50 = BerekenAnnuitair(anInvoer, 50, n);
        const LeningLastenT a100 = BerekenAnnuitair(anInvoer, 100, n);
        auto inleg = [&](double aDoel) { return anInleg ? anInleg(aDoel) : 0.0; };
        rijen = {RijT{aflosvrij.bruto, aflosvrij.netto, 0, inleg(n / 2), n / 2},
                 RijT{aflosvrij.bruto, aflosvrij.netto, 0, inleg(n), 0},
                 RijT{a50.bruto, a50.netto, a50.aflossing, 0, n / 2},
                 RijT{a100.bruto, a100.netto, a100.aflossing, 0, 0}};
    } else {
        const LeningLastenT aHalf = BerekenAnnuitair(anInvoer, 100, n / 2);
        const LeningLastenT lHalf = BerekenLineair(anInvoer, 100, n / 2);
        const LeningLastenT a = BerekenAnnuitair(anInvoer, 100, n);
        const LeningLastenT l = BerekenLineair(anInvoer, 100, n);
        rijen = {RijT{a.bruto, a.netto, a.aflossing, 0, 0},
                 RijT{aflosvrij.bruto / 2 + aHalf.bruto, aflosvrij.netto / 2 + aHalf.netto,
                      aHalf.aflossing, 0, n / 2},
                 RijT{aHalf.bruto + lHalf.bruto, aHalf.netto + lHalf.netto,
                      aHalf.aflossing + lHalf.aflossing, 0, 0},
                 RijT{l.bruto, l.netto, l.aflossing, 0, 0}};
    }
    VoorbeeldenT uit;
    uit.namen = VoorbeeldNamen(anInvoer.overgangsregeling);
    const double start = anInvoer.orvPremie > 0 ? anInvoer.orvPremie : 0.0;
    for (size_t i = 0; i < 4; ++i) {
        const RijT &r = rijen[i];
        auto &c = uit.cellen[i];
        c[kBrutoRente] = r.bruto;
        c[kNettoRente] = r.netto;
        c[kAflossing] = r.aflossing;
        c[kVerplichting] = anInvoer.verplichtingen;
        c[kInleg] = r.inleg;
        c[kOrvPremie] = anInvoer.orvPremie;
        c[kBrutoLast] = start + r.bruto + r.aflossing + r.inleg + anInvoer.verplichtingen;
        c[kNettoLast] = start + r.netto + r.aflossing + r.inleg + anInvoer.verplichtingen;
        c[kRestschuld] = r.restschuld;
    }
    return uit;
}

} // namespace orientatie
