// The income paragraphs of a person at the bookmarks "DocVarInkomenClient",
// "DocVarInkomenClientLetters", "DocVarInkomenPartner" and
// "DocVarInkomenPartnerLetters": the unspecified income, other income,
// self-employment, and one paragraph per employment, the last first.

#include "reports/generator/advice/PersoonVariabelen.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/ProgramFormat.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelZelfstandigInkomen.h"
#include "reports/framework/Report.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/InventarisatieSecties.h"
#include "reports/generator/advice/ReportGenerator.h"

#include <algorithm>

namespace {

constexpr int kIkWaarde = 1; // the value-line style
constexpr int kIkVet = AbstactLineT::kBold;
constexpr int kIkOnderstreept = AbstactLineT::kUnderline;

QString ikTekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekst(QLatin1String(aSleutel), someWaarden);
}

QString ikBedrag(double aBedrag)
{
    return FormatBedrag(true, true, false, aBedrag);
}

QString ikDatum(TDateTime aDatum)
{
    return aDatum > 0 ? ProgramFormatT().datum(aDatum) : QString();
}

// The lines of one paragraph with their label prefix: "a\t", "b\t" ...
// with letters, a tab without; empty before the first new prefix.
class IkParagraafT
{
public:
    explicit IkParagraafT(bool aLetters) : fLetters(aLetters) {}

    void nieuwPrefix()
    {
        ++fAantal;
        fPrefix = fLetters ? QString(QChar(u'a' + fAantal - 1)) + QLatin1Char('\t') : QStringLiteral("\t");
    }
    // A line with the current prefix.
    void regel(const QString &aLabel, const QString &aWaarde, int aStijl, const QString &aDerde = {})
    {
        fRegels.push_back(Word97LineT::Create(fPrefix + aLabel, aWaarde, aDerde, aStijl, 0));
    }
    // A line that first advances the prefix.
    void nieuw(const QString &aLabel, const QString &aWaarde, int aStijl, const QString &aDerde = {})
    {
        nieuwPrefix();
        regel(aLabel, aWaarde, aStijl, aDerde);
    }
    void kop(const QString &aTekst, int aStijl)
    {
        fRegels.push_back(Word97LineT::Create(aTekst, QString(), QString(), aStijl, 0));
    }
    LineListT neem() { return std::move(fRegels); }

private:
    bool fLetters;
    int fAantal = 0;
    QString fPrefix;
    LineListT fRegels;
};

double ikAOW(HuidigeSituatieFieldT &aSituatie, bool isClient)
{
    const AnalyseAlgemeenFieldT &algemeen = aSituatie.getAlgemeneGegevens();
    const PersoonsGegevensFieldT &p = isClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens();
    return 12.0 * AOWCalculationObjectT::getAOWPerMaand(p.KortingsjarenAOW.getValue(), aSituatie.heeftPartner());
}

double overigSoort(const BijAfVerItemDataT &b, int aSoort)
{
    double som = 0.0;
    for (const OverigInkomenFieldT *o : {&b.OverigInkomen1, &b.OverigInkomen2, &b.OverigInkomen3})
        if (o->Soort.getValue() == aSoort)
            som += o->Bedrag.getValue();
    return som;
}

LineListT dienstverbandParagraaf(HuidigeSituatieFieldT &aSituatie, bool isClient, bool aLetters,
                                 const InkomenItemDataT &i, int anIndex, int anAantal)
{
    const AnalyseInkomenFieldT &inkomen = aSituatie.getInkomenGegevens();
    IkParagraafT p(aLetters);
    if (isClient ? inkomen.geenInkomensbescheidenClient() : inkomen.geenInkomensbescheidenPartner())
        p.kop(ikTekst(isClient ? "IkGeenBescheidenClient" : "IkGeenBescheidenPartner"), 0);
    if (anAantal > 1)
        p.kop(ikTekst("IkDienstverband", {{"nummer", QString::number(anIndex + 1)}}), kIkVet);
    const int soort = i.SoortDienstverband.getValue();
    const QString blanco = QStringLiteral(" ");
    p.nieuw(ikTekst("IkSoortInkomen"), i.SoortDienstverband.getDisplayName(), 0);
    if (soort == 9 || soort == 10)
        return p.neem();
    const auto ofBlanco = [&](const QString &aTekst) { return aTekst.isEmpty() ? blanco : aTekst; };
    if (!i.Beroep.getValue().trimmed().isEmpty())
        p.nieuw(ikTekst("IkBeroep"), i.Beroep.getValue(), 0);
    p.nieuw(ikTekst("IkNaamWerkgever"), ofBlanco(i.NaamWerkgever.getValue()), 0);
    p.nieuw(ikTekst("IkDatumInDienst"), ofBlanco(ikDatum(i.DatumInDienst.getValue())), 0);
    if (soort == 5 || soort == 17 || soort == 18 || soort == 19)
        p.nieuw(ikTekst("IkGekeurd"), ikTekst(i.GekeurdNa.getValue() ? "IkJa" : "IkNee"), 0);
    if (i.ContractEindDatum.getValue() > 0)
        p.nieuw(ikTekst("IkEinddatumContract"), ikDatum(i.ContractEindDatum.getValue()), 0);
    p.nieuwPrefix();
    if (i.UrenPerWeek.getValue() > 0)
        p.regel(ikTekst("IkUrenPerWeek"), QString::number(i.UrenPerWeek.getValue()), 0);
    p.kop(blanco, 0);
    const double aow = ikAOW(aSituatie, isClient);
    if (soort == 7) {
        p.nieuw(ikTekst("IkPensioenJaarinkomen"), ikBedrag(i.Pensioen.getValue()), 0);
        if (anIndex == 0 && aow > 0.0)
            p.regel(ikTekst("IkAOWBedrag"), ikBedrag(aow), 0);
        return p.neem();
    }
    p.nieuw(ikTekst("IkVastInkomen"), ikBedrag(i.getJaarInkomen()) + QString(7, u' '), 0, ikTekst("IkBrutoPerJaar"));
    p.nieuw(ikTekst("IkVakantiegeld"), ProgramFormatT().vast(i.Vakantiegeld.getValue(), 1) + QLatin1Char('%'), 0);
    p.nieuw(ikTekst("Ik13deMaand"),
            i.Maand13.getValue() ? ikTekst("IkJaBedrag", {{"bedrag", ikBedrag(i.getInkomenPerMaand())}})
                                 : ikTekst("IkNee"),
            0);
    if (i.Maand14.getValue())
        p.nieuw(ikTekst("Ik14deMaand"), ikTekst("IkJaBedrag", {{"bedrag", ikBedrag(i.getInkomenPerMaand())}}), 0);
    p.kop(blanco, 0);
    p.nieuw(ikTekst("IkOverwerk"), ikBedrag(i.getOverwerkPerJaar()), 0);
    p.nieuw(ikTekst("IkOnregelmatigheid"), ikBedrag(i.getOnregelmatigheidsToeslagPerJaar()), 0);
    p.nieuw(ikTekst("IkEindejaars"), ikBedrag(i.VastEindeJaar.getValue()) + QString(9, u' '), 0,
            ikTekst("IkNiet13deMaand"));
    p.nieuw(ikTekst("IkProvisie"), ikBedrag(i.Provisie.getValue()), 0);
    p.nieuw(ikTekst("IkTantieme"), ikBedrag(i.Tantiemes.getValue()), 0);
    p.nieuw(ikTekst("IkBonus"), ikBedrag(i.Bonus.getValue()), 0);
    p.nieuw(ikTekst("IkVEB"), ikBedrag(i.VEBtoeslag.getValue()), 0);
    p.kop(QStringLiteral("\t\t"), kIkOnderstreept);
    p.nieuw(ikTekst("IkTotaal"), ikBedrag(i.getBrutoJaarinkomen()), kIkVet);
    const AnalyseAlgemeenFieldT &algemeen = aSituatie.getAlgemeneGegevens();
    const int korting =
        (isClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens()).KortingsjarenAOW.getValue();
    p.nieuwPrefix();
    if (korting > 0)
        p.regel(ikTekst("IkKortingsjaren"), QString::number(korting), 0);
    if (anIndex == 0 && aow > 0.0)
        p.nieuw(ikTekst("IkToekomstigeAOW"), ikBedrag(aow), 0);
    return p.neem();
}

} // namespace

std::vector<LineListT> BuildIncomeParagraphs(ReportGeneratorT &aGenerator, bool isClient, bool aLetters)
{
    std::vector<LineListT> paragrafen;
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    const bool partner = situatie.heeftPartner();
    if (!isClient && !partner) {
        IkParagraafT p(aLetters);
        p.kop(ikTekst("IkNvt"), kIkWaarde);
        paragrafen.push_back(p.neem());
        return paragrafen;
    }
    const AnalyseInkomenFieldT &inkomen = situatie.getInkomenGegevens();
    const SpecificatieInkomenFieldT &spec = isClient ? inkomen.getSpecInkomenClient() : inkomen.getSpecInkomenPartner();
    const BijAfVerItemDataT &bijAf = (isClient ? inkomen.getBijAfVersClient() : inkomen.getBijAfVersPartner()).getObject();
    if (!spec.InkomenLoon.getValue() && !spec.InkomenZelfstandige.getValue() && !spec.InkomenOverig.getValue()) {
        IkParagraafT p(aLetters);
        p.regel(ikTekst(isClient ? "IkVastJaarinkomenClient" : "IkVastJaarinkomenPartner"),
                ikBedrag(spec.Inkomen.getValue()), kIkWaarde);
        p.regel(ikTekst("IkSoortInkomen"), ikTekst("IkNietGespecificeerd"), 0);
        paragrafen.push_back(p.neem());
    }
    if (spec.InkomenOverig.getValue() || spec.BijtellingAlimentatie.getValue()) {
        IkParagraafT p(aLetters);
        p.kop(ikTekst("IkOverigKop"), kIkVet);
        if (spec.InkomenOverig.getValue()) {
            p.nieuw(ikTekst("IkBuitenlands"), ikBedrag(overigSoort(bijAf, 10)), kIkWaarde);
            p.nieuw(ikTekst("IkVermogen"), ikBedrag(overigSoort(bijAf, 17)), kIkWaarde);
            p.nieuw(ikTekst("IkHuur"), ikBedrag(overigSoort(bijAf, 15)), kIkWaarde);
        }
        if (spec.BijtellingAlimentatie.getValue()) {
            p.nieuw(ikTekst("IkAlimentatie"), ikBedrag(bijAf.AlimentatieOntvangsten.Bedrag.getValue()), kIkWaarde,
                    ikTekst("IkVanExPartner"));
            p.nieuw(ikTekst("IkResterendeDuur"), QString::number(bijAf.AlimentatieOntvangsten.Duur.getValue()),
                    kIkWaarde, ikTekst(isClient ? "IkMaandenClient" : "IkMaandenPartner"));
        }
        paragrafen.push_back(p.neem());
    }
    if (spec.InkomenZelfstandige.getValue()) {
        const ZelfstandigInkomenGegevensFieldT &z = isClient ? inkomen.getZelfstandigInkomenGegevens().getClientGegevens()
                                                            : inkomen.getZelfstandigInkomenGegevens().getPartnerGegevens();
        IkParagraafT p(aLetters);
        p.kop(ikTekst("IkZelfstandigKop"), kIkVet);
        p.nieuw(ikTekst("Ik3JaarGeleden"), ikBedrag(z.Bedrag1.getValue()), kIkWaarde);
        p.nieuw(ikTekst("Ik2JaarGeleden"), ikBedrag(z.Bedrag2.getValue()), kIkWaarde);
        p.nieuw(ikTekst("IkVorigJaar"), ikBedrag(z.Bedrag3.getValue()), kIkWaarde);
        p.nieuw(ikTekst("IkPrognose"), ikBedrag(z.PrognoseBedrag.getValue()), kIkWaarde);
        p.nieuw(ikTekst("IkPensioenleeftijd"), QString::number(z.PensioenLeeftijd.getValue()), kIkWaarde);
        p.nieuw(ikTekst("IkPensioeninkomen"), ikBedrag(z.PensioenInkomen.getValue()) + ikTekst("IkPerJaar"), kIkWaarde);
        if (z.StartDatumOnderneming.getValue() > 0)
            p.nieuw(ikTekst("IkStartOnderneming"), ikDatum(z.StartDatumOnderneming.getValue()), kIkWaarde);
        else
            p.nieuw(ikTekst("IkStartOnderneming"), QString(), kIkWaarde);
        p.nieuw(ikTekst("IkSoortOnderneming"), z.SoortOnderneming.getDisplayName(), kIkWaarde);
        paragrafen.push_back(p.neem());
    }
    const InkomenArrayFieldT &lonen = isClient ? inkomen.getLoonInkomensClient() : inkomen.getLoonInkomensPartner();
    const int aantal = std::min(inkomen.getAantalLoonInkomens(isClient), lonen.getCount());
    for (int i = aantal - 1; i >= 0; --i)
        paragrafen.push_back(dienstverbandParagraaf(situatie, isClient, aLetters, lonen.getObjects(i), i, aantal));
    return paragrafen;
}

void InsertIncomeParagraphs(ReportGeneratorT &aGenerator, bool isClient, bool aLetters)
{
    const QString bladwijzer = QStringLiteral("DocVarInkomen") + (isClient ? QStringLiteral("Client") : QStringLiteral("Partner")) +
                               (aLetters ? QStringLiteral("Letters") : QString());
    const bool euro = UseCurrencySign(aGenerator);
    for (LineListT &paragraaf : BuildIncomeParagraphs(aGenerator, isClient, aLetters))
        aGenerator.Report().InsertParagraph(bladwijzer, std::move(paragraaf), 2, euro);
}
