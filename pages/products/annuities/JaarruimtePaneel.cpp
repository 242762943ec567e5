#include "pages/products/annuities/JaarruimtePaneel.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kJaarlijst = kJaarruimtePaneelJaren + 1;
// From this age on (on 1 January of the year before) the higher cap of the
// reservation room holds.
constexpr int kLeeftijd55 = 55;

TQDWCustomNumEdit *paneelBedrag(QWidget *aOuder, const QString &aNaam)
{
    auto *veld = new TEuroControlEx(aOuder);
    veld->setObjectName(aNaam);
    return veld;
}

QLabel *paneelLabel(QWidget *aOuder, const QString &aTekst, const QString &aNaam)
{
    auto *label = new QLabel(aTekst, aOuder);
    label->setObjectName(aNaam);
    return label;
}

QPushButton *paneelKnop(QWidget *aOuder, const QString &aTekst, const QString &aNaam)
{
    auto *knop = new QPushButton(aTekst, aOuder);
    knop->setObjectName(aNaam);
    return knop;
}

double paneelWaarde(const TQDWCustomNumEdit *aVeld)
{
    return aVeld->EditValue().value_or(0.0);
}

QString paneelKaal(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

void paneelInvoer(TQDWCustomNumEdit *aVeld, bool anInvoer)
{
    aVeld->setEnabled(anInvoer);
    aVeld->setReadOnly(!anInvoer);
}

} // namespace

const QString JaarruimtePaneelT::kInkomenOverigHulp =
    QStringLiteral("Vul hier alle overige belastbare inkomens, -uitkeringen en -resultaten in.");
const QString JaarruimtePaneelT::kPensioenPremieHulp = QStringLiteral("Vul hier ook alle oudedagsreserves in.");

JaarruimtePaneelT::JaarruimtePaneelT(QWidget *aParent) : JaarruimtePaneelT(JaarruimteCalculatorT(), aParent) {}

JaarruimtePaneelT::JaarruimtePaneelT(JaarruimteCalculatorT aCalculator, QWidget *aParent)
    : QGroupBox(QStringLiteral("Hulpberekening Jaarruimte / reserveringsruimte "), aParent),
      fCalculator(std::move(aCalculator))
{
    setObjectName(QStringLiteral("grpJaarruimte"));
    toonMelding = [](const QString &aTekst) { ShowMessageEx(aTekst); };
    bouw();
    connect(cmbxJaar, &QComboBox::currentIndexChanged, this, [this] { JaarGewijzigd(); });
    connect(btnInkomenOverig, &QPushButton::clicked, this, [this] { toonMelding(kInkomenOverigHulp); });
    connect(btnPensioenPremie, &QPushButton::clicked, this, [this] { toonMelding(kPensioenPremieHulp); });
    connect(btnBerekenJaarruimte, &QPushButton::clicked, this, [this] { BerekenRuimte(); });
    connect(btnKopieerRuimte, &QPushButton::clicked, this, [this] { KopieerRuimte(); });
    for (TQDWCustomNumEdit *veld : edtJaarMin)
        connect(veld, &TQDWCustomNumEdit::OnChange, this, [this] { Samenvatting(); });
    NieuweGegevens(nullptr, 0);
}

void JaarruimtePaneelT::bouw()
{
    auto *grid = new QGridLayout;
    int rij = 0;
    const auto regel = [&](const QString &aTekst, QWidget *aVeld, QWidget *aExtra = nullptr) {
        grid->addWidget(new QLabel(aTekst, this), rij, 0);
        grid->addWidget(aVeld, rij, 1);
        if (aExtra)
            grid->addWidget(aExtra, rij, 2);
        ++rij;
    };
    cmbxJaar = new QComboBox(this);
    cmbxJaar->setObjectName(QStringLiteral("cmbxJaar"));
    regel(QStringLiteral("Berekeningsjaar"), cmbxJaar);
    edtJaarinkomen = paneelBedrag(this, QStringLiteral("edtJaarinkomen"));
    regel(QStringLiteral("Jaarinkomen totaal"), edtJaarinkomen);
    edtZelfstandig = paneelBedrag(this, QStringLiteral("edtZelfstandig"));
    regel(QStringLiteral("Zelfstandige jaarinkomen"), edtZelfstandig);
    edtInkomenOverig = paneelBedrag(this, QStringLiteral("edtInkomenOverig"));
    btnInkomenOverig = paneelKnop(this, QStringLiteral("?"), QStringLiteral("btnInkomenOverig"));
    regel(QStringLiteral("Andere mee te nemen inkomens (jaar)"), edtInkomenOverig, btnInkomenOverig);
    edtPensioenPremie = paneelBedrag(this, QStringLiteral("edtPensioenPremie"));
    btnPensioenPremie = paneelKnop(this, QStringLiteral("?"), QStringLiteral("btnPensioenPremie"));
    regel(QStringLiteral("Pensioenpremie via spaarloon / oudedagsres."), edtPensioenPremie, btnPensioenPremie);
    edtAFactor = paneelBedrag(this, QStringLiteral("edtAFactor"));
    regel(QStringLiteral("A Factor"), edtAFactor);
    btnBerekenJaarruimte = paneelKnop(this, QStringLiteral("Bereken"), QStringLiteral("btnBerekenJaarruimte"));
    btnBerekenJaarruimte->setToolTip(QStringLiteral("Bereken de ruimte"));
    grid->addWidget(btnBerekenJaarruimte, rij++, 1);
    lblJaarruimte = paneelLabel(this, QStringLiteral("Jaarruimte"), QStringLiteral("lblJaarruimte"));
    lblJaarruimteBedrag = paneelLabel(this, QString(), QStringLiteral("lblJaarruimteBedrag"));
    btnKopieerRuimte = paneelKnop(this, QStringLiteral("Vul onder in"), QStringLiteral("btnKopieerRuimte"));
    grid->addWidget(lblJaarruimte, rij, 0);
    grid->addWidget(lblJaarruimteBedrag, rij, 1);
    grid->addWidget(btnKopieerRuimte, rij, 2);

    grpReserveringsruimte = new QGroupBox(QStringLiteral("Hulpberekening Reserveringsruimte bepaling "), this);
    grpReserveringsruimte->setObjectName(QStringLiteral("grpReserveringsruimte"));
    auto *reservering = new QGridLayout(grpReserveringsruimte);
    for (int k = 1; k <= kJaarruimtePaneelJaren; ++k) {
        lblJaarMin[size_t(k - 1)] =
            paneelLabel(grpReserveringsruimte, QString(), QStringLiteral("lblJaarMin%1").arg(k));
        edtJaarMin[size_t(k - 1)] = paneelBedrag(grpReserveringsruimte, QStringLiteral("edtJaarMin%1").arg(k));
        reservering->addWidget(lblJaarMin[size_t(k - 1)], k - 1, 0);
        reservering->addWidget(edtJaarMin[size_t(k - 1)], k - 1, 1);
    }
    const auto bedragRegel = [&](int aRij, const QString &aTekst, const QString &aNaam, const QString &aBedragNaam) {
        reservering->addWidget(paneelLabel(grpReserveringsruimte, aTekst, aNaam), aRij, 0);
        QLabel *label = paneelLabel(grpReserveringsruimte, QString(), aBedragNaam);
        reservering->addWidget(label, aRij, 1, 1, 2);
        return label;
    };
    lblJaarRuimteNuBedrag = bedragRegel(kJaarruimtePaneelJaren, QStringLiteral("Jaarruimte dit jaar"),
                                        QStringLiteral("lblJaarRuimteNu"), QStringLiteral("lblJaarRuimteNuBedrag"));
    lblMaxResRuimteNubedrag =
        bedragRegel(kJaarruimtePaneelJaren + 1, QStringLiteral("Max. reserveringsruimte dit jaar"),
                    QStringLiteral("lblMaxResRuimteNu"), QStringLiteral("lblMaxResRuimteNubedrag"));
    lblMaxAftrekbaarPremiesBedrag =
        bedragRegel(kJaarruimtePaneelJaren + 2, QStringLiteral("Aftrekbare lijfrentepremies dit jaar"),
                    QStringLiteral("lblMaxAftrekbaarPremies"), QStringLiteral("lblMaxAftrekbaarPremiesBedrag"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(grpReserveringsruimte);
}

QString JaarruimtePaneelT::prompt() const
{
    return QStringLiteral("Bereken jaarruimte ") + QString::number(CurrentYear());
}

int JaarruimtePaneelT::jaarIndex() const
{
    return std::max(0, cmbxJaar->currentIndex());
}

void JaarruimtePaneelT::vergeetBedragen()
{
    fGetoondeRuimte = -1;
    fJaarruimteDitJaar = -1;
    fMaxReserveringDitJaar = -1;
    fBenutteReservering = -1;
}

void JaarruimtePaneelT::toonPrompt()
{
    for (QLabel *label : {lblJaarRuimteNuBedrag, lblMaxResRuimteNubedrag, lblMaxAftrekbaarPremiesBedrag})
        label->setText(prompt());
}

void JaarruimtePaneelT::NieuweGegevens(const HuidigeSituatieDataT *aSituatie, int aVerzekerde)
{
    fSituatie = aSituatie;
    fVerzekerde = aVerzekerde;
    vergeetBedragen();
    const int jaar = CurrentYear();
    {
        const QSignalBlocker stil(cmbxJaar);
        cmbxJaar->clear();
        for (int k = 0; k < kJaarlijst; ++k)
            cmbxJaar->addItem(QString::number(jaar - k), jaar - k);
        cmbxJaar->setCurrentIndex(0);
    }
    for (int k = 1; k <= kJaarruimtePaneelJaren; ++k) {
        lblJaarMin[size_t(k - 1)]->setText(QStringLiteral("Reserveringsruimte in ") + QString::number(jaar - k));
        const QSignalBlocker stil(edtJaarMin[size_t(k - 1)]);
        edtJaarMin[size_t(k - 1)]->setEditValue(std::nullopt);
    }
    toonPrompt();
    laadJaar();
}

void JaarruimtePaneelT::KiesVerzekerde(int aVerzekerde)
{
    fVerzekerde = aVerzekerde;
    // The amounts computed belong to the other person.
    vergeetBedragen();
    laadJaar();
    toonPrompt();
}

void JaarruimtePaneelT::JaarGewijzigd()
{
    laadJaar();
}

void JaarruimtePaneelT::laadJaar()
{
    lblJaarruimteBedrag->clear();
    btnKopieerRuimte->setVisible(false);
    const bool ditJaar = jaarIndex() == 0;
    if (ditJaar) {
        lblJaarruimte->setText(QStringLiteral("Jaarruimte"));
        double inkomen = 0;
        if (fSituatie)
            inkomen = fVerzekerde == 0 ? fSituatie->InkomenGegevens.getBrutoJaarinkomenClient()
                                       : fSituatie->InkomenGegevens.getBrutoJaarinkomenPartner();
        edtJaarinkomen->setEditValue(inkomen);
    } else {
        lblJaarruimte->setText(QStringLiteral("Reserveringsruimte"));
    }
    // This year's income is the dossier's; an earlier year's the adviser
    // types.
    paneelInvoer(edtJaarinkomen, !ditJaar);
    paneelInvoer(edtZelfstandig, !ditJaar);
    paneelInvoer(edtAFactor, true);
}

void JaarruimtePaneelT::BerekenRuimte()
{
    bool is55Plus = false;
    if (fSituatie) {
        const AnalyseAlgemeenFieldT &algemeen = fSituatie->AlgemeneGegevens;
        const TDateTime geboren = fVerzekerde == 0 ? algemeen.getClientGegevens().GeboorteDatum.getValue()
                                                   : algemeen.getPartnerGegevens().GeboorteDatum.getValue();
        // Without a date of birth the lower cap holds.
        is55Plus = geboren > 0 && WholeYearsBetween(Today(), geboren) >= kLeeftijd55;
    }
    const double inkomen = paneelWaarde(edtJaarinkomen) + paneelWaarde(edtZelfstandig) + paneelWaarde(edtInkomenOverig);
    const double overige = paneelWaarde(edtPensioenPremie);
    const int k = jaarIndex();
    // The figures of the calendar years the list shows, not of positions.
    const int ditJaar = cmbxJaar->itemData(0).toInt();
    const int jaar = cmbxJaar->itemData(k).toInt();
    QString melding;
    if (k == 0) {
        fJaarruimteDitJaar = std::max(
            0.0, fCalculator.berekenJaarruimte(ditJaar, melding, paneelWaarde(edtAFactor), inkomen, overige));
        fMaxReserveringDitJaar = std::max(
            0.0, fCalculator.berekenReserveringsruimte(ditJaar, ditJaar, melding, inkomen, overige, is55Plus, 0));
        fGetoondeRuimte = fJaarruimteDitJaar;
    } else {
        // For an earlier year the factor-A field holds the room already used.
        fGetoondeRuimte = std::max(0.0, fCalculator.berekenReserveringsruimte(jaar, ditJaar, melding, inkomen, overige,
                                                                              is55Plus, paneelWaarde(edtAFactor)));
    }
    lblJaarruimteBedrag->setText(paneelKaal(fGetoondeRuimte));
    if (k == 0)
        lblJaarRuimteNuBedrag->setText(paneelKaal(fJaarruimteDitJaar));
    btnKopieerRuimte->setVisible(k != 0);
    if (!(fJaarruimteDitJaar > 0))
        toonPrompt();
    Samenvatting();
}

void JaarruimtePaneelT::KopieerRuimte()
{
    const int k = jaarIndex();
    if (k < 1 || k > kJaarruimtePaneelJaren)
        return;
    edtJaarMin[size_t(k - 1)]->setEditValue(fGetoondeRuimte);
    Samenvatting();
}

void JaarruimtePaneelT::Samenvatting()
{
    double som = 0;
    for (const TQDWCustomNumEdit *veld : edtJaarMin)
        som += paneelWaarde(veld);
    fBenutteReservering = std::min(som, fMaxReserveringDitJaar);
    lblMaxResRuimteNubedrag->setText(fBenutteReservering < 0 ? prompt() : paneelKaal(fBenutteReservering));
    const double totaal = fBenutteReservering + fJaarruimteDitJaar;
    if (totaal >= 0) {
        const double heel = std::trunc(totaal);
        lblMaxAftrekbaarPremiesBedrag->setText(paneelKaal(heel) + QStringLiteral("  (") +
                                               paneelKaal(std::trunc(heel / 12)) + QStringLiteral(" per maand)"));
    } else {
        lblMaxAftrekbaarPremiesBedrag->setText(prompt());
    }
}
