#pragma once
// SelectBodyColor and SelectItemColor: the colour buttons of the clothing panel. A tap raises the
// colour command for the editor (body colour, or hair colour); colours are never locked.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// The shared shape of a colour button: its id, tap, outline and swatch.
class SelectColorButton : public engine::Component {
  public:
    /// Wires the tap (once).
    void Setup();
    /// Shows the outline.
    void ShowOutLine();
    /// Hides the outline.
    void HideOutline();
    /// Sets the id and the swatch colour (for laying out a colour row).
    void EditorSetup(int id, const engine::Color& colour);
    /// Raises the colour command.
    virtual void OnTap() = 0;

    /// Whether the outline shows.
    bool outlined() const;
    int id() const { return _id; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_id", _id);
        v("_button", _button);
        v("_outLine", _outLine);
        v("img", img);
    }

  protected:
    int _id = 0;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _outLine;
    engine::Ref<engine::Image> img;
    bool wired_ = false;
};

/// A body-colour button.
class SelectBodyColor : public SelectColorButton {
  public:
    /// Raises CustomCharacterEvent SetBodyColor with the id.
    void OnTap() override;
};

/// A hair-colour button.
class SelectItemColor : public SelectColorButton {
  public:
    /// Raises CustomCharacterEvent SetItemColor with the id.
    void OnTap() override;
};
