#include "pages/products/investment/opal/OpalPage.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelVermogen.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

namespace {

constexpr int kKoopwoning = 1;

PageRowSpecT opalWaardeRij(const char *aCaption, const char *aNaam)
{
    return {QString::fromUtf8(aCaption), {PageControlKindT::Value, QString::fromLatin1(aNaam)}, {}, {}, {}};
}

PageRowSpecT opalInlegRij(const char *aCaption, const char *aNaam)
{
    PageControlSpecT bedrag{PageControlKindT::Amount, QString::fromLatin1(aNaam)};
    bedrag.digits = 10;
    bedrag.currency = true;
    return {QString::fromUtf8(aCaption), bedrag, {}, {}, {}};
}

PageFormSpecT opalSpec()
{
    PageGroupSpecT vermogen;
    vermogen.name = QStringLiteral("grpVermogen");
    vermogen.caption = QStringLiteral("Vermogen");
    vermogen.rows = {opalWaardeRij("Verkoopwaarde huidig onderpand:", "edtVerkoopWaardeOnderpand"),
                     opalWaardeRij("Verkoopkosten huidige onderpand", "edtVerkoopkostenOnderpand"),
                     opalWaardeRij("Hypotheek box 1 huidig onderpand:", "edtHuidigeHypotheek"),
                     opalWaardeRij("Eigen woning reserve:", "edtEigenWoningReserve"),
                     opalWaardeRij("Box 3 huidige hypotheek aflossen:", "edtAflossingBox3HH"),
                     opalWaardeRij("Vrij vermogen na verkoop woning:", "edtVrijVermogenNVW"),
                     opalWaardeRij("Huidig opgegeven vermogen:", "edtHuidigVermogen"),
                     opalWaardeRij("Totaal beschikbaar vermogen:", "edtTotaalVermogen")};
    PageGroupSpecT opal;
    opal.name = QStringLiteral("grpOpal");
    opal.caption = QStringLiteral("Opal");
    opal.rows = {
        opalInlegRij("Inleg eigenwoning reserve t.b.v. uw rendementsprognose in Opal:", "edtInlegWoningReserve"),
        opalInlegRij("Inleg van het vrije vermogen t.b.v. uw rendementsprognose in Opal:", "edtInlegHuidigVermogen"),
        opalWaardeRij("Totale inleg t.b.v. uw rendementsprognose in Opal:", "edtInlegTotaal"),
        opalWaardeRij("Restant eigenwoning reserve:", "edtRestantEWR"),
        opalWaardeRij("Restant vermogen:", "edtRestantVV"),
        opalWaardeRij("Totaal nog vrij te besteden vermogen:", "edtTotaalVV")};
    return {vermogen, opal};
}

double opalVrijVan(const VermogenItemFieldT &aItem)
{
    const VermogenItemDataT &v = aItem.getVermogenItem();
    return v.getTotaal() - v.Beschikbaar.getValue();
}

} // namespace

QString OpalBedrag(double aBedrag)
{
    return QStringLiteral("\u20ac ") + OpalTekst::getal(aBedrag);
}

OpalVermogenT OpalVermogen(const HuidigeSituatieFieldT &aHuidig, const HypotheekBerekeningItemDataT &aBerekening)
{
    const HuidigeSituatieDataT &hs = aHuidig.getHuidigeSituatie();
    OpalVermogenT v;
    const HSKoopFieldT &koop = hs.getHuidigeWoonsituatie().Koop;
    v.verkoopwaarde = koop.VVW.getValue();
    v.verkoopkosten = koop.VerkoopKosten.getValue();
    v.box1 = koop.getTotaalBedragBox1();
    v.box3 = koop.getTotaalBedragBox3();
    const SpecificatieVermogenFieldT &spec = hs.VermogenGegevens.getObject().Specificatiegegevens;
    if (spec.SpecVermogenClient.getValue())
        v.vrij += opalVrijVan(hs.VermogenGegevens.getVermogenClientItem());
    if (spec.SpecVermogenPartner.getValue() && hs.heeftPartner())
        v.vrij += opalVrijVan(hs.VermogenGegevens.getVermogenPartnerItem());
    const auto &woonsituatie = hs.getSpecificatie().HuidigeWoonSituatieClient;
    v.koopwoning = !woonsituatie.isNull() && woonsituatie.getValue() == kKoopwoning;
    v.metVerkoop = v.koopwoning && !aBerekening.isBestaandeWoning();
    return v;
}

// --- form and view -------------------------------------------------------------------

TfrmOpal::TfrmOpal(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, opalSpec()))
{
    setObjectName(QStringLiteral("frmOpal"));
    setWindowTitle(QStringLiteral("Vermogensoverzicht"));
}

OpalViewPlaneT::OpalViewPlaneT() : ViewPlaneT(new TfrmOpal, true, QStringLiteral("OP.1"))
{
    fForm = static_cast<TfrmOpal *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto waarde = [&](const char *aNaam) { return AddCaption(c.find(QString::fromLatin1(aNaam))); };
    auto inleg = [&](const char *aNaam) {
        const QString naam = QString::fromLatin1(aNaam);
        return AddFloat(c.find(naam), c.label(naam));
    };
    edtVerkoopWaardeOnderpand = waarde("edtVerkoopWaardeOnderpand");
    edtVerkoopkostenOnderpand = waarde("edtVerkoopkostenOnderpand");
    edtHuidigeHypotheek = waarde("edtHuidigeHypotheek");
    edtEigenWoningReserve = waarde("edtEigenWoningReserve");
    edtAflossingBox3HH = waarde("edtAflossingBox3HH");
    edtVrijVermogenNVW = waarde("edtVrijVermogenNVW");
    edtHuidigVermogen = waarde("edtHuidigVermogen");
    edtTotaalVermogen = waarde("edtTotaalVermogen");
    edtInlegWoningReserve = inleg("edtInlegWoningReserve");
    edtInlegHuidigVermogen = inleg("edtInlegHuidigVermogen");
    edtInlegTotaal = waarde("edtInlegTotaal");
    edtRestantEWR = waarde("edtRestantEWR");
    edtRestantVV = waarde("edtRestantVV");
    edtTotaalVV = waarde("edtTotaalVV");
}

// --- page ----------------------------------------------------------------------------

const QString OpalPageControllerT::kTitel = QStringLiteral("Vermogensoverzicht");
const QString OpalPageControllerT::kTeVeelVrij =
    QStringLiteral("U kunt niet meer inleggen dan het vrij beschikbare vermogen");
const QString OpalPageControllerT::kTeVeelEWR =
    QStringLiteral("U kunt niet meer inleggen dan het beschikbare eigenwoningreserve");
const QString OpalPageControllerT::kNietIngevuld =
    QStringLiteral("De inleg t.b.v. uw rendementsprognose in Opal is niet ingevuld");
const QString OpalPageControllerT::kOngewijzigd =
    QStringLiteral("De inleg t.b.v. uw rendementsprognose in Opal is ongewijzigd\rWilt u Opal opstarten?");

OpalPageControllerT::OpalPageControllerT(OpalRunServicesT aServices)
    : PlanePageControllerT(kTitel, QString()), fServices(std::move(aServices))
{
}

std::unique_ptr<WizardPageViewT> OpalPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<OpalViewPlaneT>());
}

double OpalPageControllerT::inlegEWR()
{
    const FloatControlAdapterT &a = *Plane().edtInlegWoningReserve;
    return a.IsEmpty() ? 0.0 : a.GetValue();
}

double OpalPageControllerT::inlegVrij()
{
    const FloatControlAdapterT &a = *Plane().edtInlegHuidigVermogen;
    return a.IsEmpty() ? 0.0 : a.GetValue();
}

void OpalPageControllerT::SetData(LeningdeelDataT *aLeningdeel, BeleggingsrekeningDataT *aRekening,
                                  HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidig)
{
    fLeningdeel = aLeningdeel;
    fRekening = aRekening;
    fBerekening = aBerekening;
    fHuidig = aHuidig;
    GetView();
    if (!fRekening || !fBerekening || !fHuidig)
        return;
    fVermogen = OpalVermogen(*fHuidig, *fBerekening);
    OpalViewPlaneT &p = Plane();
    const OpalVermogenT &v = fVermogen;
    const QString nul = OpalBedrag(0);
    p.edtEigenWoningReserve->SetCaption(nul);
    BeleggingsrekeningDataT &r = *fRekening;
    if (v.koopwoning) {
        // The current home's own figures are always shown with a purchase.
        p.edtVerkoopWaardeOnderpand->SetCaption(OpalBedrag(v.verkoopwaarde));
        p.edtVerkoopkostenOnderpand->SetCaption(OpalBedrag(v.verkoopkosten));
        p.edtHuidigeHypotheek->SetCaption(OpalBedrag(v.box1));
        p.edtAflossingBox3HH->SetCaption(v.metVerkoop ? OpalBedrag(v.box3) : nul);
        p.edtVrijVermogenNVW->SetCaption(v.metVerkoop ? OpalBedrag(-v.box3) : nul);
        p.edtHuidigVermogen->SetCaption(OpalBedrag(v.vrij));
        p.edtTotaalVermogen->SetCaption(OpalBedrag(v.beschikbaarVrij()));
        if (v.vrij == 0.0)
            r.OpalInlegVVM.setValue(0.0);
        else if (r.OpalInlegVVM.getValue() > v.beschikbaarVrij())
            r.OpalInlegVVM.setValue(v.beschikbaarVrij());
    } else {
        for (CaptionControlAdapterT *a : {p.edtVerkoopWaardeOnderpand, p.edtVerkoopkostenOnderpand,
                                          p.edtHuidigeHypotheek, p.edtAflossingBox3HH, p.edtVrijVermogenNVW})
            a->SetCaption(nul);
        p.edtHuidigVermogen->SetCaption(OpalBedrag(v.vrij));
        p.edtTotaalVermogen->SetCaption(OpalBedrag(v.vrij));
        if (v.vrij == 0.0) {
            r.OpalInlegEWR.setValue(0.0);
            r.OpalInlegVVM.setValue(0.0);
        } else if (r.OpalInlegVVM.getValue() > v.vrij) {
            r.OpalInlegVVM.setValue(v.vrij);
        }
    }
    fBezig = true;
    p.edtInlegWoningReserve->SetValue(r.OpalInlegEWR.getValue());
    p.edtInlegHuidigVermogen->SetValue(r.OpalInlegVVM.getValue());
    fBezig = false;
}

void OpalPageControllerT::StoreAmounts()
{
    if (!fRekening)
        return;
    fRekening->OpalInlegEWR.setValue(inlegEWR());
    fRekening->OpalInlegVVM.setValue(inlegVrij());
}

void OpalPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    OpalViewPlaneT &p = Plane();
    p.edtInlegWoningReserve->Highlight();
    p.edtInlegHuidigVermogen->Highlight();
    wijzigRegel();
    SetModified(false);
}

void OpalPageControllerT::AfterChange()
{
    wijzigRegel();
}

void OpalPageControllerT::wijzigRegel()
{
    if (fBezig)
        return;
    fBezig = true;
    OpalViewPlaneT &p = Plane();
    const double a = GetBeschikbaarVrijVermogen();
    const double r = GetBeschikbareEigenWoningReserve();
    if (inlegVrij() > a) {
        ShowError(kTeVeelVrij, p.edtInlegHuidigVermogen);
        p.edtInlegHuidigVermogen->SetValue(a);
    }
    if (inlegEWR() > r) {
        ShowError(kTeVeelEWR, p.edtInlegWoningReserve);
        p.edtInlegWoningReserve->SetValue(r);
    } else if (!p.edtInlegWoningReserve->IsEmpty() && p.edtInlegWoningReserve->GetValue() < 0) {
        p.edtInlegWoningReserve->Clear();
    }
    const double e = inlegEWR();
    const double v = inlegVrij();
    p.edtInlegTotaal->SetCaption(OpalBedrag(e + v));
    p.edtRestantVV->SetCaption(OpalBedrag(a - v));
    if (fVermogen.koopwoning) {
        p.edtRestantEWR->SetCaption(OpalBedrag(r - e));
        p.edtTotaalVV->SetCaption(OpalBedrag((r - e) + a - v));
    } else {
        p.edtRestantEWR->SetCaption(OpalBedrag(0));
        p.edtTotaalVV->SetCaption(p.edtRestantVV->GetCaption());
    }
    fBezig = false;
}

bool OpalPageControllerT::Validate()
{
    const bool geldig = PlanePageControllerT::Validate();
    OpalViewPlaneT &p = Plane();
    const double e = inlegEWR();
    const double v = inlegVrij();
    if (e + v <= 0.0) {
        ShowError(kNietIngevuld, p.edtInlegHuidigVermogen);
        return false;
    }
    if (!fRekening)
        return geldig;
    const double opgeslagen = fRekening->OpalInlegEWR.getValue() + fRekening->OpalInlegVVM.getValue();
    if (e + v != opgeslagen || MessageDlgEx(kOngewijzigd, TMsgDlgType::mtConfirmation, mbYes | mbNo) == IDYES)
        RunOpal();
    // Whatever Opal answered, the adviser may go on.
    return geldig;
}

int OpalPageControllerT::RunOpal()
{
    if (!fLeningdeel || !fRekening || !fBerekening || !fHuidig)
        return -1;
    OpalViewPlaneT &p = Plane();
    OpalInlegT inleg{inlegEWR(), inlegVrij()};
    OpalRunT run(fServices.map ? fServices.map(*fRekening) : OpalMapVanRekening(*fRekening), fServices);
    const OpalRunUitkomstT uit = run.voerUit(*fLeningdeel, *fRekening, *fHuidig, *fBerekening, inleg);
    fBezig = true;
    p.edtInlegWoningReserve->SetValue(inleg.eigenWoningReserve);
    p.edtInlegHuidigVermogen->SetValue(inleg.vrijVermogen);
    fBezig = false;
    wijzigRegel();
    if (!uit.melding.isEmpty())
        ShowErrorText(uit.melding);
    return uit.exitCode;
}
