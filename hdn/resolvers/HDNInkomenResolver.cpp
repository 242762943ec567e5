// The frame of the income resolvers, the own fields of "Inkomsten" and the
// business ("Onderneming").

#include "hdn/resolvers/HDNInkomenResolver.h"

#include "hdn/resolvers/HDNAanvragerResolver.h"
#include "hdn/resolvers/HDNInkomenContext.h"
#include "hdn/walkers/HDNAanvragerWalker.h"
#include "model/ModelZelfstandigInkomen.h"

namespace {

const HDNInkomenInvoerT &inkGeenInvoer()
{
    static const HDNInkomenInvoerT geen;
    return geen;
}

// ---- Inkomsten ------------------------------------------------------------------------

using InkRijT = HDNVeldRijT<HDNInkomenContextT>;

void inkWeg(const HDNInkomenContextT &c)
{
    c.laatWeg();
}
void inkNederland(const HDNInkomenContextT &c)
{
    c.tekst(QStringLiteral("NL Nederland"));
}

const InkRijT kInkomsten[] = {
    {{"VerminderdInk"}, &inkWeg},
    {{"LandBelastingVerplichting"}, &inkNederland},
};
// "Inkomsten.VerminderdInkDt" is served by no rule: its fields keep their
// values.
const HDNInkomenPadT<HDNInkomenContextT> kInkomstenPaden[] = {
    {"Inkomsten", kInkomsten},
};

// ---- Onderneming ----------------------------------------------------------------------

struct OndContextT : HDNInkomenContextT
{
    OndContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, ZelfstandigInkomenGegevensFieldT &aZelfstandig)
        : HDNInkomenContextT(aVeld, anAanroep), z(aZelfstandig),
          kvk(anAanroep.wandeling.HuidigeSituatie()
                  .getInkomenGegevens()
                  .getAnalyseInkomen()
                  .ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen()
                  .AccKVKNr)
    {
    }
    ZelfstandigInkomenGegevensFieldT &z;
    // The Chamber of Commerce number is kept once per dossier, with the
    // accountant's data.
    DataStringFieldT &kvk;

    // A year's profit: above 0 as it is; else 0, or left out.
    void jaarWinst(double aBedrag, bool aNulAlsGeen) const
    {
        if (aBedrag > 0.0)
            bedrag(aBedrag);
        else if (aNulAlsGeen)
            bedrag(0.0);
        else
            laatWeg();
    }
    // The lenders that want an earlier year without profit as 0.
    bool nulVoorOntbrekendJaar() const
    {
        return isArrangement({"IN", "INV", "INW", "INWV", "BLG", "SNSR", "SNSRB"});
    }
};
using OndRijT = HDNVeldRijT<OndContextT>;

const std::pair<int, const char *> kOndSoorten[] = {
    {1, "01 Zelfstandige Zonder Personeel (ZZP)"},
    {2, "02 VOF"},
    {3, "03 Zelfstandige met personeel"},
    {4, "04 Zelfstandig NV"},
    {5, "05 Freelance"},
};

void ondRechtsVorm(const OndContextT &c)
{
    const QString code = HDNRechtsVormCode(c.z.RechtsVorm.getValue());
    if (!code.isEmpty())
        c.tekst(code);
}
void ondSoort(const OndContextT &c)
{
    c.code(kOndSoorten, c.z.SoortOnderneming.getValue());
}
void ondKvK(const OndContextT &c)
{
    c.geknipt(c.kvk.getValue(), 8);
}
void ondWeg(const OndContextT &c)
{
    c.laatWeg();
}
void ondInkomen(const OndContextT &c)
{
    c.bedrag(HDNZelfstandigInkomen(c.z));
}
void ondInkomen1jr(const OndContextT &c)
{
    c.jaarWinst(c.z.Bedrag3.getValue(), true);
}
void ondInkomen2jr(const OndContextT &c)
{
    c.jaarWinst(c.z.Bedrag2.getValue(), c.nulVoorOntbrekendJaar());
}
void ondInkomen3jr(const OndContextT &c)
{
    c.jaarWinst(c.z.Bedrag1.getValue(), c.nulVoorOntbrekendJaar());
}
void ondPrognose(const OndContextT &c)
{
    c.jaarWinst(c.z.PrognoseBedrag.getValue(), false);
}
void ondStart(const OndContextT &c)
{
    if (c.veld.Naam == QLatin1String("Dag"))
        c.markeer(c.z.StartDatumOnderneming);
    c.datumDeel(HDNWaardeContextT::datumWaarde(c.z.StartDatumOnderneming));
}

const OndRijT kOnderneming[] = {
    {{"RechtsVorm"}, &ondRechtsVorm},
    {{"SoortOnderneming"}, &ondSoort},
    {{"KvKnummer"}, &ondKvK},
    {{"RSIN", "VestigingsNummer", "LandBelastingVerplichting", "PctInkomenMeetellen", "DuurInMndMeetellen"}, &ondWeg},
    {{"Inkomenzelfstandige"}, &ondInkomen},
    {{"Inkomen1jr"}, &ondInkomen1jr},
    {{"Inkomen2jr"}, &ondInkomen2jr},
    {{"Inkomen3jr"}, &ondInkomen3jr},
    {{"InkomenPrognoseLopendJr"}, &ondPrognose},
};
const OndRijT kOndStart[] = {
    {{"Dag", "Maand", "Jaar"}, &ondStart},
};
const HDNInkomenPadT<OndContextT> kOndPaden[] = {
    {"Onderneming", kOnderneming},
    {"Onderneming.IngangsDtOnderneming", kOndStart},
};

} // namespace

HDNInkomenContextT::HDNInkomenContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
    : HDNWaardeContextT(aVeld, anAanroep),
      inkomen(anAanroep.extra.inkomen ? *anAanroep.extra.inkomen : inkGeenInvoer()), pad(anAanroep.invoer.aPad),
      vandaag(anAanroep.wandeling.Diensten().vandaag())
{
    // The Header sets the message's lender; a field resolved on its own
    // finds it the same way.
    if (!wandeling.HuidigArrangement)
        ZetHeaderWandelWaarden(*this);
}

void ResolveInkomsten(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HDNInkomenContextT c(aVeld, anAanroep);
    // The person of the occurrence alone; the walker applies the full rule
    // before the occurrences below.
    if (c.pad == QLatin1String("Inkomsten"))
        c.persoon(anAanroep.invoer.anIndex == 0).zetWandelWaarden(c.wandeling);
    HDNPasInkomenPad<HDNInkomenContextT>(kInkomstenPaden, c.pad, c);
}

void ResolveOnderneming(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    HDNWandelingT &w = anAanroep.wandeling;
    const HDNInkomenContextT frame(aVeld, anAanroep);
    const QString &pad = anAanroep.invoer.aPad;
    // The entity's own fields choose the person; its date reads the
    // business stored then.
    if (pad == QLatin1String("Onderneming") || !w.HuidigeZelfstandigeGegevens)
        frame.persoon(frame.regelIsClient()).zetWandelWaarden(w);
    const OndContextT c(aVeld, anAanroep, *w.HuidigeZelfstandigeGegevens);
    HDNPasInkomenPad<OndContextT>(kOndPaden, pad, c);
}

void ResolveDienstBetrekking(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    HDNResolveDienstBetrekking(HDNInkomenContextT(aVeld, anAanroep));
}

void ResolveUitkering(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    HDNResolveUitkering(HDNInkomenContextT(aVeld, anAanroep));
}

void ResolvePensioen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    HDNResolvePensioen(HDNInkomenContextT(aVeld, anAanroep));
}

void ResolveOverige(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    HDNResolveOverige(HDNInkomenContextT(aVeld, anAanroep));
}

void ResolveVermogen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    HDNResolveVermogen(HDNInkomenContextT(aVeld, anAanroep));
}

void ResolveOverigeInkomsten(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    HDNResolveOverigeInkomsten(HDNInkomenContextT(aVeld, anAanroep));
}

void ZetInkomenResolvers(HDNResolverTabelT &aTabel)
{
    aTabel.Zet(kHDNInkomstenResolver, &ResolveInkomsten);
    aTabel.Zet(kHDNDienstBetrekkingResolver, &ResolveDienstBetrekking);
    aTabel.Zet(kHDNOndernemingResolver, &ResolveOnderneming);
    aTabel.Zet(kHDNUitkeringResolver, &ResolveUitkering);
    aTabel.Zet(kHDNPensioenResolver, &ResolvePensioen);
    aTabel.Zet(kHDNOverigeResolver, &ResolveOverige);
    aTabel.Zet(kHDNVermogenResolver, &ResolveVermogen);
    aTabel.Zet(kHDNOverigeInkomstenResolver, &ResolveOverigeInkomsten);
}
