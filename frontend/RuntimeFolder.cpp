// The program's own runtime folder: made in the temporary folder, removed at every end.
#include "RuntimeFolder.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace tk::detail {

namespace {

// The folder's path, fixed once it is made; a signal handler may read it, so it is plain bytes.
char folder[4096] = "";
volatile std::sig_atomic_t made = 0;

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal that would end the program: the folder goes (a handler may only rmdir, so whatever Qt
// put in it stays; Qt puts nothing there), and the signal ends the program as it would have.
void endBySignal(int signal) {
    if (made != 0)
        ::rmdir(folder);
    made = 0;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void removeAtExit() { removeRuntimeFolder(); }

sigset_t endingSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : kEndingSignals)
        sigaddset(&ending, signal);
    return ending;
}

} // namespace

void makeRuntimeFolderIfNone() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if ((runtime != nullptr && *runtime != '\0') || made != 0)
        return;
    // The temporary folder: TMPDIR where it is a full path, else /tmp.
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = temporary != nullptr && *temporary == '/' ? temporary : "/tmp";
    pattern += "/mimzel-runtime-XXXXXX";
    if (pattern.size() >= sizeof folder)
        return;
    std::memcpy(folder, pattern.c_str(), pattern.size() + 1);
    // A signal between the folder's making and its handler's waits for the handler.
    const sigset_t ending = endingSignals();
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &ending, &before);
    if (::mkdtemp(folder) == nullptr) { // 0700
        folder[0] = '\0';
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return;
    }
    made = 1;
    std::atexit(removeAtExit);
    for (const int signal : kEndingSignals) {
        struct sigaction now {};
        // A signal the program was started ignoring (nohup's SIGHUP) stays ignored.
        if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = endBySignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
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
