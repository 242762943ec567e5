#include "pages/products/incomeprotection/AOVWaerdevolPage.h"

#include "analysis/incomeprotection/WoonlastenAovHandler.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelAOV.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/wizard/Navigator.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr int kWoonEenmalig = 0;
constexpr int kWoonMaand = 1;
constexpr int kWoonWaerdevol = 12;

bool woonMetAO(int aVorm) { return aVorm >= 0 && aVorm <= 3; }
bool woonMetWW(int aVorm) { return aVorm == 1 || aVorm == 3 || aVorm == 5; }

// The captions of the results by payment.
struct WoonOpschriftenT
{
    const char *groep;
    const char *ao;
    const char *ww;
    const char *totaal;
};
constexpr WoonOpschriftenT kWoonPremie{" Maandpremie ", "Premie arbeidsongeschiktheid", "Premie werkloosheid",
                                       "Premie totaal"};
constexpr WoonOpschriftenT kWoonKoopsom{" Koopsom ", "Koopsom arbeidsongeschiktheid", "Koopsom werkloosheid",
                                        "Koopsom totaal"};

// Years n offered when bit n - 1 of the handler's durations is set.
void woonVulJaren(StringControlAdapterT &aLijst, std::uint32_t anOpties)
{
    aLijst.ClearItems();
    for (int jaren = 1; jaren <= 30; ++jaren)
        if (anOpties & (1u << (jaren - 1)))
            aLijst.AddItem(QString::number(jaren));
}

void woonVulLijst(StringControlAdapterT &aLijst, const QStringList &aWaarden)
{
    aLijst.ClearItems();
    for (const QString &waarde : aWaarden)
        aLijst.AddItem(waarde);
}

int woonKeuze(const EnumerationControlAdapterT &aKeuze)
{
    return aKeuze.IsEmpty() ? 0 : aKeuze.GetValue();
}

bool woonVinkje(const BooleanControlAdapterT &aVinkje)
{
    return !aVinkje.IsEmpty() && aVinkje.GetValue();
}

} // namespace

const QString AOVWaerdevolPageControllerT::kIncorrect = QStringLiteral("Incorrecte gegevensinvoer");

AOVWaerdevolPageControllerT::AOVWaerdevolPageControllerT(int aPaginaModus, int aProduct)
    : fPaginaModus(aPaginaModus), fProduct(aProduct)
{
}

AOVWaerdevolPageControllerT::~AOVWaerdevolPageControllerT() = default;

bool AOVWaerdevolPageControllerT::IsCallas(int aProduct)
{
    return aProduct == 16 || aProduct == 17 || aProduct == 23;
}

QString AOVWaerdevolPageControllerT::Titel(int aProduct)
{
    switch (aProduct) {
    case 23: return QStringLiteral("Callas Woon AOV");
    // "&&" shows one ampersand.
    case 17: return QStringLiteral("H&&H Woonlasteverzekering");
    case 16: return QStringLiteral("IFN Wooncomfort AOV");
    default: return QStringLiteral("Waerdevol Woon AOV");
    }
}

QString AOVWaerdevolPageControllerT::ProductPlaatje(int aProduct)
{
    switch (aProduct) {
    case 23: return QStringLiteral("AOVCALLAS");
    case 17: return QStringLiteral("AOVHH");
    case 16: return QStringLiteral("AOVIFN");
    default: return QStringLiteral("AOVWAERDEVOL");
    }
}

WoonlastenAOVHandlerT &AOVWaerdevolPageControllerT::Handler()
{
    GetView();
    return *fHandler;
}

std::unique_ptr<WizardPageViewT> AOVWaerdevolPageControllerT::CreateView()
{
    auto plane = std::make_unique<AOVWaerdevolViewPlaneT>();
    AOVWaerdevolViewPlaneT &p = *plane;
    p.btnBereken->OnClick = [this](ControlAdapterT *) { Bereken(); };
    if (IsCallas(fProduct))
        fHandler = std::make_shared<CallasAOVHandlerT>(fProduct);
    else
        fHandler = std::make_shared<WAERDEVOLAOVHandlerT>();
    ValueSetT dekkingen;
    for (int vorm = 0; vorm < 16; ++vorm)
        if (fHandler->DekkingOpties & (1u << vorm))
            dekkingen.include(vorm);
    for (AOVWaerdevolDekkingT *d : {&p.client, &p.partner}) {
        woonVulJaren(*d->cmbxContractDuur, fHandler->ContractduurOpties);
        d->cmbxDekking->setAllowedValues(dekkingen);
    }
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void AOVWaerdevolPageControllerT::LaadAOV(const AOVPaginaDataT &aData)
{
    AOVWaerdevolViewPlaneT &p = Plane();
    fData = aData;
    WoonlastenAOVHandlerT &h = *fHandler;
    h.Ingangsdatum = aData.peildatum;
    if (fData.huidigeSituatie) {
        AnalyseAlgemeenFieldT &algemeen = fData.huidigeSituatie->getAlgemeneGegevens();
        h.Geslacht = std::uint8_t(algemeen.getClientGegevens().Geslacht.getValue());
        h.SetGeboortedatum(algemeen.getClientGegevens().GeboorteDatum.getValue());
        h.GeslachtPartner = std::uint8_t(algemeen.getPartnerGegevens().Geslacht.getValue());
        h.SetGeboortedatumPartner(algemeen.getPartnerGegevens().GeboorteDatum.getValue());
    }
    // Combined payment is not offered here.
    p.chkbxCombinatiebetaling->SetVisible(false);
    p.edtDuurKoopsom->SetVisible(false);

    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.client.cmbxDekking, p.client.edtVerzekerdBedrag, p.edtVerzekerdBedragWW, p.client.cmbxContractDuur,
             p.client.cmbxEigenRisicoDuur, p.client.cmbxClaimbeoordeling, p.client.cmbxKorting,
             p.edtAfsluitProvisie, p.edtDoorlopendeProvisie, p.partner.cmbxDekking, p.partner.edtVerzekerdBedrag,
             p.partner.cmbxContractDuur, p.partner.cmbxEigenRisicoDuur, p.partner.cmbxClaimbeoordeling,
             p.partner.cmbxKorting})
        veld->Highlight();

    const bool callas = IsCallas(fProduct);
    woonVulLijst(*p.client.cmbxEigenRisicoDuur,
                 callas ? QStringList{QStringLiteral("12"), QStringLiteral("24")}
                        : QStringList{QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("24")});
    woonVulLijst(*p.partner.cmbxEigenRisicoDuur,
                 QStringList{QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("24")});
    for (AOVWaerdevolDekkingT *d : {&p.client, &p.partner}) {
        d->cmbxEigenRisicoDuur->SetEnabled(true);
        d->cmbxClaimbeoordeling->setAllowedValues(callas ? ValueSetT{0, 1, 2} : ValueSetT{0, 2});
        ValueSetT kortingen;
        for (int waarde = 11; waarde <= 17; ++waarde)
            kortingen.include(waarde);
        d->cmbxKorting->setAllowedValues(kortingen);
        // A single premium where it is financed with the mortgage, the
        // monthly premium where periodic payment is possible.
        d->cmbxPremieTermijn->setAllowedValues(fPaginaModus == 1 ? ValueSetT{kWoonMaand}
                                                                 : ValueSetT{kWoonEenmalig});
    }
    p.client.cmbxKorting->SetVisible(!callas);
    p.client.chkbxAOvanaf15->SetVisible(!callas);
    p.chkbxZelfstandige->SetVisible(!callas);
    p.grpbxProvisie->SetVisible(callas && fProduct != 23);
    p.grpbxVoorwaarden->SetVisible(callas);
    p.client.cmbxPremieTermijn->SetVisible(true);
    p.partner.cmbxPremieTermijn->SetVisible(false);
    // The cover form the insurance holds stays selectable, so loading and
    // storing never loses it.
    if (fData.polis) {
        const std::pair<AOVVormControlAdapterT *, const AOVVormFieldT *> vormen[] = {
            {p.client.cmbxDekking, &fData.polis->Dekking}, {p.partner.cmbxDekking, &fData.polis->PartnerDekking}};
        for (const auto &[keuze, veld] : vormen) {
            ValueSetT dekkingen;
            for (int vorm = 0; vorm < 16; ++vorm)
                if ((fHandler->DekkingOpties & (1u << vorm)) || (!veld->isNull() && vorm == veld->getValue()))
                    dekkingen.include(vorm);
            keuze->setAllowedValues(dekkingen);
        }
    }

    transfer(true);
    if (NavigatorT *navigator = GetNavigator(); navigator && fData.polis)
        navigator->MarkCurrent(fData.polis);
}

void AOVWaerdevolPageControllerT::BewaarAOV()
{
    transfer(false);
    SetModified(false);
}

bool AOVWaerdevolPageControllerT::periodiek()
{
    const TermijnControlAdapterT &termijn = *Plane().client.cmbxPremieTermijn;
    return !termijn.IsEmpty() && termijn.GetValue() != kWoonEenmalig;
}

bool AOVWaerdevolPageControllerT::metPartner() const
{
    return fData.polis && fData.polis->MetPartner.getValue();
}

void AOVWaerdevolPageControllerT::transfer(bool aLaden)
{
    if (!fData.polis)
        return;
    AOVWaerdevolViewPlaneT &p = Plane();
    AOVDataT &polis = *fData.polis;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    std::vector<std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *>> paren = {
        {p.cmbbxVerzekerde, &polis.Verzekerden},
        {p.client.cmbxDekking, &polis.Dekking},
        {p.client.edtVerzekerdBedrag, &polis.VerzekerdBedrag},
        {p.edtVerzekerdBedragWW, &polis.VerzekerdBedragWW},
        {p.client.cmbxContractDuur, &polis.Contractduur},
        {p.client.cmbxPremieTermijn, &polis.PremieTermijn},
        {p.client.cmbxEigenRisicoDuur, &polis.EigenRisicoDuur},
        {p.client.chkbxVolledigeUitkering, &polis.VolledigeUitkering},
        {p.client.chkbxAOvanaf15, &polis.AOdekking15_35},
        {p.client.cmbxClaimbeoordeling, &polis.Claimbeoordeling},
        {p.client.cmbxKorting, &polis.Korting},
        {p.chkbxFiscaalAftrekken, &polis.AOaftrekken},
    };
    if (metPartner()) {
        paren.insert(paren.end(), {
                                      {p.partner.cmbxDekking, &polis.PartnerDekking},
                                      {p.partner.edtVerzekerdBedrag, &polis.PartnerVerzekerdBedrag},
                                      {p.partner.cmbxEigenRisicoDuur, &polis.PartnerEigenRisicoDuur},
                                      {p.partner.cmbxContractDuur, &polis.PartnerContractduur},
                                      {p.partner.chkbxAOvanaf15, &polis.PartnerAOdekking15_35},
                                      {p.partner.chkbxVolledigeUitkering, &polis.PartnerVolledigeUitkering},
                                      {p.partner.cmbxClaimbeoordeling, &polis.PartnerClaimbeoordeling},
                                  });
    }
    for (const auto &[adapter, veld] : paren)
        TransferAdapterValue(*adapter, *veld, richting);

    const bool callas = IsCallas(fProduct);
    if (aLaden) {
        p.chkbxZelfstandige->SetValue(polis.Beroep.getValue().toLower() == QStringLiteral("zelfstandige"));
        double afsluit = 0.0, doorlopend = 0.0;
        if (callas)
            CallasAOVHandlerT::ProvisieUitCode(polis.Provisie.getValue(), afsluit, doorlopend);
        else
            afsluit = polis.Provisie.getValue().toDouble();
        p.edtAfsluitProvisie->SetValue(afsluit);
        p.edtDoorlopendeProvisie->SetValue(doorlopend);
        p.edtDuurKoopsom->SetValue(polis.CombinatieKoopsomDuur.getValue());
        const bool perTermijn = polis.PremieTermijn.getValue() != kWoonEenmalig;
        fBedragen[0] = perTermijn ? polis.Premie.getValue() : polis.Koopsom.getValue();
        fBedragen[1] = perTermijn ? polis.PremieWW.getValue() : polis.KoopsomWW.getValue();
        fBedragen[2] = perTermijn ? polis.PartnerPremie.getValue() : polis.PartnerKoopsom.getValue();
        fBedragen[3] = perTermijn ? polis.PartnerPremieWW.getValue() : polis.PartnerKoopsomWW.getValue();
        toonBedragen(false);
        if (metPartner())
            toonBedragen(true);
        return;
    }

    polis.CombinatieBetaling.setValue(false);
    polis.CombinatieKoopsomDuur.setValue(p.edtDuurKoopsom->IsEmpty() ? 0 : p.edtDuurKoopsom->GetValue());
    if (callas)
        polis.Provisie.setValue(CallasAOVHandlerT::ProvisieNaarCode(p.edtAfsluitProvisie->GetValue(),
                                                                    p.edtDoorlopendeProvisie->GetValue()));
    else
        polis.Provisie.setValue(QString::number(p.edtAfsluitProvisie->GetValue()));
    // The benefit runs for the whole contract.
    const int contractJaren = p.client.cmbxContractDuur->GetText().toInt();
    polis.UitkeringsduurAO.setValue(contractJaren * 12);
    polis.BestaandUitkeringduurWWClient.setValue(12);
    polis.Beroep.setValue(woonVinkje(*p.chkbxZelfstandige) ? QStringLiteral("zelfstandige") : QString());
    polis.ContractduurWW.setValue(contractJaren);
    polis.VerzekerdKapitaalEA.setValue(0.0);
    polis.ContractduurEA.setValue(0);
    const bool perTermijn = periodiek();
    DataFloatFieldT *const premies[] = {&polis.Premie, &polis.PremieWW, &polis.PremieEA};
    DataFloatFieldT *const koopsommen[] = {&polis.Koopsom, &polis.KoopsomWW, &polis.KoopsomEA};
    const double client[] = {fBedragen[0], fBedragen[1], 0.0};
    for (int i = 0; i < 3; ++i) {
        (perTermijn ? premies : koopsommen)[i]->setValue(client[i]);
        (perTermijn ? koopsommen : premies)[i]->setValue(0.0);
    }
    if (metPartner()) {
        (perTermijn ? polis.PartnerPremie : polis.PartnerKoopsom).setValue(fBedragen[2]);
        (perTermijn ? polis.PartnerPremieWW : polis.PartnerKoopsomWW).setValue(fBedragen[3]);
    }
}

void AOVWaerdevolPageControllerT::toonBedragen(bool aPartner)
{
    AOVWaerdevolDekkingT &d = aPartner ? Plane().partner : Plane().client;
    const double ao = fBedragen[aPartner ? 2 : 0], ww = fBedragen[aPartner ? 3 : 1];
    const bool perTermijn = periodiek();
    const auto toon = [perTermijn](double aBedrag) {
        return perTermijn ? FormatBedragCenten(aBedrag, true) : FormatBedragKaal(true, true, aBedrag);
    };
    d.lblBerekendeAO->SetCaption(toon(ao));
    d.lblBerekendeWW->SetCaption(toon(ww));
    d.lblBerekendeTOT->SetCaption(toon(ao + ww));
}

// --- activation and changes ------------------------------------------------------------

void AOVWaerdevolPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    AOVWaerdevolViewPlaneT &p = Plane();
    ShowProductImage(ProductPlaatje(fProduct));
    p.TitleCaption->SetCaption(Titel(fProduct));
    p.DescriptionCaption->SetCaption(QStringLiteral("Hier kunt u de gegevens over de Woon AOV invullen."));
    if (p.client.cmbxPremieTermijn->IsEmpty())
        p.client.cmbxPremieTermijn->setValue(TermijnT(fPaginaModus == 1 ? kWoonMaand : kWoonEenmalig));
    for (FloatControlAdapterT *provisie : {p.edtAfsluitProvisie, p.edtDoorlopendeProvisie})
        if (provisie->IsEmpty())
            provisie->SetValue(0.0);

    const bool partnerInDossier = fData.huidigeSituatie && fData.huidigeSituatie->heeftPartner();
    p.cmbbxVerzekerde->setAllowedValues(partnerInDossier ? ValueSetT{0, 1} : ValueSetT{0});
    if (!partnerInDossier || p.cmbbxVerzekerde->IsEmpty())
        p.cmbbxVerzekerde->setValue(0);
    p.cmbbxVerzekerde->Highlight();

    // The 15 % - 35 % cover is not for the self-employed.
    if (fData.huidigeSituatie) {
        const AnalyseInkomenFieldT &inkomen = fData.huidigeSituatie->getInkomenGegevens();
        p.client.chkbxAOvanaf15->SetEnabled(!inkomen.getSpecInkomenClient().InkomenZelfstandige.getValue());
        p.partner.chkbxAOvanaf15->SetEnabled(!inkomen.getSpecInkomenPartner().InkomenZelfstandige.getValue());
    }

    const bool partner = metPartner();
    p.grpbxPartner->SetVisible(partner);
    p.partner.grpPremie->SetVisible(partner);
    p.partner.cmbxPremieTermijn->SetVisible(partner && fPaginaModus == 1);
    p.grpbxClient->SetCaption(partner ? QStringLiteral(" Cliënt ") : QStringLiteral(" Gegevens "));
    p.grpbxPartner->SetCaption(partner ? QStringLiteral("Partner") : QString());

    // The commission the insurance holds stays as loaded: only a term the
    // adviser changes clears the commission that no longer applies.
    fActiveren = true;
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.client.cmbxDekking, p.client.cmbxPremieTermijn, p.chkbxFiscaalAftrekken})
        Changed(veld);
    fActiveren = false;
    SetModified(false);
}

void AOVWaerdevolPageControllerT::termijnGewijzigd(bool aVerborgenNaarNul)
{
    AOVWaerdevolViewPlaneT &p = Plane();
    const bool perTermijn = periodiek();
    p.edtAfsluitProvisie->SetVisible(!perTermijn);
    p.edtDoorlopendeProvisie->SetVisible(perTermijn);
    if (aVerborgenNaarNul)
        (perTermijn ? p.edtAfsluitProvisie : p.edtDoorlopendeProvisie)->SetValue(0.0);
}

void AOVWaerdevolPageControllerT::dekkingGewijzigd()
{
    AOVWaerdevolViewPlaneT &p = Plane();
    const int vorm = p.client.cmbxDekking->IsEmpty() ? -1 : p.client.cmbxDekking->GetValue();
    // A group's controls are hidden with it, so the checks pass them by.
    const std::pair<bool, std::vector<ControlAdapterT *>> delen[] = {
        {woonMetAO(vorm),
         {p.grpbxAO, p.client.edtVerzekerdBedrag, p.client.cmbxEigenRisicoDuur, p.client.chkbxVolledigeUitkering,
          p.client.cmbxClaimbeoordeling, p.chkbxFiscaalAftrekken}},
        {woonMetWW(vorm), {p.grpbxWW, p.edtVerzekerdBedragWW}},
    };
    for (const auto &[zichtbaar, velden] : delen)
        for (ControlAdapterT *veld : velden)
            veld->SetVisible(zichtbaar);
    p.lblFiscaalAftrekkenHulp->SetVisible(woonMetAO(vorm) && woonVinkje(*p.chkbxFiscaalAftrekken));
    p.client.cmbxPremieTermijn->SetEnabled(true);
}

void AOVWaerdevolPageControllerT::opschriften()
{
    AOVWaerdevolViewPlaneT &p = Plane();
    const WoonOpschriftenT &o = periodiek() ? kWoonPremie : kWoonKoopsom;
    for (AOVWaerdevolDekkingT *d : {&p.client, &p.partner}) {
        d->grpPremie->SetCaption(QString::fromUtf8(o.groep));
        d->lbllblBerekendeAO->SetCaption(QString::fromUtf8(o.ao));
        d->lbllblBerekendeWW->SetCaption(QString::fromUtf8(o.ww));
        d->lbllblBerekendeTOT->SetCaption(QString::fromUtf8(o.totaal));
    }
}

void AOVWaerdevolPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    if (fBezig)
        return;
    WizardPageControllerT::Changed(anAdapter);
    fBezig = true;
    AOVWaerdevolViewPlaneT &p = Plane();
    if (anAdapter == p.client.cmbxPremieTermijn)
        termijnGewijzigd(!fActiveren);
    if (anAdapter == p.chkbxFiscaalAftrekken)
        p.lblFiscaalAftrekkenHulp->SetVisible(woonVinkje(*p.chkbxFiscaalAftrekken));
    if (anAdapter == p.client.cmbxDekking)
        dekkingGewijzigd();
    opschriften();
    fBezig = false;
}

// --- checks and calculation ------------------------------------------------------------

bool AOVWaerdevolPageControllerT::controles()
{
    using namespace WizardRules;
    AOVWaerdevolViewPlaneT &p = Plane();
    const AOVWaerdevolDekkingT &c = p.client;
    const AOVWaerdevolDekkingT &pp = p.partner;
    if (!(CheckChoice(*c.cmbxDekking, QStringLiteral("Dekking"), kVeldIngevuld) &&
          CheckChoice(*p.cmbbxVerzekerde, QStringLiteral("Verzekerde"), kVeldIngevuld) &&
          CheckFloat(*c.edtVerzekerdBedrag, QStringLiteral("Verzekerd Bedrag AO"), 0, kGroterDanNul) &&
          CheckFloat(*p.edtVerzekerdBedragWW, QStringLiteral("Verzekerd Bedrag WW"), 0, kGroterDanNul) &&
          CheckText(*c.cmbxContractDuur, QStringLiteral("Contractduur"), kVeldIngevuld) &&
          CheckText(*c.cmbxEigenRisicoDuur, QStringLiteral("Eigen risico duur"), kVeldIngevuld) &&
          CheckChoice(*c.cmbxClaimbeoordeling, QStringLiteral("Claimbeoordeling"), kVeldIngevuld)))
        return false;
    if (metPartner() &&
        !(CheckChoice(*pp.cmbxDekking, QStringLiteral("Dekking Partner"), kVeldIngevuld) &&
          CheckFloat(*pp.edtVerzekerdBedrag, QStringLiteral("Verzekerd Bedrag Partner"), 0, kGroterDanNul) &&
          CheckText(*pp.cmbxContractDuur, QStringLiteral("Contractduur Partner"), kVeldIngevuld) &&
          CheckText(*pp.cmbxEigenRisicoDuur, QStringLiteral("Eigen risico duur Partner"), kVeldIngevuld) &&
          CheckChoice(*pp.cmbxClaimbeoordeling, QStringLiteral("Claimbeoordeling Partner"), kVeldIngevuld) &&
          CheckChoice(*pp.cmbxKorting, QStringLiteral("Korting Partner"), kVeldIngevuld)))
        return false;
    const int vorm = woonKeuze(*c.cmbxDekking);
    if (fProduct == kWoonWaerdevol) {
        if (!CheckChoice(*c.cmbxKorting, QStringLiteral("Korting"), kVeldIngevuld))
            return false;
        if (woonVinkje(*p.chkbxZelfstandige) && vorm == 1) {
            ShowError(QStringLiteral("WW meeverzekering is niet mogelijk voor een zelfstandige"), c.cmbxDekking);
            return false;
        }
        if (woonVinkje(*p.chkbxZelfstandige) && woonVinkje(*c.chkbxAOvanaf15)) {
            ShowError(QStringLiteral("AO dekking tussen 15-35% is niet mogelijk voor een zelfstandige"),
                      c.chkbxAOvanaf15);
            return false;
        }
    } else if (!(CheckFloat(*p.edtAfsluitProvisie, QStringLiteral("Afsluitprovisie"), 0, kGroterOfGelijkNul) &&
                 CheckFloat(*p.edtDoorlopendeProvisie, QStringLiteral("Doorlopende provisie"), 0,
                            kGroterOfGelijkNul))) {
        return false;
    }
    if (vorm == 1 && p.edtVerzekerdBedragWW->GetValue() > c.edtVerzekerdBedrag->GetValue()) {
        ShowError(QStringLiteral("Het verzekerd bedrag bij WW mag niet groter zijn dan dat bij AO"),
                  p.edtVerzekerdBedragWW);
        return false;
    }
    return true;
}

bool AOVWaerdevolPageControllerT::Validate()
{
    // A refused calculation keeps the adviser here: leaving would store zero
    // amounts as if the insurance were priced.
    return WizardPageControllerT::Validate() && controles() && berekening();
}

void AOVWaerdevolPageControllerT::Bereken()
{
    if (controles())
        berekening();
}

void AOVWaerdevolPageControllerT::zetInvoer(const AOVWaerdevolDekkingT &d)
{
    WoonlastenAOVHandlerT &h = *fHandler;
    bool ok = false;
    const int jaren = d.cmbxContractDuur->GetText().toInt(&ok);
    h.ContractduurIndex = std::uint8_t(ok && jaren > 0 ? jaren - 1 : 0);
    h.GekozenExtras = 0;
    h.PeriodiekeBetaling = fPaginaModus == 1;
    h.Dekking = std::uint8_t(woonKeuze(*d.cmbxDekking));
    h.VerzekerdBedragAO = d.edtVerzekerdBedrag->GetValue() * 12.0;
    h.VolledigeUitkering = woonVinkje(*d.chkbxVolledigeUitkering);
    h.AOdekking15_35 = d.chkbxAOvanaf15->GetVisible() && woonVinkje(*d.chkbxAOvanaf15);
    h.EigenRisicoDuur = d.cmbxEigenRisicoDuur->GetText().toInt();
    h.Claimbeoordeling = std::uint8_t(woonKeuze(*d.cmbxClaimbeoordeling));
    h.Korting = std::uint8_t(woonKeuze(*d.cmbxKorting));
}

bool AOVWaerdevolPageControllerT::rekenVoor(bool aPartner)
{
    AOVWaerdevolDekkingT &d = aPartner ? Plane().partner : Plane().client;
    double b[3] = {};
    QString fout;
    if (periodiek())
        fHandler->BerekenPremie(b[0], b[1], b[2], fout);
    else
        fHandler->BerekenKoopsom(b[0], b[1], b[2], fout);
    double *const ao = &fBedragen[aPartner ? 2 : 0];
    double *const ww = &fBedragen[aPartner ? 3 : 1];
    if (!fout.isEmpty()) {
        ShowErrorText(fout);
        *ao = *ww = 0.0;
        d.lblBerekendeAO->SetCaption(QString());
        d.lblBerekendeWW->SetCaption(QString());
        d.lblBerekendeTOT->SetCaption(kIncorrect);
        return false;
    }
    *ao = b[0];
    *ww = b[1];
    toonBedragen(aPartner);
    return true;
}

bool AOVWaerdevolPageControllerT::berekening()
{
    AOVWaerdevolViewPlaneT &p = Plane();
    WoonlastenAOVHandlerT &h = *fHandler;
    zetInvoer(p.client);
    h.VerzekerdBedragWW = p.edtVerzekerdBedragWW->GetValue() * 12.0;
    h.CombinatieBetaling = false;
    h.CombinatieKoopsomDuur = p.edtDuurKoopsom->IsEmpty() ? 0 : p.edtDuurKoopsom->GetValue();
    h.AfsluitProvisie = p.edtAfsluitProvisie->GetValue();
    h.DoorlopendeProvisie = p.edtDoorlopendeProvisie->GetValue();
    h.PremieTermijn = std::uint8_t(woonKeuze(*p.client.cmbxPremieTermijn));
    const AnalyseAlgemeenFieldT *algemeen =
        fData.huidigeSituatie ? &fData.huidigeSituatie->getAlgemeneGegevens() : nullptr;
    const bool partnerVerzekerd = woonKeuze(*p.cmbbxVerzekerde) == 1;
    if (algemeen)
        h.SetGeboortedatum((partnerVerzekerd ? algemeen->getPartnerGegevens() : algemeen->getClientGegevens())
                               .GeboorteDatum.getValue());
    h.Beroepen = QStringList{woonVinkje(*p.chkbxZelfstandige) ? QStringLiteral("Zelfstandige")
                                                              : QStringLiteral("Loondienst")};
    bool gelukt = rekenVoor(false);
    if (!metPartner())
        return gelukt;

    // The partner on the partner's own cover, birth date and income; the
    // partner has no WW amount of its own, so the engine takes the
    // partner's insured amount for it.
    zetInvoer(p.partner);
    h.VerzekerdBedragWW = 0.0;
    if (algemeen)
        h.SetGeboortedatum(algemeen->getPartnerGegevens().GeboorteDatum.getValue());
    bool zelfstandig = false;
    if (fData.huidigeSituatie)
        zelfstandig =
            fData.huidigeSituatie->getInkomenGegevens().getSpecInkomenPartner().InkomenZelfstandige.getValue();
    h.Beroepen = QStringList{zelfstandig ? QStringLiteral("Zelfstandige") : QStringLiteral("Loondienst")};
    gelukt = rekenVoor(true) && gelukt;
    return gelukt;
}
