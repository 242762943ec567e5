#include "shell/dossier/SynchroGegevensDialoog.h"

#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

void zetKleur(QWidget *aWidget, const QColor &aKleur)
{
    QPalette p = aWidget->palette();
    p.setColor(QPalette::WindowText, aKleur);
    p.setColor(QPalette::Text, aKleur);
    p.setColor(QPalette::ButtonText, aKleur);
    aWidget->setPalette(p);
}

} // namespace

TFrmSynchroGegevens::TFrmSynchroGegevens(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("FrmSynchroGegevens"));
    setWindowTitle(SynchroTeksten::kTitel);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);
    auto *groep = new QGroupBox(this);
    auto *binnen = new QVBoxLayout(groep);
    binnen->addWidget(new QLabel(QStringLiteral("Bij het openen van een hypotheekberekening vanuit een dossier kunnen "
                                                "de basisgegevens worden gekopieerd naar het dossier of de berekening. "),
                                 groep));
    auto *raster = new QGridLayout;
    const QString koppen[] = {QStringLiteral("Dossier"), QStringLiteral("Dossier >> Hypotheekberekening"),
                              QStringLiteral("Wilt u kopiëren?"), QStringLiteral("Hypotheekberekening >> Dossier"),
                              QStringLiteral("Hypotheekberekening")};
    for (int k = 0; k < 5; ++k)
        raster->addWidget(new QLabel(koppen[k], groep), 0, k);
    rijKlantprofiel = maakRij("Klant", QStringLiteral("Klantprofielgegevens"), QStringLiteral("klantprofiel"), *raster, 1);
    rijClient = maakRij("Client", QStringLiteral("Cliëntgegevens"), QStringLiteral("cliëntgegevens"), *raster, 2);
    rijPartner = maakRij("Partner", QStringLiteral("Partnergegevens"), QStringLiteral("partnergegevens"), *raster, 3);
    rijWoonsitu = maakRij("Woonsitu", QStringLiteral("Huidige woonsituatie"), QStringLiteral("huidige woonsituatie"),
                          *raster, 4);
    binnen->addLayout(raster);
    layout->addWidget(groep);
    auto *knoppen = new QHBoxLayout;
    btnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    btnAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));
    btnSynchro = new QPushButton(SynchroTeksten::kSluitAf, this);
    btnSynchro->setObjectName(QStringLiteral("btnSynchro"));
    btnSynchro->setDefault(true);
    knoppen->addStretch(1);
    knoppen->addWidget(btnAnnuleren);
    knoppen->addWidget(btnSynchro);
    layout->addLayout(knoppen);
    connect(btnAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSynchro, &QPushButton::clicked, this, [this] { bevestig(); });
}

TFrmSynchroGegevens::RijT TFrmSynchroGegevens::maakRij(const char *aNaam, const QString &aTekst, const QString &aGeen,
                                                       QGridLayout &aRaster, int aRij)
{
    const QString naam = QString::fromLatin1(aNaam);
    RijT rij;
    auto *keuze = new QWidget(this);
    auto *keuzeLayout = new QHBoxLayout(keuze);
    keuzeLayout->setContentsMargins(0, 0, 0, 0);
    rij.ja = new QRadioButton(QStringLiteral("Ja"), keuze);
    rij.ja->setObjectName(QStringLiteral("rbSync") + naam + QStringLiteral("Ja"));
    rij.nee = new QRadioButton(QStringLiteral("Nee"), keuze);
    rij.nee->setObjectName(QStringLiteral("rbSync") + naam + QStringLiteral("Nee"));
    keuzeLayout->addWidget(rij.ja);
    keuzeLayout->addWidget(rij.nee);
    const QString kort = naam == QLatin1String("Klant") ? QStringLiteral("Klantprofiel") : naam;
    rij.naarBerekening = new QCheckBox(aTekst, this);
    rij.naarBerekening->setObjectName(QStringLiteral("chkbx") + kort);
    rij.naarDossier = new QCheckBox(aTekst, this);
    rij.naarDossier->setObjectName(QStringLiteral("chkbx") + kort + QStringLiteral("H"));
    rij.geenDossier = new QLabel(QStringLiteral("dossier bevat geen ") + aGeen, this);
    rij.geenDossier->setObjectName(QStringLiteral("lblGeen") + kort);
    rij.geenBerekening = new QLabel(QStringLiteral("berekening bevat geen ") + aGeen, this);
    rij.geenBerekening->setObjectName(QStringLiteral("lblGeen") + kort + QStringLiteral("H"));
    aRaster.addWidget(rij.geenDossier, aRij, 0);
    aRaster.addWidget(rij.naarBerekening, aRij, 1);
    aRaster.addWidget(keuze, aRij, 2);
    aRaster.addWidget(rij.naarDossier, aRij, 3);
    aRaster.addWidget(rij.geenBerekening, aRij, 4);
    const int index = aRij - 1;
    connect(rij.ja, &QRadioButton::toggled, this, [this, index](bool anAan) {
        kleur(*rijen(index));
        if (anAan && !fVoorbereiden)
            jaGekozen(*rijen(index));
    });
    connect(rij.naarBerekening, &QCheckBox::clicked, this,
            [this, index] { klik(*rijen(index), rijen(index)->naarBerekening); });
    connect(rij.naarDossier, &QCheckBox::clicked, this,
            [this, index] { klik(*rijen(index), rijen(index)->naarDossier); });
    return rij;
}

const TFrmSynchroGegevens::RijT *TFrmSynchroGegevens::rijen(int anIndex) const
{
    const RijT *alle[] = {&rijKlantprofiel, &rijClient, &rijPartner, &rijWoonsitu};
    return alle[anIndex];
}

void TFrmSynchroGegevens::Prepare(bool aKlantprofielJa, bool aClientJa, bool anOpenen,
                                  const SynchroBeschikbaarT &aBerekening, const SynchroBeschikbaarT &aDossier)
{
    const struct
    {
        const RijT &rij;
        bool ja, inDossier, inBerekening;
    } rijen[] = {
        {rijKlantprofiel, aKlantprofielJa, aDossier.klantprofiel, aBerekening.klantprofiel},
        {rijClient, aClientJa, aDossier.client, aBerekening.client},
        {rijPartner, false, aDossier.partner, aBerekening.partner},
        {rijWoonsitu, false, aDossier.woonsituatie, aBerekening.woonsituatie},
    };
    fVoorbereiden = true;
    for (const auto &r : rijen) {
        r.rij.ja->setChecked(r.ja);
        r.rij.nee->setChecked(!r.ja);
        r.rij.naarBerekening->setChecked(false);
        r.rij.naarDossier->setChecked(false);
        r.rij.naarBerekening->setEnabled(r.inDossier);
        r.rij.naarDossier->setEnabled(r.inBerekening);
        r.rij.geenDossier->setVisible(!r.inDossier);
        r.rij.geenBerekening->setVisible(!r.inBerekening);
        kleur(r.rij);
    }
    fVoorbereiden = false;
    btnSynchro->setText(anOpenen ? SynchroTeksten::kDoorNaarBerekening : SynchroTeksten::kSluitAf);
}

void TFrmSynchroGegevens::kleur(const RijT &aRij)
{
    const bool ja = aRij.ja->isChecked();
    const QColor tekst = ja ? palette().color(QPalette::WindowText) : QColor(0xC8, 0xC8, 0xC8);
    for (QWidget *w : std::initializer_list<QWidget *>{aRij.naarBerekening, aRij.naarDossier})
        zetKleur(w, tekst);
    for (QWidget *w : std::initializer_list<QWidget *>{aRij.geenDossier, aRij.geenBerekening})
        zetKleur(w, ja ? QColor(Qt::red) : QColor(0xC8, 0xC8, 0xC8));
}

void TFrmSynchroGegevens::klik(const RijT &aRij, QCheckBox *aGeklikt)
{
    // A direction ticked is a choice to copy.
    if (aGeklikt->isChecked() && !aRij.ja->isChecked())
        aRij.ja->setChecked(true);
    if (!aRij.ja->isChecked() || !aRij.naarBerekening->isEnabled() || !aRij.naarDossier->isEnabled())
        return;
    QCheckBox *ander = aGeklikt == aRij.naarBerekening ? aRij.naarDossier : aRij.naarBerekening;
    ander->setChecked(!aGeklikt->isChecked());
}

SynchroKeuzesT TFrmSynchroGegevens::Keuzes() const
{
    SynchroKeuzesT k;
    if (result() != QDialog::Accepted)
        return k;
    SynchroRijT *doelen[] = {&k.klantprofiel, &k.client, &k.partner, &k.woonsituatie};
    for (int i = 0; i < 4; ++i) {
        doelen[i]->ja = rijen(i)->ja->isChecked();
        doelen[i]->naarBerekening = rijen(i)->naarBerekening->isChecked();
        doelen[i]->naarDossier = rijen(i)->naarDossier->isChecked();
    }
    return k;
}

void TFrmSynchroGegevens::jaGekozen(const RijT &aRij)
{
    if (aRij.naarBerekening->isChecked() || aRij.naarDossier->isChecked())
        return;
    // The dossier is where the household is kept: its data go into the
    // calculation unless the row offers only the other way.
    if (aRij.naarBerekening->isEnabled())
        aRij.naarBerekening->setChecked(true);
    else if (aRij.naarDossier->isEnabled())
        aRij.naarDossier->setChecked(true);
}

QString TFrmSynchroGegevens::GeenRichtingTekst(const QString &aGroep)
{
    return QStringLiteral("Bij \"%1\" is \"Ja\" gekozen, maar niet in welke richting er gekopieerd wordt.\r"
                          "Vink \"Dossier >> Hypotheekberekening\" of \"Hypotheekberekening >> Dossier\" aan, of "
                          "kies \"Nee\".")
        .arg(aGroep);
}

QString TFrmSynchroGegevens::VervangVoorzieningenVraag(const QStringList &aSoorten)
{
    return QStringLiteral("De berekening bevat eigen %1, anders dan in het dossier.\r"
                          "\"Huidige woonsituatie\" van het dossier naar de berekening vervangt ze door die van het "
                          "dossier.\r\r"
                          "Kies \"Ja\" om ze te vervangen door die van het dossier, of \"Nee\" om die van de "
                          "berekening te houden.")
        .arg(aSoorten.join(QStringLiteral(", ")));
}

void TFrmSynchroGegevens::bevestig()
{
    for (int i = 0; i < 4; ++i) {
        const RijT &rij = *rijen(i);
        if (rij.ja->isChecked() && !rij.naarBerekening->isChecked() && !rij.naarDossier->isChecked()) {
            // A row that cannot be copied either way says so in its labels.
            if (!rij.naarBerekening->isEnabled() && !rij.naarDossier->isEnabled())
                ShowMessageEx(QStringLiteral("Bij \"%1\" is \"Ja\" gekozen, maar het dossier en de berekening "
                                             "bevatten geen %2. Kies \"Nee\".")
                                  .arg(rij.naarBerekening->text(), rij.naarBerekening->text().toLower()));
            else
                ShowMessageEx(GeenRichtingTekst(rij.naarBerekening->text()));
            return;
        }
    }
    accept();
}
