#include "pages/products/incomeprotection/AOVGoudsePage.h"

#include "analysis/incomeprotection/GoudseAOVHandler.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelAOV.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/wizard/Navigator.h"

#include <QComboBox>

namespace {

// A person's fields of the insurance; the partner's end age is kept in
// PartnerLooptijd, so it need not be chosen again after a reload.
struct GoudseVeldenT
{
    DataStringFieldT *beroep;
    DataSimpleFieldT *hout, *passend, *motor, *variatie, *bedrag, *eind, *contract, *termijn;
    DataFloatFieldT *premie, *koopsom;
};

GoudseVeldenT goudseVelden(AOVDataT &aPolis, bool aPartner)
{
    if (aPartner)
        return {&aPolis.PartnerBeroep,       &aPolis.PartnerHoutBewerking, &aPolis.PartnerPassendeArbeid,
                &aPolis.PartnerMotorrijden,  &aPolis.PartnerVariatie,      &aPolis.PartnerVerzekerdBedrag,
                &aPolis.PartnerLooptijd,     &aPolis.PartnerContractduur,  &aPolis.PartnerPremieTermijn,
                &aPolis.PartnerPremie,       &aPolis.PartnerKoopsom};
    return {&aPolis.Beroep,       &aPolis.HoutBewerking, &aPolis.PassendeArbeid,
            &aPolis.Motorrijden,  &aPolis.Variatie,      &aPolis.VerzekerdBedrag,
            &aPolis.Looptijd,     &aPolis.Contractduur,  &aPolis.PremieTermijn,
            &aPolis.Premie,       &aPolis.Koopsom};
}

bool goudseAangevinkt(BooleanControlAdapterT &aVinkje)
{
    return !aVinkje.IsEmpty() && aVinkje.GetValue();
}

} // namespace

const QString AOVGoudsePageControllerT::kTitel = QStringLiteral("Goudse Woon AOV");
const QString AOVGoudsePageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u de gegevens over de Woon AOV invullen.");
const QString AOVGoudsePageControllerT::kIncorrect = QStringLiteral("Incorrecte gegevensinvoer");

AOVGoudsePageControllerT::AOVGoudsePageControllerT(int aPaginaModus) : fPaginaModus(aPaginaModus) {}

AOVGoudsePageControllerT::~AOVGoudsePageControllerT() = default;

GoudseAOVHandlerT &AOVGoudsePageControllerT::Handler()
{
    GetView();
    return *fHandler;
}

std::unique_ptr<WizardPageViewT> AOVGoudsePageControllerT::CreateView()
{
    auto plane = std::make_unique<AOVGoudseViewPlaneT>();
    AOVGoudseViewPlaneT &p = *plane;
    p.btnBereken->OnClick = [this](ControlAdapterT *) { Bereken(); };
    fHandler = std::make_unique<GoudseAOVHandlerT>();
    // The 891 occupations in one go: one by one through the adapter costs
    // seconds.
    for (const char *naam : {"cmbxBeroep", "cmbxPartnerBeroep"})
        p.Form().Controls().get<QComboBox>(QString::fromLatin1(naam))->addItems(fHandler->Beroepen);
    for (AOVGoudsePersoonT *persoon : {&p.client, &p.partner}) {
        for (const char *jaren : {"1", "3", "5"})
            persoon->cmbxContractDuur->AddItem(QString::fromLatin1(jaren));
        for (const QString &eind : *fHandler->EindLeeftijden)
            persoon->cmbxEindLeeftijd->AddItem(eind);
        if (fPaginaModus == 1) {
            persoon->cmbxPremieTermijn->setAllowedValues(ValueSetT{1, 3, 4, 5});
            persoon->lbllblBerekendeKoopsom->SetCaption(QStringLiteral("Premie"));
        }
        persoon->cmbxPremieTermijn->SetVisible(fPaginaModus == 1);
        for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
                 persoon->edtVerzekerdBedrag, persoon->cmbxBeroep, persoon->cmbxPremieTermijn,
                 persoon->cmbxEindLeeftijd, persoon->cmbxContractDuur, persoon->cmbxUitkeringVanaf})
            veld->Highlight();
    }
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

bool AOVGoudsePageControllerT::metPartner() const
{
    return fData.polis && fData.polis->MetPartner.getValue();
}

QString AOVGoudsePageControllerT::beroepUitInkomen(int aPersoon) const
{
    if (!fData.huidigeSituatie)
        return {};
    const AnalyseInkomenDataT &inkomen =
        fData.huidigeSituatie->getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    const InkomenArrayFieldT &lijst = aPersoon == 0 ? inkomen.LoonInkomensClient : inkomen.LoonInkomensPartner;
    return lijst.getCount() > 0 ? lijst.getItems(0).Beroep.getValue() : QString();
}

TDateTime AOVGoudsePageControllerT::geboortedatum(int aPersoon) const
{
    if (!fData.huidigeSituatie)
        return 0.0;
    AnalyseAlgemeenFieldT &algemeen = fData.huidigeSituatie->getAlgemeneGegevens();
    return (aPersoon == 0 ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens()).GeboorteDatum.getValue();
}

void AOVGoudsePageControllerT::LaadAOV(const AOVPaginaDataT &aData)
{
    GetView();
    fData = aData;
    if (aData.huidigeSituatie) {
        AnalyseAlgemeenFieldT &algemeen = aData.huidigeSituatie->getAlgemeneGegevens();
        fHandler->Geslacht = std::uint8_t(algemeen.getClientGegevens().Geslacht.getValue());
        fHandler->SetGeboortedatum(geboortedatum(0));
        fHandler->GeslachtPartner = std::uint8_t(algemeen.getPartnerGegevens().Geslacht.getValue());
        fHandler->SetGeboortedatumPartner(geboortedatum(1));
    }
    transfer(true);
    if (NavigatorT *navigator = GetNavigator(); navigator && fData.polis)
        navigator->MarkCurrent(fData.polis);
}

void AOVGoudsePageControllerT::BewaarAOV()
{
    transfer(false);
    SetModified(false);
}

void AOVGoudsePageControllerT::transfer(bool aLaden)
{
    if (!fData.polis)
        return;
    AOVGoudseViewPlaneT &p = Plane();
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    for (int persoon = 0; persoon < 2; ++persoon) {
        AOVGoudsePersoonT &c = persoon == 0 ? p.client : p.partner;
        const GoudseVeldenT v = goudseVelden(*fData.polis, persoon == 1);
        const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> paren[] = {
            {c.chkbxHoutBewerking, v.hout},    {c.chkbxPassendeArbeid, v.passend},
            {c.chkbxMotorrijden, v.motor},     {c.edtVerzekerdBedrag, v.bedrag},
            {c.cmbxEindLeeftijd, v.eind},      {c.cmbxContractDuur, v.contract},
            {c.cmbxPremieTermijn, v.termijn},  {c.cmbxUitkeringVanaf, v.variatie},
            {c.cmbxBeroep, v.beroep},
        };
        // An occupation De Goudse does not know (such as "Overig") is shown
        // as it is; the calculation refuses it.
        if (aLaden && !v.beroep->getValue().isEmpty() &&
            !c.cmbxBeroep->GetItems().contains(v.beroep->getValue()))
            c.cmbxBeroep->AddItem(v.beroep->getValue());
        for (const auto &[adapter, veld] : paren)
            TransferAdapterValue(*adapter, *veld, richting);
        DataFloatFieldT &bedrag = fPaginaModus == 1 ? *v.premie : *v.koopsom;
        if (!aLaden) {
            bedrag.setValue(fBedrag[std::size_t(persoon)]);
            continue;
        }
        fBedrag[std::size_t(persoon)] = bedrag.getValue();
        toonBedrag(persoon);
        // The occupation of the income: a Goudse occupation is taken and
        // locked; another (such as "Overig") leaves the choice free.
        const QString inkomen = beroepUitInkomen(persoon);
        const bool vast = persoon == 0 ? fHandler->GetBeroepIndex(inkomen) >= 0 && !inkomen.isEmpty()
                                       : !inkomen.isEmpty();
        if (!inkomen.isEmpty() && !c.cmbxBeroep->GetItems().contains(inkomen))
            c.cmbxBeroep->AddItem(inkomen);
        if (vast)
            c.cmbxBeroep->SetText(inkomen);
        c.cmbxBeroep->SetEnabled(!vast);
    }
}

void AOVGoudsePageControllerT::toonBedrag(int aPersoon)
{
    AOVGoudsePersoonT &c = aPersoon == 0 ? Plane().client : Plane().partner;
    c.lblBerekendeKoopsom->SetCaption(fPaginaModus == 1
                                          ? FormatBedragCenten(fBedrag[std::size_t(aPersoon)], true)
                                          : FormatBedragKaal(true, true, fBedrag[std::size_t(aPersoon)]));
}

void AOVGoudsePageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    AOVGoudseViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    p.DescriptionCaption->SetCaption(kOmschrijving);
    // Motorcycling is insured free of charge from 23.
    for (int persoon = 0; persoon < 2; ++persoon) {
        AOVGoudsePersoonT &c = persoon == 0 ? p.client : p.partner;
        const bool gratis = WholeYearsBetween(Today(), geboortedatum(persoon)) > 22;
        c.chkbxMotorrijden->SetEnabled(!gratis);
        if (gratis)
            c.chkbxMotorrijden->SetValue(true);
    }
    const bool partner = metPartner();
    p.grpPartner->SetVisible(partner);
    p.partner.cmbxPremieTermijn->SetVisible(partner && fPaginaModus == 1);
    SetModified(false);
}

bool AOVGoudsePageControllerT::controleer(AOVGoudsePersoonT &c)
{
    using namespace WizardRules;
    return CheckText(*c.cmbxBeroep, QStringLiteral("Beroep"), kVeldIngevuld) &&
           CheckChoice(*c.cmbxUitkeringVanaf, QStringLiteral("Uitkering vanaf"), kVeldIngevuld) &&
           CheckFloat(*c.edtVerzekerdBedrag, QStringLiteral("Verzekerd Bedrag"), 0, kGroterDanNul) &&
           CheckText(*c.cmbxEindLeeftijd, QStringLiteral("Eindleeftijd"), kVeldIngevuld) &&
           CheckText(*c.cmbxContractDuur, QStringLiteral("Contractduur"), kVeldIngevuld) &&
           (fPaginaModus != 1 || CheckChoice(*c.cmbxPremieTermijn, QStringLiteral("Betaaltermijn"), kVeldIngevuld));
}

bool AOVGoudsePageControllerT::Validate()
{
    AOVGoudseViewPlaneT &p = Plane();
    if (!WizardPageControllerT::Validate() || !controleer(p.client) || (metPartner() && !controleer(p.partner)))
        return false;
    // Only a priced insurance may be left: the amounts would else be 0.
    return bereken();
}

void AOVGoudsePageControllerT::Bereken()
{
    Validate();
}

bool AOVGoudsePageControllerT::bereken()
{
    // A refused client does not stop the partner's calculation.
    const bool client = berekenPersoon(0);
    const bool partner = !metPartner() || berekenPersoon(1);
    return client && partner;
}

bool AOVGoudsePageControllerT::berekenPersoon(int aPersoon)
{
    AOVGoudsePersoonT &c = aPersoon == 0 ? Plane().client : Plane().partner;
    GoudseAOVHandlerT &h = *fHandler;
    h.GekozenExtras = std::uint8_t((goudseAangevinkt(*c.chkbxHoutBewerking) ? 4 : 0) |
                                   (goudseAangevinkt(*c.chkbxPassendeArbeid) ? 2 : 0) |
                                   (goudseAangevinkt(*c.chkbxMotorrijden) ? 1 : 0));
    h.Beroep = c.cmbxBeroep->GetText();
    h.VerzekerdBedragAO = c.edtVerzekerdBedrag->GetValue() * 12.0;
    h.PeriodiekeBetaling = fPaginaModus == 1;
    h.Variatie = std::uint8_t(c.cmbxUitkeringVanaf->GetValue());
    const int contract = c.cmbxContractDuur->GetText().toInt();
    h.ContractduurIndex = std::uint8_t(contract == 3 ? 2 : contract == 5 ? 4 : 0);
    if (fPaginaModus == 1)
        h.PremieTermijn = std::uint8_t(c.cmbxPremieTermijn->GetValue());
    h.Looptijd = c.cmbxEindLeeftijd->GetText().toInt();
    h.BeroepUitInkomen = beroepUitInkomen(aPersoon);
    h.SetGeboortedatum(geboortedatum(aPersoon));

    double bedrag = 0.0;
    QString fout;
    if (fPaginaModus == 1) {
        h.BerekenPremieGoudse(bedrag, true, fout);
    } else {
        double ww = 0.0, derde = 0.0;
        h.BerekenKoopsom(bedrag, ww, derde, fout);
    }
    if (!fout.isEmpty()) {
        ShowErrorText(fout);
        fBedrag[std::size_t(aPersoon)] = 0.0;
        c.lblBerekendeKoopsom->SetCaption(kIncorrect);
        return false;
    }
    fBedrag[std::size_t(aPersoon)] = bedrag;
    toonBedrag(aPersoon);
    return true;
}
