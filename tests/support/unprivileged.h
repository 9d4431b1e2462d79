#pragma once
// Permissions do not bind root, and the tests run as root on a fresh machine. A test of
// an unwritable file or folder runs its body through this: as an ordinary user it runs
// in place; as root, in a child process that has become the unprivileged user nobody.
// The body's result (0 to 255) comes back as the child's exit status.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

template <class Body>
int runUnprivileged(Body&& body) {
    if (geteuid() != 0) return body();
    pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(255);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A test of a program with threads (a Qt application) cannot go on in a forked child: as root
// it runs again as nobody in a process of its own, started afresh with only this test, and
// returns that process's exit status; as an ordinary user it returns nothing, and the test
// runs in place.
inline std::optional<int> rerunAsNobody() {
    if (geteuid() != 0) return std::nullopt;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0 || chdir("/tmp") != 0) _exit(255);
        execl("/proc/self/exe", "test", filter.c_str(), static_cast<char*>(nullptr));
        _exit(255);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lets every user into a folder (a test's temporary folder is its owner's alone).
inline void openToEveryone(const std::filesystem::path& folder) {
    using std::filesystem::perms;
    std::filesystem::permissions(folder, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                                             perms::others_exec);
}
