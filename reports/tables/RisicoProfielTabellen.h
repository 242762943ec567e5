#pragma once

// The risk-profile tables of the advice report, all from the client-profile
// questionnaire of the current situation: knowledge and willingness per
// subject with their pictures, the profile with its score, its picture and
// the legend of the profile bands. Pictures are file names in the general
// layout folder.

#include "reports/tables/TabelBouwers.h"

// The knowledge and willingness tables: column 0 at 40 percent, the further
// columns but the last sharing 60 percent, the last without width; column 0
// left, the others centred; a font size adjustment only in row 0.
class RisicoProfielReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    int getColumnWidthInPercentage(int aColumn) const override;
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;
    int getCellFontSizeAdjustment(int aColumn, int aRow) const override;
};

// The general layout folder (with its trailing delimiter) and a picture;
// the picture is installed there first when the folder lacks it.
QString RisicoProfielPlaatjePad(const QString &aPlaatje);

// A header, one row per asked subject (the picture of its answer under
// "Niets", "Weinig", "Genoeg" or "Veel" and its score in italics), the
// totals in bold and the score ranges in silver.
ReportT::TablePtr CreateRisicoProfielKennisTabel(const HuidigeSituatieFieldT &aSituatie);
// The same for the willingness, five bands from "Zeer laag" to "Zeer hoog".
ReportT::TablePtr CreateRisicoProfielBereidheidTabel(const HuidigeSituatieFieldT &aSituatie);
// Either table when none of its subjects was asked: one sentence instead,
// the score resting on the other kind of question.
inline const QString kKennisNietGevraagd =
    QStringLiteral("Er zijn geen vragen over uw kennis en ervaring gesteld: uw risico-score rust alleen op uw "
                   "risicobereidheid.");
inline const QString kBereidheidNietGevraagd =
    QStringLiteral("Er zijn geen vragen over uw risicobereidheid gesteld: uw risico-score rust alleen op uw kennis "
                   "en ervaring.");
// The profile name and "Risico-score: " with the total; without a standard
// profile entered (KlantProfielStand) only the text below, and the other risk-profile tables
// are left out of the document (DossierTabellen.h).
inline const QString kGeenKlantProfiel = QStringLiteral("Er is geen klantprofiel ingevoerd in deze berekening.");
ReportT::TablePtr CreateRisicoProfielScore(const HuidigeSituatieFieldT &aSituatie);
// Under the two score tables: how their totals make the profile's score, in
// one sentence ("Samen geven uw antwoorden een risico-score van 26: 8 voor
// uw kennis en ervaring en 18 voor uw risicobereidheid. Daarmee is uw
// risicoprofiel neutraal."; with one kind of question asked, "Uw antwoorden
// op de vragen over uw kennis en ervaring geven een risico-score van 7.
// ..."); without a profile the text above.
ReportT::TablePtr CreateRisicoProfielTotaal(const HuidigeSituatieFieldT &aSituatie);
// The profile picture.
ReportT::TablePtr CreateRisicoProfielIndicatie(const HuidigeSituatieFieldT &aSituatie);
// The five profile bands with their scores: "< B1 + 1", "B1 + 1 - B2", ...,
// "> B4".
ReportT::TablePtr CreateRisicoProfielLegenda(const HuidigeSituatieFieldT &aSituatie);
