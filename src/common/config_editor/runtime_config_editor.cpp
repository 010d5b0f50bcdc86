/*
 * Draws an in-game editor for configuration records, rebuilt from the live objects on each pass of
 * the immediate UI. The console command sets a flag and stops time; while the flag is set, Show
 * draws the close button, the navigation and the fields of the last entry in the path. Each field
 * goes to the first drawer that supports its type, and that drawer writes into the object or
 * extends the path. The path is thus the only navigation state: its first entry is a record and
 * later ones are objects nested in it.
 */
#include "common/config_editor/runtime_config_editor.h"

#include "engine/console/debug_console.h"
#include "engine/console/immediate_ui.h"
#include "engine/scene/runtime.h"

namespace Pevrane::Common {
namespace {

constexpr float designedSide = 500;  ///< units on the screen's longer side
constexpr std::string_view skinPath = "config/config_editor_skin";
constexpr ImmediateUi::Area tipArea{{10, 50}, {300, 100}};

/// Scalars as content writes them, so that what is shown reads back.
std::string TextOf(const FieldInfo& field, ObjectView obj) {
    // A value that is not a scalar gives an empty text, so its input field appears blank.
    const Node node = field.type->write(field.address(obj.address));
    return node.IsScalar() ? node.AsText() : std::string();
}

}  // namespace

void RuntimeConfigEditor::Tooltip::Draw(ImmediateUi& ui) const {
    ui.Note(_text, tipArea, "tooltip");
}

void RuntimeConfigEditor::Describe(Description<RuntimeConfigEditor>& type) {
    type.Inject(&RuntimeConfigEditor::_records);
    type.Inject(&RuntimeConfigEditor::_drawers);
    type.Inject(&RuntimeConfigEditor::_ui);
}

void RuntimeConfigEditor::OnCreate() {
    // The list is copied but the editor still works on the records themselves, through their
    // views.
    _configFies = _records->records;
    _path.clear();
    GetRuntime().Get<DebugConsole>().Add("ShowConfigEditor", this, &RuntimeConfigEditor::ShowConfigEditor);
}

void RuntimeConfigEditor::OnEnable() {
    _ui->pass.Add(this, &RuntimeConfigEditor::Show);
}

void RuntimeConfigEditor::OnDisable() {
    _ui->pass.Remove(this);
}

void RuntimeConfigEditor::ShowConfigEditor() {
    _isDisplaying = true;
    GetRuntime().Time().SetScale(0);
}

void RuntimeConfigEditor::Show() {
    if (!_isDisplaying) return;
    SetStyle();
    _ui->CaptureInput();
    _ui->Panel("Configuration", {}, [this] { DrawContents(); });
    DrawTip();
}

void RuntimeConfigEditor::SetStyle() {
    // Loaded at the first showing and then kept. If loading yields nothing, the next pass tries
    // again.
    if (!_skin) _skin = GetRuntime().Assets().TryLoad<WidgetSkin>(std::string(skinPath));
    _ui->SetSkin(_skin);
    _ui->SetScale(ScaleFactor());
}

float RuntimeConfigEditor::ScaleFactor() const {
    const Vector2 screen = GetRuntime().Screen().Size();
    // A screen of 1000 by 1500 gives the larger of 2 and 3, so 500 units span the longer side
    // whichever way the screen is turned.
    return std::max(screen.x / designedSide, screen.y / designedSide);
}

void RuntimeConfigEditor::DrawContents() {
    DrawClose();
    DrawBreadCrubms();
    DrawSelectedObject();
}

// The path is left alone, so the next opening returns to the same object.
void RuntimeConfigEditor::DrawClose() {
    if (!_ui->Button("Close")) return;
    _isDisplaying = false;
    GetRuntime().Time().SetScale(1);
}

void RuntimeConfigEditor::DrawBreadCrubms() {
    // With nothing or only a root record selected, the row of records is shown; from the first
    // nested object on, the trail replaces it.
    if (_path.size() < 2) {
        DrawRootButtons();
    } else {
        DrawPath();
    }
}

void RuntimeConfigEditor::DrawRootButtons() {
    _ui->Row([this] {
        for (const Ref<Record>& record : _configFies) {
            if (!record) continue;
            // The selected record's button is disabled. The cast to void gives the address of the
            // whole object, not of its Record base, which may lie elsewhere in a class with
            // several bases; IsSelected compares it with the address in the view.
            if (_ui->Button(record->Name(), !IsSelected(dynamic_cast<const void*>(record.Get())))) {
                _path.clear();
                Select(record->View(), record->Name());
            }
        }
    });
}

void RuntimeConfigEditor::DrawPath() {
    _ui->Group("group", [this] {
        // This branch needs at least two entries, so the pop leaves the root in place. The return
        // skips the trail for this pass, as it has just changed.
        if (_ui->Button("Back")) return _path.pop_back();
        _ui->Row([this] {
            for (const Selection& entry : _path) _ui->Label(entry.name + " > ");
        });
    });
}

bool RuntimeConfigEditor::IsSelected(const void* obj) const {
    return !_path.empty() && _path.back().value.address == obj;
}

void RuntimeConfigEditor::Select(ObjectView obj, std::string name) {
    // The entry holds the address of a live object, not a copy, so that object has to outlive its
    // place in the path.
    _path.push_back({std::move(name), obj});
}

void RuntimeConfigEditor::DrawSelectedObject() {
    if (!_path.empty()) DrawObject(_path.back().value);
}

// The view is taken by value on purpose: a drawer may call Select while the fields are being
// drawn, and growing the path can move its entries. The remaining fields of this pass still belong
// to the old object.
void RuntimeConfigEditor::DrawObject(ObjectView obj) {
    _ui->Group("group", [&] {
        for (const FieldInfo& field : obj.type->fields) DrawField(field, obj);
    });
}

void RuntimeConfigEditor::DrawField(const FieldInfo& field, ObjectView obj) {
    // The first match wins, so for a type that two drawers support the order of the list decides.
    const auto drawer =
        std::ranges::find_if(_drawers, [&](const ITypeDrawer* d) { return d->IsSupporting(*field.type); });
    if (drawer == _drawers.end()) return FieldNotSupported(field, obj);
    _ui->Row([&] {
        (*drawer)->Draw(*this, field, obj);
        DrawTipButton(field, obj);
    });
}

void RuntimeConfigEditor::FieldNotSupported(const FieldInfo& field, ObjectView) {
    _ui->Row([&] {
        _ui->Label(field.name);
        _ui->Label("Type not supported");
    });
}

void RuntimeConfigEditor::DrawTipButton(const FieldInfo& field, ObjectView) {
    if (field.tooltip.empty()) return;
    if (_ui->Button("?", true, "help")) {
        // Real time is used because game time stands still while the editor is open. A tip opened
        // at 10.0 shows until 13.0, and a newer one replaces it.
        AddTip(Tooltip(field.name + "\n" + field.tooltip, GetRuntime().Time().PreciseRealNow()));
    }
}

void RuntimeConfigEditor::DrawPrimitiveInputField(const FieldInfo& field, ObjectView obj) {
    const std::string shown = TextOf(field, obj);
    std::string text = shown;
    // Only a true edit goes on. Changing 0.5 to 0.75 is read into the field at once, while an
    // emptied box writes nothing and the old value is shown again from the field.
    if (!_ui->TextField(text) || text.empty() || text == shown) return;
    ReadContext context;
    try {
        field.Read(obj.address, Node::Literal(text), context);
    } catch (const ContentError&) {
        // Half-typed or mistyped: the field keeps its value until the text reads.
    }
}

void RuntimeConfigEditor::DrawTip() {
    if (!_tip) return;
    if (_tip->IsActive(GetRuntime().Time().PreciseRealNow())) {
        _tip->Draw(*_ui);
    } else {
        _tip.reset();
    }
}

void RuntimeConfigEditorInstaller::Describe(Description<RuntimeConfigEditorInstaller>& type) {
    type.Field("configFiles", &RuntimeConfigEditorInstaller::configFiles);
}

void RuntimeConfigEditorInstaller::InstallBindings(Container& container) {
    container
        .BindFound<ConfigEditorRecords>([this](Container& found) -> ConfigEditorRecords& {
            // Set afresh at each call, so the installer's own list is the starting point. The
            // configuration set is used only when that list is empty: two files here hide the set
            // entirely.
            _records.records = configFiles;
            if (const auto* set = found.TryResolve<IConfigurationSet>(); set && configFiles.empty()) {
                _records.records = set->ConfigRecords();
            }
            return _records;
        })
        .OnlyFor<RuntimeConfigEditor>();
    // All six share one interface, and the editor receives them together as its list of drawers.
    container.Bind<ITypeDrawer>().To<BoolDrawer>();
    container.Bind<ITypeDrawer>().To<PrimitiveDrawer>();
    container.Bind<ITypeDrawer>().To<SerializableObjectDrawer>();
    container.Bind<ITypeDrawer>().To<VectorDrawer>();
    container.Bind<ITypeDrawer>().To<EnumDrawer>();
    container.Bind<ITypeDrawer>().To<ColorDrawer>();
}

}  // namespace Pevrane::Common
