#pragma once
// The journal of the recording test components: each appends "<label>:<what happened>", its label
// being its saved "_label" field.

#include <string>
#include <vector>

namespace journal_testing {

/// What the recording components did, in order.
inline std::vector<std::string> g_journal;

/// A recording component of family Base, named in scene text by its "_label" field.
template <class Base>
class Labelled : public Base {
  public:
    template <class V>
    void VisitFields(V& v) {
        v("_label", _label);
    }
    std::string _label;

  protected:
    /// Appends "<label>:<what>" to the journal.
    void Note(const std::string& what) { g_journal.push_back(_label + ":" + what); }
};

}  // namespace journal_testing
