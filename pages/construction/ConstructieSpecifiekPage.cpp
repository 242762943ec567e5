#include "pages/construction/ConstructieSpecifiekPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "products/constants/Constanten.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPixmap>

namespace {

PageControlSpecT bedragVeld(const QString &aNaam)
{
    PageControlSpecT spec{PageControlKindT::Amount, aNaam};
    spec.currency = true;
    return spec;
}

PageRowSpecT bedragRij(const QString &aCaption, const QString &aNaam)
{
    return {aCaption, bedragVeld(aNaam), {}, {}, {}};
}

PageRowSpecT tekstRij(const QString &aNaam)
{
    return {QString(), {PageControlKindT::Value, aNaam}, {}, {}, {}};
}

PageGroupSpecT specifiekGroep(const QString &aNaam, const QString &aCaption, QList<PageRowSpecT> aRijen)
{
    PageGroupSpecT g;
    g.name = aNaam;
    g.caption = aCaption;
    g.rows = std::move(aRijen);
    return g;
}

double waardeVan(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0.0 : anAdapter.GetValue();
}

// "%3.1f %% EW" with the decimal comma, whatever the system's language.
QString ewPercentage(double aPercentage)
{
    return QString::asprintf("%3.1f %% EW", aPercentage).replace(QLatin1Char('.'), QLatin1Char(','));
}

GemengdeVerzekeringDataT &eerstePolis(HypConstructieItemDataT &aConstructie)
{
    return aConstructie.LeningDelen.getItems(0).GemengdeVerzekeringen.getItems(0);
}

} // namespace

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmConstructieSpecifiek::Spec()
{
    static const PageFormSpecT spec{
        specifiekGroep(QStringLiteral("grpbxConstructie"), QStringLiteral("Constructie SpaarSlim hypotheek"),
                       {bedragRij(QStringLiteral("Hypothecaire hoofdsom:"), QStringLiteral("edtHoofdsom")),
                        bedragRij(QStringLiteral("Spaardeel:"), QStringLiteral("edtSpaardeel")),
                        tekstRij(QStringLiteral("lblEWperc")),
                        bedragRij(QStringLiteral("Aflossingsvrij:"), QStringLiteral("edtAflosvrij")),
                        tekstRij(QStringLiteral("lblEWaflosvrij"))}),
        specifiekGroep(QStringLiteral("grpbxKapitaal"), QStringLiteral("Verzekerd kapitaal bij overlijden"),
                       {bedragRij(QStringLiteral("Te verzekeren kapitaal bij overlijden Cliënt:"),
                                  QStringLiteral("edtKapitaalBijOVLclient")),
                        bedragRij(QStringLiteral("Te verzekeren kapitaal bij overlijden Partner:"),
                                  QStringLiteral("edtKapitaalBijOVLpartner"))}),
        specifiekGroep(QStringLiteral("grpbxBox3Spaardeel"), QStringLiteral("Verdeling Box3"),
                       {bedragRij(QStringLiteral("Gedeelte box3 in spaardeel:"), QStringLiteral("edtBox3Spaardeel")),
                        bedragRij(QStringLiteral("Totaal bedrag box3"), QStringLiteral("edtBox3Totaal"))}),
    };
    return spec;
}

TfrmConstructieSpecifiek::TfrmConstructieSpecifiek(const QString &aLayoutFolder, QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmConstructieSpecifiek"));
    setWindowTitle(QStringLiteral("ConstructieSpecifiek"));

    // The lender's picture stands beside the groups.
    Image1 = new QLabel(referentiePanel());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    QPixmap plaatje;
    if (!aLayoutFolder.isEmpty() && plaatje.load(QDir(aLayoutFolder).filePath(QStringLiteral("gds.bmp"))))
        Image1->setPixmap(plaatje);

    PlaatsNaastGroepen(Image1, 0, Qt::AlignTop);
}

// --- view ---------------------------------------------------------------------------

ConstructieSpecifiekViewPlaneT::ConstructieSpecifiekViewPlaneT(const QString &aLayoutFolder)
    : ViewPlaneT(new TfrmConstructieSpecifiek(aLayoutFolder), true, QStringLiteral("C.4"))
{
    fForm = static_cast<TfrmConstructieSpecifiek *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto bedrag = [&](const char *aNaam) {
        return AddFloat(c.find(QLatin1String(aNaam)), c.label(QLatin1String(aNaam)));
    };
    edtHoofdsom = bedrag("edtHoofdsom");
    edtSpaardeel = bedrag("edtSpaardeel");
    edtAflosvrij = bedrag("edtAflosvrij");
    lblEWperc = AddCaption(c.find(QStringLiteral("lblEWperc")));
    lblEWaflosvrij = AddCaption(c.find(QStringLiteral("lblEWaflosvrij")));
    edtKapitaalBijOVLclient = bedrag("edtKapitaalBijOVLclient");
    edtKapitaalBijOVLpartner = bedrag("edtKapitaalBijOVLpartner");
    grpbxBox3Spaardeel = AddContainer(c.group(QStringLiteral("grpbxBox3Spaardeel")));
    edtBox3Spaardeel = bedrag("edtBox3Spaardeel");
    edtBox3Totaal = bedrag("edtBox3Totaal");
}

// --- page ---------------------------------------------------------------------------

const QString ConstructieSpecifiekPageControllerT::kTitel = QStringLiteral("De Goudse SpaarSlim constructie");
const QString ConstructieSpecifiekPageControllerT::kTitelAnder = QStringLiteral("ConstructieSpecifiek");
const QString ConstructieSpecifiekPageControllerT::kClientMinimaal =
    QStringLiteral("Het kapitaal bij overlijden cliënt moet minimaal gelijk zijn aan het spaardeel.");
const QString ConstructieSpecifiekPageControllerT::kClientMaximaal =
    QStringLiteral("Het kapitaal bij overlijden cliënt mag niet groter zijn dan de hoofdsom.");
const QString ConstructieSpecifiekPageControllerT::kPartnerMinimaal =
    QStringLiteral("Het kapitaal bij overlijden partner moet minimaal gelijk zijn aan het spaardeel.");
const QString ConstructieSpecifiekPageControllerT::kPartnerMaximaal =
    QStringLiteral("Het kapitaal bij overlijden partner mag niet groter zijn dan de hoofdsom.");

QString ConstructieSpecifiekPageControllerT::AflosvrijTeGroot(double aHoofdsom)
{
    return QStringLiteral("Het aflossingsvrije deel mag niet groter zijn dan ")
           + FormatBedragKaal(true, true, 0.6 * aHoofdsom)
           + QStringLiteral(" (60% van de hypothecaire hoofdsom).");
}

ConstructieSpecifiekPageControllerT::ConstructieSpecifiekPageControllerT(ConstructieSpecifiekServicesT aServices)
    : fServices(std::move(aServices))
{
    if (!fServices.layoutFolder)
        fServices.layoutFolder = [] {
            return EnvironmentInstellingenObjectT::getInstance().getLayoutAlgemeenFolder();
        };
    if (!fServices.beep)
        fServices.beep = [] { QApplication::beep(); };
}

ConstructieSpecifiekPageControllerT::~ConstructieSpecifiekPageControllerT() = default;

std::unique_ptr<WizardPageViewT> ConstructieSpecifiekPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(
        std::make_unique<ConstructieSpecifiekViewPlaneT>(fServices.layoutFolder()));
}

bool ConstructieSpecifiekPageControllerT::SkipPagina(const QString &anArrangement,
                                                     HypotheekBerekeningItemDataT &aBerekening)
{
    if (anArrangement != ConstantenT::CodeGoudseSpaarSlim)
        return true;
    HypConstructieItemDataT &c = aBerekening.HypotheekConstructie.getHypConstructie();
    if (c.LeningDelen.getCount() > 1 && !c.LeningDelen.getItems(1).Arrangement.getValue().isEmpty())
        return false;
    // One loan part: the whole mortgage is saved for, and insured on death.
    const double bedrag = aBerekening.getHypotheekbedrag();
    c.Spaardeel.setValue(bedrag);
    GemengdeVerzekeringDataT &polis = eerstePolis(c);
    polis.BedragClient.setValue(bedrag);
    polis.BedragPartner.setValue(bedrag);
    return true;
}

void ConstructieSpecifiekPageControllerT::SetData(const QString &anArrangement,
                                                  HypotheekBerekeningItemDataT *aBerekening,
                                                  HuidigeSituatieFieldT *aHuidigeSituatie, double anExecutiewaarde)
{
    GetView();
    fArrangement = anArrangement;
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    fExecutiewaarde = anExecutiewaarde;
    fSpaarSlim = anArrangement == ConstantenT::CodeGoudseSpaarSlim;
    fBedragBox3 = fBerekening && fHuidigeSituatie ? fBerekening->getBedragBox3(*fHuidigeSituatie, false) : 0;
    if (fBerekening)
        TransferData(1, fBerekening->HypotheekConstructie.getHypConstructie());
}

void ConstructieSpecifiekPageControllerT::GetData(HypConstructieItemDataT &aConstructie)
{
    TransferData(0, aConstructie);
    SetModified(false);
}

void ConstructieSpecifiekPageControllerT::TransferData(int aRichting, HypConstructieItemDataT &aConstructie)
{
    ConstructieSpecifiekViewPlaneT &p = Plane();
    GemengdeVerzekeringDataT &polis = eerstePolis(aConstructie);
    const auto richting = std::uint8_t(aRichting);
    TransferAdapterValue(*p.edtSpaardeel, aConstructie.Spaardeel, richting);
    TransferAdapterValue(*p.edtKapitaalBijOVLclient, polis.BedragClient, richting);
    TransferAdapterValue(*p.edtKapitaalBijOVLpartner, polis.BedragPartner, richting);
    LeningdeelDataT &deel = aConstructie.LeningDelen.getItems(0);
    if (aRichting == 0) {
        const double spaardeel = waardeVan(*p.edtSpaardeel);
        if (fBedragBox3 > 0) {
            const double box3 = waardeVan(*p.edtBox3Spaardeel);
            deel.BedragBox1.setValue(spaardeel - box3);
            deel.BedragBox3.setValue(box3);
        } else {
            deel.BedragBox1.setValue(spaardeel);
        }
    } else if (aRichting == 1 && fBedragBox3 > 0) {
        TransferAdapterValue(*p.edtBox3Spaardeel, deel.BedragBox3, richting);
    }
}

bool ConstructieSpecifiekPageControllerT::heeftPartner() const
{
    return fHuidigeSituatie && fHuidigeSituatie->heeftPartner();
}

bool ConstructieSpecifiekPageControllerT::heeftTweedeLeningdeel() const
{
    if (!fBerekening)
        return false;
    const LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
    return delen.getCount() > 1 && !delen.getObjects(1).Arrangement.getValue().isEmpty();
}

void ConstructieSpecifiekPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    ConstructieSpecifiekViewPlaneT &p = Plane();
    p.DescriptionCaption->SetCaption(QString());
    if (!fSpaarSlim) {
        p.TitleCaption->SetCaption(kTitelAnder);
        return;
    }
    p.TitleCaption->SetCaption(kTitel);
    const double hoofdsom = fBerekening ? fBerekening->getHypotheekbedrag() : 0;
    p.edtHoofdsom->SetValue(hoofdsom);
    if (p.edtSpaardeel->IsEmpty())
        p.edtSpaardeel->SetValue(hoofdsom);
    p.edtSpaardeel->SetReadOnly(false);
    for (FloatControlAdapterT *veld : {p.edtHoofdsom, p.edtAflosvrij, p.edtBox3Totaal})
        veld->SetReadOnly(true);
    p.edtSpaardeel->Highlight();
    p.edtKapitaalBijOVLclient->Highlight();
    const bool partner = heeftPartner();
    if (partner)
        p.edtKapitaalBijOVLpartner->Highlight();
    p.edtKapitaalBijOVLpartner->SetVisible(partner);
    p.edtBox3Spaardeel->Highlight();

    fBedragBox3 = fBerekening && fHuidigeSituatie ? fBerekening->getBedragBox3(*fHuidigeSituatie, false) : 0;
    p.grpbxBox3Spaardeel->SetVisible(fBedragBox3 > 0);
    if (fBedragBox3 > 0)
        p.edtBox3Totaal->SetValue(fBedragBox3);

    if (!heeftTweedeLeningdeel()) {
        p.edtSpaardeel->SetValue(hoofdsom);
        p.edtSpaardeel->SetReadOnly(true);
    }
    Changed(p.edtSpaardeel);
    SetModified(false);
}

void ConstructieSpecifiekPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (HasView() && anAdapter == Plane().edtSpaardeel)
        spaardeelGewijzigd();
}

void ConstructieSpecifiekPageControllerT::spaardeelGewijzigd()
{
    ConstructieSpecifiekViewPlaneT &p = Plane();
    const double hoofdsom = waardeVan(*p.edtHoofdsom);
    const double spaardeel = waardeVan(*p.edtSpaardeel);
    const double aflosvrij = hoofdsom - spaardeel;
    p.edtAflosvrij->SetValue(aflosvrij);

    auto begrens = [&](FloatControlAdapterT &aKapitaal) {
        if (waardeVan(aKapitaal) < spaardeel)
            aKapitaal.SetValue(spaardeel);
        else if (waardeVan(aKapitaal) > hoofdsom)
            aKapitaal.SetValue(hoofdsom);
    };
    begrens(*p.edtKapitaalBijOVLclient);
    if (heeftPartner())
        begrens(*p.edtKapitaalBijOVLpartner);

    const bool nhg = fBerekening && fBerekening->isNHG();
    if (fExecutiewaarde > 0 && !nhg) {
        p.lblEWperc->SetCaption(ewPercentage(spaardeel / fExecutiewaarde * 100));
        p.lblEWaflosvrij->SetCaption(ewPercentage(aflosvrij / fExecutiewaarde * 100));
    } else {
        p.lblEWperc->SetCaption(QString());
        p.lblEWaflosvrij->SetCaption(QString());
    }
}

void ConstructieSpecifiekPageControllerT::begrensKapitaal(FloatControlAdapterT &aKapitaal, const QString &aMinimaal,
                                                          const QString &aMaximaal)
{
    ConstructieSpecifiekViewPlaneT &p = Plane();
    const double spaardeel = waardeVan(*p.edtSpaardeel);
    const double hoofdsom = waardeVan(*p.edtHoofdsom);
    if (spaardeel > waardeVan(aKapitaal)) {
        aKapitaal.SetValue(spaardeel);
        fServices.beep();
        ShowTarvoMessage(aMinimaal);
    }
    if (waardeVan(aKapitaal) > hoofdsom) {
        aKapitaal.SetValue(hoofdsom);
        fServices.beep();
        ShowTarvoMessage(aMaximaal);
    }
}

void ConstructieSpecifiekPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::ControlExit(anAdapter);
    if (!HasView())
        return;
    ConstructieSpecifiekViewPlaneT &p = Plane();
    if (anAdapter == p.edtKapitaalBijOVLclient) {
        begrensKapitaal(*p.edtKapitaalBijOVLclient, kClientMinimaal, kClientMaximaal);
    } else if (anAdapter == p.edtKapitaalBijOVLpartner) {
        begrensKapitaal(*p.edtKapitaalBijOVLpartner, kPartnerMinimaal, kPartnerMaximaal);
    } else if (anAdapter == p.edtBox3Spaardeel) {
        const double box3 = waardeVan(*p.edtBox3Spaardeel);
        if (box3 > fBedragBox3)
            p.edtBox3Spaardeel->SetValue(fBedragBox3);
        else if (box3 < 0)
            p.edtBox3Spaardeel->SetValue(0);
    }
}

bool ConstructieSpecifiekPageControllerT::Validate()
{
    const bool basis = WizardPageControllerT::Validate();
    if (!fSpaarSlim || !basis)
        return basis;
    ConstructieSpecifiekViewPlaneT &p = Plane();
    const bool partner = heeftPartner();
    const double hoofdsom = waardeVan(*p.edtHoofdsom);
    const double spaardeel = waardeVan(*p.edtSpaardeel);
    const double client = waardeVan(*p.edtKapitaalBijOVLclient);
    const double partnerKapitaal = waardeVan(*p.edtKapitaalBijOVLpartner);
    const struct
    {
        bool faalt;
        QString melding;
    } regels[] = {
        {p.edtKapitaalBijOVLclient->IsEmpty(),
         QStringLiteral("Het kapitaal bij overlijden cliënt moet gevuld zijn.")},
        {partner && p.edtKapitaalBijOVLpartner->IsEmpty(),
         QStringLiteral("Het kapitaal bij overlijden partner moet gevuld zijn.")},
        {p.edtSpaardeel->IsEmpty(), QStringLiteral("Het spaardeel moet gevuld zijn.")},
        {spaardeel < 0.4 * hoofdsom, AflosvrijTeGroot(hoofdsom)},
        {!(waardeVan(*p.edtAflosvrij) > 0),
         QStringLiteral("Het aflossingsvrije deel moet groter zijn dan nul.\rIndien geen aflossingsvrij deel "
                        "gewenst is, haal dan de lening weg uit de constructie (zie voorgaand scherm).")},
        {spaardeel > client,
         QStringLiteral("Het kapitaal bij overlijden cliënt moet groter of gelijk zijn aan het spaardeel.")},
        {partner && spaardeel > partnerKapitaal,
         QStringLiteral("Het kapitaal bij overlijden partner moet groter of gelijk zijn aan het spaardeel.")},
        {client > hoofdsom,
         QStringLiteral("Het kapitaal bij overlijden cliënt moet kleiner of gelijk zijn aan de hypothecaire "
                        "hoofdsom.")},
        {partner && partnerKapitaal > hoofdsom,
         QStringLiteral("Het kapitaal bij overlijden partner moet kleiner of gelijk zijn aan de hypothecaire "
                        "hoofdsom.")},
        {fBedragBox3 > 0 && p.edtBox3Spaardeel->IsEmpty(),
         QStringLiteral("Het box3-gedeelte in het spaardeel moet gevuld zijn.")},
    };
    for (const auto &regel : regels)
        if (regel.faalt) {
            ShowErrorText(regel.melding);
            return false;
        }
    return true;
}
