// One run of the personal financial advice: the chapters counted, the base
// template, every included chapter's template, the final fill and the
// document, and the clean-up that follows whatever happened.

#include "reports/pfa/PFAGenerator.h"

#include "core/base/Exceptions.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Voortgang.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/pfa/PFAScenarioHoofdstukken.h"
#include "reports/pfa/PFAZijdocument.h"
#include "ui/advice/HypotheekWizardController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {

using namespace PFATeksten;

// The chapters a run may use: included and no part heading.
struct PFATellingT
{
    int aantal = 0;
    QString laatste;
};

PFATellingT pfaTelHoofdstukken(KantoorDataT &aKantoor)
{
    PFATellingT telling;
    for (int i = 0; i < aKantoor.PFAChapter.getCount(); ++i) {
        const PFAChapterDataT &h = aKantoor.PFAChapter.getItems(i);
        if (h.Mee.getValue() && !h.TopPart.getValue()) {
            ++telling.aantal;
            telling.laatste = h.FileNaam.getValue();
        }
    }
    return telling;
}

int pfaTelMee(KantoorDataT &aKantoor)
{
    int n = 0;
    for (int i = 0; i < aKantoor.PFAChapter.getCount(); ++i)
        n += aKantoor.PFAChapter.getItems(i).Mee.getValue() ? 1 : 0;
    return n;
}

// A part heading stands in this run exactly when included chapters follow
// it before the next heading. What the office list holds for a heading does
// not count: the adviser cannot choose headings, and a fresh office holds
// them all excluded until its first run puts them back, which left the
// first document of an office without them.
void pfaKiesKoppen(const std::vector<PFAChapterSortItemT> &aLijst)
{
    PFAChapterDataT *kop = nullptr;
    int onderKop = 0;
    auto sluitKop = [&] {
        if (kop)
            kop->Mee.setValue(onderKop > 0);
    };
    for (const PFAChapterSortItemT &item : aLijst) {
        PFAChapterDataT &h = *item.chapter;
        if (h.TopPart.getValue()) {
            sluitKop();
            kop = &h;
            onderKop = 0;
        } else if (h.Mee.getValue()) {
            ++onderKop;
        }
    }
    sluitKop();
}

// The template of a chapter in the template folder's "PFANew", looked up
// without regard to case as on the office's Windows share. A name that is
// no plain file name (the office database is outside input) never leaves
// that folder: it counts as missing.
struct PFASjabloonT
{
    QString pad;    // the path as the run names it
    bool gevonden = false;
};

PFASjabloonT pfaZoekSjabloon(const PFADienstenT &d, const QString &aSjabloonMap, const QString &aNaam)
{
    const QString map = PlatformPathsT::withDelimiter(aSjabloonMap) + kSjabloonMap;
    PFASjabloonT sjabloon{map + QLatin1Char('/') + aNaam, false};
    if (!PlatformPathsT::isPlainFileName(aNaam))
        return sjabloon;
    if (QFileInfo(sjabloon.pad).isFile()) {
        // An unchanged copy an earlier version installed becomes this
        // version's chapter; the office's own stays (Sjablonen.h).
        if (d.installeerSjabloon)
            d.installeerSjabloon(aSjabloonMap, kSjabloonMap + QLatin1Char('/') + aNaam);
        sjabloon.gevonden = QFileInfo(sjabloon.pad).isFile();
        return sjabloon;
    }
    const QStringList namen = QDir(map).entryList(QDir::Files);
    for (const QString &naam : namen)
        if (naam.compare(aNaam, Qt::CaseInsensitive) == 0) {
            sjabloon.pad = map + QLatin1Char('/') + naam;
            sjabloon.gevonden = true;
            return sjabloon;
        }
    // The office lacks it: the program's own, when it ships one.
    d.installeerSjabloon(aSjabloonMap, kSjabloonMap + QLatin1Char('/') + aNaam);
    sjabloon.gevonden = QFileInfo(sjabloon.pad).isFile();
    return sjabloon;
}

void pfaSchrijfOntbrekend(const QString &aBestand, const QStringList &aPaden)
{
    QSaveFile lijst(aBestand);
    QByteArray tekst;
    for (const QString &pad : aPaden)
        tekst += QDir::toNativeSeparators(pad).toUtf8() + "\r\n";
    if (!lijst.open(QIODevice::WriteOnly) || lijst.write(tekst) < 0 || !lijst.commit())
        throw ETarvoError(QStringLiteral("De lijst %1 kan niet worden geschreven: %2")
                              .arg(QDir::toNativeSeparators(aBestand), lijst.errorString()));
}

// The run was stopped: by "Afbreken" or by the chapter contents.
struct PFAAfgebrokenT
{
};

} // namespace

// The state of one run; the steps in their order.
class PFARunT
{
public:
    PFARunT(HypotheekWizardControllerT *aWizard, HuidigeSituatieFieldT &aSituatie,
            HypotheekBerekeningItemDataT *anItem, const PFADienstenT &aDiensten, KantoorDataT &aKantoor)
        : fWizard(aWizard), fSituatie(aSituatie), fItem(anItem), d(aDiensten), fKantoor(aKantoor)
    {
    }

    PFAUitkomstT voerUit(const QString &aDocumentNaam);

private:
    std::unique_ptr<PFAGeneratorT> maakGenerator(const QString &aSjabloon, const QString &aDocumentNaam);
    void stap(const QString &aTekst);
    void opruimen();

    HypotheekWizardControllerT *fWizard;
    HuidigeSituatieFieldT &fSituatie;
    HypotheekBerekeningItemDataT *fItem;
    const PFADienstenT &d;
    KantoorDataT &fKantoor;

    QString fDossierMap;   // the dossier's key: the folder name
    QString fMap;          // the dossier's output folder, with delimiter
    QString fTussenpersoon;
    std::unique_ptr<ReportMediumT> fMedium;
    std::unique_ptr<UitvoerCacheT> fCache;
    std::unique_ptr<VoortgangT> fVoortgang;
    std::unique_ptr<PFAGeneratorT> fGenerator;
    PFAUitkomstT fUitkomst;
};

std::unique_ptr<PFAGeneratorT> PFARunT::maakGenerator(const QString &aSjabloon, const QString &aDocumentNaam)
{
    auto g = std::make_unique<PFAGeneratorT>(fWizard, *fMedium, aSjabloon, fSituatie, fItem, fCache.get(),
                                             fTussenpersoon, aDocumentNaam, d.generator);
    g->OutputFolder = fMap;
    g->PlaatjesMap = fMap + kPlaatjesMap + QLatin1Char('/');
    g->Progress = fVoortgang.get();
    g->fVerwerkGebeurtenissen = d.verwerkGebeurtenissen;
    g->Hoofdstukken = d.hoofdstukken;
    return g;
}

void PFARunT::stap(const QString &aTekst)
{
    if (fGenerator && !fGenerator->StepProgress(aTekst))
        throw PFAAfgebrokenT{};
}

PFAUitkomstT PFARunT::voerUit(const QString &aDocumentNaam)
{
    // 1. The chapters of the document; one the office switched off in its
    // chapter settings never is, whatever the selection says.
    const std::set<int> uit = d.uitgezetteHoofdstukken();
    for (int i = 0; i < fKantoor.PFAChapter.getCount(); ++i) {
        PFAChapterDataT &h = fKantoor.PFAChapter.getItems(i);
        if (!h.TopPart.getValue() && uit.count(h.Id.getValue()))
            h.Mee.setValue(false);
    }
    const PFATellingT telling = pfaTelHoofdstukken(fKantoor);
    if (telling.aantal == 0)
        return fUitkomst;

    // 2. The dossier's output folder without work files, and the medium.
    NewDossierDataT *dossier = fWizard ? fWizard->GetDossierData() : nullptr;
    if (!dossier)
        dossier = dynamic_cast<NewDossierDataT *>(fSituatie.getOwnerObject());
    if (!dossier)
        throw ETarvoError(kNietGemaakt + QStringLiteral("er is geen dossier geopend"));
    fDossierMap = dossier->HypotheekId.getValue();
    fTussenpersoon = dossier->HKTPTPNR.getValue();
    fMap = PFAGeneratorT::EnsureOutputFolders(fDossierMap, d);
    fUitkomst.map = fMap;
    PFAGeneratorT::DeleteWorkFiles(fDossierMap, d);
    fMedium = std::make_unique<OpenXMLReportMediumT>(fDossierMap, PFAGeneratorT::GetReportOutputFolder(d));
    if (!fMedium->Available())
        throw ETarvoError(kNietGemaakt + fMedium->Reason());

    // 3. The document's name; one chapter alone names it.
    const bool enkel = telling.aantal == 1;
    QString documentNaam = aDocumentNaam.isEmpty() ? kStandaardNaam : aDocumentNaam;
    if (enkel)
        documentNaam = telling.laatste;

    // 4. The progress window.
    fVoortgang = d.maakVoortgang ? d.maakVoortgang() : nullptr;
    if (fVoortgang) {
        fVoortgang->StartMain(enkel ? 27 : pfaTelMee(fKantoor) / 20 + 27);
        fVoortgang->SetCaption(kControleren);
        fVoortgang->ShowAndRepaint();
    }
    d.verwerkGebeurtenissen();

    try {
        const QString sjabloonMap = d.sjabloonMap();
        fCache = std::make_unique<UitvoerCacheT>();

        // 5. The base template: styles, numbering, sections and headers.
        const PFASjabloonT basis = pfaZoekSjabloon(d, sjabloonMap, (enkel ? kBasisLeeg : kBasis) + QStringLiteral(".dotx"));
        bool nietGeopend;
        {
            std::unique_ptr<PFAGeneratorT> g = maakGenerator(basis.pad, kBasis);
            nietGeopend = !g->Report().HasDocument();
            g->Report().SetOutputFile(PFAGeneratorT::MakeOutputFileName(QFileInfo(basis.pad).completeBaseName(),
                                                                        fDossierMap, d));
            g->Report().SaveDescription();
        }
        if (nietGeopend)
            throw ETarvoError(kNietGemaakt + QStringLiteral("het basissjabloon %1 kan niet worden geopend")
                                                 .arg(QDir::toNativeSeparators(basis.pad)));

        // 6. Part headings over included chapters only.
        const std::vector<PFAChapterSortItemT> lijst = fKantoor.PFAChapter.getSortedList();
        pfaKiesKoppen(lijst);

        // 7. Every included chapter's template; the newest generator stays open.
        QString laatstePad;
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            const PFAChapterDataT &h = *lijst[i].chapter;
            if (!h.Mee.getValue() || nietGeopend || (enkel && h.TopPart.getValue()))
                continue;
            const QString naam = h.FileNaam.getValue();
            const PFASjabloonT sjabloon = pfaZoekSjabloon(d, sjabloonMap, naam + QStringLiteral(".dotx"));
            laatstePad = sjabloon.pad;
            if (!sjabloon.gevonden) {
                fUitkomst.ontbrekend << sjabloon.pad;
                continue;
            }
            fGenerator.reset();
            fGenerator = maakGenerator(sjabloon.pad, naam);
            nietGeopend = !fGenerator->Report().HasDocument();
            fGenerator->Report().SetOutputFile(PFAGeneratorT::MakeOutputFileName(naam, fDossierMap, d));
            fGenerator->Report().SaveDescription();
            if (i % 20 == 0)
                stap(kControleren);
        }
        // A template the engine could not read: no document from the
        // chapters before it either (the engine has said why).
        if (nietGeopend)
            throw ETarvoError(kNietGemaakt + QStringLiteral("het sjabloon %1 kan niet worden gelezen")
                                                 .arg(QDir::toNativeSeparators(laatstePad)));

        // 8. The signature page after the financing set-up alone.
        if (enkel && telling.laatste.compare(kFinancieringsopzet, Qt::CaseInsensitive) == 0) {
            const PFASjabloonT handtekening = pfaZoekSjabloon(d, sjabloonMap, kHandtekening);
            if (handtekening.gevonden) {
                fGenerator.reset();
                fGenerator = maakGenerator(handtekening.pad, kHandtekening);
                if (!fGenerator->Report().HasDocument())
                    throw ETarvoError(kNietGemaakt + QStringLiteral("het sjabloon %1 kan niet worden gelezen")
                                                         .arg(QDir::toNativeSeparators(handtekening.pad)));
                fGenerator->Report().SetOutputFile(PFAGeneratorT::MakeOutputFileName(kHandtekening, fDossierMap, d));
                fGenerator->Report().SaveDescription();
            }
        }

        // 10. The list of missing templates.
        pfaSchrijfOntbrekend(fMap + kOntbrekend, fUitkomst.ontbrekend);

        // 11. No selected template existed: no document.
        if (fGenerator) {
            // 12. The final fill.
            const QString document = PFAGeneratorT::MakeOutputFileName(documentNaam, fDossierMap, d);
            ReportT &report = fGenerator->Report();
            report.SetOutputFile(document);
            report.SaveDescription();
            if (enkel)
                fGenerator->InsertLogo(true);
            // The title page names the document as its file does: a set's
            // own name, not the name of every set.
            report.SetVariable(kTitelVariabele, documentNaam);
            if (!d.vulHoofdstukken(*fGenerator, fSituatie.heeftPartner()))
                throw PFAAfgebrokenT{};
            stap(kTabellen);
            fGenerator->Fill(-1, -1, QString());
            stap(kVerwerken);
            report.SaveDescription();
            stap(kSamenstellen);

            // 13. The document. The engine has computed and locked its
            // fields: no update in Word and no wait for it.
            try {
                report.Generate();
                report.Lock(document);
            } catch (const ETarvoError &e) {
                QFile::remove(document);
                throw ETarvoError(kNietGemaakt + e.message());
            }
            // "Afbreken" clicked while the document was put together is
            // heard here: the adviser asked for no document, so none stays.
            if (fVoortgang && !fGenerator->StepProgress(kGereed)) {
                QFile::remove(document);
                throw PFAAfgebrokenT{};
            }
            fUitkomst.document = document;
            // Chapters the contents could not fill completely: told once.
            fUitkomst.onvolledig = fGenerator->OnvolledigeHoofdstukken();
            if (!fUitkomst.onvolledig.isEmpty())
                fGenerator->Meldingen().Waarschuwing(PFAOnvolledigMelding(
                    fUitkomst.onvolledig, [this](const QString &aHoofdstuk) {
                        return fGenerator->OnvolledigReden(aHoofdstuk);
                    }));
        }
    } catch (const PFAAfgebrokenT &) {
        fUitkomst.afgebroken = true;
    } catch (...) {
        opruimen();
        throw;
    }
    opruimen();
    return fUitkomst;
}

void PFARunT::opruimen()
{
    fVoortgang.reset();
    // Part headings return to the office list, also after a stop.
    for (int i = 0; i < fKantoor.PFAChapter.getCount(); ++i) {
        PFAChapterDataT &h = fKantoor.PFAChapter.getItems(i);
        if (h.TopPart.getValue())
            h.Mee.setValue(true);
    }
    if (fMap.isEmpty())
        return;
    fGenerator.reset();
    fMedium.reset();
    fCache.reset();
    try {
        // Kept aside only while debug logging is on.
        if (d.bewaarWerkbestanden())
            PFABewaarKopieen(fMap, {QStringLiteral("docvar.xml"), QStringLiteral("bookmark.txt"), kOntbrekend});
    } catch (...) {
        // The copies serve the support desk only; the run's own outcome counts.
    }
    PFAGeneratorT::DeleteWorkFiles(fDossierMap, d);
    // The pictures of the chapters are in the document now; their folder
    // goes with them, also after a stop or a failure.
    QDir(fMap + kPlaatjesMap).removeRecursively();
    // A stop or a failure before any document leaves no empty dossier
    // folder in the output folder (rmdir leaves a folder with documents).
    QDir().rmdir(fMap);
}

PFAUitkomstT PFAGeneratorT::Generate(HypotheekWizardControllerT *aWizard, HuidigeSituatieFieldT &aSituatie,
                                     HypotheekBerekeningItemDataT *anItem, const QString &aDocumentNaam,
                                     const PFADienstenT &aDiensten)
{
    const PFADienstenT d = MetProgrammaDiensten(aDiensten);
    KantoorDataT *kantoor = d.kantoor();
    if (!kantoor)
        return {};
    PFARunT run(aWizard, aSituatie, anItem, d, *kantoor);
    return run.voerUit(aDocumentNaam);
}
