// Page C.2 before it is left: the page gathers what the checks read and
// shows what they find (the checks themselves are LeningdeelControle).

#include "pages/construction/LeningdeelPage.h"

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/construction/ConstructieVragen.h"
#include "pages/construction/LeningdeelControle.h"
#include "pages/construction/LeningdeelProducten.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QLabel>

namespace {

std::optional<double> waardeVan(FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? std::nullopt : std::optional<double>(anAdapter.GetValue());
}

// The latest end of the current mortgage's parts with an amount.
std::optional<TDateTime> laatsteEindeHuidigeHypotheek(const HSKoopFieldT &aKoop)
{
    std::optional<TDateTime> laatste;
    for (int n = 1; n <= 4; ++n) {
        const KoopLeningdeelVeldenT &d = aKoop.deel(n);
        if (d.BedragBox1->getValue() + d.BedragBox3->getValue() <= 0)
            continue;
        const TDateTime einde = AddMonths(d.Looptijd->getValue(), d.IngangsDatum->getValue());
        if (!laatste || einde > *laatste)
            laatste = einde;
    }
    return laatste;
}

} // namespace

SimpleDataControlAdapterT *LeningdeelPageControllerT::veld(LeningdeelVeldT aVeld)
{
    LeningdeelViewPlaneT &p = Plane();
    switch (aVeld) {
    case LeningdeelVeldT::Box1: return p.edtBedragBox1;
    case LeningdeelVeldT::Box3: return p.edtBedragBox3;
    case LeningdeelVeldT::LooptijdJaren: return p.edtLooptijdInJaren;
    case LeningdeelVeldT::Rentevastperiode: return p.cmbxRentevastperiode;
    case LeningdeelVeldT::Rente: return p.edtRente;
    case LeningdeelVeldT::RenteNa1rvp: return p.edtRenteNa1rvp;
    case LeningdeelVeldT::VerzekeringRente: return p.edtVerzRente;
    case LeningdeelVeldT::Geen: break;
    }
    return nullptr;
}

LeningdeelControleInvoerT LeningdeelPageControllerT::ControleInvoer()
{
    LeningdeelViewPlaneT &p = Plane();
    LeningdeelProductenT &db = fServices.producten ? *fServices.producten : LeningdeelProductenT::programma();
    HypotheekBerekeningItemDataT &b = *fBerekening;
    const int soort = b.SoortScenario.getValue();
    const QString periode = p.cmbxRentevastperiode->GetText();

    LeningdeelControleInvoerT i;
    i.nummer = fNummer;
    i.maatschappij = fMaatschappij;
    i.product = fLeningdeel->Arrangement.getValue();
    i.arrangementId = b.ArrangementId.getValue();
    i.soortScenario = soort;
    i.soortWoning = fHuidigeSituatie ? b.getSoortWoning(*fHuidigeSituatie) : 1;
    i.nhg = fNHG;

    i.box1 = waardeVan(*p.edtBedragBox1);
    i.box3 = waardeVan(*p.edtBedragBox3);
    if (!p.edtLooptijdInJaren->IsEmpty())
        i.jaren = p.edtLooptijdInJaren->GetValue();
    i.maanden = p.edtLooptijdInMnd->IsEmpty() ? 0 : p.edtLooptijdInMnd->GetValue();
    i.periode = periode;
    i.rente = waardeVan(*p.edtRente);
    i.renteNa1rvp = waardeVan(*p.edtRenteNa1rvp);
    if (QLabel *label = p.getForm().Controls().label(QStringLiteral("edtRenteNa1rvp")))
        i.renteNa1rvpLabel = label->text();
    i.periodeMaanden = fRVPMaanden;
    if (const std::optional<BlackboxRVPT> rvp = db.rvp(i.product, periode))
        i.gekozenPeriode = LeningdeelPeriodeT{rvp->GUID, rvp->Vorm, rvp->RentebedenktijdVorm, rvp->LooptijdInMaanden};
    const double opslag = b.RenteOpslag.getValue();
    i.officieleRente = db.rente(i.product, periode, fNHG, fPercEW, fPercMW) + opslag;
    if (p.edtRente->HasDefault() && p.edtRente->DefaultValue() > 0)
        i.tabelRente = p.edtRente->DefaultValue();

    i.hypotheekTotaal = hypotheekTotaalConstructie();
    i.box3Totaal = fConstructie ? fConstructie->getBox3Totaal() : bedragBox3Berekening();
    i.laatste = fLaatste;
    if (fConstructie) {
        i.somBox1 = fConstructie->getSomBox1();
        i.somBox3 = fConstructie->getSomBox3();
    } else {
        const LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
        for (int n = 0; n < delen.getCount(); ++n)
            if (!delen.getItems(n).isLeeg()) {
                i.somBox1 += delen.getItems(n).BedragBox1.getValue();
                i.somBox3 += delen.getItems(n).BedragBox3.getValue();
            }
    }
    i.eigenBox1 = fLeningdeel->BedragBox1.getValue();
    i.eigenBox3 = fLeningdeel->BedragBox3.getValue();
    i.hypotheekbedrag = b.getHypotheekbedrag();

    i.starterslening = b.getScenariosVervolg().Starterslening.getValue();
    i.koopsubsidie = b.heeftKoopsubsidie();
    if (fHuidigeSituatie) {
        const HSKoopFieldT &koop = fHuidigeSituatie->getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
        i.huidigeGeldverstrekkerAegon = koop.Geldverstrekker.getValue().toLower().contains(QStringLiteral("aegon"));
        i.laatsteEindeHuidig = laatsteEindeHuidigeHypotheek(koop);
    }

    i.restschuld = fRestschuld;
    i.maxRestschuldLooptijd = fMaxRestschuldLooptijd;
    i.teFinancierenRestschuld = b.getTeFinancierenRestschuld();

    if (fProduct) {
        const QString verzekering = p.cmbxVerzRVP->GetText();
        for (const BlackboxRVPT &rvp : fProduct->rvps)
            if (rvp.Naam == verzekering)
                i.verzekeringPeriodeMaanden = rvp.LooptijdInMaanden;
    }
    i.garantie = fVerzekeringModus == 1;
    if (i.garantie) {
        i.spaardeel = b.HypotheekConstructie.getHypConstructie().Spaardeel.getValue();
        i.verzekeringRente = waardeVan(*p.edtVerzRente);
        i.officieleVerzekeringRente =
            db.rente(i.product, p.cmbxVerzRVP->GetText(), fNHG, fPercEW, fPercMW) + opslag;
    }

    i.regiobank = db.inGroep(QStringLiteral("SNSR"), fMaatschappij);
    i.ucb = db.inGroep(QStringLiteral("UCB"), fMaatschappij);
    i.euriborMinimum = db.waardeInt(238, 100000);

    const ScenarioSpecialDataT &s = b.ScenarioSpecialsID.getObject();
    i.extraLenenBeleggersHypotheek = s.ExtraLenenBeleggersHypotheek.getValue();
    i.extraLenenFondsenMix = s.ExtraLenenFondsenMix.getValue();
    i.extraLenenBedragBeleggersHypotheek = s.ExtraLenenBedragBeleggersHypotheek.getValue();
    i.extraLenenBedragFondsenMix = s.ExtraLenenBedragFondsenMix.getValue();
    i.snsEihHoofdsom = s.SNSEIHhoofdsom.getValue();
    i.snsEihUitzondering = s.SNSEIHUitzondering.isJa();
    i.snsEihRentevastperiode = s.SNSEIHrentevastperiode.getValue();
    i.snsEihRente = s.SNSEIHrente.getValue();
    i.ingangsdatum = b.getIngangsdatum();

    // The interest-free part of the VPH2 rule: of the new build, the
    // purchase or the refinancing; a second mortgage names none, and the
    // other kinds take none.
    if (soort == 0 || soort == 1 || soort == 4)
        i.vph2Aflosvrij = b.getING_VPH2_Aflosvrij();
    else if (soort != 2)
        i.vph2Aflosvrij = 0;
    i.vraag = [](const QString &aVraag) {
        return MessageDlgEx(aVraag, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == IDYES;
    };
    return i;
}

bool LeningdeelPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    if (!fLeningdeel || !fBerekening)
        return true;
    const LeningdeelControleUitkomstT uitkomst = ControleerLeningdeel(ControleInvoer());
    for (const LeningdeelBevindingT &b : uitkomst.bevindingen)
        ShowError(b.tekst, veld(b.veld));
    if (uitkomst.nieuwBox1) {
        LeningdeelViewPlaneT &p = Plane();
        p.edtBedragBox1->SetValue(*uitkomst.nieuwBox1);
        p.edtBedragBox3->SetValue(uitkomst.nieuwBox3.value_or(0));
        toonTotaalEnPercentage();
    }
    return uitkomst.geldig;
}
