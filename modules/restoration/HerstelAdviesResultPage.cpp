#include "modules/restoration/HerstelAdviesResultPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Exceptions.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHerstelAdvies.h"
#include "modules/restoration/documents/HerstelAdviesRapport.h"
#include "reports/framework/DossierDocumenten.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

using namespace HerstelAdviesResultTeksten;

namespace {

using RisicoKlasseAdapterT = EnumerationControlAdapterOfT<RisicoKlasseEnumerationT>;

constexpr QRgb kAchtergrond = 0xFFE2E2E2; // 14869218
constexpr int kGeenActie = 0;

// "##########0.0": one decimal, rounded half away from zero, Dutch comma.
QString eenDecimaal(double aWaarde)
{
    if (isOnbekend(aWaarde))
        return QStringLiteral("??");
    const double afgerond = std::round(aWaarde * 10.0) / 10.0;
    return QString::number(afgerond == 0 ? 0.0 : afgerond, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A new situation that passes the target needs no extra deposit: never a
// negative amount.
double extraInleg(double aBedrag)
{
    return isOnbekend(aBedrag) || aBedrag < 0 ? 0.0 : aBedrag;
}

int aanpak(const GemengdeVerzekeringDataT &aPolis)
{
    return aPolis.HerstelAdvies.getCount() > 0 ? int(aPolis.HerstelAdvies.getItems(0).AanpakKeuze.getValue())
                                               : kGeenActie;
}

} // namespace

// ---- form ------------------------------------------------------------------------------------

TfrmHerstelAdviesResult::TfrmHerstelAdviesResult(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmHerstelAdviesResult"));
    QGroupBox *paneel = referentiePanel();
    auto *stapel = qobject_cast<QVBoxLayout *>(paneel->layout());
    if (!stapel)
        stapel = new QVBoxLayout(paneel);
    auto *groep = new QGroupBox(paneel);
    groep->setObjectName(QStringLiteral("grpHerstelResultaat"));
    auto *inhoud = new QVBoxLayout(groep);
    stapel->addWidget(groep);
    stapel->addStretch(1);

    imgGraph = new QLabel(groep);
    imgGraph->setObjectName(QStringLiteral("imgGraph"));
    imgGraph->setFixedSize(kGrafiekBreedte, kGrafiekHoogte);
    imgGraph->setAlignment(Qt::AlignCenter);
    imgGraph->setStyleSheet(QStringLiteral("background-color: #E2E2E2;"));
    inhoud->addWidget(imgGraph);

    auto *regel = new QHBoxLayout;
    lblRisicoProfiel = new QLabel(QStringLiteral("Risicoprofiel voor nieuw product"), groep);
    lblRisicoProfiel->setObjectName(QStringLiteral("lblRisicoProfiel"));
    cmbxRisicoProfiel = new QComboBox(groep);
    cmbxRisicoProfiel->setObjectName(QStringLiteral("cmbxRisicoProfiel"));
    cmbxRisicoProfiel->setMinimumWidth(220);
    lblRisicoProfiel->setBuddy(cmbxRisicoProfiel);
    btnRaport = new QPushButton(QStringLiteral("Aanmaken rapport"), groep);
    btnRaport->setObjectName(QStringLiteral("btnRaport"));
    regel->addWidget(lblRisicoProfiel);
    regel->addWidget(cmbxRisicoProfiel);
    regel->addStretch(1);
    regel->addWidget(btnRaport);
    inhoud->addLayout(regel);

    lblInfo = new QLabel(groep);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    QFont font = lblInfo->font();
    font.setPointSize(10);
    lblInfo->setFont(font);
    inhoud->addWidget(lblInfo);
}

// ---- view ------------------------------------------------------------------------------------

HerstelAdviesResultViewPlaneT::HerstelAdviesResultViewPlaneT()
    : ViewPlaneT(new TfrmHerstelAdviesResult, true, QStringLiteral("HA.3"))
{
    fForm = static_cast<TfrmHerstelAdviesResult *>(ViewPlaneT::Form());
    Info = AddCaption(fForm->lblInfo);
    Raport = AddAction(fForm->btnRaport);
    RisicoProfiel = AddControl(EnumerationControlAdapterDecoratorT::make<RisicoKlasseAdapterT>(
        fForm->cmbxRisicoProfiel, fForm->lblRisicoProfiel, nullptr));
}

// ---- the 4 % page ----------------------------------------------------------------------------

HerstelAdviesResult4PageControllerT::HerstelAdviesResult4PageControllerT(HerstelAdviesResultDienstenT aDiensten)
    : PlanePageControllerT(kTitel4, QString()), fDiensten(std::move(aDiensten)),
      fPlaatjeNaam(HerstelAdviesRapportTeksten::kGrafiek4Procent),
      fAfbeelding(TfrmHerstelAdviesResult::kGrafiekBreedte, TfrmHerstelAdviesResult::kGrafiekHoogte,
                  QImage::Format_ARGB32)
{
    fAfbeelding.fill(kAchtergrond);
    fGrafiek = std::make_unique<HerstelAdviesGrafiekControllerT>(&fAfbeelding);
    fGrafiek->IsResultaat = true;
    if (!fDiensten.openen)
        fDiensten.openen = [](const QString &aPad) {
            if (!DocumentOpenerT().open(aPad))
                ShowMessageEx(DossierDocumentTeksten::NietGeopendTekst(aPad));
        };
}

HerstelAdviesResult4PageControllerT::~HerstelAdviesResult4PageControllerT() = default;

std::unique_ptr<WizardPageViewT> HerstelAdviesResult4PageControllerT::CreateView()
{
    auto plane = std::make_unique<HerstelAdviesResultViewPlaneT>();
    InrichtenView(*plane);
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void HerstelAdviesResult4PageControllerT::InrichtenView(HerstelAdviesResultViewPlaneT &aPlane)
{
    aPlane.Raport->SetVisible(false);
    aPlane.RisicoProfiel->SetVisible(false);
}

void HerstelAdviesResult4PageControllerT::SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening,
                                                  GemengdeVerzekeringDataT &aPolis)
{
    GetView();
    fDossier = aDossier;
    fBerekening = aBerekening;
    fPolis = &aPolis;
    bereken();
}

void HerstelAdviesResult4PageControllerT::bereken()
{
    if (fPolis)
        fGrafiek->Bereken(*fPolis, aanpak(*fPolis));
}

QString HerstelAdviesResult4PageControllerT::InfoTekst(const SerieWaardeContainer &N)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Het gemiddelde netto rendement van deze polis is, zoals weergegeven in bovenstaande "
                          "grafiek, ")
           + eenDecimaal(N.NettoRendement) + QStringLiteral("%") + crlf + crlf
           + QStringLiteral("Om het gewenste doelkapitaal te halen met het berekende gemiddelde netto rendement is "
                            "een extra inleg nodig van ")
           + FormatBedragCenten(true, true, false, extraInleg(N.ExtraInleg)) + QStringLiteral(" per maand ") + crlf
           + QStringLiteral("over de resterende looptijd van ") + QString::number(N.RestLooptijd)
           + QStringLiteral(" jaar") + crlf;
}

void HerstelAdviesResult4PageControllerT::toon(const QString &aTitel)
{
    HerstelAdviesResultViewPlaneT &v = Plane();
    v.TitleCaption->SetCaption(aTitel);
    v.DescriptionCaption->SetCaption(QStringLiteral("Resultaat van hersteladvies (")
                                     + (fPolis ? fPolis->VrijeProduktnaam.getValue() : QString()) + QStringLiteral(")"));
    // Full size again: the graph narrows it to whole pixel columns a year.
    fAfbeelding = QImage(TfrmHerstelAdviesResult::kGrafiekBreedte, TfrmHerstelAdviesResult::kGrafiekHoogte,
                         QImage::Format_ARGB32);
    fAfbeelding.fill(kAchtergrond);
    fGrafiek->Teken();
    v.Form().imgGraph->setPixmap(QPixmap::fromImage(fAfbeelding));
    v.Info->SetCaption(InfoTekst(fGrafiek->NieuweWaarden()));
    QFont font = v.Form().lblInfo->font();
    font.setPointSize(10);
    v.Form().lblInfo->setFont(font);
}

void HerstelAdviesResult4PageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    toon(Titel());
}

QString HerstelAdviesResult4PageControllerT::Titel() const
{
    return kTitel4;
}

void HerstelAdviesResult4PageControllerT::Changed(ControlAdapterT *anAdapter)
{
    Q_UNUSED(anAdapter);
}

void HerstelAdviesResult4PageControllerT::StoreData(const QString &aHypotheekId)
{
    try {
        HerstelAdviesRapportT::SaveGraphPicture(fGrafiek->Grafiek(), fPlaatjeNaam, aHypotheekId, fDiensten.pfa);
    } catch (const ETarvoError &e) {
        ShowMessageEx(e.message());
    }
    BewaarKeuze();
    SetModified(false);
}

// ---- the real-return page --------------------------------------------------------------------

HerstelAdviesResultReeelPageControllerT::HerstelAdviesResultReeelPageControllerT(
    HerstelAdviesResultDienstenT aDiensten)
    : HerstelAdviesResult4PageControllerT(std::move(aDiensten))
{
    fPlaatjeNaam = HerstelAdviesRapportTeksten::kGrafiekReeel;
}

void HerstelAdviesResultReeelPageControllerT::InrichtenView(HerstelAdviesResultViewPlaneT &aPlane)
{
    HerstelAdviesResult4PageControllerT::InrichtenView(aPlane);
    aPlane.RisicoProfiel->SetVisible(true);
    aPlane.RisicoProfiel->SetValue(0);
    aPlane.Raport->SetVisible(true);
    aPlane.Raport->OnClick = [this](ControlAdapterT *) {
        if (fDossier)
            MaakRapport(fDossier->HypotheekId.getValue());
    };
    fEersteActivering = true;
}

void HerstelAdviesResultReeelPageControllerT::SetData(NewDossierDataT *aDossier,
                                                      HypotheekBerekeningItemDataT *aBerekening,
                                                      GemengdeVerzekeringDataT &aPolis)
{
    HerstelAdviesResult4PageControllerT::SetData(aDossier, aBerekening, aPolis);
    if (aPolis.HerstelAdvies.getCount() > 0)
        TransferAdapterValue(*Plane().RisicoProfiel, aPolis.HerstelAdvies.getItems(0).RisicoKlasse,
                             TransferDirectionT::FieldToControl);
}

QString HerstelAdviesResultReeelPageControllerT::Titel() const
{
    return kTitelReeel;
}

void HerstelAdviesResultReeelPageControllerT::Activate()
{
    HerstelAdviesResult4PageControllerT::Activate();
    if (fEersteActivering) {
        fEersteActivering = false;
        RisicoProfielGewijzigd();
    }
}

void HerstelAdviesResultReeelPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    if (anAdapter != Plane().RisicoProfiel)
        return;
    PlanePageControllerT::Changed(anAdapter);
    RisicoProfielGewijzigd();
}

void HerstelAdviesResultReeelPageControllerT::RisicoProfielGewijzigd()
{
    const EnumerationControlAdapterT &lijst = *Plane().RisicoProfiel;
    const RisicoKlasseEnumerationT &klassen = RisicoKlasseEnumerationT::getInstance();
    const int klasse = lijst.IsEmpty() ? 0 : lijst.GetValue();
    int index = 0;
    for (int i = 0; i < klassen.count(); ++i)
        if (klassen.valueForIndex(i) == klasse)
            index = i;
    HerstelAdviesGrafiekControllerT &g = Grafiek();
    g.ReeelRendement = klassen.assignedValueForIndex(index) / 10.0;
    g.RisicoProfielNaam = klassen.displayNameForIndex(index);
    bereken();
    toon(Titel());
}

void HerstelAdviesResultReeelPageControllerT::BewaarKeuze()
{
    if (Polis() && Polis()->HerstelAdvies.getCount() > 0)
        TransferAdapterValue(*Plane().RisicoProfiel, Polis()->HerstelAdvies.getItems(0).RisicoKlasse,
                             TransferDirectionT::ControlToField);
}

bool HerstelAdviesResultReeelPageControllerT::MaakRapport(const QString &aHypotheekId)
{
    fLaatsteDocument.clear();
    if (!Polis() || !fDossier)
        return false;
    BewaarKeuze();
    HerstelAdviesRapportT rapport(fDiensten.pfa);
    try {
        HerstelAdviesRapportT::SaveGraphPicture(Grafiek().Grafiek(), fPlaatjeNaam, aHypotheekId, fDiensten.pfa);
        rapport.MakeRestorationAdviceDocument(nullptr, *fDossier, Grafiek(), aHypotheekId, *Polis(), fBerekening);
    } catch (const ETarvoError &e) {
        ShowMessageEx(e.message());
        return false;
    }
    fLaatsteDocument = rapport.Document();
    if (!fLaatsteDocument.isEmpty())
        fDiensten.openen(fLaatsteDocument);
    return !fLaatsteDocument.isEmpty();
}
