#include "modules/nonlife/documents/SchadeOverzichtReportGenerator.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Voortgang.h"
#include "model/ModelDossierSchade.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "modules/nonlife/documents/SchadeDocumentRegels.h"
#include "reports/framework/DossierDocumenten.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/variables/DocVarMarkers.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFileInfo>

using namespace SchadeDocumentTeksten;

namespace {

const QString kSchadeBasis = QStringLiteral("DocVarSchadeBasis");

SchadeGeneratorDienstenT metProgramma(SchadeGeneratorDienstenT d)
{
    if (!d.layoutSpecialMap)
        d.layoutSpecialMap = [] { return EnvironmentInstellingenObjectT::getInstance().getLayoutSpecialFolder(); };
    if (!d.kantoor)
        d.kantoor = []() -> KantoorDataT * {
            KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
            return db ? db->getKantoor() : nullptr;
        };
    if (!d.melding)
        d.melding = [](const QString &aTekst) { ShowMelding(aTekst); };
    return d;
}

// The three parts joined with one blank each, empty parts included.
QString samen(const QString &a, const QString &b, const QString &c)
{
    return a + QLatin1Char(' ') + b + QLatin1Char(' ') + c;
}

} // namespace

SchadeOverzichtReportGeneratorT::SchadeOverzichtReportGeneratorT(const QString &aTussenpersoon,
                                                                 UitvoerCacheT *aCache, SchadeDataT &aSchade,
                                                                 const QString &aTemplate, ReportMediumT &aMedium,
                                                                 SchadeGeneratorDienstenT aDiensten)
    : BaseReportGeneratorT(aMedium, aTemplate,
                           [map = metProgramma(aDiensten).layoutSpecialMap] {
                               return BaseReportGeneratorT::KantoorLogo(map());
                           }),
      fTussenpersoon(aTussenpersoon), fCache(aCache), fSchade(aSchade),
      fDocumentNaam(QFileInfo(aTemplate).completeBaseName()), fDiensten(metProgramma(std::move(aDiensten)))
{
}

SchadeOverzichtReportGeneratorT::~SchadeOverzichtReportGeneratorT() = default;

bool SchadeOverzichtReportGeneratorT::Generate()
{
    if (!Report().HasDocument())
        return false;
    Report().DocumentName = fDocumentNaam;
    // The templates show the yes/no variables as the answer itself.
    Report().BooleansAlsJaNee = true;
    if (!fCache) {
        fEigenCache = std::make_unique<UitvoerCacheT>();
        fCache = fEigenCache.get();
    }
    if (!FillDocVars())
        return false;
    InsertLogo();
    Report().UpdateFields();
    return true;
}

bool SchadeOverzichtReportGeneratorT::FillDocVars()
{
    DocVarT &docVar = fCache->DocVar();
    docVar.Attach(&Report(), nullptr);
    if (Report().Contains(kSchadeBasis))
        FillSchadeBasis();
    if (Report().Contains(QString::fromLatin1(docvar_marker::kGoudsePrive)))
        FillGoudsePrive();
    if (Report().Contains(QString::fromLatin1(docvar_marker::kSchadeUnigarant)))
        FillSchadeUnigarant();
    QString reden;
    if (!docVar.FillForTemplate(reden)) {
        fDiensten.melding(kValidatieFout + fDocumentNaam + QLatin1Char('\r') + reden + kNietGemaakt);
        return false;
    }
    return true;
}

void SchadeOverzichtReportGeneratorT::FillSchadeBasis()
{
    DocVarPersoonT &p = *fCache->DocVar().PreparePersoonClient();
    const PersoonsGegevensFieldT &c = fSchade.Algemeen.getClientGegevens();
    p.Voorletters = c.Voornaam.getValue();
    p.Achternaam = c.Achternaam.getValue();
    p.Naam = samen(c.Voornaam.getValue(), c.Voorvoegsel.getValue(), c.Achternaam.getValue());
    p.Adres = samen(c.Straat.getValue(), c.Huisnummer.getValue(), c.Huisnummertoevoeging.getValue());
    p.Postcode = c.Postcode.getValue();
    p.Woonplaats = c.Plaats.getValue();
    p.d_Geboortedatum = SchadeDocumentDatum(c.GeboorteDatum);
    p.Geslachtman = !c.Geslacht.isNull() && c.Geslacht.getValue() == 0;
    p.Absent = false;
    p.Filled = true;
}

void SchadeOverzichtReportGeneratorT::InsertLogo()
{
    // Forced: without a logo file the placeholder of "LogoMain" (and of the
    // page header's) goes, so no marker text stays in the document.
    if (Report().Contains(kLogoMain))
        BaseReportGeneratorT::InsertLogo(true);
}

QString SchadeDocumentNaam(const QDateTime &aMoment, const QString &aNaam)
{
    QString naam = aMoment.toString(QStringLiteral("yyyy-MM-dd'   'HH-mm-ss'    '")) + aNaam + QStringLiteral(".docx");
    naam.replace(QLatin1Char(':'), QLatin1Char('-'));
    naam.replace(QLatin1Char('/'), QLatin1Char('-'));
    return naam;
}

void MaakSchadeDocument(const QString &aSjabloon, const QString &aUitvoerNaam, QString &aPad, SchadeDataT &aSchade,
                        MaakSchadeDocumentDienstenT aDiensten)
{
    aPad.clear();
    EnvironmentInstellingenObjectT &omgeving = EnvironmentInstellingenObjectT::getInstance();
    if (!aDiensten.sjabloonMap)
        aDiensten.sjabloonMap = [&omgeving] { return omgeving.getRapportTemplateFolder(); };
    if (!aDiensten.dataMap)
        aDiensten.dataMap = [&omgeving] { return omgeving.getDataMap(); };
    if (!aDiensten.maakMedium)
        aDiensten.maakMedium = [] { return std::make_unique<ReportMediumT>(QString()); };
    if (!aDiensten.nu)
        aDiensten.nu = [] { return QDateTimeFromDate(Now()); };
    if (!aDiensten.mededeling)
        aDiensten.mededeling = [](const QString &aTekst, const QString &aTitel) {
            MessageBoxEx(aTekst, aTitel, MB_OK);
        };

    BezigT bezig;
    std::unique_ptr<ReportMediumT> medium = aDiensten.maakMedium();
    if (!medium || !medium->Available()) {
        aDiensten.mededeling(kGeenWord, kMededeling);
        return;
    }
    try {
        const QString sjabloon = QDir(aDiensten.sjabloonMap()).filePath(aSjabloon + QStringLiteral(".dotx"));
        SchadeOverzichtReportGeneratorT generator(QString(), nullptr, aSchade, sjabloon, *medium,
                                                  aDiensten.generator);
        if (generator.Generate()) {
            const QString naam = aUitvoerNaam.isEmpty() ? SchadeDocumentNaam(aDiensten.nu(), aSjabloon)
                                                        : aUitvoerNaam + QStringLiteral(".docx");
            const QString map =
                QDir::cleanPath(QDir(aDiensten.dataMap()).filePath(QStringLiteral("../UnigarantSchade")));
            if (!QDir().mkpath(map))
                throw ETarvoError(kMapNiet.arg(QDir::toNativeSeparators(map + QLatin1Char('/'))));
            // A second document of the same name in the same second keeps
            // the first: the later one gets a counter.
            const QString pad = QDir(map).filePath(DossierDocumentenT(map).vrijeNaam(naam));
            generator.Report().SetOutputFile(pad);
            if (QFileInfo(pad).isFile())
                aPad = pad;
        }
    } catch (const std::exception &anError) {
        aDiensten.mededeling(kFout + QString::fromUtf8(anError.what()), kMededeling);
    }
    medium->Quit();
}
