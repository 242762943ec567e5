// The insured amount of an investment account: its fields by name in one
// table, then the date sub-entities by path.

#include "hdn/resolvers/HDNVerzekerdKapitaalResolver.h"

#include "hdn/resolvers/HDNVeldRijen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"

#include <initializer_list>

namespace {

// Eigenaar: both.
constexpr int kVerzKapBeiden = 2;
// FiscaleBehandeling: "Box 1 (eigen woning)".
constexpr int kVerzKapBox1 = 2;

struct VerzKapLevenContextT : HDNWaardeContextT
{
    VerzKapLevenContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                         const HDNVerzekerdKapitaalLevenInvoerT &anInvoer)
        : HDNWaardeContextT(aVeld, anAanroep), invoer(anInvoer), rekening(*anInvoer.aDekking)
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
    }

    const HDNVerzekerdKapitaalLevenInvoerT &invoer;
    BeleggingsrekeningDataT &rekening;

    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
    bool box1() const
    {
        if (rekening.Product.getValue() == QLatin1String("SNSBEW"))
            return true;
        if (invoer.aGekoppeldBestaand)
            return rekening.FiscaleBehandeling.getValue() == kVerzKapBox1;
        return rekening.isBEW.getValue();
    }
};

using VerzKapLevenRijT = HDNVeldRijT<VerzKapLevenContextT>;

const VerzKapLevenRijT kVerzKapLevenRijen[] = {
    {{"SoortVerzekerdKap"},
     [](const VerzKapLevenContextT &c) {
         if (!c.mij())
             return;
         c.tekst(c.mij()->HDNversie > 46 ? QStringLiteral("02 Bedrag bij leven/expiratie/prognosekapitaal")
                                         : QStringLiteral("02 Verzekerd bedrag bij leven/expiratie"));
     }},
    {{"VerzekerdKap"},
     [](const VerzKapLevenContextT &c) {
         c.bedrag(c.rekening.Einddoel.getValue());
         // The page marks the amount the message read.
         c.rekening.Einddoel.setState(0);
     }},
    {{"VerzekerdKap2"},
     [](const VerzKapLevenContextT &c) {
         if (c.invoer.aVerzekerden == kVerzKapBeiden)
             c.bedrag(c.rekening.Einddoel.getValue());
         else
             c.laatWeg();
     }},
    {{"BelastingBox"},
     [](const VerzKapLevenContextT &c) { c.tekst(c.box1() ? QStringLiteral("01 Box 1") : QStringLiteral("03 Box 3")); }},
    {{"RekenRentePct"},
     [](const VerzKapLevenContextT &c) {
         const BeleggingsrekeningDataT &r = c.rekening;
         if (c.invoer.aBestaandRendement || c.invoer.aGekoppeldBestaand)
             c.percentage(r.BestaandBrutoRendement.getValue());
         else
             c.percentage(r.Rente.getValue() + r.Dividend.getValue() + r.StockDividend.getValue() +
                          r.Koerswinst.getValue());
     }},
    {{"WaarvanGegarandeerd", "Uitkering", "CodeUitkering", "VerzekerdPct", "VerzekerdPct2", "Hybridedeel",
      "Dekkingscode", "AanvangNaIngangsDtInMnd", "DuurInMnd", "EindWaardeDekking", "BedragMutatie",
      "PercentageMutatie", "MutatieInMnd", "RichtingMutatie", "RentevastInMnd", "VerzekerdMaximum"},
     [](const VerzKapLevenContextT &c) { c.laatWeg(); }},
    {{"RefPartijNAWData"},
     [](const VerzKapLevenContextT &c) {
         if (!c.invoer.aBancair)
             return;
         c.tekst(c.invoer.aReferentieNummer == 1 ? QStringLiteral("ref2") : QStringLiteral("ref3"));
         c.veld.IsReferentie = true;
     }},
    {{"SoortWaarde"},
     [](const VerzKapLevenContextT &c) {
         if (c.invoer.aBancair)
             c.tekst(QStringLiteral("01 Waarde op einddatum"));
     }},
    {{"BedragWaarde"},
     [](const VerzKapLevenContextT &c) {
         if (c.invoer.aBancair)
             c.bedrag(c.rekening.Einddoel.getValue());
     }},
};

// The start and end date of the value.
void verzKapLevenDatum(const VerzKapLevenContextT &c)
{
    const BeleggingsrekeningDataT &r = c.rekening;
    const bool bestaand = c.invoer.aGekoppeldBestaand;
    const int maanden = bestaand
                            ? r.BestaandOrigineleLooptijd.getValue() * 12 + r.BestaandOrigineleLooptijdInMnd.getValue()
                            : r.Looptijd.getValue() * 12 + r.LooptijdInMnd.getValue();
    c.waardeDatum(c.aanroep.invoer.aPad.section(QLatin1Char('.'), -1),
                  c.datumWaarde(bestaand ? r.BestaandePolisDatum : c.berekening.Ingangsdatum), maanden,
                  QStringLiteral("de beleggingsrekening"));
}

} // namespace

void ResolveVerzekerdKapitaalLeven(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                   const HDNVerzekerdKapitaalLevenInvoerT &anInvoer)
{
    if (!anInvoer.aDekking)
        return;
    const VerzKapLevenContextT c(aVeld, anAanroep, anInvoer);
    HDNPasVeldRij(kVerzKapLevenRijen, c);
    verzKapLevenDatum(c);
}
