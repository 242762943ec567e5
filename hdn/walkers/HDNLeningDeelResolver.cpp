#include "hdn/walkers/HDNLeningDeelResolver.h"

#include "hdn/walkers/HDNLeningDeelContext.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelVermogen.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The share of box 3 (or box 1) in a part, in percent; negative amounts
// count as 0, and a part without either gives 0.
double ldAandeel(double aBox1, double aBox3, bool aBox3Aandeel)
{
    const double box1 = std::max(aBox1, 0.0);
    const double box3 = std::max(aBox3, 0.0);
    if (box1 <= 0 && box3 <= 0)
        return 0;
    return (aBox3Aandeel ? box3 : box1) / (box1 + box3) * 100;
}

// ---- the carried-over part ----------------------------------------------------------------

// The repayment of an existing part by its kind (SoortHypotheekT, 0 to 11).
constexpr std::array<const char *, 12> kLdAflossingsVormen = {
    "05 Aflossingsvrij",           // aflossingsvrij
    "01 Annuiteit",                // annuïteiten
    "02 Lineair",                  // lineair
    "03 Levensverzekering",        // spaar
    "03 Levensverzekering",        // leven
    "09 Krediet of bankhypotheek", // krediet
    "10 Beleggingshypotheek",      // effecten
    "03 Levensverzekering",        // hybride
    "03 Levensverzekering",        // unit linked
    "13 Spaarrekening",            // bankspaar
    "10 Beleggingshypotheek",      // BEW
    "",                            // ongedefinieerd
};

// The conversion home of kind 7: the home that becomes the joint home and is
// owned; the partner's when both are.
HSKoopFieldT *ldOmzettingsWoning(const HDNLeningDeelContextT &c)
{
    HuidigeSituatieDataT &hs = c.huidig.getHuidigeSituatie();
    const SpecificatieOnderpandFieldT &spec = hs.OnderpandGegevens.getSpecificatiegegevens();
    HSKoopFieldT *koop = nullptr;
    if (spec.WoningClientWordtGezamelijk.getValue() &&
        spec.HuidigeWoonSituatieClient.getValue() == 1)
        koop = &hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    if (spec.WoningPartnerWordtGezamelijk.getValue() &&
        spec.HuidigeWoonSituatiePartner.getValue() == 1)
        koop = &hs.HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Koop;
    return koop;
}

void ldLeeg(const HDNLeningDeelContextT &c)
{
    c.leeg();
}

// ---- the rules of the LeningDeel fields, existing part | new part
// ---------------------------------

void ldCodeBestaand(const HDNLeningDeelContextT &c)
{
    c.zet(QStringLiteral("2 Meeneem (zelfde geldgever, ander object)"));
}

void ldCodeNieuw(const HDNLeningDeelContextT &c)
{
    if (c.invoer.aOmzetting)
        c.zet(QStringLiteral("4 Omzetting (andere aflosvorm)"));
    else if (c.isProduct({"INFMEL", "INBELEL"}) || c.berekening.SoortScenario.getValue() == 3)
        c.zet(QStringLiteral("5 Verhoging (hoger geldbedrag)"));
    else
        c.zet(QStringLiteral("1 Nieuw"));
}

void ldNummerBestaand(const HDNLeningDeelContextT &c)
{
    if (c.berekening.SoortScenario.getValue() == 7)
        return;
    if (c.berekening.getScenariosVervolg().HypotheekMeeverhuizen.getValue())
        c.zet(c.bestaand->Nummer->getValue().left(35));
    else
        c.leeg();
}

void ldNummerNieuw(const HDNLeningDeelContextT &c)
{
    if (c.berekening.SoortScenario.getValue() != 7) {
        c.leeg();
        return;
    }
    const int k = c.deel->BestaandLeningdeelNrOmzetting.getValue();
    HSKoopFieldT *woning = ldOmzettingsWoning(c);
    if (woning && k >= 1 && k <= 4)
        c.zet(woning->deel(k).Nummer->getValue().left(35));
}

void ldReferentie(const HDNLeningDeelContextT &c)
{
    if (!c.mij())
        return;
    c.veld.IsReferentie = true;
    c.zet(QStringLiteral("ref2"));
}

void ldProductNaamNieuw(const HDNLeningDeelContextT &c)
{
    const QString naam = c.product->HDNProductnaamLeningDeel;
    if (!c.mij() || c.isCode("LL") || naam.isEmpty())
        c.leeg();
    else
        c.zet(naam.left(35));
}

void ldProductCodeNieuw(const HDNLeningDeelContextT &c)
{
    const QString code = c.product->HDNProductcode;
    if (code.isEmpty())
        c.leeg();
    else
        c.zet(code.left(35));
}

// A ported part keeps its own end: the message carries the months it has
// left when the advice starts, not its original term, which the lender
// would count again from the new loan's start.
void ldDuurBestaand(const HDNLeningDeelContextT &c)
{
    c.zet(c.bestaand->resterendeLooptijd(c.berekening.getIngangsdatum()));
}

void ldDuurNieuw(const HDNLeningDeelContextT &c)
{
    c.zet(c.deel->Looptijd.getValue() * 12 + c.deel->LooptijdInMnd.getValue());
    c.markeer(c.deel->Looptijd);
}

void ldBedragBestaand(const HDNLeningDeelContextT &c)
{
    c.bedrag(c.bestaand->getBedrag());
}

void ldBedragNieuw(const HDNLeningDeelContextT &c)
{
    c.bedrag(c.deel->BedragBox1.getValue() + c.deel->BedragBox3.getValue());
    c.markeer(c.deel->BedragBox1);
}

void ldAflossingsVormBestaand(const HDNLeningDeelContextT &c)
{
    const int soort = c.soortHypotheek();
    const QString vorm = soort >= 0 && soort < int(kLdAflossingsVormen.size())
                             ? QString::fromUtf8(kLdAflossingsVormen[std::size_t(soort)])
                             : QString();
    if (vorm.isEmpty())
        c.leeg();
    else
        c.zet(vorm);
}

void ldAflossingsVormNieuw(const HDNLeningDeelContextT &c)
{
    QString vorm = c.product->getHDNAflossingsVorm();
    const bool vanaf47 = c.mij() && c.mij()->HDNversie > 46;
    const bool levensverzekering =
        (vanaf47 && c.isCode("HT") &&
         c.isProduct({"HTZWST", "HTZWPST", "HTZWBST", "HTST", "HTPST", "HTBST"})) ||
        (vanaf47 && c.isProduct({"ZLBVSEW", "SNSRSEW", "NNVSP", "NNBVSP", "NNLEV", "NNBLEV"})) ||
        (c.mij() &&
         c.isProduct({"ABNMG", "ALKKV", "CHKV", "CBPKV", "CVHKV", "REAALVHKV", "RPKV", "VWHKV",
                      "SNSAFLEV", "SNSBAFLEVDAG", "SNSBAFLEVOFF", "SNSPB_AFLEV", "SNSPAFLEV"})) ||
        (c.isCode("SY") && c.isProduct({"SYNCSP", "SYNBSP"}));
    if (levensverzekering)
        vorm = QStringLiteral("03 Levensverzekering");
    if (c.isProduct({"AEGKRT", "AEGKRToff", "AEGKRTNEW"}))
        vorm = QStringLiteral("05 Aflossingsvrij");
    c.zet(vorm);
}

void ldBetalingsTermijn(const HDNLeningDeelContextT &c)
{
    c.zet(QStringLiteral("01 per maand"));
}

// Payment in arrears: by the payment flag of the part's own loan product
// (a carried-over part's own, not whatever product was looked up last).
void ldBetalingAchteraf(const HDNLeningDeelContextT &c, bool aLenerJa,
                        const HypotheekBlackboxT *aProduct)
{
    if (aLenerJa)
        c.jaNee(true);
    else if (aProduct)
        c.jaNee(!aProduct->Betaling);
}

void ldBetalingAchterafBestaand(const HDNLeningDeelContextT &c)
{
    ldBetalingAchteraf(c, c.isCode("DL") || c.isCode("NN"), c.bestaandProduct.get());
}

void ldBetalingAchterafNieuw(const HDNLeningDeelContextT &c)
{
    ldBetalingAchteraf(c, c.isCode("NN"), c.product.get());
}

// ---- the lender's code of the part --------------------------------------------------------------

// ING's codes of a carried-over part by its kind (SoortHypotheekT).
constexpr std::array<const char *, 12> kLdINGCodes = {
    "IN001 Aflossingsvrije Hypotheek",
    "IN002 Annuiteitenhypotheek",
    "IN003 Lineaire Hypotheek",
    "IN010 Spaarhypotheek",
    "IN006 Levenhypotheek",
    "IN008 Krediethypotheek",
    "IN007 Beleggershypotheek",
    "IN006 Levenhypotheek",
    "IN006 Levenhypotheek",
    "IN016 Bankspaarhypotheek",
    "IN007 Beleggershypotheek",
    "",
};

void ldCodeDeelMijBestaand(const HDNLeningDeelContextT &c)
{
    const int soort = c.soortHypotheek();
    if (c.isCode("IN") && (soort == shEffectenHypotheek || soort == shBEWhypotheek)) {
        c.zet(c.rekeningNaam);
        return;
    }
    const HypotheekBlackboxT *product = c.bestaandProduct.get();
    const int mijId = product && product->MaatschappijID != c.bestaandMijId
                          ? product->MaatschappijID
                          : c.bestaandMijId;
    const HDNProductGegevensT &producten = c.wandeling.Producten();
    QString code =
        producten.codeDeelMijType ? producten.codeDeelMijType(mijId, c.bestaandVorm) : QString();
    if (product && code.startsWith(QLatin1String("NN001")))
        code = QStringLiteral("NN002 Spaarhypotheek");
    if (!code.isEmpty()) {
        c.zet(code);
    } else if (c.isCode("IN")) {
        if (soort >= 0 && soort < int(kLdINGCodes.size()) && *kLdINGCodes[std::size_t(soort)])
            c.zet(QString::fromUtf8(kLdINGCodes[std::size_t(soort)]));
    } else {
        c.leeg();
    }
}

// The residual-debt codes by lender: annuity (form 2) and linear (form 3).
struct LdRestschuldCodeT
{
    const char *code;
    const char *annuitair;
    const char *lineair;
};

constexpr LdRestschuldCodeT kLdRestschuldCodes[] = {
    {"DL", "DL036 Restschuld Annuïtair terugbetalen", "DL037 Restschuld Lineair terugbetalen"},
    {"IN", "IN017 Restschuldfinanciering Annuitair", "IN018 Restschuldfinanciering Lineair"},
    {"FH", "FH012 Florius Restschuld hypotheek", "FH013 Florius Restschuld hypotheek lineair"},
    {"AA", "AA016 ABN AMRO Restschuld hypotheek annuitair",
     "AA017 ABN AMRO Restschuld hypotheek lineair"},
    {"NI", "NI005 NIBC Direct Restschuld Annuïteit", "NI004 NIBC Direct Restschuld Lineair"},
    {"WF", "WF016 Restschuld Annuïtair", "WF017 Restschuld Lineair"},
};

void ldCodeDeelMijNieuw(const HDNLeningDeelContextT &c)
{
    const QString type = c.product->HDNCodeDeelMijType;
    if (type.isEmpty()) {
        c.leeg();
        return;
    }
    const bool restschuldGeldgever = c.isArrangement({"SNSB", "IN", "SNSRB"}) || c.isCode("BL") ||
                                     c.isCode("IN") || c.isCode("FH") || c.isCode("NI") ||
                                     c.isCode("DL");
    if (!c.mij() || !restschuldGeldgever || !c.berekening.isOmzettingLeningdeel(*c.deel)) {
        c.zet(type);
        return;
    }
    QString code;
    if (c.isArrangement({"SNSB"}))
        code = QStringLiteral("SN115 SNS Budget Restschuldfinanciering");
    if (c.isCode("BL"))
        code = QStringLiteral("BL008 BLG Restschuldfinanciering");
    if (c.isArrangement({"SNSRB"}))
        code = QStringLiteral("RG110 Regiobank Budget Restschuldfinanciering");
    const int vorm = c.product->Hypotheekvorm;
    for (const LdRestschuldCodeT &rij : kLdRestschuldCodes)
        if (c.isCode(rij.code) && (vorm == 2 || vorm == 3))
            code = QString::fromUtf8(vorm == 2 ? rij.annuitair : rij.lineair);
    if (!code.isEmpty())
        c.zet(code);
}

void ldBancaireDekkingNieuw(const HDNLeningDeelContextT &c)
{
    if (!c.mij() || !c.mij()->BancaireDekkingJN) {
        c.jaNee(false);
        return;
    }
    GemengdeVerzekeringArrayFieldT &polissen = c.deel->GemengdeVerzekeringen;
    const bool bankspaar = polissen.getCount() > 0 && polissen.getItems(0).IsBankspaar.getValue() &&
                           !polissen.getItems(0).Product.getValue().isEmpty();
    const bool rekening =
        !c.deel->BelegingsRekening.getBeleggingsrekening().Product.getValue().isEmpty() &&
        !c.isCode("BL");
    c.jaNee(bankspaar || rekening);
}

void ldProvisieBedragNieuw(const HDNLeningDeelContextT &c)
{
    c.bedrag(c.deel->HOProvisiebedrag.getValue());
    c.markeer(c.deel->HOProvisiebedrag);
}

void ldEen(const HDNLeningDeelContextT &c)
{
    c.zet(1);
}

void ldBelastingAftrekNieuw(const HDNLeningDeelContextT &c)
{
    c.percentage(ldAandeel(c.deel->BedragBox1.getValue(), c.deel->BedragBox3.getValue(), false));
}

void ldConsumptiefBestaand(const HDNLeningDeelContextT &c)
{
    c.percentage(
        ldAandeel(c.bestaand->BedragBox1->getValue(), c.bestaand->BedragBox3->getValue(), true));
}

void ldConsumptiefNieuw(const HDNLeningDeelContextT &c)
{
    c.percentage(ldAandeel(c.deel->BedragBox1.getValue(), c.deel->BedragBox3.getValue(), true));
}

void ldConsumptiefBedragBestaand(const HDNLeningDeelContextT &c)
{
    c.bedrag(c.bestaand->BedragBox3->getValue());
}

void ldConsumptiefBedragNieuw(const HDNLeningDeelContextT &c)
{
    c.bedrag(c.deel->BedragBox3.getValue());
}

void ldNrBestaandeHypBestaand(const HDNLeningDeelContextT &c)
{
    const QString nummer =
        c.huidig.getHuidigeSituatie().getHuidigeWoonsituatie().Koop.HypotheekNummer.getValue();
    if (nummer.isEmpty())
        c.leeg();
    else
        c.zet(nummer.left(20));
}

// The tax regime of the part's start: before 2013 the regime of 2001. An
// existing part without a start date gives no guess.
void ldFiscaalRegimeBestaand(const HDNLeningDeelContextT &c)
{
    const DataDateFieldT &ingang = *c.bestaand->IngangsDatum;
    if (ingang.isNull() || ingang.getValue() == 0)
        c.leeg();
    else
        c.zet(ingang.getValue() < MakeDate(1, 1, 2013) ? QStringLiteral("01 Regime 2001")
                                                       : QStringLiteral("02 Regime 2013"));
}

void ldFiscaalRegimeNieuw(const HDNLeningDeelContextT &c)
{
    c.zet(QStringLiteral("02 Regime 2013"));
}

constexpr HDNLeningDeelVeldT kLdVelden[] = {
    {"CodeLeningDeel", false, &ldCodeBestaand, &ldCodeNieuw},
    {"BelastingBox", false, &ldLeeg, &ldLeeg},
    {"NrBestaandLeningdeel", true, &ldNummerBestaand, &ldNummerNieuw},
    {"NrHuidigLeningdeel", true, &ldNummerBestaand, &ldNummerNieuw},
    {"RefDebiteurNAWData", false, &ldReferentie, &ldReferentie},
    {"ProduktNaam", true, &ldLeeg, &ldProductNaamNieuw},
    {"ProductNaam", true, &ldLeeg, &ldProductNaamNieuw},
    {"ProduktCodeNaam", true, &ldLeeg, &ldProductCodeNieuw},
    {"CodeDeelMij", true, &ldCodeDeelMijBestaand, &ldCodeDeelMijNieuw},
    {"DuurInMnd", true, &ldDuurBestaand, &ldDuurNieuw},
    {"LeningDeelBedrag", true, &ldBedragBestaand, &ldBedragNieuw},
    {"AflossingsVorm", true, &ldAflossingsVormBestaand, &ldAflossingsVormNieuw},
    {"BetalingsTermijn", false, &ldBetalingsTermijn, &ldBetalingsTermijn},
    {"BetalingAchteraf", true, &ldBetalingAchterafBestaand, &ldBetalingAchterafNieuw},
    {"BancaireDekkingJN", true, &ldLeeg, &ldBancaireDekkingNieuw},
    {"ProvisieBedrag", true, &ldLeeg, &ldProvisieBedragNieuw},
    {"AfsluitKosten", false, &ldLeeg, &ldLeeg},
    {"RenteMiddeling", false, &ldLeeg, &ldLeeg},
    {"RenteUitFLH", false, &ldLeeg, &ldLeeg},
    {"OpnamebedragNot", false, &ldLeeg, &ldLeeg},
    {"RenteSpreidingsProfiel", false, &ldLeeg, &ldLeeg},
    {"DisagioPct", false, &ldLeeg, &ldLeeg},
    {"DisagioBedrag", false, &ldLeeg, &ldLeeg},
    {"AanvangNaIngangsDtInMnd", false, &ldEen, &ldEen},
    {"RentePctBelastingAftrek", true, &ldLeeg, &ldBelastingAftrekNieuw},
    {"PctConsumptief", true, &ldConsumptiefBestaand, &ldConsumptiefNieuw},
    {"ConsumptiefBedrag", false, &ldConsumptiefBedragBestaand, &ldConsumptiefBedragNieuw},
    {"NrBestaandeHyp", true, &ldNrBestaandeHypBestaand, &ldLeeg},
    {"FiscaalRegime", false, &ldFiscaalRegimeBestaand, &ldFiscaalRegimeNieuw},
};

// ---- the sub-entities
// ----------------------------------------------------------------------------

void ldKorting(const HDNLeningDeelContextT &c)
{
    const QString &naam = c.veld.Naam;
    if (naam == QLatin1String("KortingsSoort"))
        c.zet(QStringLiteral("2"));
    else if (naam == QLatin1String("KortingsPct"))
        c.percentage(1);
    else if (naam == QLatin1String("KortingsBedrag"))
        c.bedrag(c.bestaand ? c.huidig.getHuidigeSituatie()
                                  .getHuidigeWoonsituatie()
                                  .Koop.deel(c.invoer.aBestaandDeelNr)
                                  .INGloyaliteits->getValue()
                            : c.deel->INGloyaliteitsbonus.getValue());
    else if (naam == QLatin1String("KortingsDuurInMnd"))
        c.leeg();
}

// The HDN codes of the Aegon commission settings 1 to 23, kept exactly as
// the lender spells them.
constexpr std::array<const char *, 23> kLdAegonProvisie = {
    "AE001 AP 2,00; DP 0.090; Korting AF 0,00 RE 0,000",
    "AE002 AP 1,00; DP 0,200: Korting AF 0,00 RE 0,000",
    "AE003 AP 0,50; DP 0,200: Korting AF 0,50 RE 0,000",
    "AE004 AP 0,50; DP 0,100: Korting AF 0,50 RE 0,100",
    "AE005 AP 0,00; DP 0,100: Korting AF 1,00 RE 0,100",
    "AE006 AP 0,00; DP 0,200: Korting AF 1,00 RE 0,000",
    "AE007 AP 0,00; DP 0,000: Korting AF 1,00 RE 0,200",
    "AE008 AP 0,735; DP 0,0315: Korting AF 0,00 RE 0,000",
    "AE009 AP 0,45; DP 0,045: Korting AF 0,00 RE 0,000",
    "AE010 AP 0,00; DP 0,098; Korting AF 0,00 RE 0,000",
    "AE011 AP 0,00; DP 0,000: Korting AF 0,75 RE 0,000",
    "AE012 AP 0,75; DP 0,000: Korting AF 0,00 RE 0,000",
    "AE013 AP 1,20: DP 0,080: Korting AF 1,00 RE 0,000",
    "AE014 AP 1,80: DP 0,120: Korting AF 0,00 RE 0,000",
    "AE015 AP 0,66: DP 0,044: Korting AF 0,00 RE 0,000",
    "AE016 AP 1,65: DP 0,120: Korting AF 0,00 RE 0,000",
    "AE017 AP 0,51: DP 0,044: Korting AF 0,00 RE 0,000",
    "AE018 AP 0,60: DP 0,000: Korting AF 0,00 RE 0,000",
    "AE019 AP 1,50: DP 0,150: Korting AF 0,00 RE 0,000",
    "AE020 AP 1,00: DP 0,100: Korting AF 1,00 RE 0,000",
    "AE021 AP 1,43: DP 0,143: Korting AF 0,00 RE 0,000",
    "AE022 AP 0,55: DP 0,055: Korting AF 0,00 RE 0,000",
    "AE023 AP 0,48: DP 0,048: Korting AF 0,00 RE 0,000",
};

QString ldAegonProvisieTekst(int aWaarde)
{
    return aWaarde >= 1 && aWaarde <= int(kLdAegonProvisie.size())
               ? QString::fromUtf8(kLdAegonProvisie[std::size_t(aWaarde - 1)])
               : QString();
}

void ldProvisieKeuze(const HDNLeningDeelContextT &c)
{
    const QString &naam = c.veld.Naam;
    const bool aegon = c.isArrangement({"AEG", "AEGCMB"});
    const bool eigenKeuze = c.isArrangement({"NN", "NNB", "WUH", "WUBM"});
    if (naam == QLatin1String("ProvisieKeuzeAfwijkend")) {
        if (!c.deel || !(aegon || eigenKeuze))
            c.leeg();
        else
            c.jaNee(aegon ? c.deel->AEGONprovisieinstelling.getValue() != 0
                          : c.deel->ProvisiekeuzeAfwijkendJN.getValue());
    } else if (naam == QLatin1String("ProvisieCodeMij")) {
        const QString tekst = aegon && c.deel
                                  ? ldAegonProvisieTekst(c.deel->AEGONprovisieinstelling.getValue())
                                  : QString();
        if (tekst.isEmpty())
            c.leeg();
        else
            c.zet(tekst.left(69));
    }
}

void ldProvisieKeuzeSpec(const HDNLeningDeelContextT &c)
{
    const QString &naam = c.veld.Naam;
    const bool nn = c.isArrangement({"NN", "NNB"});
    const bool wu = c.isArrangement({"WUH", "WUBM"});
    const bool gevuld = wu || (nn && c.deel);
    if (naam == QLatin1String("ProvisieCodeMijSpec")) {
        if (gevuld)
            c.zet(c.invoer.aProvisieSpecCode.left(69));
        else
            c.leeg();
    } else if (naam == QLatin1String("PercentageVanStandaard")) {
        if (gevuld)
            c.percentage(c.invoer.aProvisieSpecPct);
        else
            c.leeg();
    }
}

// The paths below the loan part, named without the part itself: version 46
// spells the part "LeningDeel", later versions "Leningdeel", and both carry
// the same sub-entities.
const std::pair<const char *, HDNLeningDeelRegelT> kLdPaden[] = {
    {"KortingsRegeling", &ldKorting},
    {"ProvisieKeuze", &ldProvisieKeuze},
    {"ProvisieKeuze.ProvisieKeuzeSpec", &ldProvisieKeuzeSpec},
};

// The path below the loan part in either spelling; empty when the path does
// not start at a loan part.
QStringView ldPadOnderDeel(const QString &aPad)
{
    for (const QLatin1String deel : {QLatin1String("Leningdeel."), QLatin1String("LeningDeel.")})
        if (aPad.startsWith(deel))
            return QStringView(aPad).mid(deel.size());
    return {};
}

} // namespace

std::optional<BlackboxRVPT> HDNRentevastPeriode(const HypotheekBlackboxT *aProduct,
                                                const QString &aNaam)
{
    if (!aProduct)
        return std::nullopt;
    for (const BlackboxRVPT &rvp : aProduct->rvps)
        if (rvp.Naam == aNaam)
            return rvp;
    return std::nullopt;
}

namespace {

// The repayment form of the product database of a loan kind (SoortHypotheekT).
constexpr std::array<int, 12> kLdVormVanSoort = {1, 2, 3, 4, 5, 12, 6, 8, 9, 10, 11, 1};

// Lenders whose investment mortgages name the linked existing account.
constexpr int kLdRekeningGeldgevers[] = {3, 43, 187, 197, 265, 272, 274, 275, 276};

// The name of the last existing investment account linked to part N.
QString ldGekoppeldeRekening(const HDNLeningDeelContextT &c)
{
    const bool geldgever =
        std::find(std::begin(kLdRekeningGeldgevers), std::end(kLdRekeningGeldgevers),
                  c.bestaandMijId) != std::end(kLdRekeningGeldgevers);
    if (!geldgever || (c.bestaandVorm != 6 && c.bestaandVorm != 11))
        return QString();
    AnalyseBestaandeVoorzieningenDataT &bestaand =
        c.huidig.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    const int aantal = std::min(bestaand.AantalBestaandeBeleggingsRekeningen.getValue(),
                                bestaand.BestaandeBeleggingsRekeningen.getCount());
    QString naam;
    for (int i = 0; i < aantal; ++i) {
        const BeleggingsrekeningDataT &rekening =
            bestaand.BestaandeBeleggingsRekeningen.getItems(i);
        if (rekening.BestaandeRekeningVerwerking.getValue() == 21 + c.invoer.aBestaandDeelNr)
            naam = rekening.VrijeProductNaam.getValue();
    }
    return naam;
}

// The context of a carried-over part: its fields, the lender of the current
// mortgage, its form, its own loan product and fixed-rate period.
void ldBestaandeContext(HDNLeningDeelContextT &c)
{
    const HDNLeningDeelInvoerT &invoer = c.invoer;
    HuidigeSituatieDataT &hs = c.huidig.getHuidigeSituatie();
    c.koop =
        &(invoer.aBestaandVanClient ? hs.HuidigeWoonsituatieClient : hs.HuidigeWoonsituatiePartner)
             .getHuidigeWoonsituatie()
             .Koop;
    c.bestaand = &c.koop->deel(invoer.aBestaandDeelNr);
    const HDNProductGegevensT &producten = c.wandeling.Producten();
    bool geheel = false;
    const int id =
        producten.hdnMaatschappijGUID
            ? producten.hdnMaatschappijGUID(c.koop->Geldverstrekker.getValue()).toInt(&geheel)
            : 0;
    c.bestaandMijId = geheel ? id : 0;
    const int soort = c.soortHypotheek();
    c.bestaandVorm =
        soort >= 0 && soort < int(kLdVormVanSoort.size()) ? kLdVormVanSoort[std::size_t(soort)] : 1;
    c.rekeningNaam = ldGekoppeldeRekening(c);
    const QString leningId =
        producten.leningGUID ? producten.leningGUID(c.bestaandMijId, c.bestaandVorm) : QString();
    QString periode = c.bestaand->Rentevastperiode->getValue();
    c.bestaandProductId = leningId;
    if (leningId.isEmpty()) {
        c.bestaandProductId = QStringLiteral("135");
        if (periode.isEmpty())
            periode = QStringLiteral("10 jaar rentevast");
    }
    const std::shared_ptr<HypotheekBlackboxT> rvpProduct =
        producten.leningProduct ? producten.leningProduct(c.bestaandProductId) : nullptr;
    if (!leningId.isEmpty())
        c.bestaandProduct = rvpProduct;
    c.rvp = HDNRentevastPeriode(rvpProduct.get(), periode);
}

} // namespace

void ResolveLeningDeel(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                       const HDNLeningDeelInvoerT &aDeel)
{
    HDNWandelingT &wandeling = anAanroep.wandeling;
    aVeld.Entiteit = &anAanroep.entiteit;
    aVeld.Berekening = &wandeling.Berekening();
    aVeld.HuidigeSituatie = &wandeling.HuidigeSituatie();
    HDNLeningDeelContextT c{aVeld, wandeling, wandeling.Berekening(), wandeling.HuidigeSituatie(),
                            aDeel};

    if (aDeel.isBestaand()) {
        // A number outside the home's four parts describes nothing.
        if (aDeel.aBestaandDeelNr > 4)
            return;
        ldBestaandeContext(c);
    } else {
        if (!aDeel.aLeningdeel)
            return;
        c.deel = aDeel.aLeningdeel;
        const HDNProductGegevensT &producten = wandeling.Producten();
        wandeling.HuidigLeningProduct =
            producten.leningProduct ? producten.leningProduct(c.deel->Arrangement.getValue())
                                    : nullptr;
        c.product = wandeling.HuidigLeningProduct;
        if (!c.product)
            return;
        c.rvp = HDNRentevastPeriode(c.product.get(), c.deel->RentevastPeriode.getValue());
        wandeling.HuidigeRVP = c.rvp;
    }

    const QString &entiteit = anAanroep.entiteit.Naam;
    if (entiteit == QLatin1String("LeningDeel") || entiteit == QLatin1String("Leningdeel")) {
        for (const std::span<const HDNLeningDeelVeldT> tabel :
             {std::span<const HDNLeningDeelVeldT>(kLdVelden), HDNLeningDeelRenteVelden()})
            for (const HDNLeningDeelVeldT &rij : tabel) {
                if (aVeld.Naam != QLatin1String(rij.veld))
                    continue;
                if (rij.wissen)
                    aVeld.Weglaten = false;
                const HDNLeningDeelRegelT regel = c.bestaand ? rij.bestaand : rij.nieuw;
                if (regel)
                    regel(c);
                return;
            }
        return;
    }
    const QStringView onderDeel = ldPadOnderDeel(anAanroep.invoer.aPad);
    if (onderDeel.isEmpty())
        return;
    for (const auto &[pad, regel] : kLdPaden)
        if (onderDeel == QLatin1String(pad))
            regel(c);
}
