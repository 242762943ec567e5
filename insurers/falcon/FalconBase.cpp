#include "insurers/falcon/FalconBase.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "insurers/falcon/FalconData.h"
#include "insurers/falcon/FalconOfferte.h"
#include "products/bridge/BestandUitwisseling.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenProgramma.h"
#include "products/bridge/Werkmap.h"
#include "products/productdb/BlackboxSettings.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

namespace {

const QString kLvnCalc = QStringLiteral("LvnCalc.exe");

// The cover methods, numbered 1..6 in this order.
constexpr DekkingRijT kFalconDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Gelijkblijvend, 110% u.w.", true, false, false, 2, 0, 1},
    {"Lineair dalend, 110% u.w.", true, true, false, 3, 1, 2},
    {"Annuitair dalend, 110% u.w.", true, true, true, 5, 2, 3},
    {"90% u.w.", false, false, false, 0, 4, 4},
    {"0% u.w.", false, false, false, 0, 4, 5},
};

// The covers a family offers, by number.
QList<int> falconDekkingNummers(const FalconRijT &aRij)
{
    switch (aRij.familie) {
    case FalconFamilieT::BalansPlan: return {1};
    case FalconFamilieT::BudgetPlan: return {2, 3, 4, 5};
    case FalconFamilieT::FuturePlan: return {2, 5, 6};
    case FalconFamilieT::NabestaandenPlan: return {2, 3, 4};
    default: return {2, 3, 4, 5, 6};
    }
}

QString falconLogRegel(FalconFamilieT aFamilie)
{
    switch (aFamilie) {
    case FalconFamilieT::LevensPlan: return QStringLiteral("ASR LevensPlan Hypotheek created");
    case FalconFamilieT::BalansPlan: return QStringLiteral("Falcon BalansPlan hypotheek created");
    case FalconFamilieT::BudgetPlan: return QStringLiteral("Falcon BudgetPlan Hypotheek created");
    case FalconFamilieT::FuturePlan: return QStringLiteral("Falcon FuturePlan Hypotheek created");
    case FalconFamilieT::FinancePlan: return QStringLiteral("Falcon FinancePlan Hypotheek created");
    case FalconFamilieT::NabestaandenPlan: return QStringLiteral("Falcon NabestaandenPlan created");
    default: return QString();
    }
}

FalconGrafiekenT falconGrafieken(const FalconRijT &aRij)
{
    switch (aRij.familie) {
    case FalconFamilieT::BalansPlan: return {QStringLiteral("BalansPlan"), {2, 3, 1, 5}};
    case FalconFamilieT::LevensPlan:
    case FalconFamilieT::HorizonPlan:
    case FalconFamilieT::LeefZekerPlan: return {QStringLiteral("Hypotheek"), {8, 10, 11}};
    case FalconFamilieT::NabestaandenPlan: return {QStringLiteral("RISICOPREFERREDLIFE"), {8, 11}};
    default: return {QStringLiteral("Hypotheek"), {2, 3, 1, 5}};
    }
}

// The first line of a report file; nothing when it is not there.
std::optional<QString> falconEersteRegel(const QString &aPad)
{
    QFile f(aPad);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString regel = Windows1252T::decode(f.readLine());
    while (regel.endsWith(QLatin1Char('\n')) || regel.endsWith(QLatin1Char('\r')))
        regel.chop(1);
    return regel;
}

// A number the program wrote: a point read as the decimal separator.
std::optional<double> falconGetal(QString aTekst)
{
    const QChar scheiding = ProgramFormatSettings().DecimalSeparator;
    aTekst.replace(QLatin1Char('.'), scheiding);
    double waarde = 0;
    if (!TryTextToFloatWith(aTekst, waarde, scheiding))
        return std::nullopt;
    return waarde;
}

int &falconTijdslimiet()
{
    static int theLimiet = RekenProgrammaT::kStandaardTijdslimietMs;
    return theLimiet;
}

} // namespace

void FalconbaseBBT::setTijdslimietMs(int aMs)
{
    falconTijdslimiet() = aMs;
}

int FalconbaseBBT::tijdslimietMs()
{
    return falconTijdslimiet();
}

FalconbaseBBT::FalconbaseBBT(ProductDb &aDb, const FalconRijT &aRij) : VerzekeringBlackboxT(aDb), fRij(aRij)
{
}

FalconbaseBBT::~FalconbaseBBT() = default;

VerzekeringModuleInfoT FalconbaseBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

QString FalconbaseBBT::FondsCodePrefix() const
{
    if (fRij.interlloydHybride || fRij.nhp)
        return QStringLiteral("I.");
    switch (fRij.familie) {
    case FalconFamilieT::LevensPlan:
    case FalconFamilieT::BalansPlan:
    case FalconFamilieT::NabestaandenPlan: return QStringLiteral("F.");
    default: return QStringLiteral("I.");
    }
}

QString FalconbaseBBT::OfferteSjabloon() const
{
    switch (fRij.familie) {
    case FalconFamilieT::LevensPlan: return QStringLiteral("ASR Levensplan.doc");
    case FalconFamilieT::NabestaandenPlan: return QStringLiteral("NabestaandenPlan.doc");
    case FalconFamilieT::HorizonPlan: return QStringLiteral("HorizonPlan.doc");
    case FalconFamilieT::LeefZekerPlan: return QStringLiteral("LeefZekerPlan.doc");
    case FalconFamilieT::BalansPlan:
        return fRij.interlloydHybride ? QStringLiteral("Interlloyd Hybride.doc") : QStringLiteral("Balansplan.doc");
    case FalconFamilieT::BudgetPlan: return QStringLiteral("All In One Budget plan.doc");
    case FalconFamilieT::FuturePlan: return QStringLiteral("VUD Futureplan.doc");
    case FalconFamilieT::FinancePlan: return QStringLiteral("Financeplan.doc");
    }
    return QStringLiteral("ASR.doc");
}

void FalconbaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    fProgrammaMap.clear();
    invoerDirect().invoerMaakOfferte = true;
    invoerDirect().invoerDossierMap.clear();
    fData = std::make_unique<TFalconData>(QStringLiteral("falcon.dat"));
    InfoT &i = info();
    i.infoRisicoDekkingen.clear();
    for (int n : falconDekkingNummers(fRij))
        i.infoRisicoDekkingen << QString::fromLatin1(kFalconDekkingen[n - 1].naam);
    i.toonDekkingsblok2 = !isFamilie(FalconFamilieT::BalansPlan);
    i.toonDekkingsblok1 = !fRij.interlloydHybride;
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoHoogTermijnen = {4, 5};
    i.infoBeroepsKlassen = {QStringLiteral("7"), QStringLiteral("9")};
    i.infoPremieDepotMogelijk = false;
    // The further capabilities: the insurer's program takes the return as
    // given, both persons, a guarantee where the member offers it.
    i.RendementKeuzeNietVrij = false;
    i.AantalMogelijkeVerzekerden = 2;
    i.infoGarantieKapitaal = fRij.plusGarantie;
    i.infoPartnerAlleenMogelijk = true;
    invoerDirect().invoerPremieSoort = fRij.nhp || isFamilie(FalconFamilieT::LeefZekerPlan) ? fRij.premieSoort : 0;
    const QString log = falconLogRegel(fRij.familie);
    if (!log.isEmpty())
        BlackboxLog(log);
}

void FalconbaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 9, 12, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> FalconbaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    std::unique_ptr<BlackBoxRisicoDekkingT> d = risicoDekking(kFalconDekkingen, aNaam);
    if (d)
        d->naam.clear(); // the insurer's covers carry no name of their own
    return d;
}

bool FalconbaseBBT::DekkingsMethodenGelijk(const QString &aNaam) const
{
    if (isFamilie(FalconFamilieT::NabestaandenPlan))
        return false;
    return VerzekeringBlackboxT::DekkingsMethodenGelijk(aNaam);
}

QString FalconbaseBBT::FondsCodeITP(const QString &aCode)
{
    static const QHash<QString, QString> theCodes{
        {"FO010", "BF01"}, {"FO011", "BG01"}, {"IN010", "XA01"}, {"FA010", "XA01"}, {"IN020", "XB01"},
        {"FA020", "XB01"}, {"FA030", "XC01"}, {"FA040", "XD01"}, {"FA050", "XE01"}, {"FA060", "XF01"},
        {"FA070", "XG01"}, {"FA080", "XH01"}, {"IN040", "XI01"}, {"FA090", "XI01"}, {"FA100", "XJ01"},
        {"IN030", "XK01"}, {"FA110", "XK01"}, {"IN050", "XL01"}, {"FA160", "XL01"}, {"FA120", "XM01"},
        {"IN060", "XN01"}, {"FA130", "XN01"}, {"IN070", "XO01"}, {"FA140", "XO01"}, {"IN080", "XP01"},
        {"FA150", "XP01"}, {"IN090", "PA01"}, {"FA170", "PA01"}, {"FO101", "AM01"}, {"FO100", "AR01"},
        {"FO110", "AT01"}, {"FO120", "AU01"}, {"FO130", "AV01"}, {"FO140", "AW01"}, {"FO150", "AX01"},
    };
    return theCodes.value(aCode);
}

// ---- The program -----------------------------------------------------------------------

bool FalconbaseBBT::LvnCalcBeschikbaar()
{
    if (fGereed)
        return true;
    const QString map = GetModuleMap();
    const QString programma = ZoekInMap(map, kLvnCalc);
    if (programma.isEmpty()) {
        foutmelding = NietBenaderdTekst(map + kLvnCalc, QStringLiteral("Falcon"));
        MeldLaadFout(foutmelding);
        return false;
    }
    fProgrammaMap = MapVan(programma);
    MaakBestandenSchrijfbaar();
    const QString instellingen = ZoekInMap(fProgrammaMap, QStringLiteral("IP\\Bin\\IPSettings.xml"));
    QFile f(instellingen);
    QDomDocument doc;
    if (instellingen.isEmpty() || !f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
        return false;
    f.close();
    // An element three levels below the root whose text is "tablepath":
    // its next sibling holds the folder of the program's tables.
    const QDomElement wortel = doc.documentElement();
    for (QDomElement a = wortel.firstChildElement(); !a.isNull(); a = a.nextSiblingElement())
        for (QDomElement b = a.firstChildElement(); !b.isNull(); b = b.nextSiblingElement())
            for (QDomElement c = b.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                if (!c.firstChildElement().isNull() || c.text() != QLatin1String("tablepath"))
                    continue;
                QDomElement waarde = c.nextSiblingElement();
                if (waarde.isNull())
                    continue;
                const QString tabellen = QDir::toNativeSeparators(fProgrammaMap + QStringLiteral("IP/Data"));
                // Settings that point there already (as an installed
                // program's do) stay untouched: its folder may be read-only.
                if (waarde.text() == tabellen) {
                    fGereed = true;
                    return true;
                }
                while (waarde.hasChildNodes())
                    waarde.removeChild(waarde.firstChild());
                waarde.appendChild(doc.createTextNode(tabellen));
                QFile uit(instellingen);
                if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    return false;
                uit.write(doc.toByteArray());
                fGereed = true;
                return true;
            }
    return false;
}

void FalconbaseBBT::MaakBestandenSchrijfbaar() const
{
    static const char *const theBestanden[] = {
        "LvnCalc.ini",           "IP\\logs\\ipXml.txt",        "IP\\logs\\auditlog.asc",
        "IP\\logs\\ExceptionsXML.xml", "IP\\ITP\\offerte_new.itp", "IP\\ITP\\offerte_old.itp",
        "IP\\ITP\\offerte.gen",      "IP\\ITP\\itp.cfg",         "IP\\Bin\\IPSettings.xml"};
    for (const char *naam : theBestanden) {
        const QString pad = ZoekInMap(fProgrammaMap, QString::fromLatin1(naam));
        if (!pad.isEmpty())
            QFile::setPermissions(pad, QFile::permissions(pad) | QFile::WriteOwner);
    }
}

QString FalconbaseBBT::OfferteMap() const
{
    QString map = EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolderDelimited();
    const QString dossier = invoer().invoerDossierMap.trimmed();
    if (!dossier.isEmpty() && PlatformPathsT::isPlainFileName(dossier))
        map += dossier + QLatin1Char('/');
    QDir().mkpath(map);
    return map;
}

QString FalconbaseBBT::GetOfferteBestand() const
{
    static const char *const theSjablonen[] = {
        "ASR Levensplan.doc", "NabestaandenPlan.doc", "HorizonPlan.doc", "LeefZekerPlan.doc",
        "Interlloyd Hybride.doc", "Balansplan.doc", "All In One Budget plan.doc", "VUD Futureplan.doc",
        "Financeplan.doc", "ASR.doc"};
    const QString map = OfferteMap();
    const QDir dir(map);
    for (const QString &bestand : dir.entryList({QStringLiteral("*.doc")}, QDir::Files)) {
        for (const char *sjabloon : theSjablonen)
            if (bestand.toUpper().contains(QString::fromLatin1(sjabloon).toUpper())) {
                QFile::remove(dir.filePath(bestand));
                break;
            }
    }
    const TDateTime nu = Now();
    QString naam = ProgramFormatT().datum(nu, QStringLiteral("yyyy-mm-dd")) + QStringLiteral("   ")
                   + QTimeFromDate(nu).toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("    ")
                   + OfferteSjabloon();
    naam.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
    return map + naam;
}

QString FalconbaseBBT::LeesRekenkernVersie() const
{
    const QString ini = ZoekInMap(fProgrammaMap, QStringLiteral("LvnCalc.ini"));
    if (ini.isEmpty())
        return QString();
    QSettings s(ini, QSettings::IniFormat);
    return s.value(QStringLiteral("CalculationEngine/version")).toString();
}

FalconbaseBBT::RapportenT FalconbaseBBT::LeesMeldingen(const QString &aWerkmap)
{
    RapportenT r;
    if (const auto fout = falconEersteRegel(aWerkmap + QStringLiteral("abort")))
        r.fout = fout->isEmpty() ? QStringLiteral("abort") : *fout;
    else if (const auto fout2 = falconEersteRegel(aWerkmap + QStringLiteral("error.txt")))
        r.fout = fout2->isEmpty() ? QStringLiteral("error.txt") : *fout2;
    else if (const auto waarschuwing = falconEersteRegel(aWerkmap + QStringLiteral("warning.uit")))
        r.waarschuwing = *waarschuwing;
    return r;
}

// ---- The calculation ---------------------------------------------------------------------

int FalconbaseBBT::berekenPremieenpremieWissel()
{
    return berekenPremie();
}

int FalconbaseBBT::berekenPremie()
{
    uitvoerDirect().uitvoerPremie = 0;
    // A member for one premium basis asked for the other.
    if (fRij.nhp && ((isBruto() && invoer().invoerPremieSoort == 1) || (isNetto() && invoer().invoerPremieSoort == 2))) {
        foutmelding.clear();
        return 1;
    }
    if (!fData)
        fData = std::make_unique<TFalconData>(QStringLiteral("falcon.dat"));
    fData->Leegmaken();
    if (!LvnCalcBeschikbaar()) {
        toonMelding(blackBoxNodigTekst(), moduleInfo().naam, MeldingSoortT::Fout);
        if (foutmelding.isEmpty())
            foutmelding = blackBoxNodigTekst();
        return 1;
    }
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot)
        return weiger(BezigTekst(familieNaam()));
    WerkmapT werkmap;
    if (!werkmap.geldig())
        return weiger(BestandUitwisselingT::werkmapFoutTekst());
    fData->setBestand(werkmap.pad(QStringLiteral("falcon.dat")));
    try {
        VulInvoer(*fData);
        fData->Schrijf();
    } catch (const FalconBestandFout &) {
        return 1;
    }
    if (!werkmap.bestaat(QStringLiteral("falcon.dat")))
        return 1;
    const RekenProgrammaT run = RekenProgrammaT(fProgrammaMap + QFileInfo(ZoekInMap(fProgrammaMap, kLvnCalc)).fileName(),
                                                {fData->bestand()})
                                    .inMap(werkmap.map())
                                    .metNaam(kLvnCalc)
                                    .metTijdslimiet(tijdslimietMs());
    const RekenProgrammaT::UitkomstT uitkomst = run.voerUit();
    setVersie(LeesRekenkernVersie());
    if (!uitkomst.melding.isEmpty())
        return weiger(uitkomst.melding);
    const RapportenT rapporten = LeesMeldingen(werkmap.map());
    if (!rapporten.fout.isEmpty())
        return weiger(rapporten.fout);
    return leesResultaten(werkmap, rapporten.waarschuwing);
}

int FalconbaseBBT::leesResultaten(WerkmapT &aWerkmap, const QString &aRapportWaarschuwing)
{
    try {
        fData->Lees();
    } catch (const FalconBestandFout &e) {
        return weiger(OnleesbaarAntwoordTekst(kLvnCalc, QString::fromStdString(e.what())));
    }
    const QString premieTekst = fData->waarde(258).trimmed();
    if (premieTekst.isEmpty())
        return weiger(onbekendRapportTekst());
    const std::optional<double> jaarpremie = falconGetal(premieTekst);
    const std::optional<double> kapitaal = falconGetal(fData->waarde(91).trimmed());
    bool termijnenOk = false;
    const int termijnen = fData->waarde(42).trimmed().toInt(&termijnenOk);
    if (!jaarpremie || !kapitaal || !termijnenOk || termijnen <= 0)
        return weiger(OnleesbaarAntwoordTekst(kLvnCalc, QStringLiteral("velden 258, 91 en 42")));
    UitvoerT &u = uitvoerDirect();
    u.uitvoerPremie = *jaarpremie / termijnen;
    u.uitvoerKapitaal = *kapitaal;
    u.uitvoerPremieWissel = invoer().invoerPremieWissel;
    u.uitvoerAanvangsStorting = invoer().invoerAanvangsStortingZonderInbreng;
    u.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    if (!aRapportWaarschuwing.isEmpty()) {
        const bool kewBand = aRapportWaarschuwing.contains(kewWaarschuwingTekst(), Qt::CaseInsensitive);
        if (!(invoer().invoerMetHypotheek1 && kewBand && u.uitvoerHoogLaagVerhouding < 10))
            toonMelding(aRapportWaarschuwing, moduleInfo().naam, MeldingSoortT::Waarschuwing);
    }
    try {
        leesJaarResultaten(aWerkmap.map(), *jaarpremie);
    } catch (const FalconBestandFout &e) {
        uitvoerJaarResultaten().clear();
        return weiger(OnleesbaarAntwoordTekst(kLvnCalc, QString::fromStdString(e.what())));
    }
    if (invoer().invoerMaakOfferte)
        maakOfferte(aWerkmap.map());
    return 0;
}

void FalconbaseBBT::leesJaarResultaten(const QString &aWerkmap, double aJaarpremie)
{
    const bool kosten = invoer().invoerKostenOverzicht;
    const TFalconWaardeOverzicht overzicht(aWerkmap, kosten);
    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    rijen.clear();
    for (int n = 1; n <= overzicht.Count(); ++n) {
        const TFalconWaardeOverzichtEntry &e = overzicht.getItem(n - 1);
        BlackBoxJaarResultaatT r;
        r.Jaar = n;
        r.KapitaalGemiddeld = e.waardeHR;
        r.KapitaalStandaard = e.waardeSTD;
        r.KapitaalKeuze = e.waardeEVR;
        r.KapitaalPessimistisch = e.waardePR;
        // Without the cost overview there is no policy premium to compare.
        r.ExtraPremie = kosten ? e.polispremieOpJaarbasis - aJaarpremie : 0;
        rijen.push_back(r);
    }
}

void FalconbaseBBT::maakOfferte(const QString &aWerkmap)
{
    ControleerITPRegistratie(fProgrammaMap);
    std::unique_ptr<FalconDocumentComponentenT> componenten;
    if (OntbrekendeDocumentComponent(fProgrammaMap).isEmpty())
        componenten = MaakFalconDocumentComponenten();
    if (!componenten || !componenten->maakObjecten()) {
        if (!fOfferteNietBeschikbaarGemeld)
            toonMelding(FalconOfferteNietBeschikbaarTekst(), moduleInfo().naam, MeldingSoortT::Informatie);
        fOfferteNietBeschikbaarGemeld = true;
        return;
    }
    const FalconGrafiekenT grafieken = falconGrafieken(fRij);
    componenten->kiesGrafieken(grafieken.soort, grafieken.grafieken);
    bool gelukt = componenten->converteer(aWerkmap);
    if (gelukt && !invoer().invoerDossierMap.trimmed().isEmpty()) {
        const bool nieuw = isFamilie(FalconFamilieT::LevensPlan) || isFamilie(FalconFamilieT::HorizonPlan)
                           || isFamilie(FalconFamilieT::NabestaandenPlan) || isFamilie(FalconFamilieT::LeefZekerPlan);
        const QString itp = fProgrammaMap + QStringLiteral("IP/ITP/");
        gelukt = componenten->maakDocument(itp + QStringLiteral("itp.cfg"),
                                           itp + (nieuw ? QStringLiteral("offerte_new.itp") : QStringLiteral("offerte_old.itp")),
                                           GetOfferteBestand(), aWerkmap + QStringLiteral("falconuitvoer.xml"),
                                           QStringLiteral("native"), QStringLiteral("MZW"));
    }
    if (!gelukt)
        toonMelding(FalconOfferteMisluktTekst(), moduleInfo().naam, MeldingSoortT::Waarschuwing);
}
