// The entries of the demonstration "CRDORVBB.DLL" and
// "CrdOverlijdensRisico.dll": one file built under both names.

#include "insurers/cardif/CardifRisicoAbi.h"
#include "standins/cardifrisico/CardifRisicoStandin.h"
#include "standins/core/SiTekst.h"

namespace {

void crdSchrijf(const QString &aTekst, TarvoUtf16 *aBuffer, int aCapaciteit)
{
    int n = 0;
    // A text that does not fit stays out (the buffer keeps its zero).
    si::schrijfUtf16(aTekst, aBuffer, aCapaciteit, &n);
}

} // namespace

TARVO_COMPONENT_INGANG void BbORV(const CardifBbPolisT *aPolis, const CardifBbPersonenT *aPersonen,
                                  const CardifBbOptiesT *, CardifBbResultaatT *aResultaat)
{
    if (!aPolis || !aPersonen || !aResultaat)
        return;
    si::cardifrisico::VraagT v;
    v.ingangsdatum = si::leesUtf16(aPolis->ingangsdatum);
    v.looptijdMaanden = aPolis->looptijdMaanden;
    v.bedrag = aPolis->bedrag;
    const QString dekking = si::leesUtf16(aPolis->dekking);
    v.dekking = dekking.isEmpty() ? QLatin1Char('G') : dekking.at(0);
    v.annuiteitPercentage = aPolis->annuiteitRente * 100;
    // The first insured is the client when insured, else the partner.
    const bool client = aPersonen->clientVerzekerd != 0;
    const bool partner = aPersonen->partnerVerzekerd != 0;
    const auto persoon = [](bool aVerzekerd, const TarvoUtf16 *aGeboorte, const TarvoUtf16 *aGeslacht) {
        si::cardifrisico::PersoonT p;
        p.verzekerd = aVerzekerd;
        p.geboortedatum = si::leesUtf16(aGeboorte);
        p.vrouw = si::leesUtf16(aGeslacht) == QLatin1String("V");
        return p;
    };
    const auto c = persoon(client, aPersonen->clientGeboortedatum, aPersonen->clientGeslacht);
    const auto p = persoon(partner, aPersonen->partnerGeboortedatum, aPersonen->partnerGeslacht);
    v.persoon1 = client ? c : p;
    if (client)
        v.persoon2 = p;
    si::vang(QLatin1String(si::cardifrisico::kComponent), QStringLiteral("BbORV"), si::cardifrisico::tekst(v).toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const si::cardifrisico::AntwoordT a = si::cardifrisico::budgetLife(v, scenario);
    aResultaat->status = a.geweigerd ? 0 : 1;
    crdSchrijf(a.tekst1, aResultaat->tekst1, CARDIF_BB_TEKST_CAPACITEIT);
    crdSchrijf(a.tekst2, aResultaat->tekst2, CARDIF_BB_TEKST_CAPACITEIT);
    aResultaat->premieduurMaanden = a.premieduurMaanden;
    aResultaat->premieJaar = a.premieJaar;
    aResultaat->premieMaand = a.premieMaand;
}

TARVO_COMPONENT_INGANG void BbCrdOverlijdensRisico(const CardifLcInvoerT *anInvoer, CardifLcResultaatT *aResultaat)
{
    if (!anInvoer || !aResultaat)
        return;
    si::cardifrisico::VraagT v;
    v.ingangsdatum = si::leesAnsi(anInvoer->ingangsdatum);
    v.looptijdMaanden = anInvoer->looptijdMaanden;
    v.bedrag = anInvoer->bedrag;
    v.dekking = anInvoer->gelijkblijvend ? QLatin1Char('G') : anInvoer->annuiteitPercentage > 0 ? QLatin1Char('A')
                                                                                               : QLatin1Char('L');
    v.annuiteitPercentage = anInvoer->annuiteitPercentage;
    v.persoon1 = {true, si::leesAnsi(anInvoer->geboortedatum1), false, anInvoer->rookt1 != 0};
    if (anInvoer->tweeVerzekerden && anInvoer->geboortedatum2)
        v.persoon2 = {true, si::leesAnsi(anInvoer->geboortedatum2), false, anInvoer->rookt2 != 0};
    si::vang(QLatin1String(si::cardifrisico::kComponent), QStringLiteral("BbCrdOverlijdensRisico"),
             si::cardifrisico::tekst(v).toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const si::cardifrisico::AntwoordT a = si::cardifrisico::lifeCare(v, scenario);
    aResultaat->status = a.code;
    if (a.geweigerd && aResultaat->melding && aResultaat->meldingCapaciteit > 0) {
        int n = 0;
        si::schrijfAnsi(a.tekst1, aResultaat->melding, aResultaat->meldingCapaciteit, &n);
    }
    aResultaat->premieMaand = a.premieMaand;
    aResultaat->premieJaar = a.premieJaar;
}
