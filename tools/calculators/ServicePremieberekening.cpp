#include "tools/calculators/ServicePremieberekening.h"

#include "insurers/generic/BankSpaarBase.h"
#include "products/productdb/ProductDb.h"
#include "tools/calculators/MarkeerEuroControls.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using InvoerT = VerzekeringBlackboxT::InvoerT;

const QString kS1RenteOngeldig = QStringLiteral("De getal in het rente/rendement veld is ongeldig.");
const QString kVervolgOngeldig = QStringLiteral("De invoerwaarden zijn ongeldig. Vervolgrente > 0, ingaande maand > 13.");
const QString kMaandTeLaat = QStringLiteral("De invoerwaarden zijn ongeldig. Ingaande maand < looptijd - 1.");
const QString kPremieOngeldig =
    QStringLiteral("De invoerwaarden zijn ongeldig. Kapitaal > 0, rente > 0, looptijd > 12mnd.");
const QString kDoelOngeldig = QStringLiteral("De invoerwaarden zijn ongeldig. rente > 0, looptijd > 12mnd, premie > 0.");

constexpr int kMinLooptijd = 12;
constexpr int kMinVervolgMaand = 14;

// Whole euros on the screen; the value keeps its cents so that a deposit
// found and taken over builds the capital it was found for.
EuroControlT *s1Bedrag(QWidget *aOuder, const char *aNaam, bool aDuizendtallen, bool anAlleenLezen = false)
{
    auto *edit = new EuroControlT(aOuder);
    edit->setObjectName(QLatin1String(aNaam));
    edit->setDecimals(7);
    edit->setShowDecimals(false);
    edit->setThousandsSeparator(aDuizendtallen);
    edit->setReadOnly(anAlleenLezen);
    edit->setShowCalculator(!anAlleenLezen);
    return edit;
}

TNumericEdit *s1Maand(QWidget *aOuder, const char *aNaam)
{
    auto *edit = new TNumericEdit(aOuder);
    edit->setObjectName(QLatin1String(aNaam));
    edit->setDecimals(0);
    edit->setDigits(3);
    return edit;
}

QLineEdit *s1Rente(QWidget *aOuder, const char *aNaam)
{
    auto *edit = new QLineEdit(aOuder);
    edit->setObjectName(QLatin1String(aNaam));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

TfrmServicePremieberekening::TfrmServicePremieberekening(QWidget *aParent)
    : KostenToolVensterT(QStringLiteral("frmServicePremieberekening"),
                         QStringLiteral("Bereken benodigde inleg voor (bank)spaar- en/of beleggingsrekeningen"),
                         QStringLiteral("S.1"), aParent)
{
    btnClose->setText(QStringLiteral("&Sluiten"));
    btnClose->setObjectName(QStringLiteral("Button1"));
    btnClose->setDefault(true);

    auto *grid = new QGridLayout;
    edtRente = s1Rente(this, "edtRente");
    rij(grid, 0, QStringLiteral("Rentevergoeding / rendement**"), edtRente, QStringLiteral("% per jaar"));
    edtLooptijd = s1Maand(this, "edtLooptijd");
    rij(grid, 1, QStringLiteral("Looptijd:"), edtLooptijd, QStringLiteral("maanden"));
    edtEersteStorting = s1Bedrag(this, "edtEersteStorting", true);
    rij(grid, 2, QStringLiteral("Eerste storting"), edtEersteStorting);
    chkbxRenteScenario = new QCheckBox(QStringLiteral("Rente/rendement aanpassing gedurende looptijd"), this);
    chkbxRenteScenario->setObjectName(QStringLiteral("chkbxRenteScenario"));
    grid->addWidget(chkbxRenteScenario, 3, 0, 1, 3);

    pnlRenteScenario = new QWidget(this);
    pnlRenteScenario->setObjectName(QStringLiteral("pnlRenteScenario"));
    auto *scenario = new QGridLayout(pnlRenteScenario);
    scenario->setContentsMargins(0, 0, 0, 0);
    edtRente2 = s1Rente(pnlRenteScenario, "edtRente2");
    rij(scenario, 0, QStringLiteral("nieuwe rentevergoeding / rendement**"), edtRente2, QStringLiteral("% per jaar"));
    edtMaand = s1Maand(pnlRenteScenario, "edtMaand");
    rij(scenario, 1, QStringLiteral("Ingaand vanaf maand"), edtMaand, QStringLiteral("maanden"));
    grid->addWidget(pnlRenteScenario, 4, 0, 1, 3);

    edtPremie = s1Bedrag(this, "edtPremie", false);
    rij(grid, 5, QStringLiteral("Inleg per maand *"), edtPremie);
    btnBerekenDoel = new QPushButton(QStringLiteral("="), this);
    btnBerekenDoel->setObjectName(QStringLiteral("btnBerekenDoel"));
    btnBerekenDoel->setToolTip(QStringLiteral("Bereken het opgebouwde kapitaal"));
    grid->addWidget(btnBerekenDoel, 5, 2);
    edtEinddoel = s1Bedrag(this, "edtEinddoel", true, true);
    rij(grid, 6, QStringLiteral("Opgebouwd kapitaal"), edtEinddoel);
    edtGewenstKapitaal = s1Bedrag(this, "edtGewenstKapitaal", true);
    rij(grid, 7, QStringLiteral("Gewenst kapitaal"), edtGewenstKapitaal);
    btnBerekenPremie = new QPushButton(QStringLiteral("="), this);
    btnBerekenPremie->setObjectName(QStringLiteral("btnBerekenPremie"));
    btnBerekenPremie->setToolTip(QStringLiteral("Bereken de benodigde inleg"));
    grid->addWidget(btnBerekenPremie, 7, 2);
    edtPremieBerekend = s1Bedrag(this, "edtPremieBerekend", false, true);
    rij(grid, 8, QStringLiteral("Inleg per maand *"), edtPremieBerekend);
    edtPremie2 = s1Bedrag(this, "edtPremie2", false, true);
    lblPremie2 = rij(grid, 9, QStringLiteral("Inleg na x maanden"), edtPremie2);
    lblPremie2->setObjectName(QStringLiteral("lblPremie2"));
    grid->addWidget(new QLabel(QStringLiteral("* Betaling achteraf.")), 10, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("** Maandelijkse rentebijschrijving")), 11, 0, 1, 3);
    inhoud()->addLayout(grid);

    for (QWidget *edit : {static_cast<QWidget *>(edtRente), static_cast<QWidget *>(edtRente2)})
        edit->setMinimumWidth(90);
    connect(chkbxRenteScenario, &QCheckBox::clicked, this, [this] { chkbxRenteScenarioClick(); });
    connect(btnBerekenPremie, &QPushButton::clicked, this, [this] { btnBerekenPremieClick(); });
    connect(btnBerekenDoel, &QPushButton::clicked, this, [this] { btnBerekenDoelClick(); });

    // FormCreate
    edtLooptijd->setValue(360);
    chkbxRenteScenario->setChecked(false);
    pnlRenteScenario->setVisible(false);
    verbergPremie2();
}

void TfrmServicePremieberekening::Activeer()
{
    MarkeerEuroControls(*this);
    edtRente->setFocus();
}

void TfrmServicePremieberekening::chkbxRenteScenarioClick()
{
    pnlRenteScenario->setVisible(chkbxRenteScenario->isChecked());
}

double TfrmServicePremieberekening::LeesRente(const QString &aTekst, double aBijFout)
{
    QString tekst = aTekst.trimmed();
    tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double rente = QLocale::c().toDouble(tekst, &ok);
    return ok && std::isfinite(rente) ? rente : aBijFout;
}

int TfrmServicePremieberekening::maanden(const TNumericEdit &anEdit) const
{
    return int(std::trunc(const_cast<TNumericEdit &>(anEdit).Value()));
}

std::unique_ptr<BankSpaarBaseBBT> TfrmServicePremieberekening::nieuweModule(double aRente) const
{
    std::unique_ptr<BankSpaarBaseBBT> module = BankSpaarBaseBBT::voorRekenhulp(ProductDb::instance());
    module->LooptijdControle = false;
    module->set(&InvoerT::invoerMaandenLooptijd, maanden(*edtLooptijd));
    module->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, maanden(*edtLooptijd));
    module->set(&InvoerT::invoerAanvangsStortingZonderInbreng, edtEersteStorting->Value());
    module->set(&InvoerT::invoerPremieTermijn, 1);
    module->set(&InvoerT::invoerHypotheekRente, aRente);
    return module;
}

bool TfrmServicePremieberekening::zetRenteScenario(BankSpaarBaseBBT &aModule, int aLooptijd)
{
    const double rente2 = LeesRente(edtRente2->text(), LeesRente(edtRente->text(), -1));
    const int maand = maanden(*edtMaand);
    if (!(rente2 > 0) || maand < kMinVervolgMaand) {
        ShowMessageEx(kVervolgOngeldig);
        return false;
    }
    // From a month this late no month is left at the new rate: no deposit
    // from it on reaches the target.
    if (maand >= aLooptijd - 1) {
        ShowMessageEx(kMaandTeLaat);
        return false;
    }
    aModule.set(&InvoerT::invoerVervolgRente, rente2);
    aModule.set(&InvoerT::invoerRentevastMaanden, maand);
    return true;
}

void TfrmServicePremieberekening::toonPremie2(const BankSpaarBaseBBT &aModule)
{
    const InvoerT &in = aModule.invoer();
    lblPremie2->setText(QStringLiteral("Inleg vanaf maand ") + QString::number(in.invoerRentevastMaanden));
    lblPremie2->setVisible(true);
    // With equal rates nothing changes: the deposit found applies throughout.
    edtPremie2->SetFloatValue(in.invoerVervolgRente == in.invoerHypotheekRente
                                  ? aModule.uitvoer().uitvoerPremie
                                  : aModule.uitvoer().uitvoerPremieNaRentewijziging);
    edtPremie2->setVisible(true);
}

void TfrmServicePremieberekening::verbergPremie2()
{
    lblPremie2->setVisible(false);
    edtPremie2->setVisible(false);
}

void TfrmServicePremieberekening::btnBerekenPremieClick()
{
    const double rente = LeesRente(edtRente->text(), -1);
    const std::unique_ptr<BankSpaarBaseBBT> module = nieuweModule(rente);
    const double gewenst = edtGewenstKapitaal->Value();
    module->set(&InvoerT::invoerKapitaal, gewenst);
    module->InvoerGewenstKapitaal = gewenst;
    if (rente < 0) {
        ShowMessageEx(kS1RenteOngeldig);
        edtPremieBerekend->SetFloatValue(0);
        return;
    }
    const int looptijd = maanden(*edtLooptijd);
    const bool scenario = chkbxRenteScenario->isChecked();
    if (scenario && !zetRenteScenario(*module, looptijd)) {
        edtPremieBerekend->SetFloatValue(0);
        return;
    }
    double premie = 0;
    if (looptijd > kMinLooptijd && rente > 0 && gewenst > 0) {
        if (scenario) {
            if (module->berekenRenteScenario() == 0) {
                toonPremie2(*module);
                premie = module->GetUitvoerPremie();
            } else {
                // The search ended without an answer: its reason, no deposit.
                verbergPremie2();
                ShowMessageEx(module->foutmelding);
            }
        } else {
            verbergPremie2();
            if (module->berekenPremie() == 0)
                premie = module->GetUitvoerPremie();
            else
                ShowMessageEx(module->foutmelding);
        }
    } else {
        ShowMessageEx(kPremieOngeldig);
    }
    edtPremieBerekend->SetFloatValue(premie);
    edtEinddoel->Clear();
}

void TfrmServicePremieberekening::btnBerekenDoelClick()
{
    const double rente = LeesRente(edtRente->text(), -1);
    const std::unique_ptr<BankSpaarBaseBBT> module = nieuweModule(rente);
    const double premie = edtPremie->Value();
    module->set(&InvoerT::invoerPremie, premie);
    module->set(&InvoerT::invoerVervolgRente, 0.0);
    module->set(&InvoerT::invoerRentevastMaanden, 0);
    const int looptijd = maanden(*edtLooptijd);
    if (looptijd > kMinLooptijd && rente > 0 && premie > 0) {
        verbergPremie2();
        module->berekenKapitaal();
        const double kapitaal = module->GetUitvoerKapitaal();
        edtEinddoel->SetFloatValue(kapitaal);
        if (chkbxRenteScenario->isChecked()) {
            if (!zetRenteScenario(*module, looptijd)) {
                edtPremieBerekend->SetFloatValue(0);
                return;
            }
            module->set(&InvoerT::invoerKapitaal, kapitaal);
            module->InvoerGewenstKapitaal = kapitaal;
            if (module->berekenRenteScenario() == 0)
                toonPremie2(*module);
            else
                ShowMessageEx(module->foutmelding);
        }
    } else {
        ShowMessageEx(kDoelOngeldig);
    }
    edtPremieBerekend->Clear();
}
