#include "pages/products/mixed/GemVerzStortEnOnttrek.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "pages/products/mixed/GemVerzRegels.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QGroupBox>
#include <QPlainTextEdit>

namespace {

PageRowSpecT serieRij(const QString &aCaption, PageControlSpecT aControl, const QString &anEenheid = {})
{
    return {aCaption, aControl, {}, anEenheid, {}};
}

} // namespace

// --- form ---------------------------------------------------------------------------

const QString TfrmGemVerzStortEnOnttrek::kMgmNotitie =
    QStringLiteral("Cliënten kunnen tijdens de looptijd van de polis opnamen doen ter grootte van 5% van de initiële "
                   "premie gedurende de eerste 5 jaar \n"
                   "en 7,5% van de initiële premie in de jaren daarna. \n"
                   "Als deze percentages niet worden aangehouden, kan een marktwaardecorrectie worden toegepast \n"
                   "indien de beleggingsresultaten hiertoe aanleiding geven. \n"
                   "Indien na onttrekking minimaal 40% van de hoofdsom resteert, zijn hogere percentage mogelijk "
                   "zonder markwaardecorrectie.");

const PageFormSpecT &TfrmGemVerzStortEnOnttrek::Spec()
{
    static const PageFormSpecT spec = [] {
        PageControlSpecT bedrag{PageControlKindT::Amount, QStringLiteral("edtBedrag")};
        bedrag.digits = 10;
        bedrag.decimals = 2;
        bedrag.currency = true;
        PageGroupSpecT serie;
        serie.name = QStringLiteral("grpSerie");
        serie.caption = QStringLiteral(" Stortingen serie 1 van 1 ");
        serie.rows = {serieRij(QStringLiteral("Bedrag:"), bedrag),
                      serieRij(QStringLiteral("Termijn:"), {PageControlKindT::List, QStringLiteral("cmbTermijn")}),
                      serieRij(QStringLiteral("Begindatum:"), {PageControlKindT::Date, QStringLiteral("dtBegindatum")}),
                      serieRij(QStringLiteral("Einddatum:"), {PageControlKindT::Date, QStringLiteral("dtEinddatum")}),
                      serieRij(QStringLiteral("Duur"), {PageControlKindT::Number, QStringLiteral("edtDuur")},
                               QStringLiteral("Maanden"))};
        PageGroupSpecT mgm;
        mgm.name = QStringLiteral("grpMGM");
        mgm.caption = QStringLiteral("Onttrekkingen \"MGM With Profits Plan\"");
        mgm.rows = {serieRij(QString(), {PageControlKindT::Memo, QStringLiteral("memMGM")})};
        return PageFormSpecT{serie, mgm};
    }();
    return spec;
}

TfrmGemVerzStortEnOnttrek::TfrmGemVerzStortEnOnttrek(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmGemVerzStortEnOnttrek"));
    auto *notitie = fControls.get<QPlainTextEdit>(QStringLiteral("memMGM"));
    notitie->setPlainText(kMgmNotitie);
    notitie->setReadOnly(true);
}

// --- view ---------------------------------------------------------------------------

GemVerzStortEnOnttrekViewPlaneT::GemVerzStortEnOnttrekViewPlaneT()
    : ViewPlaneT(new TfrmGemVerzStortEnOnttrek, true, QString()) // the series pages have no page code
{
    fForm = static_cast<TfrmGemVerzStortEnOnttrek *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    const auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    Bedrag = AddFloat(veld("edtBedrag"), label("edtBedrag"));
    Bedrag->SetShowDecimals(true);
    BedragLabel = AddCaption(label("edtBedrag"));
    Termijn = AddControl(
        EnumerationControlAdapterDecoratorT::make<TermijnControlAdapterT>(veld("cmbTermijn"), label("cmbTermijn"), nullptr));
    Begindatum = AddDate(veld("dtBegindatum"), label("dtBegindatum"));
    Einddatum = AddDate(veld("dtEinddatum"), label("dtEinddatum"));
    Duur = AddInteger(veld("edtDuur"), label("edtDuur"));
    Serie = AddContainer(c.group(QStringLiteral("grpSerie")));
    MgmNotitie = AddContainer(c.group(QStringLiteral("grpMGM")));
}

// --- page ---------------------------------------------------------------------------

GemVerzStortEnOnttrekPageControllerT::GemVerzStortEnOnttrekPageControllerT(bool aStorting, int aSerie)
    : fStorting(aStorting), fSerie(aSerie)
{
}

std::unique_ptr<WizardPageViewT> GemVerzStortEnOnttrekPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<GemVerzStortEnOnttrekViewPlaneT>());
}

ExtraStortingDataT *GemVerzStortEnOnttrekPageControllerT::item() const
{
    return fPolis ? GemVerzSerie(fPolis->ExtraStortingen, fStorting, fSerie) : nullptr;
}

QString GemVerzStortEnOnttrekPageControllerT::productCode() const
{
    return fPolis ? fPolis->Product.getValue() : QString();
}

TDateTime GemVerzStortEnOnttrekPageControllerT::ingang() const
{
    return fBerekening ? fBerekening->getIngangsdatum() : 0;
}

void GemVerzStortEnOnttrekPageControllerT::SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                                                   HypotheekBerekeningItemDataT *aBerekening)
{
    fPolis = aPolis;
    fLeningdeel = aLeningdeel;
    fBerekening = aBerekening;
    GetView();
    TransferData(true);
}

void GemVerzStortEnOnttrekPageControllerT::TransferData(bool aLaden)
{
    ExtraStortingDataT *serie = item();
    if (!serie)
        return;
    GemVerzStortEnOnttrekViewPlaneT &p = Plane();
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    TransferAdapterValue(*p.Begindatum, serie->BeginDatum, richting);
    TransferAdapterValue(*p.Einddatum, serie->EindDatum, richting);
    TransferAdapterValue(*p.Bedrag, serie->Bedrag, richting);
    TransferAdapterValue(*p.Termijn, serie->Termijn, richting);
}

void GemVerzStortEnOnttrekPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    GemVerzStortEnOnttrekViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(QStringLiteral("Gemengde verzekering ")
                               + PolisBlackboxController().GetProductNaam(productCode()));
    const QString k = QString::number(fSerie);
    const QString n = QString::number(fAantal);
    p.DescriptionCaption->SetCaption(
        (fStorting ? QStringLiteral("Tussentijdse extra stortingen SERIE ")
                   : QStringLiteral("Tussentijdse extra onttrekkingen SERIE "))
        + k + QStringLiteral(" van ") + n);
    p.Serie->SetCaption((fStorting ? QStringLiteral(" Stortingen serie ") : QStringLiteral(" Onttrekkingen serie "))
                        + k + QStringLiteral(" van ") + n + QStringLiteral(" "));
    p.BedragLabel->SetCaption(fStorting ? QStringLiteral("Bedrag storting") : QStringLiteral("Bedrag onttrekking"));
    p.MgmNotitie->SetVisible(false);
    for (SimpleDataControlAdapterT *a : std::initializer_list<SimpleDataControlAdapterT *>{p.Bedrag, p.Begindatum, p.Termijn, p.Duur})
        a->Highlight();
    p.Einddatum->SetEnabled(false);
    p.Einddatum->SetReadOnly(true);
    if (!p.Begindatum->IsEmpty() && !p.Einddatum->IsEmpty())
        p.Duur->SetValue(MonthsBetween(p.Einddatum->GetValue(), p.Begindatum->GetValue()));
    fVroegsteStart = fPolis ? GemVerzVroegsteStart(fPolis->ExtraStortingen, fStorting, fSerie, ingang()) : ingang();
    if (p.Begindatum->IsEmpty())
        p.Begindatum->SetValue(fVroegsteStart);
    ValueSetT termijnen;
    for (int t : GemVerzSerieTermijnen(productCode()))
        termijnen.include(t);
    p.Termijn->SetAllowedValues(termijnen);
    if (productCode() == QLatin1String("MGMWPP"))
        p.MgmNotitie->SetVisible(true);
}

void GemVerzStortEnOnttrekPageControllerT::zetEinde()
{
    GemVerzStortEnOnttrekViewPlaneT &p = Plane();
    if (p.Begindatum->IsEmpty() || p.Duur->IsEmpty())
        p.Einddatum->Clear();
    else
        p.Einddatum->SetValue(GemVerzSerieEinde(p.Begindatum->GetValue(), p.Duur->GetValue()));
}

void GemVerzStortEnOnttrekPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::ControlExit(anAdapter);
    if (!HasView())
        return;
    GemVerzStortEnOnttrekViewPlaneT &p = Plane();
    if (anAdapter == p.Begindatum || anAdapter == p.Duur)
        zetEinde();
}

bool GemVerzStortEnOnttrekPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    GemVerzStortEnOnttrekViewPlaneT &p = Plane();
    GemVerzSerieInvoerT i;
    i.storting = fStorting;
    if (!p.Bedrag->IsEmpty())
        i.bedrag = p.Bedrag->GetValue();
    if (!p.Termijn->IsEmpty())
        i.termijn = p.Termijn->GetValue();
    i.begin = p.Begindatum->IsEmpty() ? 0 : p.Begindatum->GetValue();
    if (!p.Duur->IsEmpty())
        i.duur = p.Duur->GetValue();
    i.vroegsteStart = fVroegsteStart;
    i.ingang = ingang();
    i.productCode = productCode();
    const auto fout = GemVerzControleerSerie(i);
    if (!fout)
        return true;
    SimpleDataControlAdapterT *veld = p.Bedrag;
    switch (fout->veld) {
    case GemVerzSerieVeldT::Termijn:
        veld = p.Termijn;
        break;
    case GemVerzSerieVeldT::Begindatum:
        veld = p.Begindatum;
        break;
    case GemVerzSerieVeldT::Duur:
        veld = p.Duur;
        break;
    case GemVerzSerieVeldT::Bedrag:
        break;
    }
    ShowError(fout->tekst, veld);
    return false;
}

// --- process ------------------------------------------------------------------------

GemVerzStortEnOnttrekProcessControllerT::GemVerzStortEnOnttrekProcessControllerT()
{
    for (bool storting : {false, true})
        for (int serie = 1; serie <= kGemVerzMaxSeries; ++serie)
            AddChild(std::make_unique<GemVerzStortEnOnttrekPageControllerT>(storting, serie));
}

void GemVerzStortEnOnttrekProcessControllerT::SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                                                      HypotheekBerekeningItemDataT *aBerekening)
{
    fPolis = aPolis;
    fLeningdeel = aLeningdeel;
    fBerekening = aBerekening;
    fOnttrekkingen = fPolis ? GemVerzAantalOnttrekkingen(fPolis->ExtraStortingen) : 0;
    fStortingen = fPolis ? GemVerzAantalStortingen(fPolis->ExtraStortingen) : 0;
}

GemVerzStortEnOnttrekPageControllerT *GemVerzStortEnOnttrekProcessControllerT::pagina(const WizardChildT &aChild) const
{
    return dynamic_cast<GemVerzStortEnOnttrekPageControllerT *>(aChild.page());
}

GemVerzStortEnOnttrekPageControllerT &GemVerzStortEnOnttrekProcessControllerT::Pagina(bool aStorting, int aSerie) const
{
    return *pagina(getPages((aStorting ? kGemVerzMaxSeries : 0) + aSerie - 1));
}

bool GemVerzStortEnOnttrekProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    const GemVerzStortEnOnttrekPageControllerT *p = pagina(aChild);
    if (!p || !fPolis)
        return true;
    if (!p->IsStorting())
        return p->Serie() > fOnttrekkingen;
    // A deposit series that is no "Storting" item (a surrender value paid
    // in) has nothing to show or store: it gets no page.
    return p->Serie() > fStortingen || !GemVerzSerie(fPolis->ExtraStortingen, true, p->Serie());
}

void GemVerzStortEnOnttrekProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (GemVerzStortEnOnttrekPageControllerT *p = pagina(aChild)) {
        p->SetAantal(p->IsStorting() ? fStortingen : fOnttrekkingen);
        p->SetData(fPolis, fLeningdeel, fBerekening);
    }
}

void GemVerzStortEnOnttrekProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (GemVerzStortEnOnttrekPageControllerT *p = pagina(aChild)) {
        p->TransferData(false);
        p->SetModified(false);
    }
}
