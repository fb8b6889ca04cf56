// A program of ours or of the system run in a child process: spoken to
// through its standard input and output, or (with an output file) left to
// write there. Every read is bounded by a deadline; the destructor stops it.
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

namespace vytest {

class ChildProcess {
public:
    // Starts args[0] with args. Without outputFile its input and output are
    // pipes to this process; with it, its output and errors go to that file.
    explicit ChildProcess(const std::vector<std::string>& args, const std::string& outputFile = std::string()) {
        if (args.empty()) return;
        signal(SIGPIPE, SIG_IGN);  // a child that is gone must not end the test
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int in[2] = {-1, -1}, out[2] = {-1, -1};
        if (outputFile.empty()) {
            // Close-on-exec: a later child must not hold this one's input open.
            if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
                Abandon(actions, in, out);
                return;
            }
            posix_spawn_file_actions_adddup2(&actions, in[0], 0);
            posix_spawn_file_actions_adddup2(&actions, out[1], 1);
            posix_spawn_file_actions_addclose(&actions, in[1]);
            posix_spawn_file_actions_addclose(&actions, out[0]);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (in[0] >= 0) close(in[0]);
        if (out[1] >= 0) close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }
    ~ChildProcess() {
        Stop();
        if (m_out >= 0) close(m_out);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }

    // One line to its input; false when it cannot take it.
    bool Say(const std::string& line) {
        const std::string text = line + "\n";
        return m_in >= 0 && write(m_in, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    // The next line of its output, waiting up to `ms`; false at its end or time-out.
    bool ReadLine(std::string& line, int ms = 120000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return true;
            }
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count());
            pollfd ready{m_out, POLLIN, 0};
            if (m_out < 0 || left <= 0 || poll(&ready, 1, left) <= 0) return false;
            char chunk[4096];
            const ssize_t got = read(m_out, chunk, sizeof(chunk));
            if (got <= 0) return false;
            m_buffer.append(chunk, static_cast<size_t>(got));
        }
    }

    // Waits up to `ms` for a line that starts with `prefix`, passing over the others.
    bool WaitFor(const std::string& prefix, std::string& line, int ms = 120000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count());
            if (!ReadLine(line, left > 0 ? left : 0)) return false;
            if (line.compare(0, prefix.size(), prefix) == 0) return true;
        }
    }

    // Ends it: its input closed and, unless `sig` is 0, the signal sent; after
    // `graceMs` it is killed. Its exit code, -1 when it did not exit by itself.
    int Stop(int sig = 0, int graceMs = 30000) {
        if (m_in >= 0) close(m_in);
        m_in = -1;
        if (m_pid <= 0) return m_status;
        if (sig != 0) kill(m_pid, sig);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_pid = -1;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_status;
    }

private:
    void Abandon(posix_spawn_file_actions_t& actions, int in[2], int out[2]) {
        posix_spawn_file_actions_destroy(&actions);
        for (int fd : {in[0], in[1], out[0], out[1]})
            if (fd >= 0) close(fd);
    }

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    int m_status = -1;
    std::string m_buffer;
};

}  // namespace vytest
