#pragma once

#include <juce_core/juce_core.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// A private X server (Xvfb) for this test process, started on first use and stopped at exit.
// It takes a display number from 100 up (a server refuses a number another one holds, and the
// next is tried), so test processes running in parallel never share a display, and it keeps off
// :0, which JUCE (in the tests' own plug-in instances too) opens when DISPLAY is not set. The
// screen fits the largest editor (4000 x 1592).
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
    static constexpr int firstNumber = 100, numbers = 900, attempts = 50;

    XvfbDisplay()
    {
        for (int attempt = 0; attempt < attempts && name.isEmpty(); ++attempt)
            tryNumber (firstNumber + (getpid() + attempt) % numbers);

        if (name.isEmpty())
            error = "Xvfb did not start (is it installed? scripts/install-deps.sh installs it): " + log.loadFileAsString();
    }

    ~XvfbDisplay()
    {
        stop();
        log.deleteFile();
    }

    // The server writes the number to the pipe once it accepts connections, or ends at once when
    // another server holds the number.
    void tryNumber (int number)
    {
        int channel[2];

        if (pipe (channel) != 0)
            return;

        // Only the write end goes to the server.
        fcntl (channel[0], F_SETFD, FD_CLOEXEC);
        start (number, channel[1]);
        close (channel[1]);

        if (pid > 0 && readLine (channel[0]) == std::to_string (number))
            name = ":" + juce::String (number);
        else
            stop();

        close (channel[0]);
    }

    void stop()
    {
        if (pid > 0)
        {
            kill (pid, SIGTERM);
            waitpid (pid, nullptr, 0);
        }

        pid = -1;
    }

    void start (int number, int readyFd)
    {
        const auto display = ":" + std::to_string (number);
        const auto fdText = std::to_string (readyFd);
        const auto logPath = log.getFullPathName().toStdString();
        const char* const argv[] { "Xvfb", display.c_str(), "-displayfd", fdText.c_str(), "-screen", "0", screenSize,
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

    static std::string readLine (int fd)
    {
        std::string line;
        pollfd request { fd, POLLIN, 0 };

        while (poll (&request, 1, 20000) > 0)
        {
            char c = 0;

            if (read (fd, &c, 1) != 1 || c == '\n')
                break;

            line += c;
        }

        return line;
    }

    juce::File log = juce::File::createTempFile ("xvfb.log");
    pid_t pid = -1;
    juce::String name, error;
};
