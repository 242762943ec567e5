#include "reports/pfa/PFAZijdocument.h"

#include "core/base/Exceptions.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Voortgang.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/UitvoerCache.h"
#include "ui/advice/HypotheekWizardController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

using namespace PFATeksten;

namespace {

const QString kTussenpersoon = QStringLiteral("hktpnummmer");

QString maak(HypotheekWizardControllerT *aWizard, HuidigeSituatieFieldT &aSituatie,
             HypotheekBerekeningItemDataT *anItem, const PFAZijdocumentT &z, const PFADienstenT &d)
{
    if (z.hoofdstukken.isEmpty())
        throw ETarvoError(kNietGemaakt + QStringLiteral("er is geen hoofdstuk gekozen"));
    NewDossierDataT *dossier = aWizard ? aWizard->GetDossierData() : nullptr;
    if (!dossier)
        dossier = dynamic_cast<NewDossierDataT *>(aSituatie.getOwnerObject());
    if (!dossier)
        throw ETarvoError(kNietGemaakt + QStringLiteral("er is geen dossier geopend"));

    // The medium and the progress window.
    OpenXMLReportMediumT medium(z.dossierMap, PFAGeneratorT::GetReportOutputFolder(d));
    std::unique_ptr<VoortgangT> voortgang = d.maakVoortgang ? d.maakVoortgang() : nullptr;
    if (voortgang) {
        voortgang->StartMain(10);
        voortgang->SetTopTitle(kVoortgang);
        voortgang->SetCaption(z.voortgang);
        voortgang->ShowAndRepaint();
    }
    d.verwerkGebeurtenissen();

    // The output folders, checked before anything is written.
    const QString map = PFAGeneratorT::EnsureOutputFolders(z.dossierMap, d);
    if (!medium.Available())
        throw ETarvoError(kNietGemaakt + medium.Reason());

    // One generator a chapter over the medium; the last stays for the fill.
    const QString sjabloonMap = PlatformPathsT::withDelimiter(d.sjabloonMap());
    UitvoerCacheT cache;
    std::unique_ptr<PFAGeneratorT> g;
    for (qsizetype i = 0; i < z.hoofdstukken.size(); ++i) {
        const QString &hoofdstuk = z.hoofdstukken.at(i);
        const QString naam = kSjabloonMap + QLatin1Char('/') + hoofdstuk + QStringLiteral(".dotx");
        d.installeerSjabloon(sjabloonMap, naam);
        const QString sjabloon = sjabloonMap + naam;
        if (!QFileInfo(sjabloon).isFile())
            throw ETarvoError(kNietGemaakt +
                              QStringLiteral("het sjabloon %1 ontbreekt").arg(QDir::toNativeSeparators(sjabloon)));
        g.reset();
        g = std::make_unique<PFAGeneratorT>(aWizard, medium, sjabloon, aSituatie, anItem, &cache, kTussenpersoon,
                                            hoofdstuk, d.generator);
        g->PFAMode = true;
        g->Progress = voortgang.get();
        g->OutputFolder = map;
        g->PlaatjesMap = map + kPlaatjesMap + QLatin1Char('/');
        if (!g->Report().HasDocument())
            throw ETarvoError(kNietGemaakt + QStringLiteral("het sjabloon %1 kan niet worden gelezen")
                                                 .arg(QDir::toNativeSeparators(sjabloon)));
        if (i == 0) {
            g->Report().SetOutputFile(PFAGeneratorT::MakeOutputFileName(hoofdstuk, z.dossierMap, d));
            g->Report().SaveDescription();
        }
    }

    // The fill, the description and the document with its fields computed
    // and locked by our writer.
    const QString document = PFAGeneratorT::MakeOutputFileName(z.hoofdstukken.last(), z.dossierMap, d);
    ReportT &report = g->Report();
    report.SetOutputFile(document);
    if (z.vul)
        z.vul(*g);
    if (z.logo)
        g->InsertLogo(true);
    report.SaveDescription();
    try {
        report.Generate();
        report.Lock(document);
    } catch (const ETarvoError &e) {
        QFile::remove(document);
        throw ETarvoError(kNietGemaakt + e.message());
    }
    if (voortgang) {
        voortgang->StepMain();
        voortgang->SetCaption(kGereed);
    }
    return document;
}

} // namespace

QString PFAMaakZijdocument(HypotheekWizardControllerT *aWizard, HuidigeSituatieFieldT &aSituatie,
                           HypotheekBerekeningItemDataT *anItem, const PFAZijdocumentT &aDocument,
                           const PFADienstenT &aDiensten)
{
    const PFADienstenT d = PFAGeneratorT::MetProgrammaDiensten(aDiensten);
    // The work files live in the dossier's output folder; an id that would
    // name another folder leaves everything outside untouched.
    const QString map = PlatformPathsT::isPlainFileName(aDocument.dossierMap)
                            ? PFAGeneratorT::GetReportOutputFolder(d) + aDocument.dossierMap + QLatin1Char('/')
                            : QString();
    const auto opruimen = [&] {
        if (map.isEmpty())
            return;
        PFABewaarKopieen(map, {QStringLiteral("docvar.xml"), QStringLiteral("bookmark.txt")});
        PFAGeneratorT::DeleteWorkFiles(aDocument.dossierMap, d);
    };
    QString document;
    try {
        document = maak(aWizard, aSituatie, anItem, aDocument, d);
    } catch (...) {
        opruimen();
        throw;
    }
    opruimen();
    return document;
}

void PFABewaarKopieen(const QString &aMap, const QStringList &aNamen)
{
    if (aMap.isEmpty() || !QFileInfo(aMap).isDir())
        return;
    const QString kopieMap = PlatformPathsT::withDelimiter(aMap) + kKopieMap;
    if (!QDir().mkpath(kopieMap))
        return;
    QFile::setPermissions(kopieMap, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString &naam : aNamen) {
        const QString bron = PlatformPathsT::withDelimiter(aMap) + naam;
        if (!QFileInfo::exists(bron))
            continue;
        const QString doel = kopieMap + QLatin1Char('/') + naam;
        QFile::remove(doel);
        if (QFile::copy(bron, doel))
            QFile::setPermissions(doel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}
