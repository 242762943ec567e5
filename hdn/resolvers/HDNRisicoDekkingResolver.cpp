// The financial cover of a term-life insurance: the occurrence's fields by
// name in one table, the insurer's product code and the company by their
// rules with the insurers' texts as data, then the start date and the
// premium deposit by path.

#include "hdn/resolvers/HDNRisicoDekkingResolver.h"

#include "hdn/definitions/HDNCodeLijsten.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"
#include "hdn/resolvers/HDNVeldRijen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/constants/Constanten.h"
#include "products/constants/ProductInfo.h"

#include <initializer_list>
#include <memory>
#include <optional>

namespace {

// Verzekerden: both.
constexpr int kRisDekBeiden = 2;

const QString kRisDekAnders = QStringLiteral("ZZ Anders");
const QString kRisDekOnbekend = QStringLiteral("XX maatschappij onbekend");

struct RisDekContextT : HDNWaardeContextT
{
    RisDekContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                   const HDNRisicoDekkingInvoerT &anInvoer)
        : HDNWaardeContextT(aVeld, anAanroep), invoer(anInvoer), dekking(*anInvoer.aDekking),
          product(dekking.Product.getValue())
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
        const HDNProductGegevensT &producten = wandeling.Producten();
        if (producten.productModule)
            module = producten.productModule(product);
        if (producten.verzekeringInfo)
            info = producten.verzekeringInfo(product);
        bestaand = invoer.aBestaandeRisicoPolis;
        vrij = product == QLatin1String("XXXXRIS");
        const BlackboxMaatschappijP arrangementMij = arrangementMaatschappij();
        arrangementCode = arrangementMij ? arrangementMij->MaatspCode : QString();
    }

    const HDNRisicoDekkingInvoerT &invoer;
    RisicoVerzekeringDataT &dekking;
    QString product;
    std::optional<HDNProductModuleT> module;
    std::unique_ptr<VerzekeringInfoBBT> info;
    bool bestaand = false;
    // A free term-life insurance, typed by the adviser.
    bool vrij = false;
    // The company code of the current arrangement's company.
    QString arrangementCode;

    bool isProduct(std::initializer_list<const char *> someCodes) const
    {
        return HDNCodeIn(product, someCodes);
    }
    bool bestaandOfVrij() const { return bestaand || vrij; }
    bool heeftArrangement() const { return bool(wandeling.HuidigArrangement); }
    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
    QString verzekeraarNaam() const { return module ? module->hdnMaatschappijNaam : QString(); }
    QString infoMaatschappij() const { return info ? info->HDNMaatschappijCode : QString(); }
    // Whether the arrangement's lender accepts the module insurer's company text.
    bool accepteert() const
    {
        return HDNDekkingRegelsT::programma().Accepteert(arrangementCode, verzekeraarNaam());
    }
    QString codeEnNaam(const QString &aNaam) const
    {
        const HDNProductGegevensT &producten = wandeling.Producten();
        return producten.hdnMaatschappijCodeEnNaam ? producten.hdnMaatschappijCodeEnNaam(aNaam)
                                                   : kRisDekAnders;
    }
};

using RisDekRijT = HDNVeldRijT<RisDekContextT>;

void risDekWeg(const RisDekContextT &c)
{
    c.laatWeg();
}
void risDekJa(const RisDekContextT &c)
{
    c.jaNee(true);
}
void risDekNee(const RisDekContextT &c)
{
    c.jaNee(false);
}

constexpr std::initializer_list<const char *> kRisDekAegon = {"AEGOVR", "AEGOVRWS"};
constexpr std::initializer_list<const char *> kRisDekWoonlife = {"WLRISBR", "WLRISNET"};

// Fields that only some products fill, with one value; other products give
// no value.
struct RisDekProductVeldT
{
    std::initializer_list<const char *> velden;
    std::initializer_list<const char *> producten;
    const char *waarde;
};
const RisDekProductVeldT kRisDekProductVelden[] = {
    {{"AanvangsDtDefinitiefJN"}, {"INGMWH", "FLRR2L", "FLRRN"}, "J Ja"},
    {{"DubbeleUitkeringOverlijdenJN", "VerzorgersClausuleJN"}, {"LGORV", "DELALDP"}, "N Nee"},
    {{"OverigeAanvullendeVerzekeringenJN"}, {"FLRR", "FLRRN", "FLRR2L", "LGORV"}, "N Nee"},
    {{"PartnerClausuleJN"}, {"FLRRN", "FLRR2L", "DLORVWS"}, "N Nee"},
    {{"PremieSplitsingSoort"}, kRisDekAegon, "02 Alleen overlijdensrisico"},
    {{"SoortAdvies"}, {"DLORVWS"}, "04 Advies & Bemiddeling"},
    {{"BerekeningsUitgangspunt"},
     {"AEGOVR", "AEGOVRWS", "REALHYPRIS", "DLORVWS", "WLRISBR", "WLRISNET", "LGORV"},
     "02 Van kapitaal naar premie"},
};

// A field of the table above: false when the table does not list it.
bool risDekProductVeld(const RisDekContextT &c)
{
    for (const RisDekProductVeldT &rij : kRisDekProductVelden)
        for (const char *naam : rij.velden)
            if (c.veld.Naam == QLatin1String(naam)) {
                if (c.isProduct(rij.producten))
                    c.tekst(QString::fromUtf8(rij.waarde));
                else
                    c.laatWeg();
                return true;
            }
    return false;
}

// ---- the insurer's product code ---------------------------------------------------------------

// The ASR cover codes by the client's cover method.
const std::pair<const char *, const char *> kRisDekASRDekkingen[] = {
    {"Gelijkblijvend", "AU002 ASR Risicoverzekering Gelijkblijvend"},
    {"Lineair dalend", "AU004 ASR Risicoverzekering Lineair Dalend"},
    {"Annuitair dalend", "AU003 ASR Risicoverzekering Annuitair dalend"},
    {"Geen", "AU001 ASR Risicoverzekering Geen"},
    {"Percentage opgebouwde waarde", "AU010 ASR Risicoverzekering Percentage opgebouwde waarde"},
};

// Only under a loan part, and not for the lenders that take no code of the
// insurer. Without an arrangement no lender is excluded.
void risDekCodeDekkingMij(const RisDekContextT &c)
{
    if (!c.invoer.aLeningdeel || HDNCodeIn(c.arrangementCode, {"NN", "FH", "HT"})) {
        c.laatWeg();
        return;
    }
    if (c.product == QLatin1String("ALIRNL")) {
        c.tekst(QStringLiteral("AZ011 Allianz Overlijdensrisicoverzekering"));
        return;
    }
    if (c.isProduct({"FORV", "FORVN", "ASRVBO"})) {
        const QString methode = c.dekking.DekkingClient.getValue();
        for (const auto &[naam, code] : kRisDekASRDekkingen)
            if (methode == QLatin1String(naam)) {
                c.tekst(QString::fromLatin1(code));
                return;
            }
    }
    c.laatWeg();
}

// ---- the company -----------------------------------------------------------------------------

// The company of some free product codes, one of them by the lender that
// arranges it; other codes have none.
struct RisDekProductMijT
{
    const char *code;
    const char *tekst;
    // The company when the arrangement's company code is "WF" or "OV";
    // nullptr: the same.
    const char *tekstWFOV;
};
const RisDekProductMijT kRisDekProductMijen[] = {
    {"TAFOVR", "QL Quantum Leven", nullptr},
    {"TAFACEORV", "AP ACE Europe Life", "QL Quantum Leven"},
    {"TAFOVRCL", "CI Credit Life International N.V", nullptr},
};
QString risDekProductMaatschappij(const RisDekContextT &c, const QString &aCode)
{
    for (const RisDekProductMijT &rij : kRisDekProductMijen)
        if (aCode == QLatin1String(rij.code))
            return QString::fromUtf8(rij.tekstWFOV && HDNCodeIn(c.arrangementCode, {"WF", "OV"})
                                         ? rij.tekstWFOV
                                         : rij.tekst);
    return QString();
}
QString risDekProductOfVerzekeraar(const RisDekContextT &c)
{
    const QString tekst = risDekProductMaatschappij(c, c.product);
    return tekst.isEmpty() ? LeftChars(c.verzekeraarNaam(), 69) : tekst;
}

QString risDekMaatschappijBestaand(const RisDekContextT &c)
{
    if (!c.product.isEmpty()) {
        if (!c.infoMaatschappij().isEmpty())
            return LeftChars(c.infoMaatschappij(), 69);
        return c.module ? LeftChars(c.verzekeraarNaam(), 69) : kRisDekAnders;
    }
    if (c.module)
        return LeftChars(c.verzekeraarNaam(), 69);
    const QString naam = c.dekking.BestaandMaatschappij.getValue();
    return naam.isEmpty() ? kRisDekAnders : c.codeEnNaam(naam);
}

// A new insurance of a product with a record but without a company text
// of its own, with a product module.
QString risDekMaatschappijNieuw(const RisDekContextT &c)
{
    if (c.product == QLatin1String("VIRV")) {
        const QString tekst = risDekProductMaatschappij(c, c.dekking.VrijeProduktcode.getValue());
        return tekst.isEmpty() ? c.codeEnNaam(c.dekking.BestaandMaatschappij.getValue()) : tekst;
    }
    if (!c.heeftArrangement() || !c.accepteert())
        return kRisDekOnbekend;
    if (c.arrangementCode == QLatin1String("NN")) {
        if (c.invoer.aRisicoAanvraag)
            return LeftChars(c.verzekeraarNaam(), 69);
        if (HDNCodeIn(c.module->maatschappijCode, {"NN", "NV"}))
            return QStringLiteral("NN Nationale Nederlanden Hypotheken");
    } else if (c.arrangementCode == QLatin1String("WF") &&
               c.module->maatschappijCode == QLatin1String("AU")) {
        return QStringLiteral("FO Fortis ASR Verzekeringsgroep N.V.");
    }
    return risDekProductOfVerzekeraar(c);
}

void risDekMaatschappij(const RisDekContextT &c)
{
    if (c.bestaand) {
        // An existing policy of a product without a record keeps what was
        // loaded.
        if (!c.product.isEmpty() && !c.info)
            return;
        c.tekst(risDekMaatschappijBestaand(c));
        return;
    }
    if (!c.info && c.module)
        c.tekst(c.heeftArrangement() && c.accepteert() ? LeftChars(c.verzekeraarNaam(), 69)
                                                       : kRisDekOnbekend);
    else if (!c.infoMaatschappij().isEmpty())
        c.tekst(LeftChars(c.infoMaatschappij(), 69));
    else if (!c.module)
        c.laatWeg();
    else
        c.tekst(risDekMaatschappijNieuw(c));
}

// ---- the other fields --------------------------------------------------------------------------

void risDekProductNaam(const RisDekContextT &c)
{
    if (c.isProduct(kRisDekWoonlife))
        c.tekst(QStringLiteral("Woonlife ORV"));
    else if (c.bestaand)
        c.geknipt(c.product, 35);
    else if (c.module)
        c.geknipt(c.module->verzekeringsNaam, 35);
    else
        c.laatWeg();
}

void risDekMotief(const RisDekContextT &c)
{
    const int motief = c.dekking.VerzekeringsMotief.getValue();
    const QString tekst = c.dekking.VerzekeringsMotief.getDisplayName();
    if (c.product != QLatin1String("LGORV") || motief < 1 || motief > 7 || tekst.isEmpty())
        c.laatWeg();
    else
        c.tekst(QStringLiteral("%1 %2").arg(motief, 2, 10, QLatin1Char('0')).arg(tekst));
}

void risDekBelastingBox(const RisDekContextT &c)
{
    if (c.mij() && (c.mij()->HDNversie > 46 || c.isProduct(kRisDekAegon)))
        c.tekst(QStringLiteral("03 Box 3"));
    else
        c.laatWeg();
}

void risDekProduktCodeNaam(const RisDekContextT &c)
{
    if (c.isProduct(kRisDekAegon))
        c.tekst(QStringLiteral("AGR"));
    else if (!c.heeftArrangement() || c.arrangementCode == QLatin1String("MN") || !c.module)
        c.laatWeg();
    else
        c.geknipt(c.module->maatschappijCode, 35);
}

void risDekProvisieAfwijkend(const RisDekContextT &c)
{
    if (ConstantenT::IsAegonProduct(c.product)) {
        KantoorDataT *kantoor = c.kantoor();
        double basis = 0.0;
        double doorlopend = 0.0;
        c.jaNee(kantoor && LookupProvisiePercentages(*kantoor, c.product, basis, doorlopend));
    } else if (c.isProduct({"FLRR", "FLRRN", "FLRR2L", "LGORV", "DELALDP"}) ||
               ConstantenT::IsReaalRisicoProduct(c.product)) {
        c.jaNee(false);
    } else {
        c.laatWeg();
    }
}

const RisDekRijT kRisDekRijen[] = {
    {{"BeleggingprofielUitkomst",
      "AfwKeuzeBeleggingprofielMij",
      "BeleggingprofielUitkomstMij",
      "BeleggingprofielOmschrijving",
      "FiscaleVormDekking",
      "WinstVormOmschr",
      "BoxSplitsingJN",
      "ORVzelfstJN",
      "PartieleDekkingDoorlopend",
      "PartieleDekkingDoorlopendJN",
      "BasisKeuze",
      "KruislingsJN",
      "DUBOBedrag",
      "OverigeAanvullendeVerzekeringenOmschr",
      "LijfrenteClausule",
      "VerzorgingsClausule",
      "PolisAfkoopWaarde",
      "CodeLopendeDekking",
      "BedragBetaaldLopendJaar",
      "PolisLopendPremieHoog",
      "PolisLopendPremieLaag",
      "CumulatievePremieEindDt",
      "UitkeringKapVerz",
      "PremieSplitsing"},
     risDekWeg},
    {{"StandaardBegunstigingJN"}, risDekJa},
    {{"FiscaalGeruislozeVoortzettingJN", "PremieDepotJN", "PremieBetalerAndersJN",
      "LijfrenteClausuleJN", "DigitalePolisJN"},
     risDekNee},
    {{"CodeFinancieleDekking"},
     [](const RisDekContextT &c) {
         c.tekst(c.invoer.aRisicoAanvraag && c.isProduct({"INGMWH", "WLRISBR", "WLRISNET"})
                     ? QStringLiteral("01 levensverzekering")
                     : QStringLiteral("04 (zelfstandige) risicoverzekering"));
     }},
    {{"VerzekeringsMotief"}, risDekMotief},
    {{"CodeDekkingMij"}, risDekCodeDekkingMij},
    {{"DuurInMnd"},
     [](const RisDekContextT &c) {
         c.geheel(c.dekking.Looptijd.getValue() * 12 + c.dekking.LooptijdInMnd.getValue());
     }},
    {{"BelastingBox"}, risDekBelastingBox},
    {{"ProduktNaam", "ProductNaam"}, risDekProductNaam},
    {{"CodeProductMij"},
     [](const RisDekContextT &c) { c.geknipt(c.info ? c.info->HDNCodeProduct : QString(), 69); }},
    {{"ProduktCodeNaam"}, risDekProduktCodeNaam},
    {{"Maatschappij"}, risDekMaatschappij},
    {{"MaatschappijOmschr"},
     [](const RisDekContextT &c) {
         if (c.bestaand || c.product == QLatin1String("VIRV"))
             c.tekst(LeftChars(c.dekking.BestaandMaatschappij.getValue(), 35));
         else
             c.laatWeg();
     }},
    {{"PremieSplitsingJN"},
     [](const RisDekContextT &c) {
         c.jaNee(c.product == QLatin1String("FLRR2L") ||
                 c.dekking.Verzekerden.getValue() == kRisDekBeiden);
     }},
    {{"ProvisieKeuzeAfwijkendJN"}, risDekProvisieAfwijkend},
    {{"VerpandingJN"},
     [](const RisDekContextT &c) {
         const bool nee =
             c.dekking.BestaandePolisNietVerpand.getValue() ||
             (c.product == QLatin1String("DELALDP") && !c.dekking.RisicoVerpand.getValue());
         c.jaNee(!nee);
     }},
    {{"BedragBoxEen"}, [](const RisDekContextT &c) { c.bedrag(0.0); }},
    {{"KD_BEL_BOX"},
     [](const RisDekContextT &c) {
         if (c.wandeling.IsStater)
             c.tekst(QStringLiteral("03 Box 3"));
         else
             c.laatWeg();
     }},
    {{"PolisLopend"}, [](const RisDekContextT &c) { c.jaNee(c.bestaandOfVrij()); }},
    {{"MaatschappijPolisLopend"},
     [](const RisDekContextT &c) {
         if (!c.bestaandOfVrij())
             c.laatWeg();
         else
             c.tekst(c.module ? LeftChars(c.verzekeraarNaam(), 69) : kRisDekAnders);
     }},
    {{"MaatschappijPolisLopendOmschr"},
     [](const RisDekContextT &c) {
         if (!c.bestaandOfVrij())
             c.laatWeg();
         else if (c.dekking.VrijeProduktnaam.getValue() ==
                  QLatin1String("Vrije invoer Risico Verzekering"))
             c.tekst(QStringLiteral("Maatschappij onbekend"));
         else
             c.tekst(LeftChars(c.dekking.BestaandMaatschappij.getValue(), 35));
     }},
    {{"PolisNr"},
     [](const RisDekContextT &c) {
         if (c.bestaandOfVrij())
             c.geknipt(c.dekking.BestaandPolisNr.getValue(), 20);
         else
             c.laatWeg();
     }},
    {{"PolisOmzetting"},
     [](const RisDekContextT &c) {
         if (c.bestaandOfVrij())
             c.jaNee(false);
         else
             c.laatWeg();
     }},
    {{"PolisLopendJN"},
     [](const RisDekContextT &c) { c.jaNee(c.dekking.HDNLXLopendePolisJN.getValue()); }},
    {{"VerpandJN"},
     [](const RisDekContextT &c) {
         const bool nn = !c.mij() || c.mij()->MaatspCode == QLatin1String("NN");
         c.jaNee(nn || !c.dekking.BestaandePolisNietVerpand.getValue());
     }},
};

// ---- the sub-entities --------------------------------------------------------------------------

// The start of the cover: an existing policy's own start, else the start of
// the calculation (which the page then no longer marks).
void risDekAanvangsDt(const RisDekContextT &c)
{
    if (c.bestaand) {
        c.veld.Weglaten = false;
        HDNDatumDeel(c, c.datumWaarde(c.dekking.BestaandBeginDatum),
                     QStringLiteral("de risicoverzekering"));
        return;
    }
    DataDateFieldT &ingang = c.berekening.Ingangsdatum;
    ingang.setState(0);
    c.veld.Weglaten = false;
    HDNDatumDeel(c, c.datumWaarde(ingang), QStringLiteral("de risicoverzekering"));
}

const RisDekRijT kRisDekPremieDepot[] = {
    {{"BedragDepot", "SoortDepot", "KeuzeDepot", "DuurInMnd", "RenteVergoedingInMnd", "RentePct"},
     risDekWeg},
};

} // namespace

void ResolveRisicoDekking(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                          const HDNRisicoDekkingInvoerT &anInvoer)
{
    if (!anInvoer.aDekking)
        return;
    const RisDekContextT c(aVeld, anAanroep, anInvoer);
    if (anAanroep.entiteit.Naam == QLatin1String("FinancieleDekking")) {
        if (!risDekProductVeld(c))
            HDNPasVeldRij(kRisDekRijen, c);
        return;
    }
    const QString &pad = anAanroep.invoer.aPad;
    if (pad == QLatin1String("FinancieleDekking.AanvangsDt"))
        risDekAanvangsDt(c);
    else if (pad == QLatin1String("FinancieleDekking.PremieDepot"))
        HDNPasVeldRij(kRisDekPremieDepot, c);
}
