#include "shell/login/PasswordPolicy.h"

#include "core/base/Texts.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/login/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kHoofdletters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kKleineLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kCijfers = QStringLiteral("0123456789");
const QString kLeestekens = QStringLiteral("!$#%");

void weigerWachtwoord(const QString &aText)
{
    MessageBoxEx(aText, WachtwoordTeksten::kCaption, MB_OK | MB_ICONERROR);
}

} // namespace

bool WachtwoordVoldoetAanTekenEisen(const QString &aWachtwoord)
{
    if (aWachtwoord.size() < 8)
        return false;
    const QString *klassen[] = {&kHoofdletters, &kKleineLetters, &kCijfers, &kLeestekens};
    bool gezien[4] = {false, false, false, false};
    for (const QChar c : aWachtwoord) {
        bool bekend = false;
        for (int i = 0; i < 4; ++i) {
            if (klassen[i]->contains(c)) {
                gezien[i] = true;
                bekend = true;
            }
        }
        if (!bekend)
            return false;
    }
    return int(gezien[0]) + int(gezien[1]) + int(gezien[2]) + int(gezien[3]) >= 3;
}

bool CheckNewPassword(const QString &aInlognaam, const QString &aNieuw, const QString &aHerhaal,
                      const KantoorDataT *aKantoor, const QString &aOnthoudenNaam)
{
    if (aNieuw != aHerhaal) {
        weigerWachtwoord(WachtwoordTeksten::kNietIdentiek);
        return false;
    }
    if (aNieuw.isEmpty() || !WachtwoordVoldoetAanTekenEisen(aNieuw)) {
        weigerWachtwoord(WachtwoordTeksten::kVoldoetNiet);
        return false;
    }
    if (!aKantoor || aKantoor->Gebruikers.getCount() == 0)
        return true;
    const QString naam = UpperCaseText(aInlognaam);
    for (int i = 0; i < aKantoor->Gebruikers.getCount(); ++i) {
        const GebruikerDataT &gebruiker = aKantoor->Gebruikers.getGebruiker(i);
        if (UpperCaseText(gebruiker.Inlognaam.getValue()) != naam)
            continue;
        if (aNieuw == aOnthoudenNaam || aNieuw == gebruiker.Achternaam.getValue()) {
            weigerWachtwoord(WachtwoordTeksten::kVoldoetNiet);
            return false;
        }
        return true;
    }
    weigerWachtwoord(WachtwoordTeksten::kGebruikerOnbekend);
    return false;
}

bool CheckNewPassword(const QString &aInlognaam, const QString &aNieuw, const QString &aHerhaal)
{
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
    const KantoorDataT *kantoor = database ? database->getKantoor() : nullptr;
    return CheckNewPassword(aInlognaam, aNieuw, aHerhaal, kantoor,
                            EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
}

TfrmVerplichtWW::TfrmVerplichtWW(QWidget *aParent)
    : TUnsizableForm(aParent)
{
    setObjectName(QStringLiteral("TfrmVerplichtWW"));
    setWindowTitle(QStringLiteral("Wachtwoord"));

    auto *layout = new QVBoxLayout(this);
    fToelichting = new QLabel(this);
    fToelichting->setObjectName(QStringLiteral("lblToelichting"));
    fToelichting->setWordWrap(true);
    fToelichting->hide();
    layout->addWidget(fToelichting);

    auto *groep = new QGroupBox(QStringLiteral("Ingeven nieuw wachtwoord"), this);
    auto *grid = new QGridLayout(groep);
    fWachtwoord = new QLineEdit(groep);
    fWachtwoord->setObjectName(QStringLiteral("edtUserWachtwoord"));
    fWachtwoord->setEchoMode(QLineEdit::Password);
    fHerhaal = new QLineEdit(groep);
    fHerhaal->setObjectName(QStringLiteral("edtUserHerhaalWachtwoord"));
    fHerhaal->setEchoMode(QLineEdit::Password);
    grid->addWidget(new QLabel(QStringLiteral("Wachtwoord:"), groep), 0, 0);
    grid->addWidget(fWachtwoord, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Herhaal wachtwoord:"), groep), 1, 0);
    grid->addWidget(fHerhaal, 1, 1);
    fEisen = new QPlainTextEdit(groep);
    fEisen->setReadOnly(true);
    fEisen->setPlainText(QStringList{
        QStringLiteral("Eisen aan het wachtwoord:"),
        QStringLiteral("- minimaal 8 tekens"),
        QStringLiteral("- voldoen aan minimaal 3 van de volgende 4 eisen:"),
        QStringLiteral("    * minstens 1 hoofdletter"),
        QStringLiteral("    * minstens 1 kleine letter "),
        QStringLiteral("    * minstens 1 cijfer "),
        QStringLiteral("    * minstens 1 leesteken"),
    }.join(QLatin1Char('\n')));
    grid->addWidget(fEisen, 2, 0, 1, 2);
    layout->addWidget(groep);

    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    fOk = new QPushButton(QStringLiteral("Ok"), this);
    fOk->setDefault(true);
    fAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    knoppen->addWidget(fOk);
    knoppen->addWidget(fAnnuleren);
    layout->addLayout(knoppen);
    connect(fOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(fAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    AfterConstruction();
}

void TfrmVerplichtWW::setToelichting(const QString &aText)
{
    fToelichting->setText(aText);
    fToelichting->setVisible(!aText.isEmpty());
}

std::optional<QString> VraagNieuwWachtwoord(const QString &aInlognaam, const KantoorDataT *aKantoor,
                                            const QString &aOnthoudenNaam, const QString &aToelichting)
{
    for (;;) {
        auto form = std::make_unique<TfrmVerplichtWW>();
        form->setToelichting(aToelichting);
        if (GetFormRunner().run(*form) != QDialog::Accepted)
            return std::nullopt;
        const QString nieuw = form->edtUserWachtwoord()->text();
        const QString herhaal = form->edtUserHerhaalWachtwoord()->text();
        form.reset();
        if (CheckNewPassword(aInlognaam, nieuw, herhaal, aKantoor, aOnthoudenNaam))
            return nieuw;
    }
}

void ZetWachtwoord(KantoorDataT &aKantoor, const QString &aInlognaam, const QString &aWachtwoord)
{
    const QString naam = UpperCaseText(aInlognaam);
    for (int i = 0; i < aKantoor.Gebruikers.getCount(); ++i) {
        GebruikerDataT &gebruiker = aKantoor.Gebruikers.getGebruiker(i);
        if (UpperCaseText(gebruiker.Inlognaam.getValue()) == naam)
            gebruiker.setWachtwoord(aWachtwoord);
    }
}
