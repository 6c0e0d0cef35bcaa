/*
 * Steps a small world frame by frame and compares the list of events that its instances receive.
 * `add` creates a probe that writes its events to the list shared by the fixture, and may first
 * act on the world from inside the handler. `step` empties that list, runs one frame on whatever
 * the test has queued in `input` and `outside`, and returns the events. What happened between two
 * steps, such as the creation of a probe, is therefore not in the result.
 */
#include "runtime/world.h"

#include <gmock/gmock.h>

#include "runtime/even_typeface.h"
#include "support/fake_screen.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

constexpr Sprite box{"box", {10, 10}};
constexpr RoomId first{1};
constexpr RoomId second{2};
constexpr RoomId third{3};

/// Notes each of its events, and then does what the test has given it for that event.
class Probe final : public Object {
 public:
  using Reactions = std::map<std::string, std::function<void(Probe&)>>;
  using Object::set_alarm;

  Probe(std::string name, Events& events, Reactions reactions)
      : name_(std::move(name)), events_(events), reactions_(std::move(reactions)) {}

  void on_create() override {
    self().sprite = &box;
    note("create");
  }
  void on_download(const DownloadAnswer& /*answer*/) override { note("download"); }
  void on_report(const Report& /*report*/) override { note("report"); }
  void on_alarm(int alarm) override { note("alarm" + std::to_string(alarm)); }
  void on_key_pressed(Key key) override { note(std::string("press") + static_cast<char>(key)); }
  void on_key_released(Key key) override { note(std::string("release") + static_cast<char>(key)); }
  void on_touch_released() override { note("tap"); }
  void on_update() override { note("update"); }
  void on_outside_view() override { note("outside"); }
  void on_draw(Canvas& /*canvas*/) override { note("draw"); }
  void on_room_end() override { note("end"); }

 private:
  // Runs the reaction before writing the event down, so what the reaction causes stands earlier in
  // the list. The members are used again afterwards, so the world must keep a probe alive until
  // its handler returns, even if the reaction has changed or destroyed it.
  void note(const std::string& event) {
    if (reactions_.contains(event)) {
      reactions_[event](*this);
    }
    events_.push_back(name_ + "." + event);
  }

  std::string name_;
  Events& events_;
  Reactions reactions_;
};

class Outside final : public Network, public Extension {
 public:
  std::vector<DownloadAnswer> answers;
  std::vector<Report> reports;

  bool is_connected() override { return false; }
  DownloadId download(std::string_view /*url*/, std::string_view /*file*/,
                      Payload /*payload*/) override {
    return {};
  }
  // Hands each answer out once, since the exchange leaves the list empty for the next frame.
  std::vector<DownloadAnswer> take_answers() override { return std::exchange(answers, {}); }
  std::vector<Report> begin_frame() override { return std::exchange(reports, {}); }
  bool takes(const FrameInput& /*input*/) override { return false; }
  void draw(Canvas& /*canvas*/) override {}
};

class WorldTest : public testing::Test {
 protected:
  WorldTest() {
    const auto room = [this](RoomId id, const char* name) {
      return Room{id, {100, 1000}, [=, this] { events.emplace_back(name); }};
    };
    world.start({room(first, "first"), room(second, "second"), room(third, "third")});
  }

  Probe& add(const std::string& name, Probe::Reactions reactions = {}, Point position = {}) {
    return world.create<Probe>(position, name, events, std::move(reactions));
  }

  /// The events of one frame whose names hold `part`.
  Events step(std::string_view part = "") {
    events.clear();
    world.step({nominal_frame, input.take_frame(), false});
    std::erase_if(events, [&](const auto& event) { return event.find(part) == std::string::npos; });
    return events;
  }

  Events events;
  support::FakeScreen screen;
  EvenTypeface typeface;
  Outside outside;
  InputQueue input;
  // Declared last, because it is built from the members above and must be destroyed before them.
  World world{{100, 100}, screen, typeface, outside, outside};
};

TEST_F(WorldTest, AFrameRunsItsStepsInOrder) {
  Probe& probe = add("a", {{"alarm1", [](Probe& self) { self.world().go_to_room(second); }}});
  input.touch_down({{5, 5}, 5});
  // Gives the press a frame of its own, so that the next one brings the release.
  step();

  probe.set_alarm(3, 1);
  probe.set_alarm(1, 1);
  // Carries the probe out of the view, which is 100 wide, but only after the tap at 5, 5 has met
  // it.
  probe.self().horizontal_speed = 500;
  outside.answers.emplace_back();
  outside.reports.emplace_back();
  input.key_down('K');
  input.touch_up({{5, 5}, 5});
  // The alarms run by number, not in the order in which they were set. The room change asked for
  // in alarm 1 waits for the end of the frame.
  EXPECT_THAT(step(),
              ElementsAre("a.download", "a.report", "a.alarm1", "a.alarm3", "a.tap", "a.pressK",
                          "a.update", "a.outside", "a.draw", "a.end", "second"));
}

TEST_F(WorldTest, AnAlarmCountsFromTheFrameInWhichItIsSet) {
  // `late` has not had its turn in the alarm step yet when `early` arms it.
  Probe* late = nullptr;
  add("early", {{"alarm0", [&](Probe&) { late->set_alarm(0, 1); }}}).set_alarm(0, 2);
  late = &add("late");
  EXPECT_THAT(step("alarm"), IsEmpty());
  EXPECT_THAT(step("alarm"), ElementsAre("early.alarm0"));
  // Armed for one frame during the second step, it is due in the third.
  EXPECT_THAT(step("alarm"), ElementsAre("late.alarm0"));
  EXPECT_THAT(step("alarm"), IsEmpty());
}

TEST_F(WorldTest, HandlersMayCreateDestroyAndChangeInstances) {
  Probe* victim = nullptr;
  const auto upheaval = [&](Probe& self) {
    add("child");
    world.destroy(victim->self());
    world.change<Probe>(self.self(), "changed", events, Probe::Reactions{});
  };
  Probe& parent = add("parent", {{"alarm0", upheaval}}, {3, 4});
  parent.set_alarm(0, 1);
  // Its alarm is due in the same frame, but the parent's runs first and destroys it.
  victim = &add("victim");
  victim->set_alarm(0, 1);

  // The changed instance keeps the parent's place ahead of the child, although the child was
  // created before the change.
  EXPECT_THAT(step(), ElementsAre("child.create", "changed.create", "parent.alarm0",
                                  "changed.update", "child.update", "changed.draw", "child.draw"));
  EXPECT_EQ(world.find<Probe>()->self().position, (Point{3, 4}));
}

TEST_F(WorldTest, TheFirstRoomChangeOfAFrameWins) {
  add("a", {{"update", [](Probe& self) { self.world().go_to_room(third); }}});
  add("b", {{"update", [](Probe& self) { self.world().go_to_next_room(); }}});
  step();
  EXPECT_EQ(world.room().id, third);
  // The probes belonged to the first room and are gone with it.
  EXPECT_THAT(step(), IsEmpty());
}

TEST_F(WorldTest, AnInactiveInstanceHasNoEventsUntilItsRegionIsActivated) {
  add("near").self().active = false;
  add("far", {}, {0, 500}).self().active = false;
  outside.answers.emplace_back();
  EXPECT_THAT(step(), IsEmpty());
  // The view ends at 100, and grown by 200 it still falls short of `far` at 500.
  world.activate_region(world.view().grown(200));
  EXPECT_THAT(step(), ElementsAre("near.update", "near.draw"));
}

TEST_F(WorldTest, DrawsByLayerAndThenByAge) {
  add("top").self().layer = 1;
  add("older");
  add("hidden").self().visible = false;
  add("newer");
  EXPECT_THAT(step("draw"), ElementsAre("older.draw", "newer.draw", "top.draw"));
}

TEST_F(WorldTest, VirtualKeysTakeTheTouchAndEndWithTheirRoom) {
  const auto tap = [&] {
    input.touch_down({{5, 5}, 5});
    input.touch_up({{5, 5}, 5});
  };
  add("a");
  // With an interface twice the size of the view, a touch at 5, 5 falls on 10, 10, inside the
  // small key that starts at 8, 8.
  world.set_interface_size({200, 200});
  world.add_virtual_key({8, 8, 4, 4}, 'Q');
  world.add_virtual_key({0, 0, 50, 50}, 'Y');
  world.add_virtual_key({50, 0, 50, 50}, 'Z');
  tap();
  EXPECT_THAT(step("press"), ElementsAre("a.pressQ", "a.pressY"));
  EXPECT_THAT(step(), ElementsAre("a.releaseQ", "a.releaseY", "a.update", "a.draw"));

  world.restart_room();
  step();
  add("b");
  tap();
  EXPECT_THAT(step("press"), IsEmpty());
  EXPECT_THAT(step("tap"), ElementsAre("b.tap"));
}

TEST_F(WorldTest, ATapBesideTheViewReachesNothing) {
  add("below", {}, {0, 100});
  world.add_virtual_key({0, 90, 50, 50}, 'Q');
  // Inside both the key and the probe's box, but below the view, which ends at 100.
  input.touch_down({{5, 105}, 105});
  input.touch_up({{5, 105}, 105});
  EXPECT_THAT(step("press"), IsEmpty());
  EXPECT_THAT(step("tap"), IsEmpty());
}

TEST_F(WorldTest, TheViewGlidesToWhatItFollowsWithinAThirdOfASecond) {
  Instance& leader = add("leader").self();
  world.follow(leader);
  // The view's top comes to the leader's y, but no further than 1000 - 100 = 900, where the room
  // ends. It must arrive in exactly ten frames or fewer, but not in one.
  for (const auto& [y, top] : {std::pair{20, 20}, {790, 790}, {5000, 900}}) {
    leader.position.y = y;
    step();
    EXPECT_LT(world.view().y, top);
    for (int frame = 1; frame < 10; ++frame) {
      step();
    }
    EXPECT_EQ(world.view().y, top);
  }
  // The view must do without its leader in the next frame, and the restart then takes it back to
  // the top.
  world.destroy(leader);
  step();
  world.restart_room();
  step();
  EXPECT_EQ(world.view().y, 0);
}

}  // namespace
}  // namespace runtime
