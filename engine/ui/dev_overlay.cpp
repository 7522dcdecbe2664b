// Dear ImGui on the current GL context (its OpenGL 3 backend): the developer overlay. Input
// comes from the engine's input (not from SDL's events, which the input system owns).
#include "engine/ui/dev_overlay.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/reflect/type.hpp"
#include "engine/render/render_system.hpp"

namespace orca {
namespace {

// Runs parallel to kImKeys: entry i here is the engine key for entry i there, so a key must be
// added to both at the same position. Only these keys are passed to Dear ImGui as key states;
// typed text reaches it separately, as characters.
constexpr KeyCode kNavKeys[] = {KeyCode::Tab,      KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                KeyCode::DownArrow, KeyCode::PageUp,    KeyCode::PageDown,   KeyCode::Home,
                                KeyCode::End,       KeyCode::Insert,    KeyCode::Delete,     KeyCode::Backspace,
                                KeyCode::Space,     KeyCode::Return,    KeyCode::Escape,     KeyCode::KeypadEnter,
                                KeyCode::A,         KeyCode::C,         KeyCode::V,          KeyCode::X,
                                KeyCode::Y,         KeyCode::Z};
constexpr ImGuiKey kImKeys[] = {ImGuiKey_Tab,      ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_UpArrow,
                                ImGuiKey_DownArrow, ImGuiKey_PageUp,    ImGuiKey_PageDown,   ImGuiKey_Home,
                                ImGuiKey_End,       ImGuiKey_Insert,    ImGuiKey_Delete,     ImGuiKey_Backspace,
                                ImGuiKey_Space,     ImGuiKey_Enter,     ImGuiKey_Escape,     ImGuiKey_KeyPadEnter,
                                ImGuiKey_A,         ImGuiKey_C,         ImGuiKey_V,          ImGuiKey_X,
                                ImGuiKey_Y,         ImGuiKey_Z};

// Owns one Dear ImGui context and rebuilds its windows from the engine's state on every shown
// frame. start() must succeed before draw() is called. The scene window sets the selection, which
// the inspector then reads in the same frame.
class DevOverlay {
 public:
  // The OpenGL backend frees its GL objects here, so the GL context must still be current. Its
  // shutdown comes before DestroyContext because it works on the current ImGui context.
  ~DevOverlay() {
    if (!ctx_) return;
    ImGui::SetCurrentContext(ctx_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(ctx_);
  }

  bool start() {
    ctx_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without an ini file no window layout is saved, so the FirstUseEver positions and sizes below
    // apply again on each run.
    io.IniFilename = nullptr;
    // KeyMap tells Dear ImGui which index of KeysDown holds each of its keys. The engine's key
    // codes serve as those indices, so a code listed in kNavKeys must fit within KeysDown.
    for (size_t i = 0; i < std::size(kNavKeys); ++i) io.KeyMap[kImKeys[i]] = static_cast<int>(kNavKeys[i]);
    const char* version = reinterpret_cast<const char*>(glVersionString());
    // OpenGL ES contexts name themselves in the version string and need the ES shader dialect; an
    // unavailable version string counts as desktop GL.
    bool gles = version && std::strstr(version, "OpenGL ES");
    return ImGui_ImplOpenGL3_Init(gles ? "#version 300 es" : "#version 330");
  }

  void draw(int width, int height) {
    Engine& e = Engine::get();
    // Frame times are recorded before the check for a hidden overlay, so the graph already has its
    // history when F1 opens it. Seconds become milliseconds: 0.016 is stored as 16.
    times_[next_++ % times_.size()] = e.time.unscaledDeltaTime * 1000.0f;
    filled_ = std::min(filled_ + 1, times_.size());
    // The key is read before the early return, otherwise a hidden overlay could not be shown
    // again.
    if (Input::getKeyDown(KeyCode::F1)) shown_ = !shown_;
    if (!shown_) return;
    ImGui::SetCurrentContext(ctx_);
    // The input must be in place before NewFrame, which reads it to work out hovering, clicks and
    // key presses for this frame.
    feed(width, height, e.time.unscaledDeltaTime);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    sceneWindow(e);
    inspectorWindow();
    logWindow();
    timesWindow();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }

 private:
  static const unsigned char* glVersionString();

  void feed(int width, int height, float dt) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
    // Dear ImGui requires a positive time step, so a zero delta is replaced by a sixtieth of a
    // second.
    io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
    vec3 m = Input::mousePosition();
    // The engine's mouse y runs up from the bottom and Dear ImGui's runs down from the top: in a
    // window 1080 high, y = 1000 becomes 80.
    io.MousePos = {m.x, static_cast<float>(height) - m.y};
    for (int b = 0; b < 3; ++b) io.MouseDown[b] = Input::getMouseButton(b);
    io.MouseWheel = Input::mouseScrollDelta().y;
    for (KeyCode k : kNavKeys) io.KeysDown[static_cast<int>(k)] = Input::getKey(k);
    io.KeyCtrl = Input::getKey(KeyCode::LeftControl) || Input::getKey(KeyCode::RightControl);
    io.KeyShift = Input::getKey(KeyCode::LeftShift) || Input::getKey(KeyCode::RightShift);
    io.KeyAlt = Input::getKey(KeyCode::LeftAlt) || Input::getKey(KeyCode::RightAlt);
    const std::string& typed = Input::inputString();
    if (!typed.empty()) io.AddInputCharactersUTF8(typed.c_str());
  }

  // ---- scene tree ----

  void sceneWindow(Engine& e) {
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({300, 420}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Scene")) {
      ImGui::Text("Scene '%s'", e.activeScene().name().c_str());
      loadSceneList(e);
      for (GameObject* o : e.activeScene().roots()) objectNode(*o);
      if (!e.persistentScene().roots().empty()) {
        ImGui::Separator();
        ImGui::TextUnformatted("Kept across scene loads");
        for (GameObject* o : e.persistentScene().roots()) objectNode(*o);
      }
    }
    // End must be called even when Begin returns false for a collapsed window; the other windows
    // here follow the same rule.
    ImGui::End();
  }

  // Every registered scene, one press away (developer and demo scenes have no menu entry).
  static void loadSceneList(Engine& e) {
    if (!ImGui::CollapsingHeader("Load a scene")) return;
    for (const std::string& name : e.sceneNames())
      if (ImGui::Button(name.c_str())) e.loadScene(name);
    ImGui::Separator();
  }

  void objectNode(GameObject& o) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    // A leaf shows no arrow but still counts as open, so it reaches the TreePop below like the
    // other open nodes.
    if (o.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.get() == &o) flags |= ImGuiTreeNodeFlags_Selected;
    if (!o.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The object's address is the node's ID, so siblings with the same name keep separate open
    // states, and renaming an object does not close its node.
    bool open = ImGui::TreeNodeEx(&o, flags, "%s", o.name.c_str());
    if (!o.activeInHierarchy()) ImGui::PopStyleColor();
    // IsItemClicked refers to the last item drawn, so it has to follow the tree node directly;
    // standing before the early return, it lets closed nodes be picked as well.
    if (ImGui::IsItemClicked()) selected_ = &o;
    if (!open) return;
    for (Transform* c : o.transform().children()) objectNode(c->gameObject());
    // Pairs with a TreeNodeEx that returned true; a closed node has pushed nothing and must not be
    // popped.
    ImGui::TreePop();
  }

  // ---- inspector ----

  void inspectorWindow() {
    ImGui::SetNextWindowPos({320, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({380, 420}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Inspector")) {
      // The selection is looked up again on each frame, and an empty one shows the hint instead.
      if (GameObject* o = selected_.get()) inspect(*o);
      else ImGui::TextDisabled("Pick an object in the scene tree");
    }
    ImGui::End();
  }

  void inspect(GameObject& o) {
    ImGui::InputText("name", &o.name);
    ImGui::InputText("tag", &o.tag);
    bool active = o.activeSelf();
    // setActive runs only on the frame the box is toggled, not on each frame the inspector is
    // drawn.
    if (ImGui::Checkbox("active", &active)) o.setActive(active);
    for (auto& c : o.components()) {
      // The component's address goes into the ID stack so that two components with equal class or
      // field names do not share widget state.
      ImGui::PushID(c.get());
      bool on = c->enabled();
      if (ImGui::Checkbox("##enabled", &on)) c->setEnabled(on);
      ImGui::SameLine();
      // The header is drawn before type() is tested, so a component without a type description
      // still appears, only without fields.
      if (ImGui::CollapsingHeader(c->className().c_str(), ImGuiTreeNodeFlags_DefaultOpen) && c->type())
        for (const FieldDesc& f : c->type()->fields) edit(f.name.c_str(), *f.type, f.address(static_cast<Component*>(c.get())));
      ImGui::PopID();
    }
  }

  // A null reference, or one to something that is neither an object nor a component, fails both
  // casts and reads "none".
  static std::string refName(const TypeDesc& t, void* addr) {
    Tracked* p = t.getRef(addr);
    if (auto* g = dynamic_cast<GameObject*>(p)) return g->path();
    if (auto* c = dynamic_cast<Component*>(p)) return c->gameObject().path() + " (" + c->className() + ")";
    return "none";
  }

  // Picks a widget by the described kind and calls itself for array elements and record fields.
  // `a` must point to a live value of exactly the type `t` describes, because the casts are
  // unchecked; the vector and colour cases also rely on their floats lying side by side.
  static void edit(const char* label, const TypeDesc& t, void* a) {
    switch (t.kind) {
      case Kind::Bool: ImGui::Checkbox(label, static_cast<bool*>(a)); break;
      case Kind::Int: ImGui::DragInt(label, static_cast<int*>(a)); break;
      case Kind::Float: ImGui::DragFloat(label, static_cast<float*>(a), 0.05f); break;
      case Kind::Double: ImGui::InputDouble(label, static_cast<double*>(a)); break;
      case Kind::String: ImGui::InputText(label, static_cast<std::string*>(a)); break;
      case Kind::Vec2: ImGui::DragFloat2(label, static_cast<float*>(a), 0.05f); break;
      case Kind::Vec3: ImGui::DragFloat3(label, static_cast<float*>(a), 0.05f); break;
      case Kind::Vec4: ImGui::DragFloat4(label, static_cast<float*>(a), 0.05f); break;
      case Kind::Color: ImGui::ColorEdit4(label, static_cast<float*>(a)); break;
      case Kind::Quat: {
        quat& q = *static_cast<quat*>(a);
        vec3 e = math::eulerAngles(q);
        // The rotation is edited as Euler angles and written back only on a change, so merely
        // displaying it does not alter the quaternion through repeated conversion.
        if (ImGui::DragFloat3(label, &e.x, 0.5f)) q = math::euler(e);
        break;
      }
      case Kind::Enum: editEnum(label, t, a); break;
      case Kind::Array:
        // The label alone is the node's ID and the count is only display text, so the node stays
        // open when the size goes from 3 to 4.
        if (ImGui::TreeNode(label, "%s [%zu]", label, t.size(a))) {
          for (size_t i = 0; i < t.size(a); ++i) {
            ImGui::PushID(static_cast<int>(i));
            edit(("[" + std::to_string(i) + "]").c_str(), *t.elem, t.at(a, i));
            ImGui::PopID();
          }
          ImGui::TreePop();
        }
        break;
      case Kind::Record:
        if (ImGui::TreeNode(label)) {
          for (const FieldDesc& f : t.fields) edit(f.name.c_str(), *f.type, f.address(a));
          ImGui::TreePop();
        }
        break;
      case Kind::ObjectRef:
      // References and assets are shown as text only; they cannot be changed here.
      case Kind::ComponentRef: ImGui::Text("%s: %s", label, refName(t, a).c_str()); break;
      case Kind::Asset: {
        auto asset = t.getAsset(a);
        ImGui::Text("%s: %s", label, asset ? asset->name.c_str() : "none");
        break;
      }
    }
  }

  static void editEnum(const char* label, const TypeDesc& t, void* a) {
    int v = t.getInt(a);
    const char* current = t.memberName(v);
    // A value without a member name is shown as its number. The temporary string lives until the
    // whole condition has been evaluated, which covers the BeginCombo call. EndCombo is due only
    // when BeginCombo returned true.
    if (!ImGui::BeginCombo(label, current ? current : std::to_string(v).c_str())) return;
    for (auto& [name, value] : t.members)
      if (ImGui::Selectable(name.c_str(), value == v)) t.setInt(a, value);
    ImGui::EndCombo();
  }

  // ---- log and frame times ----

  void logWindow() {
    ImGui::SetNextWindowPos({10, 440}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({690, 220}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Log")) {
      auto lines = Log::lines();
      // Only the last 500 lines are drawn: with 1200 lines the loop starts at 700. The size test
      // keeps the unsigned subtraction from wrapping on a short log.
      size_t from = lines.size() > 500 ? lines.size() - 500 : 0;
      for (size_t i = from; i < lines.size(); ++i) ImGui::TextUnformatted(lines[i].c_str());
      // Scrolls to the end only when the line count has changed, so a reader can scroll back while
      // the log is quiet. The comma keeps both actions under the one condition.
      if (lines.size() != lastLines_) ImGui::SetScrollHereY(1.0f), lastLines_ = lines.size();
    }
    ImGui::End();
  }

  void timesWindow() {
    ImGui::SetNextWindowPos({710, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({300, 140}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Frame times")) {
      float sum = 0, worst = 0;
      // Slots fill from index 0, so the first filled_ entries are the recorded ones both before
      // and after the ring wraps.
      for (size_t i = 0; i < filled_; ++i) sum += times_[i], worst = std::max(worst, times_[i]);
      float avg = filled_ ? sum / static_cast<float>(filled_) : 0.0f;
      // The rate is derived from the average time: 20 ms gives 50 fps.
      ImGui::Text("%.2f ms average (%.0f fps), %.2f ms worst", avg, avg > 0 ? 1000.0f / avg : 0.0f, worst);
      // The offset is the slot to be overwritten next, which holds the oldest time once the ring
      // is full, so the plot runs from oldest to newest. The scale reaches at least 33.3 ms, and a
      // worst frame of 50 ms raises it to 50.
      ImGui::PlotLines("##times", times_.data(), static_cast<int>(times_.size()), static_cast<int>(next_ % times_.size()),
                       nullptr, 0.0f, std::max(33.3f, worst), {280, 60});
    }
    ImGui::End();
  }

  // Null until start() creates it; the destructor does nothing while it is null.
  ImGuiContext* ctx_ = nullptr;
  bool shown_ = false;
  Ref<GameObject> selected_;
  std::array<float, 240> times_{};
  // Counts the recorded frames and is reduced modulo the array size only where it is used as an
  // index.
  size_t next_ = 0;
  size_t filled_ = 0;
  size_t lastLines_ = 0;
};

}  // namespace
}  // namespace orca

// The GL version string comes through SDL's loader, so this file needs no GL headers.
#include <SDL2/SDL_video.h>

namespace orca {
namespace {
// Needs a current GL context. The result is null when the loader cannot find the function, which
// start() allows for.
const unsigned char* DevOverlay::glVersionString() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto fn = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlVersion = 0x1F02;
  return fn ? fn(kGlVersion) : nullptr;
}
}  // namespace

bool attachDevOverlay(RenderSystem& render, int order) {
  auto overlay = std::make_shared<DevOverlay>();
  if (!overlay->start()) {
    log("The developer overlay cannot start on this GL context");
    return false;
  }
  // The callback's copy of the shared pointer is what keeps the overlay alive after this function
  // returns, so the overlay is destroyed when the renderer drops the callback.
  render.addOverlay(order, [overlay](int w, int h) { overlay->draw(w, h); });
  return true;
}

}  // namespace orca
