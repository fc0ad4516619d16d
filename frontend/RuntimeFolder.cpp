// The program's own runtime folder: made in the temporary folder, removed at every end.
#include "RuntimeFolder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk::detail {

namespace {

// The folder's path, fixed once it is made; a signal handler may read it, so it is plain bytes.
char folder[4096] = "";
volatile std::sig_atomic_t made = 0;

// Every signal whose default action ends the process, but SIGKILL, which no handler sees: those
// sent to it (SIGABRT among them, which Qt's fatal error raises through abort()), the real-time
// ones, SIGRTMIN to SIGRTMAX, and those of a fault in the program itself, which end it with a
// core as before.
constexpr int kSentSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGABRT};
constexpr int kFaultSignals[] = {SIGILL, SIGTRAP, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};

// A signal that would end the program: the folder goes (a handler may only rmdir, so whatever Qt
// put in it stays; Qt puts nothing there), and the signal ends the program as it would have. Only
// async-signal-safe calls: rmdir, sigaction, raise. The signal is blocked while its handler runs,
// so raised again it waits until the handler returns, and then finds its default action.
void endBySignal(int signal) {
    const int error = errno;
    if (made != 0)
        ::rmdir(folder);
    made = 0;
    struct sigaction original {};
    original.sa_handler = SIG_DFL;
    sigemptyset(&original.sa_mask);
    ::sigaction(signal, &original, nullptr);
    ::raise(signal);
    errno = error;
}

void removeAtExit() { removeRuntimeFolder(); }

// The signals that may arrive at any moment, which the making and the removing of the folder keep
// waiting; a fault's signal cannot wait, and is not blocked.
sigset_t endingSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : kSentSignals)
        sigaddset(&ending, signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        sigaddset(&ending, signal);
    return ending;
}

void handle(int signal) {
    struct sigaction now {};
    // A signal the program was started ignoring (nohup's SIGHUP) stays ignored.
    if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = endBySignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

// Whether PATH can be a runtime folder as Qt wants one: a full path of at most
// kLongestRuntimePath bytes to a folder, not a link, of this user's and of mode 0700.
bool usable(const char* path) {
    const std::size_t length = ::strnlen(path, kLongestRuntimePath + 1);
    if (length == 0 || length > kLongestRuntimePath || path[0] != '/')
        return false;
    struct stat found {};
    return ::lstat(path, &found) == 0 && S_ISDIR(found.st_mode) && found.st_uid == ::geteuid() &&
           (found.st_mode & 07777) == 0700;
}

} // namespace

bool runtimeFolderUsable(const char* path) { return path != nullptr && usable(path); }

void makeRuntimeFolderIfNone() {
    if (made != 0 || runtimeFolderUsable(std::getenv("XDG_RUNTIME_DIR")))
        return;
    // The temporary folder: TMPDIR where it is a full path, else /tmp.
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = temporary != nullptr && *temporary == '/' ? temporary : "/tmp";
    pattern += "/mimzel-runtime-XXXXXX";
    if (pattern.size() >= sizeof folder)
        return;
    std::memcpy(folder, pattern.c_str(), pattern.size() + 1);
    // A signal between the folder's making and its handler's waits for the handler: a fault's
    // signal too, which can only be one sent from outside here (kill -BUS), for no fault can
    // come from these few calls.
    sigset_t ending = endingSignals();
    for (const int signal : kFaultSignals)
        sigaddset(&ending, signal);
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &ending, &before);
    if (::mkdtemp(folder) == nullptr) { // 0700
        folder[0] = '\0';
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return;
    }
    made = 1;
    std::atexit(removeAtExit);
    for (const int signal : kSentSignals)
        handle(signal);
    for (const int signal : kFaultSignals)
        handle(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        handle(signal);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::setenv("XDG_RUNTIME_DIR", folder, 1);
}

void removeRuntimeFolder() {
    // A signal arriving at this thread meanwhile waits until the folder is gone, then ends the
    // program. Qt's threads are running by now, so the mask is this thread's (sigprocmask is
    // unspecified with threads), and one of theirs may take the signal instead: the folder is
    // still marked as made until it is gone, so that thread's handler removes it too.
    const sigset_t ending = endingSignals();
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &ending, &before);
    if (made != 0) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        made = 0;
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

} // namespace tk::detail
