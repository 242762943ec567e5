#include "pages/results/incomeplanning/InstelSpaarOntspaar.h"

#include "core/base/Clock.h"
#include "core/base/Numbers.h"
#include "model/ModelInkomensvorming.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

QComboBox *instelKeuze(QWidget *aParent, const char *aNaam, const QStringList &aItems)
{
    auto *box = new QComboBox(aParent);
    box->setObjectName(QLatin1String(aNaam));
    box->addItems(aItems);
    return box;
}

QLineEdit *instelVeld(QWidget *aParent, const char *aNaam)
{
    auto *veld = new QLineEdit(aParent);
    veld->setObjectName(QLatin1String(aNaam));
    veld->setAlignment(Qt::AlignRight);
    return veld;
}

const QStringList &jaNee()
{
    static const QStringList items{QStringLiteral("Ja"), QStringLiteral("Nee")};
    return items;
}

QString getalTekst(double aWaarde) { return QString::number(aWaarde, 'g', 15); }

// A whole number typed in a field; empty counts as the default.
bool geheelGetal(const QLineEdit &aVeld, int aLeeg, int &aWaarde)
{
    const QString tekst = aVeld.text().trimmed();
    if (tekst.isEmpty()) {
        aWaarde = aLeeg;
        return true;
    }
    bool ok = false;
    aWaarde = tekst.toInt(&ok);
    return ok;
}

double percentage(const QLineEdit &aVeld)
{
    double waarde = 0.0;
    return TryTextToFloat(aVeld.text().trimmed(), waarde) ? waarde : 0.0;
}

} // namespace

TfrmInstelSpaarOntspaar::TfrmInstelSpaarOntspaar(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmInstelSpaarOntspaar"));
    setWindowTitle(QStringLiteral("Instellen Ontsparen"));
    auto *vorm = new QVBoxLayout(this);
    auto *velden = new QFormLayout;
    vorm->addLayout(velden);
    lblSoort = new QLabel(this);
    lblSoort->setObjectName(QStringLiteral("lblSoort"));
    lblOmschrijving = new QLabel(this);
    lblOmschrijving->setObjectName(QStringLiteral("lblOmschrijving"));
    velden->addRow(QStringLiteral("Soort"), lblSoort);
    velden->addRow(QStringLiteral("Omschrijving"), lblOmschrijving);

    cmbSparen = instelKeuze(this, "cmbSparen", jaNee());
    edtPlafond = instelVeld(this, "edtPlafond");
    QStringList spaarPrioriteiten{QStringLiteral("-1")};
    QStringList ontspaarPrioriteiten;
    for (int p = 1; p <= 9; ++p) {
        spaarPrioriteiten.append(QString::number(p));
        ontspaarPrioriteiten.append(QString::number(p));
    }
    cmbSpaarPrioriteit = instelKeuze(this, "cmbSpaarPrioriteit", spaarPrioriteiten);
    cmbOntsparen = instelKeuze(this, "cmbOntsparen", jaNee());
    edtBodem = instelVeld(this, "edtBodem");
    cmbOntspaarPrioriteit = instelKeuze(this, "cmbOntspaarPrioriteit", ontspaarPrioriteiten);
    edtRendement = instelVeld(this, "edtRendement");
    velden->addRow(QStringLiteral("Sparen"), cmbSparen);
    velden->addRow(QStringLiteral("Plafond"), edtPlafond);
    velden->addRow(QStringLiteral("Prioriteit"), cmbSpaarPrioriteit);
    velden->addRow(QStringLiteral("Ontsparen"), cmbOntsparen);
    velden->addRow(QStringLiteral("Bodem"), edtBodem);
    velden->addRow(QStringLiteral("Prioriteit "), cmbOntspaarPrioriteit);
    velden->addRow(QStringLiteral("Rendement (%)"), edtRendement);

    pnlOverwaarde = new QWidget(this);
    pnlOverwaarde->setObjectName(QStringLiteral("pnlOverwaarde"));
    auto *overwaarde = new QFormLayout(pnlOverwaarde);
    overwaarde->setContentsMargins(0, 0, 0, 0);
    cmbActivatieJaar = instelKeuze(pnlOverwaarde, "cmbActivatieJaar", {});
    edtHypotheekrente = instelVeld(pnlOverwaarde, "edtHypotheekrente");
    overwaarde->addRow(QStringLiteral("Activatie Jaar"), cmbActivatieJaar);
    overwaarde->addRow(QStringLiteral("Hypotheekrente (%)"), edtHypotheekrente);
    vorm->addWidget(pnlOverwaarde);

    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    btnBewaar = new QPushButton(QStringLiteral("Bewaar"), this);
    btnBewaar->setObjectName(QStringLiteral("btnBewaar"));
    btnBewaar->setDefault(true);
    btnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    btnAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));
    knoppen->addWidget(btnBewaar);
    knoppen->addWidget(btnAnnuleren);
    vorm->addLayout(knoppen);
    connect(btnAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

SpaarOntspaarInstellenPageControllerT::SpaarOntspaarInstellenPageControllerT(SparenOntsparenItemDataT &aBron,
                                                                             bool aIsHuidigeSituatie,
                                                                             bool aIsUitkering, bool aIsOverwaarde,
                                                                             bool aIsExtraLening)
    : fBron(aBron)
    , fIsHuidigeSituatie(aIsHuidigeSituatie)
    , fIsUitkering(aIsUitkering)
    , fIsOverwaarde(aIsOverwaarde)
    , fIsExtraLening(aIsExtraLening)
    , fForm(new TfrmInstelSpaarOntspaar)
{
    QObject::connect(fForm->btnBewaar, &QPushButton::clicked, fForm, [this] {
        if (Bewaar())
            fForm->accept();
    });
    laad();
}

SpaarOntspaarInstellenPageControllerT::~SpaarOntspaarInstellenPageControllerT() { delete fForm; }

void SpaarOntspaarInstellenPageControllerT::laad()
{
    TfrmInstelSpaarOntspaar &f = *fForm;
    QString tekst;
    fBron.getSoortOmschrijving(tekst);
    f.lblSoort->setText(tekst);
    fBron.getOmschrijving(tekst);
    f.lblOmschrijving->setText(tekst);

    f.cmbSparen->setCurrentIndex(fBron.SpaarInfo.Actief.getValue() ? 0 : 1);
    f.edtPlafond->setText(fBron.SpaarInfo.PlafondOfBodem.isNull() ? QStringLiteral("0")
                                                                   : getalTekst(fBron.SpaarInfo.PlafondOfBodem.getValue()));
    const QString spaarPrioriteit = fBron.SpaarInfo.Prioriteit.isNull()
                                        ? QStringLiteral("1")
                                        : QString::number(fBron.SpaarInfo.Prioriteit.getValue());
    f.cmbSpaarPrioriteit->setCurrentIndex(std::max(0, f.cmbSpaarPrioriteit->findText(spaarPrioriteit)));

    f.cmbOntsparen->setCurrentIndex(fBron.OntspaarInfo.Actief.getValue() ? 0 : 1);
    f.edtBodem->setText(fBron.OntspaarInfo.PlafondOfBodem.isNull()
                            ? QStringLiteral("0")
                            : getalTekst(fBron.OntspaarInfo.PlafondOfBodem.getValue()));
    const QString ontspaarPrioriteit = fBron.OntspaarInfo.Prioriteit.isNull()
                                           ? QStringLiteral("1")
                                           : QString::number(fBron.OntspaarInfo.Prioriteit.getValue());
    f.cmbOntspaarPrioriteit->setCurrentIndex(std::max(0, f.cmbOntspaarPrioriteit->findText(ontspaarPrioriteit)));

    f.edtRendement->setText(getalTekst(fBron.Rendement.getValue()));
    // The yield of a listed asset comes from the asset itself.
    f.edtRendement->setEnabled(fIsUitkering || fIsOverwaarde || fIsExtraLening);

    f.pnlOverwaarde->setVisible(fIsOverwaarde || fIsExtraLening);
    const int huidig = CurrentYear();
    for (int jaar = huidig + 1; jaar <= huidig + 60; ++jaar)
        f.cmbActivatieJaar->addItem(QString::number(jaar));
    f.cmbActivatieJaar->setCurrentIndex(f.cmbActivatieJaar->findText(QString::number(fBron.ActivationYear.getValue())));
    f.cmbActivatieJaar->setEnabled(fIsHuidigeSituatie);
    f.edtHypotheekrente->setText(getalTekst(fBron.Hypotheekrente.getValue()));
}

bool SpaarOntspaarInstellenPageControllerT::Execute() { return GetFormRunner().run(*fForm) == QDialog::Accepted; }

bool SpaarOntspaarInstellenPageControllerT::Bewaar()
{
    TfrmInstelSpaarOntspaar &f = *fForm;
    // Every whole number is checked before anything is copied, so a wrong
    // one never leaves the source half changed.
    int plafond = 0;
    int bodem = 0;
    for (auto [veld, naam, waarde] : {std::tuple{f.edtPlafond, "Plafond", &plafond},
                                      std::tuple{f.edtBodem, "Bodem", &bodem}})
        if (!geheelGetal(*veld, 0, *waarde)) {
            ShowMessageEx(kGeenGeheelGetal.arg(QLatin1String(naam)));
            veld->setFocus();
            veld->selectAll();
            return false;
        }

    fBron.SpaarInfo.Actief.setValue(f.cmbSparen->currentIndex() == 0);
    if (fIsOverwaarde && f.cmbActivatieJaar->currentIndex() >= 0)
        fBron.setSoortOmschrijvingOverride(QStringLiteral("Overwaarde, opname in ") + f.cmbActivatieJaar->currentText());
    fBron.SpaarInfo.PlafondOfBodem.setValue(plafond);
    fBron.SpaarInfo.Prioriteit.setValue(f.cmbSpaarPrioriteit->currentText().toInt());
    fBron.OntspaarInfo.Actief.setValue(f.cmbOntsparen->currentIndex() == 0);
    fBron.OntspaarInfo.PlafondOfBodem.setValue(bodem);
    fBron.OntspaarInfo.Prioriteit.setValue(f.cmbOntspaarPrioriteit->currentText().toInt());
    fBron.Rendement.setValue(percentage(*f.edtRendement));
    if (f.cmbActivatieJaar->currentIndex() >= 0)
        fBron.ActivationYear.setValue(f.cmbActivatieJaar->currentText().toInt());
    fBron.Hypotheekrente.setValue(percentage(*f.edtHypotheekrente));
    return true;
}
