#include "pages/products/annuities/LijfrenteUitkeringCalculator.h"

#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Lijfrente.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLevenslangJaren = 25;
constexpr int kStandaardLeeftijd = 65;
// The surcharge of a five-year term per transition; it doubles every five
// years more.
constexpr double kOpslag[] = {0.02, 0.015, 0.013};

} // namespace

const QStringList &LijfrenteLooptijden()
{
    static const QStringList looptijden = [] {
        QStringList l{QStringLiteral("Levenslang")};
        for (int i = 1; i <= 21; ++i)
            l << QString::number(26 - i) + QStringLiteral(" Jaar");
        return l;
    }();
    return looptijden;
}

int LijfrenteLooptijdOffset(int aLeeftijd)
{
    const int maxJaren = std::min(25, 20 + std::max(0, kStandaardLeeftijd - aLeeftijd));
    return 26 - maxJaren;
}

int LijfrenteLooptijdJaren(int aTabelIndex)
{
    return aTabelIndex == 0 ? kLevenslangJaren : 26 - aTabelIndex;
}

double LijfrenteTweeLevensOpslag(int anOvergang, int aJaren)
{
    const double basis = kOpslag[std::clamp(anOvergang, 0, 2)];
    return basis * std::pow(2.0, (aJaren - 5) * 0.2);
}

// --- the dialog ----------------------------------------------------------------------

TfrmLijfrenteUitkering::TfrmLijfrenteUitkering(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmLijfrenteUitkering"));
    setWindowTitle(QStringLiteral("Lijfrente uitkering"));
    const auto label = [this](const QString &aTekst, const QString &aNaam = {}) {
        auto *l = new QLabel(aTekst, this);
        if (!aNaam.isEmpty())
            l->setObjectName(aNaam);
        return l;
    };
    lblPaginaNummer = label(QStringLiteral("S.2"), QStringLiteral("lblPaginaNummer"));
    edtKoopsom = new TEuroControlEx(this);
    edtKoopsom->setObjectName(QStringLiteral("edtKoopsom"));
    cbxLooptijd = new QComboBox(this);
    cbxLooptijd->setObjectName(QStringLiteral("cbxLooptijd"));
    lblLeeftijd = label(QStringLiteral("Leeftijd verzekerde"), QStringLiteral("lblLeeftijd"));
    edtLeeftijd = new QSpinBox(this);
    edtLeeftijd->setObjectName(QStringLiteral("edtLeeftijd"));
    edtLeeftijd->setRange(18, 70);
    edtLeeftijd->setValue(kStandaardLeeftijd);
    cb2Levens = new QCheckBox(QStringLiteral("uitkering op 2 levens"), this);
    cb2Levens->setObjectName(QStringLiteral("cb2Levens"));
    lblOvergang = label(QStringLiteral("Overgang"), QStringLiteral("lblOvergang"));
    cbxOvergang = new QComboBox(this);
    cbxOvergang->setObjectName(QStringLiteral("cbxOvergang"));
    cbxOvergang->addItems({QStringLiteral("100/100"), QStringLiteral("100/70"), QStringLiteral("70/70")});
    cbxOvergang->setCurrentIndex(0);
    Label2 = label(QStringLiteral("Let op:"), QStringLiteral("Label2"));
    Label1 = label(QStringLiteral("Uitgangspunt is dat beide verzekerden"), QStringLiteral("Label1"));
    Label3 = label(QStringLiteral("ongeveer dezelfde leeftijd hebben!"), QStringLiteral("Label3"));
    edtUitkering = new QLineEdit(this);
    edtUitkering->setObjectName(QStringLiteral("edtUitkering"));
    edtUitkering->setAlignment(Qt::AlignRight);
    edtUitkering->setEnabled(false);
    BtnSluiten = new QPushButton(QStringLiteral("&Sluiten"), this);
    BtnSluiten->setObjectName(QStringLiteral("BtnSluiten"));

    auto *grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("Koopsom")), 0, 0);
    grid->addWidget(edtKoopsom, 0, 1);
    grid->addWidget(label(QStringLiteral("Looptijd")), 1, 0);
    grid->addWidget(cbxLooptijd, 1, 1);
    grid->addWidget(lblLeeftijd, 2, 0);
    grid->addWidget(edtLeeftijd, 2, 1);
    grid->addWidget(label(QStringLiteral("jaar")), 2, 2);
    grid->addWidget(cb2Levens, 3, 1, 1, 2);
    grid->addWidget(lblOvergang, 4, 0);
    grid->addWidget(cbxOvergang, 4, 1);
    grid->addWidget(Label2, 5, 0);
    grid->addWidget(Label1, 5, 1, 1, 2);
    grid->addWidget(Label3, 6, 1, 1, 2);
    grid->addWidget(label(QStringLiteral("Indicatie uitkering")), 7, 0);
    grid->addWidget(edtUitkering, 7, 1);
    grid->addWidget(label(QStringLiteral("per jaar")), 7, 2);
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(BtnSluiten);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblPaginaNummer, 0, Qt::AlignRight);
    layout->addLayout(grid);
    layout->addLayout(knoppen);
    connect(BtnSluiten, &QPushButton::clicked, this, &QDialog::accept);
}

// --- the calculator ------------------------------------------------------------------

LijfrenteUitkeringCalculatorT::LijfrenteUitkeringCalculatorT(bool anEigenaarModus, double aKoopsom, RenteT aRente)
    : fForm(new TfrmLijfrenteUitkering), fEigenaarModus(anEigenaarModus), fRente(std::move(aRente))
{
    if (!fRente)
        fRente = [] { return HypInstellingenT::getInstance().LijfRekenRente; };
    TfrmLijfrenteUitkering &f = *fForm;
    f.edtKoopsom->setEditValue(aKoopsom);
    if (fEigenaarModus) {
        f.lblLeeftijd->setText(QStringLiteral("Leeftijd eigenaar"));
        f.cb2Levens->setChecked(false);
        f.cb2Levens->setVisible(false);
    }
    f.cbxLooptijd->addItems(LijfrenteLooptijden());
    f.cbxLooptijd->setCurrentIndex(0);
    QObject::connect(f.edtLeeftijd, &QSpinBox::valueChanged, fForm, [this] { herbouwLooptijden(); });
    QObject::connect(f.edtKoopsom, &TQDWCustomNumEdit::OnChange, fForm, [this] { herbereken(); });
    QObject::connect(f.cbxLooptijd, &QComboBox::currentIndexChanged, fForm, [this] { herbereken(); });
    QObject::connect(f.cbxOvergang, &QComboBox::currentIndexChanged, fForm, [this] { herbereken(); });
    QObject::connect(f.cb2Levens, &QCheckBox::toggled, fForm, [this] { tweeLevens(); });
    tweeLevens();
    // An owner is never offered "Levenslang".
    if (fEigenaarModus)
        herbouwLooptijden();
}

LijfrenteUitkeringCalculatorT::~LijfrenteUitkeringCalculatorT()
{
    delete fForm;
}

void LijfrenteUitkeringCalculatorT::herbouwLooptijden()
{
    if (!fEigenaarModus) {
        fLooptijdOffset = 0;
        herbereken();
        return;
    }
    QComboBox &lijst = *fForm->cbxLooptijd;
    {
        const QSignalBlocker stil(&lijst);
        const int gekozen = lijst.currentIndex();
        lijst.clear();
        fLooptijdOffset = LijfrenteLooptijdOffset(fForm->edtLeeftijd->value());
        lijst.addItems(LijfrenteLooptijden().mid(fLooptijdOffset));
        lijst.setCurrentIndex(gekozen >= 0 && gekozen < lijst.count() ? gekozen : 0);
    }
    herbereken();
}

void LijfrenteUitkeringCalculatorT::tweeLevens()
{
    TfrmLijfrenteUitkering &f = *fForm;
    const bool twee = f.cb2Levens->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{f.Label1, f.Label2, f.Label3, f.lblOvergang, f.cbxOvergang})
        w->setVisible(twee);
    if (twee) {
        const QSignalBlocker stil(f.cbxOvergang);
        f.cbxOvergang->setCurrentIndex(0);
    }
    herbereken();
}

void LijfrenteUitkeringCalculatorT::herbereken()
{
    TfrmLijfrenteUitkering &f = *fForm;
    fUitkering = 0;
    const int index = std::max(0, f.cbxLooptijd->currentIndex());
    // "Levenslang" is only offered outside owner mode.
    const int jaren = LijfrenteLooptijdJaren(index + fLooptijdOffset);
    const double factor = TijdelijkeLijfrenteFactor(f.edtLeeftijd->value(), jaren, fRente());
    // A factor of 0 (an age outside the mortality table) gives no estimate.
    if (!(factor > 0) || !std::isfinite(factor)) {
        f.edtUitkering->clear();
        return;
    }
    double uitkering = std::trunc(f.edtKoopsom->EditValue().value_or(0.0) / factor);
    if (f.cb2Levens->isChecked())
        uitkering = std::trunc(uitkering / (1 + LijfrenteTweeLevensOpslag(f.cbxOvergang->currentIndex(), jaren)));
    fUitkering = int(uitkering);
    f.edtUitkering->setText(QString::number(fUitkering));
}

void LijfrenteUitkeringCalculatorT::Execute()
{
    TfrmLijfrenteUitkering &f = *fForm;
    if (fLeeftijd > 0) {
        const QSignalBlocker stil(f.edtLeeftijd);
        f.edtLeeftijd->setValue(fLeeftijd);
        f.invoerVrij = false;
    }
    if (fLevens == 1 || fLevens == 2) {
        const QSignalBlocker stil(f.cb2Levens);
        f.cb2Levens->setChecked(fLevens == 2 && !fEigenaarModus);
        f.invoerVrij = false;
        tweeLevens();
    }
    herbouwLooptijden();
    f.edtLeeftijd->setEnabled(f.invoerVrij);
    f.cb2Levens->setEnabled(f.invoerVrij);
    GetFormRunner().run(f);
}

void ToonLijfrenteUitkering()
{
    LijfrenteUitkeringCalculatorT calculator(false, 0);
    calculator.Execute();
}
