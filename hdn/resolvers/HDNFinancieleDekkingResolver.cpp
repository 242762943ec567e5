// The financial cover of a mixed, savings or bank-savings insurance: the
// fields of the occurrence in one table, the sub-entities by path, then the
// dates of a continued policy; the lenders' codes as data.

#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "hdn/definitions/HDNCodeLijsten.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNDekkingGedeeld.h"
#include "hdn/resolvers/HDNHeaderContext.h"
#include "hdn/resolvers/HDNMaatschappijCode.h"
#include "hdn/resolvers/HDNProvisieResolver.h"
#include "hdn/resolvers/HDNVeldNamen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRapportKeuzes.h"
#include "products/constants/Constanten.h"
#include "products/constants/ProductInfo.h"

#include <initializer_list>
#include <optional>

namespace {

// The free-input life products.
constexpr std::initializer_list<const char *> kFinDekVrijeProducten = {"XXXXSP", "XXXXBSP",
                                                                       "XXXXLEV"};
// Kinds of loan part.
constexpr int kFinDekSpaarhypotheek = 3;
constexpr int kFinDekLevenhypotheek = 4;
constexpr int kFinDekHybridehypotheek = 7;
// The tax treatment "Box 1 (eigen woning)".
constexpr int kFinDekBox1 = 2;

// What one call reads: the header context, the walker's inputs, and what is
// derived from the insurance on every call.
struct FinDekContextT : HDNHeaderContextT
{
    FinDekContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                   const HDNFinancieleDekkingInvoerT &anInvoer)
        : HDNHeaderContextT(aVeld, anAanroep), invoer(anInvoer), dekking(*anInvoer.aDekking),
          product(dekking.Product.getValue()), leningdeel(anInvoer.aLeningdeel)
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
        const HDNProductGegevensT &producten = wandeling.Producten();
        vrij = isProduct(kFinDekVrijeProducten) ||
               (invoer.aGekoppeldBestaand && invoer.aBestaandLeningdeel);
        bestaand = invoer.aBestaandeLevenPolis || invoer.aBestaandeSpaarPolis;
        viav = product == QLatin1String("VIAV");
        if (producten.productModule)
            module = producten.productModule(product);
        if (producten.verzekeringInfo)
            info = producten.verzekeringInfo(product);
    }

    const HDNFinancieleDekkingInvoerT &invoer;
    GemengdeVerzekeringDataT &dekking;
    QString product;
    LeningdeelDataT *leningdeel;
    bool vrij = false;
    bool bestaand = false;
    bool viav = false;
    std::optional<HDNProductModuleT> module;
    std::unique_ptr<VerzekeringInfoBBT> info;

    bool isProduct(std::initializer_list<const char *> someCodes) const
    {
        return in(product, someCodes);
    }
    bool isArrangement(std::initializer_list<const char *> someCodes) const
    {
        return leningdeel && in(leningdeel->Arrangement.getValue(), someCodes);
    }
    static bool in(const QString &aCode, std::initializer_list<const char *> someCodes)
    {
        for (const char *c : someCodes)
            if (aCode == QLatin1String(c))
                return true;
        return false;
    }
    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
    bool isMij(const char *aCode) const
    {
        return mij() && mij()->MaatspCode == QLatin1String(aCode);
    }
    QString verzekeraarCode() const { return module ? module->maatschappijCode : QString(); }
    bool voortgezet() const { return dekking.AfkoopwaardeDoorVoortzetting.getValue(); }

    // ---- giving a value ----------------------------------------------------------------
    void tekst(const QString &aTekst) const
    {
        veld.Weglaten = false;
        zet(aTekst);
    }
    void jaNee(bool aJa) const { tekst(aJa ? QStringLiteral("J Ja") : QStringLiteral("N Nee")); }
    void bedrag(double aBedrag) const { tekst(FloatToDotText(aBedrag)); }
    void percentage(double aPercentage) const { tekst(FloatToDotText3(aPercentage)); }
    void geheel(int aWaarde) const
    {
        veld.Weglaten = false;
        zet(aWaarde);
    }
    // A dossier text cut to aLengte; empty gives no value.
    void geknipt(const QString &aTekst, int aLengte) const
    {
        if (aTekst.isEmpty())
            laatWeg();
        else
            tekst(LeftChars(aTekst, aLengte));
    }
    void datum(TDateTime aDatum) const
    {
        veld.Weglaten = false;
        HDNDatumDeel(*this, aDatum, QStringLiteral("de dekking"));
    }
    void datumVeld(const DataDateFieldT &aDatum) const
    {
        datum(aDatum.isNull() ? 0.0 : aDatum.getValue());
    }
};

using FinDekRegelT = void (*)(const FinDekContextT &);

void finDekWeg(const FinDekContextT &c)
{
    c.laatWeg();
}
void finDekJa(const FinDekContextT &c)
{
    c.jaNee(true);
}
void finDekNee(const FinDekContextT &c)
{
    c.jaNee(false);
}
void finDekKEW(const FinDekContextT &c)
{
    c.tekst(QStringLiteral("03 KEW"));
}

// ---- profile, kind of cover, product codes -------------------------------------------------

// The investment-profile outcome of a product: the code of each profile (0
// to 8); none is not written, so no loaded "0" reaches the lender.
struct FinDekProfielT
{
    const char *product;
    const char *codes[9];
};
const FinDekProfielT kFinDekProfielen[] = {
    {"INGMWH",
     {nullptr, nullptr, nullptr, nullptr, "IN003 Neutraal", nullptr, "IN004 Offensief",
      "IN005 Zeer offensief", nullptr}},
    {"AAMG",
     {nullptr, "AA001 zeer defensief", "AA002 defensief", "AA003 matig defensief", nullptr,
      "AA004 matig offensief", "AA005 offensief", "AA006 zeer offensief", nullptr}},
};
void finDekProfiel(const FinDekContextT &c)
{
    const BeleggingProfielFieldT &profiel = c.dekking.BeleggingProfiel;
    for (const FinDekProfielT &p : kFinDekProfielen) {
        if (c.product != QLatin1String(p.product))
            continue;
        const int waarde = profiel.isNull() ? -1 : profiel.getValue();
        if (waarde >= 0 && waarde < 9 && p.codes[waarde])
            c.tekst(QString::fromUtf8(p.codes[waarde]));
        else
            c.laatWeg();
        return;
    }
    c.laatWeg();
}

void finDekSoortDekking(const FinDekContextT &c)
{
    static const std::pair<int, const char *> kSoorten[] = {
        {kFinDekSpaarhypotheek, "07 Spaarverzekering"},
        {kFinDekLevenhypotheek, "01 levensverzekering"},
        {kFinDekHybridehypotheek, "09 Hybride verzekering"}};
    QString code = QStringLiteral("01 levensverzekering");
    const int soort = c.leningdeel ? int(c.leningdeel->Soort.getValue()) : -1;
    for (const auto &[s, tekst] : kSoorten)
        if (s == soort)
            code = QString::fromUtf8(tekst);
    // Lender AE takes a savings insurance as a life insurance.
    if (c.isMij("AE") && soort == kFinDekSpaarhypotheek)
        code = QStringLiteral("01 levensverzekering");
    c.tekst(code);
}

// A term-life cover of its own (lender HT): none when the insured persons'
// cover methods have no death cover.
void finDekORVZelfstandig(const FinDekContextT &c)
{
    if (!c.mij())
        return;
    if (!c.isMij("HT") ||
        !c.isArrangement({"HTZWST", "HTZWPST", "HTZWBST", "HTST", "HTPST", "HTBST"})) {
        c.laatWeg();
        return;
    }
    const auto zonderDood = [](const QString &aMethode) {
        return aMethode == QLatin1String("geen overlijdensdekking") ||
               aMethode == QLatin1String("som betaalde premies");
    };
    const bool clientZonder = zonderDood(c.dekking.DekkingsmethodeClient.getValue());
    const bool partnerZonder = zonderDood(c.dekking.DekkingsmethodePartner.getValue());
    if (c.dekking.Verzekerden.getValue() == 2)
        c.jaNee(!(clientZonder && partnerZonder));
    else
        c.jaNee(!clientZonder);
}

// The insurer's product code: the first row that matches gives it; a row
// without code gives none. A row tests the product, the loan part's
// arrangement, or that there is no loan part.
enum class FinDekToetsT
{
    Product,
    Arrangement,
    GeenLeningdeel,
    ArrangementEnProduct
};
struct FinDekCodeMijT
{
    FinDekToetsT toets;
    std::initializer_list<const char *> codes;
    const char *code;
    const char *product = nullptr;
};
const FinDekCodeMijT kFinDekCodesMij[] = {
    {FinDekToetsT::Product, {"AAVG"}, "AA003 Vermogensgroeirekening"},
    {FinDekToetsT::Product, {"AAMG"}, "AA004 Meegroeiverzekering"},
    {FinDekToetsT::Product, {"AASG"}, "AA002 Spaargroeiverzekering"},
    {FinDekToetsT::Product, {"AASZ"}, "AA001 Startzekerverzekering"},
    {FinDekToetsT::Product, {"ZLZWP"}, "ZL005 Zeker Wonen Plan"},
    {FinDekToetsT::Product, {"ZLBSP"}, "ZL001 BelegPlan"},
    {FinDekToetsT::GeenLeningdeel, {}, nullptr},
    {FinDekToetsT::Arrangement,
     {"ZLPLEV", "ZLRVLEV", "ZLBVLEV", "ZLRCLEV", "ZLBHLEV", "ZLBHALEV"},
     "ZL002 Traditionele LevenPolis"},
    {FinDekToetsT::Arrangement, {"AZPHSEW"}, "AZ004 Allianz Plus Hypotheekrekening"},
    {FinDekToetsT::Arrangement, {"AZDSP"}, "AZ001 Allianz Design Spaarhypotheekverzekering"},
    {FinDekToetsT::Product, {"ZLBSR"}, "ZL007 Spaarrekening Eigen Woning"},
    {FinDekToetsT::Product, {"ZLSPBVH", "ZLSP"}, "ZL006 Spaarhypotheek verzekering"},
    // NN's life arrangements: by whether the policy has funds (below).
    {FinDekToetsT::Arrangement, {"NNLEV", "NNBLEV"}, "NN"},
    {FinDekToetsT::Product, {"HTST"}, nullptr},
    {FinDekToetsT::Product, {"HTZWSP"}, "HT003 Zeker Weten Spaarverzekering"},
    {FinDekToetsT::Product, {"HTTSP"}, "HT004 Hypotrust Trend Spaarverzekering"},
    {FinDekToetsT::ArrangementEnProduct,
     {"HTOKSP"},
     "HT006 Hypotrust OK Spaarverzekering",
     "ARGSP"},
};
bool finDekPast(const FinDekContextT &c, const FinDekCodeMijT &aRij)
{
    switch (aRij.toets) {
    case FinDekToetsT::Product:
        return c.isProduct(aRij.codes);
    case FinDekToetsT::Arrangement:
        return c.isArrangement(aRij.codes);
    case FinDekToetsT::GeenLeningdeel:
        return !c.leningdeel;
    case FinDekToetsT::ArrangementEnProduct:
        return c.isArrangement(aRij.codes) && c.product == QLatin1String(aRij.product);
    }
    return false;
}
void finDekCodeDekkingMij(const FinDekContextT &c)
{
    for (const FinDekCodeMijT &rij : kFinDekCodesMij) {
        if (!finDekPast(c, rij))
            continue;
        if (!rij.code)
            c.laatWeg();
        else if (QLatin1String(rij.code) == QLatin1String("NN"))
            c.tekst(c.dekking.Fondskeuze.getCount() == 0
                        ? QStringLiteral("NN001 Traditionele Levensverzekering")
                        : QStringLiteral("NN002 Beleggingsverzekering (unit-linked)"));
        else
            c.tekst(QString::fromUtf8(rij.code));
        return;
    }
    c.laatWeg();
}

void finDekDuur(const FinDekContextT &c)
{
    c.geheel(c.dekking.Looptijd.getValue() * 12 + c.dekking.LooptijdInMnd.getValue());
    c.markeer(c.dekking.Looptijd);
}

// The product name: the adviser's own name for a free, existing or
// carried-over cover, else the product database's.
void finDekProductNaam(const FinDekContextT &c)
{
    static const std::pair<const char *, const char *> kNamen[] = {
        {"AAVG", "Vermogensgroeirekening"},
        {"AAMG", "Meegroeiverzekering"},
        {"AASG", "Spaargroeiverzekering"},
        {"AASZ", "Startzekerverzekering"}};
    if (c.viav || c.bestaand || c.isProduct(kFinDekVrijeProducten) ||
        c.invoer.aBestaandLeningdeel) {
        const QString naam = c.dekking.VrijeProduktnaam.getValue();
        if (naam.trimmed().isEmpty())
            c.laatWeg();
        else
            c.tekst(LeftChars(naam, 35));
        return;
    }
    if (!c.module)
        return;
    for (const auto &[product, naam] : kNamen)
        if (c.product == QLatin1String(product)) {
            c.tekst(QString::fromUtf8(naam));
            return;
        }
    const QString hdnCode = c.info ? c.info->HDNCodeProduct : QString();
    if (!hdnCode.trimmed().isEmpty())
        c.tekst(LeftChars(hdnCode, 35));
    else if (!c.module->verzekeringsNaam.trimmed().isEmpty())
        c.tekst(LeftChars(c.module->verzekeringsNaam, 35));
    else
        c.laatWeg();
}

void finDekProductCodeNaam(const FinDekContextT &c)
{
    static const std::pair<const char *, const char *> kCodes[] = {
        {"TUUL", "GO"},    {"AEGLHV", "ALH"}, {"AEGLLH", "UVL"}, {"AAVG", "AA003"},
        {"AAMG", "AA004"}, {"AASG", "AA002"}, {"AASZ", "AA001"}};
    for (const auto &[product, code] : kCodes)
        if (c.product == QLatin1String(product)) {
            c.tekst(QString::fromUtf8(code));
            return;
        }
    if (c.viav) {
        const QString naam = c.dekking.VrijeMaatschappijNaam.getValue();
        const HDNProductGegevensT &producten = c.wandeling.Producten();
        const int id =
            !c.dekking.VrijeProduktnaam.getValue().isEmpty() && producten.maatschappijIdOpNaam
                ? producten.maatschappijIdOpNaam(naam)
                : -1;
        const BlackboxMaatschappijP mij =
            id >= 0 && producten.maatschappij ? producten.maatschappij(id) : nullptr;
        if (mij)
            c.tekst(LeftChars(mij->MaatspCode, 35));
        else
            c.laatWeg();
        return;
    }
    const BlackboxMaatschappijP arrangementMij = c.arrangementMaatschappij();
    if (!c.wandeling.HuidigArrangement ||
        (arrangementMij && arrangementMij->MaatspCode == QLatin1String("MN")))
        c.laatWeg();
    else if (c.module)
        c.tekst(LeftChars(c.module->maatschappijCode, 35));
}

// The tax box by the lender's version; up to version 46 a box-1 policy with a
// capital only for lenders 169 and 347.
void finDekBelastingBox(const FinDekContextT &c)
{
    const bool box1 = c.dekking.FiscaleBehandeling.getValue() == kFinDekBox1;
    if (c.mij() && c.mij()->HDNversie > 46) {
        c.tekst(box1 ? QStringLiteral("01 Box 1") : QStringLiteral("03 Box 3"));
    } else if (c.mij()) {
        if (!box1)
            c.tekst(QStringLiteral("03 Box 3"));
        else if (c.dekking.KapitaalBijLeven.getValue() > 0.0) {
            const int id = c.mij()->GUID;
            if (id == ConstantenT::MijABNAMRO || id == 347)
                c.tekst(QStringLiteral("01 Box 1"));
            else
                c.laatWeg();
        } else {
            // Box 1 without capital has no box in the old versions: no value
            // rather than a loaded "0".
            c.laatWeg();
        }
    }
    if (c.wandeling.HuidigArrangement) {
        if (c.wandeling.IsStater)
            c.dekking.FiscaleBehandeling.setState(hdnVerplicht);
        else
            c.markeer(c.dekking.FiscaleBehandeling);
    }
}
void finDekBedragBoxEen(const FinDekContextT &c)
{
    if (c.dekking.FiscaleBehandeling.getValue() != kFinDekBox1) {
        c.laatWeg();
        return;
    }
    c.bedrag(c.dekking.KapitaalBijLeven.getValue());
    c.markeer(c.dekking.KapitaalBijLeven);
}
void finDekAanvangsDtDefinitief(const FinDekContextT &c)
{
    if (c.isProduct({"INGMWH"}))
        c.jaNee(true);
    else
        c.laatWeg();
}
void finDekPremieDepotJN(const FinDekContextT &c)
{
    c.jaNee(c.dekking.Premiedepot.getValue());
}
void finDekPolisLopendJN(const FinDekContextT &c)
{
    c.jaNee(c.dekking.HDNLXLopendePolisJN.getValue());
}
void finDekVoortzettingJN(const FinDekContextT &c)
{
    c.jaNee(c.voortgezet());
}
void finDekProvisieAfwijkendJN(const FinDekContextT &c)
{
    if (!ConstantenT::IsAegonProduct(c.product)) {
        c.laatWeg();
        return;
    }
    double basis = 0.0;
    double doorlopend = 0.0;
    KantoorDataT *k = c.kantoor();
    c.jaNee(k && LookupProvisiePercentages(*k, c.product, basis, doorlopend));
}

// ---- an existing or continued policy ----------------------------------------------------------

bool finDekBestaandOfVrij(const FinDekContextT &c)
{
    return c.bestaand || c.vrij;
}
bool finDekOBV(const FinDekContextT &c)
{
    return c.isProduct({"OBVBSEW", "OBVSEW"});
}
void finDekPolisNr(const FinDekContextT &c)
{
    if (finDekBestaandOfVrij(c))
        c.geknipt(c.dekking.BestaandePolisNummer.getValue(), 20);
    else if (c.voortgezet())
        c.tekst(LeftChars(c.dekking.BestaandePolisNummer.getValue(), 20));
    else
        c.laatWeg();
}
void finDekPolisLopend(const FinDekContextT &c)
{
    if (finDekBestaandOfVrij(c))
        c.jaNee(!finDekOBV(c));
    else
        c.jaNee(c.voortgezet());
}
void finDekMaatschappijPolisLopendOmschr(const FinDekContextT &c)
{
    if ((finDekBestaandOfVrij(c) && !finDekOBV(c)) || (!finDekBestaandOfVrij(c) && c.voortgezet()))
        c.tekst(LeftChars(c.dekking.BestaandeMaatschappijNaam.getValue(), 100));
    else
        c.laatWeg();
}
void finDekPolisAfkoopWaarde(const FinDekContextT &c)
{
    const double waarde = c.dekking.BestaandePolisAfkoopwaarde.getValue();
    if (finDekBestaandOfVrij(c) ? waarde > 0.0 : c.voortgezet())
        c.bedrag(waarde);
    else
        c.laatWeg();
}
void finDekPolisOmzetting(const FinDekContextT &c)
{
    c.jaNee(!finDekBestaandOfVrij(c) && c.voortgezet());
}
// An amount of the continued policy only.
void finDekVoortgezetBedrag(const FinDekContextT &c, double aBedrag)
{
    if (c.voortgezet())
        c.bedrag(aBedrag);
    else
        c.laatWeg();
}
void finDekCodeLopendeDekking(const FinDekContextT &c)
{
    if (c.voortgezet())
        c.tekst(QStringLiteral("01 KEW"));
    else
        c.laatWeg();
}
void finDekBetaaldLopendJaar(const FinDekContextT &c)
{
    finDekVoortgezetBedrag(c, c.dekking.BestaandeBedragBetaaldLopendJaar.getValue());
}
void finDekCumulatievePremie(const FinDekContextT &c)
{
    finDekVoortgezetBedrag(c, c.dekking.BestaandeCumulatievePremie.getValue());
}
void finDekPremieLopend(const FinDekContextT &c, double aBedrag)
{
    if (finDekBestaandOfVrij(c) ? !finDekOBV(c) : c.voortgezet())
        c.bedrag(aBedrag);
    else
        c.laatWeg();
}
void finDekPremieHoog(const FinDekContextT &c)
{
    finDekPremieLopend(c, c.dekking.BestaandePolisMaxIngelegdeJaarpremie.getValue());
}
void finDekPremieLaag(const FinDekContextT &c)
{
    finDekPremieLopend(c, c.dekking.BestaandePolisMinIngelegdeJaarpremie.getValue());
}

// ---- companies ------------------------------------------------------------------------------

const QString kFinDekAnders = QStringLiteral("ZZ Anders");
const QString kFinDekOnbekend = QStringLiteral("XX maatschappij onbekend");

// A company of the product database found by its name.
struct FinDekMijT
{
    int id = -1;
    BlackboxMaatschappijP record;
};
FinDekMijT finDekMijOpNaam(const FinDekContextT &c, const QString &aNaam)
{
    const HDNProductGegevensT &p = c.wandeling.Producten();
    FinDekMijT mij;
    mij.id = p.maatschappijIdOpNaam ? p.maatschappijIdOpNaam(aNaam) : -1;
    if (mij.id >= 0 && p.maatschappij)
        mij.record = p.maatschappij(mij.id);
    return mij;
}
bool finDekAccepteert(const QString &aCode, const QString &aTekst)
{
    return HDNDekkingRegelsT::programma().Accepteert(aCode, aTekst);
}
// The company of a free, existing or VIAV cover from the adviser's company
// name. aMetLijsten: a company id without record may take its HDN text and
// the name "ASR" for code AU.
QString finDekVrijeMaatschappij(const FinDekContextT &c, bool aMetLijsten)
{
    if (c.dekking.VrijeProduktnaam.getValue().isEmpty())
        return kFinDekAnders;
    return HDNMaatschappijTekstVanNaam(c.wandeling.Producten(), c.dekking.VrijeMaatschappijNaam.getValue(),
                                       {.asrEnOV = true, .metLijsten = aMetLijsten});
}

void finDekMaatschappij(const FinDekContextT &c)
{
    if (c.viav || c.vrij || c.bestaand) {
        c.tekst(finDekVrijeMaatschappij(c, true));
        return;
    }
    const QString infoCode = c.info ? c.info->HDNMaatschappijCode : QString();
    if (!infoCode.isEmpty()) {
        c.tekst(LeftChars(infoCode, 69));
        return;
    }
    if (c.leningdeel)
        if (const std::optional<QString> aanbieder =
                HDNArrangementAanbieder(c.leningdeel->Arrangement.getValue(), HDNAanbiederSoortT::Verzekering)) {
            c.tekst(*aanbieder);
            return;
        }
    if (!c.module) {
        c.tekst(kFinDekOnbekend);
    } else if (c.isProduct({"FAFP", "FAFP+"})) {
        c.tekst(QStringLiteral("IL Interlloyd Levensverzekering Maatschappij N.V."));
    } else if (!c.wandeling.HuidigArrangement) {
        c.tekst(kFinDekOnbekend);
    } else {
        const BlackboxMaatschappijP arrangementMij = c.arrangementMaatschappij();
        const QString code = arrangementMij ? arrangementMij->MaatspCode : QString();
        const QString tekst = c.module->hdnMaatschappijNaam;
        c.tekst(finDekAccepteert(code, tekst) ? LeftChars(tekst, 69) : kFinDekOnbekend);
    }
}

void finDekMaatschappijOmschr(const FinDekContextT &c)
{
    static const QString kOnbekend = QStringLiteral("Maatschappij onbekend");
    const QString naam = c.dekking.VrijeMaatschappijNaam.getValue();
    if (c.bestaand) {
        c.tekst(naam.isEmpty() ? kOnbekend : LeftChars(naam, 35));
        return;
    }
    if (!c.viav && !c.vrij) {
        c.laatWeg();
        return;
    }
    if (naam.isEmpty()) {
        if (c.dekking.VrijeProduktnaam.getValue() ==
            QLatin1String("Vrije invoer Algemene Verzekering"))
            c.tekst(kOnbekend);
        else
            c.laatWeg();
        return;
    }
    // A company the lists know needs no description.
    const FinDekMijT mij = finDekMijOpNaam(c, naam);
    const HDNProductGegevensT &p = c.wandeling.Producten();
    const bool bekend =
        mij.record || (mij.id >= 0 && p.maatschappijCode && !p.maatschappijCode(mij.id).isEmpty());
    if (bekend)
        c.laatWeg();
    else
        c.tekst(LeftChars(naam, 35));
}

// The company of a running policy: a known company with a text the lender
// accepts, else "ZZ Anders".
QString finDekBekendeMaatschappij(const FinDekContextT &c, const QString &aNaam, bool aHDNTekst)
{
    if (aNaam.isEmpty())
        return kFinDekAnders;
    return HDNLopendePolisMaatschappij(c.wandeling.Producten(), aNaam, aHDNTekst).value_or(kFinDekAnders);
}
void finDekMaatschappijPolisLopend(const FinDekContextT &c)
{
    if (finDekBestaandOfVrij(c)) {
        if (finDekOBV(c))
            c.laatWeg();
        else
            c.tekst(c.bestaand ? kFinDekAnders : finDekVrijeMaatschappij(c, false));
    } else if (c.voortgezet()) {
        c.tekst(
            finDekBekendeMaatschappij(c, c.dekking.BestaandeMaatschappijNaam.getValue(), false));
    } else {
        c.laatWeg();
    }
}
void finDekMaatschappijDekkingLopend(const FinDekContextT &c)
{
    c.tekst(finDekBekendeMaatschappij(c, c.dekking.VrijeMaatschappijNaam.getValue(), true));
}

// ---- premium split, pledge, product record ----------------------------------------------------

void finDekPremieSplitsing(const FinDekContextT &c)
{
    static const QString kPolissplitsing =
        QStringLiteral("Polissplitsing, Gelijkblijvend, of 110% poliswaarde");
    c.jaNee(c.module && c.verzekeraarCode() == QLatin1String("AA") &&
            c.dekking.Verzekerden.getValue() == 2 &&
            (c.dekking.DekkingsmethodeClient.getValue() == kPolissplitsing ||
             c.dekking.DekkingsmethodePartner.getValue() == kPolissplitsing));
}
void finDekPremieSplitsingJN(const FinDekContextT &c)
{
    c.jaNee(c.dekking.Verzekerden.getValue() == 2);
}
void finDekPremieSplitsingSoort(const FinDekContextT &c)
{
    const int splitsing = c.dekking.PremieSplitsing.getValue();
    if (c.isProduct({"AXAVHP"}) && splitsing == 1)
        c.tekst(QStringLiteral("02 Alleen overlijdensrisico"));
    else if (c.isProduct({"AXAVHP"}) && splitsing == 2)
        c.tekst(QStringLiteral("01 Volledig"));
    else
        c.laatWeg();
}
// Lender NN takes every policy as pledged.
void finDekVerpand(const FinDekContextT &c)
{
    c.jaNee(!c.mij() || c.isMij("NN") || !c.dekking.BestaandePolisNietVerpand.getValue());
}
void finDekCodeProductMij(const FinDekContextT &c)
{
    const QString code = c.info ? c.info->HDNCodeProduct : QString();
    if (code.isEmpty())
        c.laatWeg();
    else if (code == QLatin1String("AE001"))
        c.tekst(QStringLiteral("AE001 AEGON Verzekeren & Beleggen Wonen"));
    else
        c.tekst(LeftChars(code, 69));
}

// The calculation basis by the starting situation: from premium to capital
// (1), from capital to premium (2), or none.
constexpr int kFinDekUitgangspunten[] = {
    1, 1, 1, 1, 1, 1, 1, // 0-6 premium
    2, 2, 2, 2, 2, 2, 2, // 7-13 target capital
    1, 0, 1, 1, 1, 1,    // 14 lump sum, 15 annuity payment, 16-19 deposits
    2, 0, 0, 2, 0, 1,    // 20 target, 21 free input, 22 risk premium, 23 target, 24 guarantee, 25
    2, 2, 2,             // 26-28 target capital
    0, 0, 0, 0, 0, 0,    // 29-34 annuities
};
void finDekBerekeningsUitgangspunt(const FinDekContextT &c)
{
    static const char *const kCodes[] = {nullptr, "01 Van premie naar kapitaal",
                                         "02 Van kapitaal naar premie"};
    if (c.isProduct({"AEGBS"})) {
        c.tekst(QString::fromUtf8(kCodes[2]));
        return;
    }
    const int situatie = c.dekking.UitgangsSituatie.getValue();
    const int keuze = c.info && c.info->MagHDNLevenaanvragen && situatie >= 0 &&
                              situatie < int(std::size(kFinDekUitgangspunten))
                          ? kFinDekUitgangspunten[situatie]
                          : 0;
    if (keuze)
        c.tekst(QString::fromUtf8(kCodes[keuze]));
    else
        c.laatWeg();
}

struct FinDekRijT
{
    const char *velden;
    FinDekRegelT regel;
};

const FinDekRijT kFinDekRijen[] = {
    {"BeleggingprofielUitkomstMij", &finDekProfiel},
    {"BeleggingprofielUitkomst AfwKeuzeBeleggingprofielMij BeleggingprofielOmschrijving "
     "WinstVormOmschr "
     "BoxSplitsingJN PartieleDekkingDoorlopend PartieleDekkingDoorlopendJN BasisKeuze "
     "LijfrenteClausule "
     "VerzorgingsClausule VerzorgersClausuleJN KruislingsJN DubbeleUitkeringOverlijdenJN "
     "DUBOBedrag "
     "OverigeAanvullendeVerzekeringenJN OverigeAanvullendeVerzekeringenOmschr UitkeringKapVerz",
     &finDekWeg},
    {"StandaardBegunstigingJN VerpandingJN", &finDekJa},
    {"PremieBetalerAndersJN", &finDekNee},
    {"CodeFinancieleDekking", &finDekSoortDekking},
    {"FiscaleVormDekking", &finDekKEW},
    {"FiscaalGeruislozeVoortzettingJN", &finDekVoortzettingJN},
    {"ORVzelfstJN", &finDekORVZelfstandig},
    {"CodeDekkingMij", &finDekCodeDekkingMij},
    {"DuurInMnd", &finDekDuur},
    {"ProduktNaam ProductNaam", &finDekProductNaam},
    {"ProduktCodeNaam", &finDekProductCodeNaam},
    {"BelastingBox", &finDekBelastingBox},
    {"BedragBoxEen", &finDekBedragBoxEen},
    {"AanvangsDtDefinitiefJN", &finDekAanvangsDtDefinitief},
    {"PremieDepotJN", &finDekPremieDepotJN},
    {"PolisLopendJN", &finDekPolisLopendJN},
    {"ProvisieKeuzeAfwijkendJN", &finDekProvisieAfwijkendJN},
    {"Maatschappij", &finDekMaatschappij},
    {"MaatschappijOmschr", &finDekMaatschappijOmschr},
    {"MaatschappijPolisLopend", &finDekMaatschappijPolisLopend},
    {"PolisNr", &finDekPolisNr},
    {"PolisLopend", &finDekPolisLopend},
    {"MaatschappijPolisLopendOmschr", &finDekMaatschappijPolisLopendOmschr},
    {"PolisAfkoopWaarde", &finDekPolisAfkoopWaarde},
    {"PolisOmzetting", &finDekPolisOmzetting},
    {"CodeLopendeDekking", &finDekCodeLopendeDekking},
    {"BedragBetaaldLopendJaar", &finDekBetaaldLopendJaar},
    {"PolisLopendPremieHoog", &finDekPremieHoog},
    {"PolisLopendPremieLaag", &finDekPremieLaag},
    {"CumulatievePremieEindDt", &finDekCumulatievePremie},
    {"PremieSplitsing", &finDekPremieSplitsing},
    {"PremieSplitsingJN", &finDekPremieSplitsingJN},
    {"PremieSplitsingSoort", &finDekPremieSplitsingSoort},
    {"VerpandJN", &finDekVerpand},
    {"CodeProductMij", &finDekCodeProductMij},
    {"BerekeningsUitgangspunt", &finDekBerekeningsUitgangspunt},
};

// ---- the sub-entities --------------------------------------------------------------------------

// The start of the cover: an existing policy's own date; a new one by the
// insurer's habit (AA the first of the next month, EL the first of the month).
void finDekSubAanvangsDt(const FinDekContextT &c)
{
    if (c.bestaand || c.invoer.aGekoppeldBestaand) {
        c.dekking.BestaandePolisDatum.setState(hdnVerplicht);
        c.datumVeld(c.dekking.BestaandePolisDatum);
        return;
    }
    DataDateFieldT &ingang = c.berekening.Ingangsdatum;
    ingang.setState(hdnVerplicht);
    if (!c.module)
        return;
    const TDateTime datum = ingang.isNull() ? 0.0 : ingang.getValue();
    const QString code = c.verzekeraarCode();
    if (datum <= 0.0)
        c.datum(0.0);
    else if (code == QLatin1String("AA"))
        c.datum(FirstDayOfMonth(AddMonths(1, datum)));
    else if (code == QLatin1String("EL"))
        c.datum(FirstDayOfMonth(datum));
    else {
        c.datum(datum);
        if (c.veld.Naam == QLatin1String("Dag"))
            c.markeer(ingang);
    }
}
void finDekSubPremieDepot(const FinDekContextT &c)
{
    GemengdeVerzekeringDataT &d = c.dekking;
    if (c.veld.Naam == QLatin1String("BedragDepot")) {
        c.bedrag(d.Depotbedrag.getValue());
        c.markeer(d.Depotbedrag);
    } else if (c.veld.Naam == QLatin1String("DuurInMnd")) {
        c.geheel(d.Depotduur.getValue() * 12);
        c.markeer(d.Depotduur);
    } else if (c.veld.Naam == QLatin1String("RentePct")) {
        c.percentage(d.Depotrente.getValue());
        c.markeer(d.Depotrente);
    } else if (HDNVeldNaamIn("SoortDepot KeuzeDepot RenteVergoedingInMnd", c.veld.Naam)) {
        c.laatWeg();
    }
}
void finDekSubPolisDatum(const FinDekContextT &c)
{
    c.datumVeld(c.dekking.BestaandePolisDatum);
}
// The AEGON commission of the loan part's option: its code is the first five
// characters of the option's text. An option without percentages (or no
// option) gives no value, and a required one is reported.
void finDekSubProvisieKeuze(const FinDekContextT &c)
{
    if (c.veld.Naam == QLatin1String("ProvisieKeuzeAfwijkend")) {
        c.jaNee(c.berekening.Adviesvergoedingen.getAfsluitPercentage() <= 0.0);
        return;
    }
    const bool afsluit = c.veld.Naam == QLatin1String("PercentageAfsluit");
    if ((!afsluit && c.veld.Naam != QLatin1String("PercentageDoorloop")) || !c.leningdeel)
        return;
    const QString code = c.leningdeel->AEGONprovisieinstelling.getHDNCode().left(5);
    const HDNDekkingRegelsT &regels = HDNDekkingRegelsT::programma();
    const auto &percentage = afsluit ? regels.afsluitPercentage : regels.doorloopPercentage;
    const std::optional<double> waarde =
        !code.isEmpty() && percentage ? percentage(code) : std::nullopt;
    if (waarde) {
        c.percentage(*waarde);
        return;
    }
    c.laatWeg();
    if (c.veld.Verplicht == hdnVerplicht)
        c.wandeling.Bevinding(
            QStringLiteral("De %1 van de AEGON-provisiekeuze van de lening is niet bekend.")
                .arg(afsluit ? QStringLiteral("afsluitprovisie")
                             : QStringLiteral("doorloopprovisie")));
}
void finDekSubVoortzetting(const FinDekContextT &c)
{
    const GemengdeVerzekeringDataT &d = c.dekking;
    if (const std::optional<double> bedrag = HDNVoortzettingBedrag(c.veld.Naam, d)) {
        c.bedrag(*bedrag);
        return;
    }
    if (c.veld.Naam == QLatin1String("FiscaleVormDekking"))
        finDekKEW(c);
    else if (c.veld.Naam == QLatin1String("MaatschappijDekkingLopend"))
        finDekMaatschappijDekkingLopend(c);
    else if (c.veld.Naam == QLatin1String("MaatschappijDekkingLopendOmschr"))
        c.tekst(LeftChars(d.BestaandeMaatschappijNaam.getValue(), 100));
    else if (c.veld.Naam == QLatin1String("DekkingNr"))
        c.tekst(LeftChars(d.BestaandePolisNummer.getValue(), 20));
    else if (c.veld.Naam == QLatin1String("EerdereUitkeringDekking"))
        c.laatWeg();
    else if (c.veld.Naam == QLatin1String("DuurInMnd"))
        c.geheel(d.BestaandOrigineleLooptijd.getValue() * 12);
}
const FinDekRijT kFinDekPaden[] = {
    {"AanvangsDt", &finDekSubAanvangsDt},
    {"PremieDepot", &finDekSubPremieDepot},
    {"AanvangsDtBox1", &finDekSubPolisDatum},
    {"ProvisieKeuze", &finDekSubProvisieKeuze},
    {"FiscaalGeruislozeVoortzetting", &finDekSubVoortzetting},
};
// The path below the occurrence; none outside it.
QString finDekOnder(const QString &aPad)
{
    const QString kop = QStringLiteral("FinancieleDekking.");
    const qsizetype plaats = aPad.lastIndexOf(kop);
    return plaats < 0 ? QString() : aPad.mid(plaats + kop.size());
}

} // namespace

HDNDekkingRegelsT HDNDekkingRegelsT::vanProgramma()
{
    HDNDekkingRegelsT regels;
    regels.maatschappijAccepteert = &HDNMaatschappijCode;
    regels.afsluitPercentage = &AfsluitProvisiePercentage;
    regels.doorloopPercentage = &DoorloopProvisiePercentage;
    return regels;
}

HDNDekkingRegelsT &HDNDekkingRegelsT::programma()
{
    static HDNDekkingRegelsT theRegels = vanProgramma();
    return theRegels;
}

void ResolveFinancieleDekking(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                              const HDNFinancieleDekkingInvoerT &anInvoer)
{
    if (!anInvoer.aDekking)
        return;
    anAanroep.wandeling.BestaandeLevenPolis = anInvoer.aBestaandeLevenPolis;
    anAanroep.wandeling.BestaandeSpaarPolis = anInvoer.aBestaandeSpaarPolis;
    const FinDekContextT c(aVeld, anAanroep, anInvoer);
    if (anAanroep.entiteit.Naam == QLatin1String("FinancieleDekking")) {
        for (const FinDekRijT &rij : kFinDekRijen)
            if (HDNVeldNaamIn(rij.velden, aVeld.Naam)) {
                rij.regel(c);
                break;
            }
    } else {
        const QString onder = finDekOnder(anAanroep.invoer.aPad);
        for (const FinDekRijT &rij : kFinDekPaden)
            if (onder == QLatin1String(rij.velden)) {
                rij.regel(c);
                break;
            }
        // The dates of a continued policy, after the tables.
        const QString voortzetting = QStringLiteral("FiscaalGeruislozeVoortzetting.");
        if (onder.startsWith(voortzetting))
            if (const std::optional<TDateTime> datum =
                    HDNVoortzettingDatum(onder.mid(voortzetting.size()),
                                         HDNDatumWaarde(anInvoer.aDekking->BestaandePolisDatum),
                                         HDNDatumWaarde(c.berekening.Ingangsdatum)))
                c.datum(*datum);
    }
}

std::optional<QString> HDNLopendePolisMaatschappij(const HDNProductGegevensT &aProducten, const QString &aNaam,
                                                   bool aHDNTekst)
{
    const int id = aProducten.maatschappijIdOpNaam ? aProducten.maatschappijIdOpNaam(aNaam) : -1;
    const BlackboxMaatschappijP record = id >= 0 && aProducten.maatschappij ? aProducten.maatschappij(id) : nullptr;
    if (!record)
        return std::nullopt;
    static const QString kAnders = QStringLiteral("ZZ Anders");
    const QString code = record->MaatspCode;
    if (!HDNDekkingRegelsT::programma().Accepteert(code, code + QLatin1Char(' ') + record->Naam))
        return kAnders;
    const QString tekst = aHDNTekst ? record->HDNMaatschappijNaam : record->Naam;
    if (code.isEmpty() || tekst.isEmpty())
        return kAnders;
    return aHDNTekst ? tekst : code + QLatin1Char(' ') + tekst;
}
