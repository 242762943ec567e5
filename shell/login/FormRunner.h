#pragma once

// How the shell's own modal windows (login window, password windows) are
// run. The program shows them with exec(); a test or the smoke run puts a
// runner in place that fills the window in and closes it, so nothing waits
// on a person.

#include <QDialog>
#include <QStringList>

#include <functional>

class FormRunnerT
{
public:
    virtual ~FormRunnerT() = default;
    // Runs the window modally; QDialog::Accepted or QDialog::Rejected.
    virtual int run(QDialog &aForm) = 0;
};

// The runner in use: exec() unless replaced.
FormRunnerT &GetFormRunner();
// Replaces the runner (nullptr restores exec()); returns the previous one.
FormRunnerT *SetFormRunner(FormRunnerT *aRunner);

// Runs windows through a function while it lives (tests); records the object
// names of the windows it was given.
class ScopedFormRunnerT : public FormRunnerT
{
public:
    using HandlerT = std::function<int(QDialog &)>;
    explicit ScopedFormRunnerT(HandlerT aHandler);
    ~ScopedFormRunnerT() override;
    ScopedFormRunnerT(const ScopedFormRunnerT &) = delete;
    ScopedFormRunnerT &operator=(const ScopedFormRunnerT &) = delete;

    int run(QDialog &aForm) override;
    const QStringList &shown() const { return fShown; }

private:
    HandlerT fHandler;
    FormRunnerT *fPrevious;
    QStringList fShown;
};
