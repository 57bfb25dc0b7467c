/*
 * Checks the life of objects and their components: the order of their callbacks, when destruction
 * takes effect, what a change of parent keeps, and how messages, scenes and events treat listeners
 * that come and go. Callbacks write notes into the fixture's story, which is compared once the
 * frames have run. Most effects wait for a frame, so the calls to Frames are part of what is
 * checked.
 */
#include "engine/engine_fixture.h"
#include "engine/objects/engine_scenes.h"
#include "engine/objects/world.h"

namespace {

using engine::EngineScenes;
using testing::ElementsAre;
using Objects = EngineTest;

// Puts one method and one field into its class table, so that the tests can reach them by name.
class Greeter : public Component {
 public:
  const ClassTable& Class() const override {
    static const ClassTable table = Describe<Greeter>("Tests::Greeter", Component::Class())
                                        .Message("Add", &Greeter::Add)
                                        .Property("total", &Greeter::total);
    return table;
  }
  void Add(int count) { total += count; }
  int total = 0;
};

TEST_F(Objects, WakeOnceBuiltAndRunTheirLifeCycleInOrder) {
  Object& object = Object::Build("a", nullptr, [&](Object& root) {
    Puppet& puppet = root.Add<Puppet>();
    puppet.onAwake = Note("awake");
    puppet.onEnable = Note("enable");
    puppet.onStart = Note("start");
    puppet.onUpdate = Note("update");
    puppet.onDisable = Note("disable");
    puppet.onDestroy = Note("destroy");
  });
  Frames();
  object.SetActive(false);
  Frames();
  object.SetActive(true);
  object.Destroy();
  // Start is not repeated after the second enable. Destroy waits for the end of the frame, so one
  // more update comes before disable and destroy.
  Frames(2);
  EXPECT_THAT(story, ElementsAre("awake", "enable", "start", "update", "disable", "enable", "update",
                                 "disable", "destroy"));
}

TEST_F(Objects, MayDestroyTheirParentFromTheirOwnUpdate) {
  Object& parent = Object::Create("parent");
  const Ref puppet(&parent.AddChild("child").Add<Puppet>());
  puppet->onUpdate = [&] {
    parent.Destroy();
    EXPECT_TRUE(puppet) << "destruction waits for the end of the frame";
  };
  // Destroys the parent a second time while it is already being destroyed, which must be harmless.
  puppet->onDestroy = [&] { parent.Destroy(); };
  Frames(2);
  EXPECT_FALSE(puppet);
  EXPECT_THROW(*puppet, std::logic_error);
}

TEST_F(Objects, KeepTheirPlaceInTheWorldWhenTheyMoveToAnotherParent) {
  Object& parent = Object::Create("parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
  parent.GetTransform().SetLocalScale(2);
  Object& child = Object::Create("child");
  child.GetTransform().SetLocalPosition({10, 4, 0});
  child.SetParent(&parent);
  // The child stands 4 above the parent. Turned back by 90 degrees that is 4 along x, and halved
  // by the parent's scale of 2 it is 2. Its angle becomes 0 - 90, read as 270.
  EXPECT_LT(glm::distance(child.GetTransform().LocalPosition(), Vec3(2, 0, 0)), 1e-4);
  EXPECT_NEAR(child.GetTransform().LocalEulerAngles().z, 270, 1e-3);
  EXPECT_EQ(child.GetTransform().LocalScale(), Vec3(0.5f));
  parent.GetTransform().SetLocalX(0);
  EXPECT_LT(glm::distance(child.GetTransform().Position(), Vec3(0, 4, 0)), 1e-4);
}

TEST_F(Objects, ReportAMessageWithoutReceiverOrWithTheWrongArgument) {
  Object& object = Object::Create("a");
  Greeter& greeter = object.Add<Greeter>();
  // Both errors are announced before the messages that cause them are sent.
  log.ExpectError("Add needs a parameter of type int");
  log.ExpectError("Message Subtract to 'a' has no receiver");
  object.SendMessage("Add", 3);
  object.SendMessage("Add", "three");
  object.SendMessage("Subtract", 1);
  EXPECT_FALSE(object.SendMessage("Multiply", 2, Receiver::OPTIONAL));
  // The total is still 3, so the text argument was refused without calling Add.
  EXPECT_EQ((*greeter.Class().FindProperty("total"))(greeter), "3");
  EXPECT_EQ(object.Get("Greeter"), &greeter);
}

TEST_F(Objects, GoWithTheirEngineSceneUnlessKept) {
  for (const std::string name : {"one", "two"})
    EngineScenes::Register(name, [name](Object& roots) { roots.AddChild(name); });
  EngineScenes::Load("one");
  Frames();
  const Ref loose(&Object::Create("loose")), kept(&Object::Create("kept"));
  kept->KeepAcrossScenes();

  const auto load = EngineScenes::LoadAsync("two");
  load->allowActivation = false;
  // The load must not switch scenes while activation is withheld, however many frames pass.
  Frames(9);
  EXPECT_TRUE(loose && engine::World::Find("/one") && !load->isDone);
  load->allowActivation = true;
  Frames();
  EXPECT_TRUE(load->isDone && kept && engine::World::Find("/two"));
  // "loose" belonged to the scene that was left and goes with it, while "kept" stays.
  EXPECT_FALSE(loose || engine::World::Find("/one"));
}

TEST_F(Objects, MayComeAndGoAsListenersWhileAnEventIsRaised) {
  Event<> event;
  Tracked first, second, late;
  event.Add(first, [&, noted = Note("first")] {
    event.Remove(first);
    event.Remove(second);
    event.Add(late, Note("late"));
    // The listener has just removed itself, yet it still needs its captured "noted" here, so the
    // removal must not destroy it while it runs.
    noted();
  });
  event.Add(second, Note("second"));
  // The Tracked owner dies at the end of this statement, so its listener must not be called.
  event.Add(*std::make_unique<Tracked>(), Note("gone"));
  event.Raise();
  event.Raise();
  // "second" was removed before its turn. "late" was added during the first raise and is heard
  // only from the second one.
  EXPECT_THAT(story, ElementsAre("first", "late"));
}

}  // namespace
