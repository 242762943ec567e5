#include "tools/quicktests/SneltoetsControls.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "ui/controls/DravelinControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

SneltoetsRenteEditT::SneltoetsRenteEditT(QWidget *aParent) : QLineEdit(aParent) {}

void SneltoetsRenteEditT::keyPressEvent(QKeyEvent *anEvent)
{
    const QString tekst = anEvent->text();
    if (tekst.size() != 1 || anEvent->key() == Qt::Key_Backspace || !tekst.at(0).isPrint()) {
        // Backspace, and the keys that move or select rather than type.
        QLineEdit::keyPressEvent(anEvent);
        return;
    }
    const QChar c = tekst.at(0);
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        insert(QStringLiteral(","));
    else if (c.isDigit() && c.unicode() < 128)
        QLineEdit::keyPressEvent(anEvent);
    else
        anEvent->accept(); // swallowed
}

QColor SneltoetsKleur(SneltoetsKleurT aKleur)
{
    switch (aKleur) {
    case SneltoetsKleurT::Verplicht: {
        // Stored as 0x00BBGGRR.
        const quint32 k = EnvironmentInstellingenObjectT::getInstance().getVerplichtKleur();
        return QColor(int(k & 0xFF), int((k >> 8) & 0xFF), int((k >> 16) & 0xFF));
    }
    case SneltoetsKleurT::Venster: return QApplication::palette().color(QPalette::Active, QPalette::Base);
    case SneltoetsKleurT::Knopvlak: return QApplication::palette().color(QPalette::Active, QPalette::Button);
    }
    return {};
}

void ZetSneltoetsKleur(QWidget *aControl, SneltoetsKleurT aKleur)
{
    QPalette palet = aControl->palette();
    const QColor kleur = SneltoetsKleur(aKleur);
    for (QPalette::ColorGroup groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palet.setColor(groep, QPalette::Base, kleur);
    aControl->setPalette(palet);
}

EuroControlT *MaakSneltoetsEuro(QWidget *anOuder, const char *aNaam)
{
    auto *edit = new EuroControlT(anOuder);
    edit->setObjectName(QLatin1String(aNaam));
    return edit;
}

std::optional<double> SneltoetsBedrag(const EuroControlT *anEdit)
{
    if (anEdit->IsEmpty())
        return std::nullopt;
    return anEdit->Value();
}

void ZetSneltoetsBedrag(EuroControlT *anEdit, std::optional<double> aBedrag)
{
    if (aBedrag)
        anEdit->SetFloatValue(*aBedrag);
    else
        anEdit->Clear();
}

SneltoetsVensterT::SneltoetsVensterT(const QString &aNaam, const QString &aTitel, QWidget *aParent)
    : QDialog(aParent)
{
    setObjectName(aNaam);
    setWindowTitle(aTitel);
    setModal(true);
}

void SneltoetsVensterT::btnCloseClick()
{
    accept();
}

void SneltoetsVensterT::keyPressEvent(QKeyEvent *anEvent)
{
    if (anEvent->key() == Qt::Key_Escape) {
        btnCloseClick();
        return;
    }
    QDialog::keyPressEvent(anEvent);
}

QLabel *SneltoetsVensterT::rij(QGridLayout *aGrid, int aRij, const QString &aTekst, QWidget *aEerste,
                               QWidget *aTweede)
{
    auto *label = new QLabel(aTekst);
    aGrid->addWidget(label, aRij, 0);
    if (aEerste)
        aGrid->addWidget(aEerste, aRij, 1);
    if (aTweede)
        aGrid->addWidget(aTweede, aRij, 2);
    return label;
}
