// The estate agent's and the notary's part in the deal: their company,
// phone, role code and notary number, the reference to their party, and the
// notary's passing date.

#include "hdn/resolvers/HDNPartijResolver.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/resolvers/HDNPartijContext.h"
#include "model/ModelAdressen.h"
#include "model/ModelTaxatie.h"

namespace {

// The reference to the party of a role: the party list's, so that it never
// points elsewhere than where the party stands.
void rolReferentie(const HDNPartijContextT &c, const QString &aRol)
{
    const QString referentie = c.lijst.Referentie(aRol);
    if (referentie.isEmpty())
        return;
    c.veld.IsReferentie = true;
    c.zet(referentie);
}

// A role code by value; a value without a code leaves the field untouched.
template <std::size_t N>
void rolCode(const HDNPartijContextT &c, const std::pair<int, const char *> (&aCodes)[N], int aWaarde)
{
    for (const auto &[waarde, code] : aCodes)
        if (waarde == aWaarde) {
            c.zet(QString::fromUtf8(code));
            return;
        }
}

const std::pair<int, const char *> kHDNMakelaarCodes[] = {
    {1, "1 Taxerend"}, {2, "2 Verkopende partij"}, {3, "3 Kopende partij"}};
const std::pair<int, const char *> kHDNNotarisCodes[] = {
    {1, "1 Passerend"}, {2, "2 Transporterend"}, {3, "3 Opsteller garantieverklaring"}, {4, "1 Passerend"}};

// A text of at most aLengte characters, or no value when it is empty.
void tekstOfWeg(const HDNPartijContextT &c, const QString &aTekst, int aLengte)
{
    if (aTekst.isEmpty())
        c.laatWeg();
    else
        c.zet(aTekst.left(aLengte));
}

using HDNMakelaarRegelT = void (*)(const HDNPartijContextT &c, const MakelaarDataT *m);

const std::pair<const char *, HDNMakelaarRegelT> kHDNMakelaarVelden[] = {
    {"RefContactPersoonData",
     [](const HDNPartijContextT &c, const MakelaarDataT *) { rolReferentie(c, HDNPartijRolT::Makelaar); }},
    {"BedrijfsNaam",
     [](const HDNPartijContextT &c, const MakelaarDataT *m) {
         if (m)
             c.zet(m->MakBedrijfsNaam.getValue().left(100));
         else if (c.isMijCode("OV"))
             c.zet(QStringLiteral("Onbekend"));
         else if (c.mij())
             c.laatWeg();
     }},
    {"CodeMakelaar",
     [](const HDNPartijContextT &c, const MakelaarDataT *) {
         rolCode(c, kHDNMakelaarCodes, c.berekening.Taxatieaanvraag.getTaxatie().TaxRolMakelaar.getValue());
     }},
    {"TelefoonNrWerk",
     [](const HDNPartijContextT &c, const MakelaarDataT *m) {
         tekstOfWeg(c, m ? m->MakTelefoonWerk.getValue() : QString(), 25);
     }},
};

using HDNNotarisRegelT = void (*)(const HDNPartijContextT &c, const NotarisDataT &n);

const std::pair<const char *, HDNNotarisRegelT> kHDNNotarisVelden[] = {
    {"BedrijfsNaam",
     [](const HDNPartijContextT &c, const NotarisDataT &n) {
         if (n.NotarisGUID.getValue().isEmpty())
             c.laatWeg();
         else
             c.zet(n.BedrijfsNaam.getValue().left(69));
     }},
    {"TelefoonNrWerk", [](const HDNPartijContextT &c, const NotarisDataT &n) { tekstOfWeg(c, n.TelefoonWerk.getValue(), 25); }},
    {"NotarisNummer",
     [](const HDNPartijContextT &c, const NotarisDataT &n) {
         const int nummer = n.Notarisnummer.getValue();
         tekstOfWeg(c, nummer > 0 ? QString::number(nummer) : QString(), 6);
     }},
    {"CodeNotaris",
     [](const HDNPartijContextT &c, const NotarisDataT &n) {
         if (n.NotarisRol.getDisplayName().isEmpty())
             c.laatWeg();
         else if (c.aanroep.invoer.anIndex == 1)
             c.zet(QStringLiteral("2 Transporterend"));
         else if (c.aanroep.invoer.anIndex == 0)
             rolCode(c, kHDNNotarisCodes, n.NotarisRol.getValue());
     }},
};

} // namespace

void ResolveMakelaar(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HDNPartijContextT c(aVeld, anAanroep);
    const MakelaarDataT *makelaar = HDNBerichtMakelaar(c.wandeling);
    for (const auto &[naam, regel] : kHDNMakelaarVelden)
        if (aVeld.Naam == QLatin1String(naam)) {
            regel(c, makelaar);
            return;
        }
}

void ResolveNotaris(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HDNPartijContextT c(aVeld, anAanroep);
    if (c.pad == QLatin1String("Notaris.PasseerDt")) {
        // Always the valuation's passing date, also in a mortgage application.
        ZetPartijDatumDeel(c, &c.berekening.Taxatieaanvraag.getTaxatie().TaxNotarisPasseerDt, false);
        return;
    }
    if (c.pad != QLatin1String("Notaris"))
        return;
    if (aVeld.Naam == QLatin1String("RefContactPersoonData")) {
        rolReferentie(c, HDNPartijRolT::Notaris);
        return;
    }
    const NotarisDataT *notaris = HDNBerichtNotaris(c.wandeling, c.taxatie);
    for (const auto &[naam, regel] : kHDNNotarisVelden)
        if (aVeld.Naam == QLatin1String(naam)) {
            if (notaris)
                regel(c, *notaris);
            else
                c.laatWeg();
            return;
        }
}
