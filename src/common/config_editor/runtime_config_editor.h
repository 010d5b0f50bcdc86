#pragma once

#include <optional>
#include <stack>

#include "common/config_editor/type_drawers.h"
#include "engine/assets/record.h"
#include "engine/inject/container.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class ImmediateUi;
class WidgetSkin;
}  // namespace Engine

namespace Pevrane::Common {

/// The records that the editor offers.
struct ConfigEditorRecords {
    std::vector<Ref<Record>> records;
};

/// The set of records in force, which the editor offers when it is given none of its own.
class IConfigurationSet {
public:
    virtual const std::vector<Ref<Record>>& ConfigRecords() const = 0;

protected:
    ~IConfigurationSet() = default;
};

/// Edits the tuning records of the running game, in memory only. The console's `ShowConfigEditor` opens it and stops
/// time; "Close" lets time run again.
class RuntimeConfigEditor final : public Behaviour {
public:
    struct Selection {
        std::string name;
        ObjectView value;
    };

    /// A field's explanation, shown for a few seconds of real time.
    class Tooltip {
    public:
        static constexpr double displayTime = 3;  ///< seconds

        Tooltip(std::string message, double now) : _endTime(now + displayTime), _text(std::move(message)) {}
        bool IsActive(double now) const { return now < _endTime; }
        void Draw(ImmediateUi& ui) const;

    private:
        double _endTime;
        std::string _text;
    };

    static void Describe(Description<RuntimeConfigEditor>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowConfigEditor();
    bool IsDisplaying() const { return _isDisplaying; }

    void SetStyle();
    /// The layout is made for a screen whose longer side is 500 units.
    float ScaleFactor() const;
    void DrawContents();
    void DrawClose();
    void DrawBreadCrubms();
    void DrawRootButtons();
    void DrawPath();
    bool IsSelected(const void* obj) const;
    void Select(ObjectView obj, std::string name);
    void DrawSelectedObject();
    void DrawObject(ObjectView obj);
    void DrawField(const FieldInfo& field, ObjectView obj);
    void FieldNotSupported(const FieldInfo& field, ObjectView obj);
    void DrawTipButton(const FieldInfo& field, ObjectView obj);
    /// A text field that shows the value and stores what it was given once that reads as the field's kind.
    void DrawPrimitiveInputField(const FieldInfo& field, ObjectView obj);
    void AddTip(Tooltip tip) { _tip = std::move(tip); }
    void DrawTip();

    ImmediateUi& Ui() { return *_ui; }

private:
    void Show();

    std::vector<Ref<Record>> _configFies;
    std::vector<ITypeDrawer*> _drawers;
    ConfigEditorRecords* _records = nullptr;
    ImmediateUi* _ui = nullptr;
    bool _isDisplaying = false;
    Ref<WidgetSkin> _skin;
    std::vector<Selection> _path;
    std::optional<Tooltip> _tip;
};

/// Gives the editor its records, or those in force when it names none, and its drawers.
class RuntimeConfigEditorInstaller final : public Record, public Installer {
public:
    static void Describe(Description<RuntimeConfigEditorInstaller>& type);

    void InstallBindings(Container& container) override;

    std::vector<Ref<Record>> configFiles;

private:
    ConfigEditorRecords _records;  ///< as long as the container that the installer fills
};

}  // namespace Pevrane::Common
