#include "hdn/resolvers/HDNObjectResolver.h"

#include "hdn/resolvers/HDNObjectContext.h"
#include "model/ModelFinanciering.h"

namespace {

constexpr int kObjMutatieKwaliteitsverbetering = 27;

std::span<const HDNObjectFamilieT *const> objFamilies()
{
    static const HDNObjectFamilieT *const families[] = {
        &HDNObjectAdresFamilie(),
        &HDNObjectGebruikFamilie(),
        &HDNObjectErfpachtFamilie(),
        &HDNObjectSoortFamilie(),
        &HDNObjectWaardeFamilie(),
        &HDNObjectKoopsomFamilie(),
        &HDNObjectVerbouwingFamilie(),
    };
    return families;
}

double objVerbouwingsbedrag(const HDNObjectContextT &c)
{
    HypotheekBerekeningItemDataT &b = c.berekening;
    switch (c.kind) {
    case 1:
        return b.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.getValue();
    case 2:
    case 9:
        return b.TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.getValue();
    case 3:
        return b.Verhogen.getVerhogen().Verbouwingsbedrag.getValue();
    case 4:
        return b.Oversluiten.getOversluiten().Verbouwingsbedrag.getValue();
    case 7:
        return c.tx ? 0.0 : b.Verhogen.getVerhogen().Verbouwingsbedrag.getValue();
    default:
        return 0.0;
    }
}

// The three status flags of the kind and the message.
void objZetStatus(HDNObjectContextT &c)
{
    const bool bestaandeBouw = c.isKind({1, 2, 3, 4, 9});
    const bool r = c.verbouwing > 0.0;
    if (c.tx) {
        if (bestaandeBouw) {
            c.bestaand = !r;
            c.verbouw = r;
        } else if (c.taxatie.TaxObject.getValue()) {
            c.nieuwbouw = c.kind == 0;
        } else {
            c.bestaand = true;
        }
        return;
    }
    if (bestaandeBouw) {
        c.bestaand = !r;
        c.verbouw = r;
    } else if (c.kind == 7) {
        c.bestaand = true;
        c.verbouw = r;
    }
    // A lender that books quality improvement as renovation.
    if (c.isMij({"OV"}) && c.nhg()) {
        const OnderpandMutatieMeldingTypeFieldT &mutatie =
            c.isKind({0, 1}) ? c.onderpand.HOCodeSoortMutatie : c.huidig.HOCodeSoortMutatie;
        if (!mutatie.isNull() && mutatie.getValue() == kObjMutatieKwaliteitsverbetering)
            c.verbouw = true;
    }
    if (c.kind == 0)
        c.nieuwbouw = true;
}

void objZetWoningen(HDNObjectContextT &c)
{
    if (!c.bestaandeWoningKind())
        return;
    const SpecificatieOnderpandFieldT &s = c.specificatie;
    constexpr int koopwoning = 1;
    c.clientWoning = s.WoningClientWordtGezamelijk.getValue() && s.HuidigeWoonSituatieClient.getValue() == koopwoning;
    c.partnerWoning =
        s.WoningPartnerWordtGezamelijk.getValue() && s.HuidigeWoonSituatiePartner.getValue() == koopwoning;
}

void objObjectVeld(const HDNObjectContextT &c)
{
    if (c.veld.Naam == QLatin1String("Onderpand")) {
        c.tekst(c.statusTekst());
        return;
    }
    for (const HDNObjectFamilieT *f : objFamilies())
        if (HDNPasObjectRij(c.uitHuidigeWoning ? f->huidig : f->onderpand, c))
            return;
    for (const HDNObjectFamilieT *f : objFamilies())
        if (HDNPasObjectRij(f->gemeen, c))
            return;
}

void objSubVeld(const HDNObjectContextT &c, const QString &aPad)
{
    for (const HDNObjectFamilieT *f : objFamilies())
        for (const HDNObjectSubRijT &sub : f->subs)
            if (aPad == QLatin1String(sub.pad)) {
                HDNPasObjectRij(sub.velden, c);
                return;
            }
}

} // namespace

HDNObjectContextT::HDNObjectContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
    : HDNWaardeContextT(aVeld, anAanroep),
      onderpand(anAanroep.wandeling.HuidigeSituatie()
                    .getHuidigeSituatie()
                    .OnderpandGegevens.getAnalyseOnderpand()
                    .Onderpand.getOnderpandItem()),
      huidig(anAanroep.wandeling.HuidigeSituatie().getHuidigeSituatie().getHuidigeWoonsituatie().Koop),
      taxatie(anAanroep.wandeling.Berekening().Taxatieaanvraag.getTaxatie()),
      specificatie(anAanroep.wandeling.HuidigeSituatie()
                       .getHuidigeSituatie()
                       .OnderpandGegevens.getAnalyseOnderpand()
                       .Specificatiegegevens),
      kind(int(anAanroep.wandeling.Berekening().SoortScenario.getValue())),
      tx(soort == HDNBerichtSoortT::TX)
{
    // A value never makes a field written that the definition or a rule
    // left out: only the perpetual-lease rule does that, and says so.
    waardeSchrijftWeggelaten = false;
    // The Header sets the message's lender; a field resolved on its own
    // finds it the same way.
    if (!wandeling.HuidigArrangement)
        ZetHeaderWandelWaarden(*this);
    verbouwing = objVerbouwingsbedrag(*this);
    objZetStatus(*this);
    objZetWoningen(*this);
    uitHuidigeWoning = tx ? !taxatie.TaxObject.getValue() : bestaandeWoningKind();
}

std::optional<HDNObjectContextT::VerbouwObjectT> HDNObjectContextT::verbouwObject() const
{
    auto velden = [](auto &f) {
        return VerbouwObjectT{f.Verbouwingsbedrag, f.VOVWaardeNaVerbouwing, f.EWWaardeNaVerbouwing, f.Taxatiekosten,
                              f.BedragAfkoopExPartner};
    };
    HypotheekBerekeningItemDataT &b = berekening;
    switch (kind) {
    case 2:
    case 9:
        return velden(b.TweedeHypotheek.getTweedeHypotheek());
    case 3:
    case 7:
        return velden(b.Verhogen.getVerhogen());
    case 4:
        return velden(b.Oversluiten.getOversluiten());
    default:
        return std::nullopt;
    }
}

bool HDNObjectContextT::isKind(std::initializer_list<int> someKinden) const
{
    for (int k : someKinden)
        if (k == kind)
            return true;
    return false;
}

QString HDNObjectContextT::statusTekst() const
{
    if (bestaand)
        return QStringLiteral("01 bestaand");
    if (verbouw)
        return QStringLiteral("02 bestaand verbouw");
    return QStringLiteral("03 nieuw");
}

std::optional<QString> HDNObjectContextT::arrangementCode() const
{
    const BlackboxMaatschappijP m = arrangementMaatschappij();
    if (!m)
        return std::nullopt;
    return m->MaatspCode;
}

QString HDNObjectContextT::postcodeTekst(const QString &aTekst)
{
    return LeftChars(QString(aTekst).remove(QLatin1Char(' ')), 9);
}

void HDNObjectContextT::datumDeel(const DataDateFieldT &aDatum) const
{
    HDNDatumDeel(*this, datumWaarde(aDatum), QStringLiteral("het onderpand"));
}

bool HDNPasObjectRij(std::span<const HDNObjectRijT> someRijen, const HDNObjectContextT &c)
{
    for (const HDNObjectRijT &rij : someRijen)
        for (const char *naam : rij.namen)
            if (c.veld.Naam == QLatin1String(naam)) {
                rij.regel(c);
                return true;
            }
    return false;
}

void ResolveObject(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const QString &pad = anAanroep.invoer.aPad;
    const HDNObjectContextT c(aVeld, anAanroep);
    if (pad == QLatin1String("Object"))
        objObjectVeld(c);
    else if (pad.startsWith(QLatin1String("Object.")))
        objSubVeld(c, pad);
}
