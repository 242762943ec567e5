#include "hdn/resolvers/HDNWoonAOVResolver.h"

#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "hdn/resolvers/HDNAanvragerContext.h"
#include "hdn/walkers/HDNPartijen.h"
#include "model/ModelAOV.h"
#include "model/ModelInkomen.h"

#include <initializer_list>
#include <optional>

namespace {

constexpr int kHDNAovVrijeInvoer = 8;
constexpr int kHDNAovJubilee = 20;
constexpr int kHDNAovBeiden = 2;
constexpr int kHDNAovOudFormaat = 46; // lender versions up to this send the old format

// Premium terms of a policy.
enum HDNAovTermijnT
{
    kAovEenmalig = 0,
    kAovMaand = 1,
    kAov4Weken = 2,
    kAovKwartaal = 3,
    kAovHalfjaar = 4,
    kAovJaar = 5,
    kAovPremievrij = 6
};

bool hdnAovIn(int aWaarde, std::initializer_list<int> someWaarden)
{
    for (int v : someWaarden)
        if (v == aWaarde)
            return true;
    return false;
}

const HDNAanvragerInvoerT kHDNAovAanvrager{};

struct HDNAovContextT : HDNAanvragerContextT
{
    HDNAovContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
        : HDNAanvragerContextT(aVeld, anAanroep, kHDNAovAanvrager, anAanroep.invoer.aPersoon == 0),
          polis(anAanroep.invoer.anAOVPolis), bestaand(anAanroep.invoer.aBestaandeAOVPolis)
    {
    }

    AOVDataT *polis;
    bool bestaand;

    bool geenMij() const { return !wandeling.HuidigeMaatschappij; }
    bool nieuwFormaat() const
    {
        return wandeling.HuidigeMaatschappij->HDNversie > kHDNAovOudFormaat;
    }
    int product() const { return int(polis->Product.getValue()); }
    int termijn() const { return int(polis->PremieTermijn.getValue()); }
    bool periodiek() const
    {
        return hdnAovIn(termijn(),
                        {kAovMaand, kAovKwartaal, kAovHalfjaar, kAovJaar, kAovPremievrij});
    }

    void waarde(const QString &aTekst) const
    {
        veld.Weglaten = false;
        zet(aTekst);
    }
    void waarde(int aWaarde) const
    {
        veld.Weglaten = false;
        zet(aWaarde);
    }
    void som(double aBedrag) const { waarde(FloatToDotText(aBedrag)); }
    void geknipt(const QString &aTekst, int aLengte) const
    {
        if (aTekst.isEmpty())
            laatWeg();
        else
            waarde(LeftChars(aTekst, aLengte));
    }
    void referentie() const
    {
        const HDNPartijLijstT lijst = HDNPartijLijstT::van(wandeling, opties);
        veld.IsReferentie = true;
        waarde(lijst.Referentie(isClient ? HDNPartijRolT::Client : HDNPartijRolT::Partner));
    }

    // The share of a new policy's benefit the insured person's occurrence
    // reports.
    double verdeling() const { return HDNWoonAOVVerdeling(*polis, isClient); }
    // The term text of an existing policy; none for four-weekly terms.
    std::optional<QString> termijnTekst() const { return HDNWoonAOVTermijnTekst(termijn()); }
};

using HDNAovRegelT = void (*)(const HDNAovContextT &);
struct HDNAovRijT
{
    std::initializer_list<const char *> namen;
    HDNAovRegelT regel;
    // The rule reads the policy: without one the field stays as loaded.
    bool leestPolis;
};

void aovWeg(const HDNAovContextT &c)
{
    c.laatWeg();
}

void aovMaatschappij(const HDNAovContextT &c)
{
    if (c.bestaand || c.product() == kHDNAovVrijeInvoer)
        c.waarde(QStringLiteral("ZZ Anders"));
    else if (!c.geenMij())
        c.waarde(HDNWoonAOVMaatschappij(c.product()));
}

void aovMaatschappijOmschr(const HDNAovContextT &c)
{
    if (c.product() == kHDNAovJubilee)
        c.waarde(QStringLiteral("Jubilee Europe B.V."));
    else if (c.bestaand)
        c.geknipt(c.polis->BestaandMaatschappij.getValue(), 35);
    else if (c.product() == kHDNAovVrijeInvoer)
        c.geknipt(c.polis->BestaandMaatschappij.getValue(), 69);
    else
        c.laatWeg();
}

void aovCode(const HDNAovContextT &c)
{
    if (c.bestaand || c.product() == kHDNAovVrijeInvoer)
        c.geknipt(c.polis->BestaandProduct.getValue(), 35);
    else
        c.waarde(c.polis->Product.getDisplayName());
}

void aovPolisNr(const HDNAovContextT &c)
{
    // The number of a new policy is the insurer's to give.
    if (c.bestaand && c.polis)
        c.geknipt(c.polis->BestaandPolisnr.getValue(), 35);
    else
        c.laatWeg();
}

bool aovHeeftInkomen(const HDNAovContextT &c)
{
    return c.spec.Inkomen.getValue() > 0;
}

void aovBeroep(const HDNAovContextT &c)
{
    if (c.geenMij())
        return;
    c.waarde(c.nieuwFormaat() && aovHeeftInkomen(c) ? QStringLiteral("X100 Beroep onbekend")
                                                    : QStringLiteral("9999 overig"));
}

void aovBeroepsOmschr(const HDNAovContextT &c)
{
    if (c.geenMij())
        return;
    if (c.nieuwFormaat() && aovHeeftInkomen(c)) {
        c.waarde(QStringLiteral("Beroep onbekend"));
        return;
    }
    // The occupation is what the lender asks for: the input page shows it.
    QString beroep;
    if (c.inkomen) {
        c.verplicht(c.inkomen->Beroep);
        beroep = c.inkomen->Beroep.getValue();
    }
    if (c.nieuwFormaat() && beroep.isEmpty())
        c.waarde(QStringLiteral("Geen beroep"));
    else
        c.geknipt(beroep, 35);
}

void aovPremie(const HDNAovContextT &c)
{
    if (!c.bestaand)
        c.waarde(QStringLiteral("07 Aanvangsstorting / eenmalige inleg"));
    else if (c.periodiek())
        c.waarde(QStringLiteral("06 Periodieke inleg"));
}

void aovSoortPremie(const HDNAovContextT &c)
{
    if (!c.bestaand)
        c.waarde(QStringLiteral("05 Storting"));
    else if (c.periodiek())
        c.waarde(QStringLiteral("03 Premie totaal normaal"));
}

void aovAanvang(const HDNAovContextT &c)
{
    c.waarde(1);
}

void aovDuur(const HDNAovContextT &c)
{
    if (c.bestaand)
        c.waarde(LeftChars(QString::number(c.polis->BestaandLooptijd.getValue() * 12), 35));
    else if (!c.geenMij())
        c.waarde(LeftChars(QString::number(c.polis->Contractduur.getValue() * 12), 35));
}

void aovPremieBedrag(const HDNAovContextT &c)
{
    if (!c.bestaand)
        c.som(c.polis->getKoopsomTotaal());
    else if (c.termijn() == kAovPremievrij)
        c.som(0.0);
    else if (int(c.polis->Dekking.getValue()) == 0)
        c.som(c.polis->Premie.getValue());
    else
        c.som(c.polis->BestaandPremie.getValue());
}

void aovUitkering(const HDNAovContextT &c)
{
    c.som(c.polis->VerzekerdBedrag.getValue());
}

// The existing policy's benefit of the insured person when that person's
// cover is one of someDekkingen.
void aovBestaandBedrag(const HDNAovContextT &c, std::initializer_list<int> someDekkingen)
{
    const int dekking = int((c.isClient ? c.polis->Dekking : c.polis->PartnerDekking).getValue());
    if (!hdnAovIn(dekking, someDekkingen)) {
        c.laatWeg();
        return;
    }
    c.som(c.polis->getBestaandMaandbedragAO(!c.isClient));
}

void aovAORente(const HDNAovContextT &c)
{
    if (c.bestaand) {
        aovBestaandBedrag(c, {0, 2, 3, 4, 6, 7});
        return;
    }
    if (c.geenMij())
        return;
    if (c.nieuwFormaat() && hdnAovIn(int(c.polis->Dekking.getValue()), {0, 1, 2, 3, 6, 7}))
        c.som(c.polis->VerzekerdBedrag.getValue() * c.verdeling());
    else
        c.laatWeg();
}

void aovOngevallen(const HDNAovContextT &c)
{
    if (c.bestaand) {
        aovBestaandBedrag(c, {2, 3, 4});
        return;
    }
    if (c.geenMij())
        return;
    if (c.nieuwFormaat() && hdnAovIn(int(c.polis->Dekking.getValue()), {2, 3, 4}))
        c.som(c.polis->VerzekerdBedrag.getValue());
    else
        c.laatWeg();
}

void aovBetalingsTermijn(const HDNAovContextT &c)
{
    if (c.bestaand) {
        if (const std::optional<QString> t = c.termijnTekst())
            c.waarde(*t);
        return;
    }
    if (c.geenMij())
        return;
    if (c.nieuwFormaat())
        c.waarde(QStringLiteral("99 eenmalig"));
    else
        c.laatWeg();
}

void aovAfspraakTermijn(const HDNAovContextT &c)
{
    if (!c.bestaand) {
        c.waarde(QStringLiteral("99 eenmalig"));
        return;
    }
    if (const std::optional<QString> t = c.termijnTekst())
        c.waarde(*t);
}

void aovRefPartij(const HDNAovContextT &c)
{
    c.referentie();
}

void aovRefDebiteur(const HDNAovContextT &c)
{
    if (!c.geenMij())
        c.referentie();
}

const HDNAovRijT kHDNAovHoofd[] = {
    {{"MeeFinancieren"},
     [](const HDNAovContextT &c) {
         c.waarde(c.bestaand ? QStringLiteral("N Nee") : QStringLiteral("J Ja"));
     },
     false},
    {{"OffrerenAOV"}, [](const HDNAovContextT &c) { c.waarde(QStringLiteral("N Nee")); }, false},
    {{"RefPartijNAWData"}, &aovRefPartij, false},
    {{"SoortAOV"}, [](const HDNAovContextT &c) { c.waarde(QStringLiteral("01 WoonAOV")); }, false},
    {{"Maatschappij"}, &aovMaatschappij, true},
    {{"MaatschappijOmschr"}, &aovMaatschappijOmschr, true},
    {{"MaatschappijAOV", "PremieVerhouding", "SchalenSysteemklasse", "SchalenSysteemKlasse",
      "WachttijdInWeken", "BelastingBox"},
     &aovWeg,
     false},
    {{"CodeAov"}, &aovCode, true},
    {{"AOVPolisNr"}, &aovPolisNr, false},
    {{"Beroep"}, &aovBeroep, false},
    {{"BeroepsOmschr", "BeroepsOmschrijving"}, &aovBeroepsOmschr, false},
    {{"Premie"}, &aovPremie, true},
    {{"SoortPremie"}, &aovSoortPremie, true},
    {{"AanvangNaIngangsDtInMnd"}, &aovAanvang, false},
    {{"DuurInMnd"}, &aovDuur, true},
    {{"PremieBedrag"}, &aovPremieBedrag, true},
    {{"Uitkering"}, &aovUitkering, true},
    {{"AORenteBedrag", "AORentebedrag"}, &aovAORente, true},
    {{"OngevallenBedrag", "Ongevallenbedrag"}, &aovOngevallen, true},
    {{"BetalingsTermijn"}, &aovBetalingsTermijn, true},
    {{"RefDebiteurNAWData"}, &aovRefDebiteur, false},
};

const HDNAovRijT kHDNAovAfspraak[] = {
    {{"SoortPremie"}, &aovSoortPremie, true},   {{"DuurInMnd"}, &aovDuur, true},
    {{"PremieBedrag"}, &aovPremieBedrag, true}, {{"BetalingsTermijn"}, &aovAfspraakTermijn, true},
    {{"PremieVerhouding"}, &aovWeg, false},
};

template <std::size_t N>
void hdnAovPasToe(const HDNAovContextT &c, const HDNAovRijT (&someRijen)[N])
{
    for (const HDNAovRijT &rij : someRijen)
        for (const char *naam : rij.namen)
            if (c.veld.Naam == QLatin1String(naam)) {
                if (rij.leestPolis && !c.polis)
                    return;
                rij.regel(c);
                return;
            }
}

} // namespace

double HDNWoonAOVVerdeling(const AOVDataT &aPolis, bool aIsClient)
{
    if (!hdnAovIn(int(aPolis.Product.getValue()), {9, 10}) || int(aPolis.Verzekerden.getValue()) != kHDNAovBeiden)
        return 1.0;
    switch (int(aPolis.VerdeelSleutel.getValue())) {
    case 1:
        return aIsClient ? 0.7 : 0.3;
    case 2:
        return 0.5;
    default:
        return 1.0;
    }
}

std::optional<QString> HDNWoonAOVTermijnTekst(int aTermijn)
{
    switch (aTermijn) {
    case kAovEenmalig:
        return QStringLiteral("99 eenmalig");
    case kAovMaand:
    case kAovPremievrij:
        return QStringLiteral("01 per maand");
    case kAovKwartaal:
        return QStringLiteral("03 per kwartaal");
    case kAovHalfjaar:
        return QStringLiteral("06 per halfjaar");
    case kAovJaar:
        return QStringLiteral("12 per jaar");
    default:
        return std::nullopt;
    }
}

QString HDNWoonAOVMaatschappij(int aProduct)
{
    struct RijT
    {
        std::initializer_list<int> producten;
        const char *maatschappij;
    };
    static const RijT kRijen[] = {
        {{1}, "GO Goudse Verzekeringen B.V."},
        {{2, 9, 18}, "CA Cardif"},
        {{6, 13, 14}, "TF T@F"},
        {{10}, "RA REAAL Leven"},
        {{11}, "AE AEGON Verzekeringen"},
        {{19}, "IN ING Bank"},
        {{20}, "ZZ Anders"},
        {{21, 22}, "FH Florius"},
        {{24}, "SN SNS Bank"},
    };
    for (const RijT &r : kRijen)
        if (hdnAovIn(aProduct, r.producten))
            return QLatin1String(r.maatschappij);
    return QStringLiteral("XX maatschappij onbekend");
}

void ResolveWoonAOV(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HDNAovContextT c(aVeld, anAanroep);
    const QString &pad = anAanroep.invoer.aPad;
    const QString entiteit = pad.section(QLatin1Char('.'), 0, 0);
    if (entiteit != QLatin1String("WoonAOV") && entiteit != QLatin1String("AOV"))
        return;
    const QString onder = pad.section(QLatin1Char('.'), 1);
    if (onder.isEmpty())
        hdnAovPasToe(c, kHDNAovHoofd);
    else if (onder == QLatin1String("GeboorteDt"))
        c.datumDeel(c.persoon.GeboorteDatum.isNull() ? 0.0 : c.persoon.GeboorteDatum.getValue());
    else if (onder == QLatin1String("PremieAfspraken"))
        hdnAovPasToe(c, kHDNAovAfspraak);
}
