#include "pages/construction/OverbruggingPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/ProgramFormat.h"
#include "core/catalogue/LoanEnums.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "pages/construction/INGRenteService.h"
#include "pages/construction/LeningdeelProducten.h"
#include "products/constants/Constanten.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/wizard/VerplichtVeld.h"

#include <QLabel>

namespace {

using OverbruggingsSoortTypeControlAdapterT = EnumerationControlAdapterOfT<OverbruggingsSoortTypeEnumerationT>;
using EigenaarControlAdapterT = EnumerationControlAdapterOfT<EigenaarEnumerationT>;

constexpr int kVanClient = 0;
constexpr int kVanPartner = 1;
constexpr int kKoopwoning = 1;
constexpr double kStandaardRente = 6;
constexpr int kStandaardDuur = 12;
constexpr int kMaximaleDuur = 24;
constexpr double kKostenPercentage = 0.005;
constexpr double kMinimaleKosten = 150;
constexpr double kNIBFactor = 1.35;

PageRowSpecT obRij(const QString &aCaption, PageControlSpecT aControl, const QString &aEenheid = {})
{
    return {aCaption, std::move(aControl), {}, aEenheid, {}};
}

PageRowSpecT obTekst(const QString &aNaam)
{
    return {QString(), {PageControlKindT::Value, aNaam}, {}, {}, {}};
}

PageControlSpecT obBedrag(const QString &aNaam)
{
    PageControlSpecT spec{PageControlKindT::Amount, aNaam};
    spec.currency = true;
    spec.decimals = 2;
    spec.digits = 10;
    return spec;
}

QString obGetal(double aWaarde)
{
    return ProgramFormatT().algemeen(aWaarde);
}

} // namespace

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmOverbrugging::Spec()
{
    static const PageFormSpecT spec = [] {
        PageControlSpecT duur{PageControlKindT::Number, QStringLiteral("edtOverbruggingDuur")};
        duur.digits = 3;
        PageControlSpecT rente{PageControlKindT::Percentage, QStringLiteral("edtOverbruggingRente")};
        rente.decimals = 2;
        rente.digits = 4;
        PageGroupSpecT groep;
        groep.name = QStringLiteral("grpOverbrugging");
        groep.caption = QStringLiteral("Overbruggingskrediet");
        groep.rows = {
            obRij(QStringLiteral("Op welke woning wordt er een overbruggingskrediet aangevraagd "),
                  {PageControlKindT::List, QStringLiteral("cmbxVanWie"), 120}),
            obRij(QStringLiteral("Bedrag:"), obBedrag(QStringLiteral("edtOverbruggingBedrag"))),
            obTekst(QStringLiteral("lblmaxbedrag")),
            obRij(QStringLiteral("Duur:"), duur, QStringLiteral("maanden")),
            obRij(QStringLiteral("Rente:"), rente, QStringLiteral("%")),
            obTekst(QStringLiteral("lblRenteNietBekend")),
            obRij(QStringLiteral("Kosten overbrugging:"), obBedrag(QStringLiteral("edtOverbruggingKosten"))),
            obRij(QStringLiteral("Soort overbrugging:"),
                  {PageControlKindT::List, QStringLiteral("cmbxOverbruggingsSoort"), 400}),
            obTekst(QStringLiteral("lblGoudseGeenInkomenBescheidenMelding")),
            obTekst(QStringLiteral("lblKostentekst")),
        };
        return PageFormSpecT{groep};
    }();
    return spec;
}

TfrmOverbrugging::TfrmOverbrugging(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmOverbrugging"));
    setWindowTitle(QStringLiteral("Overbrugging"));
    const struct
    {
        const char *naam;
        const char *tekst;
    } teksten[] = {
        {"lblRenteNietBekend", "( Van deze maatschappij heeft Tarvo geen overbruggingsrente )"},
        {"lblmaxbedrag", "(maximaal bedrag = )"},
        {"lblGoudseGeenInkomenBescheidenMelding",
         "Bij een hypotheek zonder inkomensbescheiden MOET het onderpand definitief verkocht zijn, voordat een "
         "overbruggingskrediet mogelijk is."},
        {"lblKostentekst", "LET OP, de kosten die verbonden zijn met dit overbruggingskrediet zijn niet meegenomen "
                           "in de financieringsbehoefte."},
    };
    for (const auto &t : teksten) {
        auto *label = fControls.get<QLabel>(QLatin1String(t.naam));
        label->setText(QString::fromUtf8(t.tekst));
        label->setWordWrap(true);
    }
}

// --- view ---------------------------------------------------------------------------

OverbruggingViewPlaneT::OverbruggingViewPlaneT() : ViewPlaneT(new TfrmOverbrugging, true, QStringLiteral("OB.1"))
{
    fForm = static_cast<TfrmOverbrugging *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    lblmaxbedrag = AddCaption(veld("lblmaxbedrag"));
    edtOverbruggingBedrag = AddFloat(veld("edtOverbruggingBedrag"), label("edtOverbruggingBedrag"));
    edtOverbruggingDuur = AddInteger(veld("edtOverbruggingDuur"), label("edtOverbruggingDuur"));
    edtOverbruggingRente = AddFloat(veld("edtOverbruggingRente"), label("edtOverbruggingRente"));
    edtOverbruggingKosten = AddFloat(veld("edtOverbruggingKosten"), label("edtOverbruggingKosten"));
    cmbxOverbruggingsSoort = AddControl(EnumerationControlAdapterDecoratorT::make<OverbruggingsSoortTypeControlAdapterT>(
        veld("cmbxOverbruggingsSoort"), label("cmbxOverbruggingsSoort"), nullptr));
    lblRenteNietBekend = AddCaption(veld("lblRenteNietBekend"));
    lblGoudseGeenInkomenBescheidenMelding = AddCaption(veld("lblGoudseGeenInkomenBescheidenMelding"));
    cmbxVanWie = AddControl(EnumerationControlAdapterDecoratorT::make<EigenaarControlAdapterT>(
        veld("cmbxVanWie"), label("cmbxVanWie"), nullptr));
    lblKostentekst = AddCaption(veld("lblKostentekst"));
    lblRenteNietBekend->SetVisible(false);
}

// --- page ---------------------------------------------------------------------------

const QString OverbruggingPageControllerT::kTitel = QStringLiteral("Overbruggingskrediet");
const QString OverbruggingPageControllerT::kOmschrijving = QStringLiteral("Hier kunt u het overbruggingskrediet invullen.");
const QString OverbruggingPageControllerT::kSNSKosten =
    QStringLiteral("De kosten van een overbruggingshypotheek bij SNS bank zijn minimaal 150 euro.");
const QString OverbruggingPageControllerT::kDuurTeLang =
    QStringLiteral("Overbruggingsduur is gemaximaliseerd op 24 maanden.");

OverbruggingPageControllerT::OverbruggingPageControllerT(OverbruggingServicesT aServices)
    : fServices(std::move(aServices))
{
    if (!fServices.ingClient)
        fServices.ingClient = &INGrenteWS::Create;
    if (!fServices.ingInGebruik)
        fServices.ingInGebruik = &INGrenteWS::inGebruik;
}

OverbruggingPageControllerT::~OverbruggingPageControllerT() = default;

std::unique_ptr<WizardPageViewT> OverbruggingPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<OverbruggingViewPlaneT>());
}

LeningdeelProductenT &OverbruggingPageControllerT::producten() const
{
    return fServices.producten ? *fServices.producten : LeningdeelProductenT::programma();
}

HSKoopFieldT *OverbruggingPageControllerT::koopVan(bool aPartner) const
{
    if (!fHuidigeSituatie)
        return nullptr;
    AnalyseOnderpandFieldT &woonsituatie =
        aPartner ? fHuidigeSituatie->getHuidigeWoonsituatiePartner() : fHuidigeSituatie->getHuidigeWoonsituatieClient();
    return &woonsituatie.getHuidigeWoonsituatie().Koop;
}

bool OverbruggingPageControllerT::snsPersoneel() const
{
    return fHuidigeSituatie && fHuidigeSituatie->isSNSPersoneel();
}

void OverbruggingPageControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening,
                                          HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    OverbruggingViewPlaneT &p = Plane();
    fClientKan = false;
    fPartnerKan = false;
    if (fHuidigeSituatie) {
        const SpecificatieOnderpandFieldT &spec = fHuidigeSituatie->getOnderpandGegevens().getSpecificatiegegevens();
        fClientKan = spec.HuidigeWoonSituatieClient.getValue() == kKoopwoning
                     && !koopVan(false)->HypothecairOnbelast.getValue();
        fPartnerKan = spec.HuidigeWoonSituatiePartner.getValue() == kKoopwoning
                      && !koopVan(true)->HypothecairOnbelast.getValue();
    }
    if (fClientKan && fPartnerKan) {
        p.cmbxVanWie->SetAllowedValues(ValueSetT{kVanClient, kVanPartner});
        p.cmbxVanWie->SetVisible(true);
        p.cmbxVanWie->Highlight();
    } else {
        p.cmbxVanWie->SetAllowedValues(ValueSetT{fClientKan ? kVanClient : kVanPartner});
        p.cmbxVanWie->SetVisible(false);
    }
    if (fBerekening)
        TransferData(*fBerekening, 1);
}

void OverbruggingPageControllerT::TransferData(HypotheekBerekeningItemDataT &aBerekening, int aRichting)
{
    OverbruggingViewPlaneT &p = Plane();
    const auto richting = std::uint8_t(aRichting);
    TransferAdapterValue(*p.edtOverbruggingBedrag, aBerekening.OverbruggingBedrag, richting);
    TransferAdapterValue(*p.edtOverbruggingDuur, aBerekening.OverbruggingDuur, richting);
    TransferAdapterValue(*p.edtOverbruggingRente, aBerekening.OverbruggingRente, richting);
    TransferAdapterValue(*p.cmbxOverbruggingsSoort, aBerekening.OverbruggingsSoort, richting);
    TransferAdapterValue(*p.edtOverbruggingKosten, aBerekening.OverbruggingKosten, richting);
    TransferAdapterValue(*p.cmbxVanWie, aBerekening.getScenariosVervolg().OverbruggingOpWoning, richting);
}

void OverbruggingPageControllerT::GetData(HypotheekBerekeningItemDataT *aBerekening)
{
    if (aBerekening)
        TransferData(*aBerekening, 0);
    fBerekening = nullptr;
    SetModified(false);
}

void OverbruggingPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    if (!fBerekening)
        return;
    OverbruggingViewPlaneT &p = Plane();
    LeningdeelProductenT &db = producten();
    // 1., 2.
    p.TitleCaption->SetCaption(kTitel);
    p.DescriptionCaption->SetCaption(kOmschrijving);
    for (SimpleDataControlAdapterT *a :
         std::initializer_list<SimpleDataControlAdapterT *>{p.edtOverbruggingBedrag, p.edtOverbruggingDuur,
                                                            p.edtOverbruggingRente})
        a->Highlight();
    // 3. The lender of the first loan part.
    const LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
    const QString code = delen.getCount() > 0 ? delen.getObjects(0).Arrangement.getValue() : QString();
    const auto product = code.isEmpty() ? nullptr : db.lening(code);
    fMaatschappij = product ? product->MaatschappijID : 0;
    // 4.
    if (ConstantenT::IsINGMij(fMaatschappij) && fServices.ingInGebruik()) {
        const std::unique_ptr<INGrenteWS> ing = fServices.ingClient(INGRenteAanvraagT{});
        fGevondenRente = ing ? ing->GetOverbruggingsRente() : -1;
    } else {
        fGevondenRente = code.isEmpty() ? -1 : db.overbruggingsRente(code);
    }
    // 5.
    if (p.cmbxVanWie->IsEmpty()) {
        if (fClientKan)
            p.cmbxVanWie->SetValue(kVanClient);
        else if (fPartnerKan)
            p.cmbxVanWie->SetValue(kVanPartner);
    }
    Changed(p.cmbxVanWie);
    // 6.
    p.edtOverbruggingKosten->SetReadOnly(db.inGroep(QStringLiteral("GOUDSE"), fMaatschappij));
    // 7.
    p.edtOverbruggingRente->SetEnabled(true);
    if (fGevondenRente > -1) {
        p.edtOverbruggingRente->SetValue(fGevondenRente);
        p.lblRenteNietBekend->SetVisible(false);
    } else {
        if (p.edtOverbruggingRente->IsEmpty())
            p.edtOverbruggingRente->SetValue(kStandaardRente);
        p.edtOverbruggingRente->SetReadOnly(false);
        p.lblRenteNietBekend->SetVisible(true);
    }
    // 8.
    p.lblGoudseGeenInkomenBescheidenMelding->SetVisible(fMaatschappij == ConstantenT::MijGMAC
                                                        || fMaatschappij == ConstantenT::MijGMAC2);
    p.edtOverbruggingKosten->SetVisible(true);
    // 9.
    p.cmbxOverbruggingsSoort->SetRequired(QList<int>{17, 123, 155, 156}.contains(fMaatschappij));
    // 10.
    p.cmbxOverbruggingsSoort->SetAllowedValues(ConstantenT::IsMijGroep205(fMaatschappij) ? ValueSetT{0}
                                                                                          : ValueSetT{0, 1});
    // 11.
    Changed(p.edtOverbruggingBedrag);
    SetModified(false);
}

void OverbruggingPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (!fBerekening || !HasView())
        return;
    OverbruggingViewPlaneT &p = Plane();
    if (anAdapter == p.cmbxVanWie) {
        fWoning = koopVan(!p.cmbxVanWie->IsEmpty() && p.cmbxVanWie->GetValue() == kVanPartner);
        HerberekenMaximum();
        return;
    }
    p.edtOverbruggingBedrag->SetEnabled(true);
    p.edtOverbruggingDuur->SetEnabled(true);
    if (p.edtOverbruggingDuur->IsEmpty())
        p.edtOverbruggingDuur->SetValue(kStandaardDuur);
    if (anAdapter == p.edtOverbruggingBedrag)
        bedragGewijzigd();
}

void OverbruggingPageControllerT::bedragGewijzigd()
{
    OverbruggingViewPlaneT &p = Plane();
    if (p.edtOverbruggingBedrag->IsEmpty() || p.edtOverbruggingBedrag->GetValue() < 0) {
        p.edtOverbruggingKosten->Clear();
        return;
    }
    const double kosten = std::max(p.edtOverbruggingBedrag->GetValue() * kKostenPercentage, kMinimaleKosten);
    p.edtOverbruggingKosten->SetValue(snsPersoneel() ? 0 : kosten);
}

void OverbruggingPageControllerT::HerberekenMaximum()
{
    fMaximum = 0;
    fMaximumVerkocht = 0;
    fFactorHypotheek = 0;
    fFactorWaarde = 0;
    if (fWoning && fBerekening)
        fMaximum = fWoning->getMaximaleOverbrugging(fMaatschappij, Today(), fFactorHypotheek,
                                                    fBerekening->getIngangsdatum(), fWoning->Executiewaarde.getValue(),
                                                    fFactorWaarde, fMaximumVerkocht);
    if (fBerekening && producten().inGroep(QStringLiteral("NIB"), fMaatschappij)) {
        double executiewaarde = 0;
        try {
            executiewaarde = fBerekening->ExecutiewaardeNaVerbouw(fHuidigeSituatie, fMaatschappij);
        } catch (const std::exception &) {
            executiewaarde = 0;
        }
        const double grens = kNIBFactor * executiewaarde - fBerekening->getHypotheekbedrag();
        if (fMaximum > grens)
            fMaximum = grens;
    }
    QString tekst = QStringLiteral("(maximaal bedrag = ") + FormatBedragKaal(true, true, fMaximum);
    if (fMaximumVerkocht > fMaximum)
        tekst += QStringLiteral(". Indien het huidige onderpand, definitief, verkocht is, is het maximale bedrag ")
                 + FormatBedragKaal(true, true, fMaximumVerkocht);
    Plane().lblmaxbedrag->SetCaption(tekst + QStringLiteral(")"));
}

QString OverbruggingPageControllerT::MaximumUitleg() const
{
    const QString maximum = FormatBedragKaal(true, true, fMaximum);
    const bool nib = fBerekening && producten().inGroep(QStringLiteral("NIB"), fMaatschappij);
    if (fWoning && fWoning->Verkocht.getValue()) {
        QString tekst = QStringLiteral("Het maximale bedrag van overbrugging is ") + maximum
                        + QStringLiteral("\rDit bedrag is afhankelijk van de geldverstrekker en van het feit dat het "
                                         "onderpand al verkocht is.")
                        + QStringLiteral("\rDe gekozen geldverstrekker hanteert bij een verkocht onderpand deze "
                                         "formule: ")
                        + QStringLiteral("\r") + obGetal(fFactorWaarde) + QStringLiteral(" maal de verkoopwaarde minus ")
                        + obGetal(fFactorHypotheek) + QStringLiteral(" maal restant hypotheek ")
                        + QStringLiteral("mits het onderpand onherroepelijk is verkocht (ontbindende voorwaarden zijn "
                                         "verstreken).");
        if (nib && fMaximum > 0)
            tekst += QStringLiteral("\rBij deze geldverstrekker geldt ook dat het overbruggingsbedrag maximaal gelijk "
                                    "mag zijn aan 135% van de executiewaarde van het nieuwe onderpand.");
        return tekst;
    }
    QString tekst =
        fMaximum == 0
            ? QStringLiteral("Een overbruggingskrediet is niet mogelijk. Er is niet voldoende overwaarde om een "
                             "overbruggingskrediet mee te financieren.")
                  + QStringLiteral("\rDe overwaarde is afhankelijk van de geldverstrekker en van het feit dat het "
                                   "onderpand nog niet verkocht is.")
            : QStringLiteral("Het maximale bedrag van overbrugging is ") + maximum
                  + QStringLiteral("\rDit bedrag is afhankelijk van de geldverstrekker en van het feit dat het "
                                   "onderpand nog niet verkocht is.");
    tekst += QStringLiteral("\rDe gekozen geldverstrekker hanteert bij een niet verkocht onderpand deze formule: ");
    const QString hypotheek = obGetal(fFactorHypotheek) + QStringLiteral(" maal restant hypotheek.");
    if (fFactorWaarde == -1)
        tekst += QStringLiteral("\r") + QStringLiteral(" de executiewaarde van het huidige onderpand minus ") + hypotheek;
    else if (fFactorWaarde == -2)
        tekst += QStringLiteral("\r") + QStringLiteral(" 90 % van de executiewaarde van het huidige onderpand minus ")
                 + hypotheek;
    else if (fFactorWaarde > 0)
        tekst += QStringLiteral("\r") + obGetal(fFactorWaarde) + QStringLiteral(" maal de waarschijnlijke verkoopwaarde minus ")
                 + hypotheek;
    return tekst;
}

bool OverbruggingPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    OverbruggingViewPlaneT &p = Plane();
    const QString nul = QStringLiteral("Het veld [%1] moet groter dan nul zijn.");
    FloatControlAdapterT &bedrag = *p.edtOverbruggingBedrag;
    FloatControlAdapterT &kosten = *p.edtOverbruggingKosten;
    FloatControlAdapterT &rente = *p.edtOverbruggingRente;
    IntegerControlAdapterT &duur = *p.edtOverbruggingDuur;
    const bool snsTeLaag = producten().isSNSMij(fMaatschappij) && !kosten.IsEmpty() && kosten.GetValue() < kMinimaleKosten
                           && !snsPersoneel();
    const struct
    {
        bool faalt;
        QString melding;
        SimpleDataControlAdapterT *focus;
    } regels[] = {
        {bedrag.GetEnabled() && bedrag.IsEmpty(), VerplichtVeldMelding(QStringLiteral("Overbrugging - Bedrag")), &bedrag},
        {kosten.GetEnabled() && (kosten.IsEmpty() || kosten.GetValue() < 0),
         QStringLiteral("De kosten van de overbruggingshypotheek moeten ingevuld zijn en groter of gelijk aan nul."),
         &kosten},
        {bedrag.GetEnabled() && !(bedrag.GetValue() > 0), nul.arg(QStringLiteral("Overbrugging - Bedrag")), &bedrag},
        {rente.GetEnabled() && rente.IsEmpty(), VerplichtVeldMelding(QStringLiteral("Overbrugging - Rente")), &rente},
        {rente.GetEnabled() && !(rente.GetValue() > 0), nul.arg(QStringLiteral("Overbrugging - Rente")), &rente},
        {duur.GetEnabled() && duur.IsEmpty(), VerplichtVeldMelding(QStringLiteral("Overbrugging - Duur")), &duur},
        {duur.GetEnabled() && !(duur.GetValue() > 0), nul.arg(QStringLiteral("Overbrugging - Duur")), &duur},
        {snsTeLaag, kSNSKosten, &kosten},
        {!duur.IsEmpty() && duur.GetValue() > kMaximaleDuur, kDuurTeLang, nullptr},
        {!bedrag.IsEmpty() && bedrag.GetValue() > fMaximum, MaximumUitleg(), nullptr},
    };
    for (const auto &regel : regels)
        if (regel.faalt) {
            ShowError(regel.melding, regel.focus);
            return false;
        }
    return true;
}

// --- process ------------------------------------------------------------------------

OverbruggingProcessControllerT::OverbruggingProcessControllerT(OverbruggingServicesT aServices)
{
    fPagina = static_cast<OverbruggingPageControllerT *>(
        AddChild(std::make_unique<OverbruggingPageControllerT>(std::move(aServices))));
}

OverbruggingProcessControllerT::~OverbruggingProcessControllerT() = default;

void OverbruggingProcessControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening,
                                             HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
}

void OverbruggingProcessControllerT::ClearData()
{
    fBerekening = nullptr;
    fHuidigeSituatie = nullptr;
}

void OverbruggingProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fPagina)
        fPagina->SetData(fBerekening, fHuidigeSituatie);
}

void OverbruggingProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.page() == fPagina)
        fPagina->GetData(fBerekening);
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}
