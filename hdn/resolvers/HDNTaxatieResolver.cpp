#include "hdn/resolvers/HDNTaxatieResolver.h"

#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "hdn/resolvers/HDNHeaderContext.h"
#include "hdn/walkers/HDNObjectWalkers.h"
#include "model/ModelTaxatie.h"

#include <QStringList>

#include <array>
#include <optional>

namespace {

// Who orders the valuation, and who holds the key.
enum HDNTaxPartijT : int { kTaxClient = 1, kTaxBeiden = 2, kTaxTussenpersoon = 3, kTaxMakelaar = 4, kTaxNotaris = 5,
                           kTaxAnders = 6 };

constexpr int kTaxTekstLengte = 100;
constexpr int kTaxTelefoonLengte = 25;

// The code texts by enumeration value (index 0 is "Geen selectie": no code).
const QStringList kTaxDoelCodes = {QString(),
                                   QStringLiteral("01 Hypotecaire financiering"),
                                   QStringLiteral("02 Executiaire verkoop"),
                                   QStringLiteral("03 Aan-verkoopadvies"),
                                   QStringLiteral("04 Aangifte succesierechten"),
                                   QStringLiteral("05 Boedelscheiding"),
                                   QStringLiteral("99 Anders)")};
const QStringList kTaxTypeCodes = {QString(),
                                   QStringLiteral("01 Geveltaxatie"),
                                   QStringLiteral("02 Volledige taxatie"),
                                   QStringLiteral("03 BOG taxatie"),
                                   QStringLiteral("04 Bouwkundig rapport"),
                                   QStringLiteral("05 Hertaxatie"),
                                   QStringLiteral("06 Aanvullende taxatie"),
                                   QStringLiteral("07 ACP uitgave"),
                                   QStringLiteral("08 EPA advies"),
                                   QStringLiteral("99 Anders")};
const QStringList kTaxVerbouwCodes = {QString(),
                                      QStringLiteral("01 Dak"),
                                      QStringLiteral("02 Gevel"),
                                      QStringLiteral("03 Kozijnen"),
                                      QStringLiteral("04 Schilderwerk uitwendig"),
                                      QStringLiteral("05 Schilderwerk inwendig"),
                                      QStringLiteral("06 Vloeren"),
                                      QStringLiteral("07 Plafonds"),
                                      QStringLiteral("08 Schuur"),
                                      QStringLiteral("09 Garage"),
                                      QStringLiteral("10 Elektrische installatie"),
                                      QStringLiteral("11 Keuken"),
                                      QStringLiteral("12 Badkamer"),
                                      QStringLiteral("99 Anders")};

// The key holder's address and contact fields the message never carries.
const QStringList kTaxSleutelHouderNooit = {
    QStringLiteral("StraatNaamSleutelHouder"),      QStringLiteral("HuisNrSleutelHouder"),
    QStringLiteral("HuisNrToevoegingSleutelHouder"), QStringLiteral("PostcodeSleutelHouder"),
    QStringLiteral("PlaatsNaamSleutelHouder"),       QStringLiteral("TelefoonNrWerkSleutelHouder"),
    QStringLiteral("TelefoonNrMobielSleutelHouder"), QStringLiteral("FaxNrSleutelHouder"),
    QStringLiteral("EmailadresSleutelHouder")};

struct HDNTaxContextT : HDNHeaderContextT
{
    HDNTaxContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
        : HDNHeaderContextT(aVeld, anAanroep), t(anAanroep.wandeling.Berekening().Taxatieaanvraag.getTaxatie()),
          naam(aVeld.Naam)
    {
    }

    TaxatieDataT &t;
    const QString &naam;

    void bedrag(double aBedrag) const { tekstWaarde(FloatToDotText(aBedrag)); }
    void jaNee(bool aJa) const { tekstWaarde(aJa ? QStringLiteral("J Ja") : QStringLiteral("N Nee")); }
    // A code by its value; nothing for "Geen selectie" or an unknown value.
    void code(const QStringList &aCodes, int aWaarde) const
    {
        if (aWaarde > 0 && aWaarde < aCodes.size())
            tekstWaarde(aCodes[aWaarde]);
    }
    void referentie(int aNummer) const
    {
        veld.IsReferentie = true;
        tekstWaarde(QStringLiteral("ref%1").arg(aNummer));
    }
    double verbouwTotaal() const
    {
        return t.TaxVerbouwbdr1.getValue() + t.TaxVerbouwbdr2.getValue() + t.TaxVerbouwbdr3.getValue()
               + t.TaxVerbouwbdr4.getValue() + t.TaxVerbouwbdr5.getValue();
    }
    // The HDN company name of the lender named in the deed.
    QString financier() const
    {
        const HDNProductGegevensT &p = wandeling.Producten();
        const int id = p.maatschappijIdOpNaam ? p.maatschappijIdOpNaam(t.TaxFinancier.getValue()) : -1;
        const QString tekst = id >= 0 && p.hdnMaatschappijNaam ? p.hdnMaatschappijNaam(id) : QString();
        return tekst.isEmpty() ? QStringLiteral("XX maatschappij onbekend") : tekst;
    }
};

void taxatieVeld(const HDNTaxContextT &c)
{
    const QString &n = c.naam;
    const TaxatieDataT &t = c.t;
    if (n == QLatin1String("TaxatieDoel"))
        c.code(kTaxDoelCodes, int(t.TaxDoel.getValue()));
    else if (n == QLatin1String("TaxatieDoelOmschr"))
        c.geknipteTekst(t.TaxDoelOmsch.getValue(), kTaxTekstLengte);
    else if (n == QLatin1String("TypeTaxatie")) {
        if (t.TaxType.isNull())
            c.laatWeg();
        else
            c.code(kTaxTypeCodes, int(t.TaxType.getValue()));
    } else if (n == QLatin1String("TypeTaxatieOmschr"))
        c.geknipteTekst(t.TaxTypeOmsch.getValue(), kTaxTekstLengte);
    else if (n == QLatin1String("NHG"))
        c.jaNee(c.berekening.getNHG());
    else if (n == QLatin1String("NWWIKeurmerkJN") || n == QLatin1String("RefNrHypVerstrekker"))
        c.laatWeg();
    else if (n == QLatin1String("SpoedOpdrachtJN"))
        c.jaNee(t.TaxSpoedOpdracht.getValue());
    else if (n == QLatin1String("BenodigdeExecWaarde"))
        c.bedrag(t.TaxExecutiewaarde.getValue());
    else if (n == QLatin1String("BenodigdeExecWaardeNa")) {
        // Sent on its own value: a required forced-sale value after the
        // renovation must reach the valuer also when no market value is asked.
        if (t.TaxExecutiewaardeNaVerb.getValue() > 0)
            c.bedrag(t.TaxExecutiewaardeNaVerb.getValue());
        else
            c.laatWeg();
    } else if (n == QLatin1String("BenodigdeVOVWaarde") || n == QLatin1String("BenodigdeVOVWaardeNa")) {
        const double w = n == QLatin1String("BenodigdeVOVWaarde") ? t.TaxVOVwaarde.getValue()
                                                                   : t.TaxVOVwaardeNaVerb.getValue();
        if (w > 0)
            c.bedrag(w);
        else
            c.laatWeg();
    } else if (n == QLatin1String("Financier"))
        c.tekstWaarde(c.financier());
    else if (n == QLatin1String("HypotheekBedrag"))
        c.bedrag(t.TaxHypBedrag.getValue());
    else if (n == QLatin1String("VerbouwingJN"))
        c.jaNee(t.TaxVerbSpecOpnemen.getValue());
    else if (n == QLatin1String("VerbouwingsKostenTotaal")) {
        if (t.TaxVerbSpecOpnemen.getValue())
            c.bedrag(c.verbouwTotaal());
        else
            c.laatWeg();
    }
}

// The key holder's reference by who holds the key (S) and who orders (B);
// none where the combination names no party.
std::optional<int> sleutelHouderReferentie(int S, int B, bool aMetMakelaar)
{
    switch (S) {
    case kTaxTussenpersoon:
        return 1;
    case kTaxClient:
        if (B == kTaxBeiden)
            return 2;
        break;
    case kTaxMakelaar:
        if (B == kTaxClient)
            return 3;
        if (B == kTaxBeiden)
            return 4;
        if (B == kTaxTussenpersoon || B == kTaxNotaris)
            return 2;
        break;
    case kTaxNotaris: {
        const int extra = aMetMakelaar ? 1 : 0;
        if (B == kTaxClient)
            return 3 + extra;
        if (B == kTaxBeiden)
            return 4 + extra;
        if (B == kTaxTussenpersoon)
            return 2 + extra;
        if (B == kTaxMakelaar && aMetMakelaar)
            return 3;
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

bool HDNSleutelHouderVrijeNaam(int aSleutelHouder, int aOpdrachtgever)
{
    const int S = aSleutelHouder;
    const int B = aOpdrachtgever;
    return S == kTaxAnders || (S == kTaxClient && B != kTaxClient && B != kTaxBeiden)
           || (S == kTaxBeiden && B != kTaxBeiden)
           || (S == B && (S == kTaxTussenpersoon || S == kTaxMakelaar || S == kTaxNotaris));
}

void ResolveTaxatie(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HDNTaxContextT c(aVeld, anAanroep);
    const QString &pad = anAanroep.invoer.aPad;
    if (pad == QLatin1String("Taxatie"))
        taxatieVeld(c);
    else if (pad == QLatin1String("Taxatie.AanvraagDtTaxatie"))
        HDNDatumDeel(c, c.t.TaxAanvraagDatum.getValue(), QStringLiteral("de taxatieaanvraag"));
    else if (pad == QLatin1String("Taxatie.TaxatieGereedDt"))
        HDNDatumDeel(c, c.t.TaxDatumGereed.getValue(), QStringLiteral("de taxatieaanvraag"));
}

void ResolveVerbouwingsKostenSpec(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HDNTaxContextT c(aVeld, anAanroep);
    const int regel = anAanroep.extra.object ? anAanroep.extra.object->aSpecNummer : 0;
    if (regel < 1 || regel > 5)
        return;
    const TaxatieDataT &t = c.t;
    const std::array<const TaxatieVerbouwingsSpecFieldT *, 5> specs = {&t.TaxVerbSpec1, &t.TaxVerbSpec2, &t.TaxVerbSpec3,
                                                                       &t.TaxVerbSpec4, &t.TaxVerbSpec5};
    const std::array<const DataStringFieldT *, 5> omschrijvingen = {&t.TaxVerbOmsch1, &t.TaxVerbOmsch2, &t.TaxVerbOmsch3,
                                                                    &t.TaxVerbOmsch4, &t.TaxVerbOmsch5};
    const std::array<const DataFloatFieldT *, 5> bedragen = {&t.TaxVerbouwbdr1, &t.TaxVerbouwbdr2, &t.TaxVerbouwbdr3,
                                                             &t.TaxVerbouwbdr4, &t.TaxVerbouwbdr5};
    const std::size_t i = std::size_t(regel - 1);
    if (c.naam == QLatin1String("VerbouwingsSpecificatie"))
        c.code(kTaxVerbouwCodes, int(specs[i]->getValue()));
    else if (c.naam == QLatin1String("VerbouwingsSpecificatieOmschr"))
        c.geknipteTekst(omschrijvingen[i]->getValue(), kTaxTekstLengte);
    else if (c.naam == QLatin1String("VerbouwingsSpecificatieBedrag"))
        c.bedrag(bedragen[i]->getValue());
}

void ResolveSleutelHouder(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    if (anAanroep.entiteit.Naam != QLatin1String("SleutelHouder"))
        return;
    const HDNTaxContextT c(aVeld, anAanroep);
    const int S = anAanroep.extra.object ? anAanroep.extra.object->aSleutelHouder : int(c.t.TaxSleutelhouder.getValue());
    const int B = int(c.t.TaxBetOpdrachtgever.getValue());
    const bool vrij = HDNSleutelHouderVrijeNaam(S, B);
    if (kTaxSleutelHouderNooit.contains(c.naam)) {
        c.laatWeg();
    } else if (c.naam == QLatin1String("RefPartijNAWData")) {
        if (vrij)
            c.laatWeg();
        else if (const std::optional<int> ref = sleutelHouderReferentie(S, B, c.t.TaxMakelaarOpnemen.getValue()))
            c.referentie(*ref);
    } else if (c.naam == QLatin1String("NaamSleutelHouder")) {
        if (vrij)
            c.tekstWaarde(LeftChars(c.t.TaxNaamSleutelhouder.getValue(), kTaxTekstLengte));
        else
            c.laatWeg();
    } else if (c.naam == QLatin1String("TelefoonNrPriveSleutelHouder")) {
        if (vrij)
            c.tekstWaarde(LeftChars(c.t.TaxTelNrSleutelhouder.getValue(), kTaxTelefoonLengte));
        else
            c.laatWeg();
    }
}

void ResolveOpdrachtgever(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    if (anAanroep.entiteit.Naam != QLatin1String("Opdrachtgever") || aVeld.Naam != QLatin1String("RefPartijNAWData"))
        return;
    const HDNTaxContextT c(aVeld, anAanroep);
    const bool metMakelaar = c.t.TaxMakelaarOpnemen.getValue();
    switch (anAanroep.invoer.aTaxBetOpdrachtgever) {
    case kTaxTussenpersoon:
        c.referentie(1);
        break;
    case kTaxClient:
        c.referentie(2);
        break;
    case kTaxBeiden:
        c.referentie(anAanroep.invoer.anIndex == 1 ? 3 : 2);
        break;
    case kTaxMakelaar:
        if (metMakelaar)
            c.referentie(2);
        break;
    case kTaxNotaris:
        c.referentie(metMakelaar ? 3 : 2);
        break;
    default:
        break;
    }
}
