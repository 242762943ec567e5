#include "shell/office/KantoorDialogen.h"

#include "core/base/Exceptions.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QHBoxLayout *knoppenRij(QPushButton *anOk, QPushButton *aCancel)
{
    auto *rij = new QHBoxLayout;
    rij->addStretch(1);
    rij->addWidget(anOk);
    rij->addWidget(aCancel);
    return rij;
}

} // namespace

TFrmAanmakenNieuwKantoor::TFrmAanmakenNieuwKantoor(WachtwoordCheckT aCheck, MaakKantoorT aMaak, QWidget *aParent)
    : TUnsizableForm(aParent), fCheck(std::move(aCheck)), fMaak(std::move(aMaak))
{
    setObjectName(QStringLiteral("TFrmAanmakenNieuwKantoor"));
    setWindowTitle(NieuwKantoorTeksten::kTitel);
    auto *layout = new QVBoxLayout(this);
    lblUitleg = new QLabel(
        QStringLiteral("Hier kunt u een nieuw kantoor aanmaken.\n"
                       "Let op: typ de kantoorinlogcode precies goed, want deze kan later niet meer worden gewijzigd. "
                       "Log daarna in op het nieuwe kantoor om de verdere gegevens en de gebruikers in te voeren.\n"
                       "Het nieuwe kantoor is toegankelijk met de gebruikersnaam \"Admin\" en het wachtwoord dat u "
                       "hieronder opgeeft."),
        this);
    lblUitleg->setObjectName(QStringLiteral("lblUitleg"));
    lblUitleg->setWordWrap(true);
    layout->addWidget(lblUitleg);
    auto *velden = new QFormLayout;
    edtinlogkantoor = new QLineEdit(this);
    edtinlogkantoor->setObjectName(QStringLiteral("edtinlogkantoor"));
    edtBedrijfsnaam = new QLineEdit(this);
    edtBedrijfsnaam->setObjectName(QStringLiteral("edtBedrijfsnaam"));
    edtAdminWachtwoord = new QLineEdit(this);
    edtAdminWachtwoord->setObjectName(QStringLiteral("edtAdminWachtwoord"));
    edtAdminHerhaalWachtwoord = new QLineEdit(this);
    edtAdminHerhaalWachtwoord->setObjectName(QStringLiteral("edtAdminHerhaalWachtwoord"));
    for (QLineEdit *e : {edtAdminWachtwoord, edtAdminHerhaalWachtwoord})
        e->setEchoMode(QLineEdit::Password);
    velden->addRow(QStringLiteral("Kantoorinlogcode"), edtinlogkantoor);
    velden->addRow(QStringLiteral("Bedrijfsnaam:"), edtBedrijfsnaam);
    velden->addRow(QStringLiteral("Wachtwoord Admin:"), edtAdminWachtwoord);
    velden->addRow(QStringLiteral("Herhaal wachtwoord:"), edtAdminHerhaalWachtwoord);
    layout->addLayout(velden);
    lblNotitie = new QLabel(this);
    lblNotitie->setObjectName(QStringLiteral("lblNotitie"));
    lblNotitie->setWordWrap(true);
    layout->addWidget(lblNotitie);
    btnAanmaken = new QPushButton(QStringLiteral("Aanmaken"), this);
    btnAanmaken->setObjectName(QStringLiteral("btnAanmaken"));
    btnAanmaken->setDefault(true);
    btnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    btnAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));
    layout->addLayout(knoppenRij(btnAanmaken, btnAnnuleren));
    connect(btnAanmaken, &QPushButton::clicked, this, &TFrmAanmakenNieuwKantoor::aanmaken);
    connect(btnAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 300);
    AfterConstruction();
}

void TFrmAanmakenNieuwKantoor::setNotitie(const QString &aTekst)
{
    lblNotitie->setText(aTekst);
}

void TFrmAanmakenNieuwKantoor::aanmaken()
{
    const QString code = edtinlogkantoor->text();
    if (code.isEmpty()) {
        ShowMessageEx(NieuwKantoorTeksten::kCodeLeeg);
        edtinlogkantoor->setFocus();
        return;
    }
    const QString naam = edtBedrijfsnaam->text();
    if (naam.isEmpty()) {
        ShowMessageEx(NieuwKantoorTeksten::kNaamLeeg);
        edtBedrijfsnaam->setFocus();
        return;
    }
    static const QRegularExpression kCijfers(QStringLiteral("^[0-9]+$"));
    if (!kCijfers.match(code).hasMatch()) {
        ShowMessageEx(NieuwKantoorTeksten::kAlleenCijfers);
        edtinlogkantoor->setFocus();
        return;
    }
    const QString wachtwoord = edtAdminWachtwoord->text();
    if (!fCheck || !fCheck(wachtwoord, edtAdminHerhaalWachtwoord->text())) {
        edtAdminWachtwoord->setFocus();
        return;
    }
    try {
        fMaak(code, naam, wachtwoord);
    } catch (...) {
        ShowMessageEx(ExceptionText(std::current_exception()));
        return;
    }
    accept();
}

TfrmKTOAbo::TfrmKTOAbo(QWidget *aParent) : TUnsizableForm(aParent)
{
    setObjectName(QStringLiteral("TfrmKTOAbo"));
    setWindowTitle(QStringLiteral("KTO gebruikers beheren"));
    auto *layout = new QVBoxLayout(this);
    auto *velden = new QFormLayout;
    rbMan = new QRadioButton(QStringLiteral("Man"), this);
    rbMan->setObjectName(QStringLiteral("rbMan"));
    rbMan->setChecked(true);
    rbVrouw = new QRadioButton(QStringLiteral("Vrouw"), this);
    rbVrouw->setObjectName(QStringLiteral("rbVrouw"));
    auto *geslacht = new QHBoxLayout;
    geslacht->addWidget(rbMan);
    geslacht->addWidget(rbVrouw);
    velden->addRow(QStringLiteral("Geslacht"), geslacht);
    edtNaam = new QLineEdit(this);
    edtNaam->setObjectName(QStringLiteral("edtNaam"));
    edtFunctie = new QLineEdit(this);
    edtFunctie->setObjectName(QStringLiteral("edtFunctie"));
    edtEmail = new QLineEdit(this);
    edtEmail->setObjectName(QStringLiteral("edtEmail"));
    velden->addRow(QStringLiteral("Naam"), edtNaam);
    velden->addRow(QStringLiteral("Functie"), edtFunctie);
    velden->addRow(QStringLiteral("Email adres"), edtEmail);
    layout->addLayout(velden);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    layout->addLayout(knoppenRij(btnOK, btnAnnuleren));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    AfterConstruction();
}

TfrmKTOAboGegevens::TfrmKTOAboGegevens(QWidget *aParent) : TUnsizableForm(aParent)
{
    setObjectName(QStringLiteral("TfrmKTOAboGegevens"));
    setWindowTitle(QStringLiteral("KTO gebruikersgegevens"));
    auto *layout = new QVBoxLayout(this);
    memAbo = new QPlainTextEdit(this);
    memAbo->setObjectName(QStringLiteral("memAbo"));
    memAbo->setReadOnly(true);
    layout->addWidget(memAbo);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(360, 160);
    AfterConstruction();
}

TfrmTestLogo::TfrmTestLogo(const QString &aBestand, QWidget *aParent) : TUnsizableForm(aParent)
{
    setObjectName(QStringLiteral("TfrmTestLogo"));
    setWindowTitle(QStringLiteral("Logo test"));
    auto *layout = new QVBoxLayout(this);
    lblVraag = new QLabel(QStringLiteral("  Is dit het gewenste logo?"), this);
    lblVraag->setObjectName(QStringLiteral("lblVraag"));
    layout->addWidget(lblVraag);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QPixmap plaatje(aBestand);
    if (!plaatje.isNull())
        Image1->setPixmap(plaatje);
    layout->addWidget(Image1, 1);
    pnlKnoppen = new QWidget(this);
    auto *knoppen = new QHBoxLayout(pnlKnoppen);
    btnJa = new QPushButton(QStringLiteral("Ja, installeer"), pnlKnoppen);
    btnJa->setObjectName(QStringLiteral("btnJa"));
    btnNee = new QPushButton(QStringLiteral("Nee, annuleer"), pnlKnoppen);
    btnNee->setObjectName(QStringLiteral("btnNee"));
    knoppen->addWidget(btnJa);
    knoppen->addWidget(btnNee);
    layout->addWidget(pnlKnoppen);
    connect(btnJa, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnNee, &QPushButton::clicked, this, &QDialog::reject);
    AfterConstruction();
    QTimer::singleShot(100, this, &TfrmTestLogo::pasGrootteAan);
}

void TfrmTestLogo::pasGrootteAan()
{
    const QPixmap plaatje = Image1->pixmap();
    const int hoogte = plaatje.height() + pnlKnoppen->sizeHint().height() + lblVraag->sizeHint().height() + 50;
    const int breedte = std::max(plaatje.width() + 25, 250);
    SetBounds(x(), y(), breedte, hoogte);
}
