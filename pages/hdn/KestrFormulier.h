#pragma once

// "DA-bericht": the documents a document request asks of the client and of
// the partner, one row per requested kind with its status, its explanation
// and the document received. "Samenstellen" chooses the kinds through the
// templates; "Versturen" writes every row's status and explanation back.
// A rejected, disapproved or lapsed document needs an explanation.

#include "pages/hdn/DATemplate.h"

#include <QDialog>
#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace KestrFormulierTeksten {
inline const QString kTitel = QStringLiteral("DA-bericht");
inline const QString kGeenBericht = QStringLiteral(
    "Geen DA-bericht gevonden. Kies de knop Samenstellen om de benodigde documenten te selecteren");
inline const QString kClientKop = QStringLiteral("Cliënt documenten benodigd:");
inline const QString kPartnerKop = QStringLiteral("Partner documenten benodigd:");
inline const QString kToelichtingVerplicht = QStringLiteral("Een toelichting is verplicht.");
inline const QString kToelichtingHint = QStringLiteral("Hier dient u een toelichting op de afwijzing te geven");
inline const QString kToelichtingNodig = QStringLiteral("Hier dient u een toelichting op te geven");
inline const QString kToelichtingTitel = QStringLiteral("DA statustoelichting");
} // namespace KestrFormulierTeksten

// The image a status shows at the left of its row.
enum class DAStatusBeeldT
{
    Geen,
    LetOp,
    Bezig,
    Akkoord,
    Afgekeurd
};

// The entries of the status box in order: the status digit, the text, its
// image and whether the status needs an explanation.
struct DAStatusKeuzeT
{
    int status;
    const char *tekst;
    DAStatusBeeldT beeld;
    bool toelichting;
};
const QList<DAStatusKeuzeT> &DAStatusKeuzes();

// Which parts of a row show.
struct KestrRijVlaggenT
{
    bool openKnop = false;
    bool statusAan = false;
    bool statusZichtbaar = false;
    bool bezig = false;
    bool letOp = false;
    bool afgekeurd = false;
    bool akkoord = false;

    static KestrRijVlaggenT alle() { return {true, true, true, true, true, true, true}; }
};

// One row: a message, a heading, a spacer or a requested document.
class TFramKestr : public QFrame
{
    Q_OBJECT
public:
    TFramKestr(const DADocumentDienstenT &aDiensten, QWidget *aParent = nullptr);

    void Setup(const QString &aCaption, const QString &aSub, int aStatus, const QString &aToelichting,
               const QString &aDocumentPad, const KestrRijVlaggenT &someVlaggen);
    void UpdateImages();
    void lbStatusChange();
    void btnStatusOmschrijvingClick();
    void btnOpenDocClick();

    // The status digit of the selected entry (0 when none is selected).
    int gekozenStatus() const;
    // The image shown, Geen when none.
    DAStatusBeeldT beeld() const;
    const QString &toelichting() const { return fToelichting; }
    QLabel *lblMain() const { return fMain; }
    QLabel *lblSub() const { return fSub; }
    QComboBox *lbStatus() const { return fStatus; }
    QPushButton *btnStatusOmschrijving() const { return fOmschrijving; }
    QPushButton *btnOpenDoc() const { return fOpenDoc; }

private:
    void toonOmschrijvingKnop(int anIndex);
    void kiesStil(int anIndex);

    const DADocumentDienstenT &fDiensten;
    QString fToelichting;
    QString fDocumentPad;
    int fVorige = 0;
    QLabel *fBeelden[4];
    QLabel *fMain;
    QLabel *fSub;
    QLabel *fStatusLabel;
    QComboBox *fStatus;
    QPushButton *fOmschrijving;
    QPushButton *fOpenDoc;
};

class TfrmKestr : public QDialog
{
    Q_OBJECT
public:
    // The explanations (entries 1 to 2000) are written back by "Versturen".
    TfrmKestr(DADocumentDienstenT aDiensten, QStringList &someToelichtingen, QStringList someDocumentPaden,
              QWidget *aParent = nullptr);

    // Shows the form with the client's and the partner's status texts and
    // hands them back as they stand; true when closed with "Versturen".
    static bool Execute(QString &aClient, QString &aPartner, QStringList &someToelichtingen,
                        const QStringList &someDocumentPaden, DADocumentDienstenT aDiensten,
                        QWidget *aParent = nullptr);

    void zetTeksten(const QString &aClient, const QString &aPartner);
    void BuildRows();
    void AddRow(const QString &aCaption, const QString &aSub, int aPositie, QChar aSoort, int aStatus,
                const QString &aToelichting, const QString &aDocumentPad, const KestrRijVlaggenT &someVlaggen);
    void btnDAberichtClick();
    void btnVersturenClick();

    const QString &statusClient() const { return fClient; }
    const QString &statusPartner() const { return fPartner; }
    QList<TFramKestr *> rijen() const;
    TFramKestr *rij(const QString &aNaam) const;
    QPushButton *btnDAbericht() const { return fSamenstellen; }
    QPushButton *btnVersturen() const { return fVersturen; }

private:
    DADocumentDienstenT fDiensten;
    QStringList &fToelichtingen;
    QStringList fDocumentPaden;
    QString fClient;
    QString fPartner;
    QString fSelectieClient;
    QString fSelectiePartner;
    int fRijen = 0;
    QScrollArea *fScroll;
    QPushButton *fSamenstellen;
    QPushButton *fVersturen;
};

// "DA statustoelichting": the explanation of a status.
class TfrmDAstatustoelichting : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDAstatustoelichting(QWidget *aParent = nullptr);
    // The explanation becomes the edit's text when confirmed.
    static bool Execute(QString &aToelichting, QWidget *aParent = nullptr);
    QLineEdit *edtDAstatustoelichting() const { return fEdit; }

private:
    QLineEdit *fEdit;
};
