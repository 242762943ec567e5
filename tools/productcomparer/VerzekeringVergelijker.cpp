#include "tools/productcomparer/VerzekeringVergelijker.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/productdb/ValWaarden.h"
#include "ui/controls/BaseForm.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/Hourglass.h"
#include "ui/view/ViewFramework.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <cmath>
#include <random>

namespace {

const ValueSetT kVergelijkerRisicoMethoden{1, 4, 6};
const ValueSetT kVergelijkerKapitaalMethoden{1, 4, 6, 8};
constexpr int kVergelijkerAnnuitair = 6;
constexpr double kVergelijkerPercentage = 7;
constexpr int kVergelijkerNeutraal = 4;

// The picture path of a "Verzekering" cell ("##" + path + "##" + name).
QString vergelijkerPlaatje(const QString &aCel)
{
    if (!aCel.startsWith(QStringLiteral("##")))
        return {};
    const qsizetype einde = aCel.indexOf(QStringLiteral("##"), 2);
    return einde < 0 ? QString() : aCel.mid(2, einde - 2);
}

// The unit label ("%") beside a row control of a built form, so that it hides
// with the control.
QWidget *vergelijkerEenheid(QWidget *aControl)
{
    auto *grid = aControl && aControl->parentWidget() ? qobject_cast<QGridLayout *>(aControl->parentWidget()->layout())
                                                      : nullptr;
    const int index = grid ? grid->indexOf(aControl) : -1;
    if (index < 0)
        return nullptr;
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    grid->getItemPosition(index, &rij, &kolom, &rijen, &kolommen);
    QLayoutItem *eenheid = grid->itemAtPosition(rij, kolom + 1);
    return eenheid ? qobject_cast<QLabel *>(eenheid->widget()) : nullptr;
}

void vergelijkerIcoon(const QString &aCel, const std::function<void(const QIcon &)> &aZet)
{
    const QString pad = vergelijkerPlaatje(aCel);
    if (!pad.isEmpty() && QFileInfo::exists(pad))
        aZet(QIcon(pad));
}

} // namespace

// --- the busy guard -----------------------------------------------------------------

// While a tab calculates: the busy cursor, the progress bar and the tab's
// "Even geduld..."; every trigger of the window but "Stop !" is disabled so
// that no second run or tab change starts from the message loop.
class VerzekeringVergelijkerT::BezigT
{
public:
    BezigT(VerzekeringVergelijkerT &aVergelijker, QLabel *aWacht) : fV(aVergelijker), fWacht(aWacht)
    {
        TfrmVergelijken &f = fV.Form();
        fV.fBezig = true;
        fKnoppen = {f.btnBerekenRisicoNet, f.BtnPrintRisico,      f.btnBerekeneKapitaal, f.btnPrintKapitaal,
                    f.btnBerekenBelegging, f.btnPrintRekening,    f.btnBerekenSpaar,     f.btnPrintSpaar,
                    f.BtnBerekenBankSpaar, f.btnPrintBankspaar,   f.btnHerladen,         f.btnOK,
                    f.btnCancel};
        for (QPushButton *knop : fKnoppen)
            knop->setEnabled(false);
        f.pgcVergelijken->tabBar()->setEnabled(false);
        f.progresBar->setValue(1);
        f.progresBar->setVisible(true);
        fWacht->setVisible(true);
    }
    ~BezigT()
    {
        TfrmVergelijken &f = fV.Form();
        fWacht->setVisible(false);
        f.progresBar->setVisible(false);
        f.pgcVergelijken->tabBar()->setEnabled(true);
        for (QPushButton *knop : fKnoppen)
            knop->setEnabled(true);
        fV.fBezig = false;
    }
    BezigT(const BezigT &) = delete;
    BezigT &operator=(const BezigT &) = delete;

private:
    VerzekeringVergelijkerT &fV;
    QLabel *fWacht;
    QList<QPushButton *> fKnoppen;
    HourglassGuardT fZandloper;
};

// --- the comparer -------------------------------------------------------------------

VerzekeringVergelijkerT::VerzekeringVergelijkerT(VergelijkerServicesT aServices, QWidget *aParent)
    : fServices(std::move(aServices))
{
    HourglassGuardT zandloper;
    if (!fServices.producten)
        fServices.producten = []() -> BlackboxControllerT & { return PolisBlackboxController(); };
    if (!fServices.maatschappijMap)
        fServices.maatschappijMap = [] {
            return EnvironmentInstellingenObjectT::getInstance().getLayoutMaatschappijFolder();
        };
    if (!fServices.nu)
        fServices.nu = [] { return Now(); };
    if (!fServices.trek) {
        auto generator = std::make_shared<std::mt19937>(
            static_cast<std::mt19937::result_type>(std::llround(fServices.nu() * 86400000.0)));
        fServices.trek = [generator](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*generator); };
    }
    if (!fServices.verwerkBerichten)
        fServices.verwerkBerichten = [] { QCoreApplication::processEvents(); };
    if (!fServices.cijfers)
        fServices.cijfers = []() -> const InstellingenObjectT & { return InstellingenObjectT::getInstance(); };
    fForm = std::make_unique<TfrmVergelijken>(aParent);
    if (!fServices.meld)
        fServices.meld = [form = fForm.get()](const QString &aTekst) {
            QMessageBox::warning(form, TfrmVergelijken::kTitel, aTekst);
        };
    fOverzichten = std::make_unique<VergelijkerOverzichtMapT>(fServices.openen);
    bouwAdapters();
    TfrmVergelijken &f = *fForm;
    f.pgcVergelijken->setCurrentIndex(0);
    f.btnStopKapitaal->setVisible(false);
    f.lblRisicoWachtff->setVisible(false);
    f.lblKapitaalWachtff->setVisible(false);
    for (QLabel *wacht : {f.lblBelegWachtFF, f.lblSpaarWachtFF, f.lblBankSpaarWachtFF})
        wacht->setVisible(false);
    try {
        f.cboSchaal->addItems(SpaarBelastingKeuzes(fServices.cijfers()));
    } catch (const ETarvoError &) {
        // Without the year's figures only "0" is offered.
        f.cboSchaal->addItem(QStringLiteral("0"));
    }
    QObject::connect(f.btnHerladen, &QPushButton::clicked, f.btnHerladen, [this] { LaadGegevens(); });
    QObject::connect(f.btnBerekenRisicoNet, &QPushButton::clicked, f.btnBerekenRisicoNet, [this] { BerekenRisico(); });
    QObject::connect(f.BtnPrintRisico, &QPushButton::clicked, f.BtnPrintRisico, [this] { PrintRisico(); });
    QObject::connect(f.btnBerekeneKapitaal, &QPushButton::clicked, f.btnBerekeneKapitaal, [this] { BerekenKapitaal(); });
    QObject::connect(f.btnStopKapitaal, &QPushButton::clicked, f.btnStopKapitaal, [this] { StopKapitaal(); });
    QObject::connect(f.btnPrintKapitaal, &QPushButton::clicked, f.btnPrintKapitaal, [this] { PrintKapitaal(); });
    QObject::connect(f.btnBerekenBelegging, &QPushButton::clicked, f.btnBerekenBelegging,
                     [this] { BerekenBeleggingsrekening(); });
    QObject::connect(f.btnPrintRekening, &QPushButton::clicked, f.btnPrintRekening, [this] { PrintRekening(); });
    QObject::connect(f.btnBerekenSpaar, &QPushButton::clicked, f.btnBerekenSpaar, [this] { BerekenSpaar(); });
    QObject::connect(f.btnPrintSpaar, &QPushButton::clicked, f.btnPrintSpaar, [this] { PrintSpaar(); });
    QObject::connect(f.BtnBerekenBankSpaar, &QPushButton::clicked, f.BtnBerekenBankSpaar, [this] { BerekenBankspaar(); });
    QObject::connect(f.btnPrintBankspaar, &QPushButton::clicked, f.btnPrintBankspaar, [this] { PrintBankspaar(); });
    for (QRadioButton *optie : {f.rbVasteRenteSpaarV, f.rbWerkelijkeRenteSpaarV})
        QObject::connect(optie, &QRadioButton::clicked, optie, [this] { SpaarRenteKeuze(); });
    for (QRadioButton *optie : {f.rbVasteRenteBankSpaar, f.rbWerkelijkeRenteBankSpaar})
        QObject::connect(optie, &QRadioButton::clicked, optie, [this] { BankspaarRenteKeuze(); });
    LaadGegevens();
}

VerzekeringVergelijkerT::~VerzekeringVergelijkerT()
{
    // The adapters go before the controls they look after.
    fPlanes.clear();
}

void VerzekeringVergelijkerT::bouwAdapters()
{
    TfrmVergelijken &f = *fForm;
    const auto plane = [&](const char *aTab) {
        auto p = std::make_unique<ViewPlaneT>(f.Tab(QString::fromLatin1(aTab)), false);
        p->OnControlChange = [this](ControlAdapterT *anAdapter) { wijzig(anAdapter); };
        fPlanes.push_back(std::move(p));
        return std::pair<ViewPlaneT *, const PageFormControlsT *>(fPlanes.back().get(),
                                                                   &f.Controls(QString::fromLatin1(aTab)));
    };
    auto [p, c] = plane("algTab");
    const auto naam = [](const char *aNaam) { return QString::fromLatin1(aNaam); };
    const auto keuze = [&]<class A>(const char *aNaam) {
        return p->AddControl(EnumerationControlAdapterDecoratorT::make<A>(c->find(naam(aNaam)), c->label(naam(aNaam)), nullptr));
    };
    const auto geheel = [&](const char *aNaam) { return p->AddInteger(c->find(naam(aNaam)), c->label(naam(aNaam))); };
    const auto bedrag = [&](const char *aNaam) { return p->AddFloat(c->find(naam(aNaam)), c->label(naam(aNaam))); };
    const auto vink = [&](const char *aNaam) { return p->AddBoolean(c->find(naam(aNaam)), c->label(naam(aNaam))); };
    const auto datum = [&](const char *aNaam) { return p->AddDate(c->find(naam(aNaam)), c->label(naam(aNaam))); };

    rdgrpGeslachtClient = keuze.operator()<SexControlAdapterT>("rdgrpGeslachtClient");
    rdgrpGeslachtPartner = keuze.operator()<SexControlAdapterT>("rdgrpGeslachtPartner");
    clndrGeboortedatumClient = datum("clndrGeboortedatumClient");
    clndrGeboortedatumPartner = datum("clndrGeboortedatumPartner");
    chkbxRokerClient = vink("chkbxRokerClient");
    chkbxRokerPartner = vink("chkbxRokerPartner");
    edtLengteClient = geheel("edtLengteClient");
    edtLengtePartner = geheel("edtLengtePartner");
    edtGewichtClient = geheel("edtGewichtClient");
    edtGewichtPartner = geheel("edtGewichtPartner");
    chkbxHeeftPartner = vink("chkbxHeeftPartner");
    cmbxVerzekerdenDefault = keuze.operator()<EigenaarControlAdapterT>("cmbxVerzekerdenDefault");
    edtUitkeringBijOverlijdenDefault = bedrag("edtUitkeringBijOverlijdenDefault");
    edtUitkeringBijLevenDefault = bedrag("edtUitkeringBijLevenDefault");
    cmbxDekkingsmethodeDefault = keuze.operator()<OverlijdensdekkingMethodeControlAdapterT>("cmbxDekkingsmethodeDefault");
    cmbxDekkingsmethodeDefault->SetAllowedValues(kVergelijkerRisicoMethoden);
    edtLooptijdDefault = geheel("edtLooptijdDefault");
    edtLooptijdPremieDefault = geheel("edtLooptijdPremieDefault");
    btnHerladen = p->AddAction(f.btnHerladen);

    std::tie(p, c) = plane("risicoTab");
    cmbVerzekerdenRisico = keuze.operator()<EigenaarControlAdapterT>("cmbVerzekerdenRisico");
    edtUitkeringBijOverlijdenRisico = bedrag("edtUitkeringBijOverlijdenRisico");
    cmbxDekkingsmethodeRisico = keuze.operator()<OverlijdensdekkingMethodeControlAdapterT>("cmbxDekkingsmethodeRisico");
    cmbxDekkingsmethodeRisico->SetAllowedValues(kVergelijkerRisicoMethoden);
    {
        QWidget *veld = c->find(QStringLiteral("edtPercentageAnnuitair"));
        edtPercentageAnnuitair =
            p->AddFloat(veld, c->label(QStringLiteral("edtPercentageAnnuitair")), vergelijkerEenheid(veld));
    }
    edtPercentageAnnuitair->SetShowDecimals(true);

    std::tie(p, c) = plane("kapitaalTab");
    cmbVerzekerdenKapitaal = keuze.operator()<EigenaarControlAdapterT>("cmbVerzekerdenKapitaal");
    cmbxDekkingsmethodeKapitaal =
        keuze.operator()<OverlijdensdekkingMethodeControlAdapterT>("cmbxDekkingsmethodeKapitaal");
    cmbxDekkingsmethodeKapitaal->SetAllowedValues(kVergelijkerKapitaalMethoden);
    edtUitkeringBijOverlijdenKapitaal = bedrag("edtUitkeringBijOverlijdenKapitaal");
    edtUitkeringBijLevenKapitaal = bedrag("edtUitkeringBijLevenKapitaal");
    cmbxProfielKeuzeKapitaal = keuze.operator()<BeleggingProfielKeuzeAdapterT>("cmbxProfielKeuzeKapitaal");

    std::tie(p, c) = plane("BeleggingTab");
    edtDoelvermogenBelRek = bedrag("edtDoelvermogenBelRek");
    cmbxProfielKeuzeBelRek = keuze.operator()<BeleggingProfielKeuzeAdapterT>("cmbxProfielKeuzeBelRek");

    const auto procent = [&](const char *aNaam) {
        QWidget *veld = c->find(naam(aNaam));
        FloatControlAdapterT *a = p->AddFloat(veld, c->label(naam(aNaam)), vergelijkerEenheid(veld));
        a->SetShowDecimals(true);
        return a;
    };
    std::tie(p, c) = plane("Spaarverzekering");
    edtUitkeringBijLevenSpaar = bedrag("edtUitkeringBijLevenSpaar");
    cmbVerzekerdenSpaar = keuze.operator()<EigenaarControlAdapterT>("cmbVerzekerdenSpaar");
    edtHypotheekRenteSpaar = procent("edtHypotheekRenteSpaar");
    edtEersteStortingSpaar = bedrag("edtEersteStortingSpaar");

    std::tie(p, c) = plane("BankspaarTab");
    edtHypotheekBedragBanksparen = bedrag("edtHypotheekBedragBanksparen");
    edtAanvangsStortingBanksparen = bedrag("edtAanvangsStortingBanksparen");
    edtHypotheekRenteBankSpaar = procent("edtHypotheekRenteBankSpaar");
}

void VerzekeringVergelijkerT::Bind(const NewDossierDataT *aDossier)
{
    fDossier = aDossier;
    LaadGegevens();
    fForm->btnHerladen->setVisible(fDossier != nullptr);
}

int VerzekeringVergelijkerT::Execute(const NewDossierDataT *aDossier)
{
    Bind(aDossier);
    fForm->raise();
    fForm->activateWindow();
    const int uitkomst = GetFormRunner().run(*fForm);
    // The overviews go with the window.
    fOverzichten = std::make_unique<VergelijkerOverzichtMapT>(fServices.openen);
    return uitkomst;
}

void VerzekeringVergelijkerT::LaadGegevens()
{
    const VergelijkerGegevensT g = VergelijkerGegevens(fDossier);
    const auto persoon = [](const VergelijkerPersoonT &aPersoon, SexControlAdapterT *aGeslacht,
                            DateTimeControlAdapterT *aDatum, BooleanControlAdapterT *aRoker,
                            IntegerControlAdapterT *aLengte, IntegerControlAdapterT *aGewicht) {
        aGeslacht->SetValue(aPersoon.geslacht);
        aDatum->SetValue(aPersoon.geboorteDatum);
        aRoker->SetValue(aPersoon.roker);
        for (auto [adapter, waarde] : {std::pair{aLengte, aPersoon.lengte}, std::pair{aGewicht, aPersoon.gewicht}}) {
            if (waarde == 0)
                adapter->Clear();
            else
                adapter->SetValue(waarde);
        }
    };
    persoon(g.client, rdgrpGeslachtClient, clndrGeboortedatumClient, chkbxRokerClient, edtLengteClient, edtGewichtClient);
    persoon(g.partner, rdgrpGeslachtPartner, clndrGeboortedatumPartner, chkbxRokerPartner, edtLengtePartner,
            edtGewichtPartner);
    chkbxHeeftPartner->SetValue(g.heeftPartner);
    const VergelijkerGegevensT standaard;
    cmbxVerzekerdenDefault->SetValue(standaard.verzekerden);
    edtUitkeringBijOverlijdenDefault->SetValue(standaard.uitkeringBijOverlijden);
    edtUitkeringBijLevenDefault->SetValue(standaard.uitkeringBijLeven);
    cmbxDekkingsmethodeDefault->SetValue(standaard.dekkingsmethode);
    edtLooptijdDefault->SetValue(standaard.looptijd);
    edtLooptijdPremieDefault->SetValue(standaard.looptijdPremie);

    cmbxDekkingsmethodeRisico->SetValue(standaard.dekkingsmethode);
    edtUitkeringBijOverlijdenRisico->SetDefaultValue(standaard.uitkeringBijOverlijden);
    edtUitkeringBijOverlijdenRisico->SetValue(standaard.uitkeringBijOverlijden);
    edtPercentageAnnuitair->SetDefaultValue(kVergelijkerPercentage);
    edtPercentageAnnuitair->SetValue(kVergelijkerPercentage);
    edtPercentageAnnuitair->SetVisible(false);

    cmbxDekkingsmethodeKapitaal->SetValue(standaard.dekkingsmethode);
    edtUitkeringBijOverlijdenKapitaal->SetDefaultValue(standaard.uitkeringBijOverlijden);
    edtUitkeringBijOverlijdenKapitaal->SetValue(standaard.uitkeringBijOverlijden);
    edtUitkeringBijLevenKapitaal->SetDefaultValue(standaard.uitkeringBijLeven);
    edtUitkeringBijLevenKapitaal->SetValue(standaard.uitkeringBijLeven);
    cmbxProfielKeuzeKapitaal->SetValue(kVergelijkerNeutraal);
    cmbxProfielKeuzeBelRek->SetValue(kVergelijkerNeutraal);
    ToonVergelijkingsrendement();
    for (FloatControlAdapterT *veld : {edtDoelvermogenBelRek, edtUitkeringBijLevenSpaar, edtHypotheekBedragBanksparen}) {
        veld->SetDefaultValue(standaard.uitkeringBijLeven);
        veld->SetValue(standaard.uitkeringBijLeven);
    }
    const SpaarRenteKeuzeT rente;
    TfrmVergelijken &f = *fForm;
    for (FloatControlAdapterT *veld : {edtHypotheekRenteSpaar, edtHypotheekRenteBankSpaar})
        veld->SetValue(rente.rente);
    for (FloatControlAdapterT *veld : {edtEersteStortingSpaar, edtAanvangsStortingBanksparen})
        veld->SetValue(0.0);
    for (QComboBox *band : {f.cbSpaarVerzEW, f.cbPercEW})
        band->setCurrentIndex(rente.band);
    for (QComboBox *periode : {f.cbSpaarVerzRVP, f.cbRVP})
        periode->setCurrentIndex(rente.periode);
    f.cboSchaal->setCurrentIndex(0);
    f.rbVasteRenteSpaarV->setChecked(true);
    f.rbVasteRenteBankSpaar->setChecked(true);
    SpaarRenteKeuze();
    BankspaarRenteKeuze();

    f.cxRisVergGrid->setRowCount(0);
    f.cxKapVerzGrid->clear();
    f.cxBelRekGrid->clear();
    f.cxSpaarVerzGrid->setRowCount(0);
    f.cxBankSpaarGrid->setRowCount(0);
    fRisicoRijen.clear();
    fKapitaalRijen.clear();
    fBeleggingRijen.clear();
    fSpaarRijen.clear();
    fBankspaarRijen.clear();
    for (QPushButton *print : {f.btnPrintRekening, f.btnPrintSpaar, f.btnPrintBankspaar})
        print->setVisible(false);
    f.lblRisicoNiveau->setText(QStringLiteral("Overzicht risicoverzekeringen"));
    f.BtnPrintRisico->setVisible(false);
    f.btnPrintKapitaal->setVisible(false);
    PartnerGewijzigd();
}

void VerzekeringVergelijkerT::PartnerGewijzigd()
{
    const bool partner = chkbxHeeftPartner->GetValue();
    const ValueSetT keuzes = [&] {
        ValueSetT set;
        for (int v : VergelijkerVerzekerdenKeuzes(partner))
            set.include(v);
        return set;
    }();
    for (EigenaarControlAdapterT *lijst :
         {cmbxVerzekerdenDefault, cmbVerzekerdenRisico, cmbVerzekerdenKapitaal, cmbVerzekerdenSpaar}) {
        lijst->SetAllowedValues(keuzes);
        lijst->SetValue(VergelijkerVerzekerdenStandaard(partner));
    }
    for (QWidget *w : fForm->Controls(QStringLiteral("algTab")).partnerColumn(QStringLiteral("grpBoxPartner")))
        w->setVisible(partner);
}

void VerzekeringVergelijkerT::wijzig(ControlAdapterT *anAdapter)
{
    if (anAdapter == chkbxHeeftPartner) {
        PartnerGewijzigd();
    } else if (anAdapter == cmbxDekkingsmethodeRisico) {
        edtPercentageAnnuitair->SetVisible(cmbxDekkingsmethodeRisico->GetValue() == kVergelijkerAnnuitair);
    } else if (anAdapter == cmbxProfielKeuzeKapitaal || anAdapter == cmbxProfielKeuzeBelRek) {
        ToonVergelijkingsrendement();
    } else if (anAdapter == edtUitkeringBijOverlijdenDefault) {
        // The tabs take a changed general benefit as their default.
        const double waarde = edtUitkeringBijOverlijdenDefault->GetValue();
        for (FloatControlAdapterT *veld : {edtUitkeringBijOverlijdenRisico, edtUitkeringBijOverlijdenKapitaal}) {
            veld->SetDefaultValue(waarde);
            veld->ResetToDefault();
        }
    } else if (anAdapter == edtUitkeringBijLevenDefault) {
        for (FloatControlAdapterT *veld : {edtUitkeringBijLevenKapitaal, edtDoelvermogenBelRek, edtUitkeringBijLevenSpaar,
                                           edtHypotheekBedragBanksparen}) {
            veld->SetDefaultValue(edtUitkeringBijLevenDefault->GetValue());
            veld->ResetToDefault();
        }
    }
}

void VerzekeringVergelijkerT::ToonVergelijkingsrendement()
{
    fForm->lblKapitaalVergRendement->setText(KapitaalRendementLabel(cmbxProfielKeuzeKapitaal->GetValue()));
    fForm->lblBelRekVergRendement->setText(KapitaalRendementLabel(cmbxProfielKeuzeBelRek->GetValue()));
}

namespace {

// The rate choices of a savings tab follow its options.
void vergelijkerRenteKeuze(QRadioButton *aWerkelijk, FloatControlAdapterT *aRente, QComboBox *aBand,
                           std::initializer_list<QComboBox *> someVerder)
{
    const bool werkelijk = aWerkelijk->isChecked();
    if (werkelijk)
        aBand->setCurrentIndex(0);
    aBand->setEnabled(werkelijk);
    for (QComboBox *lijst : someVerder)
        lijst->setEnabled(werkelijk);
    aRente->SetEnabled(!werkelijk);
    if (QWidget *eenheid = vergelijkerEenheid(aRente->GetControl()))
        eenheid->setEnabled(!werkelijk);
}

SpaarRenteKeuzeT vergelijkerRente(QRadioButton *aWerkelijk, FloatControlAdapterT *aRente, QComboBox *aBand,
                                  QComboBox *aPeriode)
{
    SpaarRenteKeuzeT r;
    r.werkelijk = aWerkelijk->isChecked();
    r.rente = aRente->GetValue();
    r.band = aBand->currentIndex();
    r.periode = aPeriode->currentIndex();
    return r;
}

} // namespace

void VerzekeringVergelijkerT::SpaarRenteKeuze()
{
    TfrmVergelijken &f = *fForm;
    vergelijkerRenteKeuze(f.rbWerkelijkeRenteSpaarV, edtHypotheekRenteSpaar, f.cbSpaarVerzEW, {f.cbSpaarVerzRVP});
}

void VerzekeringVergelijkerT::BankspaarRenteKeuze()
{
    TfrmVergelijken &f = *fForm;
    vergelijkerRenteKeuze(f.rbWerkelijkeRenteBankSpaar, edtHypotheekRenteBankSpaar, f.cbPercEW, {f.cbRVP});
}

VergelijkerGegevensT VerzekeringVergelijkerT::Gegevens() const
{
    VergelijkerGegevensT g;
    g.client = {rdgrpGeslachtClient->GetValue(), clndrGeboortedatumClient->GetValue(), chkbxRokerClient->GetValue(),
                edtLengteClient->GetValue(), edtGewichtClient->GetValue()};
    g.partner = {rdgrpGeslachtPartner->GetValue(), clndrGeboortedatumPartner->GetValue(), chkbxRokerPartner->GetValue(),
                 edtLengtePartner->GetValue(), edtGewichtPartner->GetValue()};
    for (VergelijkerPersoonT *p : {&g.client, &g.partner})
        if (p->geboorteDatum == 0)
            p->geboorteDatum = VergelijkerStandaardGeboortedatum();
    g.heeftPartner = chkbxHeeftPartner->GetValue();
    g.verzekerden = cmbxVerzekerdenDefault->GetValue();
    g.uitkeringBijOverlijden = edtUitkeringBijOverlijdenDefault->GetValue();
    g.uitkeringBijLeven = edtUitkeringBijLevenDefault->GetValue();
    g.dekkingsmethode = cmbxDekkingsmethodeDefault->GetValue();
    g.looptijd = edtLooptijdDefault->GetValue();
    g.looptijdPremie = edtLooptijdPremieDefault->GetValue();
    return g;
}

RisicoVergelijkingInvoerT VerzekeringVergelijkerT::RisicoInvoer() const
{
    RisicoVergelijkingInvoerT in;
    in.gegevens = Gegevens();
    in.verzekerden = cmbVerzekerdenRisico->GetValue();
    in.uitkering = edtUitkeringBijOverlijdenRisico->GetValue();
    in.dekkingsmethode = cmbxDekkingsmethodeRisico->GetValue();
    in.annuitairPercentage = edtPercentageAnnuitair->GetValue();
    return in;
}

KapitaalVergelijkingInvoerT VerzekeringVergelijkerT::KapitaalInvoer() const
{
    KapitaalVergelijkingInvoerT in;
    in.gegevens = Gegevens();
    in.verzekerden = cmbVerzekerdenKapitaal->GetValue();
    in.dekkingsmethode = cmbxDekkingsmethodeKapitaal->GetValue();
    in.uitkeringBijOverlijden = edtUitkeringBijOverlijdenKapitaal->GetValue();
    in.uitkeringBijLeven = edtUitkeringBijLevenKapitaal->GetValue();
    in.profiel = cmbxProfielKeuzeKapitaal->GetValue();
    return in;
}

BeleggingVergelijkingInvoerT VerzekeringVergelijkerT::BeleggingInvoer() const
{
    BeleggingVergelijkingInvoerT in;
    in.gegevens = Gegevens();
    in.doelvermogen = edtDoelvermogenBelRek->GetValue();
    in.profiel = cmbxProfielKeuzeBelRek->GetValue();
    return in;
}

SpaarVergelijkingInvoerT VerzekeringVergelijkerT::SpaarInvoer() const
{
    const TfrmVergelijken &f = *fForm;
    SpaarVergelijkingInvoerT in;
    in.gegevens = Gegevens();
    in.verzekerden = cmbVerzekerdenSpaar->GetValue();
    in.hypotheekBedrag = edtUitkeringBijLevenSpaar->GetValue();
    in.rente = vergelijkerRente(f.rbWerkelijkeRenteSpaarV, edtHypotheekRenteSpaar, f.cbSpaarVerzEW, f.cbSpaarVerzRVP);
    in.aanvangsStorting = edtEersteStortingSpaar->GetValue();
    return in;
}

BankspaarVergelijkingInvoerT VerzekeringVergelijkerT::BankspaarInvoer() const
{
    const TfrmVergelijken &f = *fForm;
    BankspaarVergelijkingInvoerT in;
    in.gegevens = Gegevens();
    in.doelkapitaal = edtHypotheekBedragBanksparen->GetValue();
    in.aanvangsStorting = edtAanvangsStortingBanksparen->GetValue();
    in.rente = vergelijkerRente(f.rbWerkelijkeRenteBankSpaar, edtHypotheekRenteBankSpaar, f.cbPercEW, f.cbRVP);
    try {
        in.belastingPercentage = SpaarBelastingPercentage(fServices.cijfers(), f.cboSchaal->currentIndex());
    } catch (const ETarvoError &) {
        in.belastingPercentage = 0;
    }
    return in;
}

TDateTime VerzekeringVergelijkerT::aanvang() const
{
    return FirstDayOfMonth(AddMonths(1, fServices.nu()));
}

VergelijkerBronT VerzekeringVergelijkerT::bron() const
{
    return VergelijkerBronT{fServices.producten(), fServices.maatschappijMap(), aanvang()};
}

void VerzekeringVergelijkerT::zetVoortgang(int aGedaan, int anAantal)
{
    fForm->progresBar->setValue(VergelijkerVoortgang(aGedaan, anAantal));
    fForm->progresBar->repaint();
}

void VerzekeringVergelijkerT::toonRisicoRij(const RisicoVergelijkingRijT &aRij)
{
    fRisicoRijen.push_back(aRij);
    QTableWidget *grid = fForm->cxRisVergGrid;
    const int r = grid->rowCount();
    grid->setRowCount(r + 1);
    const QString cellen[] = {aRij.verzekering, aRij.versie, aRij.premie, aRij.opmerking};
    for (int k = 0; k < 4; ++k) {
        auto *item = new QTableWidgetItem(VergelijkerZichtbareTekst(cellen[k]));
        if (k == 0)
            vergelijkerIcoon(cellen[k], [item](const QIcon &anIcoon) { item->setIcon(anIcoon); });
        grid->setItem(r, k, item);
    }
    grid->repaint();
    fServices.verwerkBerichten();
}

void VerzekeringVergelijkerT::toonKapitaalRij(const KapitaalVergelijkingRijT &aRij)
{
    fKapitaalRijen.push_back(aRij);
    auto *item = new QTreeWidgetItem(fForm->cxKapVerzGrid);
    for (int k = 0; k < kapAantal; ++k)
        item->setText(k, VergelijkerZichtbareTekst(aRij.cellen[k]));
    vergelijkerIcoon(aRij.cellen[kapVerzekering], [item](const QIcon &anIcoon) { item->setIcon(0, anIcoon); });
    for (const QStringList &fonds : aRij.fondsen)
        new QTreeWidgetItem(item, fonds);
    fForm->cxKapVerzGrid->repaint();
    fServices.verwerkBerichten();
}

void VerzekeringVergelijkerT::BerekenRisico()
{
    if (fBezig)
        return;
    TfrmVergelijken &f = *fForm;
    try {
        const BezigT bezig(*this, f.lblRisicoWachtff);
        f.cxRisVergGrid->setRowCount(0);
        fRisicoRijen.clear();
        f.lblRisicoNiveau->setText(QStringLiteral("Overzicht risicoverzekeringen - premies"));
        RisicoVergelijkingVolgT volg;
        volg.voortgang = [this](int aGedaan, int anAantal) { zetVoortgang(aGedaan, anAantal); };
        volg.rij = [this](const RisicoVergelijkingRijT &aRij) { toonRisicoRij(aRij); };
        VergelijkRisicoverzekeringen(RisicoInvoer(), bron(), volg);
    } catch (...) {
        // A product database that cannot be read ends the run with the
        // rows computed so far; the window is usable again.
    }
    f.BtnPrintRisico->setVisible(true);
}

void VerzekeringVergelijkerT::BerekenKapitaal()
{
    if (fBezig)
        return;
    TfrmVergelijken &f = *fForm;
    f.btnBerekeneKapitaal->setVisible(false);
    f.btnStopKapitaal->setVisible(true);
    try {
        const BezigT bezig(*this, f.lblKapitaalWachtff);
        f.cxKapVerzGrid->clear();
        fKapitaalRijen.clear();
        fStop = false;
        KapitaalVergelijkingVolgT volg;
        volg.voortgang = [this](int aGedaan, int anAantal) { zetVoortgang(aGedaan, anAantal); };
        volg.rij = [this](const KapitaalVergelijkingRijT &aRij) { toonKapitaalRij(aRij); };
        volg.stoppen = [this] { return fStop; };
        volg.trek = fServices.trek;
        volg.nu = fServices.nu;
        VergelijkKapitaalverzekeringen(KapitaalInvoer(), bron(), volg);
    } catch (...) {
        // Whatever ends the run, the buttons come back; a failing product
        // database leaves the rows computed so far.
    }
    f.btnPrintKapitaal->setVisible(true);
    f.btnBerekeneKapitaal->setVisible(true);
    f.btnStopKapitaal->setVisible(false);
}

void VerzekeringVergelijkerT::toonBeleggingRij(const BeleggingVergelijkingRijT &aRij)
{
    fBeleggingRijen.push_back(aRij);
    auto *item = new QTreeWidgetItem(fForm->cxBelRekGrid);
    for (int k = 0; k < belAantal; ++k)
        item->setText(k, VergelijkerZichtbareTekst(aRij.cellen[k]));
    vergelijkerIcoon(aRij.cellen[belRekening], [item](const QIcon &anIcoon) { item->setIcon(0, anIcoon); });
    for (const QStringList &fonds : aRij.fondsen) {
        auto *detail = new QTreeWidgetItem(item);
        for (int k = 0; k < fonds.size(); ++k) {
            // A share in the mix is marked and shown shaded.
            const bool gemarkeerd = fonds.at(k).startsWith(belegging_vergelijking::kMarkering);
            detail->setText(k, gemarkeerd ? fonds.at(k).mid(2) : fonds.at(k));
            if (gemarkeerd)
                detail->setBackground(k, QColor(0xC0, 0xC0, 0xC0));
        }
    }
    fForm->cxBelRekGrid->repaint();
    fServices.verwerkBerichten();
}

void VerzekeringVergelijkerT::toonTabelRij(QTableWidget *aGrid, const SpaarVergelijkingRijT &aRij)
{
    const int r = aGrid->rowCount();
    aGrid->setRowCount(r + 1);
    for (int k = 0; k < int(aRij.cellen.size()); ++k) {
        auto *item = new QTableWidgetItem(VergelijkerZichtbareTekst(aRij.cellen[k]));
        if (k == 0)
            vergelijkerIcoon(aRij.cellen[k], [item](const QIcon &anIcoon) { item->setIcon(anIcoon); });
        aGrid->setItem(r, k, item);
    }
    aGrid->repaint();
    fServices.verwerkBerichten();
}

void VerzekeringVergelijkerT::draai(QLabel *aWacht, QPushButton *aPrint, const std::function<void()> &aRun)
{
    if (fBezig)
        return;
    QString melding;
    try {
        const BezigT bezig(*this, aWacht);
        aRun();
    } catch (const ETarvoError &e) {
        melding = e.message();
    } catch (const std::exception &e) {
        melding = QString::fromLocal8Bit(e.what());
    }
    aPrint->setVisible(true);
    // Told after the window is usable again.
    if (!melding.isEmpty())
        fServices.meld(melding);
}

void VerzekeringVergelijkerT::BerekenBeleggingsrekening()
{
    TfrmVergelijken &f = *fForm;
    draai(f.lblBelegWachtFF, f.btnPrintRekening, [this, &f] {
        f.cxBelRekGrid->clear();
        fBeleggingRijen.clear();
        const std::shared_ptr<ValWaardenT> waarden = std::make_shared<ValWaardenT>(fServices.producten().db());
        BeleggingVergelijkingVolgT volg;
        volg.voortgang = [this](int aGedaan, int anAantal) { zetVoortgang(aGedaan, anAantal); };
        volg.rij = [this](const BeleggingVergelijkingRijT &aRij) { toonBeleggingRij(aRij); };
        volg.waarde = [waarden](int anId) { return waarden->GetWaarde(anId, 0); };
        VergelijkBeleggingsrekeningen(BeleggingInvoer(), bron(), volg);
    });
}

void VerzekeringVergelijkerT::BerekenSpaar()
{
    TfrmVergelijken &f = *fForm;
    draai(f.lblSpaarWachtFF, f.btnPrintSpaar, [this, &f] {
        f.cxSpaarVerzGrid->setRowCount(0);
        fSpaarRijen.clear();
        SpaarVergelijkingVolgT volg;
        volg.voortgang = [this](int aGedaan, int anAantal) { zetVoortgang(aGedaan, anAantal); };
        volg.rij = [this, &f](const SpaarVergelijkingRijT &aRij) {
            fSpaarRijen.push_back(aRij);
            toonTabelRij(f.cxSpaarVerzGrid, aRij);
        };
        VergelijkSpaarverzekeringen(SpaarInvoer(), bron(), volg);
    });
}

void VerzekeringVergelijkerT::BerekenBankspaar()
{
    TfrmVergelijken &f = *fForm;
    draai(f.lblBankSpaarWachtFF, f.btnPrintBankspaar, [this, &f] {
        f.cxBankSpaarGrid->setRowCount(0);
        fBankspaarRijen.clear();
        SpaarVergelijkingVolgT volg;
        volg.voortgang = [this](int aGedaan, int anAantal) { zetVoortgang(aGedaan, anAantal); };
        volg.rij = [this, &f](const SpaarVergelijkingRijT &aRij) {
            fBankspaarRijen.push_back(aRij);
            toonTabelRij(f.cxBankSpaarGrid, aRij);
        };
        VergelijkBankspaarrekeningen(BankspaarInvoer(), bron(), volg);
    });
}

namespace {

QStringList vergelijkerKoppen(QTableWidget *aGrid)
{
    QStringList koppen;
    for (int k = 0; k < aGrid->columnCount(); ++k)
        koppen << aGrid->horizontalHeaderItem(k)->text();
    return koppen;
}

} // namespace

void VerzekeringVergelijkerT::PrintRekening()
{
    VergelijkerOverzichtT o;
    o.kop = BeleggingOverzichtKop();
    o.uitgangspuntenKop = QStringLiteral("UITGANGSPUNTEN berekeningen");
    o.uitgangspunten = BeleggingUitgangspunten(BeleggingInvoer(), aanvang());
    for (int k = 0; k < belAantal; ++k)
        o.kolommen << fForm->cxBelRekGrid->headerItem()->text(k);
    const QString leeg = QStringLiteral("&nbsp");
    o.tweedeKop = {leeg, QStringLiteral("o.b.v. bruto vergelijkingrendement"), leeg,
                   QStringLiteral("o.b.v. bruto hist.rendement"), leeg, leeg};
    o.procentKolommen = {belBrutoRendement};
    for (const BeleggingVergelijkingRijT &r : fBeleggingRijen)
        o.rijen << QStringList(r.cellen.begin(), r.cellen.end());
    fOverzichten->toon(VergelijkerHtml(o));
}

void VerzekeringVergelijkerT::PrintSpaar()
{
    VergelijkerOverzichtT o;
    o.kop = SpaarOverzichtKop();
    o.uitgangspunten = SpaarUitgangspunten(SpaarInvoer(), aanvang());
    o.kolommen = vergelijkerKoppen(fForm->cxSpaarVerzGrid);
    for (const SpaarVergelijkingRijT &r : fSpaarRijen)
        o.rijen << QStringList(r.cellen.begin(), r.cellen.end());
    fOverzichten->toon(VergelijkerHtml(o));
}

void VerzekeringVergelijkerT::PrintBankspaar()
{
    VergelijkerOverzichtT o;
    o.kop = BankspaarOverzichtKop();
    o.uitgangspuntenKop = QStringLiteral("UITGANGSPUNTEN berekeningen");
    o.uitgangspunten = BankspaarUitgangspunten(BankspaarInvoer(), aanvang(), fForm->cboSchaal->currentText());
    o.kolommen = vergelijkerKoppen(fForm->cxBankSpaarGrid);
    for (const SpaarVergelijkingRijT &r : fBankspaarRijen)
        o.rijen << QStringList(r.cellen.begin(), r.cellen.end());
    fOverzichten->toon(VergelijkerHtml(o));
}

void VerzekeringVergelijkerT::PrintRisico()
{
    VergelijkerOverzichtT o;
    o.kop = RisicoOverzichtKop();
    o.uitgangspunten = RisicoUitgangspunten(RisicoInvoer(), aanvang());
    o.kolommen = {QStringLiteral("Verzekering"), QStringLiteral("Versie"), QStringLiteral("Premie"),
                  QStringLiteral("Opmerking")};
    for (const RisicoVergelijkingRijT &r : fRisicoRijen)
        o.rijen << QStringList{r.verzekering, r.versie, r.premie, r.opmerking};
    fOverzichten->toon(VergelijkerHtml(o));
}

void VerzekeringVergelijkerT::PrintKapitaal()
{
    VergelijkerOverzichtT o;
    o.kop = KapitaalOverzichtKop();
    o.uitgangspunten = KapitaalUitgangspunten(KapitaalInvoer(), aanvang());
    for (int k = 0; k < kapAantal; ++k)
        o.kolommen << fForm->cxKapVerzGrid->headerItem()->text(k);
    const QString leeg = QStringLiteral("&nbsp");
    o.tweedeKop = {leeg, leeg, QStringLiteral("o.b.v. bruto vergelijkingrendement"), leeg,
                   QStringLiteral("o.b.v. bruto hist.rendement"), leeg, leeg};
    o.procentKolommen = {kapBrutoRendement};
    for (const KapitaalVergelijkingRijT &r : fKapitaalRijen)
        o.rijen << QStringList(r.cellen.begin(), r.cellen.end());
    fOverzichten->toon(VergelijkerHtml(o));
}

void ToonPremieVergelijker(const NewDossierDataT *aDossier, QWidget *aParent)
{
    VerzekeringVergelijkerT vergelijker({}, aParent);
    vergelijker.Execute(aDossier);
}
