#pragma once

// The comparison document ("Hypotheek VergelijkingsDocument"): two or three
// calculations of one dossier, or the first calculation of two or three
// dossiers, side by side. VergelijkerHandlerT gathers the figures into a
// ScenarioUitvoerLijstT (runs of 30 years of the current situation and of
// every calculation) and has the advice-report generator fill the template
// with it. It lives for one request.
//
// The generator sits above this library: it installs its document maker at
// start-up (InstalleerVergelijkingsDocumentMaker); without one, making the
// document fails with a clear text.

#include "core/base/Types.h"
#include "reports/documents/comparison/ScenarioUitvoer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class CalculationResultsT;
class VoortgangT;
class EnumerationT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekDatabaseT;
class LeningdeelDataT;
class NewDossierDataT;

namespace VergelijkerTeksten {
inline const QString kSjabloonNaam = QStringLiteral("Hypotheek VergelijkingsDocument");
inline const QString kGeenWord =
    QStringLiteral("Rapport kan niet worden aangemaakt: (referentie naar) Microsoft Word niet gevonden.");
inline const QString kSjabloonOntbreekt =
    QStringLiteral("Het template voor dit document (%1) kan niet worden gevonden.");
inline const QString kMapNiet = QStringLiteral("Kan de directory %1 niet aanmaken");
inline const QString kDossierNiet = QStringLiteral("Het dossier %1 kon niet worden geopend.");
inline const QString kRekenFout = QStringLiteral("Fout tijdens berekening: ");
inline const QString kOnbekendeRekenFout = QStringLiteral("Onbekende fout tijdens berekening");
inline const QString kFout = QStringLiteral("Fout: ");
inline const QString kGeenBerekening = QStringLiteral("Het dossier %1 heeft geen hypotheekberekening.");
inline const QString kGeenGenerator =
    QStringLiteral("Het vergelijkingsdocument kan in deze installatie niet worden gemaakt.");
inline const QString kNietOpgeslagen = QStringLiteral("het document is niet opgeslagen");
inline const QString kVoortgang = QStringLiteral("Voortgang...");
inline const QString kNvt = QStringLiteral("n.v.t.");
inline const QString kNvtKeuze = QStringLiteral("N.v.t");
} // namespace VergelijkerTeksten

// One document to make, as the handler hands it to the generator.
struct VergelijkingsDocumentT
{
    ScenarioUitvoerLijstT *lijst = nullptr;
    NewDossierDataT *dossier = nullptr;
    QString sjabloon;        // full path of the template
    QString uitvoerbestand;  // full path of the document
    QString uitvoerRoot;     // the report output folder
    QString motivatie;
    VoortgangT *voortgang = nullptr; // the run's progress window, not owned; may be none
};
// Fills the template with the list, saves and generates the document and
// locks its fields; false with the reason when it could not.
using VergelijkingsDocumentMakerT = std::function<bool(const VergelijkingsDocumentT &, QString &aReden)>;
// The generator's maker, installed once at start-up.
void InstalleerVergelijkingsDocumentMaker(VergelijkingsDocumentMakerT aMaker);
const VergelijkingsDocumentMakerT &GeinstalleerdeVergelijkingsDocumentMaker();

// A dossier opened for the comparison; released, it is closed again.
class GeopendDossierT
{
public:
    virtual ~GeopendDossierT() = default;
    virtual NewDossierDataT *dossier() const = 0;
};

// The dossier of that id from the database, held until released; none when
// it cannot be opened.
std::unique_ptr<GeopendDossierT> OpenVergelijkDossier(HypotheekDatabaseT &aDatabase, const QString &aHypotheekId);

// What the handler uses of the rest of the program; empty members take the
// program's own (ProgrammaVergelijkerDiensten).
struct VergelijkerDienstenT
{
    // The arrangement's name, or the id when the product layer has none.
    std::function<QString(const QString &anArrangementId)> arrangementNaam;
    // The loan product's name, or the key when there is none.
    std::function<QString(const QString &aLeningSleutel)> leningNaam;
    // The arrangement's soft-criteria values (all 0 when unknown).
    std::function<std::array<std::uint8_t, 10>(const QString &anArrangementId)> arrangementCriteria;
    // The lender's criteria counted and those met for the calculation.
    std::function<std::pair<int, int>(const QString &anArrangementId, const HypotheekBerekeningItemDataT &)>
        selectiecriteria;
    // The yearly imputed-rental percentage.
    std::function<double()> huurwaardePercentage;
    // The monthly tax advantage of year y of a run at the persons' ages.
    std::function<int(int aJaarIndex, const CalculationResultsT &, int aLeeftijdClient, int aLeeftijdPartner)>
        maandBelastingvoordeel;
    // A run of 30 years (the current situation's field, the dossier, the
    // advice or none); raises on failure.
    std::function<std::unique_ptr<CalculationResultsT>(const HuidigeSituatieFieldT &, const NewDossierDataT &,
                                                       const HypotheekBerekeningItemDataT *)>
        bereken;
    // The dossier of that id from the dossier database; none when it cannot
    // be opened.
    std::function<std::unique_ptr<GeopendDossierT>(const QString &aHypotheekId)> openDossier;
    std::function<QString()> rapportUitvoerFolder;
    std::function<QString()> sjabloonMap;
    // Puts the template the program ships into the folder when it is not
    // there (an office's own file is kept).
    std::function<void(const QString &aSjabloonMap, const QString &aNaam)> installeerSjabloon;
    std::function<void(const QString &anUitvoerRoot, const QString &aHypotheekId)> verwijderWerkbestanden;
    VergelijkingsDocumentMakerT maakDocument;
    // The progress window of a comparison, with "Afbreken"; none: the run
    // shows none.
    std::function<std::unique_ptr<VoortgangT>()> maakVoortgang;
};
VergelijkerDienstenT ProgrammaVergelijkerDiensten();

class VergelijkerHandlerT
{
public:
    explicit VergelijkerHandlerT(VergelijkerDienstenT aDiensten = {});
    ~VergelijkerHandlerT();

    // ---- The ways in. Both show the progress window ("Voortgang...") while
    // they run and step it per run; "Afbreken" stops the comparison before
    // its next step: no document, no failure text, Afgebroken set.
    // The calculations at those positions of the dossier's Scenarios.
    void compareCalculations(NewDossierDataT &aDossier, const QList<int> &anIndexes, const QString &aMap,
                             int anAantal, const QString &aMotivatie, QString &aFout);
    // The first calculation of each dossier.
    void compareDossiers(const QStringList &someIds, const QString &aMap, const QString &aMotivatie,
                         QString &aFout);

    // ---- The list. Raise ETarvoError with the failure text.
    std::unique_ptr<ScenarioUitvoerLijstT> buildListForCalculations(NewDossierDataT &aDossier,
                                                                    const QList<int> &anIndexes);
    // Every dossier opened is closed again before this returns.
    std::unique_ptr<ScenarioUitvoerLijstT> buildListForDossiers(const QStringList &someIds);

    // ---- The document: Uitvoerbestand is set only when it exists.
    void createDocument(ScenarioUitvoerLijstT &aLijst, const QString &aMap, QString &aFout,
                        const QString &aMotivatie);

    // A copy of the results of a 30-year run; none with the failure text.
    std::unique_ptr<CalculationResultsT> calculate(NewDossierDataT &aDossier, const HuidigeSituatieFieldT &aHuidig,
                                                   QString &aFout, const HypotheekBerekeningItemDataT *anAdvies);

    // ---- The pieces of the list.
    std::vector<ScenarioBerekeningJaarT> buildYears(const CalculationResultsPlusT &aPaar,
                                                    const HuidigeSituatieFieldT &aHuidig,
                                                    const HypotheekBerekeningItemDataT *anAdvies) const;
    ScenarioInfoT buildScenarioInfo(const NewDossierDataT &aDossier, const HypotheekBerekeningItemDataT &anAdvies) const;
    int getMonthlyTaxEffect(int aJaarIndex, const CalculationResultsT &aResultaten,
                            const HypotheekBerekeningItemDataT *anAdvies, const HuidigeSituatieFieldT &aHuidig) const;

    static double getLinkedDeathCover(const LeningdeelDataT &aLeningdeel);
    static QString getChoiceText(const EnumerationT &anEnumeratie, int aWaarde);
    static int getCriteriaScore(int anAantal, int anOvereen);
    // The months of the first calendar year of a run starting on aStart:
    // its start month through December; 12 for a start before that year,
    // never below 1.
    static int MaandenEersteJaar(TDateTime aStart, int anEersteJaar);
    // "yyyy-mm-dd   hh-nn-ss    Hypotheek VergelijkingsDocument.docx".
    static QString Bestandsnaam(TDateTime aMoment);

    NewDossierDataT *Dossier = nullptr;
    QString Uitvoerbestand;
    // The adviser stopped the last comparison.
    bool Afgebroken = false;

private:
    // Opens the progress window for a comparison of that many runs.
    void startVoortgang(int aRuns);
    // One step made; raises the stop when the adviser asked for it.
    void stap();
    QString sjabloonPad() const;
    // False with the failure text when the template is missing.
    bool sjabloonAanwezig(QString &aFout) const;
    void voegScenarioToe(ScenarioUitvoerLijstT &aLijst, NewDossierDataT &aDossier, int k,
                         const HypotheekBerekeningItemDataT &anAdvies);
    void vulHuidigeSituatie(ScenarioUitvoerLijstT &aLijst, NewDossierDataT &aDossier,
                            const HypotheekBerekeningItemDataT &anAdvies0);
    std::unique_ptr<CalculationResultsT> run(NewDossierDataT &aDossier, const HuidigeSituatieFieldT &aHuidig,
                                             const HypotheekBerekeningItemDataT *anAdvies);

    VergelijkerDienstenT fDiensten;
    std::unique_ptr<VoortgangT> fVoortgang;
};
