#include "modules/nonlife/documents/SchadeRapProcess.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Voortgang.h"
#include "model/ModelDossierSchade.h"
#include "pages/reporting/DocumentGeneratie.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "reports/documents/SleutelDocumentMatcher.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/DossierDocumenten.h"
#include "reports/generator/UitvoerCache.h"
#include "ui/wizard/WizardController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace SchadeRapTeksten;

namespace {

SchadeRapDienstenT metProgramma(SchadeRapDienstenT d)
{
    EnvironmentInstellingenObjectT &omgeving = EnvironmentInstellingenObjectT::getInstance();
    if (!d.documenten)
        d.documenten = [](const SchadeDataT &aSchade) {
            return SchadeDocumentMatcherT::getInstance().getDocumenten(aSchade);
        };
    if (!d.bestand)
        d.bestand = [](const QString &aNaam) { return SchadeDocumentMatcherT::getInstance().getFileName(aNaam); };
    if (!d.installeer)
        d.installeer = [](const QString &aMap, const QString &aBestand) { InstalleerSjabloon(aMap, aBestand); };
    if (!d.sjabloonMap)
        d.sjabloonMap = [&omgeving] { return omgeving.getRapportTemplateFolder(); };
    if (!d.uitvoerRoot)
        d.uitvoerRoot = [&omgeving] { return omgeving.getRapportUitvoerFolder(); };
    if (!d.layoutMap)
        d.layoutMap = [&omgeving] { return omgeving.getLayoutSpecialFolder(); };
    if (!d.maakMedium)
        d.maakMedium = [] { return std::make_unique<ReportMediumT>(QString()); };
    if (!d.maakVoortgang)
        d.maakVoortgang = [] { return MaakVoortgangVenster(); };
    if (!d.nu)
        d.nu = [] { return QDateTimeFromDate(Now()); };
    return d;
}

} // namespace

bool IsSchadeSjabloon(const QString &aBestand)
{
    const QString soort = QFileInfo(aBestand).suffix().toLower();
    return soort == QLatin1String("dotx") || soort == QLatin1String("dot");
}

// ---- the document page -------------------------------------------------------------------------

SchadeRapGeneratiePageControllerT::SchadeRapGeneratiePageControllerT(SchadeRapDienstenT aDiensten)
    : PlanePageControllerT(kTitel, kOmschrijving), fDiensten(metProgramma(std::move(aDiensten)))
{
}

SchadeRapGeneratiePageControllerT::~SchadeRapGeneratiePageControllerT() = default;

std::unique_ptr<WizardPageViewT> SchadeRapGeneratiePageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<ResultaatGenereerRapportViewPlaneT>(fDiensten.layoutMap()));
}

void SchadeRapGeneratiePageControllerT::enterPage(SchadeDataT &aSchade)
{
    fSchade = &aSchade;
    ResultaatGenereerRapportViewPlaneT &plane = Plane();
    plane.Documenten.clear();
    DocumentCatalogusT catalogus;
    catalogus.bestand = fDiensten.bestand;
    catalogus.installeer = fDiensten.installeer;
    catalogus.genereren = [this](const QString &aNaam) { return IsSchadeSjabloon(fDiensten.bestand(aNaam)); };
    QString fout;
    try {
        fout = LeesDocumenten(fDiensten.documenten(aSchade), fDiensten.sjabloonMap(), catalogus, plane.Documenten);
    } catch (const std::exception &anError) {
        fout = QString::fromUtf8(anError.what());
    }
    plane.ToonDocumenten();
    if (!fout.isEmpty())
        ShowErrorText(kFoutInspecteren + fout);
}

void SchadeRapGeneratiePageControllerT::toonStatus(const QString &aTekst)
{
    if (auto *wizard = dynamic_cast<WizardControllerT *>(Host()))
        wizard->SetStatusText(aTekst);
}

int SchadeRapGeneratiePageControllerT::MaakDocumenten()
{
    ResultaatGenereerRapportViewPlaneT &plane = Plane();
    plane.NeemKeuzesOver();
    int n = 0;
    for (const DocumentInfoT &d : plane.Documenten)
        n += d.Gekozen ? 1 : 0;
    if (!fSchade || n == 0)
        return 0;

    BeginWait();
    int gemaakt = 0;
    std::unique_ptr<ReportMediumT> medium;
    std::unique_ptr<VoortgangT> voortgang;
    try {
        const QString root = fDiensten.uitvoerRoot();
        const QString id = fSchade->HypotheekId.getValue();
        // The key of a calculation may come from an import: only a plain
        // name becomes a folder below the output root.
        const QString map = DossierDocumentenMap(root, id);
        if (map.isEmpty())
            throw ETarvoError(kOngeldigeSleutel.arg(id));
        UitvoerCacheT cache;
        medium = fDiensten.maakMedium();
        if (!medium || !medium->Available()) {
            EndWait();
            ShowErrorText(SchadeDocumentTeksten::kGeenWord);
            return 0;
        }
        voortgang = fDiensten.maakVoortgang();
        if (voortgang) {
            voortgang->SetCaption(kVoortgang);
            voortgang->StartMain(2 * n);
            voortgang->ShowAndRepaint();
        }
        if (!QDir().mkpath(map))
            throw ETarvoError(SchadeDocumentTeksten::kMapNiet.arg(
                QDir::toNativeSeparators(QDir(root).absolutePath() + QLatin1Char('/')) + id));
        for (const DocumentInfoT &document : plane.Documenten) {
            if (!document.Gekozen)
                continue;
            if (voortgang)
                voortgang->StepMain();
            maakEen(document, map, *medium, cache, gemaakt);
            if (voortgang)
                voortgang->StepMain();
        }
    } catch (const std::exception &anError) {
        voortgang.reset();
        EndWait();
        ShowErrorText(SchadeDocumentTeksten::kFout + QString::fromUtf8(anError.what()));
        return gemaakt;
    }
    voortgang.reset();
    toonStatus(QString());
    EndWait();
    return gemaakt;
}

void SchadeRapGeneratiePageControllerT::maakEen(const DocumentInfoT &aDocument, const QString &aMap,
                                                ReportMediumT &aMedium, UitvoerCacheT &aCache, int &aGemaakt)
{
    if (!aDocument.Genereren) {
        // Not our writer's template: the file itself joins the documents.
        const QString doel = QDir(aMap).filePath(QFileInfo(aDocument.Bestand).fileName());
        QFile::remove(doel);
        if (!QFile::copy(aDocument.Bestand, doel))
            ShowErrorText(SchadeDocumentTeksten::kFout + aDocument.Naam +
                          QStringLiteral(": het bestand kon niet worden gekopieerd naar ") + QDir::toNativeSeparators(doel));
        else
            ++aGemaakt;
        return;
    }
    SchadeOverzichtReportGeneratorT generator(fSchade->HKTPTPNR.getValue(), &aCache, *fSchade, aDocument.Bestand,
                                              aMedium, fDiensten.generator);
    toonStatus(kAanmaken + QFileInfo(aDocument.Bestand).fileName());
    if (!generator.Generate())
        return;
    // Two documents of one template in the same second keep both: the
    // later one gets a counter.
    const QString pad = QDir(aMap).filePath(
        DossierDocumentenT(aMap).vrijeNaam(SchadeDocumentNaam(fDiensten.nu(), aDocument.Naam)));
    try {
        generator.Report().SetOutputFile(pad);
    } catch (const std::exception &) {
    }
    if (QFileInfo(pad).isFile())
        ++aGemaakt;
    else
        ShowErrorText(kSavenMislukt.arg(generator.DocumentNaam()));
}

// ---- the process -------------------------------------------------------------------------------

SchadeRapProcessControllerT::SchadeRapProcessControllerT(
    std::function<std::unique_ptr<SchadeRapGeneratiePageControllerT>()> aGeneratie,
    std::function<std::unique_ptr<ResultaatRapportenPageControllerT>()> anOverzicht,
    std::function<QString()> anUitvoerRoot)
    : fUitvoerRoot(std::move(anUitvoerRoot))
{
    if (!fUitvoerRoot)
        fUitvoerRoot = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    fGeneratie = static_cast<SchadeRapGeneratiePageControllerT *>(
        AddChild(aGeneratie ? aGeneratie() : std::make_unique<SchadeRapGeneratiePageControllerT>()));
    fOverzicht = static_cast<ResultaatRapportenPageControllerT *>(
        AddChild(anOverzicht ? anOverzicht() : std::make_unique<ResultaatRapportenPageControllerT>()));
}

SchadeRapProcessControllerT::~SchadeRapProcessControllerT() = default;

bool SchadeRapProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    const WizardControllerT *wizard = FindWizardController();
    return wizard && wizard->TabJumpMode() && aChild.page() != fGeneratie;
}

void SchadeRapProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (!fSchade)
        return;
    if (aChild.page() == fGeneratie) {
        fGeneratie->enterPage(*fSchade);
    } else if (aChild.page() == fOverzicht) {
        fOverzicht->ZetDossier(fUitvoerRoot(), fSchade->HypotheekId.getValue());
        fOverzicht->ToonRapportBestanden();
    }
}

void SchadeRapProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    // Moving back never makes a document.
    if (aChild.page() == fGeneratie && !aBackward)
        fGeneratie->MaakDocumenten();
}

void RegistreerSchadeDocumenten()
{
    SchadePaginaMakersT::registreerProces(SchadeSlotT::Documenten,
                                          [] { return std::make_unique<SchadeRapProcessControllerT>(); });
}
