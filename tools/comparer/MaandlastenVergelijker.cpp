#include "tools/comparer/MaandlastenVergelijker.h"

#include "calculation/engine/Instellingen.h"
#include "tools/calculators/MarkeerEuroControls.h"
#include "tools/comparer/MaandlastenVergelijkerResultaten.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

TNumericEdit *vergelijkerGetal(QWidget *aOuder, const QString &aNaam, int aDecimalen, int aCijfers)
{
    auto *edit = new TNumericEdit(aOuder);
    edit->setObjectName(aNaam);
    edit->setDecimals(aDecimalen);
    edit->setDigits(aCijfers);
    edit->setMaximumWidth(90);
    return edit;
}

double vergelijkerMaxAftrek()
{
    return InstellingenObjectT::getInstance().getWaarde(QString::fromLatin1(Cijfer::MaxAftrekPercentageEigenWoning),
                                                        100.0);
}

} // namespace

TfrmMaandlastenVergelijker::TfrmMaandlastenVergelijker(OpenerT anOpener, QWidget *aParent)
    : KostenToolVensterT(QStringLiteral("frmMaandlastenVergelijker"),
                         QStringLiteral("Maandlasten van een mix van annuitaire en lineaire leningdelen"),
                         QStringLiteral("S.14"), aParent),
      fOpener(std::move(anOpener))
{
    auto *hoofd = new QGroupBox(QStringLiteral("Hoofdgegevens"), this);
    auto *hoofdGrid = new QGridLayout(hoofd);
    edtHoofdsom = new EuroControlT(this);
    edtHoofdsom->setObjectName(QStringLiteral("edtHoofdsom"));
    edtHoofdsom->setDigits(8);
    rij(hoofdGrid, 0, QStringLiteral("Hoofdsom:"), edtHoofdsom);
    edtLooptijd = vergelijkerGetal(this, QStringLiteral("edtLooptijd"), 0, 3);
    rij(hoofdGrid, 1, QStringLiteral("Looptijd:"), edtLooptijd, QStringLiteral("maanden"));
    cmbSchaal = new QComboBox(this);
    cmbSchaal->setObjectName(QStringLiteral("cmbSchaal"));
    rij(hoofdGrid, 2, QStringLiteral("Percentage IB:"), cmbSchaal);
    inhoud()->addWidget(hoofd);

    auto *constructies = new QGroupBox(QStringLiteral("Constructies"), this);
    auto *grid = new QGridLayout(constructies);
    const QString regels[] = {QStringLiteral("Rente:"), QStringLiteral("Rentevaste periode"),
                              QStringLiteral("Rente na 1ste rvp"), QStringLiteral("Percentage annuitair"),
                              QStringLiteral("% / Lineair")};
    const QString eenheden[] = {QStringLiteral("% per jaar"), QStringLiteral("maanden"), QStringLiteral("% per jaar"),
                                QString(), QString()};
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(new QLabel(regels[r], this), r + 1, 0);
        if (!eenheden[r].isEmpty())
            grid->addWidget(new QLabel(eenheden[r], this), r + 1, 4);
    }
    TNumericEdit **velden[][5] = {{&edtRen1, &edtRVP1, &edtRenNa1, &edtAnn1, &edtLin1},
                                   {&edtRen2, &edtRVP2, &edtRenNa2, &edtAnn2, &edtLin2},
                                   {&edtRen3, &edtRVP3, &edtRenNa3, &edtAnn3, &edtLin3}};
    const char *namen[] = {"edtRen", "edtRVP", "edtRenNa", "edtAnn", "edtLin"};
    const int decimalen[] = {2, 0, 2, 0, 0};
    const int cijfers[] = {2, 3, 2, 3, 3};
    for (int n = 0; n < kVergelijkerConstructies; ++n) {
        grid->addWidget(new QLabel(QStringLiteral("Constructie %1").arg(n + 1), this), 0, n + 1);
        for (int r = 0; r < 5; ++r) {
            TNumericEdit *edit = vergelijkerGetal(
                this, QString::fromLatin1(namen[r]) + QString::number(n + 1), decimalen[r], cijfers[r]);
            *velden[n][r] = edit;
            grid->addWidget(edit, r + 1, n + 1);
        }
    }
    for (TNumericEdit *lin : {edtLin1, edtLin2, edtLin3})
        lin->setReadOnly(true);
    Button1 = new QPushButton(QStringLiteral("?"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedWidth(24);
    grid->addWidget(Button1, 6, 2, Qt::AlignRight);
    chkRentesGelijk = new QCheckBox(QStringLiteral("Alle rentes gelijk"), this);
    chkRentesGelijk->setObjectName(QStringLiteral("chkRentesGelijk"));
    chkAuto = new QCheckBox(QStringLiteral("Automatische optimale verdeling"), this);
    chkAuto->setObjectName(QStringLiteral("chkAuto"));
    grid->addWidget(chkRentesGelijk, 7, 0, 1, 2);
    grid->addWidget(chkAuto, 7, 2, 1, 3);
    inhoud()->addWidget(constructies);

    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    cxButton1 = new QPushButton(QStringLiteral("Berekenen"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setDefault(true);
    knoppen->addWidget(cxButton1);
    inhoud()->addLayout(knoppen);

    // The opening values.
    edtHoofdsom->SetFloatValue(120000);
    edtLooptijd->setValue(360);
    edtRen1->setValue(5.0);
    for (int n = 1; n <= kVergelijkerConstructies; ++n) {
        const KolomT k = kolom(n);
        if (n > 1)
            k.ren->setValue(0.0);
        k.rvp->setValue(120);
        k.renNa->setValue(0.0);
        k.ann->setValue(n == 1 ? 100 : 0);
    }

    connect(chkRentesGelijk, &QCheckBox::clicked, this, [this] { chkRentesGelijkClick(); });
    connect(chkAuto, &QCheckBox::clicked, this, [this] { chkAutoClick(); });
    connect(edtRen1, &QLineEdit::editingFinished, this, [this] { edtRen1Exit(); });
    connect(edtRenNa1, &QLineEdit::editingFinished, this, [this] { edtRenNa1Exit(); });
    connect(edtRen2, &QLineEdit::textChanged, this, [this] { volgRente(edtRen2, edtRenNa2, fVorigeRen2); });
    connect(edtRen3, &QLineEdit::textChanged, this, [this] { volgRente(edtRen3, edtRenNa3, fVorigeRen3); });
    for (int n = 1; n <= kVergelijkerConstructies; ++n) {
        connect(kolom(n).ann, &QLineEdit::textChanged, this, [this, n] { annuiteitGewijzigd(n); });
        connect(kolom(n).ann, &QLineEdit::editingFinished, this, [this, n] { annuiteitBevestigd(n); });
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { Bereken(); });

    chkRentesGelijk->setChecked(true);
    chkRentesGelijkClick();
    edtLin1->setValue(0);
    edtLin2->setValue(100);
    edtLin3->setValue(100);
    chkAuto->setChecked(true);
    chkAutoClick();
    fBelastingen = VergelijkerBelastingKeuzes(InstellingenObjectT::getInstance());
    fMaxAftrek = vergelijkerMaxAftrek();
    cmbSchaal->addItems(belastingTeksten());
    cmbSchaal->setCurrentIndex(VergelijkerStandaardBelasting(fBelastingen, fMaxAftrek));
    cmbSchaal->setToolTip(QStringLiteral("Hypotheekrente is in %1 aftrekbaar tegen ten hoogste %2 %.")
                              .arg(InstellingenObjectT::getInstance().getBelastingjaar())
                              .arg(QString::number(fMaxAftrek).replace(QLatin1Char('.'), QLatin1Char(','))));
    MarkeerEuroControls(*this);
}

QStringList TfrmMaandlastenVergelijker::belastingTeksten() const
{
    QStringList teksten;
    for (const BelastingKeuzeT &k : fBelastingen)
        teksten << k.tekst;
    return teksten;
}

TfrmMaandlastenVergelijker::KolomT TfrmMaandlastenVergelijker::kolom(int n) const
{
    switch (n) {
    case 1: return {edtRen1, edtRVP1, edtRenNa1, edtAnn1, edtLin1};
    case 2: return {edtRen2, edtRVP2, edtRenNa2, edtAnn2, edtLin2};
    default: return {edtRen3, edtRVP3, edtRenNa3, edtAnn3, edtLin3};
    }
}

void TfrmMaandlastenVergelijker::Activeer()
{
    // The window opens with its figures as the adviser reads them ("€
    // 120.000"): an amount edit with the focus shows its bare digits to be
    // typed over, so the focus starts on "Berekenen", which Enter presses.
    cxButton1->setFocus();
}

void TfrmMaandlastenVergelijker::BerekenMaandlasten(int aLooptijd, int aRentevastePeriode, double aBelasting,
                                                    double anAnnuiteitBedrag, double anAnnuiteitMaandRente,
                                                    double anAnnuiteitMaandRenteNa, double aLineairBedrag,
                                                    double aLineairRente, double aLineairRenteNa,
                                                    MaandlastenReeksT &aRijen)
{
    MaandlastenInvoerT invoer;
    invoer.perioden = aLooptijd;
    invoer.wijzigPeriode = aRentevastePeriode;
    invoer.belastingPercentage = aBelasting;
    invoer.maxAftrekPercentage = vergelijkerMaxAftrek();
    invoer.annuiteitBedrag = anAnnuiteitBedrag;
    invoer.annuiteitRente = anAnnuiteitMaandRente * 1200.0;
    invoer.annuiteitRenteNa = anAnnuiteitMaandRenteNa * 1200.0;
    invoer.lineairBedrag = aLineairBedrag;
    invoer.lineairRente = aLineairRente * 100.0;
    invoer.lineairRenteNa = aLineairRenteNa * 100.0;
    aRijen = BerekenMaandlastenReeks(invoer);
}

VergelijkingInvoerT TfrmMaandlastenVergelijker::Invoer() const
{
    VergelijkingInvoerT invoer;
    invoer.hoofdsom = edtHoofdsom->GetFloatValue();
    invoer.looptijd = int(std::trunc(edtLooptijd->Value()));
    const int keuze = cmbSchaal->currentIndex();
    if (keuze >= 0 && keuze < int(fBelastingen.size()))
        invoer.belasting = fBelastingen[std::size_t(keuze)].percentage;
    invoer.maxAftrekPercentage = fMaxAftrek;
    for (int n = 1; n <= kVergelijkerConstructies; ++n) {
        const KolomT k = kolom(n);
        ConstructieInvoerT &c = invoer.constructies[std::size_t(n - 1)];
        c.rente = k.ren->Value();
        c.renteNa = k.renNa->Value();
        c.rentevastePeriode = int(std::trunc(k.rvp->Value()));
        c.annuiteitPercentage = VergelijkerAnnuiteitPercentage(k.ann->text());
        c.zoektMix = n == 2 && chkAuto->isChecked();
    }
    return invoer;
}

void TfrmMaandlastenVergelijker::BerekenConstructie(int n, MaandlastenReeksT &aRijen)
{
    const ConstructieUitkomstT uitkomst = BerekenVergelijkerConstructie(Invoer(), n - 1);
    if (n == 2 && chkAuto->isChecked())
        edtAnn2->setValue(uitkomst.percentage); // sets edtLin2 through its change
    fAnnuiteit.at(std::size_t(n - 1)) = uitkomst.annuiteit;
    aRijen = uitkomst.reeks;
}

void TfrmMaandlastenVergelijker::Bereken()
{
    VergelijkingInvoerT invoer = Invoer();
    const VergelijkingControleT controle = ControleerVergelijking(invoer);
    if (controle.melding == kVergelijkerHoofdgegevensOntbreken) {
        ShowMessageEx(controle.melding);
        return;
    }
    // The after-rates of 0 have taken their rate, also when a check below
    // stops the calculation.
    for (int n = 1; n <= kVergelijkerConstructies; ++n)
        if (kolom(n).renNa->Value() == 0)
            kolom(n).renNa->setValue(invoer.constructies[std::size_t(n - 1)].renteNa);
    if (!controle.magRekenen()) {
        ShowMessageEx(controle.melding);
        return;
    }
    std::array<MaandlastenReeksT, kVergelijkerConstructies> rijen;
    for (int n = 1; n <= kVergelijkerConstructies; ++n)
        if (controle.compleet[std::size_t(n - 1)])
            BerekenConstructie(n, rijen[std::size_t(n - 1)]);

    TfrmMaandlastenVergelijkerResultaten resultaten(fOpener, this);
    const auto &c = invoer.constructies;
    resultaten.SetInvoer(invoer.looptijd, c[0].rentevastePeriode, *invoer.belasting, c[1].rentevastePeriode,
                         c[2].rentevastePeriode, invoer.hoofdsom, c[0].rente, c[1].rente, c[2].rente, c[0].renteNa,
                         c[1].renteNa, c[2].renteNa);
    resultaten.SetAftrek(MaandlastenAftrekPercentage(VergelijkerSchemaInvoer(invoer, 0)));
    for (int n = 1; n <= kVergelijkerConstructies; ++n) {
        if (!controle.compleet[std::size_t(n - 1)])
            continue;
        const int percentage = VergelijkerAnnuiteitPercentage(kolom(n).ann->text());
        resultaten.SetConstructie(rijen[std::size_t(n - 1)], n, percentage, std::round(AnnuiteitBedrag(n)));
    }
    resultaten.Toon();
    GetFormRunner().run(resultaten);
}

void TfrmMaandlastenVergelijker::chkRentesGelijkClick()
{
    const bool gelijk = chkRentesGelijk->isChecked();
    if (gelijk) {
        edtRen2->setValue(edtRen1->Value());
        edtRen3->setValue(edtRen1->Value());
        edtRenNa2->setValue(edtRenNa1->Value());
        edtRenNa3->setValue(edtRenNa1->Value());
    }
    for (TNumericEdit *edit : {edtRen2, edtRen3, edtRenNa2, edtRenNa3})
        edit->setEnabled(!gelijk);
}

void TfrmMaandlastenVergelijker::chkAutoClick()
{
    edtAnn2->setEnabled(!chkAuto->isChecked());
}

void TfrmMaandlastenVergelijker::edtRen1Exit()
{
    const double rente = edtRen1->Value();
    if (chkRentesGelijk->isChecked()) {
        edtRen2->setValue(rente);
        edtRen3->setValue(rente);
        for (TNumericEdit *na : {edtRenNa1, edtRenNa2, edtRenNa3})
            if (na->Value() == 0)
                na->setValue(rente);
        return;
    }
    for (TNumericEdit *edit : {edtRenNa1, edtRen2, edtRen3})
        if (edit->Value() == 0)
            edit->setValue(rente);
}

void TfrmMaandlastenVergelijker::edtRenNa1Exit()
{
    if (chkRentesGelijk->isChecked()) {
        edtRenNa2->setValue(edtRenNa1->Value());
        edtRenNa3->setValue(edtRenNa1->Value());
        return;
    }
    for (TNumericEdit *na : {edtRenNa2, edtRenNa3})
        if (na->Value() == 0)
            na->setValue(edtRen1->Value());
}

void TfrmMaandlastenVergelijker::volgRente(TNumericEdit *aBron, TNumericEdit *aVolger, double &aVorige)
{
    const double rente = aBron->Value();
    const double na = aVolger->Value();
    if (na == 0 || (!chkRentesGelijk->isChecked() && na == aVorige))
        aVolger->setValue(rente);
    aVorige = rente;
}

void TfrmMaandlastenVergelijker::annuiteitGewijzigd(int n)
{
    const KolomT k = kolom(n);
    k.lin->setValue(100 - VergelijkerAnnuiteitPercentage(k.ann->text()));
}

void TfrmMaandlastenVergelijker::annuiteitBevestigd(int n)
{
    const KolomT k = kolom(n);
    k.ann->setValue(VergelijkerAnnuiteitPercentage(k.ann->text()));
}

void TfrmMaandlastenVergelijker::Button1Click()
{
    ShowMessageEx(QStringLiteral("Er wordt automatisch berekend bij welke verhouding van annuitair - Lineair de netto "
                                 "maandlast zo constant mogelijk is."));
}
