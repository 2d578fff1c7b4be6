#pragma once
// O_CheckBool: a reaction that flips a flag other actions read (a held object's rotation is left
// alone while it is set). Play flips it and logs "CheckBool toggled: " with "True" or "False";
// stop does nothing.

#include <string>

#include "interaction/core/OrtherAction.h"

/// A flag flipped by play.
class O_CheckBool : public OrtherAction {
  public:
    /// Flips _checkBool and logs it.
    void OnPlay() override {
        _checkBool = !_checkBool;
        engine::Debug::Log(std::string("CheckBool toggled: ") + (_checkBool ? "True" : "False"));
    }
    /// Nothing.
    void OnStop() override {}

    /// The flag.
    bool _checkBool = false;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_checkBool", _checkBool);
    }
};
