#pragma once
// Shared<T>: a nullable, shared reference to a plain record, for the places where the saved
// record hands out "the stored object itself" (map values such as MapData or DailyQuestProgress,
// the characters of CharacterData). Copies share the object, as the map's CloneFrom and the
// lookup cache require; a Shared never dangles when its list grows.
//
// It is a record to the data layer: its VisitFields forwards to the pointee's, so the JSON is
// exactly the record's own object. A null Shared is materialised as a default T when any visitor
// reaches it (the serialiser writes a default record for it, a reader populates a fresh one, an
// Instantiate copy gets its own deep copy).

#include <memory>
#include <utility>

namespace Tessik {

/// Shared reference to a record T (T has VisitFields); null by default.
template <class T>
class Shared : public std::shared_ptr<T> {
  public:
    using std::shared_ptr<T>::shared_ptr;
    Shared() = default;
    /// Adopts an existing shared pointer.
    Shared(std::shared_ptr<T> p) : std::shared_ptr<T>(std::move(p)) {}

    /// A new T built from args.
    template <class... A>
    static Shared Make(A&&... args) {
        return Shared(std::make_shared<T>(std::forward<A>(args)...));
    }

    /// The record's saved fields (a null reference first gets a default T).
    template <class V>
    void VisitFields(V& v) {
        if (!*this)
            *this = Make();
        (*this)->VisitFields(v);
    }
};

}  // namespace Tessik
