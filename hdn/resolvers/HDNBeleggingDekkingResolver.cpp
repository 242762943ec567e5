// The investment account as a financial cover: the occurrence's fields in
// one table, the profile codes of the lender families and the company as
// data and rules; then the funds of a cover, with the SNS and AEGON fund
// tables.

#include "hdn/resolvers/HDNBeleggingDekkingResolver.h"

#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNDekkingGedeeld.h"
#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"
#include "hdn/resolvers/HDNVeldRijen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "products/constants/Constanten.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <array>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace {

// FiscaleBehandeling: "Box 1 (eigen woning)".
constexpr int kBelDekBox1 = 2;

bool belDekIsINGBelegging(const QString &anArrangement)
{
    return ConstantenT::IsINGFMProduct(anArrangement) ||
           ConstantenT::IsINGFMELProduct(anArrangement) ||
           ConstantenT::IsINGBELProduct(anArrangement) ||
           ConstantenT::IsINGBELELProduct(anArrangement);
}

struct BelDekContextT : HDNWaardeContextT
{
    BelDekContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                   const HDNBeleggingDekkingInvoerT &anInvoer)
        : HDNWaardeContextT(aVeld, anAanroep), invoer(anInvoer), rekening(*anInvoer.aDekking),
          product(rekening.Product.getValue())
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
        const HDNProductGegevensT &producten = wandeling.Producten();
        if (producten.beleggingModule)
            module = producten.beleggingModule(product);
        arrangement = invoer.aLeningdeel ? invoer.aLeningdeel->Arrangement.getValue() : QString();
        const BlackboxMaatschappijP arrangementMij = arrangementMaatschappij();
        arrangementCode = arrangementMij ? arrangementMij->MaatspCode : QString();
        ingebracht = rekening.IngebrachtVermogen.getValue() > 0.0;
    }

    const HDNBeleggingDekkingInvoerT &invoer;
    BeleggingsrekeningDataT &rekening;
    QString product;
    std::optional<HDNProductModuleT> module;
    // The loan part's arrangement code; empty without a loan part.
    QString arrangement;
    // The company code of the current arrangement's company.
    QString arrangementCode;
    // The account brings in capital of an earlier policy.
    bool ingebracht = false;

    bool gekoppeld() const { return invoer.aGekoppeldBestaand; }
    bool lopend() const { return gekoppeld() || ingebracht; }
    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
};

using BelDekRijT = HDNVeldRijT<BelDekContextT>;

void belDekWeg(const BelDekContextT &c)
{
    c.laatWeg();
}

// ---- investment profiles ------------------------------------------------------------------------

// A cell of the profile tables: nullptr leaves the field as loaded (it is
// not written), "" gives no value.
using BelDekCelT = const char *;

// The profile codes of a lender family by the account's profile: no
// profile, 1 to 8, then 0 "(Geen selectie)".
struct BelDekProfielRijT
{
    bool (*past)(const QString &anArrangement);
    std::array<BelDekCelT, 10> cellen;
};

const BelDekProfielRijT kBelDekProfielen[] = {
    {[](const QString &a) {
         return HDNCodeIn(a, {"SNSBEL", "SNSBEW", "SNSBBEWDAG", "SNSBBEWOFF", "SNSDAF",
                              "SNSBDAFDAG", "SNSBDAFOFF", "SNSBBELDAG", "SNSBBELOFF"});
     },
     {"", "SN003 Geel (defensief)", "SN003 Geel (defensief)", "SN004 Oranje (neutraal)",
      "SN004 Oranje (neutraal)", "SN005 Rood (offensief)", "SN005 Rood (offensief)",
      "SN006 Paars (zeer offensief)", "SN006 Paars (zeer offensief)", nullptr}},
    {&ConstantenT::IsWestlandUtrechtProduct,
     {"WU001 Niet gespecificeerd", "WU002 Zeer defensief", "WU003 Defensief",
      "WU001 Niet gespecificeerd", "WU004 Neutraal", "WU001 Niet gespecificeerd", "WU005 Offensief",
      "WU006 Zeer offensief", nullptr, nullptr}},
    {[](const QString &a) {
         return HDNCodeIn(a, {"AEGBEL", "AEGBELoff", "AEGBELNEW"});
     },
     {nullptr, "AE002 Defensief", "AE008 Terughoudend", "AE004 Neutraal", "AE004 Neutraal",
      "AE009 Ondernemend", "AE010 Avontuurlijk", "AE006 Offensief", nullptr, nullptr}},
    {[](const QString &a) {
         return HDNCodeIn(a, {"SNSRBEW", "SNSRBBEWOFF", "SNSRBBEWDAG", "SNSRBBEL", "SNSRBBELOFF",
                              "SNSRBBELDAG"});
     },
     {"", "CV001 Groen (zeer defensief)", "CV002 Geel (defensief)", nullptr,
      "CV003 Oranje (neutraal)", nullptr, "CV004 Rood (offensief)", "CV005 Paars (zeer offensief)",
      "CV005 Paars (zeer offensief)", nullptr}},
    {&belDekIsINGBelegging,
     {"", nullptr, nullptr, nullptr, "IN003 Neutraal", nullptr, "IN004 Offensief",
      "IN005 Zeer offensief", nullptr, nullptr}},
};

// The column of the account's profile; -1 for a value outside the list.
int belDekProfielKolom(const BeleggingsrekeningDataT &aRekening)
{
    if (aRekening.BeleggingProfiel.isNull())
        return 0;
    const int profiel = aRekening.BeleggingProfiel.getValue();
    if (profiel == 0)
        return 9;
    return profiel >= 1 && profiel <= 8 ? profiel : -1;
}

void belDekCel(const BelDekContextT &c, BelDekCelT aCel)
{
    if (!aCel)
        return;
    if (*aCel == '\0')
        c.laatWeg();
    else
        c.tekst(QString::fromUtf8(aCel));
}

void belDekProfielMij(const BelDekContextT &c)
{
    if (!c.invoer.aLeningdeel) {
        c.laatWeg();
        return;
    }
    const int kolom = belDekProfielKolom(c.rekening);
    for (const BelDekProfielRijT &rij : kBelDekProfielen)
        if (rij.past(c.arrangement)) {
            if (kolom >= 0)
                belDekCel(c, rij.cellen[std::size_t(kolom)]);
            return;
        }
    c.laatWeg();
}

// ING's own scale of the profile; a neutral profile counts as moderately
// offensive there.
void belDekProfielUitkomst(const BelDekContextT &c)
{
    static const std::array<BelDekCelT, 10> kING = {"",
                                                    nullptr,
                                                    nullptr,
                                                    nullptr,
                                                    "05 Gematigd offensief",
                                                    nullptr,
                                                    "06 Offensief",
                                                    "07 Zeer offensief",
                                                    nullptr,
                                                    nullptr};
    if (!c.invoer.aLeningdeel || !belDekIsINGBelegging(c.arrangement)) {
        c.laatWeg();
        return;
    }
    const int kolom = belDekProfielKolom(c.rekening);
    if (kolom >= 0)
        belDekCel(c, kING[std::size_t(kolom)]);
}

// ---- the company --------------------------------------------------------------------------------

void belDekMaatschappij(const BelDekContextT &c)
{
    const QString onbekend = QStringLiteral("XX maatschappij onbekend");
    if (!c.invoer.aLeningdeel) {
        if (c.gekoppeld())
            c.tekst(QStringLiteral("ZZ Anders"));
        else
            c.laatWeg();
        return;
    }
    // Arrangements whose accounts a foundation or asset manager of their own
    // holds.
    if (const std::optional<QString> aanbieder =
            HDNArrangementAanbieder(c.arrangement, HDNAanbiederSoortT::Beleggingsrekening)) {
        c.tekst(*aanbieder);
        return;
    }
    if (!c.module) {
        c.laatWeg();
        return;
    }
    const QString naam = LeftChars(c.module->hdnMaatschappijNaam, 69);
    const bool bekend =
        c.wandeling.HuidigArrangement &&
        HDNDekkingRegelsT::programma().Accepteert(c.arrangementCode, c.module->hdnMaatschappijNaam);
    c.tekst(bekend && !naam.isEmpty() ? naam : onbekend);
}

// ---- the other fields ---------------------------------------------------------------------------

void belDekBelastingBox(const BelDekContextT &c)
{
    if (!c.mij() || c.mij()->HDNversie <= 46) {
        c.laatWeg();
        return;
    }
    const bool box1 = c.gekoppeld() && c.product != QLatin1String("SNSBEW")
                          ? c.rekening.FiscaleBehandeling.getValue() == kBelDekBox1
                          : HDNRekeningInBox1(c.rekening);
    c.tekst(box1 ? QStringLiteral("01 Box 1") : QStringLiteral("03 Box 3"));
}

// The yearly deposits of the policy the account continues: a linked
// account's when it has them, else those of the brought-in capital.
void belDekLopendePremie(const BelDekContextT &c, double aBedrag)
{
    if (c.gekoppeld() ? aBedrag > 0.0 : c.ingebracht)
        c.bedrag(aBedrag);
    else
        c.laatWeg();
}

const BelDekRijT kBelDekRijen[] = {
    {{"BeleggingprofielUitkomst"}, belDekProfielUitkomst},
    {{"BeleggingprofielUitkomstMij"}, belDekProfielMij},
    {{"BeleggingprofielOmschrijving", "AfwKeuzeBeleggingprofielMij", "FiscaleVormDekking",
      "ORVzelfstJN", "PartieleDekkingDoorlopend", "BasisKeuze", "LijfrenteClausule",
      "VerzorgingsClausule", "CodeLopendeDekking", "BedragBetaaldLopendJaar",
      "CumulatievePremieEindDt", "UitkeringKapVerz", "OverigeAanvullendeVerzekeringenOmschr",
      "PremieSplitsing", "BerekeningsUitgangspunt"},
     belDekWeg},
    {{"CodeFinancieleDekking"},
     [](const BelDekContextT &c) { c.tekst(QStringLiteral("08 Beleggingsverzekering")); }},
    {{"FiscaalGeruislozeVoortzettingJN"}, [](const BelDekContextT &c) { c.jaNee(false); }},
    {{"VerpandJN"}, [](const BelDekContextT &c) { c.jaNee(true); }},
    {{"CodeDekkingMij"},
     [](const BelDekContextT &c) {
         if (c.product == QLatin1String("AZPHBEW"))
             c.tekst(QStringLiteral("AZ004 Allianz Plus Hypotheekrekening"));
         else if (c.product == QLatin1String("AZPHBEL"))
             c.tekst(QStringLiteral("AZ005 Allianz Plus Rekening"));
         else
             c.laatWeg();
     }},
    {{"DuurInMnd"},
     [](const BelDekContextT &c) {
         c.geheel(c.rekening.Looptijd.getValue() * 12 + c.rekening.LooptijdInMnd.getValue());
     }},
    {{"ProduktNaam", "ProductNaam"},
     [](const BelDekContextT &c) {
         if (c.module)
             c.geknipt(c.module->verzekeringsNaam, 35);
         else if (c.gekoppeld())
             c.geknipt(c.rekening.VrijeProductNaam.getValue(), 35);
         else
             c.laatWeg();
     }},
    {{"ProduktCodeNaam"},
     [](const BelDekContextT &c) {
         if (c.product == QLatin1String("BRAEG"))
             c.tekst(QStringLiteral("AVR"));
         else if (!c.wandeling.HuidigArrangement || c.arrangementCode == QLatin1String("MN") ||
                  !c.module)
             c.laatWeg();
         else
             c.geknipt(c.module->maatschappijCode, 35);
     }},
    {{"Maatschappij"}, belDekMaatschappij},
    {{"MaatschappijOmschr"},
     [](const BelDekContextT &c) {
         if (c.gekoppeld())
             c.tekst(LeftChars(c.rekening.VrijeMaatschappijNaam.getValue(), 35));
         else
             c.laatWeg();
     }},
    {{"BedragBoxEen"}, [](const BelDekContextT &c) { c.bedrag(0.0); }},
    {{"BelastingBox"}, belDekBelastingBox},
    {{"PolisLopend"}, [](const BelDekContextT &c) { c.jaNee(c.lopend()); }},
    {{"MaatschappijPolisLopend"},
     [](const BelDekContextT &c) {
         if (c.lopend())
             c.tekst(QStringLiteral("ZZ Anders"));
         else
             c.laatWeg();
     }},
    {{"MaatschappijPolisLopendOmschr"},
     [](const BelDekContextT &c) {
         if (c.lopend())
             c.tekst(LeftChars(c.rekening.VrijeMaatschappijNaam.getValue(), 100));
         else
             c.laatWeg();
     }},
    {{"PolisNr"},
     [](const BelDekContextT &c) {
         if (c.lopend())
             c.tekst(LeftChars(c.rekening.BestaandRekeningNummer.getValue(), 35));
         else
             c.laatWeg();
     }},
    {{"PolisAfkoopWaarde"},
     [](const BelDekContextT &c) {
         if (c.ingebracht)
             c.bedrag(c.rekening.BestaandePolisWaarde.getValue());
         else
             c.laatWeg();
     }},
    {{"PolisOmzetting"}, [](const BelDekContextT &c) { c.jaNee(!c.gekoppeld() && c.ingebracht); }},
    {{"PolisLopendPremieHoog"},
     [](const BelDekContextT &c) {
         belDekLopendePremie(c, c.rekening.BestaandePolisMaxIngelegdeJaarpremie.getValue());
     }},
    {{"PolisLopendPremieLaag"},
     [](const BelDekContextT &c) {
         belDekLopendePremie(c, c.rekening.BestaandePolisMinIngelegdeJaarpremie.getValue());
     }},
};

// The start of the account: a linked account's own date, else the start of
// the calculation, which the page marks as the lender needs it.
void belDekAanvangsDt(const BelDekContextT &c)
{
    DataDateFieldT &ingang = c.berekening.Ingangsdatum;
    ingang.setState(0);
    c.veld.Weglaten = false;
    if (c.gekoppeld()) {
        HDNDatumDeel(c, c.datumWaarde(c.rekening.BestaandePolisDatum),
                     QStringLiteral("de beleggingsrekening"));
        return;
    }
    HDNDatumDeel(c, c.datumWaarde(ingang), QStringLiteral("de beleggingsrekening"));
    if (c.veld.Naam == QLatin1String("Dag"))
        c.markeer(ingang);
}

// The amount of the deposit is not served: the walker drops the deposit of
// an account.
const BelDekRijT kBelDekPremieDepot[] = {
    {{"SoortDepot", "KeuzeDepot", "DuurInMnd", "RenteVergoedingInMnd", "RentePct"}, belDekWeg},
};

// ---- the account as a bank cover ------------------------------------------------------------------

void belDekBankCodeMij(const BelDekContextT &c)
{
    if (c.arrangement == QLatin1String("AZPHBEW"))
        c.tekst(QStringLiteral("AZ001 Allianz Plus Hypotheekrekening"));
    else if (c.arrangement == QLatin1String("AZPHBEL"))
        c.tekst(QStringLiteral("AZ002 Allianz Plus Rekening"));
    else
        c.laatWeg();
}

void belDekBankAfkoopWaarde(const BelDekContextT &c)
{
    const double waarde =
        c.gekoppeld() ? c.rekening.BestaandePolisWaarde.getValue() : c.rekening.IngebrachtVermogen.getValue();
    if (waarde > 0.0)
        c.bedrag(waarde);
    else
        c.laatWeg();
}

void belDekBankContractNr(const BelDekContextT &c)
{
    const QString nummer = c.rekening.BestaandRekeningNummer.getValue();
    if (c.gekoppeld())
        c.geknipt(nummer, 35);
    else if (c.ingebracht)
        c.tekst(nummer.isEmpty() ? QStringLiteral("Onbekend") : LeftChars(nummer, 35));
    else
        c.laatWeg();
}

// Box 1 or 3 for the message's lender; none without its record.
void belDekBankBox(const BelDekContextT &c)
{
    if (!c.mij())
        c.laatWeg();
    else
        c.tekst(HDNRekeningInBox1(c.rekening) ? QStringLiteral("01 Box 1") : QStringLiteral("03 Box 3"));
}

void belDekBankBetaaldLopendJaar(const BelDekContextT &c)
{
    if (c.module && c.module->maatschappijCode == QLatin1String("NN"))
        c.bedrag(0.0);
    else
        c.laatWeg();
}

const BelDekRijT kBelDekBankRijen[] = {
    {{"Aanbieder"}, belDekMaatschappij},
    {{"AanbiederOmschr"},
     [](const BelDekContextT &c) {
         if (c.gekoppeld())
             c.geknipt(c.rekening.VrijeMaatschappijNaam.getValue(), 35);
         else
             c.laatWeg();
     }},
    {{"CodeBancaireDekking"},
     [](const BelDekContextT &c) { c.tekst(QStringLiteral("02 Beleggingsrekening (alleen fondsen)")); }},
    {{"FiscaleVormDekking"}, [](const BelDekContextT &c) { c.tekst(QStringLiteral("02 BEW")); }},
    {{"FiscaalGeruislozeVoortzettingJN"}, [](const BelDekContextT &c) { c.jaNee(false); }},
    {{"CodeBancaireDekkingMij"}, belDekBankCodeMij},
    {{"DuurInMnd"},
     [](const BelDekContextT &c) {
         c.geheel(c.rekening.Looptijd.getValue() * 12 + c.rekening.LooptijdInMnd.getValue());
     }},
    {{"ContractLopendJN"}, [](const BelDekContextT &c) { c.jaNee(c.lopend()); }},
    {{"MaatschappijContractLopend"},
     [](const BelDekContextT &c) {
         if (c.lopend())
             c.tekst(kHDNMaatschappijAnders);
         else
             c.laatWeg();
     }},
    {{"MaatschappijContractLopendOmschr"},
     [](const BelDekContextT &c) {
         if (c.lopend())
             c.geknipt(c.rekening.VrijeProductNaam.getValue(), 100);
         else
             c.laatWeg();
     }},
    {{"ContractOmzettingJN"}, [](const BelDekContextT &c) { c.jaNee(!c.gekoppeld() && c.ingebracht); }},
    {{"ContractAfkoopWaarde"}, belDekBankAfkoopWaarde},
    {{"ContractNr"}, belDekBankContractNr},
    {{"BelastingBox"}, belDekBankBox},
    {{"BedragBetaaldLopendJaar"}, belDekBankBetaaldLopendJaar},
    {{"NaarVerzekeringJN", "BerekeningsUitgangspunt", "InlegBerekeningsUitgangspunt", "ContractLopendInlegHoog",
      "ContractLopendInlegLaag", "CodeLopendeDekking", "CumulatieveInlegEindDt", "UitkeringKapVerz", "SoortAdvies",
      "UitkeringBancairProduct"},
     belDekWeg},
};

// The account continues the brought-in capital without a company or
// payments of its own.
const BelDekRijT kBelDekBankVoortzetting[] = {
    {{"FiscaleVormDekking"}, [](const BelDekContextT &c) { c.tekst(QStringLiteral("02 BEW")); }},
    {{"MaatschappijDekkingLopend"}, [](const BelDekContextT &c) { c.tekst(kHDNMaatschappijAnders); }},
    {{"MaatschappijDekkingLopendOmschr"},
     [](const BelDekContextT &c) { c.geknipt(c.rekening.VrijeProductNaam.getValue(), 100); }},
    {{"DekkingNr"}, [](const BelDekContextT &c) { c.geknipt(c.rekening.BestaandRekeningNummer.getValue(), 20); }},
    {{"DekkingLopendBetalingLaag"},
     [](const BelDekContextT &c) { c.bedrag(c.rekening.BestaandePolisMinIngelegdeJaarpremie.getValue()); }},
    {{"DekkingLopendBetalingHoog"},
     [](const BelDekContextT &c) { c.bedrag(c.rekening.BestaandePolisMaxIngelegdeJaarpremie.getValue()); }},
    {{"BedragBetaaldLopendJaar", "CumulatieveBetalingEindDt", "BedragLopendeDekking"},
     [](const BelDekContextT &c) { c.bedrag(0.0); }},
    {{"DekkingOverdrachtsWaarde"}, [](const BelDekContextT &c) { c.bedrag(c.rekening.IngebrachtVermogen.getValue()); }},
    {{"EerdereUitkeringDekking"}, belDekWeg},
    {{"DuurInMnd"}, [](const BelDekContextT &c) { c.geheel(c.rekening.BestaandOrigineleLooptijd.getValue() * 12); }},
};

void belDekBankIngang(const BelDekContextT &c)
{
    DataDateFieldT &ingang = c.berekening.Ingangsdatum;
    c.veld.Weglaten = false;
    HDNDatumDeel(c, c.datumWaarde(ingang), QStringLiteral("de beleggingsrekening"));
    if (c.veld.Naam == QLatin1String("Dag"))
        c.markeer(ingang);
}

// ---- funds --------------------------------------------------------------------------------------

// The SNS funds by code and the REAAL code they go by in a REAAL life
// application; a code matches without regard to case.
constexpr const char *kFondsSNSCodes[] = {
    "SN001", "SN002", "SN003", "SN004", "SN006", "SN007", "SN008", "SN009", "SN011", "SN012",
    "SN013", "SN014", "SN015", "SN016", "SN018", "RA020", "RA021", "SN020", "SN021"};
constexpr const char *kFondsSNSTeksten[] = {"RA007 SNS Optimaal Geel",
                                            "RA008 SNS Optimaal Oranje",
                                            "RA010 SNS Optimaal Rood",
                                            "RA009 SNS Optimaal Paars",
                                            "RA005 ASN Obligatiefonds",
                                            "RA001 ASN Aandelenfonds",
                                            "RA004 ASN Mixfonds",
                                            "RA003 ASN Milieu & Waterfonds",
                                            "RA011 Hypotheekrenterekening",
                                            "RA012 SNS Amerika Aandelenfonds",
                                            "RA013 SNS Azië Aandelenfonds",
                                            "RA015 SNS Euro Aandelenfonds",
                                            "RA016 SNS Euro Liquiditeitenfonds",
                                            "RA017 SNS Euro Mixfonds",
                                            "RA019 SNS Euro Vastgoedfonds",
                                            "RA020 SNS Garantie Mixfonds",
                                            "RA021 SNS Garantie Obligatiefonds",
                                            "RA023 SNS Nederlands Aandelenfonds",
                                            "RA025 SNS Wereld Aandelenfonds"};
static_assert(std::size(kFondsSNSCodes) == std::size(kFondsSNSTeksten));

// AEGON's fund codes by the whole fund code, exactly.
const std::pair<const char *, const char *> kFondsAegon[] = {
    {"008", "AE001 Equity Fund"},
    {"002", "AE002 Rente Fund"},
    {"003", "AE003 Mix Fund"},
    {"010", "AE005 Levensloop Hypotheek Rekening"},
    {"011", "AE006 Equity Holland Fund"},
    {"005", "AE007 Deposito Fund"},
    {"012", "AE012 Index Plus Fund"},
    {"017", "AE017 Garantie Click 95 Fund"},
};

struct FondsContextT : HDNWaardeContextT
{
    FondsContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                  const HDNFondsInvoerT &anInvoer)
        : HDNWaardeContextT(aVeld, anAanroep), invoer(anInvoer), code(anInvoer.aFondsCode)
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
    }

    const HDNFondsInvoerT &invoer;
    const QString &code;

    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
    bool isMij(std::initializer_list<const char *> someCodes) const
    {
        return mij() && HDNCodeIn(mij()->MaatspCode, someCodes);
    }
    // AEGON's code of the fund; a fund the table lacks stays as loaded (not
    // written).
    void aegon() const
    {
        for (const auto &[fonds, naam] : kFondsAegon)
            if (code == QLatin1String(fonds)) {
                tekst(QString::fromUtf8(naam));
                return;
            }
    }
};

using FondsRijT = HDNVeldRijT<FondsContextT>;

// The fund's code in a life application, by the product module of the
// message's own insurance.
void fondsCodeLeven(const FondsContextT &c)
{
    const VerzekeringBlackboxT *module = c.wandeling.ProductModule.get();
    if (!module)
        return;
    const int mijId =
        module->Maatschappij() ? module->Maatschappij()->GUID : module->MaatschappijID();
    const QString product = module->VerzekeringsCode();
    if (mijId == ConstantenT::MijId231) {
        c.tekst(LeftChars(c.code, 35));
    } else if (ConstantenT::IsReaalBeleggingsProduct(product)) {
        const int index = HDNIndexVanCode(c.code.left(5).trimmed(), kFondsSNSCodes);
        c.tekst(index >= 0 ? QString::fromUtf8(kFondsSNSTeksten[index]) : LeftChars(c.code, 35));
    } else if (ConstantenT::IsAEGVBWProduct(product)) {
        c.aegon();
    } else {
        c.laatWeg();
    }
}

// The fund's code in a mortgage application, by the lender.
void fondsCodeHypotheek(const FondsContextT &c)
{
    static const std::initializer_list<const char *> kINGArrangementen = {
        "INBEL", "INVBEL", "INWBEL", "INWVBEL", "INFM", "INVFM", "INWFM", "INWVFM"};
    const ArrangementBlackboxP &arrangement = c.wandeling.HuidigArrangement;
    const LeningdeelDataT *deel = c.invoer.aLeningdeel;
    if (!c.mij())
        c.laatWeg();
    else if (c.isMij({"ZL", "RG"}) ||
             (arrangement &&
              HDNCodeIn(arrangement->GUID, {"ZLBV", "ZLBH", "ZLP", "ZLRC", "ZLRV", "ZLBHA"})))
        c.tekst(LeftChars(c.code, 69));
    else if (c.isMij({"SN", "AZ"}))
        c.geknipt(c.code, 69);
    else if (c.isMij({"AE"}))
        c.aegon();
    else if (deel ? HDNCodeIn(deel->Arrangement.getValue(), kINGArrangementen) : c.isMij({"IN"}))
        c.tekst(LeftChars(c.code, 69));
    else
        c.laatWeg();
}

const FondsRijT kFondsRijen[] = {
    {{"FondsNaam"}, [](const FondsContextT &c) { c.geknipt(c.invoer.aFondsNaam, 35); }},
    {{"CodeFondsMij"},
     [](const FondsContextT &c) {
         if (c.invoer.aLevenAanvraag)
             fondsCodeLeven(c);
         else
             fondsCodeHypotheek(c);
     }},
    {{"FondsnaamCode"},
     [](const FondsContextT &c) {
         if (!c.mij())
             return;
         if (c.isMij({"AE"}))
             c.aegon();
         else
             c.laatWeg();
     }},
    {{"PctFondsVerdeling"}, [](const FondsContextT &c) { c.percentage(c.invoer.aAandeel); }},
    {{"GeprognotiseerdRendement", "GeprognosticeerdRendement"},
     [](const FondsContextT &c) { c.percentage(c.invoer.aRendement); }},
    {{"FondsCode"}, [](const FondsContextT &c) { c.geknipt(c.code, 12); }},
    {{"FondsType"}, [](const FondsContextT &c) { c.laatWeg(); }},
};

} // namespace

void ResolveFinancieleDekkingSNS(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                 const HDNBeleggingDekkingInvoerT &anInvoer)
{
    if (!anInvoer.aDekking)
        return;
    const BelDekContextT c(aVeld, anAanroep, anInvoer);
    if (anAanroep.entiteit.Naam == QLatin1String("FinancieleDekking")) {
        HDNPasVeldRij(kBelDekRijen, c);
        return;
    }
    const QString &pad = anAanroep.invoer.aPad;
    if (pad == QLatin1String("FinancieleDekking.AanvangsDt"))
        belDekAanvangsDt(c);
    else if (pad == QLatin1String("FinancieleDekking.PremieDepot"))
        HDNPasVeldRij(kBelDekPremieDepot, c);
}

void ResolveFondsen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                    const HDNFondsInvoerT &anInvoer)
{
    const FondsContextT c(aVeld, anAanroep, anInvoer);
    HDNPasVeldRij(kFondsRijen, c);
}

void ResolveBancaireDekkingBeleggen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                    const HDNBeleggingDekkingInvoerT &anInvoer)
{
    if (!anInvoer.aDekking)
        return;
    const BelDekContextT c(aVeld, anAanroep, anInvoer);
    const QString &entiteit = anAanroep.entiteit.Naam;
    if (entiteit == QLatin1String("BancaireDekking")) {
        HDNPasVeldRij(kBelDekBankRijen, c);
        return;
    }
    // "OorspronkelijkeAanvangsDtLopendeDekking" has no value of its own name.
    if (entiteit == QLatin1String("AanvangsDt") || entiteit == QLatin1String("AanvangsDtBox1"))
        belDekBankIngang(c);
    const QString &pad = anAanroep.invoer.aPad;
    const QString kop = QStringLiteral("BancaireDekking.FiscaalGeruislozeVoortzetting");
    const qsizetype plaats = pad.lastIndexOf(kop);
    if (plaats < 0)
        return;
    const QString onder = pad.mid(plaats + kop.size());
    if (onder.isEmpty())
        HDNPasVeldRij(kBelDekBankVoortzetting, c);
    else if (const std::optional<TDateTime> datum =
                 HDNVoortzettingDatum(onder.mid(1), c.datumWaarde(c.rekening.BestaandePolisDatum),
                                      c.datumWaarde(c.berekening.Ingangsdatum))) {
        c.veld.Weglaten = false;
        HDNDatumDeel(c, *datum, QStringLiteral("de beleggingsrekening"));
    }
}
