// The construction overview's checks before the adviser goes on: the page
// reads its rows and the dossier into the rules' input, runs the rules and
// carries out what they ask (messages, questions, the contact details typed
// in, and the few model writes).

#include "pages/construction/ConstructieOverzicht.h"

#include "core/base/Clock.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QInputDialog>

namespace {

constexpr int kOverzichtKoopwoning = 1;
constexpr int kOverzichtBox3 = 5;

PersoonsGegevensFieldT &overzichtPersoon(HuidigeSituatieFieldT &aSituatie, ConstructieContactT aVeld)
{
    AnalyseAlgemeenDataT &hs = aSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    const bool partner = aVeld == ConstructieContactT::EmailPartner || aVeld == ConstructieContactT::TelefoonPartner;
    return partner ? hs.PartnerGegevens : hs.ClientGegevens;
}

DataStringFieldT &overzichtContactVeld(HuidigeSituatieFieldT &aSituatie, ConstructieContactT aVeld)
{
    PersoonsGegevensFieldT &persoon = overzichtPersoon(aSituatie, aVeld);
    const bool email = aVeld == ConstructieContactT::EmailClient || aVeld == ConstructieContactT::EmailPartner;
    return email ? persoon.HOEMailAdres : persoon.HOTelefoonNrPrive;
}

} // namespace

// What the rules ask, carried out on the page and its calculation.
class ConstructieLeningDeelPageControllerT::ControleT : public ConstructieControleUitvoerT
{
public:
    explicit ControleT(ConstructieLeningDeelPageControllerT &aPagina) : fPagina(aPagina) {}

    void toon(ConstructieMeldingT, const QString &aTekst, int aRij) override
    {
        if (StringControlAdapterT *lening = aRij >= 0 ? fPagina.Plane().GetLening(aRij) : nullptr)
            fPagina.ShowError(aTekst, lening);
        else
            fPagina.ShowErrorText(aTekst);
    }
    bool vraag(const QString &aTekst) override
    {
        return MessageBoxEx(aTekst, kBevestiging, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    bool bevestig(const QString &aTekst) override
    {
        return MessageDlgEx(aTekst, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == IDYES;
    }
    std::optional<QString> invoer(const QString &aTitel, const QString &aPrompt) override
    {
        QInputDialog vraag(fPagina.Plane().getForm().window());
        vraag.setObjectName(QStringLiteral("dlgInvoer"));
        vraag.setWindowTitle(aTitel);
        vraag.setLabelText(aPrompt);
        if (GetFormRunner().run(vraag) != QDialog::Accepted)
            return std::nullopt;
        return vraag.textValue().trimmed();
    }
    void schrijfContact(ConstructieContactT aVeld, const QString &aWaarde) override
    {
        if (fPagina.fHuidigeSituatie)
            overzichtContactVeld(*fPagina.fHuidigeSituatie, aVeld).setValue(aWaarde);
    }
    void schrijfLening(int aNummer, const QString &aCode) override
    {
        LeningdeelArrayFieldT &delen = fPagina.fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < aNummer)
            delen.addNew();
        delen.getItems(aNummer - 1).Arrangement.setValue(aCode);
    }
    void wisOverbrugging() override { fPagina.fBerekening->Overbrugging.setValue(false); }

private:
    ConstructieLeningDeelPageControllerT &fPagina;
};

ConstructieControleInvoerT ConstructieLeningDeelPageControllerT::controleInvoer()
{
    ConstructieLeningDeelViewPlaneT &p = Plane();
    HypotheekBerekeningItemDataT &b = *fBerekening;
    ConstructieControleInvoerT i;
    for (int rij = 0; rij < 5; ++rij) {
        ConstructieControleRijT &r = i.rijen[size_t(rij)];
        r.gevuld = p.GetLening(rij)->GetItemIndex() > 0;
        r.lening = GekozenCode(p.GetLening(rij));
        r.leningNaam = r.gevuld ? p.GetLening(rij)->GetText() : QString();
        r.vorm = leningVorm(r.lening);
        // A row without a loan product has no insurance.
        r.verzekering = r.lening.isEmpty() ? QString() : GekozenCode(p.GetGemVerz(rij));
        r.risico = GekozenCode(p.GetRis(rij));
        r.rekening = GekozenCode(p.GetBelRek(rij));
        r.rekeningTekst = p.GetBelRek(rij)->GetText();
    }
    i.losseRisico = GekozenCode(p.GetRis(5));
    i.arrangement = fGevuldArrangement;
    i.nhg = b.getNHG();
    i.verplichtVeldControle = !Host() || Host()->GetRequiredCheck();
    i.soortScenario = b.SoortScenario.getValue();
    const ScenarioSpecialDataT &specials = b.ScenarioSpecialsID.getObject();
    i.extraLenenFondsenMix = specials.ExtraLenenFondsenMix.getValue();
    i.extraLenenBeleggers = specials.ExtraLenenBeleggersHypotheek.getValue();
    i.snsExtraInkomen = specials.SNSEIHaangevinkt.getValue();
    i.productKenmerk38 = b.heeftProductKenmerk(38);
    i.productKenmerk49 = b.heeftProductKenmerk(49);
    i.afsluitPercentage = b.Adviesvergoedingen.getAfsluitPercentage();
    i.meeverhuizen = b.getScenariosVervolg().HypotheekMeeverhuizen.getValue();
    i.overbrugging = p.chkOverbrug->GetValue();
    i.nu = Now();
    i.eigenMiddelen = b.getEigenMiddelen();
    i.eigenWoningReserve = b.getEigenWoningReserve();
    i.restschuld = b.heeftRestschuld();
    i.teFinancierenRestschuld = b.getTeFinancierenRestschuld();
    i.hypotheekbedrag = b.getHypotheekbedrag();
    if (!fHuidigeSituatie)
        return i;

    HuidigeSituatieFieldT &situatie = *fHuidigeSituatie;
    HuidigeSituatieDataT &hs = situatie.getHuidigeSituatie();
    i.heeftPartner = hs.heeftPartner();
    const HSKoopFieldT &woning = hs.getHuidigeWoonsituatie().Koop;
    for (int k = 1; k <= 4; ++k) {
        i.meeverhuizendeDelen += hs.isDeelMeeverhuizen(k) ? 1 : 0;
        if (i.soortScenario == 7 && woning.omzetten(k).getValue() && woning.deel(k).getBedrag() > 0)
            ++i.omgezetteDelen;
    }
    i.nonConforming = hs.AlgemeneGegevens.getAnalyseAlgemeen().NonConforming.getValue();
    i.woningVerkocht = woning.Verkocht.getValue();
    if (const TDateTime einde = woning.EinddatumOntbVwd.getValue(); einde != 0)
        i.einddatumOntbindend = einde;
    const SpecificatieOnderpandFieldT &spec = situatie.getOnderpandGegevens().getSpecificatiegegevens();
    i.koopwoning = spec.HuidigeWoonSituatieClient.getValue() == kOverzichtKoopwoning
                   || spec.HuidigeWoonSituatiePartner.getValue() == kOverzichtKoopwoning;

    const ConstructieKeuzeContextT c = context();
    i.bestaandeRisico = int(c.risicoPolissen.size());
    i.bestaandeLeven = int(c.levenPolissen.size());
    for (const ConstructieSpaarPolisT &polis : c.spaarPolissen)
        ++(polis.bankspaar ? i.bestaandeBankspaar : i.bestaandeSpaar);
    for (int fiscaal : c.rekeningen)
        ++(fiscaal == kOverzichtBox3 ? i.bestaandeBelegging : i.bestaandeBEW);

    for (ConstructieContactT veld : {ConstructieContactT::EmailClient, ConstructieContactT::TelefoonClient,
                                     ConstructieContactT::EmailPartner, ConstructieContactT::TelefoonPartner})
        i.contact(veld) = overzichtContactVeld(situatie, veld).getValue();

    const double box3 = b.getBedragBox3(situatie, false);
    if (i.soortScenario == 7)
        i.box1Behoefte = b.getHypotheekbedragInclOmzettingFT(situatie) - box3;
    else if ((i.soortScenario == 0 || i.soortScenario == 1) && i.meeverhuizen)
        i.box1Behoefte = b.getTotaleHypotheekFT(situatie) - box3;
    else
        i.box1Behoefte = b.getHypotheekbedrag() - box3;
    i.oudRegimeSaldo = hs.HypVerledenClient.getAnalyseHypotheekverleden().OudRegimeSaldo.getValue();
    return i;
}

bool ConstructieLeningDeelPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    if (!fBerekening)
        return true;
    if (arrangementId().isEmpty() || !fArrangement) {
        ShowErrorText(kGeenArrangement);
        return false;
    }
    ConstructieControleInvoerT invoer = controleInvoer();
    ControleT uitvoer(*this);
    return ControleerConstructie(invoer, uitvoer);
}
