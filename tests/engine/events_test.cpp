/*
 * Checks what events and observables do when subscribers change things in the middle of a
 * notification: unsubscribe, subscribe, assign again, remove an item or destroy the event.
 * Subscribers record what they hear, and the order of the record is compared. Subscriptions are
 * tied to a scope and end with it.
 */
#include <gmock/gmock.h>

#include "engine/events/observable.h"

namespace bw {
namespace {

using testing::ElementsAre;

TEST(EventTest, ChangesDuringANotificationAddNobodyAndSpareTheRemoved) {
  Scope scope;
  Event<> event;
  std::string calls;
  Subscription first, second;
  // Removes itself and the next subscriber while it is running, then still uses its captures, so
  // the event must keep a running callback alive.
  first = event.Subscribe(scope, [&] {
    first.Dispose();
    second.Dispose();
    event.Subscribe(scope, [&] { calls += "new "; });
    calls += "first ";
  });
  second = event.Subscribe(scope, [&] { calls += "second "; });
  event.Subscribe(scope, [&] { calls += "third "; });
  event();
  event();
  scope.Clear();
  event();
  // Round one calls first and third: second has been removed and the new one waits for the next
  // round. Round two calls third and new. After the scope is cleared, nobody is called.
  EXPECT_EQ(calls, "first third third new ");
}

TEST(EventTest, MayBeDestroyedByItsOwnSubscriber) {
  Scope scope;
  auto event = std::make_unique<Event<std::string>>();
  event->Subscribe(scope, [&](const std::string& text) {
    // The event is gone from here on, yet the argument must stay readable and the next subscriber
    // must not be called.
    event.reset();
    EXPECT_EQ(text, "bye");
  });
  event->Subscribe(scope, [] { FAIL(); });
  (*event)("bye");
}

TEST(ObservableTest, ANestedAssignmentGoesFirstAndTheOuterValueStillArrives) {
  Scope scope;
  Observable<int> value;
  std::vector<int> seen;
  value.Changed.Subscribe(scope, [&](int now) {
    // Assigns again while 1 is still being delivered. The second subscriber therefore hears 2
    // before 1.
    if (now == 1) value.Set(2);
  });
  value.Subscribe(scope, [&](int now) { seen.push_back(now); });
  value.Set(1);
  // The value is already 2, so this notifies nobody. The 0 in the list is the value replayed on
  // subscribing. The last value heard is 1 although 2 is stored, so code that needs the present
  // value should read it.
  value.Set(2);
  EXPECT_THAT(seen, ElementsAre(0, 2, 1));
}

TEST(ObservableTest, CombineLatestGivesBothNewestValuesFromTheStartUntilItsScopeEnds) {
  Observable<int> gold(1);
  Observable<std::string> name("Tin");
  std::vector<std::string> seen;
  {
    Scope scope;
    // Calls at once with both present values, then once for each change of either one. The change
    // to 3 comes after the scope has ended and is not heard.
    CombineLatest(scope, gold, name,
                  [&](int coins, const std::string& who) { seen.push_back(who + std::to_string(coins)); });
    gold.Set(2);
    name.Set("Brass");
  }
  gold.Set(3);
  EXPECT_THAT(seen, ElementsAre("Tin1", "Tin2", "Brass2"));
}

TEST(ObservableTest, TheSilentKindNeverReplaysAndAlwaysNotifies) {
  struct Listener : Scoped {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
  } listener;
  SilentObservable<int> value(5);
  // The listener is its own scope. It does not hear the 5 already stored, but hears both
  // assignments of an equal value, which an ordinary observable would swallow.
  value.Subscribe(listener, &Listener::Hear);
  value.Set(5);
  value.Set(5);
  EXPECT_THAT(listener.heard, ElementsAre(5, 5));
}

TEST(ObservableTest, AnObserverMayRemoveTheItemThatItIsToldOf) {
  Scope scope;
  ObservableList<std::string> queue;
  std::vector<std::string> seen;
  // Runs first and takes the item out of the list. The second observer must still receive a valid
  // string, not a reference into the removed element.
  queue.Added.Subscribe(scope, [&](const std::string& item) { queue.Remove(item); });
  queue.Added.Subscribe(scope, [&](const std::string& item) { seen.push_back(item); });
  queue.Add("hit");
  EXPECT_TRUE(queue.empty());
  EXPECT_THAT(seen, ElementsAre("hit"));
}

}  // namespace
}  // namespace bw
