#include "analysis/incomeprotection/WoonlastenAovHandler.h"

#include "analysis/incomeprotection/AOVRekenkern.h"
#include "analysis/incomeprotection/CallasWoonRekenkern.h"
#include "analysis/incomeprotection/ProvisieCode.h"
#include "analysis/incomeprotection/WaerdevolRekenkern.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/catalogue/InsuranceEnums.h"
#include "core/platform/Log.h"

#include <QStringList>

#include <exception>

namespace {

const QString kWoonlastenLogBron = QStringLiteral("WoonlastenAOVHandlerT");
const QString kWoonlastenZelfstandige = QStringLiteral("Zelfstandige");
constexpr double kWoonlastenMaximumJaar = 30000.0;

// The texts of the engine codes both makers share; each engine names the
// codes whose text is its own.
const std::map<int, const char *> &woonlastenCodeTeksten()
{
    static const std::map<int, const char *> teksten = {
        {9, "Verzekerde te jong."},
        {10, "Verzekerde te oud."},
        {11, "Eindleeftijd niet toegestaan."},
        {12, "Maandbedrag AO te laag."},
        {13, "Maandbedrag AO te hoog."},
        {14, "Maandbedrag WW te laag."},
        {15, "Maandbedrag WW te hoog."},
        {16, "Looptijd te kort."},
        {17, "Looptijd te lang."},
        {18, "Looptijd koopsom te kort"},
        {20, "Looptijd verzekering moet langer zijn dan looptijd koopsom"},
        {21, "verzekerde bedrag WW mag niet groter zijn dan AO"},
    };
    return teksten;
}

const WoonlastenAOVHandlerT::EngineT &waerdevolEngine()
{
    static const WoonlastenAOVHandlerT::EngineT engine{
        WAERDEVOL_MAP,
        WAERDEVOL_BESTAND,
        WAERDEVOL_INGANG,
        WAERDEVOL_VERSIE_INGANG,
        150.0,
        "Het verzekerd bedrag mag niet kleiner zijn dan € 150,- per maand (€ 1.800,- per jaar)",
        true,
        {{19, "dekking 15%-35% en/of WW niet mogelijk bij Zelfstandige."},
         {22, "provisie niet ingevuld"},
         {23, "Ingevoerde provisie te hoog"}},
    };
    return engine;
}

const WoonlastenAOVHandlerT::EngineT &callasEngine()
{
    static const WoonlastenAOVHandlerT::EngineT engine{
        CALLAS_WOON_MAP,
        CALLAS_WOON_BESTAND,
        CALLAS_WOON_INGANG,
        CALLAS_WOON_VERSIE_INGANG,
        125.0,
        "Het verzekerd bedrag mag niet kleiner zijn dan € 125,- per maand (€ 1.500,- per jaar)",
        false,
        {{19, "WW niet mogelijk."},
         {22, "provisie(s) niet ingevuld"},
         {23, "Ingevoerde doorlopende commisie te hoog"},
         {24, "Ingevoerde afsluitcommisie te hoog"}},
    };
    return engine;
}

// A commission percentage with two decimals and a decimal comma.
QString woonlastenCommissie(double aWaarde)
{
    return QString::number(aWaarde, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// ---- the shared design -----------------------------------------------------------------

WoonlastenAOVHandlerT::WoonlastenAOVHandlerT(int aProduct, const EngineT &anEngine)
    : AOVHandlerT(aProduct), fSoort(anEngine)
{
    PremieTermijnOpties = 0b11;
    DekkingOpties = 0b11;
    Beroepen = QStringList{QStringLiteral("Loondienst")};
    ContractduurOpties = ((1u << 30) - 1u) & ~((1u << 4) - 1u); // 5 to 30 years
    MinLooptijd = 5;
    MaxLooptijd = 30;
    MinLeeftijd = 18;
    MaxLeeftijd = 59;
    MinVerzekerdBedrag = anEngine.minimumMaand;
    MaxVerzekerdBedrag = 2500.0;
    UitkeringNaContracteinde = false;
}

WoonlastenAOVHandlerT::~WoonlastenAOVHandlerT() = default;

QString WoonlastenAOVHandlerT::OnbruikbaarTekst()
{
    return AOVRekenkernOnbruikbaarTekst();
}

QString WoonlastenAOVHandlerT::Controleer() const
{
    QStringList meldingen;
    const int leeftijd = WholeYearsBetween(Ingangsdatum, Geboortedatum);
    const int contractJaren = ContractduurIndex + 1;
    if (leeftijd < 18)
        meldingen << QStringLiteral("De persoon moet op ingangsdatum minimaal 18 jaar zijn.");
    if (leeftijd >= 60)
        meldingen << QStringLiteral("De persoon mag op ingangsdatum maximaal 59 jaar zijn.");
    if (WholeYearsBetween(AddMonths(contractJaren * 12, Ingangsdatum), Geboortedatum) > 65)
        meldingen << QStringLiteral(
            "De maximale einddatum van de verzekering is de dag dat de verzekerde 65 wordt.");
    if (contractJaren > 30)
        meldingen << QStringLiteral("De looptijd van de verzekering is maximaal 30 jaar.");
    if (VerzekerdBedragAO < fSoort.minimumMaand * 12.0)
        meldingen << QString::fromUtf8(fSoort.minimumTekst);
    if (VerzekerdBedragAO > kWoonlastenMaximumJaar)
        meldingen << QStringLiteral(
            "Het verzekerd bedrag mag niet groter zijn dan € 2.500,- per maand. (€ 30.000,- per jaar)");
    return meldingen.join(QLatin1Char('\r'));
}

QString WoonlastenAOVHandlerT::ontbrekendTekst(const QString &) const
{
    return OnbruikbaarTekst();
}

bool WoonlastenAOVHandlerT::LaadEngine()
{
    if (EngineGeladen)
        return true;
    QString gezocht;
    if (!LaadAOVRekenkern(fEngine, QString::fromLatin1(fSoort.map), QString::fromLatin1(fSoort.bestand),
                          {fSoort.ingang, fSoort.versieIngang}, kWoonlastenLogBron, &gezocht)) {
        // A file that was found but could not be used, or no file at all.
        fLaadFout = fEngine.geprobeerd() ? OnbruikbaarTekst() : ontbrekendTekst(gezocht);
        return false;
    }
    EngineGeladen = true;
    fLaadFout.clear();
    try {
        std::int32_t versie = 0;
        fEngine.functie<std::int32_t (*)(std::int32_t *)>(fSoort.versieIngang)(&versie);
    } catch (...) {
        EngineGeladen = false;
        fLaadFout = OnbruikbaarTekst();
        TDebug::Log(fLaadFout + QStringLiteral(" ") + fEngine.pad(), kWoonlastenLogBron);
    }
    return EngineGeladen;
}

WoonlastenArgumentenT WoonlastenAOVHandlerT::Argumenten(int aModus) const
{
    WoonlastenArgumentenT a;
    a.bedragAO = VerzekerdBedragAO / 12.0;
    a.bedragWW = VerzekerdBedragWW > 0.0 ? VerzekerdBedragWW / 12.0 : a.bedragAO;
    quint16 jaar = 0, maand = 0, dag = 0, geboorteJaar = 0, geboorteMaand = 0;
    DecodeDateParts(Ingangsdatum, jaar, maand, dag);
    DecodeDateParts(Geboortedatum, geboorteJaar, geboorteMaand, dag);
    a.leeftijdMaanden = (int(jaar) - int(geboorteJaar)) * 12 + int(maand) - int(geboorteMaand);
    a.contractMaanden = (ContractduurIndex + 1) * 12;
    a.koopsomMaanden = aModus == modusCombinatie ? CombinatieKoopsomDuur : 0;
    a.korting = 30.0 - getKortingsPercentage(Korting);
    a.dekking = Dekking != 0 ? 1 : 2;
    a.eigenRisico = eigenRisicoCode(EigenRisicoDuur);
    a.volledig = VolledigeUitkering ? 2 : 1;
    a.dekking15_35 = AOdekking15_35 ? 1 : 2;
    a.claim = claimCode(Claimbeoordeling);
    a.dienstverband = !Beroepen.isEmpty() && Beroepen.first() == kWoonlastenZelfstandige ? 1 : 2;
    a.modus = aModus;
    return a;
}

QString WoonlastenAOVHandlerT::FoutTekst(int aCode) const
{
    if (const auto eigen = fSoort.eigenCodes.find(aCode); eigen != fSoort.eigenCodes.end())
        return QString::fromUtf8(eigen->second);
    const auto &gedeeld = woonlastenCodeTeksten();
    if (const auto tekst = gedeeld.find(aCode); tekst != gedeeld.end())
        return QString::fromUtf8(tekst->second);
    return QStringLiteral("Onbekende fout (%1) opgetreden.").arg(aCode);
}

QString WoonlastenAOVHandlerT::codeMelding(int, const WoonlastenUitkomstT &anUitkomst) const
{
    return FoutTekst(anUitkomst.code);
}

bool WoonlastenAOVHandlerT::bereken(int aModus, WoonlastenUitkomstT &anUitkomst, QString &aFout)
{
    anUitkomst = WoonlastenUitkomstT{};
    aFout = Controleer();
    if (!aFout.isEmpty())
        return false;
    if (!LaadEngine()) {
        aFout = fLaadFout;
        return false;
    }
    WoonlastenUitkomstT uitkomst;
    try {
        roepAan(Argumenten(aModus), uitkomst);
    } catch (const std::exception &e) {
        aFout = OnbruikbaarTekst();
        TDebug::Log(aFout + QLatin1Char(' ') + QString::fromLocal8Bit(e.what()), kWoonlastenLogBron);
        return false;
    } catch (...) {
        aFout = OnbruikbaarTekst();
        TDebug::Log(aFout, kWoonlastenLogBron);
        return false;
    }
    if (uitkomst.code != 0) {
        aFout = codeMelding(aModus, uitkomst);
        return false;
    }
    anUitkomst = uitkomst;
    return true;
}

void WoonlastenAOVHandlerT::BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                                          QString &aFout)
{
    WoonlastenUitkomstT u;
    bereken(modusPremie, u, aFout);
    aPremieAO = u.premieAO;
    aPremieWW = u.premieWW;
    aPremieDerde = 0.0;
}

void WoonlastenAOVHandlerT::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW,
                                           double &aKoopsomDerde, QString &aFout)
{
    WoonlastenUitkomstT u;
    bereken(modusKoopsom, u, aFout);
    aKoopsomAO = RoundHalfEven(u.koopsomAO);
    aKoopsomWW = RoundHalfEven(u.koopsomWW);
    aKoopsomDerde = 0.0;
}

void WoonlastenAOVHandlerT::BerekenKoopsomEnPremie(double &aKoopsomAO, double &aKoopsomWW,
                                                   double &aKoopsomDerde, double &aPremieAO,
                                                   double &aPremieWW, double &aPremieDerde,
                                                   QString &aFout)
{
    WoonlastenUitkomstT u;
    bereken(modusCombinatie, u, aFout);
    aKoopsomAO = RoundHalfEven(u.koopsomAO);
    aKoopsomWW = RoundHalfEven(u.koopsomWW);
    aKoopsomDerde = 0.0;
    aPremieAO = u.premieAO;
    aPremieWW = u.premieWW;
    aPremieDerde = 0.0;
}

double WoonlastenAOVHandlerT::GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                                             TDateTime anUitkeringStart) const
{
    const double volledig = bedragVoor(aPersoon, VerzekerdBedragAO);
    double bedrag = volledig;
    if (!VolledigeUitkering && anAOPercentage < 80.0) {
        const double aandeel = anAOPercentage >= 65.0   ? 0.75
                               : anAOPercentage >= 55.0 ? 0.60
                               : anAOPercentage >= 45.0 ? 0.50
                                                        : 0.40;
        bedrag = volledig * aandeel;
    }
    TDateTime einde = 0.0;
    if (anAOPercentage >= 35.0) {
        einde = AddMonths(UitkeringsduurAO, anUitkeringStart);
    } else if (fSoort.uitkering15_35 && anAOPercentage >= 15.0 && AOdekking15_35) {
        bedrag = volledig * 0.5;
        einde = AddMonths(12, anUitkeringStart);
    } else {
        return 0.0;
    }
    einde = std::min(einde, AddMonths((ContractduurIndex + 1) * 12, Ingangsdatum));
    // The 65th birthday of the person asked (the partner's own when both
    // are insured).
    if (aDatum >= einde || aDatum >= AddMonths(780, geboortedatumVan(aPersoon)))
        return 0.0;
    return bedrag / 12.0;
}

// ---- Waerdevol --------------------------------------------------------------------------

WAERDEVOLAOVHandlerT::WAERDEVOLAOVHandlerT() : WoonlastenAOVHandlerT(12, waerdevolEngine())
{
    EigenRisicoDuren = QStringList{QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("24")};
}

int WAERDEVOLAOVHandlerT::eigenRisicoCode(int aMaanden) const
{
    return aMaanden == 3 ? 1 : aMaanden == 12 ? 2 : 3;
}

int WAERDEVOLAOVHandlerT::claimCode(int aClaimbeoordeling) const
{
    return aClaimbeoordeling == 2 ? 2 : 1;
}

void WAERDEVOLAOVHandlerT::roepAan(const WoonlastenArgumentenT &a, WoonlastenUitkomstT &u)
{
    double uit14 = 0.0, uit15 = 0.0;
    std::int32_t code = 0;
    fEngine.functie<WaerdevolWLPrKpsF>(WAERDEVOL_INGANG)(
        a.bedragAO, a.bedragWW, a.leeftijdMaanden, a.contractMaanden, a.koopsomMaanden, a.korting,
        a.dekking, a.eigenRisico, a.volledig, a.dekking15_35, a.claim, a.dienstverband, a.modus,
        &uit14, &uit15, &u.premieAO, &u.koopsomAO, &u.premieWW, &u.koopsomWW, &code);
    u.code = code;
}

// ---- Callas -----------------------------------------------------------------------------

CallasAOVHandlerT::CallasAOVHandlerT(int aProduct) : WoonlastenAOVHandlerT(aProduct, callasEngine())
{
    EigenRisicoDuren = QStringList{QStringLiteral("12"), QStringLiteral("24")};
}

QString CallasAOVHandlerT::GetProductNaam() const
{
    return AOVProductEnumerationT::getInstance().displayNameForValue(23);
}

int CallasAOVHandlerT::eigenRisicoCode(int aMaanden) const
{
    return aMaanden == 24 ? 2 : 1;
}

int CallasAOVHandlerT::claimCode(int aClaimbeoordeling) const
{
    // 0 suitable work, 1 usual work, 2 own occupation.
    return aClaimbeoordeling == 2 ? 2 : aClaimbeoordeling == 1 ? 3 : 1;
}

void CallasAOVHandlerT::roepAan(const WoonlastenArgumentenT &a, WoonlastenUitkomstT &u)
{
    double doorlopend[CALLAS_WOON_COMMISSIE_WAARDEN] = {};
    double afsluit[CALLAS_WOON_COMMISSIE_WAARDEN] = {};
    std::int32_t code = 0;
    fEngine.functie<CallasWoonWLPrKpsF>(CALLAS_WOON_INGANG)(
        a.bedragAO, a.bedragWW, a.leeftijdMaanden, a.contractMaanden, a.koopsomMaanden, a.dekking,
        a.eigenRisico, a.volledig, a.claim, a.modus, doorlopend, afsluit, &u.koopsomAO, &u.premieAO,
        &u.koopsomWW, &u.premieWW, &code);
    u.maxDoorlopend = doorlopend[1];
    u.maxAfsluit = afsluit[1];
    u.code = code;
}

QString CallasAOVHandlerT::codeMelding(int aModus, const WoonlastenUitkomstT &u) const
{
    if (u.code < 25 || u.code > 27)
        return WoonlastenAOVHandlerT::codeMelding(aModus, u);
    QString melding = QStringLiteral("LET OP:  vergoeding aangepast naar maximaal mogelijke waarde. ");
    if (aModus == modusCombinatie)
        return melding + QStringLiteral("Afsluitcommisie maximaal ") + woonlastenCommissie(u.maxAfsluit);
    if (aModus == modusKoopsom && u.maxAfsluit > 0.0)
        melding += QStringLiteral("Afsluitcommisie maximaal ") + woonlastenCommissie(u.maxAfsluit);
    if (aModus == modusPremie && u.maxDoorlopend > 0.0)
        melding += QStringLiteral("Doorlopende commisie maximaal ") + woonlastenCommissie(u.maxDoorlopend);
    return melding;
}

QString CallasAOVHandlerT::ontbrekendTekst(const QString &aPad) const
{
    return QStringLiteral("Callas rekenkern kan niet worden gevonden. \r") + aPad + QLatin1Char('\r') +
           OnbruikbaarTekst();
}

QString CallasAOVHandlerT::ProvisieNaarCode(double anAfsluit, double aDoorlopend)
{
    return ProvisieCode::maak(QStringLiteral("callas "), anAfsluit, aDoorlopend);
}

void CallasAOVHandlerT::ProvisieUitCode(const QString &aCode, double &anAfsluit, double &aDoorlopend)
{
    ProvisieCode::lees(QStringLiteral("callas "), aCode, anAfsluit, aDoorlopend);
}
