#pragma once

// The question of the accompanying information of a head-office action
// ("Communicatie met het hoofdkantoor"): the client and the kind of
// communication in bold rows, and a text to send along, starting from the
// prompt.

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmHKTPInfo : public QDialog
{
    Q_OBJECT
public:
    TfrmHKTPInfo(const QString &anAction, const QString &aPrompt, const QString &aClient, QWidget *aParent = nullptr);

    QLabel *lblClient() const { return fClient; }
    QLabel *lblSoort() const { return fSoort; }
    QPlainTextEdit *memo() const { return fMemo; }
    QPushButton *btnOK() const { return fOK; }
    QPushButton *btnAnnuleren() const { return fAnnuleren; }

private:
    QLabel *fClient;
    QLabel *fSoort;
    QPlainTextEdit *fMemo;
    QPushButton *fOK;
    QPushButton *fAnnuleren;
};

// Runs the window through the program's form runner; the text after "OK",
// none after "Annuleren".
std::optional<QString> VraagBegeleidendeInformatie(const QString &anAction, const QString &aPrompt,
                                                   const QString &aClient = QString());
