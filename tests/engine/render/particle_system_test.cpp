/*
 * Runs particle systems frame by frame at 60 frames a second and checks how many particles live,
 * where they are and what they look like. MakeSystem gives a two-second cycle with fixed bursts
 * and a steady rate, so the counts can be worked out exactly. Several tests turn on the difference
 * between emitting, playing and stopped: particles can outlive the emission that made them. The
 * last test renders a single particle and reads its colour from the screen.
 */
#include "engine/render/particle_system.h"

#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "render_fixture.h"

using namespace engine;

class RenderParticleTest : public EngineTest {
 protected:
  ParticleSystem* MakeSystem(const std::string& name = "fx", Node* parent = nullptr) {
    Node* n = Node::Create(name, parent);
    auto* ps = n->AddComponent<ParticleSystem>();
    // Lives of 10 s outlast the runs that count particles, so there a count is simply the number
    // emitted.
    ps->main.startLifetime = 10;
    ps->main.loop = false;
    ps->main.duration = 2;
    ps->emission.rateOverTime = 10;
    // Each burst is a time and a number: 5 at the start and 7 at 1.5 s, inside the 2 s cycle.
    ps->emission.bursts = {{0, 5}, {1.5f, 7}};
    return ps;
  }
};

TEST_F(RenderParticleTest, BurstsAndRateOverTimeGiveExactCounts) {
  ParticleSystem* ps = MakeSystem();
  Frames(1);  // Start, then the first simulated frame: the burst at 0 and 1/6 of a particle
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 5);
  Frames(59);  // one second in
  EXPECT_EQ(ps->particleCount(), 5 + 10);
  Frames(60);  // two seconds: the whole cycle, second burst included, then emission ends
  EXPECT_EQ(ps->particleCount(), 5 + 7 + 20);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "still playing while its particles live";
  Frames(60);
  // Another second adds nothing: the cycle is over and does not loop.
  EXPECT_EQ(ps->particleCount(), 32);
}

TEST_F(RenderParticleTest, TheSameSeedGivesTheSameParticles) {
  auto run = [&](std::uint64_t seed) {
    // Each run starts from a reset loop and a fresh seed, set before the system is made, so
    // nothing drawn earlier shifts its random values.
    FrameLoop::Get().ResetAll();
    Random::InitState(seed);
    ParticleSystem* ps = MakeSystem();
    ps->main.startSpeed = RandomRange(1, 3);
    ps->main.startSize = RandomRange(0.1f, 0.4f);
    ps->main.startColor = ColorRange(Color(1, 0, 0), Color(0, 0, 1));
    ps->shape.shapeType = ParticleShape::Circle;
    ps->main.gravityModifier = 0.5f;
    Frames(40);
    // The lambda returns a copy, so the particles stay valid when the next run resets everything.
    return ps->particles();
  };
  const auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].size, b[i].size);
    EXPECT_EQ(a[i].color, b[i].color);
  }
  EXPECT_NE(a[0].position, c[0].position);
}

TEST_F(RenderParticleTest, StopLetsParticlesFinishAndStopWithClearRemovesThem) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startLifetime = 0.5f;
  ps->main.loop = true;
  Frames(30);
  const int alive = ps->particleCount();
  ASSERT_GT(alive, 0);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  // isPlaying turns false on the call itself, isStopped only once the last particle has died.
  EXPECT_FALSE(ps->isStopped()) << "particles are still out";
  Frames(1);
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_LE(ps->particleCount(), alive);
  // Together with the frame above this makes 32, just past the 30 frames a particle lives, so even
  // the newest is gone.
  Frames(31);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  Frames(10);
  EXPECT_GT(ps->particleCount(), 0);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  // Further frames show that clearing also ended the emission and nothing refills the system.
  Frames(5);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderParticleTest, PlayAfterTheLoopWasSwitchedOffEmitsAgainWhileOldParticlesLive) {
  // the cut-hair rain: looping while cutting, loop off when the cut ends, back on at the next cut
  ParticleSystem* ps = MakeSystem();
  ps->main.loop = true;
  ps->emission.bursts.clear();
  Frames(30);
  ps->main.loop = false;
  // Switching the loop off lets the current cycle finish: it ends at 2 s, and 2.5 s have passed by
  // now.
  Frames(120);  // the cycle runs out; particles (10 s lives) are still falling
  const int old = ps->particleCount();
  ASSERT_GT(old, 0);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "its own particles are still out";
  ps->main.loop = true;
  ps->Play();
  EXPECT_TRUE(ps->isEmitting());
  Frames(60);
  // One second at 10 a second adds 10; the bursts were cleared for this test.
  EXPECT_EQ(ps->particleCount(), old + 10) << "a new cycle beside the old particles";
  ps->Play();  // while emitting: no restart, the cycle goes on
  // A restart would have put the time back to 0 instead of leaving it at 1 s.
  EXPECT_NEAR(ps->time(), 1, 1e-3);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying()) << "Stop ends playing at once";
  EXPECT_FALSE(ps->isStopped());
}

TEST_F(RenderParticleTest, PlayOnAwakeIsDecidedAfterSetUpAndPlayReachesChildren) {
  Node* root = Node::Create("root");
  auto* parent = root->AddComponent<ParticleSystem>();
  parent->main.playOnAwake = false;  // set after AddComponent, before any frame
  ParticleSystem* child = MakeSystem("child", root);
  child->main.playOnAwake = false;
  Frames(3);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  // Stopping the child does not reach up to the parent.
  child->Stop(false);
  EXPECT_TRUE(parent->isPlaying());
  root->SetActive(false);
  EXPECT_FALSE(parent->isPlaying()) << "deactivation stops and clears";
}

TEST_F(RenderParticleTest, MaxParticlesCapsEmission) {
  ParticleSystem* ps = MakeSystem();
  ps->main.maxParticles = 8;
  Frames(120);
  // Without the cap 32 would be out. The first burst gives 5, the rate fills the other 3 places,
  // and what comes after is dropped because no particle dies in this time.
  EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(RenderParticleTest, WorldSpaceParticlesStayBehindLocalOnesMoveWithTheNode) {
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    ParticleSystem* ps = MakeSystem();
    ps->main.simulationSpace = space;
    ps->main.startSpeed = 0;
    ps->shape.shapeType = ParticleShape::Point;
    ps->node()->SetPosition({2, 0, 0});
    Frames(1);
    ps->node()->SetPosition({5, 0, 0});
    const Vector3 stored = ps->particles()[0].position;
    // Emitted while the node was at x 2. A world-space particle stores that 2 and keeps it; a
    // local one stores an offset of 0, which the moved node turns into 5.
    const Vector3 world = space == SimulationSpace::World ? stored : ps->node()->TransformPoint(stored);
    EXPECT_FLOAT_EQ(world.x, space == SimulationSpace::World ? 2.f : 5.f);
    Node::Destroy(ps->node());
    // The frame completes the deferred destruction before the next system is made.
    Frames(1);
  }
}

class RenderParticleDrawTest : public HeadlessRenderTest {};

TEST_F(RenderParticleDrawTest, SheetFramesAndColourOverLifetimeReachThePixels) {
  MakeCamera();
  // A 2 x 1 sheet: red tile then green tile.
  auto sheet = std::make_shared<Texture2D>(20, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) sheet->SetPixel(x, y, x < 10 ? Color(1, 0, 0) : Color(0, 1, 0));
  sheet->Apply();
  auto sprite = Sprite::Create(sheet);
  // Two tiles share the particle's life, so red shows in the first half and green in the second.
  sprite->SetTiles(2, 1);
  Node* n = Node::Create("fx");
  auto* ps = n->AddComponent<ParticleSystem>();
  ps->sprite = sprite;
  ps->main.startSpeed = 0;
  ps->main.startSize = 0.5f;
  ps->main.startLifetime = 1;
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {{0, 1}};
  // One particle with no speed, emitted from a point, stays at the centre of the view, where the
  // pixel is read.
  ps->shape.shapeType = ParticleShape::Point;
  ps->textureSheetAnimation.enabled = true;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.start = Color::white();
  ps->colorOverLifetime.end = Color(0.5f, 0.5f, 0.5f, 1);
  Frames(6);  // a tenth of its life: first frame, almost full colour
  auto shot = Shoot();
  // At a tenth of its life the tint has gone a tenth of the way from 1 to 0.5, which is 0.95.
  EXPECT_COLOR_NEAR(shot->GetPixel(100, 100), Color(0.95f, 0, 0), 4);
  EXPECT_COLOR_NEAR(shot->GetPixel(100 + 30, 100), Color::black(), 0) << "0.5 units wide: 50 px";
  Frames(36);  // 0.7 of its life: second frame, colour towards grey
  // After 42 of 60 frames the tint is 1 - 0.7 * 0.5 = 0.65.
  EXPECT_COLOR_NEAR(Shoot()->GetPixel(100, 100), Color(0, 0.65f, 0), 4);
}
