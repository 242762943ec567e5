#pragma once

// "Kies een verzekering voor de uitvoer": the adviser picks the insurance a
// document is generated for. The caller completes the document label and
// replaces the choices' caption, items and warning. The window closes only
// through "Ok" with a choice; without one it shows the warning and stays.
// It runs through the form runner (ui/controls/FormRunner.h), so a test
// scripts it.

#include <QDialog>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

class TfrmVerzekeringUitvoerKeuze : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmVerzekeringUitvoerKeuze(QWidget *aParent = nullptr);

    // The radio group's caption and items (any earlier items go).
    void setKeuzes(const QString &aCaption, const QStringList &someItems);
    // The chosen item; -1 when none is.
    int itemIndex() const;
    void setItemIndex(int anIndex);

    QLabel *lblDocument;
    QGroupBox *rgKeuzes;
    QLabel *lblWarning;
    QPushButton *btnOK;
    // Hides the warning again a while after it was shown.
    QTimer *tmrWarning;

    void FormCreate();
    void btnOKClick();
    // Whether the window may close now; without a choice the warning shows.
    bool FormCloseQuery();
    void tmrWarningTimer();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *anEvent) override;

private:
    void toonWaarschuwing();

    QButtonGroup *fKnoppen;
    QVBoxLayout *fKeuzeLayout;
    bool fBevestigd = false;
};

namespace VerzekeringUitvoerKeuzeTeksten {
inline const QString kTitel = QStringLiteral("Kies een verzekering voor de uitvoer");
inline const QString kDocument = QStringLiteral("Document - ");
inline const QString kKeuzes =
    QStringLiteral(" Kies de gewenste verzekering waarvoor uitvoer gegenereerd moet worden ");
inline const QString kWaarschuwing = QStringLiteral("Er moet een verzekering gekozen worden !");
} // namespace VerzekeringUitvoerKeuzeTeksten

// Asks which of the insurances the document aDocument is for; the index of
// the choice, or -1 when the window was closed without one. An empty
// caption or warning keeps the window's own.
int KiesVerzekeringVoorUitvoer(const QString &aDocument, const QStringList &someVerzekeringen,
                               const QString &aCaption = {}, const QString &aWaarschuwing = {},
                               QWidget *aParent = nullptr);
