#include "modules/funeral/documents/UitvaartRapControllers.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Voortgang.h"
#include "model/ModelDossier.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/UitvaartWizardController.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "reports/documents/SleutelDocumentMatcher.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/OpenXMLDocumentController.h"
#include "reports/generator/UitvoerCache.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/WizardController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>

using namespace UitvaartRapTeksten;

namespace {

UitvaartRapDienstenT uvRapMetProgramma(UitvaartRapDienstenT d)
{
    EnvironmentInstellingenObjectT &omgeving = EnvironmentInstellingenObjectT::getInstance();
    if (!d.documenten)
        d.documenten = [](int aMaatschappij) {
            return UitvaartDocumentMatcherT::getInstance().getDocuments(aMaatschappij);
        };
    if (!d.bestand)
        d.bestand = [](const QString &aNaam) { return UitvaartDocumentMatcherT::getInstance().getFileName(aNaam); };
    if (!d.installeer)
        d.installeer = [](const QString &aMap, const QString &aBestand) { InstalleerSjabloon(aMap, aBestand); };
    if (!d.sjabloonMap)
        d.sjabloonMap = [&omgeving] { return omgeving.getRapportTemplateFolder(); };
    if (!d.uitvoerRoot)
        d.uitvoerRoot = [&omgeving] { return omgeving.getRapportUitvoerFolder(); };
    if (!d.layoutMap)
        d.layoutMap = [&omgeving] { return omgeving.getLayoutSpecialFolder(); };
    if (!d.maakMedium)
        d.maakMedium = [](const QString &aSleutel, const QString &aRoot) -> std::unique_ptr<ReportMediumT> {
            return std::make_unique<OpenXMLReportMediumT>(aSleutel, aRoot);
        };
    if (!d.verwijderWerkbestanden)
        d.verwijderWerkbestanden = [](const QString &aRoot, const QString &aSleutel) {
            OpenXMLApplicationControllerT::DeleteWorkFiles(aRoot, aSleutel);
        };
    if (!d.maakVoortgang)
        d.maakVoortgang = [] { return MaakVoortgangVenster(); };
    if (!d.nu)
        d.nu = [] { return QDateTimeFromDate(Now()); };
    return d;
}

// A run that must stop: the message is shown as "Fout: " + its text.
class UitvaartRunFoutT : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

} // namespace

bool IsUitvaartSjabloon(const QString &aBestand)
{
    const QString soort = QFileInfo(aBestand).suffix().toLower();
    return soort == QLatin1String("dot") || soort == QLatin1String("dotx");
}

QString UitvaartDocumentNaam(const QDateTime &aMoment, const QString &aNaam)
{
    QString naam = aMoment.toString(QStringLiteral("yyyy-MM-dd'   'HH:mm:ss'    '")) + aNaam + QStringLiteral(".docx");
    naam.replace(QLatin1Char(':'), QLatin1Char('-'));
    naam.replace(QLatin1Char('/'), QLatin1Char('-'));
    return naam;
}

// ---- the generation page -----------------------------------------------------------------------

UitvaartRapGeneratiePageControllerT::UitvaartRapGeneratiePageControllerT(UitvaartRapDienstenT aDiensten)
    : PlanePageControllerT(kTitel, kOmschrijving), fDiensten(uvRapMetProgramma(std::move(aDiensten)))
{
}

UitvaartRapGeneratiePageControllerT::~UitvaartRapGeneratiePageControllerT() = default;

std::unique_ptr<WizardPageViewT> UitvaartRapGeneratiePageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(
        std::make_unique<ResultaatGenereerRapportViewPlaneT>(fDiensten.layoutMap()));
}

void UitvaartRapGeneratiePageControllerT::SetData(HuidigeSituatieDataT *aSituatie,
                                                  HypotheekBerekeningItemDataT *aBerekening,
                                                  UitvaartVerzekeringDataT *aPolis)
{
    fSituatie = aSituatie;
    fBerekening = aBerekening;
    fPolis = aPolis;
    ResultaatGenereerRapportViewPlaneT &plane = Plane();
    plane.btnAll->OnClick = [this](ControlAdapterT *) { SelecteerAlles(); };
    plane.btnNone->OnClick = [this](ControlAdapterT *) { DeselecteerAlles(); };
    plane.Documenten.clear();
    QString fout;
    if (fPolis) {
        const QString sjablonen = fDiensten.sjabloonMap();
        for (const QString &naam : fDiensten.documenten(int(fPolis->Maatschappij.getValue()))) {
            DocumentInfoT document;
            document.Naam = naam;
            const QString bestand = fDiensten.bestand(naam);
            // The catalogue is read from a database an office may edit: a
            // file name with a folder in it never reaches the file system.
            if (!PlatformPathsT::isPlainFileName(bestand)) {
                plane.Documenten.push_back(document);
                fout = kOngeldigeNaam.arg(bestand);
                break;
            }
            fDiensten.installeer(sjablonen, bestand);
            const QString pad = QDir(sjablonen).filePath(bestand);
            const QFileInfo info(pad);
            if (!info.isFile()) {
                plane.Documenten.push_back(document);
                fout = kNietGevonden + QDir::toNativeSeparators(pad);
                break;
            }
            document.Bestand = pad;
            document.Datum = info.lastModified();
            document.Genereren = IsUitvaartSjabloon(pad);
            plane.Documenten.push_back(document);
        }
    }
    plane.ToonDocumenten();
    if (!fout.isEmpty())
        ShowErrorText(kFoutInspecteren + fout);
}

void UitvaartRapGeneratiePageControllerT::SelecteerAlles()
{
    Plane().ZetAlles(true);
}

void UitvaartRapGeneratiePageControllerT::DeselecteerAlles()
{
    Plane().ZetAlles(false);
}

void UitvaartRapGeneratiePageControllerT::toonStatus(const QString &aTekst)
{
    if (auto *wizard = dynamic_cast<WizardControllerT *>(Host()))
        wizard->SetStatusText(aTekst);
}

std::unique_ptr<ReportMediumT> UitvaartRapGeneratiePageControllerT::openMedium()
{
    std::unique_ptr<ReportMediumT> medium = fDiensten.maakMedium(fSleutel, fDiensten.uitvoerRoot());
    if (!medium || !medium->Available())
        return nullptr;
    return medium;
}

int UitvaartRapGeneratiePageControllerT::MaakDocumenten()
{
    ResultaatGenereerRapportViewPlaneT &plane = Plane();
    if (plane.Documenten.empty() || !fPolis)
        return 0;
    plane.NeemKeuzesOver();
    int aantal = 0;
    for (const DocumentInfoT &d : plane.Documenten)
        aantal += d.Gekozen ? 1 : 0;
    if (aantal == 0)
        return 0;

    BeginWait();
    const QString root = fDiensten.uitvoerRoot();
    // The key of an imported dossier is not trusted: only a plain name
    // becomes a folder below the output root.
    if (!PlatformPathsT::isPlainFileName(fSleutel) || fSleutel == QLatin1String(".")
        || fSleutel == QLatin1String("..")) {
        EndWait();
        ShowErrorText(kFout + kOngeldigeNaam.arg(fSleutel));
        return 0;
    }
    std::unique_ptr<ReportMediumT> medium = openMedium();
    if (!medium) {
        EndWait();
        ShowErrorText(kGeenWord);
        return 0;
    }
    fDiensten.verwijderWerkbestanden(root, fSleutel);

    int gemaakt = 0;
    auto cache = std::make_unique<UitvoerCacheT>();
    std::unique_ptr<VoortgangT> voortgang;
    try {
        const QString map = QDir(root).filePath(fSleutel);
        for (const DocumentInfoT &document : plane.Documenten) {
            if (!document.Gekozen)
                continue;
            if (!voortgang) {
                voortgang = fDiensten.maakVoortgang();
                if (voortgang) {
                    voortgang->SetCaption(kVoortgang);
                    voortgang->StartMain(2 * aantal);
                    voortgang->ShowAndRepaint();
                }
            }
            maakEen(document, map, medium, *cache, voortgang.get(), gemaakt);
            if (voortgang)
                voortgang->StepMain();
        }
    } catch (const std::exception &anError) {
        medium.reset();
        voortgang.reset();
        cache.reset();
        fDiensten.verwijderWerkbestanden(root, fSleutel);
        toonStatus(QString());
        EndWait();
        ShowErrorText(kFout + QString::fromUtf8(anError.what()));
        return gemaakt;
    }
    medium.reset();
    fDiensten.verwijderWerkbestanden(root, fSleutel);
    cache.reset();
    voortgang.reset();
    toonStatus(QString());
    EndWait();
    return gemaakt;
}

void UitvaartRapGeneratiePageControllerT::maakEen(const DocumentInfoT &aDocument, const QString &aMap,
                                                  std::unique_ptr<ReportMediumT> &aMedium, UitvoerCacheT &aCache,
                                                  VoortgangT *aVoortgang, int &aGemaakt)
{
    // A template the listing did not find (or whose name was refused) has
    // no path: the run stops here with the reason.
    if (aDocument.Bestand.isEmpty())
        throw UitvaartRunFoutT(kNietGevonden + aDocument.Naam);
    if (!aMedium) {
        aMedium = openMedium();
        if (!aMedium)
            throw UitvaartRunFoutT(kGeenWord);
    }
    const auto maakMap = [&aMap, this] {
        if (!QDir().mkpath(aMap))
            throw UitvaartRunFoutT(kMapNiet.arg(
                QDir::toNativeSeparators(QDir(fDiensten.uitvoerRoot()).absolutePath() + QLatin1Char('/')) + fSleutel));
    };
    maakMap();

    if (!aDocument.Genereren) {
        const QString doel = QDir(aMap).filePath(QFileInfo(aDocument.Bestand).fileName());
        QFile::remove(doel);
        if (QFile::copy(aDocument.Bestand, doel))
            ++aGemaakt;
        else
            ShowErrorText(kSavenMislukt.arg(aDocument.Naam));
    } else {
        {
            UitvaartOverzichtReportGeneratorT generator(*aMedium, aDocument.Bestand, &aCache, fSituatie, fBerekening,
                                                        *fPolis, fDiensten.generator);
            if (aVoortgang)
                aVoortgang->StepMain();
            toonStatus(kAanmaken + aDocument.Naam + QStringLiteral(".dot"));
            if (generator.Generate()) {
                const QString naam = UitvaartDocumentNaam(fDiensten.nu(), aDocument.Naam);
                if (!PlatformPathsT::isPlainFileName(naam))
                    throw UitvaartRunFoutT(kOngeldigeNaam.arg(naam));
                maakMap();
                const QString pad = QDir(aMap).filePath(naam);
                try {
                    ReportT &rapport = generator.Report();
                    rapport.SetOutputFile(pad);
                    rapport.SaveDescription();
                    rapport.Generate();
                } catch (const std::exception &) {
                    QFile::remove(pad);
                }
                if (QFileInfo(pad).isFile())
                    ++aGemaakt;
                else
                    ShowErrorText(kSavenMislukt.arg(generator.DocumentNaam()));
            }
        }
    }
    // One medium per document: the next one starts a description of its own.
    aMedium->Quit();
    aMedium.reset();
}

// ---- the process -------------------------------------------------------------------------------

UitvaartRapProcessControllerT::UitvaartRapProcessControllerT(
    std::function<std::unique_ptr<UitvaartRapGeneratiePageControllerT>()> aGeneratie,
    std::function<std::unique_ptr<ResultaatRapportenPageControllerT>()> anOverzicht,
    std::function<QString()> anUitvoerRoot)
    : fUitvoerRoot(std::move(anUitvoerRoot))
{
    if (!fUitvoerRoot)
        fUitvoerRoot = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    fGeneratie = static_cast<UitvaartRapGeneratiePageControllerT *>(
        AddChild(aGeneratie ? aGeneratie() : std::make_unique<UitvaartRapGeneratiePageControllerT>()));
    fOverzicht = static_cast<ResultaatRapportenPageControllerT *>(
        AddChild(anOverzicht ? anOverzicht() : std::make_unique<ResultaatRapportenPageControllerT>()));
}

UitvaartRapProcessControllerT::~UitvaartRapProcessControllerT() = default;

void UitvaartRapProcessControllerT::SetData(UitvaartVerzekeringDataT *aPolis, HuidigeSituatieDataT *aSituatie,
                                            HypotheekBerekeningItemDataT *aBerekening)
{
    fPolis = aPolis;
    fSituatie = aSituatie;
    fBerekening = aBerekening;
}

QString UitvaartRapProcessControllerT::DossierSleutel() const
{
    if (auto *wizard = dynamic_cast<UitvaartWizardControllerT *>(FindWizardController()))
        return wizard->HypotheekId();
    const DataObjectT *object = fPolis;
    if (!object && fSituatie)
        object = fSituatie;
    while (object) {
        if (auto *dossier = dynamic_cast<const NewDossierDataT *>(object))
            return dossier->HypotheekId.getValue();
        const DataContainerFieldT *veld = object->getOwnerField();
        object = veld ? veld->getOwnerObject() : nullptr;
    }
    return {};
}

void UitvaartRapProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fGeneratie) {
        fGeneratie->SetDossierSleutel(DossierSleutel());
        fGeneratie->SetData(fSituatie, fBerekening, fPolis);
    } else if (aChild.page() == fOverzicht) {
        fOverzicht->ZetDossier(fUitvoerRoot(), DossierSleutel());
        fOverzicht->ToonRapportBestanden();
    }
}

void UitvaartRapProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.page() == fGeneratie)
        fGeneratie->MaakDocumenten();
}

void RegistreerUitvaartDocumenten()
{
    UitvaartPaginaMakersT::registreerProces(UitvaartSlotT::Documenten,
                                            [] { return std::make_unique<UitvaartRapProcessControllerT>(); });
}
