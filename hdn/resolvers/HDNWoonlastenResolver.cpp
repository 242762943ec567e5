#include "hdn/resolvers/HDNWoonlastenResolver.h"

#include "core/base/Texts.h"
#include "hdn/resolvers/HDNVeldRijen.h"
#include "hdn/resolvers/HDNWoonAOVResolver.h"
#include "hdn/walkers/HDNObjectWalkers.h"
#include "hdn/walkers/HDNPartijen.h"
#include "model/ModelAOV.h"

#include <optional>

namespace {

constexpr int kWlvVrijeInvoer = 8;
constexpr int kWlvJubilee = 20;
constexpr int kWlvPremievrij = 6;

// The covers of a housing-cost policy and the amounts and terms a
// calculated policy gives each.
enum class WlvDekkingT { AO, WW, EA, Nabestaanden };

struct WlvDekkingRijT
{
    WlvDekkingT dekking;
    const char *code;
};
// The survivors' cover goes out as serious illness: the code list has no
// code of its own for it.
const WlvDekkingRijT kWlvCodes[] = {
    {WlvDekkingT::AO, "01 Arbeidsongeschiktheid"},
    {WlvDekkingT::WW, "02 Werkloosheid"},
    {WlvDekkingT::EA, "03 Ernstige aandoeningen"},
    {WlvDekkingT::Nabestaanden, "03 Ernstige aandoeningen"},
};

// The covers of the forms 1 to 7, in the order of the insured amounts.
std::optional<WlvDekkingT> wlvDekking(int aVorm, int aBedrag)
{
    using D = WlvDekkingT;
    static const std::initializer_list<D> kVormen[] = {
        {},                              // 0: no housing-cost insurance
        {D::AO, D::WW},                  // 1
        {D::AO, D::EA},                  // 2
        {D::AO, D::WW, D::EA},           // 3
        {D::EA},                         // 4
        {D::WW},                         // 5
        {D::AO, D::Nabestaanden},        // 6
        {D::AO, D::WW, D::Nabestaanden}, // 7
    };
    if (aVorm < 1 || aVorm > 7 || aBedrag < 1 || aBedrag > int(kVormen[aVorm].size()))
        return std::nullopt;
    return *(kVormen[aVorm].begin() + (aBedrag - 1));
}

struct WlvContextT : HDNWaardeContextT
{
    WlvContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
        : HDNWaardeContextT(aVeld, anAanroep), polis(anAanroep.invoer.anAOVPolis),
          bestaand(anAanroep.invoer.aBestaandeAOVPolis), isClient(anAanroep.invoer.aPersoon == 0),
          bedragNummer(anAanroep.extra.object ? anAanroep.extra.object->aBedragTeller : 0)
    {
        // The Header sets the message's lender; a field resolved on its own
        // finds it the same way.
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
    }
    AOVDataT *polis;
    bool bestaand;
    bool isClient;
    int bedragNummer;

    bool mij() const { return wandeling.HuidigArrangement && wandeling.HuidigeMaatschappij; }
    int product() const { return int(polis->Product.getValue()); }
    std::optional<WlvDekkingT> dekking() const { return wlvDekking(int(polis->Dekking.getValue()), bedragNummer); }

    void referentie() const
    {
        const HDNPartijLijstT lijst = HDNPartijLijstT::van(wandeling, opties);
        veld.IsReferentie = true;
        tekst(lijst.Referentie(isClient ? HDNPartijRolT::Client : HDNPartijRolT::Partner));
    }
    void maanden(int aMaanden) const { tekst(LeftChars(QString::number(aMaanden), 35)); }
};
using WlvRijT = HDNVeldRijT<WlvContextT>;

void wlvWeg(const WlvContextT &c)
{
    c.laatWeg();
}
void wlvReferentie(const WlvContextT &c)
{
    c.referentie();
}

// ---- the policy ------------------------------------------------------------------------

void wlvMaatschappij(const WlvContextT &c)
{
    if (c.bestaand || c.product() == kWlvVrijeInvoer)
        c.tekst(QStringLiteral("ZZ Anders"));
    else if (c.mij())
        c.tekst(HDNWoonAOVMaatschappij(c.product()));
}
void wlvMaatschappijOmschr(const WlvContextT &c)
{
    if (c.product() == kWlvJubilee)
        c.tekst(QStringLiteral("Jubilee Europe B.V."));
    else if (c.bestaand)
        c.geknipt(c.polis->BestaandMaatschappij.getValue(), 35);
    else if (c.product() == kWlvVrijeInvoer)
        c.geknipt(c.polis->BestaandMaatschappij.getValue(), 69);
    else
        c.laatWeg();
}
void wlvMeeFinancieren(const WlvContextT &c)
{
    c.jaNee(!c.bestaand);
}
void wlvOfferen(const WlvContextT &c)
{
    c.jaNee(false);
}

const WlvRijT kWlvPolis[] = {
    {{"Maatschappij"}, &wlvMaatschappij},
    {{"MaatschappijOmschr"}, &wlvMaatschappijOmschr},
    {{"MeeFinancierenJN"}, &wlvMeeFinancieren},
    {{"OffrerenWoonLastJN"}, &wlvOfferen},
    {{"LaterTeBeslissenJN"}, &wlvWeg},
};

// ---- the premium agreement ---------------------------------------------------------------

void wlvPremieDuur(const WlvContextT &c)
{
    if (c.bestaand)
        c.maanden(c.polis->BestaandLooptijd.getValue() * 12);
    else if (c.mij())
        c.maanden(c.polis->Contractduur.getValue() * 12);
}
void wlvPremieBedrag(const WlvContextT &c)
{
    if (!c.bestaand)
        c.bedrag(c.polis->getKoopsomTotaal());
    else if (int(c.polis->PremieTermijn.getValue()) == kWlvPremievrij)
        c.bedrag(0.0);
    else
        c.bedrag(c.polis->BestaandPremie.getValue());
}
// A four-weekly term has no code: the element is left out rather than sent
// with the definition's value.
void wlvBetalingsTermijn(const WlvContextT &c)
{
    if (!c.bestaand) {
        c.tekst(QStringLiteral("99 eenmalig"));
        return;
    }
    if (const std::optional<QString> t = HDNWoonAOVTermijnTekst(int(c.polis->PremieTermijn.getValue())))
        c.tekst(*t);
    else
        c.laatWeg();
}
void wlvAftrekbaar(const WlvContextT &c)
{
    c.jaNee(c.polis->AOaftrekken.getValue());
}
void wlvAanvang(const WlvContextT &c)
{
    c.geheel(1);
}

const WlvRijT kWlvPremie[] = {
    {{"RefDebiteurNAWData"}, &wlvReferentie},
    {{"DuurInMnd"}, &wlvPremieDuur},
    {{"PremieBedrag"}, &wlvPremieBedrag},
    {{"BetalingsTermijn"}, &wlvBetalingsTermijn},
    {{"PremieBetalingAan", "PremieBetaalWijze"}, &wlvWeg},
    {{"PremieAftrekbaarJN"}, &wlvAftrekbaar},
    {{"AanvangNaIngangsDtInMnd"}, &wlvAanvang},
};

// ---- the insured amounts -----------------------------------------------------------------

void wlvCode(const WlvContextT &c)
{
    if (const std::optional<WlvDekkingT> d = c.dekking())
        for (const WlvDekkingRijT &r : kWlvCodes)
            if (r.dekking == *d)
                c.tekst(QLatin1String(r.code));
}
// A calculated policy's monthly amount of the cover; the couple's split
// holds for the income covers (AO and WW) alone.
void wlvJaarBedrag(const WlvContextT &c)
{
    if (c.bestaand) {
        const AOVDataT &p = *c.polis;
        c.bedrag(p.getBestaandMaandbedragAO(!c.isClient) * 12);
        return;
    }
    const std::optional<WlvDekkingT> d = c.dekking();
    if (!d)
        return;
    const AOVDataT &p = *c.polis;
    const double deel = HDNWoonAOVVerdeling(p, c.isClient);
    switch (*d) {
    case WlvDekkingT::AO:
        c.bedrag(p.VerzekerdBedrag.getValue() * deel * 12);
        break;
    case WlvDekkingT::WW:
        c.bedrag(p.VerzekerdBedragWW.getValue() * deel * 12);
        break;
    case WlvDekkingT::EA:
        c.bedrag(p.VerzekerdKapitaalEA.getValue() * 12);
        break;
    case WlvDekkingT::Nabestaanden:
        c.bedrag(p.VerzekerdBedrag.getValue() * 12);
        break;
    }
}
void wlvBedragDuur(const WlvContextT &c)
{
    if (c.bestaand) {
        c.maanden(c.polis->BestaandLooptijd.getValue() * 12);
        return;
    }
    const std::optional<WlvDekkingT> d = c.dekking();
    if (!c.mij() || !d)
        return;
    const AOVDataT &p = *c.polis;
    switch (*d) {
    case WlvDekkingT::AO:
        c.maanden(p.Contractduur.getValue() * 12);
        break;
    case WlvDekkingT::WW:
        c.maanden(p.ContractduurWW.getValue() * 12);
        break;
    case WlvDekkingT::EA:
    case WlvDekkingT::Nabestaanden:
        c.maanden(p.ContractduurEA.getValue() * 12);
        break;
    }
}
void wlvWijzeUitkering(const WlvContextT &c)
{
    static const std::pair<int, const char *> kWijzen[] = {{0, "01 Volledig"}, {1, "02 Pro rata"}};
    if (!c.bestaand)
        for (const auto &[waarde, tekst] : kWijzen)
            if (waarde == int(c.polis->UitkeringType.getValue())) {
                c.tekst(QLatin1String(tekst));
                return;
            }
    c.laatWeg();
}
// The key of a split policy as the person's percentage; none for a policy
// that is not split.
void wlvVerdeelSleutel(const WlvContextT &c)
{
    const double deel = c.bestaand ? 1.0 : HDNWoonAOVVerdeling(*c.polis, c.isClient);
    if (deel < 1.0)
        c.percentage(deel * 100.0);
    else
        c.laatWeg();
}

const WlvRijT kWlvBedragen[] = {
    {{"RefPartijNAWData"}, &wlvReferentie},
    {{"CodeWoonLastDekking"}, &wlvCode},
    {{"VerzekerdJaarBedrag"}, &wlvJaarBedrag},
    {{"DuurInMnd"}, &wlvBedragDuur},
    {{"WachttijdInDagen", "CodeBeoordeling"}, &wlvWeg},
    {{"CodeWijzeUitkering"}, &wlvWijzeUitkering},
    {{"VerdeelSleutelUitkering"}, &wlvVerdeelSleutel},
};

} // namespace

void ResolveWoonlastenVerzekering(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    if (!anAanroep.invoer.anAOVPolis)
        return;
    const WlvContextT c(aVeld, anAanroep);
    const QString &pad = anAanroep.invoer.aPad;
    if (pad == QLatin1String("WoonlastenVerzekering"))
        HDNPasVeldRij(kWlvPolis, c);
    else if (pad == QLatin1String("WoonlastenVerzekering.PremieAfspraken"))
        HDNPasVeldRij(kWlvPremie, c);
    else if (pad == QLatin1String("WoonlastenVerzekering.VerzekerdeBedragen"))
        HDNPasVeldRij(kWlvBedragen, c);
}
