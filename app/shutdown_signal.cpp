#include "app/shutdown_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace {

volatile sig_atomic_t g_signal = 0;
int g_null_fd = -1;

void OnSignal(int sig) {
    g_signal = sig;
    // Standard input now reads as ended: a read in progress or about to start
    // returns instead of waiting for a line that may never come.
    if (g_null_fd >= 0) dup2(g_null_fd, STDIN_FILENO);
}

}  // namespace

void InstallShutdownSignals() {
    if (g_null_fd < 0) g_null_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    // No SA_RESTART: a blocked read returns at once.
    sa.sa_flags = SA_RESETHAND;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

int ShutdownSignal() { return g_signal; }
