#pragma once

// How the program's own modal windows are run, and how the adviser picks a
// file to open. The program shows a window with exec() and asks for a file
// with the desktop's open dialog; a test or the smoke run puts a runner in
// place that fills the window in, closes it and answers the file question,
// so nothing waits on a person.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The question of a file-open dialog.
struct OpenFileRequestT
{
    QWidget *parent = nullptr;
    QString caption;
    // The folder the dialog starts in; empty: the dialog's own choice.
    QString folder;
    // Qt's filter notation: "XML-bestanden (*.xml);;Alle bestanden (*)".
    QString filter;
};

class FormRunnerT
{
public:
    virtual ~FormRunnerT() = default;
    // Runs the window modally; QDialog::Accepted or QDialog::Rejected.
    virtual int run(QDialog &aForm) = 0;
    // The file the adviser chose to open; empty when he cancelled.
    virtual QString openFileName(const OpenFileRequestT &aRequest);
};

// A window asks no more room than its screen has (less a common title bar
// and borders): one larger is made smaller, never larger, and keeps its
// place (Qt centres a dialog over its parent). The default runner does this
// before exec(): a window of 1150 × 750 stood below a laptop's screen edge.
void PasGrootteAanScherm(QWidget &aVenster);

// The runner in use: exec() and the desktop's dialog unless replaced.
FormRunnerT &GetFormRunner();
// Replaces the runner (nullptr restores the default); returns the previous one.
FormRunnerT *SetFormRunner(FormRunnerT *aRunner);

// Runs windows through a function while it lives (tests); records the object
// names of the windows it was given and the captions of the file questions.
// Without a file handler every file question is cancelled.
class ScopedFormRunnerT : public FormRunnerT
{
public:
    using HandlerT = std::function<int(QDialog &)>;
    using OpenFileHandlerT = std::function<QString(const OpenFileRequestT &)>;
    explicit ScopedFormRunnerT(HandlerT aHandler, OpenFileHandlerT anOpenFileHandler = {});
    ~ScopedFormRunnerT() override;
    ScopedFormRunnerT(const ScopedFormRunnerT &) = delete;
    ScopedFormRunnerT &operator=(const ScopedFormRunnerT &) = delete;

    int run(QDialog &aForm) override;
    QString openFileName(const OpenFileRequestT &aRequest) override;
    const QStringList &shown() const { return fShown; }
    const QStringList &fileQuestions() const { return fFileQuestions; }

private:
    HandlerT fHandler;
    OpenFileHandlerT fOpenFileHandler;
    FormRunnerT *fPrevious;
    QStringList fShown;
    QStringList fFileQuestions;
};
