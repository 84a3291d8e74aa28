/*
 * Checks what an event does when its handlers change the list of subscribers while it is being
 * invoked.
 */
#include "platform/event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

TEST(EventTest, HandlersRunInOrderAndMayUnsubscribeOrSubscribeDuringTheCall) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  engine::Event<int>::Token second = 0;
  event.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Unsubscribe(second);  // a later handler removed mid-call is skipped
    event.Subscribe([&](int w) { calls.push_back("added " + std::to_string(w)); });
  });
  // The first handler holds this token by reference, so it sees the value assigned here once the
  // event is invoked.
  second = event.Subscribe([&](int) { calls.push_back("second"); });
  engine::Event<int>::Token third = event.Subscribe([&](int) { calls.push_back("third"); });

  event.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("first 1", "third"));
  calls.clear();
  event.Unsubscribe(third);
  event.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("first 2", "added 2"));
  // Each run of the first handler added one more, so two added handlers and the first remain; the
  // newest has not run yet.
  EXPECT_EQ(event.Count(), 3u);
}

TEST(EventTest, AHandlerMayUnsubscribeItself) {
  engine::Event<> event;
  int runs = 0;
  engine::Event<>::Token self = 0;
  self = event.Subscribe([&] {
    ++runs;
    event.Unsubscribe(self);
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(event.Empty());
}

}  // namespace
