#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

// Runs `work` on a thread of its own and waits for it at most `limit`: a hang then fails the test
// that asked instead of stopping the whole run. A thread that does not finish is left behind, so
// `work` must own everything it uses (capture by value).
inline bool finishesWithin (std::function<void()> work, std::chrono::seconds limit = std::chrono::seconds (10))
{
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();

    std::thread ([work = std::move (work), done] {
        work();
        done->set_value();
    }).detach();

    return finished.wait_for (limit) == std::future_status::ready;
}
