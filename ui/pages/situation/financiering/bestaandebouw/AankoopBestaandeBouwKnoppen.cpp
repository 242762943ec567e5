// The cost buttons of page H.2 and its purchase-subsidy test.

#include "ui/pages/situation/financiering/bestaandebouw/AankoopBestaandeBouwPage.h"

#include "calculation/maximaal/dossier/Koopsubsidie.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "ui/framework/adapters/ControlAdapterFramework.h"
#include "ui/pages/situation/financiering/KostenTools.h"
#include "ui/pages/situation/financiering/SituatieNormen.h"

#include <cmath>

using namespace aankoop;

namespace {

// The adviser chose this amount: it stays against the default.
void h2Kies(FinancieringsBladT &aBlad, const QString &aNaam, double aWaarde)
{
    aBlad.zet(aNaam, aWaarde);
    aBlad.zetNietStandaard(aNaam, true);
}

} // namespace

void AankoopBestaandeBouwGegevensPageControllerT::KiesMakelaarscourtage()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    const double courtage = t->toonCourtageTaxatiekosten(fBlad.waarde(kKoopsom));
    if (courtage != 0)
        h2Kies(fBlad, kMakelaarscourtage, courtage);
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::KiesNotariskostenHypotheek()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    const bool service = p.chckbxNiaNotarisService->GetValue();
    if (service) {
        const KostenToolsT::NotarisUitkomstT uit = t->toonNotariskostenBeideAktes(
            service, fBlad.waarde(kKoopsom), fBlad.waarde(kHypothecaireInschrijving), p.chckbxGedeeldPerceel->GetValue());
        if (uit.ok && uit.hypotheekakte > 0) {
            fBlad.zetStandaard(kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            fBlad.zetStandaard(kNotariskostenLevering, std::trunc(uit.leveringsakte));
            h2Kies(fBlad, kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            h2Kies(fBlad, kNotariskostenLevering, std::trunc(uit.leveringsakte));
        }
        p.chckbxNiaNotarisService->SetValue(uit.notarisService);
    } else {
        const KostenToolsT::NotarisUitkomstT uit =
            t->toonNotariskostenHypotheek(service, p.chckbxAktesOpEenDag->GetValue(),
                                          fBlad.waarde(kHypothecaireInschrijving), fBlad.waarde(kKoopsom));
        if (uit.ok && uit.hypotheekakte != 0)
            h2Kies(fBlad, kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
        p.chckbxNiaNotarisService->SetValue(uit.notarisService);
    }
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::KiesNotariskostenLevering()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    const bool service = p.chckbxNiaNotarisService->GetValue();
    if (service) {
        const KostenToolsT::NotarisUitkomstT uit = t->toonNotariskostenBeideAktes(
            service, fBlad.waarde(kKoopsom), fBlad.waarde(kHypothecaireInschrijving), p.chckbxGedeeldPerceel->GetValue());
        if (uit.ok && uit.hypotheekakte > 0) {
            h2Kies(fBlad, kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            h2Kies(fBlad, kNotariskostenLevering, std::trunc(uit.leveringsakte));
        }
        p.chckbxNiaNotarisService->SetValue(uit.notarisService);
    } else {
        const KostenToolsT::NotarisUitkomstT uit =
            t->toonNotariskostenLevering(service, p.chckbxGedeeldPerceel->GetValue(), fBlad.waarde(kKoopsom),
                                         fBlad.waarde(kHypothecaireInschrijving));
        if (uit.ok && uit.leveringsakte != 0)
            h2Kies(fBlad, kNotariskostenLevering, std::trunc(uit.leveringsakte));
        p.chckbxNiaNotarisService->SetValue(uit.notarisService);
    }
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::KiesTaxatiekosten()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    const double kosten = t->toonTaxatiekosten(fBlad.waarde(kKoopsom));
    if (kosten != 0)
        h2Kies(fBlad, kTaxatiekosten, std::trunc(kosten));
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::SpecificeerEigenInbreng()
{
    KostenToolsT *t = tools();
    if (!t || !fBerekening)
        return;
    fBlad.zet(kEigenGeld, t->ToonSpecificatieEigenInbreng(*fBerekening, fBlad.waarde(kEigenGeld)));
    fKoppeling.naarControls(fBlad);
    ControlExit(Plane().edtEigenGeld);
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::MaximaalAflossingsvrij()
{
    const OnderpandItemDataT *pand = fReken ? fReken->onderpand() : nullptr;
    const double executiewaarde = pand ? pand->Executiewaarde.getValue() : 0.0;
    fBlad.zet(kVPH2Aflosvrij, executiewaarde * waarde(situatie::ExecutiewaardeAflossingsvrij) / 100);
    fKoppeling.naarControls(fBlad);
}

void AankoopBestaandeBouwGegevensPageControllerT::SNSProvisie()
{
    if (!fHuidig || !fHuidig->isSNSPersoneel() || !fAankoop)
        return;
    const double box3 = fAankoop->getBedragBox3(*fHuidig);
    fBlad.zet(kAfsluitprovisieBedrag, box3 > 0 ? RoundHalfEven(box3 / 100) : 0.0);
    fProvisieOverBox3 = true;
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::ControleerKoopsubsidie()
{
    if (!fReken || !fHuidig || !fBerekening)
        return;
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    const bool partner = heeftPartner();
    if (waarde(situatie::KoopsubsidieBudgetOp) == 1) {
        p.ChkbxKoopsubsidie->SetValue(false);
        p.ChkbxKoopsubsidie->SetEnabled(false);
        fKoopsubsidieReden = QStringLiteral("Het beschikbare budget voor koopsubsidie is op. Er kan tot nader "
                                            "bericht geen koopsubsidie meer worden aangevraagd.");
        p.lblGeenKoopsubsidie->SetCaption(QStringLiteral("Het beschikbare budget voor koopsubsidie is op."));
        p.btnKoopsubsidieInfo->SetVisible(true);
        p.ToonKoopsubsidieIcoon(false);
        return;
    }
    TKoopsubsidieCalculator calculator;
    calculator.NHG = p.chckbxNHG->GetValue();
    calculator.Koopsom = fBlad.waarde(kKoopsom) - fBlad.waarde(kKoopsomRoerend);
    calculator.GevraagdeHypotheek = fReken->financieringsbehoefte;
    calculator.HuidigeSituatie = fHuidig;
    calculator.Berekening = fBerekening;
    calculator.Nieuwbouw = false;
    const bool mogelijk = calculator.IsKoopsubsidieMogelijk();
    p.ChkbxKoopsubsidie->SetEnabled(mogelijk);
    fKoopsubsidieReden = calculator.Meldingen;
    if (mogelijk) {
        p.ToonKoopsubsidieIcoon(true);
        p.lblGeenKoopsubsidie->SetCaption(partner
                                              ? QStringLiteral("Aanvragers komen mogelijk in aanmerking voor koopsubsidie")
                                              : QStringLiteral("Aanvrager komt mogelijk in aanmerking voor koopsubsidie"));
        p.btnKoopsubsidieInfo->SetVisible(false);
    } else {
        p.ChkbxKoopsubsidie->SetValue(false);
        p.lblGeenKoopsubsidie->SetCaption(partner
                                              ? QStringLiteral("Aanvragers komen niet in aanmerking voor koopsubsidie")
                                              : QStringLiteral("Aanvrager komt niet in aanmerking voor koopsubsidie"));
        p.btnKoopsubsidieInfo->SetVisible(true);
        p.ToonKoopsubsidieIcoon(false);
    }
}

QString AankoopBestaandeBouwGegevensPageControllerT::KoopsubsidieRedenTekst() const
{
    const bool partner = heeftPartner();
    const auto bedrag = [](double aBedrag) { return FormatBedragKaal(aBedrag, true); };
    QString t = QStringLiteral("Een aanvraag voor koopsubsidie zal worden afgewezen.\r\r"
                               "Met de gegevens die nu bekend zijn wordt niet voldaan aan deze voorwaarde(n): \r");
    t += fKoopsubsidieReden;
    t += QStringLiteral("\r\rKoopsubsidie kan alléén worden aangevraagd als wordt voldaan aan onderstaande voorwaarden :\r"
                        "- Hoofdaanvrager 18 jaar of ouder\r"
                        "- Hoofdaanvrager heeft afgelopen 3 jaar geen eigen woning gehad\r- ");
    t += partner ? QStringLiteral("Gezamelijk vermogen kleiner of gelijk aan ") + bedrag(2 * waarde(280))
                 : QStringLiteral("Vermogen kleiner of gelijk aan ") + bedrag(waarde(280));
    t += QStringLiteral("\r- Koopsom (excl. roerende goederen) kleiner dan ") + bedrag(waarde(281));
    t += QStringLiteral("\r- Maximaal hypotheekbedrag ") + bedrag(waarde(282));
    t += QStringLiteral("\r- Géén lopende kredieten ! \r- NHG garantie is vereist.\r");
    if (partner)
        t += QStringLiteral("De \"hoofdaanvrager\" is diegene met het hoogste bruto (toets) inkomen.");
    t += QStringLiteral("\r\r");
    return t;
}
