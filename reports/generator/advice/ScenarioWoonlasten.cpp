#include "reports/generator/advice/ScenarioWoonlasten.h"

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <array>

namespace {

constexpr QChar kWlTab = u'\t';
constexpr QChar kWlCr = u'\r';

// Verzekerden: 0 client, 1 partner; the rest insures both or neither.
constexpr int kWlAlleenClient = 0;
constexpr int kWlAlleenPartner = 1;
constexpr int kWlEenmalig = termijnEenmalig;

// Covers 7 (disability, unemployment and survivors) and, for the partner's
// unemployment, 5 (unemployment only) belong in these lists; 0 (disability
// only) does not pay out on unemployment.
constexpr std::array<int, 6> kWlDekkingenAO{0, 1, 2, 3, 6, 7};
constexpr std::array<int, 5> kWlDekkingenWW{1, 3, 5, 7, 8};

QString wlRegel(const QString &aLabel, const QString &aWaarde)
{
    return aLabel + kWlTab + aWaarde + kWlCr;
}

QString wlMaanden(int aMaanden)
{
    return QString::number(aMaanden) + QStringLiteral(" maanden");
}

QString wlBlok(const WoonlastPolisT &k, WoonlastSituatieT aSituatie, bool aPartner)
{
    const AOVDataT &p = *k.Polis;
    const bool ao = aSituatie == WoonlastSituatieT::Arbeidsongeschiktheid;
    QString blok = k.Titel + kWlCr;
    if (ao)
        blok += wlRegel(QStringLiteral("Eigenaar"), aPartner ? QStringLiteral("partner") : QStringLiteral("cliënt"));
    const double uitkering = aPartner ? p.getVerzekerdBedragPartner(k.Bestaand) : p.getVerzekerdBedragClient(k.Bestaand);
    blok += wlRegel(QStringLiteral("Aanvullende uitkering"), FormatBedrag(uitkering) + QStringLiteral(" per maand"));
    // The unemployment duration is the one entered for the client, in the
    // partner's blocks too.
    blok += ao ? wlRegel(QStringLiteral("Uitkeringsduur AO"), wlMaanden(p.UitkeringsduurAO.getValue()))
               : wlRegel(QStringLiteral("Uitkeringsduur WW"), wlMaanden(p.BestaandUitkeringduurWWClient.getValue()));
    const QString soort = ao ? QStringLiteral("AO") : QStringLiteral("WW");
    const QString eigenRisico = wlMaanden(p.EigenRisicoDuur.getValue());
    if (!k.Bestaand) {
        blok += wlRegel(QStringLiteral("Eigenrisico ") + soort, eigenRisico);
        if (p.PremieTermijn.getValue() == kWlEenmalig)
            blok += wlRegel(QStringLiteral("Contractduur"), QString::number(p.Contractduur.getValue()) +
                                                                 QStringLiteral(" jaar"));
        return blok;
    }
    const bool hoofdletter = !aPartner && k.Nummer == 2;
    blok += wlRegel((hoofdletter ? QStringLiteral("Duur Eigen risico ") : QStringLiteral("Duur eigen risico ")) + soort,
                    eigenRisico);
    const TDateTime einde = AddMonths(12 * p.BestaandLooptijd.getValue(), p.BestaandBegindatum.getValue());
    blok += wlRegel(QStringLiteral("Einddatum"), ProgramFormatT().datum(einde));
    return blok;
}

int wlScenarioJaar(ReportGeneratorT &aGenerator, bool aWW)
{
    const NewDossierDataT *dossier = aGenerator.DossierRoot();
    if (!dossier)
        return 0;
    const RisicoEnLifeCycleScenarioDataT &s = dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario();
    const ScenarioInstellingenDataT *instellingen =
        (aWW ? s.InstScenarioWerkloosheid : s.InstScenarioArbeidsongeschiktheid).getScenarioInstellingen();
    return instellingen ? instellingen->ScenarioJaar.getValue() : 0;
}

std::vector<WoonlastPolisT> wlPolissenVan(ReportGeneratorT &aGenerator)
{
    return WoonlastPolissen(aGenerator.Item(),
                            aGenerator.Situatie().getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject());
}

} // namespace

std::vector<WoonlastPolisT> WoonlastPolissen(const HypotheekBerekeningItemDataT *anItem,
                                             const AnalyseBestaandeVoorzieningenDataT &aBestaand)
{
    std::vector<WoonlastPolisT> lijst;
    auto voegToe = [&lijst](const char *aTitel, const AOVDataT &aPolis, bool aBestaand, int aNummer, bool aKoopsom1) {
        lijst.push_back({QString::fromUtf8(aTitel), &aPolis, aBestaand, aNummer, aKoopsom1});
    };
    if (anItem) {
        if (anItem->AOVKoopsomMeeFinancieren.getValue()) {
            if (!anItem->WoonAOVKoopsomPolis1.getAOV().isLeeg())
                voegToe("Koopsompolis 1", anItem->WoonAOVKoopsomPolis1.getAOV(), false, 1, true);
            if (!anItem->WoonAOVKoopsomPolis2.getAOV().isLeeg())
                voegToe("Koopsompolis 2", anItem->WoonAOVKoopsomPolis2.getAOV(), false, 2, false);
        }
        const HypConstructieItemDataT &c = anItem->HypotheekConstructie.getHypConstructie();
        if (!c.WoonAOV.getAOV().isLeeg())
            voegToe("Losse polis 1", c.WoonAOV.getAOV(), false, 1, false);
        if (!c.WoonAOV2.getAOV().isLeeg())
            voegToe("Losse polis 2", c.WoonAOV2.getAOV(), false, 2, false);
    }
    // Only the entered existing policies: the count and the list both hold them.
    const int bestaand = std::min(aBestaand.AantalBestaandeAOVPolissen.getValue(),
                                  aBestaand.BestaandeAOVPolissen.getCount());
    if (bestaand >= 1)
        voegToe("Bestaande polis 1", aBestaand.BestaandeAOVPolissen.getObjects(0), true, 1, false);
    if (bestaand >= 2)
        voegToe("Bestaande polis 2", aBestaand.BestaandeAOVPolissen.getObjects(1), true, 2, false);
    return lijst;
}

bool WoonlastDekkingTelt(WoonlastSituatieT aSituatie, int aDekking)
{
    if (aSituatie == WoonlastSituatieT::Arbeidsongeschiktheid)
        return std::find(kWlDekkingenAO.begin(), kWlDekkingenAO.end(), aDekking) != kWlDekkingenAO.end();
    return std::find(kWlDekkingenWW.begin(), kWlDekkingenWW.end(), aDekking) != kWlDekkingenWW.end();
}

QString WoonlastTekst(const std::vector<WoonlastPolisT> &aPolissen, WoonlastSituatieT aSituatie, bool aPartner,
                      bool aPartnerJareneisWW)
{
    const int ander = aPartner ? kWlAlleenClient : kWlAlleenPartner;
    QString tekst;
    for (const WoonlastPolisT &k : aPolissen) {
        if (k.Polis->Verzekerden.getValue() == ander || !WoonlastDekkingTelt(aSituatie, k.Polis->Dekking.getValue()))
            continue;
        if (aPartner && aSituatie == WoonlastSituatieT::Werkloosheid && k.KoopsomPolis1 && !aPartnerJareneisWW)
            continue;
        if (!tekst.isEmpty())
            tekst += kWlCr;
        tekst += wlBlok(k, aSituatie, aPartner);
    }
    return tekst;
}

void FillScenarioZAOUitgangspunten(ReportGeneratorT &aGenerator)
{
    DocVarT &v = aGenerator.DocVar();
    const int jaar = wlScenarioJaar(aGenerator, false);
    const HuidigeSituatieDataT &situatie = aGenerator.Situatie().getHuidigeSituatie();
    v.ZAOHeeftZAOObjectClient = jaar > 0;
    v.ZAOHeeftZAOObjectPartner = situatie.heeftPartner() && jaar > 0;
    const std::vector<WoonlastPolisT> polissen = wlPolissenVan(aGenerator);
    const auto situatieAO = WoonlastSituatieT::Arbeidsongeschiktheid;

    bool partnerBlok = false;
    const QString partnerBladwijzer = QStringLiteral("ScenarioZAOuitgangspuntenPartner");
    if (v.ZAOHeeftZAOObjectPartner && aGenerator.Heeft(partnerBladwijzer)) {
        v.ZAOStartJaarAOPartner = jaar;
        v.ZAOArbeidsverledenPartner = situatie.InkomenGegevens.getSpecInkomenPartner().ArbeidsverledenFeitelijk.getValue();
        const QString tekst = WoonlastTekst(polissen, situatieAO, true);
        partnerBlok = !tekst.isEmpty();
        aGenerator.Report().SetBookmarkText(partnerBladwijzer, tekst);
    }
    const QString clientBladwijzer = QStringLiteral("ScenarioZAOuitgangspuntenClient");
    if (!aGenerator.Heeft(clientBladwijzer))
        return;
    v.ZAOStartJaarAOClient = jaar;
    v.ZAOArbeidsverledenClient = situatie.InkomenGegevens.getSpecInkomenClient().ArbeidsverledenFeitelijk.getValue();
    QString tekst = WoonlastTekst(polissen, situatieAO, false);
    if (tekst.isEmpty() && !(v.ZAOHeeftZAOObjectPartner && partnerBlok))
        tekst = QStringLiteral("Er zijn geen woonlastenverzekeringen afgesloten.");
    aGenerator.Report().SetBookmarkText(clientBladwijzer, tekst);
}

void FillScenarioWWUitgangspunten(ReportGeneratorT &aGenerator)
{
    DocVarT &v = aGenerator.DocVar();
    const int jaar = wlScenarioJaar(aGenerator, true);
    const HuidigeSituatieDataT &situatie = aGenerator.Situatie().getHuidigeSituatie();
    v.WWHeeftWWObjectClient = jaar > 0;
    v.WWHeeftWWObjectPartner = situatie.heeftPartner() && jaar > 0;
    const std::vector<WoonlastPolisT> polissen = wlPolissenVan(aGenerator);
    const auto situatieWW = WoonlastSituatieT::Werkloosheid;
    aGenerator.Report().SetBookmarkText(QStringLiteral("ScenarioWWClientOverzicht"),
                                        WoonlastTekst(polissen, situatieWW, false));
    if (!v.WWHeeftWWObjectPartner)
        return;
    const bool jareneis = situatie.InkomenGegevens.getSpecInkomenPartner().JareneisWW.getValue();
    aGenerator.Report().SetBookmarkText(QStringLiteral("ScenarioWWPartnerOverzicht"),
                                        WoonlastTekst(polissen, situatieWW, true, jareneis));
}
