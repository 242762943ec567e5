#include "reports/generator/advice/BestaandeVoorzieningen.h"

#include "model/EigenInbrengDekking.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelVermogen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <array>

namespace {

QString voorzieningTekst(const char *aSleutel, int aWaarde)
{
    const QString sleutel = QLatin1String(aSleutel) + QString::number(aWaarde);
    return GeneratorTekstenT::Instance().Bevat(sleutel) ? GeneratorTekst(sleutel) : QString();
}

double voorzieningDatum(TDateTime aDatum)
{
    return aDatum > 0 ? aDatum : -999.0;
}

// The presence flags of one kind: the plural flag and those of numbers 1-4.
struct AanwezigRijT
{
    bool HoofdVariabelenT::*Meervoud;
    std::array<bool HoofdVariabelenT::*, 4> Nummers;
};

void zetAanwezig(DocVarT &v, const AanwezigRijT &aRij, int anAantal)
{
    v.*aRij.Meervoud = anAantal >= 1;
    for (int n = 0; n < 4; ++n)
        v.*aRij.Nummers[n] = anAantal >= n + 1;
}

using HvT = HoofdVariabelenT;
const AanwezigRijT kBvLeven{&HvT::HeeftBestaandeLevenpolissen,
                            {&HvT::HeeftBestaandeLeven1Polis, &HvT::HeeftBestaandeLeven2Polis,
                             &HvT::HeeftBestaandeLeven3Polis, &HvT::HeeftBestaandeLeven4Polis}};
const AanwezigRijT kBvSpaar{&HvT::HeeftBestaandeSpaarpolissen,
                            {&HvT::HeeftBestaandeSpaarpolis1, &HvT::HeeftBestaandeSpaarpolis2,
                             &HvT::HeeftBestaandeSpaarpolis3, &HvT::HeeftBestaandeSpaarpolis4}};
const AanwezigRijT kBvRisico{&HvT::HeeftBestaandeRisicopolissen,
                             {&HvT::HeeftBestaandeRisico1Polis, &HvT::HeeftBestaandeRisico2Polis,
                              &HvT::HeeftBestaandeRisico3Polis, &HvT::HeeftBestaandeRisico4Polis}};
const AanwezigRijT kBvBelRek{&HvT::HeeftBestaandeBelRekeningen,
                             {&HvT::HeeftBestaandeBelRek1, &HvT::HeeftBestaandeBelRek2, &HvT::HeeftBestaandeBelRek3,
                              &HvT::HeeftBestaandeBelRek4}};
const AanwezigRijT kBvLijfrente{&HvT::HeeftBestaandeLijfrentepolissen,
                                {&HvT::HeeftBestaandeLijfrente1Polis, &HvT::HeeftBestaandeLijfrente2Polis,
                                 &HvT::HeeftBestaandeLijfrente3Polis, &HvT::HeeftBestaandeLijfrente4Polis}};
const AanwezigRijT kBvUitkering{&HvT::HeeftBestaandeLijfrenteuitkeringpolissen,
                                {&HvT::HeeftBestaandeLijfrenteuitkering1Polis,
                                 &HvT::HeeftBestaandeLijfrenteuitkering2Polis,
                                 &HvT::HeeftBestaandeLijfrenteuitkering3Polis,
                                 &HvT::HeeftBestaandeLijfrenteuitkering4Polis}};
const AanwezigRijT kBvBancair{&HvT::HeeftBestaandeBancaireLijfrentes,
                              {&HvT::HeeftBestaandeBancaireLijfrente1, &HvT::HeeftBestaandeBancaireLijfrente2,
                               &HvT::HeeftBestaandeBancaireLijfrente3, &HvT::HeeftBestaandeBancaireLijfrente4}};
const AanwezigRijT kBvSpaartegoed{&HvT::HeeftBestaandeSpaartegoeden,
                                  {&HvT::HeeftBestaandeSpaartegoed1, &HvT::HeeftBestaandeSpaartegoed2,
                                   &HvT::HeeftBestaandeSpaartegoed3, &HvT::HeeftBestaandeSpaartegoed4}};
const AanwezigRijT kBvAandelen{&HvT::HeeftBestaandeAandelentegoeden,
                               {&HvT::HeeftBestaandeAandelentegoed1, &HvT::HeeftBestaandeAandelentegoed2,
                                &HvT::HeeftBestaandeAandelentegoed3, &HvT::HeeftBestaandeAandelentegoed4}};
const AanwezigRijT kBvOnroerend{&HvT::HeeftBestaandeOnroerendgoeden,
                                {&HvT::HeeftBestaandeOnroerendgoed1, &HvT::HeeftBestaandeOnroerendgoed2,
                                 &HvT::HeeftBestaandeOnroerendgoed3, &HvT::HeeftBestaandeOnroerendgoed4}};

// The annuities by group: accrual (not a bank annuity), in payment, bank.
struct LijfrenteGroepenT
{
    std::vector<const LijfrenteDataT *> Opbouw;
    std::vector<const LijfrenteDataT *> Uitkering;
    std::vector<const LijfrenteDataT *> Bancair;
};

LijfrenteGroepenT lijfrenteGroepen(const AnalyseBestaandeVoorzieningenDataT &b)
{
    LijfrenteGroepenT g;
    const int aantal = std::min(b.AantalBestaandeLijfrentesNew.getValue(), b.BestaandeLijfrentesNew.getCount());
    for (int i = 0; i < aantal; ++i) {
        const LijfrenteDataT &l = b.BestaandeLijfrentesNew.getObjects(i);
        if (l.isOpbouw.getValue() && !l.isBancair.getValue())
            g.Opbouw.push_back(&l);
        else if (l.isUitkering.getValue() && !l.isBancair.getValue())
            g.Uitkering.push_back(&l);
        else if (l.isOpbouw.getValue() && l.isBancair.getValue())
            g.Bancair.push_back(&l);
    }
    return g;
}

void zetAanwezigheid(DocVarT &v, const AnalyseBestaandeVoorzieningenDataT &b, const LijfrenteGroepenT &aLijfrentes)
{
    const std::array<int, 9> tellers{b.AantalBestaandeLevenPolissen.getValue(),
                                     b.AantalBestaandeSpaarPolissen.getValue(),
                                     b.AantalBestaandeRisicoPolissen.getValue(),
                                     b.AantalBestaandeBeleggingsRekeningen.getValue(),
                                     b.AantalBestaandeAOVPolissen.getValue(),
                                     b.AantalBestaandeLijfrentesNew.getValue(),
                                     b.AantalBestaandeSpaartegoeden.getValue(),
                                     b.AantalBestaandeAandelentegoeden.getValue(),
                                     b.AantalBestaandeOnroerendgoed.getValue()};
    v.HeeftBestaandePolissen = std::any_of(tellers.begin(), tellers.end(), [](int n) { return n >= 1; });
    v.HeeftIngebrachtePolissen = b.getAantalGekoppeldeLevenPolissen() >= 1 ||
                                 b.getAantalGekoppeldeSpaarPolissen() >= 1 ||
                                 b.getAantalGekoppeldeRisicoPolissen() >= 1 ||
                                 b.getAantalGekoppeldeBeleggingsRekeningen() >= 1 ||
                                 b.getAantalVoortgezetteAOVPolissen() >= 1;
    zetAanwezig(v, kBvLeven, b.AantalBestaandeLevenPolissen.getValue());
    zetAanwezig(v, kBvSpaar, b.AantalBestaandeSpaarPolissen.getValue());
    zetAanwezig(v, kBvRisico, b.AantalBestaandeRisicoPolissen.getValue());
    v.HeeftBestaandeAOVpolissen = b.AantalBestaandeAOVPolissen.getValue() >= 1;
    zetAanwezig(v, kBvBelRek, b.AantalBestaandeBeleggingsRekeningen.getValue());
    zetAanwezig(v, kBvLijfrente, static_cast<int>(aLijfrentes.Opbouw.size()));
    zetAanwezig(v, kBvUitkering, static_cast<int>(aLijfrentes.Uitkering.size()));
    zetAanwezig(v, kBvBancair, static_cast<int>(aLijfrentes.Bancair.size()));
    zetAanwezig(v, kBvSpaartegoed, b.AantalBestaandeSpaartegoeden.getValue());
    zetAanwezig(v, kBvAandelen, b.AantalBestaandeAandelentegoeden.getValue());
    zetAanwezig(v, kBvOnroerend, b.AantalBestaandeOnroerendgoed.getValue());
}

// ---- Income protection.

void vulAOV(DocVarBestaandeAOVT &s, const AOVDataT &p)
{
    s.HeeftPartner = p.MetPartner.getValue();
    const int eigenaar = p.BestaandEigenaar.getValue();
    s.Eigenaar = EigenaarTekst(eigenaar);
    s.HeeftRisicodekkingClient = eigenaar == 0 || eigenaar == 2;
    s.HeeftRisicodekkingPartner = eigenaar == 1 || eigenaar == 2;
    s.Polisnummer = p.BestaandPolisnr.getValue();
    s.VerzMaatschappij = p.BestaandMaatschappij.getValue();
    s.VerzProductnaam = p.BestaandProduct.getValue();
    s.d_Ingangsdatum = voorzieningDatum(p.BestaandBegindatum.getValue());
    s.Looptijd = p.BestaandLooptijd.getValue();
    s.LooptijdInMnd = p.BestaandLooptijdInMnd.getValue();
    s.TotaleLooptijdInMaanden = s.Looptijd * 12 + s.LooptijdInMnd;
    s.PremieTermijn = p.PremieTermijn.getDisplayName();
    s.b_PremieBedragWW = p.BestaandPremie.getValue();
    s.b_PremieBedrag = s.b_PremieBedragWW;
    s.b_PremieBedragAO = p.Premie.getValue();
    s.b_PremieBedragTot = s.b_PremieBedragAO + s.b_PremieBedragWW;
    s.AOaftrekken = GeneratorTekst(p.AOaftrekken.getValue() ? QStringLiteral("BvAOaftrekkenJa")
                                                            : QStringLiteral("BvAOaftrekkenNee"));
    s.PremieLooptijd = p.BestaandLooptijdPremie.getValue();
    s.PremieLooptijdInMnd = p.BestaandLooptijdPremieInMnd.getValue();
    s.TotalePremieLooptijdInMaanden = s.PremieLooptijd * 12 + s.PremieLooptijdInMnd;
    s.DekkingClient = p.Dekking.getDisplayName();
    s.b_VerzekerdBedragMndClient = p.BestaandVerzekerdBedragClient.getValue();
    s.b_VerzekerdBedragMndWWClient = p.VerzekerdBedragWW.getValue();
    s.DuurWWClient = p.BestaandUitkeringduurWWClient.getValue();
    s.DuurAOClient = p.UitkeringsduurAO.getValue();
    s.EigenRisicoDuurAOClient = p.EigenRisicoDuur.getValue();
    // The partner's cover has columns of its own. The page keeps one cover
    // for whoever the policy insures: a policy of the partner fills them
    // with it; any other keeps the partner's own fields (as a rule empty).
    const int verzekerden = int(p.Verzekerden.getValue());
    const AOVBestaandeDekkingT partner = verzekerden == 1 || verzekerden == 2
                                             ? p.getBestaandeDekking(true)
                                             : AOVBestaandeDekkingT{p.PartnerDekking.getDisplayName(),
                                                                    p.BestaandVerzekerdBedragPartner.getValue(),
                                                                    p.PartnerEigenRisicoDuur.getValue(),
                                                                    p.PartnerUitkeringsduurAO.getValue(),
                                                                    p.BestaandUitkeringduurWWPartner.getValue()};
    s.DekkingPartner = partner.dekking;
    s.b_VerzekerdBedragMndPartner = partner.maandbedragAO;
    s.b_VerzekerdBedragMndWWPartner = p.VerzekerdBedragWW.getValue();
    s.DuurWWPartner = partner.uitkeringsduurWW;
    s.DuurAOPartner = partner.uitkeringsduurAO;
    s.EigenRisicoDuurAOpartner = partner.eigenRisicoDuur;
    s.Inbreng = IsOngewijzigdVoortgezet(p.BestaandePolisVerwerking.getValue());
    s.Verwerking = p.BestaandePolisVerwerking.getDisplayName();
}

// ---- Annuities.

// The premium term and the fiscal origin of an accrual annuity.
std::pair<QString, QString> opbouwTermijn(const LijfrenteDataT &l)
{
    const int termijn = static_cast<int>(l.OpbouwTermijn.getValue());
    if (termijn < 1 || termijn > 4)
        return {GeneratorTekst(QStringLiteral("BvEenmalig")), l.OpbouwHerkomstKoopsom.getDisplayName()};
    return {GeneratorTekst(QStringLiteral("BvPer"), {{"termijn", l.OpbouwTermijn.getDisplayName().toLower()}}),
            GeneratorTekst(l.OpbouwPremieBox3.getValue() ? QStringLiteral("BvBox3") : QStringLiteral("BvBox1"))};
}

void vulLijfrente(DocVarBestaandeLijfrenteT &s, const LijfrenteDataT &l)
{
    s.Verzekerde = EigenaarTekst(l.OpbouwVerzekerden.getValue());
    s.Polisnummer = l.OpbouwPolisnummer.getValue();
    s.Maatschappij = l.OpbouwMaatschappij.getValue();
    s.Productnaam = l.OpbouwProductNaam.getValue();
    s.c_PremieKoopsom = l.OpbouwAankoopBedrag.getValue();
    std::tie(s.PremieTermijn, s.HerkomstFiscaalRegime) = opbouwTermijn(l);
    s.d_Ingangsdatum = voorzieningDatum(l.OpbouwAankoopDatum.getValue());
    s.d_Einddatum = voorzieningDatum(l.OpbouwEindDatum.getValue());
    s.c_Eindkapitaal = l.OpbouwEindkapitaal.getValue();
    const int dekking = static_cast<int>(l.OpbouwDekkingBijOverlijden.getValue());
    s.DekkingBijOverlijden = l.OpbouwDekkingBijOverlijden.getDisplayName();
    s.c_BedragBijOverlijden = l.OpbouwKapitaalBijOverlijden.getValue();
    s.p2_PercentageBijOverlijden = l.OpbouwPercentageBijOverlijden.getValue();
    s.heeftBedragBijOverlijden = dekking == 1 || dekking == 2;
    s.heeftPercentageBijOverlijden = dekking >= 3;
}

void vulLijfrenteuitkering(DocVarBestaandeLijfrenteuitkeringT &s, const LijfrenteDataT &l)
{
    s.Verzekerde = EigenaarTekst(l.UitkeringVerzekerden.getValue());
    s.Polisnummer = l.UitkeringPolisnummer.getValue();
    s.Maatschappij = l.UitkeringMaatschappij.getValue();
    s.Productnaam = l.UitkeringProductNaam.getValue();
    s.HerkomstKoopsom = l.UitkeringHerkomstKoopsom.getDisplayName();
    s.SoortLijfrente = l.UitkeringSoortLijfrente.getDisplayName();
    s.c_Koopsom = l.UitkeringKoopsom.getValue();
    s.d_Ingangsdatumverzekering = voorzieningDatum(l.UitkeringVerzekeringIngangsDatum.getValue());
    s.d_Ingangsdatumuitkering = voorzieningDatum(l.UitkeringIngangsDatum.getValue());
    s.d_Einddatumuitkering = voorzieningDatum(l.UitkeringEindeDatum.getValue());
    s.p2_OvergangOpLevenClient = l.UitkeringOvergangOpClient.getValue();
    s.p2_OvergangOpLevenPartner = l.UitkeringOvergangOpPartner.getValue();
    s.c_Uitkeringsbedrag = l.UitkeringBedrag.getValue();
    s.p2_StijgingUitkering = l.UitkeringStijging.getValue();
}

void vulBancaireLijfrente(DocVarBestaandeBancaireLijfrenteT &s, const LijfrenteDataT &l)
{
    s.Eigenaar = EigenaarTekst(l.OpbouwVerzekerden.getValue());
    s.Rekeningnummer = l.OpbouwPolisnummer.getValue();
    s.Maatschappij = l.OpbouwMaatschappij.getValue();
    s.Productnaam = l.OpbouwProductNaam.getValue();
    s.c_InlegStorting = l.OpbouwAankoopBedrag.getValue();
    std::tie(s.InlegTermijn, s.HerkomstFiscaalRegime) = opbouwTermijn(l);
    s.d_Ingangsdatum = voorzieningDatum(l.OpbouwAankoopDatum.getValue());
    s.d_Einddatum = voorzieningDatum(l.OpbouwEindDatum.getValue());
    s.c_Eindkapitaal = l.OpbouwEindkapitaal.getValue();
}

// Fills the sets of one group (up to four) and transfers each.
template <class SetT, class VulT, class PrepareT>
void vulGroep(const std::vector<const LijfrenteDataT *> &aGroep, PrepareT aPrepare, VulT aVul)
{
    for (int n = 1; n <= std::min<int>(4, static_cast<int>(aGroep.size())); ++n) {
        SetT *s = aPrepare(n);
        aVul(*s, *aGroep[n - 1]);
        s->Filled = true;
        s->FillAll();
    }
}

// ---- Balances, holdings and properties.

// Adds an amount to the owner's person set (half each for both).
void voegToe(DocVarT &v, int anEigenaar, double PersoonVariabelenT::*aVeld, double aBedrag)
{
    const auto bij = [&](DocVarPersoonT *aSet, double aDeel) {
        if (aSet)
            aSet->*aVeld += aDeel;
    };
    if (anEigenaar == 0)
        bij(v.ClientSet(), aBedrag);
    else if (anEigenaar == 1)
        bij(v.PartnerSet(), aBedrag);
    else if (anEigenaar == 2) {
        bij(v.ClientSet(), aBedrag / 2.0);
        bij(v.PartnerSet(), aBedrag / 2.0);
    }
}

void zetNul(DocVarT &v, std::initializer_list<double PersoonVariabelenT::*> someVelden)
{
    for (DocVarPersoonT *s : {v.ClientSet(), v.PartnerSet()})
        if (s)
            for (double PersoonVariabelenT::*veld : someVelden)
                s->*veld = 0.0;
}

template <class SetT> void vulTegoed(SetT &s, const AnalyseHuidigVermogenDataT &t, double anInbreng)
{
    s.Eigenaar = t.Eigenaar.getDisplayName();
    s.VermogenSoort = t.VermogenSoort.getDisplayName();
    s.Omschrijving = t.Omschrijving.getValue();
    s.b_HuidigeWaarde = t.HuidigeWaarde.getValue();
    s.p2_Rendement = t.Rendement.getValue();
    s.b_PeriodiekeInleg = t.PeriodiekeInleg.getValue();
    s.b_DeelVerlagenHypo = anInbreng;
    const QString termijn = voorzieningTekst("BvTermijn", static_cast<int>(t.TermijnInleg.getValue()));
    if (!termijn.isEmpty())
        s.TermijnInleg = termijn;
    s.b_JaarlijkseOpbrengst = t.JaarlijkseOpbrengst.getValue();
    s.d_StartdatumInleg = voorzieningDatum(t.StartdatumInleg.getValue());
    s.d_EinddatumInleg = voorzieningDatum(t.EinddatumInleg.getValue());
}

// The part of a balance that goes into the home: with the advice's
// calculation the one the run takes off the savings (InbrengUitTegoed),
// without one what S.10 specified.
double inbrengVan(const AnalyseBestaandeVoorzieningenDataT &b, const HypotheekBerekeningItemDataT *anItem,
                  const AnalyseHuidigVermogenDataT &t)
{
    return anItem ? InbrengUitTegoed(b, *anItem, t) : t.DeelVerlagenHypo.getValue();
}

void vulSpaartegoeden(DocVarT &v, const AnalyseBestaandeVoorzieningenDataT &b, const HypotheekBerekeningItemDataT *anItem)
{
    zetNul(v, {&PersoonVariabelenT::b_Spaargelden, &PersoonVariabelenT::b_beschikbaarVermogen});
    const int aantal = std::min(b.AantalBestaandeSpaartegoeden.getValue(), b.BestaandeSpaartegoeden.getCount());
    for (int i = 0; i < aantal; ++i) {
        const AnalyseHuidigVermogenDataT &t = b.BestaandeSpaartegoeden.getObjects(i);
        // Every balance counts in the capital; the first four are described.
        const double inbreng = inbrengVan(b, anItem, t);
        voegToe(v, t.Eigenaar.getValue(), &PersoonVariabelenT::b_Spaargelden, t.HuidigeWaarde.getValue());
        voegToe(v, t.Eigenaar.getValue(), &PersoonVariabelenT::b_beschikbaarVermogen, inbreng);
        if (i >= 4)
            continue;
        DocVarBestaandeSpaarTegoedT *s = v.PrepareBestaandeSpaarTegoed(i + 1);
        vulTegoed(*s, t, inbreng);
        const int soort = static_cast<int>(t.VermogenSoort.getValue());
        s->HeeftInleg = t.PeriodiekeInleg.getValue() > 0.0 && (soort == 1 || soort == 2);
        s->Filled = true;
        s->FillAll();
    }
}

void vulAandelen(DocVarT &v, const AnalyseBestaandeVoorzieningenDataT &b, const HypotheekBerekeningItemDataT *anItem)
{
    zetNul(v, {&PersoonVariabelenT::b_aandelenObligaties});
    const int aantal = std::min(b.AantalBestaandeAandelentegoeden.getValue(), b.BestaandeAandelentegoeden.getCount());
    for (int i = 0; i < aantal; ++i) {
        const AnalyseHuidigVermogenDataT &t = b.BestaandeAandelentegoeden.getObjects(i);
        const double inbreng = inbrengVan(b, anItem, t);
        voegToe(v, t.Eigenaar.getValue(), &PersoonVariabelenT::b_aandelenObligaties, t.HuidigeWaarde.getValue());
        voegToe(v, t.Eigenaar.getValue(), &PersoonVariabelenT::b_beschikbaarVermogen, inbreng);
        if (i >= 4)
            continue;
        DocVarBestaandeAandelenTegoedT *s = v.PrepareBestaandeAandelenTegoed(i + 1);
        vulTegoed(*s, t, inbreng);
        s->HeeftInleg = t.PeriodiekeInleg.getValue() > 0.0;
        s->Filled = true;
        s->FillAll();
    }
}

void vulOnroerendGoed(DocVarT &v, const AnalyseBestaandeVoorzieningenDataT &b)
{
    zetNul(v, {&PersoonVariabelenT::b_overigVermogen});
    const int aantal = std::min(b.AantalBestaandeOnroerendgoed.getValue(), b.BestaandeOnroerendgoed.getCount());
    for (int i = 0; i < aantal; ++i) {
        const AnalyseHuidigVermogenDataT &t = b.BestaandeOnroerendgoed.getObjects(i);
        voegToe(v, t.Eigenaar.getValue(), &PersoonVariabelenT::b_overigVermogen,
                t.Marktwaarde.getValue() - t.Hypotheeksom.getValue());
        if (i >= 4)
            continue;
        DocVarBestaandeOnroerendGoedT *s = v.PrepareBestaandeOnroerendGoed(i + 1);
        s->Eigenaar = t.Eigenaar.getDisplayName();
        s->VermogenSoort = t.VermogenSoort.getDisplayName();
        s->Omschrijving = t.Omschrijving.getValue();
        s->b_JaarlijkseOpbrengst = t.JaarlijkseOpbrengst.getValue();
        s->b_Marktwaarde = t.Marktwaarde.getValue();
        s->p2_Indexatie = t.Indexatie.getValue();
        s->b_Hypotheeksom = t.Hypotheeksom.getValue();
        s->b_Overwaarde = t.Overwaarde.getValue();
        s->Filled = true;
        s->FillAll();
    }
}

} // namespace

QString EigenaarTekst(int anEigenaar)
{
    return voorzieningTekst("BvEigenaar", anEigenaar);
}

bool IsOngewijzigdVoortgezet(int aVerwerking)
{
    return (aVerwerking >= 1 && aVerwerking <= 6) || (aVerwerking >= 22 && aVerwerking <= 25);
}

void FillBestaandeVoorzieningen(ReportGeneratorT &aGenerator)
{
    DocVarT &v = aGenerator.DocVar();
    const AnalyseBestaandeVoorzieningenDataT &b =
        aGenerator.Situatie().getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    const LijfrenteGroepenT lijfrentes = lijfrenteGroepen(b);
    zetAanwezigheid(v, b, lijfrentes);
    v.FillAll();

    FillBestaandePolissen(v, b);
    const int aov = std::min({b.AantalBestaandeAOVPolissen.getValue(), b.BestaandeAOVPolissen.getCount(), 2});
    for (int n = 1; n <= aov; ++n) {
        (n == 1 ? v.HeeftBestaandeAOV1Polis : v.HeeftBestaandeAOV2Polis) = true;
        DocVarBestaandeAOVT *s = v.PrepareBestaandeAOV(n);
        vulAOV(*s, b.BestaandeAOVPolissen.getObjects(n - 1));
        s->Filled = true;
        s->FillAll();
    }
    vulGroep<DocVarBestaandeLijfrenteT>(
        lijfrentes.Opbouw, [&](int n) { return v.PrepareBestaandeLijfrente(n); }, vulLijfrente);
    vulGroep<DocVarBestaandeLijfrenteuitkeringT>(
        lijfrentes.Uitkering, [&](int n) { return v.PrepareBestaandeLijfrenteuitkering(n); }, vulLijfrenteuitkering);
    vulGroep<DocVarBestaandeBancaireLijfrenteT>(
        lijfrentes.Bancair, [&](int n) { return v.PrepareBestaandeBancaireLijfrente(n); }, vulBancaireLijfrente);
    vulSpaartegoeden(v, b, aGenerator.Item());
    vulAandelen(v, b, aGenerator.Item());
    vulOnroerendGoed(v, b);
}
