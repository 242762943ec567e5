#include "reports/tables/RisicoProfielTabellen.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/KlantProfielStand.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "model/RisicoProfiel.h"
#include "reports/tables/RisicoProfielPlaatjes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

constexpr TColor kRpZilver = 12632256; // $C0C0C0

RisicoProfielT rpProfielVan(const HuidigeSituatieFieldT &aSituatie)
{
    return BerekenRisicoProfiel(aSituatie.getHuidigeSituatie()
                                    .AlgemeneGegevens.getAnalyseAlgemeen()
                                    .KlantProfielNew.getKlantProfielNew());
}

// The tables report the standard profile when the one rule says it is
// entered; otherwise they say there is none.
bool rpIngevoerd(const HuidigeSituatieFieldT &aSituatie)
{
    return KlantProfielStand(aSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen()).standaard();
}

QString rpBereik(int aVan, int aTot)
{
    return QStringLiteral("%1 - %2").arg(aVan).arg(aTot);
}

// One score table: a header, a row per asked subject with a picture per
// column (the column of the subject's answer its own picture, the others
// "KPLeeg.png"), the bold totals and the silver ranges.
struct RpScoreTabelT
{
    QString Kop;
    std::vector<QString> Kolommen; // the headings of the picture columns
    std::vector<QString> Plaatjes; // per picture column
    const std::array<const char *, 7> *Onderwerpen;
    std::array<int, 7> Scores;
    std::function<int(int anOnderwerp, int aScore)> Kolom; // -1: no column
    std::vector<int> Grenzen;                              // the tops of the columns' ranges
    // Printed instead of the table when none of its subjects was asked:
    // the ranges of no subject would read "0 - 0", "1 - 0".
    QString NietGevraagd;
};

ReportT::TablePtr rpMaakScoreTabel(const RpScoreTabelT &aDef)
{
    int gevraagd = 0;
    for (const int score : aDef.Scores)
        if (score != kRisicoNietGevraagd)
            ++gevraagd;
    if (gevraagd == 0) {
        auto zin = std::make_unique<FilledInReportTableT>(1, 1);
        zin->basic = true;
        zin->setCellTexts(0, 0, aDef.NietGevraagd);
        return zin;
    }
    const int kolommen = int(aDef.Kolommen.size());
    // The subject, the picture columns and the score: as many columns as
    // the table has answers. A fixed width left the knowledge table (four
    // answers) an empty last column, so that its "Score" stood under the
    // willingness table's "Hoog".
    const int kolomTotaal = kolommen + 2;
    auto tabel = std::make_unique<RisicoProfielReportTableT>(gevraagd + 3, kolomTotaal);

    // The score stands in the column right after the last picture, under
    // its own heading: a blank column between them read as a score of the
    // next answer.
    const int scoreKolom = kolommen + 1;
    tabel->setCellTexts(0, 0, aDef.Kop);
    for (int k = 0; k < kolommen; ++k)
        tabel->setCellTexts(k + 1, 0, aDef.Kolommen[size_t(k)]);
    tabel->setCellTexts(scoreKolom, 0, QStringLiteral("Score"));
    for (int k = 0; k < kolomTotaal; ++k)
        tabel->setCellTextsBold(k, 0, true);

    std::vector<int> totalen(size_t(kolommen), 0);
    int rij = 0;
    for (std::size_t i = 0; i < aDef.Scores.size(); ++i) {
        const int score = aDef.Scores[i];
        if (score == kRisicoNietGevraagd)
            continue;
        ++rij;
        tabel->setCellTexts(0, rij, QString::fromUtf8((*aDef.Onderwerpen)[i]));
        const int kolom = aDef.Kolom(int(i), score);
        for (int k = 0; k < kolommen; ++k) {
            const bool raak = k == kolom;
            tabel->setCellImageTexts(k + 1, rij,
                                     RisicoProfielPlaatjePad(raak ? aDef.Plaatjes[size_t(k)]
                                                                  : QStringLiteral("KPLeeg.png")));
            if (raak)
                totalen[size_t(k)] += score;
        }
        tabel->setCellTexts(scoreKolom, rij, QString::number(score));
        tabel->setCellTextsItalic(scoreKolom, rij, true);
    }

    const int totaalRij = rij + 1;
    tabel->setCellTexts(0, totaalRij, QStringLiteral("Totaal"));
    int som = 0;
    for (int k = 0; k < kolommen; ++k) {
        tabel->setCellTexts(k + 1, totaalRij, QString::number(totalen[size_t(k)]));
        som += totalen[size_t(k)];
    }
    tabel->setCellTexts(scoreKolom, totaalRij, QString::number(som));
    for (int k = 0; k < kolomTotaal; ++k)
        tabel->setCellTextsBold(k, totaalRij, true);

    const int bereikRij = totaalRij + 1;
    tabel->setCellTexts(0, bereikRij, QStringLiteral("Berekende score-range"));
    int van = 0;
    for (int k = 0; k < kolommen; ++k) {
        const int tot = aDef.Grenzen[size_t(k)];
        tabel->setCellTexts(k + 1, bereikRij, rpBereik(van, tot));
        van = tot + 1;
    }
    for (int k = 0; k < kolomTotaal; ++k)
        tabel->setCellTextsColor(k, bereikRij, kRpZilver);
    return tabel;
}

} // namespace

int RisicoProfielReportTableT::getColumnWidthInPercentage(int aColumn) const
{
    if (aColumn == 0)
        return 40;
    if (aColumn >= getColumnCount() - 1)
        return 0;
    return 60 / (getColumnCount() - 1);
}

CellAlignmentT RisicoProfielReportTableT::getCellAlignments(int aColumn, int) const
{
    return aColumn == 0 ? catLeftJustify : catCenter;
}

int RisicoProfielReportTableT::getCellFontSizeAdjustment(int aColumn, int aRow) const
{
    return aRow == 0 ? FilledInReportTableT::getCellFontSizeAdjustment(aColumn, aRow) : 0;
}

QString RisicoProfielPlaatjePad(const QString &aPlaatje)
{
    return InstalleerRisicoProfielPlaatje(
        EnvironmentInstellingenObjectT::getInstance().getLayoutAlgemeenFolder(), aPlaatje);
}

ReportT::TablePtr CreateRisicoProfielKennisTabel(const HuidigeSituatieFieldT &aSituatie)
{
    const RisicoProfielT profiel = rpProfielVan(aSituatie);
    static const int punten[] = {2, 4, 7, 10};
    return rpMaakScoreTabel({
        QStringLiteral("Wat weet u van..."),
        {QStringLiteral("Niets"), QStringLiteral("Weinig"), QStringLiteral("Genoeg"),
         QStringLiteral("Veel")},
        {QStringLiteral("KPNiets.png"), QStringLiteral("KPWeinig.png"),
         QStringLiteral("KPGenoeg.png"), QStringLiteral("KPVeel.png")},
        &RisicoKennisOnderwerpen(),
        profiel.Kennis,
        [](int, int aScore) {
            for (int k = 0; k < 4; ++k)
                if (punten[k] == aScore)
                    return k;
            return -1;
        },
        {profiel.KennisGrenzen.begin(), profiel.KennisGrenzen.end()},
        kKennisNietGevraagd,
    });
}

ReportT::TablePtr CreateRisicoProfielBereidheidTabel(const HuidigeSituatieFieldT &aSituatie)
{
    const RisicoProfielT profiel = rpProfielVan(aSituatie);
    // The pictures run from "KPZeerHoog.png" under "Zeer laag" to
    // "KPZeerLaag.png" under "Zeer hoog": they show the safety the client
    // asks for, not the risk.
    return rpMaakScoreTabel({
        QStringLiteral("Wat is uw risicobereidheid"),
        {QStringLiteral("Zeer laag"), QStringLiteral("Laag"), QStringLiteral("Beperkt"),
         QStringLiteral("Hoog"), QStringLiteral("Zeer hoog")},
        {QStringLiteral("KPZeerHoog.png"), QStringLiteral("KPHoog.png"),
         QStringLiteral("KPNeutr.png"), QStringLiteral("KPLaag.png"),
         QStringLiteral("KPZeerLaag.png")},
        &RisicoBereidheidOnderwerpen(),
        profiel.Bereidheid,
        &RisicoBereidheidBand,
        {profiel.BereidheidGrenzen.begin(), profiel.BereidheidGrenzen.end()},
        kBereidheidNietGevraagd,
    });
}

ReportT::TablePtr CreateRisicoProfielScore(const HuidigeSituatieFieldT &aSituatie)
{
    const RisicoProfielT profiel = rpProfielVan(aSituatie);
    if (!rpIngevoerd(aSituatie)) {
        auto geen = std::make_unique<FilledInReportTableT>(1, 1);
        geen->basic = true;
        geen->setCellTexts(0, 0, kGeenKlantProfiel);
        return geen;
    }
    auto tabel = std::make_unique<FilledInReportTableT>(2, 1);
    tabel->basic = true;
    tabel->setCellTexts(0, 0, RisicoProfielNaam(profiel, profiel.Totaal));
    tabel->setCellTexts(0, 1, QStringLiteral("Risico-score: ") + QString::number(profiel.Totaal));
    return tabel;
}

ReportT::TablePtr CreateRisicoProfielTotaal(const HuidigeSituatieFieldT &aSituatie)
{
    const RisicoProfielT profiel = rpProfielVan(aSituatie);
    auto tabel = std::make_unique<FilledInReportTableT>(1, 1);
    tabel->basic = true;
    if (!rpIngevoerd(aSituatie)) {
        tabel->setCellTexts(0, 0, kGeenKlantProfiel);
        return tabel;
    }
    const auto som = [](const std::array<int, 7> &someScores) {
        int totaal = 0;
        for (const int score : someScores)
            if (score != kRisicoNietGevraagd)
                totaal += score;
        return totaal;
    };
    const auto gevraagd = [](const std::array<int, 7> &someScores) {
        return std::any_of(someScores.begin(), someScores.end(),
                           [](int aScore) { return aScore != kRisicoNietGevraagd; });
    };
    const QString naam = RisicoProfielNaam(profiel, profiel.Totaal).toLower();
    // A score of one kind of question alone is not split into a part of
    // each: "0 voor uw risicobereidheid" read as an answer given.
    const bool kennis = gevraagd(profiel.Kennis);
    const bool bereidheid = gevraagd(profiel.Bereidheid);
    if (kennis != bereidheid) {
        tabel->setCellTexts(0, 0,
                            QStringLiteral("Uw antwoorden op de vragen over uw %1 geven een risico-score van %2. "
                                           "Daarmee is uw risicoprofiel %3.")
                                .arg(kennis ? QStringLiteral("kennis en ervaring") : QStringLiteral("risicobereidheid"))
                                .arg(profiel.Totaal)
                                .arg(naam));
        return tabel;
    }
    tabel->setCellTexts(0, 0,
                        QStringLiteral("Samen geven uw antwoorden een risico-score van %1: %2 voor uw kennis en ervaring "
                                       "en %3 voor uw risicobereidheid. Daarmee is uw risicoprofiel %4.")
                            .arg(profiel.Totaal)
                            .arg(som(profiel.Kennis))
                            .arg(som(profiel.Bereidheid))
                            .arg(naam));
    return tabel;
}

ReportT::TablePtr CreateRisicoProfielIndicatie(const HuidigeSituatieFieldT &aSituatie)
{
    const RisicoProfielT profiel = rpProfielVan(aSituatie);
    auto tabel = std::make_unique<FilledInReportTableT>(1, 1);
    tabel->basic = true;
    tabel->setCellImageTexts(
        0, 0, RisicoProfielPlaatjePad(RisicoProfielPlaatje(profiel, profiel.Totaal)));
    return tabel;
}

ReportT::TablePtr CreateRisicoProfielLegenda(const HuidigeSituatieFieldT &aSituatie)
{
    const RisicoProfielT profiel = rpProfielVan(aSituatie);
    const std::array<int, 4> &b = profiel.Banden;
    auto tabel = std::make_unique<FilledInReportTableT>(5, 2);
    tabel->basic = true;
    // Each band's first score follows the top of the one before; "<" and ">"
    // name the first score outside the band.
    tabel->setCellTexts(0, 0, QStringLiteral("< %1").arg(b[0] + 1));
    for (int band = 1; band < 4; ++band)
        tabel->setCellTexts(0, band, rpBereik(b[size_t(band - 1)] + 1, b[size_t(band)]));
    tabel->setCellTexts(0, 4, QStringLiteral("> %1").arg(b[3]));
    for (int band = 0; band < 4; ++band)
        tabel->setCellTexts(1, band, RisicoProfielNaam(profiel, b[size_t(band)]));
    tabel->setCellTexts(1, 4, RisicoProfielNaam(profiel, b[3] + 1));
    return tabel;
}
