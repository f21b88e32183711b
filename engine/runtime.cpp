#include "engine/runtime.hpp"

#include <algorithm>

#include "engine/canvas.hpp"
#include "engine/draw_view.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"

namespace bf {

Runtime::Runtime(Services& services, AppState& app) : services_(services), app_(app) {}

Runtime::~Runtime() = default;

void Runtime::addScreen(const std::string& name, ScreenLayout layout) {
  if (layouts_.find(name) == layouts_.end()) order_.push_back(name);
  layouts_[name] = std::move(layout);
}

std::string Runtime::nextScreenAfter(const std::string& current) const {
  auto it = std::find(order_.begin(), order_.end(), current);
  if (it == order_.end() || std::next(it) == order_.end()) return current;
  return *std::next(it);
}

void Runtime::start(const std::string& first) {
  pending_ = first;
  switchScreen();
}

void Runtime::gotoScreen(const std::string& name) {
  pending_ = name;
}

// One frame, in the game's fixed order.
void Runtime::step(const InputState& input, Canvas* picture) {
  if (playback_) return stepPlayback(input, picture);
  if (visit_.whole && visit_.input.frames() < kMaxVisitFrames)
    visit_.input.add(input);
  else
    visit_.whole = false;
  input_ = input;
  runFrame();
  if (picture != nullptr) draw(*picture);
  screen_->compact();
  if (pending_) switchScreen();
}

void Runtime::runFrame() {
  focus_.applyTap(input_);
  ++frames_;
  ++clockFrames_;
  screen_->advanceFrame();
  runTimers();
  runPointer();
  runUpdates();
  updateParticles();
  runLate();
  focus_.update(*screen_, input_, [this](const Entity& e) { return e.visible && runs(e); });
  std::vector<std::function<void()>> due;
  due.swap(frameEnd_);
  for (auto& then : due) then();
}

void Runtime::stepPlayback(const InputState& live, Canvas* picture) {
  Playback& p = *playback_;
  if (p.control) p.control(*this, live);
  if (!playback_) {  // the control stopped it
    if (picture != nullptr) draw(*picture);
    if (pending_) switchScreen();
    return;
  }
  const bool onScreen = p.started && !pending_;
  for (int i = 0; onScreen && !p.ended && i < p.speed; ++i) {
    if (!p.reader->next(input_)) {
      p.ended = true;
      break;
    }
    ++p.frames;
    runFrame();
    if (i + 1 < p.speed || pending_) screen_->compact();
    if (pending_) {
      pending_.reset();  // the run went on to another screen: the playback is over
      p.ended = true;
    }
  }
  if (picture != nullptr) draw(*picture);
  screen_->compact();
  if (pending_) switchScreen();
}

void Runtime::playBack(ScreenVisit visit, const std::string& screen, PlaybackControl control) {
  playback_ = std::make_unique<Playback>();
  playback_->visit = std::move(visit);
  playback_->reader = std::make_unique<InputRecord::Reader>(playback_->visit.input);
  playback_->screen = screen;
  playback_->control = std::move(control);
  gotoScreen(screen);
}

ScreenVisit Runtime::visitSoFar() const {
  ScreenVisit visit = visit_;
  visit.seeds = services_.random.seedLog();
  if (visit.seeds.size() > Random::kLoggedSeeds) visit.whole = false;
  return visit;
}

void Runtime::setPlaybackSpeed(int speed) {
  if (playback_) playback_->speed = std::clamp(speed, 0, 8);
}

void Runtime::stopPlayback() {
  if (!playback_) return;
  if (playback_->started) clockFrames_ = playback_->clockBefore + playback_->frames;
  playback_.reset();
  services_.random.queueSeeds({});
  input_.endFrame();
}

// Every armed timer counts down first; then the handlers of those that
// reached 0 run. A timer armed by a handler starts counting in the next
// frame, whichever entity or timer index it belongs to.
void Runtime::runTimers() {
  const auto& list = screen_->entities();
  const std::size_t n = list.size();  // entities made during this phase wait a frame
  dueTimers_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    Entity& e = *list[i];
    if (!runs(e)) continue;
    for (int t = 0; t < Entity::kTimers; ++t) {
      int& left = e.timers_[t];
      if (left > 0 && --left == 0) {
        left = -1;
        dueTimers_.push_back({&e, t});
      }
    }
  }
  for (const auto& [entity, index] : dueTimers_)
    if (entity->alive()) entity->onTimer(index);
}

void Runtime::runPointer() {
  const auto& list = screen_->entities();
  const InputState& in = input_;
  if (services_.prompt.isOpen()) return;  // a modal prompt takes the pointer
  auto onEntity = [&](bool happened, void (Entity::*handler)()) {
    if (!happened) return;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
      Entity& e = *list[i];
      if (runs(e) && e.visible && e.box().contains(in.x, in.y)) (e.*handler)();
    }
  };
  auto anywhere = [&](bool happened, void (Entity::*handler)()) {
    if (!happened) return;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i)
      if (runs(*list[i])) (list[i].get()->*handler)();
  };
  onEntity(in.held, &Entity::onPointerHeldOn);
  onEntity(in.pressed, &Entity::onPointerPressedOn);
  onEntity(in.released, &Entity::onPointerReleasedOn);
  anywhere(in.held, &Entity::onPointerHeld);
  anywhere(in.pressed, &Entity::onPointerPressed);
  anywhere(in.released, &Entity::onPointerReleased);
}

void Runtime::runUpdates() {
  const auto& list = screen_->entities();
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i)
    if (runs(*list[i])) list[i]->onUpdate();
}

bool Runtime::runs(const Entity& e) const {
  return e.alive() && (!screen_->frozen() || e.runsWhileFrozen());
}

void Runtime::updateParticles() {
  if (screen_->frozen()) return;
  for (const auto& system : screen_->particleSystems()) system->update();
}

// Deeper first, and equal depths in creation order: the order a stable sort
// by depth gives, without the buffer std::stable_sort allocates.
const std::vector<Entity*>& Runtime::drawOrder() const {
  drawOrder_.clear();
  for (const auto& e : screen_->entities())
    if (e->alive()) drawOrder_.push_back(e.get());
  std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Entity* a, const Entity* b) {
    return a->depth != b->depth ? a->depth > b->depth : a->serial() < b->serial();
  });
  return drawOrder_;
}

// What the game decides as a frame is drawn, in the order the draw passes
// would meet it, so that random numbers are drawn in that order too.
void Runtime::runLate() {
  const std::vector<Entity*>& order = drawOrder();
  for (DrawPass pass : {DrawPass::Shadow, DrawPass::Body, DrawPass::Overlay, DrawPass::OverlayEnd})
    for (Entity* e : order)
      if (runs(*e) && e->visible) e->onLate(pass);
}

void Runtime::draw(Canvas& canvas) const {
  canvas.beginFrame();
  for (const BackgroundLayer& layer : screen_->backgrounds())
    if (layer.image != nullptr) canvas.background(*layer.image, layer.xoffset);

  const std::vector<Entity*>& order = drawOrder();
  const Device& device = services_.device;
  const DrawView view(canvas, services_.sprites, services_.fonts,
                      {device.touch(), device.prefersReducedMotion()});
  // Every handler starts from the canvas's first state: what one sets
  // (colour, alpha, font, alignment) ends with it.
  auto pass = [&](void (Entity::*handler)(const DrawView&) const) {
    for (const Entity* e : order) {
      if (!e->visible) continue;
      canvas.state() = DrawState{};
      (e->*handler)(view);
    }
  };
  // The layer under the entities would have been drawn before the late
  // phase's particles were made: they show from the next frame on.
  screen_->effectSystem(EffectLayer::Below).draw(canvas, ParticleSystem::kSkipNewborn);
  pass(&Entity::drawShadow);
  pass(&Entity::drawBody);
  screen_->effectSystem(EffectLayer::Above).draw(canvas);
  pass(&Entity::drawOverlay);
  pass(&Entity::drawOverlayEnd);
  focus_.draw(canvas);
}

void Runtime::switchScreen() {
  const std::string name = *pending_;
  pending_.reset();
  focus_.forget();
  if (screen_) {
    for (const auto& e : screen_->entities())
      if (e->alive()) e->onScreenEnd();
    screen_.reset();
  }
  if (playback_ && !playback_->started && name == playback_->screen) {
    playback_->started = true;
    playback_->clockBefore = clockFrames_;
    clockFrames_ = playback_->visit.start.clockFrames;
    services_.random.restore(playback_->visit.start.random);
    services_.random.queueSeeds(playback_->visit.seeds);
  }
  visit_ = ScreenVisit{};
  visit_.start = {clockFrames_, services_.random.state()};
  visit_.whole = !playback_;  // a playback is not a visit of the player's
  services_.random.startSeedLog();
  screen_ = std::make_unique<Screen>(*this, name);
  auto it = layouts_.find(name);
  if (it != layouts_.end()) it->second(*screen_);
  // A switch asked for while the new screen was being laid out waits for
  // the end of its first frame, like any other.
}

}  // namespace bf
