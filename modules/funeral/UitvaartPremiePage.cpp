#include "modules/funeral/UitvaartPremiePage.h"

#include "model/ModelUitvaart.h"
#include "ui/controls/DravelinControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The term items and their values in the premium-term enumeration.
constexpr int kTermijnen[] = {1, 2, 4};
const char *const kTermijnTeksten[] = {"Maand", "Kwartaal", "Jaar"};

TEuroControlEx *bedrag(QWidget *aOuder, const QString &aNaam)
{
    auto *edit = new TEuroControlEx(aOuder);
    edit->setObjectName(aNaam);
    edit->setShowCurrency(true);
    edit->setThousandsSeparator(true);
    edit->setDecimals(2);
    edit->setShowDecimals(true);
    edit->setShowCalculator(false);
    edit->setReadOnly(true);
    edit->setMaximumWidth(110);
    return edit;
}

QComboBox *provisie(QWidget *aOuder, const QString &aNaam, int aMaximum)
{
    auto *combo = new QComboBox(aOuder);
    combo->setObjectName(aNaam);
    for (int i = 0; i <= aMaximum; ++i)
        combo->addItem(UitvaartProvisieTekst(i));
    return combo;
}

} // namespace

// ---- form ------------------------------------------------------------------------------------

TfrmUitvaartPremie::TfrmUitvaartPremie(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmUitvaartPremie"));
    QWidget *p = referentiePanel();
    auto *stapel = qobject_cast<QVBoxLayout *>(p->layout());
    if (!stapel)
        stapel = new QVBoxLayout(p);

    auto *gbPremie = new QGroupBox(QStringLiteral("Premie"), p);
    auto *rooster = new QGridLayout(gbPremie);
    rooster->addWidget(new QLabel(QStringLiteral("Verzekerde waarde"), gbPremie), 0, 1);
    rooster->addWidget(new QLabel(QStringLiteral("Leeftijd"), gbPremie), 0, 2);
    const char *const koppen[] = {"Premie p/m t/m 65", "Premie p/m t/m 85", "Eenmalige storting"};
    for (int k = 0; k < 3; ++k)
        rooster->addWidget(new QLabel(QString::fromUtf8(koppen[k]), gbPremie), 0, 3 + 2 * k, 1, 2);
    lblKinderpolis = new QLabel(QStringLiteral("Kinderpolis maandpremie"), gbPremie);
    lblKinderpolis->setObjectName(QStringLiteral("lblKinderpolis"));
    rooster->addWidget(lblKinderpolis, 0, 9, 1, 2);
    const char *const cbNamen[] = {"cb65Premie", "cb85Premie", "cbEenmalig", "cbKinder"};
    const char *const edtNamen[] = {"edt65Premie", "edt85Premie", "edtEenmaligPremie", "edtKinderPremie"};
    for (int r = 0; r < kUitvaartPremieRijen; ++r) {
        UitvaartPremieRijWidgetsT &w = Rijen[r];
        const QString n = QString::number(r);
        w.edtNaam = new QLineEdit(gbPremie);
        w.edtNaam->setObjectName(QStringLiteral("edtNaam") + n);
        w.edtNaam->setReadOnly(true);
        w.edtVerzekerdeWaarde = bedrag(gbPremie, QStringLiteral("edtVerzekerdeWaarde") + n);
        w.edtVerzekerdeWaarde->setShowDecimals(false);
        w.edtLeeftijd = new QLineEdit(gbPremie);
        w.edtLeeftijd->setObjectName(QStringLiteral("edtLeeftijd") + n);
        w.edtLeeftijd->setReadOnly(true);
        w.edtLeeftijd->setMaximumWidth(50);
        rooster->addWidget(w.edtNaam, r + 1, 0);
        rooster->addWidget(w.edtVerzekerdeWaarde, r + 1, 1);
        rooster->addWidget(w.edtLeeftijd, r + 1, 2);
        for (int o = 0; o < 4; ++o) {
            w.cb[o] = new QCheckBox(gbPremie);
            w.cb[o]->setObjectName(QString::fromLatin1(cbNamen[o]) + n);
            w.edt[o] = bedrag(gbPremie, QString::fromLatin1(edtNamen[o]) + n);
            rooster->addWidget(w.cb[o], r + 1, 3 + 2 * o);
            rooster->addWidget(w.edt[o], r + 1, 4 + 2 * o);
        }
    }
    stapel->addWidget(gbPremie);

    auto *onder = new QHBoxLayout;
    auto *gbTotaal = new QGroupBox(QStringLiteral("Totaal premie"), p);
    auto *totaal = new QGridLayout(gbTotaal);
    edtPremiePerMaand = bedrag(gbTotaal, QStringLiteral("edtPremiePerMaand"));
    edtPremiePerKwartaal = bedrag(gbTotaal, QStringLiteral("edtPremiePerKwartaal"));
    edtPremiePerJaar = bedrag(gbTotaal, QStringLiteral("edtPremiePerJaar"));
    edtPremiePerEenmalig = bedrag(gbTotaal, QStringLiteral("edtPremiePerEenmalig"));
    const std::pair<const char *, TEuroControlEx *> totalen[] = {{"Per maand", edtPremiePerMaand},
                                                                 {"Per kwartaal", edtPremiePerKwartaal},
                                                                 {"Per jaar", edtPremiePerJaar},
                                                                 {"Eenmalig", edtPremiePerEenmalig}};
    int regel = 0;
    for (const auto &[tekst, edit] : totalen) {
        totaal->addWidget(new QLabel(QString::fromUtf8(tekst), gbTotaal), regel, 0);
        totaal->addWidget(edit, regel++, 1);
    }
    totaal->addWidget(new QLabel(QStringLiteral("Eenmalige stortingen gaan altijd per acceptgiro"), gbTotaal), regel++,
                      0, 1, 2);
    auto *gbWijze = new QGroupBox(QStringLiteral("Premie-betalingswijze"), gbTotaal);
    auto *wijze = new QGridLayout(gbWijze);
    cmbBetalingsTermijn = new QComboBox(gbWijze);
    cmbBetalingsTermijn->setObjectName(QStringLiteral("cmbBetalingsTermijn"));
    for (const char *tekst : kTermijnTeksten)
        cmbBetalingsTermijn->addItem(QString::fromUtf8(tekst));
    cmbBetalingswijze = new QComboBox(gbWijze);
    cmbBetalingswijze->setObjectName(QStringLiteral("cmbBetalingswijze"));
    cmbBetalingswijze->addItems({QStringLiteral("automatische incasso"), QStringLiteral("acceptgiro"),
                                 QStringLiteral("periodieke overboeking")});
    wijze->addWidget(new QLabel(QStringLiteral("Premietermijn:"), gbWijze), 0, 0);
    wijze->addWidget(cmbBetalingsTermijn, 0, 1);
    wijze->addWidget(new QLabel(QStringLiteral("Betalingswijze:"), gbWijze), 1, 0);
    wijze->addWidget(cmbBetalingswijze, 1, 1);
    totaal->addWidget(gbWijze, regel, 0, 1, 2);
    onder->addWidget(gbTotaal);

    auto *rechts = new QVBoxLayout;
    gbKinderPolisInfo = new QGroupBox(QStringLiteral("Kinderpolis"), p);
    gbKinderPolisInfo->setObjectName(QStringLiteral("gbKinderPolisInfo"));
    auto *kind = new QVBoxLayout(gbKinderPolisInfo);
    for (const char *tekst : {"- loopt tot het 18de levensjaar", "- dekking is gelijk aan hoogst verzekerde ouder",
                              "- bij koopsom geen kinderdekking mogelijk", "- premie 1,- euro per maand per kind"})
        kind->addWidget(new QLabel(QString::fromUtf8(tekst), gbKinderPolisInfo));
    rechts->addWidget(gbKinderPolisInfo);
    auto *gbIndexatie = new QGroupBox(QStringLiteral("Indexatie"), p);
    auto *index = new QVBoxLayout(gbIndexatie);
    cbIndexatie = new QCheckBox(QStringLiteral("3% per jaar v/d verzekerde waarde"), gbIndexatie);
    cbIndexatie->setObjectName(QStringLiteral("cbIndexatie"));
    index->addWidget(cbIndexatie);
    rechts->addWidget(gbIndexatie);
    auto *gbProvisie = new QGroupBox(QStringLiteral("Inbouwprovisie"), p);
    auto *prov = new QGridLayout(gbProvisie);
    cmbProvisiePremie = provisie(gbProvisie, QStringLiteral("cmbProvisiePremie"), 24);
    cmbProvisieEenmalig = provisie(gbProvisie, QStringLiteral("cmbProvisieEenmalig"), 5);
    prov->addWidget(new QLabel(QStringLiteral("Premiebetalend"), gbProvisie), 0, 0);
    prov->addWidget(cmbProvisiePremie, 0, 1);
    prov->addWidget(new QLabel(QStringLiteral("Eenmalig"), gbProvisie), 1, 0);
    prov->addWidget(cmbProvisieEenmalig, 1, 1);
    rechts->addWidget(gbProvisie);
    rechts->addStretch(1);
    onder->addLayout(rechts);
    onder->addStretch(1);
    stapel->addLayout(onder);
    stapel->addStretch(1);
}

// ---- view ------------------------------------------------------------------------------------

UitvaartPremieViewPlaneT::UitvaartPremieViewPlaneT() : ViewPlaneT(new TfrmUitvaartPremie, true, QStringLiteral("UV.92"))
{
    fForm = static_cast<TfrmUitvaartPremie *>(ViewPlaneT::Form());
}

// ---- page ------------------------------------------------------------------------------------

std::unique_ptr<WizardPageViewT> UitvaartPremiePageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<UitvaartPremieViewPlaneT>());
}

void UitvaartPremiePageControllerT::verbind()
{
    if (fVerbonden)
        return;
    fVerbonden = true;
    TfrmUitvaartPremie &f = Plane().Form();
    for (int r = 0; r < kUitvaartPremieRijen; ++r)
        for (int o = 0; o < 4; ++o)
            QObject::connect(f.Rijen[r].cb[o], &QCheckBox::clicked, &f, [this, r, o] { KiesOptie(r, o); });
    const auto wijzig = [this] { gewijzigd(); };
    for (QComboBox *combo : {f.cmbBetalingsTermijn, f.cmbBetalingswijze, f.cmbProvisiePremie, f.cmbProvisieEenmalig})
        QObject::connect(combo, &QComboBox::currentIndexChanged, &f, wijzig);
    QObject::connect(f.cbIndexatie, &QCheckBox::toggled, &f, wijzig);
}

void UitvaartPremiePageControllerT::SetData(UitvaartVerzekeringDataT &aPolis)
{
    bindPolis(aPolis);
    verbind();
    LaadPremie(fStand, aPolis);
    toon();
}

void UitvaartPremiePageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    toonKop();
    SetModified(false);
    // An empty or foreign term becomes "Maand".
    if (std::find(std::begin(kTermijnen), std::end(kTermijnen), fStand.termijn) == std::end(kTermijnen))
        fStand.termijn = kTermijnen[0];
    if (fStand.betalingswijze < 0 || fStand.betalingswijze > 2)
        fStand.betalingswijze = 0;
    ZetStandaardOpties(fStand);
    toon();
    SetModified(false);
}

void UitvaartPremiePageControllerT::leesKeuzes()
{
    TfrmUitvaartPremie &f = Plane().Form();
    fStand.termijn = kTermijnen[std::max(f.cmbBetalingsTermijn->currentIndex(), 0)];
    fStand.betalingswijze = std::max(f.cmbBetalingswijze->currentIndex(), 0);
    fStand.provisiePremie = std::max(f.cmbProvisiePremie->currentIndex(), 0);
    fStand.provisieEenmalig = std::max(f.cmbProvisieEenmalig->currentIndex(), 0);
    fStand.indexatie = f.cbIndexatie->isChecked();
}

void UitvaartPremiePageControllerT::toon()
{
    fBezig = true;
    TfrmUitvaartPremie &f = Plane().Form();
    bool kinderen = false;
    for (int r = 0; r < kUitvaartPremieRijen; ++r) {
        UitvaartPremieRijWidgetsT &w = f.Rijen[r];
        const UitvaartPremieRijT &rij = fStand.rijen[r];
        w.edtNaam->setText(rij.naam);
        w.edtVerzekerdeWaarde->setEditValue(rij.gevuld ? std::optional<double>(rij.waarde) : std::nullopt);
        w.edtLeeftijd->setText(rij.gevuld ? QString::number(rij.leeftijd) : QString());
        for (int o = 0; o < 4; ++o) {
            w.cb[o]->setEnabled(rij.optieAan[o]);
            w.cb[o]->setChecked(rij.optie[o]);
            w.edt[o]->setEditValue(rij.kapitaal > 0 ? std::optional<double>(rij.premie[o]) : std::nullopt);
        }
        // The child policy only shows where a child can take it.
        w.cb[kOptieKind]->setVisible(rij.optieAan[kOptieKind]);
        w.edt[kOptieKind]->setVisible(rij.optieAan[kOptieKind]);
        kinderen = kinderen || rij.optieAan[kOptieKind];
    }
    f.lblKinderpolis->setVisible(kinderen);
    f.gbKinderPolisInfo->setVisible(kinderen);
    f.edtPremiePerMaand->setEditValue(fStand.perMaand);
    f.edtPremiePerKwartaal->setEditValue(fStand.perKwartaal);
    f.edtPremiePerJaar->setEditValue(fStand.perJaar);
    f.edtPremiePerEenmalig->setEditValue(fStand.perEenmalig);
    const auto termijn = std::find(std::begin(kTermijnen), std::end(kTermijnen), fStand.termijn);
    f.cmbBetalingsTermijn->setCurrentIndex(termijn == std::end(kTermijnen) ? -1
                                                                           : int(termijn - std::begin(kTermijnen)));
    f.cmbBetalingswijze->setCurrentIndex(fStand.betalingswijze);
    f.cmbProvisiePremie->setCurrentIndex(fStand.provisiePremie);
    f.cmbProvisieEenmalig->setCurrentIndex(fStand.provisieEenmalig);
    f.cbIndexatie->setChecked(fStand.indexatie);
    fBezig = false;
}

void UitvaartPremiePageControllerT::gewijzigd()
{
    if (fBezig)
        return;
    leesKeuzes();
    HerberekenPremie(fStand);
    toon();
    SetModified(true);
}

void UitvaartPremiePageControllerT::KiesOptie(int aRij, int anOptie)
{
    if (fBezig)
        return;
    leesKeuzes();
    ::KiesOptie(fStand, aRij, anOptie);
    toon();
    SetModified(true);
}

bool UitvaartPremiePageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    if (const std::optional<QString> fout = ValideerPremie(fStand)) {
        ShowErrorText(*fout);
        Plane().Form().cmbBetalingsTermijn->setFocus();
        return false;
    }
    return true;
}

void UitvaartPremiePageControllerT::StoreData()
{
    if (!fPolis)
        return;
    BewaarPremie(fStand, *fPolis);
    SetModified(false);
}
