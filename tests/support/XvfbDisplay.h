#pragma once

#include <juce_core/juce_core.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// A private X server (Xvfb) for this test process, started on first use and stopped at exit.
// Xvfb picks a free display number itself and reports it (-displayfd), so test processes running
// in parallel never share or race for a display. The screen fits the largest editor (4000 x 1592).
class XvfbDisplay
{
public:
    static const XvfbDisplay& get()
    {
        static const XvfbDisplay display;
        return display;
    }

    bool isRunning() const noexcept { return name.isNotEmpty(); }

    // ":N", for DISPLAY.
    const juce::String& getName() const noexcept { return name; }

    // Why the server did not start, with what it printed.
    const juce::String& getError() const noexcept { return error; }

    static constexpr const char* screenSize = "4200x1700x24";

private:
    XvfbDisplay()
    {
        int channel[2];

        if (pipe (channel) != 0)
        {
            error = "no pipe for Xvfb";
            return;
        }

        // Only the write end goes to the server.
        fcntl (channel[0], F_SETFD, FD_CLOEXEC);
        start (channel[1]);
        close (channel[1]);

        if (pid > 0)
            name = readDisplayNumber (channel[0]);

        close (channel[0]);

        if (name.isEmpty())
            error = "Xvfb did not start (is it installed? scripts/install-deps.sh installs it): " + log.loadFileAsString();
    }

    ~XvfbDisplay()
    {
        if (pid > 0)
        {
            kill (pid, SIGTERM);
            waitpid (pid, nullptr, 0);
        }

        log.deleteFile();
    }

    void start (int displayFd)
    {
        const auto fdText = std::to_string (displayFd);
        const auto logPath = log.getFullPathName().toStdString();
        const char* const argv[] { "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", screenSize,
                                   "-nolisten", "tcp", "-noreset", nullptr };
        const auto parent = getpid();

        pid = fork();

        if (pid != 0)
            return;

        // The server ends with the test process, even one killed by a time-out.
        prctl (PR_SET_PDEATHSIG, SIGTERM);

        if (getppid() != parent)
            _exit (1);

        const int output = open (logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int nothing = open ("/dev/null", O_RDONLY);
        dup2 (nothing, 0);
        dup2 (output, 1);
        dup2 (output, 2);
        execvp ("Xvfb", const_cast<char* const*> (argv));
        _exit (127);
    }

    // The server writes the display number and a line break once it accepts connections.
    static juce::String readDisplayNumber (int fd)
    {
        std::string number;
        pollfd request { fd, POLLIN, 0 };

        while (poll (&request, 1, 20000) > 0)
        {
            char c = 0;

            if (read (fd, &c, 1) != 1 || c == '\n')
                break;

            number += c;
        }

        return number.empty() ? juce::String() : ":" + juce::String (number);
    }

    juce::File log = juce::File::createTempFile ("xvfb.log");
    pid_t pid = -1;
    juce::String name, error;
};
