#pragma once

// The personal financial advice document ("Persoonlijk Financieel Advies"):
// one Word document put together from the chapter templates the office
// includes, in the office's order. Every template of a run is opened on one
// shared OpenXML medium, so all of them add to the same document
// description and bookmark list; the base template, each chapter and the
// final fill list their template and output file there, and the document
// engine joins the templates in that order into the last output file. The
// advice-report generator's fill then fills every bookmark of any chapter
// once; the chapters' own contents come through a service (FillChapters).
//
// The small class routines (output folder, output name, work files,
// progress) serve the other generators that write into a dossier's output
// folder.

#include "reports/generator/advice/ReportGenerator.h"
#include "reports/pfa/PFABespaarcheck.h"
#include "reports/pfa/PFAHoofdstukInhoud.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class GemengdeVerzekeringDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekWizardControllerT;
class KantoorDataT;
class NewDossierDataT;
class PFAGeneratorT;
class TControllerDB;
class VoortgangT;
struct PFAInstellingT;
struct HerstelAdviesTabellenT;
struct HerstelAdviesUitkomstT;

// What a run uses of the program; empty members take the program's own.
struct PFADienstenT
{
    // The current office record; none: no office (no document).
    std::function<KantoorDataT *()> kantoor;
    // Writes the office record (chapter list and sets included).
    std::function<void(KantoorDataT &)> bewaarKantoor;
    // The ids of the chapters the office switched off in its chapter
    // settings ("Instellingen functionaliteit", tab "PFA"): never in the
    // document. Empty: the program's office database when the office is the
    // program's too; none switched off for an office record of the caller's.
    std::function<std::set<int>()> uitgezetteHoofdstukken;
    // The report template folder and the report output folder.
    std::function<QString()> sjabloonMap;
    // Puts a template the program ships ("PFANew/<name>.dotx") into the
    // template folder when it is missing there.
    std::function<void(const QString &aSjabloonMap, const QString &aNaam)> installeerSjabloon;
    std::function<QString()> uitvoerMap;
    // A progress window with the button "Afbreken"; none: the run shows none.
    std::function<std::unique_ptr<VoortgangT>()> maakVoortgang;
    // Lets the window repaint and its button be pressed.
    std::function<void()> verwerkGebeurtenissen;
    // The chapters' own contents on the generator of the final fill, with
    // whether the dossier has a partner; false ends the run without a
    // document. Empty: PFAGeneratorT::FillChapters.
    std::function<bool(PFAGeneratorT &, bool aHeeftPartner)> vulHoofdstukken;
    // What the chapter contents use beyond the advice-report generator;
    // handed to every generator of the run.
    PFAHoofdstukDienstenT hoofdstukken;
    // Whether the work files are kept aside (debug logging on).
    std::function<bool()> bewaarWerkbestanden;
    // The services of every generator of the run.
    ReportGeneratorDienstenT generator;
};

namespace PFATeksten {
inline const QString kStandaardNaam = QStringLiteral("Persoonlijk Financieel Advies");
// The document variable of the title page: the document's name.
inline const QString kTitelVariabele = QStringLiteral("PFATitel");
inline const QString kBasis = QStringLiteral("PFA_Basis");
inline const QString kBasisLeeg = QStringLiteral("PFA_Basis_leeg");
inline const QString kHandtekening = QStringLiteral("Handtekening.dotx");
inline const QString kFinancieringsopzet = QStringLiteral("Hypotheek De financieringsopzet");
inline const QString kSjabloonMap = QStringLiteral("PFANew");
inline const QString kPlaatjesMap = QStringLiteral("pfa_temp");
inline const QString kKopieMap = QStringLiteral("D4DR");
inline const QString kOntbrekend = QStringLiteral("missingdoc.txt");
inline const QString kControleren = QStringLiteral("Controleren hoofdstukken...");
inline const QString kTabellen = QStringLiteral("Aanmaken tabellen en grafieken...");
inline const QString kVerwerken = QStringLiteral("Verwerken aangemaakte gegevens...");
inline const QString kSamenstellen = QStringLiteral("Samenstellen document...");
inline const QString kGereed = QStringLiteral("Document gereed...");
inline const QString kVoortgang = QStringLiteral("Voortgang...");
inline const QString kNietGemaakt = QStringLiteral("Het document kon niet worden gemaakt: ");
inline const QString kAfgebroken = QStringLiteral("afgebroken door de gebruiker");
} // namespace PFATeksten

// How a run ended.
struct PFAUitkomstT
{
    QString document;          // the document made; empty when none
    QString map;               // the dossier's output folder; empty when untouched
    QStringList ontbrekend;    // templates selected but not found
    bool afgebroken = false;   // stopped by "Afbreken" or by the chapter contents
    QStringList onvolledig;    // chapters the contents could not fill completely
};

class PFAGeneratorT : public ReportGeneratorT
{
public:
    // As the advice-report generator, over the shared medium of the run.
    PFAGeneratorT(HypotheekWizardControllerT *aWizard, ReportMediumT &aMedium, const QString &aSjabloon,
                  HuidigeSituatieFieldT &aSituatie, HypotheekBerekeningItemDataT *anItem, UitvoerCacheT *aCache,
                  const QString &aTussenpersoonNummer, const QString &aDocumentNaam,
                  ReportGeneratorDienstenT aDiensten = {});

    // Makes the document of the dossier the wizard shows (without wizard:
    // the dossier of the situation field) from the office's included
    // chapters. aDocumentNaam empty: "Persoonlijk Financieel Advies". With
    // no chapter included nothing is touched. An error of a step (a failed
    // document generation among them) reaches the caller after the
    // clean-up.
    static PFAUitkomstT Generate(HypotheekWizardControllerT *aWizard, HuidigeSituatieFieldT &aSituatie,
                                 HypotheekBerekeningItemDataT *anItem, const QString &aDocumentNaam,
                                 const PFADienstenT &aDiensten = {});

    // Brings the office's chapter list and chapter sets in line with the
    // built-in catalogue and saves the office record; with aReset every
    // chapter goes back to its home part and position.
    static void InitChapterSettings(bool aReset, const PFADienstenT &aDiensten = {});
    // The same on a given office record, without saving.
    static void InitChapterSettings(KantoorDataT &aKantoor, bool aReset);
    // The office's chapter settings in the office database, every catalogue
    // chapter it lacks added first (a new office: all of them).
    static std::vector<PFAInstellingT> HoofdstukInstellingen(TControllerDB &aDb);

    // The dossier's output folder (with its "pfa_temp"), made when missing;
    // answers it with a trailing delimiter. Raises ETarvoError "Kan de
    // directory ... niet aanmaken", also for a folder name that is no plain
    // file name.
    static QString EnsureOutputFolders(const QString &aDossierMap, const PFADienstenT &aDiensten = {});
    // The full path of an output document: "yyyy-mm-dd   hh-nn-ss    " of
    // the clock's moment, the name, ".docx", in the dossier's output folder;
    // " (2)", " (3)", ... before ".docx" when that file is there already.
    static QString MakeOutputFileName(const QString &aDocumentNaam, const QString &aDossierMap,
                                      const PFADienstenT &aDiensten = {});
    // Removes "docvar.xml", "bookmark.txt" and "missingdoc.txt" of the
    // dossier's output folder.
    static void DeleteWorkFiles(const QString &aDossierMap, const PFADienstenT &aDiensten = {});
    // The report output folder with a trailing delimiter.
    static QString GetReportOutputFolder(const PFADienstenT &aDiensten = {});

    // The final fill without chapter contents of its own: the advice
    // report's fill in PFA mode, with the product clauses in the run's
    // shared variable set (a lighter fill for callers that want no chapter
    // contents; the program's default of vulHoofdstukken is FillChapters).
    static bool VulZonderHoofdstukInhoud(PFAGeneratorT &aGenerator, bool aHeeftPartner);

    // The services with the program's own in every empty member.
    static PFADienstenT MetProgrammaDiensten(PFADienstenT aDiensten);

    // Advances the run's bar, shows the text as the window's caption and
    // lets events run once (never while a step already does); false when
    // "Afbreken" was pressed.
    bool StepProgress(const QString &aTekst);
    // An output cache when none was given; the report's document name is the
    // template's base name.
    void PrepareFill();
    void UpdateFields();

    // ---- The chapter contents, run once on the generator of the final fill
    // (PFAHoofdstukInhoud.cpp, PFANaAdvies.cpp). False: "Afbreken" was
    // pressed at one of its steps; nothing further is written then.
    bool FillChapters(bool aHeeftPartner);
    void FillCurrentSituation();
    void FillGoalSaving();
    void FillMaximum();
    void FillCostsOverview();
    void FillRefinancing();
    // aPartner: the partner's parts are made too. False on "Afbreken".
    bool FillAfterAdvice(bool aPartner);
    void FillAdviceMotivation();
    void WriteVariableSets();
    void InsertPictures();

    // The restoration-advice document of a mixed insurance (the
    // savings-check module's, on a generator of its own): the base
    // variables, the restoration set (PFAHerstelAdvies.h), its tables and
    // the graph pictures of the output folder's "pfa_temp". Answers true.
    bool FillRestorationAdvice(const GemengdeVerzekeringDataT &aPolis, const HerstelAdviesUitkomstT &anUitkomst,
                               const HerstelAdviesTabellenT &someTabellen);

    // The tables of the savings-check document (the savings-check module's,
    // on a generator of its own), built by aBouwer (PFABespaarcheck.h) at
    // the bookmarks the dossier's savings record asks for. Answers true.
    bool FillSavingsCheckTables(const BespaarTabelBouwerT &aBouwer);

    // Names a chapter that could not be filled completely, with what
    // stopped it and where the adviser mends that; the run tells the
    // adviser once, after the document is made. A chapter named again keeps
    // its first reason (a later one fills only a reason still empty).
    void MeldOnvolledig(const QString &aHoofdstuk, const QString &aReden = {});
    const QStringList &OnvolledigeHoofdstukken() const { return fOnvolledig; }
    QString OnvolledigReden(const QString &aHoofdstuk) const { return fOnvolledigRedenen.value(aHoofdstuk); }

    // The dossier's output folder, with a trailing delimiter.
    QString OutputFolder;
    // What the chapter contents use beyond the advice-report generator.
    PFAHoofdstukDienstenT Hoofdstukken;

private:
    // The scenario part of the costs overview and of the refinancing.
    void vulLastenScenario(bool aPersoonTabel);

    std::function<void()> fVerwerkGebeurtenissen;
    QStringList fOnvolledig;
    QHash<QString, QString> fOnvolledigRedenen;
    friend class PFARunT;
};
