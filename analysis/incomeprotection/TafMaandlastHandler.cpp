#include "analysis/incomeprotection/TafMaandlastHandler.h"

#include "analysis/incomeprotection/AOVRekenkern.h"
#include "analysis/incomeprotection/TafMaandlastRekenkern.h"
#include "core/base/Dates.h"
#include "core/platform/Log.h"

#include <QStringList>

#include <cstdint>
#include <exception>

namespace {

const QString kTafMaandlastLogBron = QStringLiteral("TAFMaandlastHandlerT");

// The texts of the engine codes both engines share; each names the codes
// whose text is its own.
const std::map<int, const char *> &tafMaandlastCodeTeksten()
{
    static const std::map<int, const char *> teksten = {
        {0, "berekening gelukt"},
        {-1, "betaling, uitkeringsgrens of duur onjuist"},
        {-2, "leeftijd bij ingangsdatum minimaal 18, maximaal 60"},
        {-3, "leeftijd + looptijd mag maximaal 67 zijn"},
        {-4, "looptijd minimaal 5, maximaal 49"},
        {-6, "verzekerd bedrag moet minimaal 150, maximaal 3000 zijn"},
        {-8, "geboortedatum is geen geldige datum"},
        {-9, "ingangsdatum is geen geldige datum"},
        {-10, "einddatum is geen geldige datum"},
    };
    return teksten;
}

const TAFMaandlastHandlerT::EngineT &tafQLEngine()
{
    static const TAFMaandlastHandlerT::EngineT engine{
        TAF_ML_QL_BESTAND,
        TAF_ML_QL_INGANG,
        {{-7, "bij een looptijd van 5 jaar kan er niet voor uitkeringsduur einde looptijd worden gekozen"},
         {-11, "wachtijd moet minimaal 1, maximaal 3 zijn"},
         {-12, "claim moet minimaal 1, maximaal 3 zijn"},
         {-13, "bij uitkeringsgrens 2 (35% of meer), moet uitkeringshoogte 1 of 2 zijn"},
         {-14, "uitkeringsgrens moet altijd 2 zijn"}},
    };
    return engine;
}

const TAFMaandlastHandlerT::EngineT &tafCLEngine()
{
    static const TAFMaandlastHandlerT::EngineT engine{
        TAF_ML_CL_BESTAND,
        TAF_ML_CL_INGANG,
        {{-11, "wachttijd moet 1, 2 of 3 zijn"},
         {-12, "claim moet minimaal 1, 2 of 3 zijn"},
         {-13, "ww dekking moet 0 of 1 zijn"},
         {-14, "bij ww dekking = 1, moet ww duur 1 of 2 zijn"}},
    };
    return engine;
}

struct TafDatumT
{
    int dag;
    int maand;
    int jaar;
};

TafDatumT tafDatum(TDateTime aDatum)
{
    quint16 jaar = 0, maand = 0, dag = 0;
    DecodeDateParts(aDatum, jaar, maand, dag);
    return {dag, maand, jaar};
}

} // namespace

TAFMaandlastHandlerT::TAFMaandlastHandlerT(int aProduct, const EngineT &anEngine)
    : AOVHandlerT(aProduct), fSoort(anEngine)
{
    PremieTermijnOpties = 0b10;
    EindLeeftijden = QStringList{};
    MinLooptijd = 5;
    MaxLooptijd = 49;
    MinLeeftijd = 18;
    MaxLeeftijd = 60;
    MaxVerzekerdBedrag = 3000.0;
    EigenRisicoDuren = QStringList{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("24")};
    ContractduurOpties = ((1u << 30) - 1u) & ~((1u << 4) - 1u); // 5 to 30 years
    UitkeringNaContracteinde = true;
}

TAFMaandlastHandlerT::~TAFMaandlastHandlerT() = default;

QString TAFMaandlastHandlerT::AlleenMaandpremieTekst()
{
    return AOVMelding::alleenMaandpremie();
}

bool TAFMaandlastHandlerT::LaadEngine()
{
    if (EngineGeladen)
        return true;
    EngineGeladen = LaadAOVRekenkern(fEngine, QStringLiteral(TAF_ML_MAP), QString::fromLatin1(fSoort.bestand),
                                     {fSoort.ingang}, kTafMaandlastLogBron);
    return EngineGeladen;
}

QString TAFMaandlastHandlerT::FoutTekst(int aCode) const
{
    const int code = static_cast<std::int8_t>(aCode);
    if (const auto eigen = fSoort.eigenCodes.find(code); eigen != fSoort.eigenCodes.end())
        return QString::fromUtf8(eigen->second);
    const auto &gedeeld = tafMaandlastCodeTeksten();
    if (const auto tekst = gedeeld.find(code); tekst != gedeeld.end())
        return QString::fromUtf8(tekst->second);
    return QStringLiteral("Onbekende foutcode %1").arg(code);
}

TDateTime TAFMaandlastHandlerT::PremieStart() const
{
    if (DayOfDate(Ingangsdatum) == 1)
        return Ingangsdatum;
    return AddMonths(1, FirstDayOfMonth(Ingangsdatum));
}

TDateTime TAFMaandlastHandlerT::Einddatum() const
{
    const TafDatumT s = tafDatum(PremieStart());
    return MakeDate(s.dag, s.maand, s.jaar + ContractduurInMaanden() / 12);
}

std::vector<double> TAFMaandlastHandlerT::gedeeldeArgumenten() const
{
    const TafDatumT geboren = tafDatum(Geboortedatum);
    const TafDatumT start = tafDatum(PremieStart());
    const int wachttijd = EigenRisicoDuur == 12 ? 2 : EigenRisicoDuur == 24 ? 3 : 1;
    const int claim = Claimbeoordeling == 0 ? 1 : Claimbeoordeling == 1 ? 2 : 3;
    return {double(geboren.dag), double(geboren.maand), double(geboren.jaar), double(start.dag),
            double(start.maand), double(start.jaar),    1.0,  double(wachttijd),
            VerlengdeUitkering ? 2.0 : 1.0,             double(claim)};
}

void TAFMaandlastHandlerT::BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                                         QString &aFout)
{
    aPremieAO = aPremieWW = aPremieDerde = 0.0;
    aFout.clear();
    // A missing engine is said, not passed over: a premium of 0 would read
    // as a calculated one.
    if (!LaadEngine()) {
        aFout = AOVRekenkernOnbruikbaarTekst();
        return;
    }
    double ao = 0.0, ww = 0.0;
    int code = 0;
    try {
        code = static_cast<std::int8_t>(roepAan(ao, ww));
    } catch (const std::exception &e) {
        aFout = AOVRekenkernOnbruikbaarTekst();
        TDebug::Log(aFout + QLatin1Char(' ') + QString::fromLocal8Bit(e.what()), kTafMaandlastLogBron);
        return;
    } catch (...) {
        aFout = AOVRekenkernOnbruikbaarTekst();
        TDebug::Log(aFout, kTafMaandlastLogBron);
        return;
    }
    if (code < 0) {
        aFout = FoutTekst(code);
        return;
    }
    aPremieAO = ao;
    aPremieWW = ww;
}

void TAFMaandlastHandlerT::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                                          QString &aFout)
{
    aKoopsomAO = aKoopsomWW = aKoopsomDerde = 0.0;
    aFout = AlleenMaandpremieTekst();
}

// ---- Quantum Leben ---------------------------------------------------------------------

TAFmlQLHandlerT::TAFmlQLHandlerT() : TAFMaandlastHandlerT(13, tafQLEngine())
{
    MinVerzekerdBedrag = 150.0;
    DekkingOpties = 0b1;
}

std::vector<double> TAFmlQLHandlerT::Argumenten() const
{
    const TafDatumT start = tafDatum(PremieStart());
    std::vector<double> a = gedeeldeArgumenten();
    a.insert(a.end(), {2.0, double(uitkeringshoogte()), VerzekerdBedragAO / 12.0, double(start.dag),
                       double(start.maand), double(tafDatum(Einddatum()).jaar)});
    return a;
}

int TAFmlQLHandlerT::roepAan(double &aPremieAO, double &)
{
    const std::vector<double> a = Argumenten();
    const auto i = [&a](int aNummer) { return std::int32_t(a[size_t(aNummer - 1)]); };
    return fEngine.functie<TafMaandlastQLF>(TAF_ML_QL_INGANG)(i(1), i(2), i(3), i(4), i(5), i(6), i(7), i(8), i(9),
                                                              i(10), i(11), i(12), a[12], i(14), i(15), i(16),
                                                              &aPremieAO);
}

// ---- Credit Life -----------------------------------------------------------------------

TAFmlCLHandlerT::TAFmlCLHandlerT() : TAFMaandlastHandlerT(14, tafCLEngine())
{
    MinVerzekerdBedrag = 100.0;
    DekkingOpties = 0b11;
}

std::vector<double> TAFmlCLHandlerT::Argumenten() const
{
    const TafDatumT start = tafDatum(PremieStart());
    const bool metWW = Dekking == 1;
    std::vector<double> a = gedeeldeArgumenten();
    a.insert(a.end(), {double(uitkeringshoogte()), VerzekerdBedragAO / 12.0, double(start.dag),
                       double(start.maand), double(tafDatum(Einddatum()).jaar), metWW ? 1.0 : 0.0,
                       metWW ? (UitkeringsduurWW == 12 ? 1.0 : 2.0) : 0.0});
    return a;
}

int TAFmlCLHandlerT::roepAan(double &aPremieAO, double &aPremieWW)
{
    const std::vector<double> a = Argumenten();
    const auto i = [&a](int aNummer) { return std::int32_t(a[size_t(aNummer - 1)]); };
    const int code = fEngine.functie<TafMaandlastCLF>(TAF_ML_CL_INGANG)(
        i(1), i(2), i(3), i(4), i(5), i(6), i(7), i(8), i(9), i(10), i(11), a[11], i(13), i(14), i(15), i(16),
        i(17), &aPremieAO, &aPremieWW);
    // Without WW cover there is no WW premium, whatever the engine left.
    if (Dekking != 1)
        aPremieWW = 0.0;
    return code;
}
