#include "platform/desktop/UrlOpener.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "platform/core/Debug.h"

namespace engine {

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}
}  // namespace

bool IsOpenableUrl(std::string_view url) {
    std::size_t prefix = StartsWithNoCase(url, "https://")  ? 8
                         : StartsWithNoCase(url, "http://") ? 7
                                                            : 0;
    if (prefix == 0 || url.size() == prefix)
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F)
            return false;
    return true;
}

bool OpenUrlWithSystem(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning("OpenURL: not opened (only http and https addresses are): " + url);
        return false;
    }
    // Everything the child needs is made before fork: only exec and _exit run after it.
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    // Fork twice so the browser helper is not our child: nothing to reap, no zombie.
    pid_t child = fork();
    if (child < 0) {
        Debug::LogWarning("OpenURL: cannot start xdg-open for " + url);
        return false;
    }
    if (child == 0) {
        if (fork() == 0)
            execvp(program, argv);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}

}  // namespace engine
