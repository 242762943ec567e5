// The loan's lender, product, arrangement and loan codes, and the
// commission choice: which lender, product and arrangement the receiving
// lender is to read the application under. Most of it is lender-specific;
// what differs only in data are the rows of the tables below.

#include "core/base/Numbers.h"
#include "hdn/walkers/HDNLeningContext.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelKantoor.h"
#include "products/constants/Constanten.h"

#include <array>
#include <optional>

namespace {

// ---- the office's arrangement name -----------------------------------------------------

// The name the office keeps its number at the lending lender under (its
// TPID row for the lending lender's name); empty when none.
QString lcoKantoorArrangementNaam(const HDNLeningContextT &c)
{
    const ArrangementBlackboxP &arrangement = c.arrangement();
    if (!arrangement || !c.kantoor)
        return QString();
    QString naam;
    if (arrangement->leningMaatschappij)
        naam = arrangement->leningMaatschappij->Naam;
    else if (c.mij())
        naam = c.mij()->Naam;
    return naam.isEmpty() ? QString() : c.kantoor->TPIDs.getArrangementnaam(naam);
}

// Lenders whose product is sent under a name of its own when the office
// keeps its number under a given arrangement name.
struct LcoEigenProductT
{
    int maatschappijId;
    const char *kantoorNaam;
    const char *productNaam;
    const char *productCode;
    const char *leningCode;
};

constexpr LcoEigenProductT kLcoEigenProducten[] = {
    {17, "310", "BFPLUS", "52", "BF006 BouwfondsPlus"},
    {123, "314", "VDPLUS", "13", "BF008 VoordeelPlus"},
};

const LcoEigenProductT *lcoEigenProductVanMaatschappij(const HDNLeningContextT &c)
{
    for (const LcoEigenProductT &rij : kLcoEigenProducten)
        if (rij.maatschappijId == c.maatschappijId())
            return &rij;
    return nullptr;
}

// The row whose company and office arrangement name both match.
const LcoEigenProductT *lcoEigenProduct(const HDNLeningContextT &c)
{
    const LcoEigenProductT *rij = lcoEigenProductVanMaatschappij(c);
    return rij && lcoKantoorArrangementNaam(c) == QLatin1String(rij->kantoorNaam) ? rij : nullptr;
}

// ---- the ABN products by loan part --------------------------------------------------------

// The ABN loan parts in the order they are looked for; a product name is
// sent only for the rows with a name, for either spelling of the part.
struct LcoABNProductT
{
    const char *deel;
    const char *deelB;
    const char *code;
    const char *naam;
    bool alsProductNaam;
};

constexpr LcoABNProductT kLcoABNProducten[] = {
    {"ABNSZ", "ABNBSZ", "AA001", "Startzekerhypotheek", true},
    {"ABNSG", "ABNBSG", "AA002", "Spaargroeihypotheek", true},
    {"ABNVG", nullptr, "AA003", "Vermogensgroeihypotheek", false},
    {"ABNMG", "ABNBMG", "AA004", "Meegroeihypotheek", true},
};

// The first row some loan part has: by its own part code, or, for the
// product name, by either spelling.
const LcoABNProductT *lcoABNProduct(const HDNLeningContextT &c, bool aProductNaam)
{
    for (const LcoABNProductT &rij : kLcoABNProducten) {
        if (aProductNaam && !rij.alsProductNaam)
            continue;
        if (c.deelHeeft({rij.deel}) || (aProductNaam && rij.deelB && c.deelHeeft({rij.deelB})))
            return &rij;
    }
    return nullptr;
}

// ---- lender and product ---------------------------------------------------------------------

void lcoFinancier(const HDNLeningContextT &c)
{
    if (!c.arrangement())
        return;
    if (ConstantenT::IsASRMij(c.maatschappijId()))
        c.zet(QStringLiteral("BN BNP Paribas Personal Finance"));
    else if (!c.mij())
        c.zet(QStringLiteral("XX maatschappij onbekend"));
    else
        c.zet(c.mij()->HDNMaatschappijNaam);
}

// The product name of an arrangement that has one: the lender's own for
// its office arrangement name, else the arrangement's.
QString lcoProductNaam(const HDNLeningContextT &c)
{
    const LcoEigenProductT *eigen = lcoEigenProduct(c);
    return (eigen ? QString::fromLatin1(eigen->productNaam) : c.arrangement()->HDNProductnaam)
        .left(35);
}

void lcoProduktNaam(const HDNLeningContextT &c)
{
    if (!c.arrangement()) {
        c.laatWeg();
        return;
    }
    if (!c.mij())
        return;
    if (!c.arrangement()->HDNProductnaam.isEmpty()) {
        c.zet(lcoProductNaam(c));
        return;
    }
    if (c.wandeling.IsStater || !c.isArrangement({"ABN", "ABNB"})) {
        c.laatWeg();
        return;
    }
    if (const LcoABNProductT *rij = lcoABNProduct(c, true))
        c.zet(QString::fromLatin1(rij->naam));
}

void lcoProductNaamNieuw(const HDNLeningContextT &c)
{
    const int id = c.maatschappijId();
    if (!c.arrangement() || id == 404 || id == 405) {
        c.laatWeg();
        return;
    }
    if (!c.mij())
        return;
    if (!c.arrangement()->HDNProductnaam.isEmpty())
        c.zet(lcoProductNaam(c));
    else
        c.laatWeg();
}

void lcoProduktCodeNaam(const HDNLeningContextT &c)
{
    if (!c.arrangement()) {
        c.laatWeg();
        return;
    }
    if (!c.arrangement()->HDNProductcode.isEmpty()) {
        const LcoEigenProductT *eigen = lcoEigenProduct(c);
        c.zet((eigen ? QString::fromLatin1(eigen->productCode) : c.arrangement()->HDNProductcode)
                  .left(35));
        return;
    }
    if (!c.isArrangement({"ABN"})) {
        c.laatWeg();
        return;
    }
    if (const LcoABNProductT *rij = lcoABNProduct(c, false))
        c.zet(QString::fromLatin1(rij->code));
}

// ---- the arrangement number ---------------------------------------------------------------------

// Arrangements whose number follows a transparent-offer flag.
struct LcoTransparantT
{
    const char *arrangement;
    bool (*vlag)(const HypotheekBerekeningItemDataT &b);
    int met;
    int zonder;
};

const LcoTransparantT kLcoTransparant[] = {
    {"LEEFM",
     [](const HypotheekBerekeningItemDataT &b) { return b.TransparantHypOfferteLengte.getValue(); },
     194, 193},
    {"WOONFT",
     [](const HypotheekBerekeningItemDataT &b) {
         return b.WoonFlexxTransparantHypOfferteLengte.getValue();
     },
     200, 199},
    {"WOONMT",
     [](const HypotheekBerekeningItemDataT &b) {
         return b.WoonMatchTransparantHypOfferteLengte.getValue();
     },
     202, 201},
};

// MoneYou's numbers by product feature, the first feature present wins.
constexpr std::pair<int, int> kLcoMYEKenmerken[] = {{30, 266}, {31, 318}, {32, 353}, {33, 319}};

// Arrangements sent under the office's name only after a successful lender
// validation of the construction.
constexpr const char *kLcoGevalideerd[] = {"GMAX",  "GBAS",  "GMTP",   "GMT", "GSEL",
                                           "GDSSS", "GOVER", "GSMART", "GCOM"};

std::optional<int> lcoTransparantNummer(const HDNLeningContextT &c)
{
    for (const LcoTransparantT &rij : kLcoTransparant)
        if (c.arrangementId == QLatin1String(rij.arrangement))
            return rij.vlag(c.berekening) ? rij.met : rij.zonder;
    return std::nullopt;
}

std::optional<int> lcoMYENummer(const HDNLeningContextT &c)
{
    for (const auto &[kenmerk, nummer] : kLcoMYEKenmerken)
        if (c.kenmerk(kenmerk))
            return nummer;
    return std::nullopt;
}

void lcoArrangementsNrMetNaam(const HDNLeningContextT &c, const QString &aNaam)
{
    if (c.isArrangementIn(kLcoGevalideerd)) {
        if (c.berekening.getValidatieUitkomst())
            c.zet(aNaam);
        else
            c.laatWeg();
    } else if (c.isArrangement({"NIM"})) {
        c.zet(c.deelHeeft({"NIMEBEL"}) ? 177 : 176);
    } else if (const std::optional<int> nummer = lcoTransparantNummer(c)) {
        c.zet(*nummer);
    } else if (c.isArrangement({"MYE"})) {
        const std::optional<int> mye = lcoMYENummer(c);
        c.zet(mye ? HDNWaardeT(*mye) : HDNWaardeT(aNaam));
    } else if (c.isArrangement({"IN", "INV", "INW", "INWV"})) {
        c.zet(c.vervolg().INGCalculatiecode.getValue().left(35));
    } else {
        c.zet(aNaam);
    }
}

void lcoArrangementsNrZonderNaam(const HDNLeningContextT &c)
{
    if (const std::optional<int> nummer = lcoTransparantNummer(c)) {
        c.zet(*nummer);
    } else if (c.isArrangement({"MYE"})) {
        // Written as an empty element when no feature names the number.
        const std::optional<int> mye = lcoMYENummer(c);
        c.zet(mye ? HDNWaardeT(*mye) : HDNWaardeT(QString()));
    } else if (c.isArrangement({"ZLBV"}) && c.kenmerkWaarde(36) == 1) {
        c.zet(545);
    } else {
        c.laatWeg();
    }
}

void lcoArrangementsNr(const HDNLeningContextT &c)
{
    if (!c.arrangement()) {
        c.laatWeg();
        return;
    }
    const QString naam = lcoKantoorArrangementNaam(c);
    if (naam.isEmpty())
        lcoArrangementsNrZonderNaam(c);
    else
        lcoArrangementsNrMetNaam(c, naam);
}

// ---- the loan code
// -------------------------------------------------------------------------------

// A lender's own code that replaces the arrangement's loan type. A row
// applies when the arrangement is one of its arrangements (any when it has
// none), the company is its company (any when 0), and its further test
// holds; later rows win over earlier ones.
struct LcoLeningCodeRijT
{
    std::array<const char *, 5> arrangementen;
    int maatschappijId;
    bool (*test)(const HDNLeningContextT &c);
    const char *code;
};

bool lcoDrieSterren(const HDNLeningContextT &c)
{
    // A position the calculation does not have simply does not match.
    return c.deelOpHeeft(1, {"DL3AFBB"}) ||
           c.deelOpHeeft(2, {"DL3AFBBAO", "DL3AFNB", "DL3AFNBAO", "DL3ULFVPBB", "DL3ULFVPBBAO",
                             "DL3ULFVPNB"}) ||
           c.deelOpHeeft(3, {"DL3ULFVPNBAO"});
}

bool lcoGeenAfsluitPercentage(const HDNLeningContextT &c)
{
    return c.afsluitPercentage() == 0;
}

const LcoLeningCodeRijT kLcoLeningCodes[] = {
    {{"DL"}, 0, &lcoDrieSterren, "DL015 DrieSterrenHypotheek"},
    {{"HTAFPR", "HTANPR", "HTLEVPR", "HTLINPR", "HTULPR"}, 0, nullptr, "HT002 Hypotrust Profijt"},
    {{"BLG"}, 0, nullptr, "BL001 BLG Hypotheek"},
    {{"AXAL"},
     0,
     [](const HDNLeningContextT &c) {
         return c.deelHeeft({"AXAWBAF", "AXAWBEFF", "AXAWBLEV"});
     },
     "AX002 AXA WoonVrij Basis"},
    {{"NN"},
     0,
     [](const HDNLeningContextT &c) { return c.deelHeeft({"NNSTART"}); },
     "NN005 Startershypotheek"},
    {{"NNB"},
     0,
     [](const HDNLeningContextT &c) { return c.deelHeeft({"NNBSTART"}); },
     "NN005 Startershypotheek"},
    {{"LEEFM"},
     0,
     [](const HDNLeningContextT &c) { return c.berekening.TransparantHypOfferteLengte.getValue(); },
     "MN011 MNF LeefMeer Hypotheek (4 maanden)"},
    // WoonMatch: the plain code, then the transparent offer, then feature 54.
    {{"WOONMT"}, 0, nullptr, "MN018 MNF WoonMatch TPH (2 maanden)"},
    {{"WOONMT"},
     0,
     [](const HDNLeningContextT &c) {
         return c.berekening.WoonMatchTransparantHypOfferteLengte.getValue();
     },
     "MN019 MNF WoonMatch TPH  (4 maanden)"},
    {{"WOONMT"},
     0,
     [](const HDNLeningContextT &c) { return c.kenmerk(54); },
     "MN027 MNF WoonMatch Zero TPH (2 maanden)"},
    {{"WOONMB"}, 0, nullptr, "MN017 MNF WoonMatch Basic"},
    {{"WOONMB"},
     0,
     [](const HDNLeningContextT &c) { return c.kenmerk(55); },
     "MN028 MNF WoonMatch Basic Zero"},
    {{"WOONFT"},
     0,
     [](const HDNLeningContextT &c) {
         return c.berekening.WoonFlexxTransparantHypOfferteLengte.getValue();
     },
     "MN016 MNF WoonFlexx TPH (4 maanden)"},
    {{"MTV"},
     0,
     [](const HDNLeningContextT &c) { return c.kenmerk(56); },
     "MN033 MNF mo-T-vate Zero Hypotheek"},
    {{"WLR"},
     0,
     [](const HDNLeningContextT &c) { return c.berekening.getAfsluitprovisieBedrag() == 0; },
     "WN023 Woonlife Ruimte Hypotheek (0% afsluitprovisie)"},
    {{}, 188, &lcoGeenAfsluitPercentage, "FH006 Florius Profijt Twee (0% afsluitkosten)"},
    {{}, 189, &lcoGeenAfsluitPercentage, "FH008 Florius Profijt Vier (0% afsluitkosten)"},
    {{}, 190, &lcoGeenAfsluitPercentage, "FH009 Florius Profijt Twaalf (0% afsluitkosten)"},
    {{}, 271, &lcoGeenAfsluitPercentage, "FH007 Florius Profijt Drie+Drie (0% afsluitkosten)"},
    {{}, 293, &lcoGeenAfsluitPercentage, "WN023 Woonlife Ruimte Hypotheek (0% afsluitprovisie)"},
};

bool lcoRijGeldt(const LcoLeningCodeRijT &aRij, const HDNLeningContextT &c)
{
    return (!aRij.arrangementen[0] || c.isArrangementIn(aRij.arrangementen)) &&
           (aRij.maatschappijId == 0 || aRij.maatschappijId == c.maatschappijId()) &&
           (!aRij.test || aRij.test(c));
}

// The loan code of an arrangement with a loan type.
QString lcoLeningCodeMetType(const HDNLeningContextT &c)
{
    const QString type = c.arrangement()->HDNCodeLeningMijType;
    if (const LcoEigenProductT *rij = lcoEigenProductVanMaatschappij(c))
        return lcoKantoorArrangementNaam(c) == QLatin1String(rij->kantoorNaam)
                   ? QString::fromLatin1(rij->leningCode)
                   : type;
    QString code = type;
    if (c.mij() && c.mij()->HDNversie > 46)
        for (const LcoLeningCodeRijT &rij : kLcoLeningCodes)
            if (lcoRijGeldt(rij, c))
                code = QString::fromUtf8(rij.code);
    return code;
}

// ZLBV's codes by the value of feature 36.
constexpr std::pair<int, const char *> kLcoZLBVCodes[] = {
    {1, "ZL006 Bestedingsvrijheid Hypotheek Een"},
    {2, "ZL007 Bestedingsvrijheid Hypotheek Twee"},
    {3, "ZL008 Bestedingsvrijheid Hypotheek Drie"}};

// MoneYou Easy by features 35 (no closing commission) and 34 (four months).
constexpr const char *kLcoMYECodes[2][2] = {
    {"MY012 MoneYou Easy - 2", "MY013 MoneYou Easy - 4"},
    {"MY010 MoneYou Easy - 2 (0% afsluitprovisie)", "MY011 MoneYou Easy - 4 (0% afsluitprovisie)"},
};

// The loan code of an arrangement without a loan type; empty texts are
// written as empty elements.
void lcoLeningCodeZonderType(const HDNLeningContextT &c)
{
    if (c.isArrangement({"ABN"})) {
        const LcoABNProductT *rij = lcoABNProduct(c, false);
        c.zet(rij ? QString::fromLatin1(rij->code) + QString::fromLatin1(rij->naam) : QString());
    } else if (c.isArrangement({"NN", "NNB"})) {
        if (c.deelHeeft({"NNSTART", "NNBSTART"}))
            c.zet(QStringLiteral("NN005 Startershypotheek"));
        else
            c.laatWeg();
    } else if (c.isArrangement({"MYE"})) {
        c.zet(QString::fromUtf8(kLcoMYECodes[c.kenmerk(35) ? 1 : 0][c.kenmerk(34) ? 1 : 0]));
    } else if (c.isArrangement({"ZLBV"})) {
        QString code;
        for (const auto &[waarde, tekst] : kLcoZLBVCodes)
            if (c.kenmerkWaarde(36) == waarde)
                code = QString::fromUtf8(tekst);
        c.zet(code);
    } else {
        c.laatWeg();
    }
}

void lcoCodeLeningMij(const HDNLeningContextT &c)
{
    if (!c.arrangement()) {
        c.laatWeg();
        return;
    }
    if (c.arrangement()->HDNCodeLeningMijType.isEmpty()) {
        lcoLeningCodeZonderType(c);
        return;
    }
    c.zet(lcoLeningCodeMetType(c).left(60));
}

constexpr HDNLeningVeldRegelT kLcoCodeRegels[] = {
    {"Financier", &lcoFinancier},
    {"ProduktNaam", &lcoProduktNaam},
    {"ProductNaam", &lcoProductNaamNieuw},
    {"ProduktCodeNaam", &lcoProduktCodeNaam},
    {"ArrangementsNr", &lcoArrangementsNr},
    {"CodeLeningMij", &lcoCodeLeningMij},
    {"LeningPropositie",
     [](const HDNLeningContextT &c) {
         if (c.isArrangement({"SNSB"}))
             c.zet(QStringLiteral("SN004 geen boete bij verhuizing, geen WLV+ privérekening"));
         else
             c.laatWeg();
     }},
};

// ---- the commission choice
// --------------------------------------------------------------------------

// Arrangements whose deviating commission follows the closing percentage.
constexpr const char *kLcoProvisieAfwijkend[] = {
    "ALK",  "HW",   "BLG", "CVH", "REAALVH", "RP", "BNPCONF", "BNPCONFV", "BNPBP", "CBP", "BOS",
    "BOSB", "DLNB", "DL3", "DL5", "DLB",     "OV", "OVB",     "OVCMP",    "SNSRB", "VWH"};

// The product feature that decides instead for an arrangement of that list.
constexpr std::pair<const char *, int> kLcoProvisieKenmerk[] = {{"BOS", 62}, {"BOSB", 63}};

void lcoProvisieKeuzeAfwijkend(const HDNLeningContextT &c)
{
    if (c.isArrangement({"SNSP"})) {
        c.jaNee(false);
    } else if (c.isArrangement({"SNSB"})) {
        const int waarde = c.kenmerkWaarde(64);
        c.jaNee(waarde == 2 || waarde == 3);
    } else if (c.isArrangementIn(kLcoProvisieAfwijkend)) {
        bool afwijkend = !(c.afsluitPercentage() > 0);
        for (const auto &[arrangement, kenmerk] : kLcoProvisieKenmerk)
            if (c.arrangementId == QLatin1String(arrangement))
                afwijkend = c.kenmerk(kenmerk);
        c.jaNee(afwijkend);
    } else {
        HDNComplexProductRegel(c);
    }
}

void lcoProvisieCodeMij(const HDNLeningContextT &c)
{
    if (!c.mij())
        return;
    const double percentage = c.afsluitPercentage();
    if (c.isCode({"AV"})) {
        if (percentage == 0)
            c.zet(QStringLiteral("AV003 Geen provisie"));
        else if (percentage > 0 && c.berekening.isAfsluitprovisieBedragLeidend())
            c.zet(QStringLiteral("AV001 Bedrag"));
        else
            c.zet(QStringLiteral("AV002 Percentage"));
    } else if (c.isCode({"AZ"})) {
        if (percentage == 0)
            c.zet(QStringLiteral("AZ002 Geen provisie (zero)"));
        else if (percentage > 0)
            c.zet(QStringLiteral("AZ001 Provisie"));
    } else if (c.isArrangement({"HTOK"})) {
        c.zet(QStringLiteral("HT002 Geen provisie (zero)"));
    } else {
        c.laatWeg();
    }
}

void lcoPercentageAfsluit(const HDNLeningContextT &c)
{
    if (c.isArrangement({"SNSB"})) {
        const int waarde = c.kenmerkWaarde(64);
        if (waarde == 2)
            c.percentage(0);
        else if (waarde == 3)
            c.percentage(c.kenmerkWaarde(65));
        else
            c.laatWeg();
    } else if (c.isCode({"BL", "RG", "OV"})) {
        const double percentage = c.afsluitPercentage();
        c.percentage(percentage > 0 ? percentage : 0.0);
    } else {
        c.laatWeg();
    }
}

void lcoPercentageDoorloop(const HDNLeningContextT &c)
{
    if (c.isCode({"OV"}) && !(c.afsluitPercentage() > 0))
        c.percentage(0);
    else
        c.laatWeg();
}

constexpr HDNLeningVeldRegelT kLcoProvisieKeuzeRegels[] = {
    {"ProvisieKeuzeAfwijkend", &lcoProvisieKeuzeAfwijkend},
    {"ProvisieCodeMij", &lcoProvisieCodeMij},
    {"PercentageAfsluit", &lcoPercentageAfsluit},
    {"PercentageDoorloop", &lcoPercentageDoorloop},
};

constexpr HDNLeningVeldRegelT kLcoProvisieKeuzeSpecRegels[] = {
    {"ProvisiePercentage",
     [](const HDNLeningContextT &c) {
         const double percentage = c.afsluitPercentage();
         if (c.isCode({"AV"}) && percentage > 0 && !c.berekening.isAfsluitprovisieBedragLeidend())
             c.percentage(percentage);
         else
             c.laatWeg();
     }},
};

} // namespace

std::span<const HDNLeningVeldRegelT> HDNLeningCodeRegels()
{
    return kLcoCodeRegels;
}

std::span<const HDNLeningVeldRegelT> HDNProvisieKeuzeRegels()
{
    return kLcoProvisieKeuzeRegels;
}

std::span<const HDNLeningVeldRegelT> HDNProvisieKeuzeSpecRegels()
{
    return kLcoProvisieKeuzeSpecRegels;
}
