// The test server (tools/wanserver) as a child process, spoken to through
// its standard input and output.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// The test server as a child process, spoken to through its standard input
// and output. Closing its input stops it.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& args) {
        signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        if (pipe(in) != 0) return;
        if (pipe(out) != 0) {
            close(in[0]), close(in[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }
    ~ServerProcess() {
        Stop();
        if (m_out >= 0) close(m_out);
    }

    // The next line of output, waiting up to `ms`; false at its end or time-out.
    bool ReadLine(std::string& line, int ms = 30000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return true;
            }
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count());
            pollfd ready{m_out, POLLIN, 0};
            if (m_out < 0 || left <= 0 || poll(&ready, 1, left) <= 0) return false;
            char chunk[512];
            ssize_t got = read(m_out, chunk, sizeof(chunk));
            if (got <= 0) return false;
            m_buffer.append(chunk, static_cast<size_t>(got));
        }
    }
    // Waits for a line that starts with `prefix`.
    bool WaitFor(const std::string& prefix, std::string& line, int ms = 30000) {
        while (ReadLine(line, ms))
            if (line.compare(0, prefix.size(), prefix) == 0) return true;
        return false;
    }
    void Command(const std::string& line) {
        std::string text = line + "\n";
        if (m_in >= 0 && write(m_in, text.data(), text.size()) < 0) return;
    }
    // Ends the process (its input closed, then killed after 30 s); its exit code.
    int Stop() {
        if (m_in >= 0) close(m_in);
        m_in = -1;
        if (m_pid <= 0) return m_status;
        int status = 0;
        for (int waited = 0; waited < 3000 && waitpid(m_pid, &status, WNOHANG) == 0; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (waitpid(m_pid, &status, WNOHANG) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
        m_pid = -1;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_status;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    int m_status = -1;
    std::string m_buffer;
};

}  // namespace
