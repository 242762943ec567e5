// The request of "BPLeven.DLL": the head, one product block, the extra
// deposit and the insured persons, as key=value lines set with ZetSleutel.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/asr/FortisASRBase.h"
#include "products/bridge/KantoorBron.h"

#include <initializer_list>
#include <utility>

namespace {

using AsrVastT = std::initializer_list<std::pair<const char *, const char *>>;

// Keys whose values are fixed for the product.
void zetVast(FortisASRbaseBBT &aModule, AsrVastT aSleutels)
{
    for (const auto &[sleutel, waarde] : aSleutels)
        aModule.ZetSleutel(QLatin1String(sleutel), QLatin1String(waarde));
}

// The basic product's calculation settings that the hybrid and investment
// requests share.
constexpr std::pair<const char *, const char *> kBasisProduct[] = {
    {"Alg.dRekenrenteRisDekPerc", "3"},          {"Alg.sProduct", "BASISPRODUCT"},
    {"Alg.enSpreadStaffelTabel", "DEFAULT_CLL"}, {"Alg.enKstenParsIndicator", "CLL"},
    {"Alg.sRapPremieTabel", "BP_TARIEF_200506"},
};

// Amounts and percentages from the inputs: the general form of the
// program's number settings.
QString asrGetal(double aWaarde)
{
    return ProgramFormatT().algemeen(aWaarde);
}

QString asrDatum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("yyyymmdd"));
}

// Payments a year by the premium term code.
int asrBetalingenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case 3:
        return 4;
    case 4:
        return 2;
    case 5:
        return 1;
    default:
        return 12;
    }
}

QString asrGeindexeerd(const char *aSleutel, int aNummer)
{
    return QLatin1String(aSleutel) + QLatin1Char('[') + QString::number(aNummer) + QLatin1Char(']');
}

// The risk form of a cover.
QString asrRisVorm(const QString &aDekking, double aBedrag, double aDaaltNaar)
{
    if (aDekking == QLatin1String("Annuitair dalend"))
        return QStringLiteral("ANNUITEIT");
    if (aDekking == QLatin1String("Lineair dalend")) {
        if (aDaaltNaar < aBedrag)
            return QStringLiteral("LINEAIR_DALEND");
        return aDaaltNaar > aBedrag ? QStringLiteral("LINEAIR_STIJGEND") : QStringLiteral("GEEN");
    }
    if (aDekking == QLatin1String("Gelijkblijvend"))
        return QStringLiteral("GELIJK_BLIJVEND");
    if (aDekking == QLatin1String("Percentage opgebouwde waarde"))
        return QStringLiteral("CONTRACT_WAARDE");
    return QStringLiteral("GEEN");
}

// A smoker: stopped less than two years ago or smoking (rgMinderdan2JaarGestopt,
// rgRoker); the request's non-smoker is every other behaviour.
bool asrRoker(int aRookgedrag)
{
    return aRookgedrag == 3 || aRookgedrag == 4;
}

} // namespace

bool FortisASRbaseBBT::BouwInvoer()
{
    fInvoer.clear();
    const InvoerT &in = invoer();
    const int perJaar = asrBetalingenPerJaar(in.invoerPremieTermijn);
    // A premium-paying term longer than the term is cut to the term; the
    // input stays changed.
    if (in.invoerMaandenLooptijd < in.invoerMaandenLooptijdPremieBetalen)
        set(&InvoerT::invoerMaandenLooptijdPremieBetalen, in.invoerMaandenLooptijd);
    const TDateTime start = in.invoerAanvangstDatum;
    const QString begin = asrDatum(start);
    const QString einde = asrDatum(AddMonths(in.invoerMaandenLooptijd, start));
    const QString premieEinde = asrDatum(AddMonths(in.invoerMaandenLooptijdPremieBetalen, start));

    zetKop(asrDatum(Today()), begin, einde);
    switch (fRij.product) {
    case AsrProductT::Risico:
    case AsrProductT::RisicoNetto:
        zetRisico(perJaar, begin, premieEinde);
        break;
    case AsrProductT::Spaar:
    case AsrProductT::WelThuis:
        zetSpaar(perJaar, begin, premieEinde);
        break;
    case AsrProductT::Garantie:
        zetGarantie(perJaar, begin, premieEinde);
        break;
    case AsrProductT::Hybride:
        zetHybride(perJaar, begin, einde, premieEinde);
        break;
    case AsrProductT::Beleg:
        zetBeleg(perJaar, begin, einde, premieEinde);
        break;
    }

    if (HuidigeUitgangssituatie == 8 && GetAanvangsStortingTotaal() > 0) {
        ZetSleutel(QStringLiteral("Xtra.Datum[1]"), begin);
        ZetSleutel(QStringLiteral("Xtra.dBedrag[1]"), asrGetal(GetAanvangsStortingTotaal()));
        ZetSleutel(QStringLiteral("Xtra.bNietOptimaliseren[1]"), QStringLiteral("N"));
    }

    if (in.invoerClientVerzekerd) {
        zetVerzekerde(1, false, einde);
        if (in.invoerPartnerVerzekerd)
            zetVerzekerde(2, true, einde);
    } else {
        zetVerzekerde(1, true, einde);
    }
    return true;
}

void FortisASRbaseBBT::zetKop(const QString &aVandaag, const QString &aStart,
                              const QString &anEinde)
{
    ZetSleutel(QStringLiteral("Alg.datOfferte"), aVandaag);
    ZetSleutel(QStringLiteral("Alg.IngangsDatVerz"), aStart);
    ZetSleutel(QStringLiteral("Alg.EindDatVerz"), anEinde);
    ZetSleutel(QStringLiteral("Alg.Format.Decimal"),
               isRisico() ? QString(ProgramFormatT().settings().DecimalSeparator)
                          : QStringLiteral(","));
    ZetSleutel(QStringLiteral("Alg.sTabDir"), fMap);
    zetVast(*this, {{"Alg.bOutputVerrijkLabels", "true"},
                    {"Alg.bOutputAlsLBW", "true"},
                    {"Alg.bOutputZonderOutVoorvoegsel", "true"},
                    {"Alg.bSpreadStaffel", "true"},
                    {"Alg.bInbouwSterBO", "false"},
                    {"Alg.dRekenrentePerc", "3"}});
}

void FortisASRbaseBBT::zetRisico(int aPerJaar, const QString &aStart, const QString &aPremieEinde)
{
    const InvoerT &in = invoer();
    // The net member is always net; the other one as the comparison asks.
    const bool netto = fRij.product == AsrProductT::RisicoNetto || in.invoerPremieSoort == 1;
    const QString provisie = netto ? QStringLiteral("0") : QStringLiteral("50");
    ZetSleutel(QStringLiteral("Alg.sProduct=BASISPRODUCT"));
    ZetSleutel(QStringLiteral("Alg.enSpreadStaffelTabel=DEFAULT_FLL"));
    ZetSleutel(QStringLiteral("Alg.enKstenParsIndicator=FLL"));
    ZetSleutel(QStringLiteral("Alg.dVoorbeeldOpbrengst"), asrGetal(in.invoerKapitaal));
    ZetSleutel(QStringLiteral("Alg.dPremieDoorlProvPerc"), provisie);
    ZetSleutel(QStringLiteral("Alg.dPremieOpbouwProvPerc=0,00"));
    ZetSleutel(QStringLiteral("Alg.dPremieAfsluitProvPerc"), provisie);
    zetVast(*this, {{"Alg.iUitgangspunt", "12"},
                    {"Alg.sRapPremieTabel", "RAP_RIS_200804"},
                    {"Alg.enRisicoTabel", "ZELFSTRISC_200804_RK"},
                    {"Fondsen.sNaam[1]", "VR"},
                    {"Fondsen.bKostenVrij[1]", "false"},
                    {"Fondsen.dESFndPerc[1]", "100"},
                    {"Fondsen.dPrFndPerc[1]", "100"},
                    {"Premie.Bedrag[1]", "0,00"}});
    ZetSleutel(QStringLiteral("Premie.iBetalingstermPerJaar[1]"), QString::number(aPerJaar));
    ZetSleutel(QStringLiteral("Premie.datStartVervalTerm[1]"), aStart);
    ZetSleutel(QStringLiteral("Premie.Startdatum[1]"), aStart);
    ZetSleutel(QStringLiteral("Premie.Einddatum[1]"), aPremieEinde);
    ZetSleutel(QStringLiteral("Referentie.dOptimFac=9,00"));
    ZetSleutel(QStringLiteral("Referentie.dUitTeKerenDoorlProvPerc=0"));
    // The term-life tariff has its own spreading and cost parameters.
    ZetSleutel(QStringLiteral("Alg.enSpreadStaffelTabel=GEEN_SPREAD"));
    ZetSleutel(QStringLiteral("Alg.enKstenParsIndicator=FLL_RI_PF_LF"));
}

void FortisASRbaseBBT::zetSpaar(int aPerJaar, const QString &aStart, const QString &aPremieEinde)
{
    const InvoerT &in = invoer();
    const bool welThuis = fRij.product == AsrProductT::WelThuis;
    ZetSleutel(QStringLiteral("Alg.sProduct=BASISPRODUCT"));
    ZetSleutel(QStringLiteral("Alg.enSpreadStaffelTabel=DEFAULT_FLL"));
    ZetSleutel(QStringLiteral("Alg.enKstenParsIndicator=FLL"));
    ZetSleutel(QStringLiteral("Alg.dVoorbeeldOpbrengst"), asrGetal(in.invoerKapitaal));
    ZetSleutel(QStringLiteral("Alg.dWTVVoorPerc=110"));
    ZetSleutel(QStringLiteral("Alg.WTVDatum"),
               asrDatum(AddMonths(in.invoerMaandenLooptijd / 2 + 1, in.invoerAanvangstDatum)));
    ZetSleutel(QStringLiteral("Alg.dWTVNaPerc=100"));
    ZetSleutel(QStringLiteral("Alg.iUitgangspunt=10"));
    if (!welThuis)
        ZetSleutel(QStringLiteral("Alg.sRapPremieTabel=SPAARHYPOTHEEK_200301"));
    ZetSleutel(QStringLiteral("Alg.enRisicoTabel"),
               welThuis ? QStringLiteral("GENERATIE_NBX_2010") : QStringLiteral("BP_Premie"));
    if (welThuis) {
        ZetSleutel(QStringLiteral("Alg.genTab.dManPerc=60"));
        ZetSleutel(QStringLiteral("Alg.genTab.dVrouwPerc=40"));
        ZetSleutel(QStringLiteral("Alg.genTab.dCorrRisPremPerc=90"));
        ZetSleutel(QStringLiteral("Alg.dBeschikbareProvAfhGarKapPerc=0"));
    }
    ZetSleutel(QStringLiteral("Alg.dPolisOpslagRisicoDeel"),
               welThuis ? QStringLiteral("19") : QStringLiteral("6,5"));
    ZetSleutel(QStringLiteral("Alg.dPolisOpslagPremieDeel=0T"));
    zetVast(*this, {{"Fondsen.sNaam[1]", "HPV"},
                    {"Fondsen.bKostenVrij[1]", "false"},
                    {"Fondsen.dESFndPerc[1]", "100"},
                    {"Fondsen.dPrFndPerc[1]", "100"}});
    ZetSleutel(QStringLiteral("Fondsen.dPerc[1][2]"), asrGetal(in.invoerRendement));
    ZetSleutel(QStringLiteral("Fondsen.iBetalingstermPerJaar[1][2]=12"));
    ZetSleutel(QStringLiteral("Fondsen.dGarPerc[1]"), asrGetal(in.invoerRendement));
    // The office's commission of the savings mortgage, read without adding
    // an entry.
    const std::optional<ProvisieGegevensT> provisie =
        GetKantoorBron()->provisie(QStringLiteral("FOSH"));
    ZetSleutel(QStringLiteral("Alg.dPremieInbouwProvPerc"),
               provisie && !provisie->Basis.isEmpty() ? provisie->Basis : QStringLiteral("0"));
    ZetSleutel(QStringLiteral("Referentie.dUitTeKerenDoorlProvPerc=0,00"));
    ZetSleutel(QStringLiteral("Premie.Bedrag[1]=0,00"));
    ZetSleutel(QStringLiteral("Premie.iBetalingstermPerJaar[1]"), QString::number(aPerJaar));
    ZetSleutel(QStringLiteral("Premie.datStartVervalTerm[1]"), aStart);
    ZetSleutel(QStringLiteral("Premie.Startdatum[1]"), aStart);
    ZetSleutel(QStringLiteral("Premie.Einddatum[1]"), aPremieEinde);
    ZetSleutel(QStringLiteral("Referentie.dOptimFac=9,00"));
    ZetSleutel(QStringLiteral("Alg.sProduct"), welThuis ? QStringLiteral("SPAARHYPOTHEEK_WEL_THUIS")
                                                        : QStringLiteral("SPAARHYPOTHEEK"));
    ZetSleutel(QStringLiteral("Alg.enSpreadStaffelTabel=GEEN_SPREAD"));
    ZetSleutel(QStringLiteral("Alg.enKstenParsIndicator"),
               welThuis ? QStringLiteral("SPAARHYP_GEN") : QStringLiteral("SPAAR_HYPOTHEEK"));
}

void FortisASRbaseBBT::zetSpreadTabel()
{
    zetVast(*this, {{"AankoopSpreadPrem.dGrens[1]", "3000"},  {"AankoopSpreadPrem.dPerc[1]", "1"},
                    {"AankoopSpreadPrem.dGrens[2]", "2000"},  {"AankoopSpreadPrem.dPerc[2]", "2"},
                    {"AankoopSpreadPrem.dGrens[3]", "1000"},  {"AankoopSpreadPrem.dPerc[3]", "3"},
                    {"AankoopSpreadPrem.dGrens[4]", "0"},     {"AankoopSpreadPrem.dPerc[4]", "4"},
                    {"AankoopSpreadXtra.dGrens[1]", "20000"}, {"AankoopSpreadXtra.dPerc[1]", "0"},
                    {"AankoopSpreadXtra.dGrens[2]", "15000"}, {"AankoopSpreadXtra.dPerc[2]", "1"},
                    {"AankoopSpreadXtra.dGrens[3]", "10000"}, {"AankoopSpreadXtra.dPerc[3]", "2"},
                    {"AankoopSpreadXtra.dGrens[4]", "5000"},  {"AankoopSpreadXtra.dPerc[4]", "3"},
                    {"AankoopSpreadXtra.dGrens[5]", "0"},     {"AankoopSpreadXtra.dPerc[5]", "4"},
                    {"VerkoopSpread.dGrens[1]", "0"},         {"VerkoopSpread.dPerc[1]", "1"}});
}

void FortisASRbaseBBT::zetGarantie(int aPerJaar, const QString &aStart, const QString &aPremieEinde)
{
    const InvoerT &in = invoer();
    ZetSleutel(QStringLiteral("Alg.dRekenrenteRisDekPerc=3"));
    ZetSleutel(QStringLiteral("Alg.sProduct=BASISPRODUCT"));
    ZetSleutel(QStringLiteral("Alg.enSpreadStaffelTabel=DEFAULT_CLL"));
    ZetSleutel(QStringLiteral("Alg.enKstenParsIndicator=CLL"));
    ZetSleutel(QStringLiteral("Alg.sRapPremieTabel=BP_TARIEF_200506"));
    ZetSleutel(QStringLiteral("Alg.dVoorbeeldOpbrengst"), asrGetal(in.invoerKapitaal));
    zetVast(*this, {{"Alg.iUitgangspunt", "6"},
                    {"Alg.bBLrekenenBijGarantie", "N"},
                    {"Alg.enRisicoTabel", "BP_Premie_ExKst"},
                    {"Alg.iTeGebruikenVbldPercNr", "4"},
                    {"Alg.dPolisOpslagRisicoDeel", "2"},
                    {"Alg.dPolisOpslagPremieDeel", "3"},
                    {"Alg.dWTVVoorPerc", "110"}});
    ZetSleutel(QStringLiteral("Alg.WTVDatum"),
               asrDatum(AddMonths(in.invoerMaandenLooptijd / 2 + 1, in.invoerAanvangstDatum)));
    zetVast(*this, {{"Alg.dWTVNaPerc", "100"},
                    {"Alg.dAnnuiteitPerc", "0,00"},
                    {"Alg.dPremieDoorlProvPerc", "30"},
                    {"Alg.dPremieAfsluitProvPerc", "70"},
                    {"Alg.iWinstTransmissieFonds", "2"},
                    {"Alg.dPremieInbouwProvPerc", "0,00"},
                    {"Alg.dPremieOpbouwProvPerc", "0,00"},
                    {"Alg.dXtraAfsluitProvPerc", "0,00"},
                    {"Alg.dXtraInbouwProvPerc", "0,00"},
                    {"Alg.dXtraOpbouwProvPerc", "0,00"},
                    {"Alg.dAanSpreadPremie", "0,00"},
                    {"Alg.dAanSpreadXtra", "0,00"},
                    {"Alg.dVerSpread", "0,00"},
                    {"Alg.dWnstBijLevenFact", "1,00"}});
    ZetSleutel(QStringLiteral("Alg.PolisOpslagBeginDatum"), aStart);
    zetVast(*this, {{"Fondsen.bKostenVrij[1]", "false"},
                    {"Fondsen.dESFndPerc[1]", "100"},
                    {"Fondsen.dPrFndPerc[1]", "100"},
                    {"Fondsen.sNaam[1]", "UWU"},
                    {"Fondsen.dPerc[1][4]", "5,60"},
                    {"Fondsen.bKostenVrij[2]", "true"},
                    {"Fondsen.dESFndPerc[2]", "0"},
                    {"Fondsen.dPrFndPerc[2]", "0"}});
    ZetSleutel(QStringLiteral("Fondsen.dPerc[2][4]"), asrGetal(in.invoerRendement));
    // The fund chosen for the whole premium; the last when several are.
    QString fonds;
    for (const BlackBoxFondsT &f : GetFondsController().fondsen())
        if (f.Deelname == 100)
            fonds = f.BBCode;
    if (!fonds.isEmpty())
        ZetSleutel(QStringLiteral("Fondsen.sNaam[2]"), fonds);
    zetSpreadTabel();
    ZetSleutel(QStringLiteral("Premie.Bedrag[1]=0,00"));
    ZetSleutel(QStringLiteral("Premie.iBetalingstermPerJaar[1]"), QString::number(aPerJaar));
    ZetSleutel(QStringLiteral("Premie.bEenjarigePremies[1]=N"));
    ZetSleutel(QStringLiteral("Premie.Startdatum[1]"), aStart);
    ZetSleutel(QStringLiteral("Premie.Einddatum[1]"), aPremieEinde);
    ZetSleutel(QStringLiteral("Referentie.dOptimFac=9,00"));
    ZetSleutel(QStringLiteral("Referentie.dUitTeKerenDoorlProvPerc=12,00"));
}

void FortisASRbaseBBT::zetHybride(int aPerJaar, const QString &aStart, const QString &anEinde,
                                  const QString &aPremieEinde)
{
    const InvoerT &in = invoer();
    const bool dekking = in.invoerClientDekkingMethode != QLatin1String("Geen");
    const QString nul = QStringLiteral("0T");
    for (const auto &[sleutel, waarde] : kBasisProduct)
        ZetSleutel(QLatin1String(sleutel), QLatin1String(waarde));
    ZetSleutel(QStringLiteral("Alg.dVoorbeeldOpbrengst"), asrGetal(in.invoerLeningBedrag));
    zetVast(*this, {{"Alg.bBLrekenenBijGarantie", "N"},
                    {"Alg.enRisicoTabel", "BP_Premie_ExKst"},
                    {"Alg.dPremieInbouwProvPerc", "0T"},
                    {"Alg.dAbsoluutDlpPerc", "2,16"},
                    {"Alg.dAbsoluutAfsluitPerc", "2,1"}});
    ZetSleutel(QStringLiteral("Alg.dWTVVoorPerc"), dekking ? QStringLiteral("90") : nul);
    ZetSleutel(QStringLiteral("Alg.dWTVNaPerc"), dekking ? QStringLiteral("100") : nul);
    if (dekking)
        ZetSleutel(QStringLiteral("Alg.WTVDatum"), anEinde);
    zetVast(*this, {{"Alg.dPolisOpslagRisicoDeel", "2"},
                    {"Alg.dPolisOpslagPremieDeel", "3"},
                    {"Alg.enOTAP", "L"},
                    {"Alg.iUitgangspunt", "6"},
                    {"Fondsen.bKostenVrij[1]", "false"}});
    ZetSleutel(QStringLiteral("Fondsen.dESFndPerc[1]"), dekking ? QStringLiteral("100") : nul);
    ZetSleutel(QStringLiteral("Fondsen.dPrFndPerc[1]"), dekking ? QStringLiteral("100") : nul);
    ZetSleutel(QStringLiteral("Fondsen.sNaam[1]=HRR"));
    ZetSleutel(QStringLiteral("Fondsen.dPerc[1][2]"), asrGetal(in.invoerHypotheekRente));
    ZetSleutel(QStringLiteral(
        "Fondsen.sVerrekeningBehLoon[1][2]=GEEN_MND_ONTTREK_GEEN_ONTTREK_VAN_RENDEMENT"));
    ZetSleutel(QStringLiteral("Fondsen.iBetalingstermPerJaar[1][2]"), QString::number(aPerJaar));
    ZetSleutel(QStringLiteral("Fondsen.dDoelKapitaal[1]"), asrGetal(in.invoerKapitaal));
    ZetSleutel(QStringLiteral("Fondsen.Overflow.dVanafBedrag[1]"), asrGetal(in.invoerLeningBedrag));
    ZetSleutel(QStringLiteral("Fondsen.Overflow.sNaarFonds[1][1]=FAOF"));
    ZetSleutel(QStringLiteral("Fondsen.Overflow.dPerc[1][1]=100"));
    int n = 2;
    bool overloop = false;
    const auto fonds = [&](const QString &aDeel, const QString &aCode) {
        ZetSleutel(asrGeindexeerd("Fondsen.bKostenVrij", n), QStringLiteral("false"));
        ZetSleutel(asrGeindexeerd("Fondsen.dESFndPerc", n), aDeel);
        ZetSleutel(asrGeindexeerd("Fondsen.dPrFndPerc", n), aDeel);
        ZetSleutel(asrGeindexeerd("Fondsen.sNaam", n), aCode);
        ++n;
    };
    for (const BlackBoxFondsT &f : GetFondsController().fondsen()) {
        if (f.Deelname <= 0)
            continue;
        fonds(dekking ? nul : asrGetal(f.Deelname), f.BBCode);
        overloop = overloop || f.BBCode == QLatin1String("FAOF");
    }
    // The overflow fund is always part of the request.
    if (!overloop)
        fonds(nul, QStringLiteral("FAOF"));
    ZetSleutel(QStringLiteral("Premie.Bedrag[1]=Te Berekenen"));
    ZetSleutel(QStringLiteral("Premie.iBetalingstermPerJaar[1]"), QString::number(aPerJaar));
    ZetSleutel(QStringLiteral("Premie.datStartVervalTerm[1]"), aStart);
    ZetSleutel(QStringLiteral("Premie.Startdatum[1]"), aStart);
    ZetSleutel(QStringLiteral("Premie.Einddatum[1]"), aPremieEinde);
    ZetSleutel(QStringLiteral("Referentie.dUitTeKerenDoorlProvPerc=12,00"));
}

void FortisASRbaseBBT::zetBeleg(int aPerJaar, const QString &aStart, const QString &anEinde,
                                const QString &aPremieEinde)
{
    const InvoerT &in = invoer();
    for (const auto &[sleutel, waarde] : kBasisProduct)
        ZetSleutel(QLatin1String(sleutel), QLatin1String(waarde));
    ZetSleutel(QStringLiteral("Alg.dVoorbeeldOpbrengst"), asrGetal(in.invoerLeningBedrag));
    zetVast(*this, {{"Alg.iUitgangspunt", "6"},
                    {"Alg.bBLrekenenBijGarantie", "N"},
                    {"Alg.enRisicoTabel", "BP_Premie_ExKst"},
                    {"Alg.dPremieDoorlProvPerc", "30"},
                    {"Alg.dPremieInbouwProvPerc", "0,00"},
                    {"Alg.dPremieOpbouwProvPerc", "0,00"},
                    {"Alg.dPremieAfsluitProvPerc", "70"},
                    {"Alg.dPolisOpslagRisicoDeel", "2"},
                    {"Alg.dPolisOpslagPremieDeel", "3"},
                    {"Alg.dWTVVoorPerc", "90"}});
    ZetSleutel(QStringLiteral("Alg.WTVDatum"), anEinde);
    ZetSleutel(QStringLiteral("Alg.dWTVNaPerc=100"));
    ZetSleutel(QStringLiteral("Alg.dTeGebruikenVbldPerc"), asrGetal(in.invoerRendement));
    zetVast(*this, {{"Alg.iTeGebruikenVbldPercNr", "4"},
                    {"Alg.dXtraAfsluitProvPerc", "100,00"},
                    {"Alg.dXtraInbouwProvPerc", "0,00"},
                    {"Alg.dXtraOpbouwProvPerc", "0,00"},
                    {"Alg.dWnstBijLevenFact", "1,00"}});
    ZetSleutel(QStringLiteral("Alg.PolisOpslagBeginDatum"), aStart);
    zetSpreadTabel();
    ZetSleutel(QStringLiteral("Premie.Bedrag[1]=0,00"));
    ZetSleutel(QStringLiteral("Premie.iBetalingstermPerJaar[1]"), QString::number(aPerJaar));
    ZetSleutel(QStringLiteral("Premie.bEenjarigePremies[1]=N"));
    ZetSleutel(QStringLiteral("Premie.Startdatum[1]"), aStart);
    ZetSleutel(QStringLiteral("Premie.Einddatum[1]"), aPremieEinde);
    ZetSleutel(QStringLiteral("Referentie.dOptimFac=9,00"));
    ZetSleutel(QStringLiteral("Referentie.dUitTeKerenDoorlProvPerc=12,00"));
    int n = 1;
    for (const BlackBoxFondsT &f : GetFondsController().fondsen()) {
        if (f.Deelname <= 0)
            continue;
        ZetSleutel(asrGeindexeerd("Fondsen.dESFndPerc", n), asrGetal(f.Deelname));
        ZetSleutel(asrGeindexeerd("Fondsen.dPrFndPerc", n), asrGetal(f.Deelname));
        ZetSleutel(asrGeindexeerd("Fondsen.sNaam", n), f.BBCode);
        ++n;
    }
}

void FortisASRbaseBBT::zetVerzekerde(int aNummer, bool aPartner, const QString &anEinde)
{
    const InvoerT &in = invoer();
    const int geslacht = aPartner ? in.invoerGeslachtPartner : in.invoerGeslachtClient;
    const TDateTime geboren =
        aPartner ? in.invoerGeboorteDatumPartner : in.invoerGeboorteDatumClient;
    const QString &dekking =
        aPartner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode;
    const double bedrag = aPartner ? in.invoerPartnerBedrag : in.invoerClientBedrag;
    const double daaltNaar =
        aPartner ? in.invoerPartnerBedragDaaltNaar : in.invoerClientBedragDaaltNaar;
    const double percentage = aPartner ? in.invoerPartnerPercentage : in.invoerClientPercentage;
    const bool roker = asrRoker(aPartner ? in.invoerRookgedragPartner : in.invoerRookgedragClient);
    const bool vpa =
        aPartner ? in.invoerPremievrijstellingAOPartner : in.invoerPremievrijstellingAOClient;
    const QString &klasse = aPartner ? in.invoerBeroepsklassePartner : in.invoerBeroepsklasseClient;
    const auto k = [aNummer](const char *aSleutel) { return asrGeindexeerd(aSleutel, aNummer); };
    const QString waar = QStringLiteral("true");
    const QString onwaar = QStringLiteral("false");

    ZetSleutel(k("Verzekerde.Geboortedatum"), asrDatum(geboren));
    ZetSleutel(k("Verzekerde.cGeslacht"),
               geslacht == 0 ? QStringLiteral("M") : QStringLiteral("V"));
    ZetSleutel(k("Verzekerde.sRisVorm"), asrRisVorm(dekking, bedrag, daaltNaar));
    ZetSleutel(k("Verzekerde.dRisKap"), asrGetal(bedrag));
    ZetSleutel(k("Verzekerde.dRisKapEind"), asrGetal(bedrag));
    ZetSleutel(k("Verzekerde.EindDatRisKap"), anEinde);
    const auto prefLife = [&](const char *anOpslag) {
        ZetSleutel(k("Verzekerde.PrefLife.dOpslagPerc"), QLatin1String(anOpslag));
        ZetSleutel(k("Verzekerde.PrefLife.dMaxKortingsPerc"), QStringLiteral("10"));
        ZetSleutel(k("Verzekerde.PrefLife.dOndergrensAanvangsKapitaal"), QStringLiteral("50000"));
        ZetSleutel(k("Verzekerde.PrefLife.dBovengrensAanvangsKapitaal"), QStringLiteral("150000"));
    };
    if (!isSpaar()) {
        ZetSleutel(k("Verzekerde.PrefLife.bHypotheekGebonden"), waar);
        ZetSleutel(k("Verzekerde.PrefLife.bRokersTarief"), roker ? waar : onwaar);
        prefLife("10");
    }
    if (fRij.product == AsrProductT::WelThuis) {
        ZetSleutel(k("Verzekerde.bRoker"), roker ? waar : onwaar);
        // The library takes the partner's smoker's rate as "True".
        ZetSleutel(k("Verzekerde.PrefLife.bRokersTarief"),
                   !roker ? onwaar : (aPartner ? QStringLiteral("True") : waar));
        prefLife("0");
    }
    if (dekking != QLatin1String("Gelijkblijvend")) {
        ZetSleutel(k("Verzekerde.dRisKapEind"), asrGetal(daaltNaar));
        if (dekking == QLatin1String("Annuitair dalend"))
            ZetSleutel(k("Verzekerde.dAnnuiteitPerc"), asrGetal(percentage));
    }
    ZetSleutel(k("Verzekerde.bVPA"), vpa ? waar : onwaar);
    if (vpa) {
        ZetSleutel(k("Verzekerde.bVPABilled"), onwaar);
        ZetSleutel(k("Verzekerde.iVPAEindLeeftijd"), QStringLiteral("65"));
        const bool zwaar = klasse == QLatin1String("7") || klasse == QLatin1String("9");
        ZetSleutel(k("Verzekerde.cVPAklasse"), zwaar ? QStringLiteral("3") : QStringLiteral("7"));
        const bool a = klasse == QLatin1String("7") || klasse == QLatin1String("8");
        ZetSleutel(k("Verzekerde.cVPABeroepsklasse"),
                   a ? QStringLiteral("A") : QStringLiteral("B"));
    }
}
