#pragma once

// The window in which a head-office administrator assigns an application
// that came from an intermediary to one of the office's users (the
// acceptant).

#include "ui/controls/UnsizableForm.h"

#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

class TfrmAanvraagToewijzen : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TfrmAanvraagToewijzen(QWidget *aParent = nullptr);

    // Fills the list with the login names in their order and selects the
    // last one equal to aHuidig (any case), else the first.
    void vul(const QString &aAanvrager, const QStringList &someInlognamen, const QString &aHuidig);
    QString gekozen() const;

    QLabel *lblAanvrager() const { return fAanvrager; }
    QComboBox *cmbxAcceptant() const { return fAcceptant; }
    QPushButton *btnToewijzen() const { return fToewijzen; }
    QPushButton *btnAnnuleren() const { return fAnnuleren; }

private:
    QLabel *fAanvrager;
    QComboBox *fAcceptant;
    QPushButton *fToewijzen;
    QPushButton *fAnnuleren;
};

// Shows the window through the program's form runner; the chosen login name
// after "Toewijzen", none after "Annuleren".
std::optional<QString> KiesAcceptant(const QString &aAanvrager, const QStringList &someInlognamen,
                                     const QString &aHuidig);
