#include "reports/tables/ConstructieDiffTable.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "reports/documents/comparison/ScenarioUitvoer.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using CdTabelT = ConstructieDiffReportTableT;

const QString kCdLastenTitel = QStringLiteral("Vergelijkend lasten overzicht");
// The soft criteria a calculation's summary holds, in its order.
const std::array<const char *, ScenarioZCInfoT::kAantal> kCdZachteCriteria = {
    "Percentage boetevrij",
    "Afdekken overlijdensrisicoverzekering",
    "Maximaal % aflossingsvrij",
    "Doorgeefregeling",
    "Verhuis-/meeneemregeling",
    "Koppeling met Euribor",
    "Renteopslag bij continuatie",
    "Verlenging offerte",
    "Renteopties passeerdatum",
};

int cdAantal(const ScenarioUitvoerLijstT &aLijst)
{
    return static_cast<int>(aLijst.Scenarios.size());
}

// The number of year rows every output is read with: the first calculation's.
int cdJaren(const ScenarioUitvoerLijstT &aLijst)
{
    return aLijst.Scenarios.empty() ? 0 : static_cast<int>(aLijst.Scenarios.front().Jaren.size());
}

const ScenarioBerekeningJaarT *cdJaar(const ScenarioUitvoerT &anUitvoer, int aJaar)
{
    return aJaar < static_cast<int>(anUitvoer.Jaren.size()) ? &anUitvoer.Jaren[std::size_t(aJaar)] : nullptr;
}

// Whole euros, ties to even, as a plain integer.
double cdHeel(double anAmount)
{
    return RoundHalfEven(anAmount);
}

QString cdGetal(double aWholeAmount)
{
    return IntToText(static_cast<std::int64_t>(aWholeAmount));
}

std::optional<double> cdNettoTotaal(const ScenarioUitvoerT &anUitvoer, int aJaar)
{
    const ScenarioBerekeningJaarT *jaar = cdJaar(anUitvoer, aJaar);
    if (!jaar)
        return std::nullopt;
    return cdHeel(VergelijkNettoTotaal(*jaar));
}

// The calculation's name: that of its first loan part.
QString cdNaam(const ScenarioUitvoerT &anUitvoer)
{
    return anUitvoer.Info.Leningdelen.empty() ? QString() : anUitvoer.Info.Leningdelen.front().Omschrijving;
}

// The heading cell of the tables of one subject.
void cdKop(CdTabelT &aTabel, const QString &aTekst)
{
    aTabel.setCellTexts(0, 0, aTekst);
    aTabel.setCellTextsBold(0, 0, true);
    aTabel.setCellFontSizeAdjustment(0, 0, 2);
}

// Row 1: the calculations' names in columns 1 to n.
void cdNamenRij(CdTabelT &aTabel, const ScenarioUitvoerLijstT &aLijst)
{
    for (int i = 0; i < cdAantal(aLijst); ++i)
        aTabel.setCellTexts(i + 1, 1, cdNaam(aLijst.Scenarios[std::size_t(i)]));
}

QString cdAdv(int i)
{
    return QStringLiteral("adv ") + QString::number(i + 1);
}

// A block of labelled rows per position (loan part, credit): the labels
// once per position, the values of the calculations that have it.
template <typename ItemT>
ReportT::TablePtr cdPositieTabel(const ScenarioUitvoerLijstT &aLijst, const QString &aKop,
                                 const std::function<const std::vector<ItemT> &(const ScenarioUitvoerT &)> &aItems,
                                 const std::function<QStringList(int aPositie)> &aLabels,
                                 const std::function<QStringList(const ScenarioUitvoerT &, const ItemT &)> &aWaarden,
                                 int aRijenPerPositie, bool aLeegZonderPosities)
{
    const int n = cdAantal(aLijst);
    if (n == 0)
        return nullptr;
    std::size_t posities = 0;
    for (const ScenarioUitvoerT &s : aLijst.Scenarios)
        posities = std::max(posities, aItems(s).size());
    if (posities == 0 && aLeegZonderPosities)
        return nullptr;
    auto tabel = std::make_unique<CdTabelT>(aRijenPerPositie * static_cast<int>(posities) + 2, n + 1);
    cdKop(*tabel, aKop);
    cdNamenRij(*tabel, aLijst);
    for (int j = 0; j < static_cast<int>(posities); ++j) {
        const int eerste = aRijenPerPositie * j + 2;
        const QStringList labels = aLabels(j);
        for (int r = 0; r < labels.size(); ++r)
            tabel->setCellTexts(0, eerste + r, labels[r]);
        for (int i = 0; i < n; ++i) {
            const ScenarioUitvoerT &s = aLijst.Scenarios[std::size_t(i)];
            const std::vector<ItemT> &items = aItems(s);
            if (j >= static_cast<int>(items.size()))
                continue;
            const QStringList waarden = aWaarden(s, items[std::size_t(j)]);
            for (int r = 0; r < waarden.size(); ++r)
                tabel->setCellTexts(i + 1, eerste + r, waarden[r]);
        }
    }
    return tabel;
}

} // namespace

CellAlignmentT ConstructieDiffReportTableT::getCellAlignments(int, int) const
{
    return catLeftJustify;
}

double VergelijkNettoTotaal(const ScenarioBerekeningJaarT &aJaar)
{
    return aJaar.Premie + aJaar.Aflossing + aJaar.Overig + aJaar.NettoRente;
}

ReportT::TablePtr BuildVergelijkLastenOverzichtTable(const ScenarioUitvoerLijstT &aLijst)
{
    const int n = cdAantal(aLijst);
    if (n == 0)
        return nullptr;
    const int jaren = cdJaren(aLijst);
    auto tabel = std::make_unique<CdTabelT>(jaren + 2, 4 * n + 1);
    tabel->setCellTexts(0, 0, kCdLastenTitel);
    tabel->setCellTexts(0, 1, QStringLiteral("Jaar"));
    static const std::array<const char *, 4> koppen = {"Bruto rente", "Netto rente", "Premie/aflossing",
                                                       "Totaal Netto"};
    for (int y = 0; y < jaren; ++y)
        tabel->setCellTexts(0, y + 2, aLijst.Scenarios.front().Jaren[std::size_t(y)].Jaar);
    for (int i = 0; i < n; ++i) {
        const int basis = 4 * i + 1;
        tabel->setCellTexts(basis, 0, cdAdv(i));
        for (int k = 0; k < 4; ++k)
            tabel->setCellTexts(basis + k, 1, QString::fromUtf8(koppen[std::size_t(k)]));
        tabel->setCellTextsBold(basis + 3, 1, true);
        const ScenarioUitvoerT &s = aLijst.Scenarios[std::size_t(i)];
        for (int y = 0; y < jaren; ++y) {
            const ScenarioBerekeningJaarT *jaar = cdJaar(s, y);
            if (!jaar)
                continue;
            tabel->setCellTexts(basis, y + 2, cdGetal(cdHeel(jaar->BrutoRente)));
            tabel->setCellTexts(basis + 1, y + 2, cdGetal(cdHeel(jaar->NettoRente)));
            tabel->setCellTexts(basis + 2, y + 2, cdGetal(cdHeel(jaar->Premie + jaar->Aflossing)));
            tabel->setCellTexts(basis + 3, y + 2, cdGetal(cdHeel(VergelijkNettoTotaal(*jaar))));
            tabel->setCellTextsBold(basis + 3, y + 2, true);
        }
    }
    return tabel;
}

ReportT::TablePtr BuildVergelijkLastenOverzichtTotaalTable(const ScenarioUitvoerLijstT &aLijst)
{
    const int n = cdAantal(aLijst);
    if (n == 0)
        return nullptr;
    const int jaren = cdJaren(aLijst);
    auto tabel = std::make_unique<CdTabelT>(jaren + 2, 1 + (n + 1) * (n + 2) / 2);
    tabel->setCellTexts(0, 0, kCdLastenTitel);

    // One column: its two heading rows and, per year, the value when both
    // outputs it needs have that year.
    int kolom = 1;
    auto vulKolom = [&](const QString &aKop, const QString &aSoort,
                        const std::function<std::optional<double>(int aJaar)> &aWaarde) {
        tabel->setCellTexts(kolom, 0, aKop);
        tabel->setCellTexts(kolom, 1, aSoort);
        for (int y = 0; y < jaren; ++y)
            if (const std::optional<double> w = aWaarde(y))
                tabel->setCellTexts(kolom, y + 2, cdGetal(*w));
        ++kolom;
    };
    auto verschil = [](const std::optional<double> &a, const std::optional<double> &b) -> std::optional<double> {
        if (!a || !b)
            return std::nullopt;
        return *a - *b;
    };
    const ScenarioUitvoerT &hs = aLijst.HuidigeSituatie;
    for (int y = 0; y < jaren; ++y)
        tabel->setCellTexts(0, y + 2, aLijst.Scenarios.front().Jaren[std::size_t(y)].Jaar);
    const QString totaal = QStringLiteral("Totaal");
    const QString verschilKop = QStringLiteral("Verschil");
    vulKolom(QStringLiteral("HS"), totaal, [&](int y) { return cdNettoTotaal(hs, y); });
    for (int i = 0; i < n; ++i)
        vulKolom(cdAdv(i), totaal, [&, i](int y) { return cdNettoTotaal(aLijst.Scenarios[std::size_t(i)], y); });
    for (int i = 0; i < n; ++i)
        vulKolom(QStringLiteral("hs vs ") + QString::number(i + 1), verschilKop, [&, i](int y) {
            return verschil(cdNettoTotaal(hs, y), cdNettoTotaal(aLijst.Scenarios[std::size_t(i)], y));
        });
    for (int a = 1; a < n; ++a)
        for (int b = a + 1; b <= n; ++b)
            vulKolom(QString::number(a) + QStringLiteral(" vs ") + QString::number(b), verschilKop, [&, a, b](int y) {
                return verschil(cdNettoTotaal(aLijst.Scenarios[std::size_t(a - 1)], y),
                                cdNettoTotaal(aLijst.Scenarios[std::size_t(b - 1)], y));
            });
    return tabel;
}

ReportT::TablePtr BuildVergelijkLeningdelenTable(const ScenarioUitvoerLijstT &aLijst)
{
    return cdPositieTabel<ScenarioInfoLeningT>(
        aLijst, QStringLiteral("Leningdelen"),
        [](const ScenarioUitvoerT &s) -> const std::vector<ScenarioInfoLeningT> & { return s.Info.Leningdelen; },
        [](int j) {
            return QStringList{QStringLiteral("Arrangement"),
                               QStringLiteral("Leningdeel ") + QString::number(j + 1),
                               QStringLiteral("Bedrag"),
                               QStringLiteral("Rentevastperiode"),
                               QStringLiteral("Looptijd hypotheek"),
                               QStringLiteral("Rentepercentage"),
                               QStringLiteral("ORV-kapitaal")};
        },
        [](const ScenarioUitvoerT &s, const ScenarioInfoLeningT &l) {
            return QStringList{s.Info.Geldverstrekker,
                               l.Hypotheekvorm,
                               FormatBedrag(l.Bedrag),
                               l.RentevastPeriode,
                               IntToText(l.Looptijd),
                               RenteTekst(l.Rente),
                               FormatBedrag(l.ORVKapitaal)};
        },
        7, false);
}

ReportT::TablePtr BuildVergelijkKredietenTable(const ScenarioUitvoerLijstT &aLijst)
{
    return cdPositieTabel<ScenarioInfoKredietT>(
        aLijst, QStringLiteral("Kredieten"),
        [](const ScenarioUitvoerT &s) -> const std::vector<ScenarioInfoKredietT> & { return s.Info.Kredieten; },
        [](int) {
            return QStringList{QStringLiteral("Hoofdsom krediet"), QStringLiteral("Uitstaand saldo"),
                               QStringLiteral("Aflossen krediet"), QStringLiteral("Maandlast")};
        },
        [](const ScenarioUitvoerT &, const ScenarioInfoKredietT &k) {
            return QStringList{FormatBedrag(k.Hoofdsom), FormatBedrag(k.UitstaandSaldo), k.Aflossen,
                               FormatBedrag(k.Maandlast)};
        },
        4, true);
}

ReportT::TablePtr BuildVergelijkAdviesTable(const ScenarioUitvoerLijstT &aLijst)
{
    const int n = cdAantal(aLijst);
    if (n == 0)
        return nullptr;
    auto tabel = std::make_unique<CdTabelT>(n, 1);
    tabel->basic = true;
    for (int i = 0; i < n; ++i)
        tabel->setCellTexts(0, i, QStringLiteral("Advies ") + QString::number(i + 1) + QStringLiteral(": ") +
                                      cdNaam(aLijst.Scenarios[std::size_t(i)]));
    return tabel;
}

ReportT::TablePtr BuildVergelijkAlgemeenTable(const ScenarioUitvoerLijstT &aLijst)
{
    const int n = cdAantal(aLijst);
    if (n == 0)
        return nullptr;
    auto tabel = std::make_unique<CdTabelT>(13, n + 1);
    cdKop(*tabel, QStringLiteral("Algemeen"));
    cdNamenRij(*tabel, aLijst);
    const bool herfinanciering = aLijst.Scenarios.back().Info.SoortScenario == 4;
    const QStringList labels = {QStringLiteral("Geldverstrekker"),
                                QStringLiteral("Hoofdsom"),
                                herfinanciering ? QStringLiteral("Marktwaarde woning") : QStringLiteral("Koopsom woning"),
                                QStringLiteral("Huidige kosten"),
                                QStringLiteral("Soort onderpand"),
                                QStringLiteral("Verbouwing"),
                                QStringLiteral("Verbouwingskosten"),
                                QStringLiteral("Koopsom AO/WW"),
                                QStringLiteral("Eigenwoningforfait"),
                                QStringLiteral("Selectiecriteria"),
                                QStringLiteral("WOZ-waarde")};
    for (int r = 0; r < labels.size(); ++r)
        tabel->setCellTexts(0, r + 2, labels[r]);
    const double huidigeKosten = aLijst.HuidigeSituatie.Info.HuidigeWoonlasten;
    for (int i = 0; i < n; ++i) {
        const ScenarioInfoT &info = aLijst.Scenarios[std::size_t(i)].Info;
        const QStringList waarden = {info.Geldverstrekker,
                                     FormatBedrag(info.Hypotheekbedrag),
                                     FormatBedrag(info.WaardeNaVerbouwing),
                                     FormatBedrag(huidigeKosten),
                                     info.SoortWoning,
                                     info.Verbouwing ? QStringLiteral("Ja") : QStringLiteral("Nee"),
                                     FormatBedrag(info.Verbouwingskosten),
                                     FormatBedrag(info.AOVKoopsom),
                                     FormatBedrag(info.Eigenwoningforfait),
                                     QString::number(info.SelectiecriteriaScore) + QStringLiteral(" %"),
                                     FormatBedrag(info.WOZWaarde)};
        for (int r = 0; r < waarden.size(); ++r)
            tabel->setCellTexts(i + 1, r + 2, waarden[r]);
    }
    return tabel;
}

ReportT::TablePtr BuildVergelijkZachteCriteriaTable(const ScenarioUitvoerLijstT &aLijst)
{
    const int n = cdAantal(aLijst);
    if (n == 0)
        return nullptr;
    auto tabel = std::make_unique<CdTabelT>(13, 2 * n + 1);
    cdKop(*tabel, QStringLiteral("Zachte Criteria"));
    tabel->setCellTexts(0, 2, QStringLiteral("Geldverstrekker"));
    for (int c = 0; c < ScenarioZCInfoT::kAantal; ++c)
        tabel->setCellTexts(0, c + 3, QString::fromUtf8(kCdZachteCriteria[std::size_t(c)]));
    tabel->setCellTexts(0, 12, QStringLiteral("Toetsing selectiecriteria"));
    for (int i = 0; i < n; ++i) {
        const ScenarioUitvoerT &s = aLijst.Scenarios[std::size_t(i)];
        const ScenarioZCInfoT &zc = s.Info.ZachteCriteria;
        const int arrangement = 2 * i + 1;
        tabel->setCellTexts(arrangement, 1, cdNaam(s));
        tabel->setCellTexts(arrangement + 1, 1, QStringLiteral("Gekozen in adv ") + QString::number(i + 1));
        tabel->setCellTexts(arrangement, 2, s.Info.Geldverstrekker);
        for (int c = 0; c < ScenarioZCInfoT::kAantal; ++c) {
            tabel->setCellTexts(arrangement, c + 3, zc.Geldverstrekker[c]);
            tabel->setCellTexts(arrangement + 1, c + 3, zc.Client[c]);
        }
        tabel->setCellTexts(arrangement, 12, zc.Scoretekst);
    }
    return tabel;
}

ReportT::TablePtr BuildVergelijkMotivatieTable(const QString &aMotivatie)
{
    auto tabel = std::make_unique<CdTabelT>(2, 1);
    tabel->basic = true;
    cdKop(*tabel, QStringLiteral("Motivatie"));
    tabel->setCellTexts(0, 1, aMotivatie.trimmed().isEmpty() ? QStringLiteral("N.v.t.") : aMotivatie);
    return tabel;
}
