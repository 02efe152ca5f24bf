/*
 * Drives one child process through blocking QProcess waits. After start, the caller polls
 * repeatedly: each poll hands out a piece of the merged output, and the last one reports the end
 * with the exit code. kill ends the child early, and the destructor does the same for one still
 * running.
 */
#include "ui/pipeline/QtProcessRunner.h"

#include "ui/shell/Text.h"

#include <QStringList>

namespace quillane::ui {

namespace {

// How long an ended or killed child may take to be reaped.
constexpr int ReapMs = 2000;

} // namespace

QtProcessRunner::QtProcessRunner() {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardInputFile(QProcess::nullDevice());
}

QtProcessRunner::~QtProcessRunner() {
    kill();
}

StartResult QtProcessRunner::start(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::string& workingDirectory, std::size_t) {
    QStringList words;
    for (const std::string& argument : arguments)
        words.append(PathToQString(argument));
    process_.setWorkingDirectory(PathToQString(workingDirectory));
    process_.start(PathToQString(program), words, QIODevice::ReadOnly);
    if (!process_.waitForStarted(-1))
        return StartResult::ProcessFailed;
    return StartResult::Started;
}

ProcessOutput QtProcessRunner::poll(std::size_t maxBytes, int timeoutMs) {
    ProcessOutput result;
    // Waits only when nothing is buffered and the child is alive, so output already read is handed
    // out without delay.
    if (process_.bytesAvailable() == 0 && process_.state() != QProcess::NotRunning)
        process_.waitForReadyRead(timeoutMs);
    const QByteArray bytes = process_.read(static_cast<qint64>(maxBytes));
    result.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // A child can exit with more than maxBytes still buffered. With 10000 bytes left and maxBytes
    // 4096, three polls return 4096, 4096 and 1808 bytes, and only the third sets ended.
    result.ended = process_.state() == QProcess::NotRunning && process_.bytesAvailable() == 0;
    // The exit code means nothing after a crash, so -1 takes its place.
    if (result.ended)
        result.exitCode = process_.exitStatus() == QProcess::CrashExit ? -1 : process_.exitCode();
    if (process_.error() == QProcess::ReadError)
        result.error = FromQString(process_.errorString());
    return result;
}

bool QtProcessRunner::running() {
    // The state changes only when Qt sees the child end; a zero wait lets it look.
    if (process_.state() != QProcess::NotRunning)
        process_.waitForFinished(0);
    return process_.state() != QProcess::NotRunning;
}

void QtProcessRunner::kill() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(ReapMs);
}

} // namespace quillane::ui
