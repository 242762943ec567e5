#include "pages/reporting/DocumentGeneratie.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/MiscClasses.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Voortgang.h"
#include "reports/documents/HypotheekDocumentMatcher.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/DossierDocumenten.h"
#include "reports/framework/OpenXMLDocumentController.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/ReportGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QRegularExpression>

namespace documentgeneratie {

// The program's progress window of a run: a dialog with a cancel button.
class DialoogVoortgangT : public AfbreekbareVoortgangT, public VoortgangT
{
public:
    explicit DialoogVoortgangT(int aMax) : fDialoog(QString(), QStringLiteral("Afbreken"), 0, aMax)
    {
        fDialoog.setWindowModality(Qt::ApplicationModal);
        fDialoog.setMinimumDuration(0);
        fDialoog.setAutoClose(false);
        fDialoog.setAutoReset(false);
    }
    VoortgangT &Voortgang() override { return *this; }
    bool Afgebroken() const override { return fDialoog.wasCanceled(); }

    void SetCaption(const QString &aText) override { fDialoog.setWindowTitle(aText); }
    void SetTopTitle(const QString &aText) override
    {
        fTop = aText;
        toon();
    }
    void StartMain(int aMax) override
    {
        fDialoog.setMaximum(aMax);
        fDialoog.setValue(0);
    }
    void SetMainMax(int aMax) override { fDialoog.setMaximum(aMax); }
    void StepMain() override { fDialoog.setValue(fDialoog.value() + 1); }
    void StartDetail(int, const QString &aTitle) override { SetDetailTitle(aTitle); }
    void SetDetailMax(int) override {}
    void SetDetailTitle(const QString &aText) override
    {
        fDetail = aText;
        toon();
    }
    void StepDetail() override {}
    void ShowAndRepaint() override
    {
        fDialoog.show();
        toon();
    }

private:
    void toon()
    {
        fDialoog.setLabelText(fTop.isEmpty() ? fDetail : fTop + QLatin1Char('\n') + fDetail);
        QCoreApplication::processEvents();
    }
    QProgressDialog fDialoog;
    QString fTop;
    QString fDetail;
};

// Fills and saves one document through the advice-report generator.
bool genereerMetGenerator(const DocumentOpdrachtT &anOpdracht, QString &aReden, bool &aVeldenAfgebroken,
                          bool aVeldenBijwerken)
{
    const DocumentInfoT &document = *anOpdracht.document;
    ReportGeneratorT generator(anOpdracht.wizard, *anOpdracht.medium, document.Bestand, 1, *anOpdracht.situatie,
                               anOpdracht.item, anOpdracht.optie1, nullptr, anOpdracht.tussenpersoon, anOpdracht.hdnKop,
                               document.Naam, anOpdracht.optie2, false,
                               ProgrammaGeneratorDiensten(anOpdracht.wizard));
    generator.Progress = anOpdracht.voortgang;
    generator.PlaatjesMap = anOpdracht.plaatjesMap;
    if (!generator.Report().HasDocument() || !generator.Fill(anOpdracht.aowLeeftijd, -1, QString())) {
        aReden = RapportGeneratieTeksten::kVulFout;
        return false;
    }
    const QString pad = anOpdracht.pad(generator.PdfMode());
    if (anOpdracht.voortgang)
        anOpdracht.voortgang->SetDetailTitle(RapportGeneratieTeksten::kOpslaan);
    ReportT &rapport = generator.Report();
    rapport.SetOutputFile(pad);
    rapport.SaveDescription();
    if (generator.PdfMode())
        rapport.GeneratePdf();
    else
        rapport.Generate();
    if (!QFileInfo::exists(pad)) {
        aReden = QStringLiteral("het document is niet opgeslagen");
        return false;
    }
    if (!generator.PdfMode() && aVeldenBijwerken && !UpdateAndLockWordFields(pad))
        aVeldenAfgebroken = true;
    return true;
}

} // namespace documentgeneratie

QString GegenereerdeDocumentNaam(const QDateTime &aMoment, const QString &aBerekening, const QString &aNaam, bool aPdf)
{
    return DocumentBestandsnaam(aMoment, aBerekening, aNaam, aPdf ? QStringLiteral("pdf") : QStringLiteral("docx"));
}

QString NoemMetBerekening(const QString &aPad, const QString &aBerekening)
{
    static const QRegularExpression kStempel(
        QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d)\\s+(\\d\\d-\\d\\d-\\d\\d)\\s+(.+)\\.([^.]+)$"));
    const QFileInfo info(aPad);
    const QRegularExpressionMatch m = kStempel.match(info.fileName());
    if (!m.hasMatch())
        return aPad;
    const QDateTime moment = QDateTime::fromString(m.captured(1) + QLatin1Char(' ') + m.captured(2),
                                                   QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    if (!moment.isValid())
        return aPad;
    const QString naam = DocumentBestandsnaam(moment, aBerekening, m.captured(3), m.captured(4));
    if (naam == info.fileName())
        return aPad;
    const DossierDocumentenT map(info.absolutePath());
    const QString nieuw = map.pad(map.vrijeNaam(naam));
    return QFile::rename(aPad, nieuw) ? nieuw : aPad;
}

DocumentCatalogusT ProgrammaDocumentCatalogus()
{
    DocumentCatalogusT catalogus;
    catalogus.namen = [](const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT &aSituatie) {
        return HypotheekDocumentMatcherT::getInstance().getDocuments(anItem, aSituatie);
    };
    catalogus.bestand = [](const QString &aNaam) { return HypotheekDocumentMatcherT::getInstance().getFileName(aNaam); };
    catalogus.genereren = [](const QString &aNaam) {
        return HypotheekDocumentMatcherT::getInstance().isDocGenProcessed(aNaam);
    };
    catalogus.installeer = [](const QString &aMap, const QString &aBestand) { InstalleerSjabloon(aMap, aBestand); };
    return catalogus;
}

QString LeesDocumenten(const QStringList &someNamen, const QString &aSjabloonMap, const DocumentCatalogusT &aCatalogus,
                       std::vector<DocumentInfoT> &aLijst)
{
    aLijst.clear();
    for (const QString &naam : someNamen) {
        if (aCatalogus.installeer && !aCatalogus.bestand(naam).isEmpty())
            aCatalogus.installeer(aSjabloonMap, aCatalogus.bestand(naam));
        const QString pad = QDir(aSjabloonMap).filePath(aCatalogus.bestand(naam));
        const QFileInfo info(pad);
        if (aCatalogus.bestand(naam).isEmpty() || !info.isFile())
            return RapportGeneratieTeksten::kNietGevonden + pad;
        DocumentInfoT document;
        document.Naam = naam;
        document.Bestand = pad;
        document.Datum = info.lastModified();
        document.Genereren = aCatalogus.genereren(naam);
        aLijst.push_back(document);
    }
    return {};
}

DocumentenAanmakenDienstenT ProgrammaDocumentenAanmakenDiensten()
{
    DocumentenAanmakenDienstenT d;
    d.maakMedium = [](const QString &anId, const QString &aRoot) -> std::unique_ptr<ReportMediumT> {
        return std::make_unique<OpenXMLReportMediumT>(anId, aRoot);
    };
    d.maakVoortgang = [](bool, int aMax) -> std::unique_ptr<AfbreekbareVoortgangT> {
        return std::make_unique<documentgeneratie::DialoogVoortgangT>(aMax);
    };
    d.genereer = &documentgeneratie::genereerMetGenerator;
    d.verwijderWerkbestanden = [](const QString &aRoot, const QString &anId) {
        OpenXMLApplicationControllerT::DeleteWorkFiles(aRoot, anId);
    };
    d.nu = [] { return QDateTimeFromDate(Now()); };
    return d;
}

int DocumentenAanmakenT::Maak(const std::vector<DocumentInfoT> &someDocumenten,
                              const DocumentenAanmakenDienstenT &aDiensten, QStringList *aGemaakt) const
{
    using namespace RapportGeneratieTeksten;
    const QString map = DossierDocumentenMap(uitvoerRoot, hypotheekId);
    if (map.isEmpty())
        throw ETarvoError(kOngeldigeSleutel.arg(hypotheekId));
    const QString rootMetScheiding = QDir::fromNativeSeparators(uitvoerRoot).endsWith(QLatin1Char('/'))
                                         ? uitvoerRoot
                                         : uitvoerRoot + QLatin1Char('/');
    if (!QDir().mkpath(map))
        throw ETarvoError(kMapNiet.arg(rootMetScheiding + hypotheekId));
    // A run that makes nothing (nothing ticked, no medium, every fill
    // failed) leaves no empty dossier folder behind in the output folder;
    // rmdir removes only an empty one, so documents made earlier stay.
    struct LegeMapOpruimenT
    {
        const QString &map;
        ~LegeMapOpruimenT() { QDir().rmdir(map); }
    } legeMapOpruimen{map};

    int n = 0;
    for (const DocumentInfoT &d : someDocumenten)
        n += d.Gekozen ? 1 : 0;
    if (someDocumenten.empty() || n == 0)
        return 0;

    std::unique_ptr<ReportMediumT> medium = aDiensten.maakMedium(hypotheekId, uitvoerRoot);
    if (!medium || !medium->Available()) {
        if (aDiensten.fout)
            aDiensten.fout(kGeenWord);
        return 0;
    }

    // The pictures' work folder of each document goes when the run ends,
    // made or failed: the dossier's folder keeps only its documents.
    const QString werkmap = map + QStringLiteral("/pfa_temp");
    struct WerkmapOpruimenT
    {
        const QString &map;
        ~WerkmapOpruimenT() { QDir(map).removeRecursively(); }
    } werkmapOpruimen{werkmap};

    std::unique_ptr<AfbreekbareVoortgangT> voortgang;
    bool veldenAfgebroken = false;
    int gemaakt = 0;
    int i = 0;
    for (const DocumentInfoT &document : someDocumenten) {
        aDiensten.verwijderWerkbestanden(uitvoerRoot, hypotheekId);
        if (!document.Gekozen)
            continue;
        ++i;
        if (!voortgang) {
            voortgang = aDiensten.maakVoortgang(n > 1, n);
            voortgang->Voortgang().StartMain(n);
            voortgang->Voortgang().ShowAndRepaint();
            voortgang->Voortgang().SetDetailTitle(kInitialiseren);
        }
        VoortgangT &v = voortgang->Voortgang();
        if (n > 1)
            v.SetTopTitle(QStringLiteral("Bezig met document %1 van %2").arg(i).arg(n));
        v.SetDetailTitle(QFileInfo(document.Bestand).completeBaseName());
        if (!QDir().mkpath(werkmap))
            throw ETarvoError(kMapNiet.arg(rootMetScheiding + hypotheekId + QStringLiteral("\\pfa_temp")));

        if (!document.Genereren) {
            const QString doel = QDir(map).filePath(QFileInfo(document.Bestand).fileName());
            QFile::remove(doel);
            if (QFile::copy(document.Bestand, doel)) {
                ++gemaakt;
                if (aGemaakt)
                    *aGemaakt << doel;
            }
            else if (aDiensten.fout)
                aDiensten.fout(kFout + document.Naam + QStringLiteral(": het sjabloon kon niet worden gekopieerd"));
            continue;
        }

        v.StepMain();
        if (voortgang->Afgebroken()) {
            v.SetDetailTitle(kAfgebroken);
            break;
        }

        DocumentOpdrachtT opdracht = basis;
        opdracht.document = &document;
        opdracht.medium = medium.get();
        opdracht.voortgang = &v;
        opdracht.map = map;
        opdracht.plaatjesMap = werkmap + QLatin1Char('/');
        const QDateTime moment = aDiensten.nu();
        QString pad;
        opdracht.pad = [&](bool aPdf) {
            // Two documents of the same name made within one second keep
            // both: the later one gets a counter, never overwriting.
            const DossierDocumentenT documenten(map);
            pad = QDir(map).filePath(
                documenten.vrijeNaam(GegenereerdeDocumentNaam(moment, berekeningNaam, document.Naam, aPdf)));
            return pad;
        };
        QString reden;
        if (aDiensten.genereer(opdracht, reden, veldenAfgebroken, !veldenAfgebroken)) {
            ++gemaakt;
            if (aGemaakt && !pad.isEmpty())
                *aGemaakt << pad;
        } else if (aDiensten.fout)
            aDiensten.fout(kFout + document.Naam + QStringLiteral(": ") + reden);
    }
    aDiensten.verwijderWerkbestanden(uitvoerRoot, hypotheekId);
    medium.reset();
    voortgang.reset();
    if (veldenAfgebroken && aDiensten.mededeling)
        aDiensten.mededeling(kVeldenAfgebroken, kMededeling);
    return gemaakt;
}
