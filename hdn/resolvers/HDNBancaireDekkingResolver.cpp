// The bank-savings account as a bank cover: the occurrence's fields in one
// table, then the sub-entities by entity name and by path, every matching
// rule in turn (a date of the continued cover first takes the value of the
// rule of its name, then that of its path).

#include "hdn/resolvers/HDNBancaireDekkingResolver.h"

#include "hdn/resolvers/HDNDekkingGedeeld.h"
#include "hdn/resolvers/HDNVeldRijen.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelVermogen.h"
#include "products/constants/ProductInfo.h"

#include <memory>
#include <optional>

namespace {

constexpr int kBankDekBankspaarVorm = 8;
// FiscaleBehandeling: "Box 1 (eigen woning)" and "Box 3".
constexpr int kBankDekBox1 = 2;
constexpr int kBankDekBox3 = 5;

struct BankDekContextT : HDNWaardeContextT
{
    BankDekContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                    const HDNFinancieleDekkingInvoerT &anInvoer)
        : HDNWaardeContextT(aVeld, anAanroep), invoer(anInvoer), dekking(*anInvoer.aDekking),
          product(dekking.Product.getValue()), leningdeel(anInvoer.aLeningdeel)
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
        const HDNProductGegevensT &producten = wandeling.Producten();
        if (producten.productModule)
            module = producten.productModule(product);
        if (producten.verzekeringInfo)
            info = producten.verzekeringInfo(product);
        bsp = product == QLatin1String("XXXXBSP");
        bestaand = invoer.aGekoppeldBestaand;
        vrij = HDNCodeIn(product, {"XXXXSP", "XXXXBSP", "XXXXLEV"}) || bestaand;
        vrijeAanbieder = HDNCodeIn(product, {"VIAV", "XXXXBSP"}) || bestaand;
        voortgezet = dekking.AfkoopwaardeDoorVoortzetting.getValue();
        lopend = HDNVoortgezettePolis(
            wandeling.HuidigeSituatie().getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen(),
            dekking);
    }

    const HDNFinancieleDekkingInvoerT &invoer;
    GemengdeVerzekeringDataT &dekking;
    QString product;
    LeningdeelDataT *leningdeel;
    std::optional<HDNProductModuleT> module;
    std::unique_ptr<VerzekeringInfoBBT> info;
    bool bsp = false;
    bool bestaand = false;
    bool vrij = false;
    bool vrijeAanbieder = false;
    bool voortgezet = false;
    const GemengdeVerzekeringDataT *lopend = nullptr;

    QString arrangement() const { return leningdeel ? leningdeel->Arrangement.getValue() : QString(); }
    bool isMij(const char *aCode) const
    {
        return wandeling.HuidigeMaatschappij && wandeling.HuidigeMaatschappij->MaatspCode == QLatin1String(aCode);
    }
    bool bankspaarModule() const { return module && module->verzekeringsVorm == kBankDekBankspaarVorm; }
    // The company text of a company name the adviser typed.
    QString maatschappijVanNaam(const QString &aNaam) const
    {
        return HDNMaatschappijTekstVanNaam(wandeling.Producten(), aNaam);
    }
    void datum(TDateTime aDatum) const
    {
        veld.Weglaten = false;
        HDNDatumDeel(*this, aDatum, QStringLiteral("de bankspaarrekening"));
    }
    // The calculation's start, marked when its day is served.
    void ingangsdatum() const
    {
        DataDateFieldT &ingang = berekening.Ingangsdatum;
        datum(datumWaarde(ingang));
        if (veld.Naam == QLatin1String("Dag"))
            markeer(ingang);
    }
    // The start by the insurer's habit: AA the first of the next month, EL
    // the first of the month, others the start itself. Without a product
    // module no value.
    void berekendeIngang() const
    {
        DataDateFieldT &ingang = berekening.Ingangsdatum;
        ingang.setState(0);
        if (!module)
            return;
        const TDateTime start = datumWaarde(ingang);
        if (start > 0.0 && module->maatschappijCode == QLatin1String("AA"))
            datum(FirstDayOfMonth(AddMonths(1, start)));
        else if (start > 0.0 && module->maatschappijCode == QLatin1String("EL"))
            datum(FirstDayOfMonth(start));
        else
            ingangsdatum();
    }
    // An amount of the continued account only.
    void voortgezetBedrag(double aBedrag) const
    {
        if (voortgezet)
            bedrag(aBedrag);
        else
            laatWeg();
    }
};

using BankDekRijT = HDNVeldRijT<BankDekContextT>;

void bankDekAanbieder(const BankDekContextT &c)
{
    if (c.vrijeAanbieder) {
        c.tekst(c.dekking.VrijeProduktnaam.getValue().isEmpty()
                    ? kHDNMaatschappijAnders
                    : c.maatschappijVanNaam(c.dekking.VrijeMaatschappijNaam.getValue()));
        return;
    }
    const QString infoCode = c.info ? c.info->HDNMaatschappijCode : QString();
    if (!infoCode.isEmpty()) {
        c.tekst(LeftChars(infoCode, 69));
        return;
    }
    if (const std::optional<QString> aanbieder =
            HDNArrangementAanbieder(c.arrangement(), HDNAanbiederSoortT::Bankspaarrekening)) {
        c.tekst(*aanbieder);
        return;
    }
    const BlackboxMaatschappijP arrangementMij = c.arrangementMaatschappij();
    const bool bekend = c.module && c.wandeling.HuidigArrangement &&
                        HDNDekkingRegelsT::programma().Accepteert(
                            arrangementMij ? arrangementMij->MaatspCode : QString(), c.module->hdnMaatschappijNaam);
    c.tekst(bekend ? LeftChars(c.module->hdnMaatschappijNaam, 69) : kHDNMaatschappijOnbekend);
}

void bankDekAanbiederOmschr(const BankDekContextT &c)
{
    if (c.product != QLatin1String("VIAV") && !c.bsp) {
        c.laatWeg();
        return;
    }
    const QString naam = c.dekking.VrijeMaatschappijNaam.getValue();
    c.tekst(naam.isEmpty() ? QStringLiteral("Maatschappij onbekend") : LeftChars(naam, 35));
}

void bankDekCodeBancaireDekking(const BankDekContextT &c)
{
    if (c.bsp || c.bestaand || c.bankspaarModule())
        c.tekst(QStringLiteral("01 Spaarrekening"));
}

void bankDekCodeDekkingMij(const BankDekContextT &c)
{
    const QString a = c.arrangement();
    if (HDNCodeIn(a, {"AZPHBEW", "AZPHBS"}))
        c.tekst(QStringLiteral("AZ001 Allianz Plus Hypotheekrekening"));
    else if (HDNCodeIn(a, {"AZPHBEL", "AZPHSEW"}))
        c.tekst(QStringLiteral("AZ002 Allianz Plus Rekening"));
    else
        c.laatWeg();
}

void bankDekMaatschappijContractLopend(const BankDekContextT &c)
{
    if (c.vrij) {
        c.tekst(c.dekking.VrijeProduktnaam.getValue().isEmpty()
                    ? kHDNMaatschappijAnders
                    : c.maatschappijVanNaam(c.dekking.VrijeMaatschappijNaam.getValue()));
    } else if (c.voortgezet) {
        const QString naam = c.dekking.BestaandeMaatschappijNaam.getValue();
        c.tekst(naam.isEmpty() ? kHDNMaatschappijAnders
                               : HDNLopendePolisMaatschappij(c.wandeling.Producten(), naam, false)
                                     .value_or(kHDNMaatschappijAnders));
    } else {
        c.laatWeg();
    }
}

void bankDekMaatschappijContractLopendOmschr(const BankDekContextT &c)
{
    if (c.vrij)
        c.geknipt(c.dekking.VrijeProduktnaam.getValue(), 100);
    else if (c.voortgezet)
        c.geknipt(c.dekking.BestaandeMaatschappijNaam.getValue(), 100);
    else
        c.laatWeg();
}

void bankDekContractOmzetting(const BankDekContextT &c)
{
    if (c.bsp || !c.voortgezet)
        c.jaNee(false);
    else
        c.jaNee(!c.isMij("IN"));
}

void bankDekAfkoopWaarde(const BankDekContextT &c)
{
    if (c.bsp)
        c.laatWeg();
    else if (c.voortgezet)
        c.bedrag(c.dekking.BestaandePolisAfkoopwaarde.getValue());
    else if (c.bestaand)
        c.bedrag(c.dekking.BestaandePolisWaarde.getValue());
    else
        c.laatWeg();
}

void bankDekContractNr(const BankDekContextT &c)
{
    if (c.bsp || c.bestaand || c.voortgezet)
        c.geknipt(c.dekking.BestaandePolisNummer.getValue(), 20);
    else
        c.laatWeg();
}

void bankDekInlegUitgangspunt(const BankDekContextT &c)
{
    if (c.isMij("AE") && (c.bsp || c.bestaand || c.bankspaarModule()))
        c.tekst(QStringLiteral("02 Van waarde naar inleg"));
    else
        c.laatWeg();
}

void bankDekBetaaldLopendJaar(const BankDekContextT &c)
{
    if (HDNCodeIn(c.product, {"OBVBSEW", "OBVSEW"}))
        c.laatWeg();
    else
        c.voortgezetBedrag(c.dekking.BestaandeBedragBetaaldLopendJaar.getValue());
}

// The yearly deposits of the running contract: a BSP account's own, else
// the continued account's.
void bankDekInleg(const BankDekContextT &c, double aBedrag)
{
    if (c.bsp)
        c.bedrag(aBedrag > 0.0 ? aBedrag : 0.0);
    else
        c.voortgezetBedrag(aBedrag);
}

void bankDekCodeLopendeDekking(const BankDekContextT &c)
{
    const QString sew = QStringLiteral("02 SEW");
    if (c.bsp)
        c.tekst(sew);
    else if (c.lopend)
        c.tekst(c.lopend->IsBankspaar.getValue() ? sew : QStringLiteral("01 KEW"));
    else if (c.voortgezet)
        c.tekst(sew);
    else
        c.laatWeg();
}

const BankDekRijT kBankDekRijen[] = {
    {{"Aanbieder"}, bankDekAanbieder},
    {{"AanbiederOmschr"}, bankDekAanbiederOmschr},
    {{"CodeBancaireDekking"}, bankDekCodeBancaireDekking},
    {{"FiscaleVormDekking"}, [](const BankDekContextT &c) { c.tekst(QStringLiteral("01 SEW")); }},
    {{"FiscaalGeruislozeVoortzettingJN"}, [](const BankDekContextT &c) { c.jaNee(c.voortgezet); }},
    {{"CodeBancaireDekkingMij"}, bankDekCodeDekkingMij},
    {{"DuurInMnd"},
     [](const BankDekContextT &c) {
         c.geheel(c.dekking.Looptijd.getValue() * 12 + c.dekking.LooptijdInMnd.getValue());
     }},
    {{"ContractLopendJN"}, [](const BankDekContextT &c) { c.jaNee(c.bsp || c.voortgezet || c.bestaand); }},
    {{"MaatschappijContractLopend"}, bankDekMaatschappijContractLopend},
    {{"MaatschappijContractLopendOmschr"}, bankDekMaatschappijContractLopendOmschr},
    {{"ContractOmzettingJN"}, bankDekContractOmzetting},
    {{"ContractAfkoopWaarde"}, bankDekAfkoopWaarde},
    {{"NaarVerzekeringJN", "BerekeningsUitgangspunt", "UitkeringKapVerz", "SoortAdvies", "UitkeringBancairProduct"},
     [](const BankDekContextT &c) { c.laatWeg(); }},
    {{"ContractNr"}, bankDekContractNr},
    {{"InlegBerekeningsUitgangspunt"}, bankDekInlegUitgangspunt},
    {{"BelastingBox"}, [](const BankDekContextT &c) { c.tekst(QStringLiteral("01 Box 1")); }},
    {{"BedragBetaaldLopendJaar"}, bankDekBetaaldLopendJaar},
    {{"ContractLopendInlegHoog"},
     [](const BankDekContextT &c) { bankDekInleg(c, c.dekking.BestaandePolisMaxIngelegdeJaarpremie.getValue()); }},
    {{"ContractLopendInlegLaag"},
     [](const BankDekContextT &c) { bankDekInleg(c, c.dekking.BestaandePolisMinIngelegdeJaarpremie.getValue()); }},
    {{"CodeLopendeDekking"}, bankDekCodeLopendeDekking},
    {{"CumulatieveInlegEindDt"},
     [](const BankDekContextT &c) { c.voortgezetBedrag(c.dekking.BestaandeCumulatievePremie.getValue()); }},
};

// ---- the sub-entities ------------------------------------------------------------------------------

void bankDekAanvangsDt(const BankDekContextT &c)
{
    if (c.bsp || c.bestaand)
        c.datum(c.datumWaarde(c.dekking.BestaandePolisDatum));
    else
        c.berekendeIngang();
}

// Box 1 starts on the account's own date, else on the continued policy's
// (the calculation's start for a policy that was in box 3).
void bankDekAanvangsDtBox1(const BankDekContextT &c)
{
    if ((c.bsp && c.dekking.FiscaleBehandeling.getValue() == kBankDekBox1) || c.bestaand)
        c.datum(c.datumWaarde(c.dekking.BestaandePolisDatum));
    else if (c.lopend && c.lopend->FiscaleBehandeling.getValue() == kBankDekBox3)
        c.ingangsdatum();
    else if (c.lopend)
        c.datum(c.datumWaarde(c.lopend->BestaandePolisDatum));
    else
        c.berekendeIngang();
}

void bankDekOorspronkelijkeAanvang(const BankDekContextT &c)
{
    if (c.bsp)
        c.datum(c.datumWaarde(c.dekking.BestaandePolisDatum));
    else if (c.lopend)
        c.datum(c.datumWaarde(c.lopend->BestaandePolisDatum));
    else
        c.ingangsdatum();
}

const BankDekRijT kBankDekDepot[] = {
    {{"BedragDepot"},
     [](const BankDekContextT &c) {
         c.bedrag(c.dekking.Depotbedrag.getValue());
         c.markeer(c.dekking.Depotbedrag);
     }},
    {{"DuurInMnd"},
     [](const BankDekContextT &c) {
         c.geheel(c.dekking.Depotduur.getValue() * 12);
         c.markeer(c.dekking.Depotduur);
     }},
    {{"RentePct"},
     [](const BankDekContextT &c) {
         c.percentage(c.dekking.Depotrente.getValue());
         c.markeer(c.dekking.Depotrente);
     }},
    {{"SoortDepot", "KeuzeDepot", "RenteVergoedingInMnd"}, [](const BankDekContextT &c) { c.laatWeg(); }},
};

void bankDekVoortzetting(const BankDekContextT &c)
{
    const GemengdeVerzekeringDataT &d = c.dekking;
    if (const std::optional<double> bedrag = HDNVoortzettingBedrag(c.veld.Naam, d)) {
        c.bedrag(*bedrag);
        return;
    }
    static const BankDekRijT kVelden[] = {
        {{"FiscaleVormDekking"}, [](const BankDekContextT &c) { c.tekst(QStringLiteral("03 KEW")); }},
        {{"MaatschappijDekkingLopend"},
         [](const BankDekContextT &c) {
             const QString naam = c.dekking.BestaandeMaatschappijNaam.getValue();
             c.tekst(naam.isEmpty() ? kHDNMaatschappijAnders
                                    : HDNLopendePolisMaatschappij(c.wandeling.Producten(), naam, true)
                                          .value_or(kHDNMaatschappijAnders));
         }},
        {{"MaatschappijDekkingLopendOmschr"},
         [](const BankDekContextT &c) { c.geknipt(c.dekking.BestaandeMaatschappijNaam.getValue(), 100); }},
        {{"DekkingNr"}, [](const BankDekContextT &c) { c.geknipt(c.dekking.BestaandePolisNummer.getValue(), 20); }},
        {{"EerdereUitkeringDekking"}, [](const BankDekContextT &c) { c.laatWeg(); }},
        {{"DuurInMnd"},
         [](const BankDekContextT &c) { c.geheel(c.dekking.BestaandOrigineleLooptijd.getValue() * 12); }},
    };
    HDNPasVeldRij(kVelden, c);
}

// The path below the occurrence; empty outside it.
QString bankDekOnder(const QString &aPad)
{
    const QString kop = QStringLiteral("BancaireDekking.");
    const qsizetype plaats = aPad.lastIndexOf(kop);
    return plaats < 0 ? QString() : aPad.mid(plaats + kop.size());
}

} // namespace

const GemengdeVerzekeringDataT *HDNVoortgezettePolis(const AnalyseBestaandeVoorzieningenDataT &aBestaand,
                                                     const GemengdeVerzekeringDataT &aRekening)
{
    const double waarde = aRekening.BestaandePolisAfkoopwaarde.getValue();
    if (!(waarde > 0.0))
        return nullptr;
    const auto past = [&](const GemengdeVerzekeringDataT *p) {
        return p && p->BestaandePolisWaarde.getValue() == waarde &&
               p->BestaandePolisDatum.isNull() == aRekening.BestaandePolisDatum.isNull() &&
               (p->BestaandePolisDatum.isNull() ||
                p->BestaandePolisDatum.getValue() == aRekening.BestaandePolisDatum.getValue());
    };
    for (int i = 0; const GemengdeVerzekeringDataT *p = aBestaand.getSpaarPolis(i); ++i)
        if (past(p))
            return p;
    for (int i = 0; const GemengdeVerzekeringDataT *p = aBestaand.getLevenPolis(i); ++i)
        if (past(p))
            return p;
    return nullptr;
}

void ResolveBancaireDekking(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                            const HDNFinancieleDekkingInvoerT &anInvoer)
{
    if (!anInvoer.aDekking)
        return;
    anAanroep.wandeling.BestaandeLevenPolis = anInvoer.aBestaandeLevenPolis;
    anAanroep.wandeling.BestaandeSpaarPolis = anInvoer.aBestaandeSpaarPolis;
    const BankDekContextT c(aVeld, anAanroep, anInvoer);
    const QString &entiteit = anAanroep.entiteit.Naam;
    if (entiteit == QLatin1String("BancaireDekking")) {
        HDNPasVeldRij(kBankDekRijen, c);
        return;
    }
    const QString onder = bankDekOnder(anAanroep.invoer.aPad);
    if (entiteit == QLatin1String("AanvangsDt"))
        bankDekAanvangsDt(c);
    // "StortingDtNieuweDekking" has no value of its own name.
    if (onder == QLatin1String("InlegDepot"))
        HDNPasVeldRij(kBankDekDepot, c);
    if (entiteit == QLatin1String("AanvangsDtBox1"))
        bankDekAanvangsDtBox1(c);
    if (entiteit == QLatin1String("OorspronkelijkeAanvangsDtLopendeDekking"))
        bankDekOorspronkelijkeAanvang(c);
    const QString voortzetting = QStringLiteral("FiscaalGeruislozeVoortzetting");
    if (onder == voortzetting)
        bankDekVoortzetting(c);
    else if (onder.startsWith(voortzetting + QLatin1Char('.')))
        if (const std::optional<TDateTime> datum =
                HDNVoortzettingDatum(onder.mid(voortzetting.size() + 1), c.datumWaarde(c.dekking.BestaandePolisDatum),
                                     c.datumWaarde(c.berekening.Ingangsdatum)))
            c.datum(*datum);
}
