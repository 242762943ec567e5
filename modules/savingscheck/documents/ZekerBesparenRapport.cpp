#include "modules/savingscheck/documents/ZekerBesparenRapport.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Voortgang.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "modules/savingscheck/documents/ZBTables.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/UitvoerCache.h"
#include "ui/advice/HypotheekWizardController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace PFATeksten;
using namespace ZekerBesparenTeksten;

namespace {

// Until an office sets its own mailbox.
const QString kDemonstratieMailbox = QStringLiteral("bespaarcheck@collectief.example");

} // namespace

ZekerBesparenRapportT::ZekerBesparenRapportT(ZekerBesparenDienstenT aDiensten)
    : fDiensten(std::move(aDiensten))
{
    fDiensten.pfa = PFAGeneratorT::MetProgrammaDiensten(std::move(fDiensten.pfa));
    if (!fDiensten.mailbox)
        fDiensten.mailbox = &ProgrammaMailbox;
    if (!fDiensten.vandaag)
        fDiensten.vandaag = [] { return Today(); };
}

QString ZekerBesparenRapportT::ProgrammaMailbox()
{
    const QString mailbox = EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("BespaarMailbox"));
    return mailbox.trimmed().isEmpty() ? kDemonstratieMailbox : mailbox.trimmed();
}

void ZekerBesparenRapportT::MakeSavingsReportDocument(HypotheekWizardControllerT *aWizard,
                                                      HuidigeSituatieFieldT &aSituatie,
                                                      HypotheekBerekeningItemDataT *anItem,
                                                      const QString &aHypotheekId)
{
    fDocument.clear();
    // The work files live in the dossier's output folder; an id that would
    // name another folder leaves everything outside untouched.
    const QString map = PlatformPathsT::isPlainFileName(aHypotheekId)
                            ? PFAGeneratorT::GetReportOutputFolder(fDiensten.pfa) + aHypotheekId + QLatin1Char('/')
                            : QString();
    try {
        maak(aWizard, aSituatie, anItem, aHypotheekId);
    } catch (...) {
        fDocument.clear();
        if (!map.isEmpty()) {
            bewaarKopieen(map);
            PFAGeneratorT::DeleteWorkFiles(aHypotheekId, fDiensten.pfa);
        }
        throw;
    }
    bewaarKopieen(map);
    PFAGeneratorT::DeleteWorkFiles(aHypotheekId, fDiensten.pfa);
}

void ZekerBesparenRapportT::maak(HypotheekWizardControllerT *aWizard, HuidigeSituatieFieldT &aSituatie,
                                 HypotheekBerekeningItemDataT *anItem, const QString &aHypotheekId)
{
    const PFADienstenT &d = fDiensten.pfa;
    // 1. The office and the dossier.
    const KantoorDataT *kantoor = d.kantoor();
    NewDossierDataT *dossier = aWizard ? aWizard->GetDossierData() : nullptr;
    if (!dossier)
        dossier = dynamic_cast<NewDossierDataT *>(aSituatie.getOwnerObject());
    if (!dossier)
        throw ETarvoError(kNietGemaakt + QStringLiteral("er is geen dossier geopend"));
    const QString uitvoer = PFAGeneratorT::GetReportOutputFolder(d);

    // 2. The medium.
    OpenXMLReportMediumT medium(aHypotheekId, uitvoer);

    // 3. The progress window.
    std::unique_ptr<VoortgangT> voortgang = d.maakVoortgang ? d.maakVoortgang() : nullptr;
    if (voortgang) {
        voortgang->StartMain(10);
        voortgang->SetTopTitle(kVoortgang);
        voortgang->SetCaption(kAanmaken);
        voortgang->ShowAndRepaint();
    }
    d.verwerkGebeurtenissen();

    // 4. The template; the program's own when the office has none.
    const QString sjabloonMap = d.sjabloonMap();
    const QString naam = kSjabloonMap + QLatin1Char('/') + kDocumentNaam + QStringLiteral(".dotx");
    d.installeerSjabloon(sjabloonMap, naam);
    const QString sjabloon = PlatformPathsT::withDelimiter(sjabloonMap) + naam;

    // 6 (checked before anything is written). The output folders.
    const QString map = PFAGeneratorT::EnsureOutputFolders(aHypotheekId, d);
    if (!medium.Available())
        throw ETarvoError(kNietGemaakt + medium.Reason());
    if (!QFileInfo(sjabloon).isFile())
        throw ETarvoError(kNietGemaakt +
                          QStringLiteral("het sjabloon %1 ontbreekt").arg(QDir::toNativeSeparators(sjabloon)));

    // 5. The generator.
    UitvoerCacheT cache;
    PFAGeneratorT g(aWizard, medium, sjabloon, aSituatie, anItem, &cache, kTussenpersoon, kDocumentNaam, d.generator);
    g.PFAMode = true;
    g.Progress = voortgang.get();
    g.OutputFolder = map;
    g.PlaatjesMap = map + kPlaatjesMap + QLatin1Char('/');
    ReportT &report = g.Report();
    if (!report.HasDocument())
        throw ETarvoError(kNietGemaakt +
                          QStringLiteral("het sjabloon %1 kan niet worden gelezen").arg(QDir::toNativeSeparators(sjabloon)));
    report.SetOutputFile(PFAGeneratorT::MakeOutputFileName(kDocumentNaam, aHypotheekId, d));
    report.SaveDescription();

    // 7. The document's name.
    const QString document = PFAGeneratorT::MakeOutputFileName(kDocumentNaam, aHypotheekId, d);
    report.SetOutputFile(document);

    // 8. The tables, the description and the document with its fields
    // computed and locked by our writer.
    QString rapport;
    if (dossier->Besparingen.getCount() > 0)
        rapport = dossier->Besparingen.getItems(0).BespaarRapportXML.getValue();
    const zbtables::ZBTabelBouwerT bouwer(rapport, aSituatie, kantoor, {fDiensten.mailbox()}, fDiensten.vandaag());
    g.FillSavingsCheckTables([&](const QString &aBladwijzer, const QString &aVerslag) -> ReportT::TablePtr {
        return bouwer.Bouw(aBladwijzer, aVerslag);
    });
    report.SaveDescription();
    try {
        report.Generate();
        report.Lock(document);
    } catch (const ETarvoError &e) {
        QFile::remove(document);
        throw ETarvoError(kNietGemaakt + e.message());
    }
    fDocument = document;

    // 9. Done.
    if (voortgang) {
        voortgang->StepMain();
        voortgang->SetCaption(kGereed);
    }
}

// The support desk's copies of the last run's work files, readable by the
// user alone: they hold the client's personal data.
void ZekerBesparenRapportT::bewaarKopieen(const QString &aMap) const
{
    if (aMap.isEmpty() || !QFileInfo(aMap).isDir())
        return;
    const QString kopieMap = aMap + kKopieMap;
    if (!QDir().mkpath(kopieMap))
        return;
    QFile::setPermissions(kopieMap, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString &naam : {QStringLiteral("docvar.xml"), QStringLiteral("bookmark.txt")}) {
        const QString bron = aMap + naam;
        if (!QFileInfo::exists(bron))
            continue;
        const QString doel = kopieMap + QLatin1Char('/') + naam;
        QFile::remove(doel);
        if (QFile::copy(bron, doel))
            QFile::setPermissions(doel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}
