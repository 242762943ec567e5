#include "modules/funeral/UitvaartPremieBerekenPage.h"

#include "core/catalogue/UitvaartEnums.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/UitvaartDekkingRegels.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TEuroControlEx *pbBedrag(QWidget *aOuder, const QString &aNaam, bool aCenten)
{
    auto *edit = new TEuroControlEx(aOuder);
    edit->setObjectName(aNaam);
    edit->setShowCurrency(true);
    edit->setThousandsSeparator(true);
    edit->setDecimals(2);
    edit->setShowDecimals(aCenten);
    edit->setShowCalculator(false);
    edit->setReadOnly(true);
    edit->setMaximumWidth(120);
    return edit;
}

QCheckBox *pbVink(QWidget *aOuder, const QString &aNaam, const QString &aTekst = QString())
{
    auto *box = new QCheckBox(aTekst, aOuder);
    box->setObjectName(aNaam);
    return box;
}

QComboBox *pbKeuze(QWidget *aOuder, const QString &aNaam)
{
    auto *combo = new QComboBox(aOuder);
    combo->setObjectName(aNaam);
    return combo;
}

// A link of the Onderlinge group; its address is configuration.
QLabel *pbLink(QWidget *aOuder, const QString &aNaam, const QString &aTekst, const QString &aSleutel)
{
    auto *label = new QLabel(aOuder);
    label->setObjectName(aNaam);
    label->setWordWrap(true);
    const QString adres = UitvaartOnderlingeAdres(aSleutel);
    label->setText(adres.isEmpty() ? aTekst.toHtmlEscaped()
                                   : QStringLiteral("<a href=\"%1\">%2</a>").arg(adres.toHtmlEscaped(), aTekst.toHtmlEscaped()));
    label->setOpenExternalLinks(true);
    return label;
}

// Fills a choice with the offered values of an enumeration (item data the
// value) and selects the chosen one, or none.
template <typename EnumT>
void pbVulKeuze(QComboBox *aCombo, const UitvaartLijstKeuzeT &aKeuze)
{
    const auto &e = EnumT::getInstance();
    aCombo->clear();
    for (int waarde : aKeuze.aanbod)
        aCombo->addItem(e.displayNameForValue(waarde), waarde);
    aCombo->setCurrentIndex(aKeuze.waarde ? aCombo->findData(*aKeuze.waarde) : -1);
    aCombo->setEnabled(aKeuze.aan);
}

std::optional<int> pbGekozen(const QComboBox *aCombo)
{
    if (aCombo->currentIndex() < 0)
        return std::nullopt;
    return aCombo->currentData().toInt();
}

} // namespace

// ---- form ------------------------------------------------------------------------------------

TfrmUitvaartPremieMetBerekenKnop::TfrmUitvaartPremieMetBerekenKnop(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmUitvaartPremieMetBerekenKnop"));
    QWidget *p = referentiePanel();
    auto *stapel = qobject_cast<QVBoxLayout *>(p->layout());
    if (!stapel)
        stapel = new QVBoxLayout(p);

    auto *gbPremie = new QGroupBox(QStringLiteral("Premie"), p);
    auto *rooster = new QGridLayout(gbPremie);
    rooster->addWidget(new QLabel(QStringLiteral("Verzekerde waarde"), gbPremie), 0, 1);
    rooster->addWidget(new QLabel(QStringLiteral("Leeftijd"), gbPremie), 0, 2);
    Label5 = new QLabel(QStringLiteral("Geslacht"), gbPremie);
    Label5->setObjectName(QStringLiteral("Label5"));
    rooster->addWidget(Label5, 0, 3);
    rooster->addWidget(new QLabel(QStringLiteral("Premie / koopsom"), gbPremie), 0, 4);
    lblKinderpolis = new QLabel(QStringLiteral("Kinder polis"), gbPremie);
    lblKinderpolis->setObjectName(QStringLiteral("lblKinderpolis"));
    rooster->addWidget(lblKinderpolis, 0, 5);
    lblPremieLooptijd = new QLabel(QStringLiteral("Betalingslooptijd"), gbPremie);
    lblPremieLooptijd->setObjectName(QStringLiteral("lblPremieLooptijd"));
    rooster->addWidget(lblPremieLooptijd, 0, 6);
    lblDiensten = new QLabel(QStringLiteral("Natura dekking"), gbPremie);
    lblDiensten->setObjectName(QStringLiteral("lblDiensten"));
    rooster->addWidget(lblDiensten, 0, 7);
    const auto &geslachten = uitvaart::GeslachtEnumerationT::getInstance();
    for (int r = 0; r < kUitvaartBerekenRijen; ++r) {
        UitvaartBerekenRijWidgetsT &w = Rijen[r];
        const QString n = QString::number(r);
        w.edtNaam = new QLineEdit(gbPremie);
        w.edtNaam->setObjectName(QStringLiteral("edtNaam") + n);
        w.edtNaam->setReadOnly(true);
        w.edtNaam->setMinimumWidth(200);
        w.edtNaam->setMaximumWidth(320);
        w.edtVerzekerdeWaarde = pbBedrag(gbPremie, QStringLiteral("edtVerzekerdeWaarde") + n, false);
        w.edtLeeftijd = new QLineEdit(gbPremie);
        w.edtLeeftijd->setObjectName(QStringLiteral("edtLeeftijd") + n);
        w.edtLeeftijd->setReadOnly(true);
        w.edtLeeftijd->setMaximumWidth(50);
        w.cmbxGeslacht = pbKeuze(gbPremie, QStringLiteral("cmbxGeslacht") + n);
        for (int i = 0; i < geslachten.count(); ++i)
            w.cmbxGeslacht->addItem(geslachten.displayNameForIndex(i), geslachten.valueForIndex(i));
        // Read-only: the sex comes from the cover page.
        w.cmbxGeslacht->setEnabled(false);
        w.edtPremie = pbBedrag(gbPremie, QStringLiteral("edtPremie") + n, true);
        w.cbKinder = pbVink(gbPremie, QStringLiteral("cbKinder") + n);
        w.cmbxPremieLooptijd = pbKeuze(gbPremie, QStringLiteral("cmbxPremieLooptijd") + n);
        w.cmbxPremieLooptijd->setMinimumWidth(130);
        w.cbDiensten = pbVink(gbPremie, QStringLiteral("cbDiensten") + n);
        const QList<QWidget *> rij = {w.edtNaam, w.edtVerzekerdeWaarde, w.edtLeeftijd, w.cmbxGeslacht,
                                      w.edtPremie, w.cbKinder, w.cmbxPremieLooptijd, w.cbDiensten};
        for (int k = 0; k < rij.size(); ++k)
            rooster->addWidget(rij[k], r + 1, k);
    }
    // The rows keep their width; the room left goes to the right.
    rooster->setColumnStretch(8, 1);
    stapel->addWidget(gbPremie);

    auto *onder = new QHBoxLayout;
    auto *gbBetaling = new QGroupBox(QStringLiteral("Betaling"), p);
    auto *betaling = new QGridLayout(gbBetaling);
    cmbBetalingsTermijn = pbKeuze(gbBetaling, QStringLiteral("cmbBetalingsTermijn"));
    edtPremie = pbBedrag(gbBetaling, QStringLiteral("edtPremie"), true);
    lblBetalingslooptijd = new QLabel(QStringLiteral("Betalingslooptijd:"), gbBetaling);
    lblBetalingslooptijd->setObjectName(QStringLiteral("lblBetalingslooptijd"));
    cmbxPremieLooptijd = pbKeuze(gbBetaling, QStringLiteral("cmbxPremieLooptijd"));
    btnBereken = new QPushButton(QStringLiteral("Bereken"), gbBetaling);
    btnBereken->setObjectName(QStringLiteral("btnBereken"));
    betaling->addWidget(new QLabel(QStringLiteral("Betalingstermijn:"), gbBetaling), 0, 0);
    betaling->addWidget(cmbBetalingsTermijn, 0, 1);
    betaling->addWidget(new QLabel(QStringLiteral("Totaal"), gbBetaling), 1, 0);
    betaling->addWidget(edtPremie, 1, 1);
    betaling->addWidget(lblBetalingslooptijd, 2, 0);
    betaling->addWidget(cmbxPremieLooptijd, 2, 1);
    betaling->addWidget(btnBereken, 3, 1);
    onder->addWidget(gbBetaling);

    auto *rechts = new QVBoxLayout;
    gbKinderPolisInfo = new QGroupBox(QStringLiteral("Kinderpolis"), p);
    gbKinderPolisInfo->setObjectName(QStringLiteral("gbKinderPolisInfo"));
    auto *kind = new QVBoxLayout(gbKinderPolisInfo);
    for (const char *tekst : {"- gratis meeverzekerd", "- loopt tot het 18de levensjaar",
                              "- dekking is gelijk aan hoogst verzekerde ouder"})
        kind->addWidget(new QLabel(QString::fromUtf8(tekst), gbKinderPolisInfo));
    rechts->addWidget(gbKinderPolisInfo);
    const auto paneel = [&](const QString &aNaam, const QString &aTitel, QCheckBox *&aBox, const QString &aBoxNaam,
                            const QString &aTekst) {
        auto *groep = new QGroupBox(aTitel, p);
        groep->setObjectName(aNaam);
        auto *l = new QVBoxLayout(groep);
        aBox = pbVink(groep, aBoxNaam, aTekst);
        l->addWidget(aBox);
        rechts->addWidget(groep);
        return groep;
    };
    pnlIndexatie = paneel(QStringLiteral("pnlIndexatie"), QStringLiteral("Indexatie"), cbIndexatie,
                          QStringLiteral("cbIndexatie"), QStringLiteral("Indexatie van het verzekerd bedrag"));
    // The form keeps PVA hidden; the page still loads, stores and passes it.
    pnlPVA = paneel(QStringLiteral("pnlPVA"), QStringLiteral("PVA"), cbPVA, QStringLiteral("cbPVA"),
                    QStringLiteral("PVA meeverzekeren"));
    pnlPVA->hide();
    pnlVerzorgingsclausule = paneel(QStringLiteral("pnlVerzorgingsclausule"), QString(), cbVerzorgingsclausule,
                                    QStringLiteral("cbVerzorgingsclausule"), QStringLiteral("Verzorgingsclausule"));
    gbXtraInfo = new QGroupBox(p);
    gbXtraInfo->setObjectName(QStringLiteral("gbXtraInfo"));
    auto *xtra = new QVBoxLayout(gbXtraInfo);
    auto *vraag = new QLabel(QStringLiteral("Wilt u meer weten over de winstdelende begrafenisverzekering van de "
                                            "Onderlinge 's-Gravenhage?"),
                             gbXtraInfo);
    vraag->setWordWrap(true);
    xtra->addWidget(vraag);
    lblXtraInfo = pbLink(gbXtraInfo, QStringLiteral("lblXtraInfo"),
                       QStringLiteral("Ga naar OGG Connect, de online offerte- en aanvraagsoftware van de Onderlinge "
                                      "''s-Gravenhage voor assurantieadviseurs."),
                       QStringLiteral("offerte"));
    xtra->addWidget(lblXtraInfo);
    xtra->addWidget(new QLabel(QStringLiteral("Downloads:"), gbXtraInfo));
    lblDL1 = pbLink(gbXtraInfo, QStringLiteral("lblDL1"), QStringLiteral("Flyer Samen Zeker met handige premietabel"),
                  QStringLiteral("flyer"));
    lblDL2 = pbLink(gbXtraInfo, QStringLiteral("lblDL2"), QStringLiteral("Brochure Begrafenisverzekering"),
                  QStringLiteral("brochure"));
    lblDL3 = pbLink(gbXtraInfo, QStringLiteral("lblDL3"), QStringLiteral("Productkaart Begrafenisverzekering"),
                  QStringLiteral("productkaart"));
    for (QLabel *l : {lblDL1, lblDL2, lblDL3})
        xtra->addWidget(l);
    gbXtraInfo->hide();
    rechts->addWidget(gbXtraInfo);
    rechts->addStretch(1);
    onder->addLayout(rechts);
    onder->addStretch(1);
    stapel->addLayout(onder);
    stapel->addStretch(1);
}

// ---- view ------------------------------------------------------------------------------------

UitvaartPremieMetBerekenKnopViewPlaneT::UitvaartPremieMetBerekenKnopViewPlaneT()
    : ViewPlaneT(new TfrmUitvaartPremieMetBerekenKnop, true, QStringLiteral("UV.93"))
{
    fForm = static_cast<TfrmUitvaartPremieMetBerekenKnop *>(ViewPlaneT::Form());
}

// ---- page ------------------------------------------------------------------------------------

UitvaartPremieMetBerekenKnopPageControllerT::UitvaartPremieMetBerekenKnopPageControllerT()
    : fAanroep(UitvaartModuleAanroepT::standaard())
{
}

std::unique_ptr<WizardPageViewT> UitvaartPremieMetBerekenKnopPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<UitvaartPremieMetBerekenKnopViewPlaneT>());
}

void UitvaartPremieMetBerekenKnopPageControllerT::verbind()
{
    if (fVerbonden)
        return;
    fVerbonden = true;
    TfrmUitvaartPremieMetBerekenKnop &f = Plane().Form();
    QObject::connect(f.btnBereken, &QPushButton::clicked, &f, [this] { BerekenPremie(); });
    QObject::connect(f.cmbBetalingsTermijn, &QComboBox::currentIndexChanged, &f, [this] { termijnGekozen(); });
    const auto wijzig = [this] { keuzeGewijzigd(); };
    QObject::connect(f.cmbxPremieLooptijd, &QComboBox::currentIndexChanged, &f, wijzig);
    for (QCheckBox *box : {f.cbIndexatie, f.cbPVA, f.cbVerzorgingsclausule})
        QObject::connect(box, &QCheckBox::toggled, &f, wijzig);
    for (UitvaartBerekenRijWidgetsT &w : f.Rijen) {
        QObject::connect(w.cmbxPremieLooptijd, &QComboBox::currentIndexChanged, &f, wijzig);
        QObject::connect(w.cbKinder, &QCheckBox::toggled, &f, wijzig);
        QObject::connect(w.cbDiensten, &QCheckBox::toggled, &f, wijzig);
    }
}

void UitvaartPremieMetBerekenKnopPageControllerT::SetData(UitvaartVerzekeringDataT &aPolis)
{
    bindPolis(aPolis);
    verbind();
    const std::optional<QString> melding = LaadPremieBereken(fStand, aPolis);
    toon();
    if (melding)
        ShowMessageEx(*melding);
}

void UitvaartPremieMetBerekenKnopPageControllerT::laadUitvaart(const UitvaartKindDataT &aData)
{
    if (aData.polis)
        SetData(*aData.polis);
}

void UitvaartPremieMetBerekenKnopPageControllerT::bewaarUitvaart(const UitvaartKindDataT &aData)
{
    Q_UNUSED(aData);
    StoreData();
}

void UitvaartPremieMetBerekenKnopPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    toonKop();
    SetModified(false);
    ActiveerPremieBereken(fStand);
    toon();
}

void UitvaartPremieMetBerekenKnopPageControllerT::toon()
{
    fBezig = true;
    TfrmUitvaartPremieMetBerekenKnop &f = Plane().Form();
    bool kinderen = false;
    bool diensten = false;
    for (int r = 0; r < kUitvaartBerekenRijen; ++r) {
        UitvaartBerekenRijWidgetsT &w = f.Rijen[r];
        const UitvaartBerekenRijT &rij = fStand.rijen[r];
        w.edtNaam->setText(rij.naam);
        w.edtVerzekerdeWaarde->setEditValue(rij.gevuld ? std::optional<double>(rij.waarde) : std::nullopt);
        w.edtLeeftijd->setText(rij.gevuld ? QString::number(rij.leeftijd) : QString());
        w.cmbxGeslacht->setCurrentIndex(rij.gevuld ? w.cmbxGeslacht->findData(rij.geslacht) : -1);
        w.edtPremie->setEditValue(rij.gevuld ? std::optional<double>(rij.premie) : std::nullopt);
        w.cbKinder->setEnabled(rij.kindAan);
        w.cbKinder->setChecked(rij.kind);
        w.cbKinder->setVisible(rij.kindAan);
        pbVulKeuze<UitvaartPremieduurEnumerationT>(w.cmbxPremieLooptijd, rij.duur);
        w.cmbxPremieLooptijd->setVisible(fStand.rijDuurZichtbaar);
        w.cbDiensten->setEnabled(rij.dienstenAan);
        w.cbDiensten->setChecked(rij.diensten);
        w.cbDiensten->setVisible(rij.dienstenAan);
        kinderen = kinderen || rij.kindAan;
        diensten = diensten || rij.dienstenAan;
    }
    f.lblKinderpolis->setVisible(kinderen);
    f.lblPremieLooptijd->setVisible(fStand.rijDuurZichtbaar);
    f.lblDiensten->setVisible(fStand.dienstenZichtbaar);
    f.gbKinderPolisInfo->setVisible(fStand.kinderInfo);
    pbVulKeuze<UitvaartPremieTermijnEnumerationT>(f.cmbBetalingsTermijn, fStand.termijn);
    f.cmbBetalingsTermijn->setEnabled(true);
    pbVulKeuze<UitvaartPremieduurEnumerationT>(f.cmbxPremieLooptijd, fStand.totaalDuur);
    f.cmbxPremieLooptijd->setVisible(fStand.totaalDuur.zichtbaar);
    f.lblBetalingslooptijd->setVisible(fStand.totaalDuur.zichtbaar);
    f.edtPremie->setEditValue(fStand.totaal);
    f.cbIndexatie->setChecked(fStand.indexatie);
    f.pnlIndexatie->setVisible(false);
    f.cbPVA->setChecked(fStand.pva);
    f.cbPVA->setEnabled(fStand.pvaAan);
    f.cbVerzorgingsclausule->setChecked(fStand.verzorgingsclausule);
    f.pnlVerzorgingsclausule->setVisible(false);
    f.gbXtraInfo->setVisible(fStand.xtraInfo);
    fBezig = false;
}

void UitvaartPremieMetBerekenKnopPageControllerT::termijnGekozen()
{
    if (fBezig)
        return;
    const std::optional<QString> melding = WijzigTermijn(fStand, pbGekozen(Plane().Form().cmbBetalingsTermijn));
    toon();
    SetModified(true);
    if (melding)
        ShowMessageEx(*melding);
}

void UitvaartPremieMetBerekenKnopPageControllerT::keuzeGewijzigd()
{
    if (fBezig)
        return;
    TfrmUitvaartPremieMetBerekenKnop &f = Plane().Form();
    // Indexation, a child box or a row duration asks for a new calculation;
    // the total duration, services and the two clauses do not.
    bool markeer = f.cbIndexatie->isChecked() != fStand.indexatie;
    for (int r = 0; r < kUitvaartBerekenRijen; ++r) {
        UitvaartBerekenRijT &rij = fStand.rijen[r];
        const UitvaartBerekenRijWidgetsT &w = f.Rijen[r];
        const std::optional<int> duur = pbGekozen(w.cmbxPremieLooptijd);
        markeer = markeer || w.cbKinder->isChecked() != rij.kind || duur != rij.duur.waarde;
        rij.kind = w.cbKinder->isChecked();
        rij.duur.waarde = duur;
        rij.diensten = w.cbDiensten->isChecked();
    }
    fStand.indexatie = f.cbIndexatie->isChecked();
    fStand.pva = f.cbPVA->isChecked();
    fStand.verzorgingsclausule = f.cbVerzorgingsclausule->isChecked();
    fStand.totaalDuur.waarde = pbGekozen(f.cmbxPremieLooptijd);
    if (markeer)
        MarkeerHerberekenen(fStand);
    SetModified(true);
}

void UitvaartPremieMetBerekenKnopPageControllerT::BerekenPremie()
{
    if (!fPolis)
        return;
    std::optional<QString> fout;
    const auto bereken = [&] { fout = BerekenPremieBereken(fStand, *fPolis, fAanroep); };
    BeginWait();
    // A premium service over the network is asked off the window's thread,
    // one calculation at a time (a click meanwhile calculates nothing); the
    // insurers' own libraries and the product data stay on this thread.
    const bool berekend = !PremieViaWebdienst(fStand) || fVerzending.verstuur(nullptr, kBerekenTitel, bereken);
    if (!PremieViaWebdienst(fStand))
        bereken();
    EndWait();
    if (!berekend)
        return;
    toon();
    if (fout)
        ShowErrorText(*fout);
}

bool UitvaartPremieMetBerekenKnopPageControllerT::Validate()
{
    const bool framework = WizardPageControllerT::Validate();
    if (const std::optional<QString> fout = ValideerPremieBereken(fStand)) {
        ShowErrorText(*fout);
        return false;
    }
    return framework;
}

void UitvaartPremieMetBerekenKnopPageControllerT::StoreData()
{
    if (!fPolis)
        return;
    BewaarPremieBereken(fStand, *fPolis);
    SetModified(false);
}

void RegistreerUitvaartPremieBereken()
{
    UitvaartPaginaMakersT::registreer(UitvaartSlotT::PremieBereken,
                                      [] { return std::make_unique<UitvaartPremieMetBerekenKnopPageControllerT>(); });
}
