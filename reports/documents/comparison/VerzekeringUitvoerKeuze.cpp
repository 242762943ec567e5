#include "reports/documents/comparison/VerzekeringUitvoerKeuze.h"

#include "ui/controls/FormRunner.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// How long the warning stays after Ok without a choice.
constexpr int kUitvoerKeuzeWaarschuwingMs = 3000;
} // namespace

TfrmVerzekeringUitvoerKeuze::TfrmVerzekeringUitvoerKeuze(QWidget *aParent) : QDialog(aParent)
{
    using namespace VerzekeringUitvoerKeuzeTeksten;
    setObjectName(QStringLiteral("TfrmVerzekeringUitvoerKeuze"));
    setWindowTitle(kTitel);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);

    lblDocument = new QLabel(kDocument, this);
    lblDocument->setObjectName(QStringLiteral("lblDocument"));
    QFont vet = lblDocument->font();
    vet.setBold(true);
    lblDocument->setFont(vet);
    layout->addWidget(lblDocument);

    rgKeuzes = new QGroupBox(kKeuzes, this);
    rgKeuzes->setObjectName(QStringLiteral("rgKeuzes"));
    fKeuzeLayout = new QVBoxLayout(rgKeuzes);
    fKnoppen = new QButtonGroup(this);
    fKnoppen->setExclusive(true);
    layout->addWidget(rgKeuzes, 1);

    lblWarning = new QLabel(kWaarschuwing, this);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    lblWarning->setStyleSheet(QStringLiteral("color: red;"));
    lblWarning->hide();
    layout->addWidget(lblWarning);
    tmrWarning = new QTimer(this);
    tmrWarning->setObjectName(QStringLiteral("tmrWarning"));
    tmrWarning->setSingleShot(true);
    tmrWarning->setInterval(kUitvoerKeuzeWaarschuwingMs);
    connect(tmrWarning, &QTimer::timeout, this, [this] { tmrWarningTimer(); });

    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("Ok"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    knoppen->addWidget(btnOK);
    layout->addLayout(knoppen);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    resize(420, 220);
    FormCreate();
}

void TfrmVerzekeringUitvoerKeuze::FormCreate()
{
    fBevestigd = false;
}

void TfrmVerzekeringUitvoerKeuze::setKeuzes(const QString &aCaption, const QStringList &someItems)
{
    rgKeuzes->setTitle(aCaption);
    for (QAbstractButton *knop : fKnoppen->buttons()) {
        fKnoppen->removeButton(knop);
        delete knop;
    }
    for (int i = 0; i < someItems.size(); ++i) {
        auto *knop = new QRadioButton(someItems[i], rgKeuzes);
        knop->setObjectName(QStringLiteral("rbKeuze%1").arg(i));
        fKnoppen->addButton(knop, i);
        fKeuzeLayout->addWidget(knop);
    }
}

void TfrmVerzekeringUitvoerKeuze::toonWaarschuwing()
{
    lblWarning->show();
    tmrWarning->start();
}

void TfrmVerzekeringUitvoerKeuze::tmrWarningTimer()
{
    lblWarning->hide();
}

int TfrmVerzekeringUitvoerKeuze::itemIndex() const
{
    return fKnoppen->checkedId();
}

void TfrmVerzekeringUitvoerKeuze::setItemIndex(int anIndex)
{
    if (QAbstractButton *knop = fKnoppen->button(anIndex))
        knop->setChecked(true);
}

void TfrmVerzekeringUitvoerKeuze::btnOKClick()
{
    if (itemIndex() < 0) {
        toonWaarschuwing();
        return;
    }
    fBevestigd = true;
    done(QDialog::Accepted);
}

bool TfrmVerzekeringUitvoerKeuze::FormCloseQuery()
{
    if (itemIndex() < 0) {
        toonWaarschuwing();
        return false;
    }
    return fBevestigd;
}

void TfrmVerzekeringUitvoerKeuze::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}

void TfrmVerzekeringUitvoerKeuze::closeEvent(QCloseEvent *anEvent)
{
    if (FormCloseQuery())
        anEvent->accept();
    else
        anEvent->ignore();
}

int KiesVerzekeringVoorUitvoer(const QString &aDocument, const QStringList &someVerzekeringen,
                               const QString &aCaption, const QString &aWaarschuwing, QWidget *aParent)
{
    using namespace VerzekeringUitvoerKeuzeTeksten;
    TfrmVerzekeringUitvoerKeuze form(aParent);
    form.lblDocument->setText(kDocument + aDocument);
    form.setKeuzes(aCaption.isEmpty() ? kKeuzes : aCaption, someVerzekeringen);
    if (!aWaarschuwing.isEmpty())
        form.lblWarning->setText(aWaarschuwing);
    if (GetFormRunner().run(form) != QDialog::Accepted)
        return -1;
    return form.itemIndex();
}
