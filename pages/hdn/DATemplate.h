#pragma once

// "DA-template": which documents a document request asks of the client and
// which of the partner, one row per kind of the HDN code list with a box
// for each. A choice can be kept under a name in the office's templates and
// chosen again. The dialog hands its choice back as two selection texts
// ("1" needed, "0" not), which the DA form merges into its statuses.

#include "hdn/exchange/documents/DAStatusTekst.h"

#include <QColor>
#include <QDialog>
#include <QFrame>

#include <functional>
#include <optional>

class DAtemplatesArrayT;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace DATemplateTeksten {
inline const QString kTitel = QStringLiteral("DA-template");
inline const QString kNaamTitel = QStringLiteral("DA-templatenaam");
inline const QString kNaamVraag = QStringLiteral("Geef de naam vcan de nieuwe DA-template:");
inline const QString kNaamStandaard = QStringLiteral("Custom");
inline const QString kNieuw = QStringLiteral("Nieuw");
} // namespace DATemplateTeksten

// What the template dialog and the DA form read.
struct DADocumentDienstenT
{
    // The HDN code list of document kinds; none when it cannot be read.
    std::function<std::optional<DASoortenDocumentT>()> soorten;
    // The office's templates; none when no office database is open.
    DAtemplatesArrayT *templates = nullptr;
    // Opens a received document (the desktop's "open").
    std::function<bool(const QString &aPad)> openDocument;
};

// One kind: its caption and the client and partner boxes, named "C" and "P"
// followed by the kind's position.
class TFramDaTemplate : public QFrame
{
    Q_OBJECT
public:
    explicit TFramDaTemplate(QWidget *aParent = nullptr);
    void Setup(const QString &aCaption, int aPositie);

    int positie() const { return fPositie; }
    QLabel *lblMain() const { return fMain; }
    QCheckBox *cbClient() const { return fClient; }
    QCheckBox *cbPartner() const { return fPartner; }

private:
    int fPositie = 0;
    QLabel *fMain;
    QCheckBox *fClient;
    QCheckBox *fPartner;
};

class TfrmDaTemplate : public QDialog
{
    Q_OBJECT
public:
    TfrmDaTemplate(DADocumentDienstenT aDiensten, QWidget *aParent = nullptr);

    // Shows the dialog with the two selections (a status text counts every
    // character other than "0" as needed); gives back the working texts
    // whether confirmed or not. True when closed with "Ok".
    static bool Execute(QString &aClient, QString &aPartner, DADocumentDienstenT aDiensten,
                        QWidget *aParent = nullptr);

    // What showing does: the rows, the template list, and the selection the
    // dialog was opened with applied to the boxes.
    void Toon(const QString &aClient, const QString &aPartner);

    void BuildRows();
    void AddRow(const DASoortDocumentT &aSoort);
    void LoadTemplates();
    void CheckBoxClick(QCheckBox *aBox);
    void cbDAtemplatesChange();
    void ApplyTemplate();
    void btnDAtemplateBewaarClick();
    void btnDAtemplateVerwijderClick();

    const QString &werkClient() const { return fWerkClient; }
    const QString &werkPartner() const { return fWerkPartner; }
    QComboBox *cbDAtemplates() const { return fTemplates; }
    QPushButton *btnDAtemplateBewaar() const { return fBewaar; }
    QPushButton *btnDAtemplateVerwijder() const { return fVerwijder; }
    QList<TFramDaTemplate *> rijen() const;
    // The box "C3", "P1" ...; none when there is no such row.
    QCheckBox *box(const QString &aNaam) const;

private:
    void selecteerStil(int anIndex);

    DADocumentDienstenT fDiensten;
    bool fMetSelectie = false;
    bool fReageren = true;
    int fRijen = 0;
    int fHoogstePositie = 0;
    QString fWerkClient;
    QString fWerkPartner;
    QStringList fTemplateClient;
    QStringList fTemplatePartner;
    QScrollArea *fScroll;
    QComboBox *fTemplates;
    QPushButton *fBewaar;
    QPushButton *fVerwijder;
};

// "DA-templatenaam": the name of a new template, preset "Custom".
class TfrmDAtempletenaam : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDAtempletenaam(QWidget *aParent = nullptr);
    static bool Execute(QString &aNaam, QWidget *aParent = nullptr);
    QLineEdit *edtDAtemplatenaam() const { return fNaam; }

private:
    QLineEdit *fNaam;
};

// The colours of these screens.
namespace DAKleuren {
inline const QColor kBand(216, 228, 248);
inline const QColor kVlak(230, 253, 255);
} // namespace DAKleuren

// What the document-request screens share: a widget filled with one of
// their colours, and a dialog's "Ok"/"Annuleer" row below its layout.
void DAKleur(QWidget &aWidget, const QColor &aKleur);
void DAOkAnnuleer(QDialog &aDialoog, QBoxLayout &aLayout);
