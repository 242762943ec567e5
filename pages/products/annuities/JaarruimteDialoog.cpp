#include "pages/products/annuities/JaarruimteDialoog.h"

#include "core/base/Clock.h"
#include "pages/products/annuities/JaarruimteCalculator.h"
#include "ui/controls/DravelinControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kAantalJaren = 13;

TQDWCustomNumEdit *dialoogBedragVeld(QWidget *aOuder, const QString &aNaam)
{
    auto *veld = new TEuroControlEx(aOuder);
    veld->setObjectName(aNaam);
    return veld;
}

double dialoogWaarde(const TQDWCustomNumEdit *aVeld)
{
    return aVeld->EditValue().value_or(0.0);
}

} // namespace

const QString TFormJaarRuimte::kAFactor = QStringLiteral("A Factor");
const QString TFormJaarRuimte::kBenutteJaarruimte = QStringLiteral("Benutte jaarruimte");

TFormJaarRuimte::TFormJaarRuimte(const JaarruimteCalculatorT &aCalculator, QWidget *aParent)
    : QDialog(aParent), fCalculator(aCalculator)
{
    setObjectName(QStringLiteral("FormJaarRuimte"));
    setWindowTitle(QStringLiteral("Jaarruimte"));
    bouwForm();
    const int jaar = CurrentYear();
    for (int k = 0; k < kAantalJaren; ++k)
        cmbxJaar->addItem(QString::number(jaar - k), jaar - k);
    cmbxJaar->setCurrentIndex(0);
    zetAFactorOpmaak(true);
    lbl55->setVisible(false);
    chkbx55->setVisible(false);

    // Nothing is computed before the first change.
    connect(cmbxJaar, &QComboBox::currentIndexChanged, this, [this] { herbereken(); });
    connect(chkbx55, &QCheckBox::clicked, this, [this] { herbereken(); });
    for (TQDWCustomNumEdit *veld :
         {editWinstUitOnderneming, edtInkomenUitTegenwoordigeArbeid, edtBelasteOverigeWerkzaamheden,
          edtBelastbarePeriodiekeUitkering, edtFOR, edtBetaaldePensioenPremiesUitSpaarloon, edtAFactor})
        connect(veld, &TQDWCustomNumEdit::OnChange, this, [this] { herbereken(); });
    connect(btnSluiten, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormJaarRuimte::bouwForm()
{
    grpJaarruimte = new QGroupBox(QStringLiteral("S.8"), this);
    grpJaarruimte->setObjectName(QStringLiteral("grpJaarruimte"));
    auto *grid = new QGridLayout(grpJaarruimte);
    int rij = 0;
    const auto regel = [&](const QString &aTekst, QWidget *aVeld) {
        auto *label = new QLabel(aTekst, grpJaarruimte);
        grid->addWidget(label, rij, 0);
        grid->addWidget(aVeld, rij, 1);
        ++rij;
        return label;
    };
    cmbxJaar = new QComboBox(grpJaarruimte);
    cmbxJaar->setObjectName(QStringLiteral("cmbxJaar"));
    regel(QStringLiteral("Jaar"), cmbxJaar);
    editWinstUitOnderneming = dialoogBedragVeld(grpJaarruimte, QStringLiteral("editWinstUitOnderneming"));
    regel(QStringLiteral("Winst uit onderneming"), editWinstUitOnderneming);
    edtInkomenUitTegenwoordigeArbeid =
        dialoogBedragVeld(grpJaarruimte, QStringLiteral("edtInkomenUitTegenwoordigeArbeid"));
    regel(QStringLiteral("Inkomen uit tegenwoordige dienstbetrekking"), edtInkomenUitTegenwoordigeArbeid);
    edtBelasteOverigeWerkzaamheden = dialoogBedragVeld(grpJaarruimte, QStringLiteral("edtBelasteOverigeWerkzaamheden"));
    regel(QStringLiteral("Belastbaar resultaat overige werkzaamheden"), edtBelasteOverigeWerkzaamheden);
    edtBelastbarePeriodiekeUitkering =
        dialoogBedragVeld(grpJaarruimte, QStringLiteral("edtBelastbarePeriodiekeUitkering"));
    regel(QStringLiteral("Belastbare periodieke uitkeringen en verstrekkingen"), edtBelastbarePeriodiekeUitkering);
    edtFOR = dialoogBedragVeld(grpJaarruimte, QStringLiteral("edtFOR"));
    regel(QStringLiteral("Oudedagsreserve (toename minus afname)"), edtFOR);
    edtBetaaldePensioenPremiesUitSpaarloon =
        dialoogBedragVeld(grpJaarruimte, QStringLiteral("edtBetaaldePensioenPremiesUitSpaarloon"));
    regel(QStringLiteral("Vrijwillige betaalde pensioenpremie uit spaarloon"), edtBetaaldePensioenPremiesUitSpaarloon);
    edtAFactor = new TQDWCustomNumEdit(grpJaarruimte);
    edtAFactor->setObjectName(QStringLiteral("edtAFactor"));
    lblAFactor = regel(kAFactor, edtAFactor);
    lblAFactor->setObjectName(QStringLiteral("lblAFactor"));
    chkbx55 = new QCheckBox(grpJaarruimte);
    chkbx55->setObjectName(QStringLiteral("chkbx55"));
    lbl55 = regel(QStringLiteral("1 januari vorig jaar 55 jaar of ouder"), chkbx55);
    lbl55->setObjectName(QStringLiteral("lbl55"));
    edtJaarruimte = new TQDWCustomNumEdit(grpJaarruimte);
    edtJaarruimte->setObjectName(QStringLiteral("edtJaarruimte"));
    edtJaarruimte->setShowCurrency(true);
    edtJaarruimte->setThousandsSeparator(true);
    edtJaarruimte->setDecimals(2);
    edtJaarruimte->setReadOnly(true);
    QFont vet = edtJaarruimte->font();
    vet.setBold(true);
    edtJaarruimte->setFont(vet);
    lblJaarruimte = regel(QStringLiteral("Jaarruimte"), edtJaarruimte);
    lblJaarruimte->setObjectName(QStringLiteral("lblJaarruimte"));
    lblJaarruimte->setFont(vet);
    lblJaarRuimteInfo = new QLabel(grpJaarruimte);
    lblJaarRuimteInfo->setObjectName(QStringLiteral("lblJaarRuimteInfo"));
    grid->addWidget(lblJaarRuimteInfo, rij, 0, 1, 2);

    btnSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    btnSluiten->setObjectName(QStringLiteral("btnSluiten"));
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(btnSluiten);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpJaarruimte);
    layout->addLayout(knoppen);
}

void TFormJaarRuimte::zetAFactorOpmaak(bool aHuidigJaar)
{
    // Factor A is a number; the room already used an amount in euros and
    // cents.
    edtAFactor->setThousandsSeparator(true);
    edtAFactor->setShowCurrency(!aHuidigJaar);
    edtAFactor->setDecimals(aHuidigJaar ? 0 : 2);
}

double TFormJaarRuimte::inkomen() const
{
    return dialoogWaarde(editWinstUitOnderneming) + dialoogWaarde(edtInkomenUitTegenwoordigeArbeid) +
           dialoogWaarde(edtBelasteOverigeWerkzaamheden) + dialoogWaarde(edtBelastbarePeriodiekeUitkering);
}

double TFormJaarRuimte::overigeReserveringen() const
{
    return dialoogWaarde(edtFOR) + dialoogWaarde(edtBetaaldePensioenPremiesUitSpaarloon);
}

void TFormJaarRuimte::herbereken()
{
    // Emptying factor A below is itself a change.
    if (fBezig)
        return;
    fBezig = true;
    const int k = std::max(0, cmbxJaar->currentIndex());
    const bool huidigJaar = k == 0;
    const bool wasHuidigJaar = lblAFactor->text() == kAFactor;
    if (huidigJaar != wasHuidigJaar)
        edtAFactor->setEditValue(0.0);
    QString melding;
    double ruimte = 0;
    const QString titel = huidigJaar ? QStringLiteral("Jaarruimte") : QStringLiteral("Reserveringsruimte");
    lblJaarruimte->setText(titel);
    setWindowTitle(titel);
    lblAFactor->setText(huidigJaar ? kAFactor : kBenutteJaarruimte);
    zetAFactorOpmaak(huidigJaar);
    // The figures of the calendar year the list shows, not of a position.
    const int ditJaar = cmbxJaar->itemData(0).toInt();
    const int jaar = cmbxJaar->itemData(k).toInt();
    if (huidigJaar)
        ruimte = fCalculator.berekenJaarruimte(ditJaar, melding, dialoogWaarde(edtAFactor), inkomen(),
                                               overigeReserveringen());
    else
        ruimte = fCalculator.berekenReserveringsruimte(jaar, ditJaar, melding, inkomen(), overigeReserveringen(),
                                                       chkbx55->isChecked(), dialoogWaarde(edtAFactor));
    lblJaarRuimteInfo->setText(melding);
    lbl55->setVisible(!huidigJaar);
    chkbx55->setVisible(!huidigJaar);
    edtJaarruimte->setEditValue(ruimte == -1 ? 0.0 : ruimte);
    fBezig = false;
}
