#include "pages/reporting/RapportageProcess.h"

#include "analysis/scenarios/ScenariosGenerator.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Voortgang.h"
#include "model/ModelBerekeningItem.h"
#include "model/LeningdeelOnvolledig.h"
#include "model/ModelDossier.h"
#include "core/base/Clock.h"
#include "model/ScenarioHoofdstukken.h"
#include "pages/reporting/ResultaatGenereerRapportPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "pages/reporting/SoortDocumentSelectorPage.h"
#include "ui/advice/AdviceDossier.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>

RapportageProcessControllerT::RapportageProcessControllerT(
    PFAKeuzeDienstenT aKeuzeDiensten,
    std::function<std::unique_ptr<ResultaatRapportGeneratiePageControllerT>()> aGeneratie,
    std::function<std::unique_ptr<ResultaatRapportenPageControllerT>()> anOverzicht,
    std::function<QString()> anUitvoerRoot, RapportageDocumentDienstenT aDocumenten)
    : fUitvoerRoot(std::move(anUitvoerRoot)), fDocumenten(std::move(aDocumenten))
{
    auto soort = std::make_unique<SoortDocumentSelectorPageControllerT>();
    auto keuze = std::make_unique<PFAChapterSelectorControllerT>(std::move(aKeuzeDiensten));
    auto generatie = aGeneratie ? aGeneratie() : std::make_unique<ResultaatRapportGeneratiePageControllerT>();
    auto overzicht = anOverzicht ? anOverzicht() : std::make_unique<ResultaatRapportenPageControllerT>();
    fSoort = soort.get();
    fKeuze = keuze.get();
    fGeneratie = generatie.get();
    fOverzicht = overzicht.get();
    if (!fUitvoerRoot)
        fUitvoerRoot = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    if (!fDocumenten.adviesrapport)
        fDocumenten.adviesrapport = [this](const HuidigeSituatieStapDataT &aData) {
            fGeneratie->SetWizard(dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()));
            fGeneratie->ZetGegevens(aData.dossier, aData.huidigeSituatieField, 0, 0, aData.berekening);
            return fGeneratie->MaakAlleen(RapportGeneratieTeksten::kAdviesrapport);
        };
    if (!fDocumenten.naarPdf)
        fDocumenten.naarPdf = &ProgrammaNaarPdf;
    if (!fDocumenten.meld)
        fDocumenten.meld = [](const QString &aTekst) { ShowMessageEx(aTekst); };
    AddChild(std::unique_ptr<WizardPageControllerT>(std::move(soort)));
    AddChild(std::unique_ptr<WizardPageControllerT>(std::move(keuze)));
    AddChild(std::unique_ptr<WizardPageControllerT>(std::move(generatie)));
    AddChild(std::unique_ptr<WizardPageControllerT>(std::move(overzicht)));
}

RapportageProcessControllerT::~RapportageProcessControllerT()
{
    ScenariosGeneratorT::ClearCache();
}

void RapportageProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    fData = aData;
    // Reached from the dossier's node "Documenten" no calculation is
    // selected: the documents are those of the dossier's first advice.
    if (!fData.berekening && fData.scenarios && fData.scenarios->getCount() > 0)
        fData.berekening = &fData.scenarios->getHypotheekBerekening(0);
    // A scenario switched on before the tab's starting points were written
    // (a dossier of before) gets them now: the chapter list and both
    // documents read the same settings the scenario tab would show.
    if (fData.dossier)
        scenario_hoofdstukken::VulScenarioStandaarden(
            fData.dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(), CurrentYear());
}

void RapportageProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    fKeuze->HerstelHintStijl();
    fData = {};
}

bool RapportageProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    const auto *wizard = dynamic_cast<const HypotheekWizardControllerT *>(FindWizardController());
    // A dossier opened for its documents only shows them.
    if (wizard && wizard->Dossier().DossierMode() == dmDocumenten)
        return aChild.page() != fOverzicht;
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    // A jump to the tab lands on the choice of the kind of documents.
    if (wizard && wizard->TabJumpMode())
        return aChild.page() != fSoort;
    if (aChild.page() == fKeuze)
        return !fSoort->RapportageGekozen();
    if (aChild.page() == fGeneratie)
        return !fSoort->AanvraagGekozen();
    return false;
}

void RapportageProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController());
    if (aChild.page() == fSoort) {
        // The view choice reads as available as soon as a document exists.
        fOverzicht->ZetDossier(fUitvoerRoot(), fData.dossier ? fData.dossier->HypotheekId.getValue() : QString());
        QStringList fouten;
        fSoort->ZetDocumentenAanwezig(
            !RapportBestanden(fOverzicht->RapportMap(), fOverzicht->OrientatieMap(), fouten).empty());
    } else if (aChild.page() == fKeuze) {
        fKeuze->LoadPage(fData.dossier, fData.huidigeSituatieField, fData.berekening, wizard);
    } else if (aChild.page() == fGeneratie) {
        fGeneratie->SetWizard(wizard);
        fGeneratie->ZetGegevens(fData.dossier, fData.huidigeSituatieField, 0, 0, fData.berekening);
    } else if (aChild.page() == fOverzicht) {
        fOverzicht->ZetDossier(fUitvoerRoot(), fData.dossier ? fData.dossier->HypotheekId.getValue() : QString());
        fOverzicht->ToonRapportBestanden();
    }
}

void RapportageProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    // Moving back never makes a document.
    if (aChild.page() == fKeuze) {
        fKeuze->HerstelHintStijl();
        fKeuze->StoreSelection();
        if (!aBackward)
            MaakRapportageDocumenten();
    } else if (aChild.page() == fGeneratie && !aBackward) {
        if (const QString onvolledig = OnvolledigLeningdeel(); !onvolledig.isEmpty())
            fDocumenten.meld(onvolledig);
        else
            fGeneratie->MaakDocumenten();
    }
}

QString RapportageProcessControllerT::OnvolledigLeningdeel() const
{
    return fData.berekening ? LeningdeelOnvolledig(*fData.berekening) : QString();
}

QStringList RapportageProcessControllerT::MaakRapportageDocumenten()
{
    // A loan part without its rate or term would be printed at 0 % over no
    // years in every table that reads it: no document until it is filled.
    if (const QString onvolledig = OnvolledigLeningdeel(); !onvolledig.isEmpty()) {
        fDocumenten.meld(onvolledig);
        return {};
    }
    // Nothing ticked: neither document, and the adviser is told where to
    // choose (without an office the chapter run says that itself).
    if (fKeuze->Kantoor() && !fKeuze->HeeftGekozenHoofdstuk()) {
        fDocumenten.meld(PFAKeuzeTeksten::kGeenHoofdstuk);
        return {};
    }
    // The calculation window's status bar says why its clicks wait, for the
    // whole run; the run's window in front says it too.
    WizardControllerT *wizard = FindWizardController();
    const QString status = wizard ? wizard->StatusText() : QString();
    if (wizard)
        wizard->SetStatusText(RapportageTeksten::kWachtRegel);
    const auto herstelStatus = qScopeGuard([wizard, status] {
        if (wizard)
            wizard->SetStatusText(status);
    });
    const PFAUitkomstT pfa = fKeuze->GenerateDocument();
    // The list shows the last run's documents: the adviser must not take
    // them for this run's.
    if (pfa.afgebroken) {
        fDocumenten.meld(RapportageTeksten::kAfgebroken);
        return {};
    }
    QStringList documenten;
    // Named as the advice report is, so the documents of two calculations
    // of one dossier tell apart in its list.
    if (!pfa.document.isEmpty())
        documenten << NoemMetBerekening(pfa.document,
                                        fData.dossier ? fData.dossier->BrowseOnlyOmschrijving.getValue() : QString());
    if (fData.dossier && fData.huidigeSituatieField && fData.berekening)
        documenten << fDocumenten.adviesrapport(fData);
    if (documenten.isEmpty())
        return {};
    const bool metCursor = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    if (metCursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The conversion takes seconds per document: the window names the
    // document and keeps a busy bar while LibreOffice works (the program's
    // windows paint meanwhile), and "Afbreken" stops LibreOffice at once.
    // The window is modal: the clicks made meanwhile reach it rather than
    // the page, and its line says why.
    std::unique_ptr<VoortgangT> voortgang = MaakAfbreekbaarVoortgangVenster();
    const auto sluitVoortgang = [&voortgang] {
        if (!voortgang)
            return;
        QCoreApplication::processEvents();
        voortgang.reset();
    };
    if (voortgang) {
        voortgang->SetCaption(RapportagePdfTeksten::kPdfMaken);
        voortgang->SetWachtRegel(RapportageTeksten::kWachtRegel);
        voortgang->StartMain(0);
    }
    // Only a run with its modal window lets the event loop turn while
    // LibreOffice works.
    const AfgebrokenT afgebroken =
        voortgang ? AfgebrokenT([&voortgang] { return voortgang && voortgang->Afgebroken(); }) : AfgebrokenT{};
    const NaarPdfT naarPdf = [this, &voortgang](const QString &aDocument, const AfgebrokenT &anAfgebroken) {
        if (voortgang) {
            voortgang->SetTopTitle(RapportagePdfTeksten::kPdfMakenVan.arg(QFileInfo(aDocument).completeBaseName()));
            voortgang->ShowAndRepaint();
        }
        return fDocumenten.naarPdf(aDocument, anAfgebroken);
    };
    const QStringList pdfs = MaakPdfs(
        documenten, naarPdf,
        [this, metCursor, &sluitVoortgang](const QString &aTekst) {
            sluitVoortgang();
            if (metCursor)
                QGuiApplication::restoreOverrideCursor();
            fDocumenten.meld(aTekst);
            if (metCursor)
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        },
        afgebroken);
    const bool gestopt = afgebroken && afgebroken();
    sluitVoortgang();
    if (metCursor)
        QGuiApplication::restoreOverrideCursor();
    if (gestopt)
        fDocumenten.meld(RapportagePdfTeksten::kPdfAfgebroken.arg(
            QDir::toNativeSeparators(QFileInfo(documenten.first()).absolutePath())));
    return documenten + pdfs;
}

void AddRapportageStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabRapportage, std::make_unique<RapportageProcessControllerT>());
}
