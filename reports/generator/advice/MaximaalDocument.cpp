#include "reports/generator/advice/MaximaalDocument.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/MiscClasses.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "core/platform/Voortgang.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/DossierDocumenten.h"
#include "reports/framework/OpenXMLDocumentController.h"
#include "reports/framework/Report.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/ReportGenerator.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <exception>

namespace {

using namespace MaximaalDocumentTeksten;

// The dossier's documents folder: a plain folder name directly below the
// output folder; empty for a name that is none (it may come from an
// imported dossier).
QString documentenMap(const QString &aRoot, const QString &aDossierMap)
{
    if (aRoot.trimmed().isEmpty() || !PlatformPathsT::isPlainFileName(aDossierMap) ||
        aDossierMap == QLatin1String(".") || aDossierMap == QLatin1String(".."))
        return {};
    const QString root = QDir::cleanPath(QDir(aRoot).absolutePath());
    const QString map = QDir::cleanPath(root + QLatin1Char('/') + aDossierMap);
    return map.startsWith(root + QLatin1Char('/')) ? map : QString();
}

// Removes the work files of the run when it ends, also when it fails.
struct WerkbestandenOpruimenT
{
    const QString &root;
    const QString &dossierMap;
    ~WerkbestandenOpruimenT() { OpenXMLApplicationControllerT::DeleteWorkFiles(root, dossierMap); }
};

} // namespace

MaximaalDocumentDienstenT ProgrammaMaximaalDocumentDiensten()
{
    MaximaalDocumentDienstenT d;
    d.openen = [](const QString &aPad) { return DocumentOpenerT().open(aPad); };
    d.maakVoortgang = [] { return MaakVoortgangVenster(); };
    d.nu = [] { return QDateTimeFromDate(Now()); };
    d.aowLeeftijd = [](double aGeboortedatum) {
        return int(InstellingenObjectT::getInstance().getAOWLeeftijd(aGeboortedatum));
    };
    d.vergrendel = [](const QString &aPad) { UpdateAndLockWordFields(aPad); };
    return d;
}

QString MaximaalDocumentNaam(const QDateTime &aMoment, const QString &aDocumentNaam)
{
    QString naam = aMoment.toString(QStringLiteral("yyyy-MM-dd'   'HH-mm-ss'    '")) + aDocumentNaam +
                   QStringLiteral(".docx");
    naam.replace(QLatin1Char(':'), QLatin1Char('-'));
    naam.replace(QLatin1Char('/'), QLatin1Char('-'));
    return naam;
}

QString MakeMaximaalDocument(HypotheekWizardControllerT *aWizard, const QString &aDocumentNaam,
                             const QString &aDossierMap, HypotheekBerekeningItemDataT &anItem,
                             HuidigeSituatieFieldT &aSituatie, MaximaalDocumentDienstenT aDiensten)
{
    const MaximaalDocumentDienstenT programma = ProgrammaMaximaalDocumentDiensten();
    auto vul = [](auto &aDoel, const auto &aBron) {
        if (!aDoel)
            aDoel = aBron;
    };
    vul(aDiensten.openen, programma.openen);
    vul(aDiensten.maakVoortgang, programma.maakVoortgang);
    vul(aDiensten.nu, programma.nu);
    vul(aDiensten.aowLeeftijd, programma.aowLeeftijd);
    vul(aDiensten.vergrendel, programma.vergrendel);
    if (!aDiensten.meldingen)
        aDiensten.meldingen = ProgrammaMeldingen(aWizard);
    vul(aDiensten.generator.Meldingen, aDiensten.meldingen);
    EnvironmentInstellingenObjectT &instellingen = EnvironmentInstellingenObjectT::getInstance();
    const QString root = aDiensten.uitvoerRoot.isEmpty() ? instellingen.getRapportUitvoerFolder() : aDiensten.uitvoerRoot;
    const QString sjabloonMap =
        aDiensten.sjabloonMap.isEmpty() ? instellingen.getRapportTemplateFolder() : aDiensten.sjabloonMap;
    GeneratorMeldingenT &meldingen = *aDiensten.meldingen;

    BezigT bezig;
    const int aowLeeftijd = aDiensten.aowLeeftijd(
        aSituatie.getHuidigeSituatie().AlgemeneGegevens.getClientGegevens().GeboorteDatum.getValue());
    OpenXMLReportMediumT medium(aDossierMap, root);
    if (!medium.Available()) {
        meldingen.Melding(QStringLiteral("Rapport kan niet worden aangemaakt: ") + medium.Reason(), kMededeling);
        return {};
    }

    QString pad;
    try {
        const QString map = documentenMap(root, aDossierMap);
        if (map.isEmpty())
            throw ETarvoError(kOngeldigeMap.arg(aDossierMap));
        if (!QDir().mkpath(map))
            throw ETarvoError(kMapNiet.arg(PlatformPathsT::withDelimiter(root) + aDossierMap));
        const QString sjabloon = InstalleerSjabloon(sjabloonMap, aDocumentNaam + QStringLiteral(".dotx"));
        const WerkbestandenOpruimenT opruimen{root, aDossierMap};
        OpenXMLApplicationControllerT::DeleteWorkFiles(root, aDossierMap);
        std::unique_ptr<VoortgangT> voortgang = aDiensten.maakVoortgang();
        ReportGeneratorT generator(aWizard, medium, sjabloon, std::uint8_t(instellingen.getValuta()), aSituatie,
                                   &anItem, 0, nullptr, QString(), nullptr, QString(), -1, false,
                                   aDiensten.generator);
        // The block of tested data is written only under a progress window.
        generator.Progress = voortgang.get();
        if (voortgang)
            voortgang->ShowAndRepaint();
        // A refused document has been explained by the generator.
        if (!generator.Fill(aowLeeftijd, -1, QString()))
            return {};
        const QString doel =
            QDir(map).filePath(DossierDocumentenT(map).vrijeNaam(MaximaalDocumentNaam(aDiensten.nu(), aDocumentNaam)));
        ReportT &rapport = generator.Report();
        rapport.SetOutputFile(doel);
        rapport.SaveDescription();
        rapport.Generate();
        if (!QFileInfo(doel).isFile())
            throw ETarvoError(kNietOpgeslagen);
        aDiensten.vergrendel(doel);
        pad = doel;
    } catch (const ETarvoError &fout) {
        TUtility::LogException(fout, QStringLiteral("MakeMaximaalDocument"));
        meldingen.Melding(kFout + fout.message(), kMededeling);
        return {};
    } catch (const std::exception &fout) {
        TUtility::LogException(fout, QStringLiteral("MakeMaximaalDocument"));
        meldingen.Melding(kFout + QString::fromUtf8(fout.what()), kMededeling);
        return {};
    }
    medium.Quit();
    // Made but not shown: the adviser learns where it is.
    if (!aDiensten.openen(pad))
        meldingen.Melding(DossierDocumentTeksten::NietGeopendTekst(pad), kMededeling);
    return pad;
}
