#pragma once

// What the quick-test dialogs share: the rate edit that takes only digits,
// backspace and one kind of decimal sign, the three background colours of
// their inputs, and the common parts of a fixed-size quick-test window.

#include <QDialog>
#include <QLineEdit>

#include <optional>

class EuroControlT;
class QLabel;

// Only digits, backspace, comma and point; both separators are typed as the
// program's decimal comma.
class SneltoetsRenteEditT : public QLineEdit
{
    Q_OBJECT
public:
    explicit SneltoetsRenteEditT(QWidget *aParent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *anEvent) override;
};

// The background of an input: required (the settings' required-input
// colour), an ordinary enabled input, or a disabled one (button face).
enum class SneltoetsKleurT { Verplicht, Venster, Knopvlak };
void ZetSneltoetsKleur(QWidget *aControl, SneltoetsKleurT aKleur);
// The colour a control shows now, for the checks of the dialogs' rules.
QColor SneltoetsKleur(SneltoetsKleurT aKleur);

// A currency edit with its control name.
EuroControlT *MaakSneltoetsEuro(QWidget *anOuder, const char *aNaam);

// An amount edit's value, nullopt while empty, and the reverse.
std::optional<double> SneltoetsBedrag(const EuroControlT *anEdit);
void ZetSneltoetsBedrag(EuroControlT *anEdit, std::optional<double> aBedrag);

// The fixed-size modal window of a quick test: its page code at the bottom
// left; "Sluiten" (and Escape) runs SluitenClick, which the dialogs that
// keep their inputs extend; the title bar's close button just closes.
class SneltoetsVensterT : public QDialog
{
    Q_OBJECT
public:
    SneltoetsVensterT(const QString &aNaam, const QString &aTitel, QWidget *aParent);

    // "Sluiten": saves where the dialog keeps its inputs, then closes.
    virtual void btnCloseClick();

    QLabel *lblPaginaNummer = nullptr;

protected:
    void keyPressEvent(QKeyEvent *anEvent) override;
    // A caption and one or two controls on a grid row.
    static QLabel *rij(class QGridLayout *aGrid, int aRij, const QString &aTekst, QWidget *aEerste,
                       QWidget *aTweede = nullptr);
};
