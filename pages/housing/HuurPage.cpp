#include "pages/housing/HuurPage.h"

#include "model/ModelHuidigeSituatie.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/DravelinControls.h"

#include <QGroupBox>
#include <QLabel>

namespace {

const char *const kHuurPersoon[2] = {"Cl", "Pa"};

QString huurVeld(const char *aVoor, int aPersoon)
{
    return QLatin1String(aVoor) + QLatin1String(kHuurPersoon[aPersoon]);
}

const QString kHuurNaam = QStringLiteral("Huur per maand");
const QString kStijgingNaam = QStringLiteral("Stijging per jaar");

PageGroupSpecT huurGroep(int aPersoon)
{
    PageGroupSpecT groep;
    groep.name = aPersoon == 0 ? QStringLiteral("grpbxHuurClient") : QStringLiteral("grpbxHuurPartner");
    groep.caption = aPersoon == 0 ? QStringLiteral(" Huurinformatie cliënt") : QStringLiteral(" Huurinformatie partner");
    PageControlSpecT huur{PageControlKindT::Amount, huurVeld("edtHuur", aPersoon)};
    huur.decimals = 2;
    groep.rows = {
        {QStringLiteral("Huur per maand:"), huur, {}, {}, {}},
        {QStringLiteral("Stijging per jaar:"), {PageControlKindT::Percentage, huurVeld("edtStijging", aPersoon)}, {},
         QStringLiteral("%"), {}},
        {QString(), {PageControlKindT::Value, huurVeld("lblStijgingVast", aPersoon)}, {}, {}, {}},
    };
    return groep;
}

} // namespace

const QString HuurGegevensPageControllerT::kTitel = QStringLiteral("Huidige woonsituatie");
const QString HuurGegevensPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u de gegevens over de huidige huurwoning invullen.");
const QString HuurGegevensPageControllerT::kStijgingVast =
    QStringLiteral("Vast: het programma rekent bij elke huurwoning met een huurstijging van 3 % per jaar; dit "
                   "percentage ligt vast en is nergens te wijzigen.");
const QString HuurGegevensPageControllerT::kExtraTekst =
    QStringLiteral("De stijging van deze huurlasten is opgenomen in het hypotheekoverzicht. Daarin ziet u dat "
                   "uw voordeel elke maand toeneemt.");

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmHuur::Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT extra;
        extra.name = QStringLiteral("grpExtraText");
        extra.rows = {{QString(), {PageControlKindT::Value, QStringLiteral("lblExtraText")}, {}, {}, {}}};
        return PageFormSpecT{extra, huurGroep(0), huurGroep(1)};
    }();
    return spec;
}

TfrmHuur::TfrmHuur(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmHuur"));
    auto *extra = fControls.get<QLabel>(QStringLiteral("lblExtraText"));
    extra->setText(HuurGegevensPageControllerT::kExtraTekst);
    extra->setWordWrap(true);
    extra->setMinimumWidth(420);
    // The increase is shown with one decimal. It cannot be changed: the
    // adviser reads under it that the program always reckons with it, and
    // where it is not set.
    for (int p = 0; p < 2; ++p) {
        auto *stijging = fControls.get<TNumericEditEx>(huurVeld("edtStijging", p));
        stijging->setDecimals(1);
        stijging->setToolTip(HuurGegevensPageControllerT::kStijgingVast);
        auto *vast = fControls.get<QLabel>(huurVeld("lblStijgingVast", p));
        vast->setText(HuurGegevensPageControllerT::kStijgingVast);
        vast->setWordWrap(true);
    }
}

// --- view ---------------------------------------------------------------------------

HuurGegevensViewPlaneT::HuurGegevensViewPlaneT() : ViewPlaneT(new TfrmHuur, true, QStringLiteral("O.3"))
{
    fForm = static_cast<TfrmHuur *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    fExtraTekst = AddCaption(c.find(QStringLiteral("lblExtraText")));
    for (int p = 0; p < 2; ++p) {
        GroepT &groep = fGroepen[size_t(p)];
        groep.groep = AddContainer(c.group(p == 0 ? QStringLiteral("grpbxHuurClient")
                                                  : QStringLiteral("grpbxHuurPartner")));
        const QString huur = huurVeld("edtHuur", p);
        const QString stijging = huurVeld("edtStijging", p);
        groep.huur = AddFloat(c.find(huur), c.label(huur));
        groep.stijging = AddFloat(c.find(stijging), c.label(stijging));
    }
}

// --- page ---------------------------------------------------------------------------

HuurGegevensPageControllerT::HuurGegevensPageControllerT() : PlanePageControllerT(kTitel, kOmschrijving) {}

std::unique_ptr<WizardPageViewT> HuurGegevensPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<HuurGegevensViewPlaneT>());
}

void HuurGegevensPageControllerT::LaadOnderpand(const OnderpandKindDataT &aData)
{
    HuidigeSituatieDataT &situatie = *aData.huidigeSituatie;
    const SpecificatieOnderpandFieldT &specificatie = situatie.getSpecificatie();
    LoadHuur(situatie.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur,
             situatie.HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Huur,
             specificatie.HuidigeWoonSituatieClient.getValue() == Woonsituatie::kHuurwoning,
             specificatie.HuidigeWoonSituatiePartner.getValue() == Woonsituatie::kHuurwoning);
}

void HuurGegevensPageControllerT::BewaarOnderpand(const OnderpandKindDataT &aData)
{
    Q_UNUSED(aData);
    StoreHuur();
}

void HuurGegevensPageControllerT::LoadHuur(HSHuurFieldT &aClient, HSHuurFieldT &aPartner, bool aClientHuurt,
                                           bool aPartnerHuurt)
{
    fHuur = {&aClient, &aPartner};
    fHuurt = {aClientHuurt, aPartnerHuurt};
    HuurGegevensViewPlaneT &plane = Plane();
    for (int p = 0; p < 2; ++p) {
        const HuurGegevensViewPlaneT::GroepT &groep = plane.Groep(p);
        if (fHuurt[size_t(p)]) {
            TransferAdapterValue(*groep.huur, fHuur[size_t(p)]->Huur, TransferDirectionT::FieldToControl);
            TransferAdapterValue(*groep.stijging, fHuur[size_t(p)]->Stijging, TransferDirectionT::FieldToControl);
        }
        groep.groep->SetVisible(fHuurt[size_t(p)]);
    }
}

void HuurGegevensPageControllerT::StoreHuur()
{
    HuurGegevensViewPlaneT &plane = Plane();
    for (int p = 0; p < 2; ++p)
        if (fHuurt[size_t(p)] && fHuur[size_t(p)]) {
            const HuurGegevensViewPlaneT::GroepT &groep = plane.Groep(p);
            TransferAdapterValue(*groep.huur, fHuur[size_t(p)]->Huur, TransferDirectionT::ControlToField);
            TransferAdapterValue(*groep.stijging, fHuur[size_t(p)]->Stijging, TransferDirectionT::ControlToField);
        }
    SetModified(false);
}

void HuurGegevensPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    HuurGegevensViewPlaneT &plane = Plane();
    plane.ExtraTekst().SetVisible(true);
    for (int p = 0; p < 2; ++p) {
        const HuurGegevensViewPlaneT::GroepT &groep = plane.Groep(p);
        groep.huur->Highlight();
        groep.stijging->SetValue(kStijging);
        groep.stijging->SetReadOnly(true);
    }
    SetModified(false);
}

bool HuurGegevensPageControllerT::valideerGroep(int aPersoon)
{
    using namespace WizardRules;
    const HuurGegevensViewPlaneT::GroepT &groep = Plane().Groep(aPersoon);
    if (groep.huur->IsEmpty()) {
        ShowError(Format(kVeldIngevuld, kHuurNaam), groep.huur);
        return false;
    }
    if (groep.huur->GetValue() <= 0) {
        ShowError(Format(kGroterDanNul, kHuurNaam), groep.huur);
        return false;
    }
    if (!groep.stijging->IsEmpty() && groep.stijging->GetValue() < 0) {
        ShowError(Format(kGroterOfGelijkNul, kStijgingNaam), groep.stijging);
        return false;
    }
    return true;
}

bool HuurGegevensPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    // Each visible group shows its first failing rule, so one attempt can
    // report both persons.
    bool geldig = true;
    for (int p = 0; p < 2; ++p)
        if (fHuurt[size_t(p)] && !valideerGroep(p))
            geldig = false;
    return geldig;
}
