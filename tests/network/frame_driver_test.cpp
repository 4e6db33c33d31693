/*
 * Steps scenes frame by frame to check how a controller's systems are run, fail and are torn down,
 * and how a view holds on to its entity. The two systems write to one trace that belongs to
 * TracingController, and the test empties it after each frame, so a comparison shows the calls of
 * that frame in order.
 */
#include "state/base_entity_controller.h"
#include "state/common_systems.h"
#include "state/view.h"
#include "support/driver.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

using FrameDriver = Driver;

class FragileSystem : public LudoReactiveSystem {
public:
    FragileSystem(Contexts& contexts, QStringList& trace)
        : LudoReactiveSystem(contexts, LudoMatcher::Slot()), _trace(trace) {}

private:
    // Reading the name of an entity that has none fails, which is how the test makes a step break
    // off.
    void React(LudoEntity* entity) override { _trace << entity->playerName().value; }

    QStringList& _trace;
};

struct TracingSystem : ecs::System {
    TracingSystem(Contexts&, QStringList& trace) : trace(trace) {}
    void Initialize() override { trace << "initialize"; }
    void Execute() override { trace << "execute"; }
    void Cleanup() override { trace << "cleanup"; }
    void TearDown() override { trace << "tear down"; }
    QStringList& trace;
};

struct TracingController : Common::BaseEntityController {
    void Start() override {
        BaseEntityController::Start();
        auto root = std::make_unique<Feature>();
        // The fragile system goes first, so its failure also keeps the tracing one from executing
        // in that frame.
        root->Add<FragileSystem, TracingSystem>(*contexts, trace);
        Run(std::move(root));
    }
    // Static, so that "tear down" can still be read once the controller is gone with its scene.
    static inline QStringList trace;
};

TEST_F(FrameDriver, AFailingSystemEndsOneStepAndTheSceneGoesOnToItsTearDown) {
    AddComponent<TracingController>(StartWith("Item {}"));
    const auto frame = [this] {
        Frame();
        return std::exchange(TracingController::trace, {});
    };
    EXPECT_THAT(frame(), ElementsAre("initialize", "execute", "cleanup"));

    LudoEntity* nameless = Contexts::sharedInstance().ludo.CreateEntity();
    nameless->AddSlot(1);
    // The failure skips "execute" but not the cleanup. The next frame runs normally, as the entity
    // that caused it is not handed out again.
    EXPECT_THAT(frame(), ElementsAre("cleanup"));
    EXPECT_THAT(log, Contains("A system failed: Ludo entity 0 (Slot) has no PlayerName to read."));
    EXPECT_THAT(frame(), ElementsAre("execute", "cleanup"));

    nameless->AddPlayerName("Ann");
    nameless->ReplaceSlot(2);
    Scenes::Load("Blank");
    EXPECT_THAT(frame(), ElementsAre("Ann", "execute", "cleanup", "tear down"));
    // A change after the tear down must no longer be collected, or the entity would stay retained.
    nameless->ReplaceSlot(3);
    EXPECT_EQ(nameless->retainCount(), 0);
}

TEST_F(FrameDriver, AViewRetainsItsEntityUntilItIsDestroyed) {
    struct OpenView : View {
        using View::destroy;
    };
    auto* view = AddComponent<OpenView>(StartWith("Item { objectName: 'coin' }"));
    LudoEntity* entity = Contexts::sharedInstance().ludo.CreateEntity();
    view->Link(entity);
    entity->AddView(view);
    EXPECT_EQ(entity->retainCount(), 1);

    view->destroy();
    Frame();
    EXPECT_EQ(entity->retainCount(), 0);
    EXPECT_FALSE(Sees("coin"));
    EXPECT_EQ(entity->view().value.get(), nullptr);
}

}  // namespace
