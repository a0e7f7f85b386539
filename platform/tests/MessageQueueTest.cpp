/*
 * Tests the window message queue directly, with plain receivers in place of dialogs. A receiver is
 * registered for a handle, messages are posted to that handle from this or another thread, and
 * they reach the receiver when the test calls for delivery. The queue outlives each test, so the
 * tests that post also drain it and unregister their windows; a leftover message would upset the
 * later counts and waits.
 */
#include "platform/MessageQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Keeps every message in the order of delivery. The queue is given its address, so its window must
// be unregistered before it goes out of scope.
struct Recorder : platform::MessageReceiver {
    struct Entry {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Entry> received;
    void OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        received.push_back({message, wParam, lParam});
    }
};

// Delivers in rounds of up to 1000 until a round finds nothing, which also takes in messages
// posted during delivery. It would not return if a receiver kept posting for ever.
void DeliverAll()
{
    while (platform::DeliverPostedMessages(1000) > 0) { }
}

} // namespace

TEST(MessageQueueTest, MessagesFromAnotherThreadArriveInOrder)
{
    Recorder recorder;
    const HWND window = platform::RegisterWindow(&recorder);
    constexpr int kCount = 5000;
    std::thread poster([&] {
        // The message number cycles through 0x1000 to 0x1002, so the order must hold across
        // different messages, and the negative lParam shows that the sign survives. A failed
        // assertion here leaves only the lambda; the size check below then fails too.
        for (int i = 0; i < kCount; ++i)
            ASSERT_TRUE(platform::PostMessage(window, 0x1000 + i % 3, i, -i));
    });
    poster.join();
    DeliverAll();
    ASSERT_EQ(recorder.received.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(recorder.received[i].message, static_cast<UINT>(0x1000 + i % 3));
        EXPECT_EQ(recorder.received[i].wParam, static_cast<WPARAM>(i));
        EXPECT_EQ(recorder.received[i].lParam, -i);
    }
    platform::UnregisterWindow(window);
}

TEST(MessageQueueTest, DeadHandleIsRefusedAndQueuedMessagesDropped)
{
    Recorder recorder;
    const HWND window = platform::RegisterWindow(&recorder);
    EXPECT_NE(window, 0);
    EXPECT_TRUE(platform::PostMessage(window, 0x1001, 0, 0));
    platform::UnregisterWindow(window);
    EXPECT_FALSE(platform::IsWindow(window));
    EXPECT_FALSE(platform::PostMessage(window, 0x1002, 0, 0));
    EXPECT_FALSE(platform::PostMessage(0, 0x1002, 0, 0));
    // The first message was accepted while the window lived, but it must be dropped now and not
    // delivered to the old receiver.
    DeliverAll();
    EXPECT_TRUE(recorder.received.empty());
    // Handles are never reused.
    Recorder other;
    const HWND next = platform::RegisterWindow(&other);
    EXPECT_NE(next, window);
    platform::UnregisterWindow(next);
}

TEST(MessageQueueTest, DeliveryStopsAtItsBound)
{
    Recorder recorder;
    const HWND window = platform::RegisterWindow(&recorder);
    for (int i = 0; i < 250; ++i)
        platform::PostMessage(window, 0x1000, i, 0);
    EXPECT_EQ(platform::DeliverPostedMessages(100), 100u);
    EXPECT_EQ(recorder.received.size(), 100u);
    EXPECT_EQ(platform::PendingMessageCount(), 150u);
    // Delivery takes the oldest first: 0 to 99 have gone out, and 100 to 249 are waiting.
    EXPECT_EQ(recorder.received.back().wParam, 99u);
    DeliverAll();
    EXPECT_EQ(recorder.received.size(), 250u);
    platform::UnregisterWindow(window);
}

TEST(MessageQueueTest, ReceiverMayPostWhileBeingDelivered)
{
    // Answers each message with one whose wParam is lower by one, so a start at 3 gives 3, 2, 1, 0
    // and four deliveries. Posting from inside a delivery must neither block nor lose the message.
    struct Echo : platform::MessageReceiver {
        HWND self = 0;
        int seen = 0;
        void OnWindowMessage(UINT, WPARAM wParam, LPARAM) override
        {
            ++seen;
            if (wParam > 0)
                platform::PostMessage(self, 0x1000, wParam - 1, 0);
        }
    } echo;
    echo.self = platform::RegisterWindow(&echo);
    platform::PostMessage(echo.self, 0x1000, 3, 0);
    DeliverAll();
    EXPECT_EQ(echo.seen, 4);
    platform::UnregisterWindow(echo.self);
}

TEST(MessageQueueTest, WaitReturnsWhenAMessageIsPosted)
{
    Recorder recorder;
    const HWND window = platform::RegisterWindow(&recorder);
    EXPECT_FALSE(platform::WaitForPostedMessage(std::chrono::milliseconds(10)));
    std::thread poster([&] {
        // The delay makes it likely that the wait has begun when the message comes. The five
        // seconds below are only a ceiling.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        platform::PostMessage(window, 0x1090, 0, 0);
    });
    EXPECT_TRUE(platform::WaitForPostedMessage(std::chrono::seconds(5)));
    poster.join();
    DeliverAll();
    platform::UnregisterWindow(window);
}

TEST(MessageQueueTest, RegisteredMessagesAreStablePerName)
{
    const UINT wheel = platform::RegisterWindowMessage("MSWHEEL_ROLLMSG");
    // Registered messages start at 0xC000, clear of the fixed numbers the other tests post.
    EXPECT_GE(wheel, 0xC000u);
    EXPECT_EQ(platform::RegisterWindowMessage("MSWHEEL_ROLLMSG"), wheel);
    EXPECT_NE(platform::RegisterWindowMessage("another"), wheel);
}
